/*
 * Sorts a picked file into an ImportKind and converts kinds to and from their names. One table,
 * kindNames, serves both conversions and the list of kinds a user can choose. Recognition runs
 * through detect, which tries the file ending, then the book check, then kindByHeaders, and last
 * kindByName. The first rule that matches decides, so the order of the tests is part of the
 * result.
 */
#include "features/tools/domain/import_kind.h"

#include "features/books/domain/book_import.h"
#include "features/partners/domain/partner_import.h"
#include "features/items/domain/item_import.h"

#include <array>
#include <initializer_list>

namespace merivane {

namespace {

struct KindName {
    ImportKind kind;
    const char* name;
};

// Both name conversions search this table, and chosenImportKinds returns its kinds in this order,
// so moving an entry moves it in the menu too. A new kind needs an entry here, otherwise toName
// gives "unknown" for it.
constexpr std::array kindNames {
    KindName {ImportKind::items, "items"},
    KindName {ImportKind::partners, "partners"},
    KindName {ImportKind::employees, "employees"},
    KindName {ImportKind::assets, "assets"},
    KindName {ImportKind::bankStatement, "bankStatement"},
    KindName {ImportKind::purchaseInvoice, "purchaseInvoice"},
    KindName {ImportKind::salesInvoice, "salesInvoice"},
    KindName {ImportKind::salesBook, "salesBook"},
    KindName {ImportKind::purchaseBook, "purchaseBook"},
    KindName {ImportKind::unknown, "unknown"},
};

// The comparison is case-sensitive and the words are lower case, so callers pass text that is
// already lower-cased.
bool containsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

bool endsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* ending : endings)
        if (text.endsWith(QLatin1String(ending)))
            return true;
    return false;
}

bool hasColumn(const ImportedTable& table, const QList<QString>& aliases) { return table.column(aliases).has_value(); }

std::optional<ImportKind> kindByHeaders(const ImportedTable& table)
{
    // One column from each group is required: a table with "balance" but no description column
    // falls through to the later rules.
    if (hasColumn(table, {"iban", "gjendja", "balance", "debit", "kredit", "credit"})
        && hasColumn(table, {"pershkrimi", QStringLiteral("përshkrimi"), "description", "opis"}))
        return ImportKind::bankStatement;
    if (hasColumn(table, {"paga bruto", "bruto", "gross", "numri personal", "nr. personal"}))
        return ImportKind::employees;
    if (hasColumn(table, {"data e blerjes", "kosto", "vitet e perdorimit", "norma %", "kategoria", "useful life"})
        && hasColumn(table, {"aseti", "emri i asetit", "asset"}))
        return ImportKind::assets;
    // A list with identification numbers is one of partners, even when it also has prices or codes.
    if (ItemImport::looksLike(table) && !hasColumn(table, {"nui", "nr. tvsh", "numri fiskal"}))
        return ImportKind::items;
    if (PartnerImport::looksLike(table))
        return ImportKind::partners;
    return std::nullopt;
}

ImportKind kindByName(const QString& name)
{
    // Earlier words win when a name holds several: "paga_bank.xlsx" is taken for employees,
    // because "paga" is tested before "bank".
    if (containsAny(name, {"artik", "item", "stok"}))
        return ImportKind::items;
    if (containsAny(name, {"punet", "punon", "employee", "paga"}))
        return ImportKind::employees;
    if (name.contains(QLatin1String("aset")))
        return ImportKind::assets;
    if (containsAny(name, {"bank", "ekstrakt", "statement"}))
        return ImportKind::bankStatement;
    return ImportKind::unknown;
}

} // namespace

QString toName(ImportKind kind)
{
    for (const KindName& entry : kindNames)
        if (entry.kind == kind)
            return QString::fromLatin1(entry.name);
    return QStringLiteral("unknown");
}

ImportKind importKindFromName(const QString& name)
{
    for (const KindName& entry : kindNames)
        if (name == QLatin1String(entry.name))
            return entry.kind;
    return ImportKind::unknown;
}

QList<ImportKind> chosenImportKinds()
{
    QList<ImportKind> kinds;
    for (const KindName& entry : kindNames)
        if (entry.kind != ImportKind::unknown)
            kinds.append(entry.kind);
    return kinds;
}

QList<QString> importHubExtensions()
{
    return {QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("pdf"),
            QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png")};
}

bool readsAsTable(const QString& fileName) { return endsWithAny(fileName.toLower(), {".xlsx", ".csv", ".txt"}); }

bool isBookKind(ImportKind kind) { return kind == ImportKind::salesBook || kind == ImportKind::purchaseBook; }

bool isInvoiceKind(ImportKind kind) { return kind == ImportKind::purchaseInvoice || kind == ImportKind::salesInvoice; }

ImportKind detect(const QString& name, const ImportedTable* table)
{
    const QString lower = name.toLower();
    // The ending settles these files before any other rule, so "stok.pdf" is a purchase invoice,
    // while "sales_01.jpg" contains "sale" and is a sales invoice.
    if (endsWithAny(lower, {".pdf", ".jpg", ".jpeg", ".png"}))
        return containsAny(lower, {"shit", "sale", "pro-fatur", "profatur"}) ? ImportKind::salesInvoice : ImportKind::purchaseInvoice;
    // The book check comes ahead of the null test because it can work from the name alone; it gets
    // the name in its original case.
    if (const std::optional<BookKind> book = BookImport::kindOf(name, table))
        return *book == BookKind::sales ? ImportKind::salesBook : ImportKind::purchaseBook;
    // Without a table the words of the name are not tried either, so an unreadable "stok.xlsx"
    // that is no book stays unknown.
    if (!table)
        return ImportKind::unknown;
    if (const std::optional<ImportKind> byHeaders = kindByHeaders(*table))
        return *byHeaders;
    return kindByName(lower);
}

} // namespace merivane
