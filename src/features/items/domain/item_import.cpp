#include "features/items/domain/item_import.h"

#include "core/utils/formats.h"

namespace merivane {

namespace {

const QList<QString>& nameAliases()
{
    static const QList<QString> list = aliasesOf({"emri", "artikulli", "name", "naziv", "pershkrimi"});
    return list;
}
const QList<QString>& salePriceAliases()
{
    static const QList<QString> list = aliasesOf({"çmimi i shitjes", "cmimi i shitjes", "çmimi", "cmimi", "price", "sale price", "prodajna"});
    return list;
}
const QList<QString>& purchasePriceAliases()
{
    static const QList<QString> list = aliasesOf({"çmimi i blerjes", "cmimi i blerjes", "purchase price", "kosto", "nabavna"});
    return list;
}

// The first header that equals or begins with one of the aliases (all folded); unlike
// ImportedTable::column, a shorter header is never taken for a longer alias.
std::optional<int> strictColumn(const ImportedTable& table, const QList<QString>& aliasTexts)
{
    QList<QString> folded;
    for (const QString& alias : aliasTexts)
        folded.append(ImportedTable::fold(alias));
    for (int i = 0; i < table.headers.size(); ++i) {
        const QString header = ImportedTable::fold(table.headers.at(i));
        if (header.isEmpty())
            continue;
        for (const QString& alias : folded)
            if (header.startsWith(alias))
                return i;
    }
    return std::nullopt;
}

// ImportedTable::column over the headers without the one at `taken`.
std::optional<int> columnOtherThan(const ImportedTable& table, const QList<QString>& aliasTexts, std::optional<int> taken)
{
    if (!taken)
        return table.column(aliasTexts);
    ImportedTable others {table.headers, {}};
    others.headers[*taken] = QString(); // a header that folds to nothing never matches
    return others.column(aliasTexts);
}

// 18, "18 %" and anything of 15 or more: standard; 5 or more: reduced; exactly 0: exempt; anything
// else, an unreadable or empty cell included: standard.
VatRate vatRateOf(const QString& cell)
{
    QString text = cell;
    text.remove(QLatin1Char('%'));
    const std::optional<double> percent = parseImportedNumber(text.trimmed());
    if (!percent)
        return VatRate::standard;
    if (*percent >= 15)
        return VatRate::standard;
    if (*percent >= 5)
        return VatRate::reduced;
    if (*percent == 0)
        return VatRate::exempt;
    return VatRate::standard;
}

// Hours ("orë") and services ("shërbim") are sold, never stocked.
bool isServiceUnit(const QString& unit)
{
    const QString lower = unit.toLower();
    return lower.startsWith(QLatin1String("or")) || lower.startsWith(QLatin1String("sh"));
}

} // namespace

bool ItemImport::looksLike(const ImportedTable& table)
{
    return table.column(nameAliases()).has_value()
           && table.column(aliasesOf({"çmimi", "cmimi", "price", "çmimi i shitjes", "cena", "kodi", "code", "stoku", "njesia"})).has_value();
}

ParsedImport<Item> ItemImport::parse(const ImportedTable& table, const QString& companyId)
{
    const std::optional<int> nameColumn = table.column(nameAliases()).value_or(0);
    const std::optional<int> codeColumn = table.column(aliasesOf({"kodi", "code", "sifra", "šifra", "barkodi", "barkod", "barcode", "ean"}));
    const std::optional<int> unitColumn = table.column(aliasesOf({"njesia", "njësia", "unit", "jedinica"}));
    // The purchase price is found first and strictly, and the sale price never takes its column: a
    // lone "Çmimi" is the sale price, and "Çmimi i blerjes" before "Çmimi i shitjes" stays the purchase price.
    const std::optional<int> purchaseColumn = strictColumn(table, purchasePriceAliases());
    const std::optional<int> saleColumn = columnOtherThan(table, salePriceAliases(), purchaseColumn);
    const std::optional<int> vatColumn = table.column(aliasesOf({"tvsh", "tvsh %", "vat", "pdv"}));
    const std::optional<int> stockColumn = table.column(aliasesOf({"stoku", "stock", "sasia", "zaliha"}));
    const std::optional<int> categoryColumn = table.column(aliasesOf({"kategoria", "category", "grupi", "kategorija"}));

    ParsedImport<Item> parsed;
    parsed.records.reserve(table.rows.size());
    for (const QList<QString>& row : table.rows) {
        const QString name = cellAt(row, nameColumn);
        if (name.isEmpty()) {
            ++parsed.skipped;
            continue;
        }
        const QString unit = cellAt(row, unitColumn);
        const std::optional<double> stock = parseImportedNumber(cellAt(row, stockColumn));
        Item item;
        item.id = newId();
        item.companyId = companyId;
        item.name = name;
        item.code = cellAt(row, codeColumn);
        item.unit = unit.isEmpty() ? QStringLiteral("copë") : unit;
        item.salePrice = parseImportedNumber(cellAt(row, saleColumn)).value_or(0);
        item.purchasePrice = parseImportedNumber(cellAt(row, purchaseColumn)).value_or(0);
        item.vatRate = vatRateOf(cellAt(row, vatColumn));
        item.isService = isServiceUnit(unit);
        item.tracksStock = !item.isService && stock.has_value();
        item.stock = stock.value_or(0);
        item.revenueAccount = item.isService ? QStringLiteral("7100") : QStringLiteral("7000");
        item.expenseAccount = item.isService ? QStringLiteral("5700") : QStringLiteral("5000");
        item.category = cellAt(row, categoryColumn);
        parsed.records.append(std::move(item));
    }
    return parsed;
}

} // namespace merivane
