/*
 * Turns the rows of an imported table into new fixed assets and builds the template workbook for
 * that import. Parsing finds the column positions once per table, then reads each row through
 * them, and a row lacking an essential value is counted instead of stopping the import. The life,
 * the category and the account are settled by fallbacks, so the category has to be known before
 * the other two. The position list, the positional fallback and the template's header row share
 * one column order and must change together.
 */
#include "features/assets/domain/asset_import.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

// Where each column sits when a table has no recognisable header (the template's order).
enum Position { namePos, datePos, costPos, categoryPos, ratePos, accountPos, residualPos };

// Zero-based cell positions within a row, empty for a column the table lacks. The positional
// fallback fills this struct by member order, so moving a member here silently shifts that list.
struct Columns {
    std::optional<int> name;
    std::optional<int> date;
    std::optional<int> cost;
    std::optional<int> years;
    std::optional<int> category;
    std::optional<int> rate;
    std::optional<int> account;
    std::optional<int> residual;
};

// Once a name header is found, a column whose header is missing stays empty and is not looked up
// by position.
Columns columnsOf(const ImportedTable& table)
{
    Columns columns;
    columns.name = table.column(aliasesOf({"emri", "aseti", "asset", "name", "naziv", "sredstvo", "pershkrimi", "description"}));
    if (!columns.name) {
        // Without a name header no header is trusted, and a life has no place of its own.
        return {namePos, datePos, costPos, std::nullopt, categoryPos, ratePos, accountPos, residualPos};
    }
    columns.date = table.column(aliasesOf({"data e blerjes", "data", "purchase date", "date", "datum nabavke", "datum"}));
    columns.cost = table.column(
        aliasesOf({"kosto", "vlera", "cost", "value", "nabavna vrednost", "cmimi", "vlera e blerjes"}));
    columns.years = table.column(aliasesOf(
        {"vitet", "jetegjatesia", "useful life", "years", "godine", "vek trajanja", "vitet e perdorimit"}));
    columns.category = table.column(aliasesOf({"kategoria", "kategori", "category", "lloji", "tipi", "vrsta"}));
    columns.rate = table.column(aliasesOf({"norma", "norma %", "rate", "stopa", "norma e zhvleresimit"}));
    columns.account = table.column(aliasesOf({"llogaria", "account", "konto"}));
    columns.residual = table.column(aliasesOf({"vlera e mbetur", "residual", "rezidualna", "ostatak"}));
    return columns;
}

// A useful life longer than this is a typing error (a cost typed into the life column); it is
// treated as no life at all, so the rate or the category decides.
constexpr double longestLifeYears = 200;

// Returns 0 for "no usable life". The checks come before the cast because converting NaN or an
// out-of-range double to int is undefined. 4.6 becomes 5, while 0.4 rounds to 0 and so also counts
// as no life.
int wholeYears(std::optional<double> years)
{
    if (!years || !std::isfinite(*years) || *years < 0 || *years > longestLifeYears)
        return 0;
    return static_cast<int>(std::round(*years));
}

// A yearly rate as a fraction: "20", "20%" and "0,2" are all 0.2; none when the cell holds none.
std::optional<double> yearlyRateOf(QString text)
{
    std::optional<double> rate = parseImportedNumber(text.remove(u'%'));
    // Only numbers above 1 and up to 100 are taken as percentages: 20 becomes 0.2, while 1 stays
    // 1, the whole cost in one year. 150 is left alone, and its life of 1/150 year later rounds to
    // 0, so the category decides.
    if (rate && *rate > 1 && *rate <= 100)
        *rate /= 100;
    return rate;
}

// A rate of 20 gives 0.2 and so 5 years; 30 gives 3.33, rounded to 3. A zero or negative rate is
// passed over before the division.
int usefulLifeOf(const QString& lifeCell, const QString& rateCell, AssetCategory category)
{
    int years = wholeYears(parseImportedNumber(lifeCell));
    if (years < 1) {
        const std::optional<double> rate = yearlyRateOf(rateCell);
        if (rate && *rate > 0)
            years = wholeYears(1.0 / *rate);
    }
    return years < 1 ? category.years() : years;
}

} // namespace

AssetImport::Result AssetImport::parse(const ImportedTable& table, const QString& companyId)
{
    const Columns columns = columnsOf(table);
    Result result;
    for (const QList<QString>& row : table.rows) {
        const QString name = cellAt(row, columns.name);
        const std::optional<double> cost = parseImportedNumber(cellAt(row, columns.cost));
        const std::optional<QDate> bought = parseImportedDate(cellAt(row, columns.date));
        // NaN would pass the `<= 0` test, hence the separate finite check. The optionals are
        // tested before they are dereferenced.
        if (name.isEmpty() || !cost || !std::isfinite(*cost) || *cost <= 0 || !bought) {
            ++result.skipped;
            continue;
        }
        const QString categoryText = cellAt(row, columns.category);
        // The name is added to the category text, so it can still help when that text alone says
        // little.
        const AssetCategory category =
            AssetCategory::guess(categoryText.isEmpty() ? name : categoryText + u' ' + name);
        const QString account = cellAt(row, columns.account);

        // The accumulated amount and the last posted month keep their defaults, so the schedule of
        // an imported asset starts at its purchase month, however long ago that was.
        FixedAsset asset;
        asset.id = newId();
        asset.companyId = companyId;
        asset.name = name;
        asset.purchaseDate = *bought;
        asset.cost = *cost;
        asset.usefulLifeYears = usefulLifeOf(cellAt(row, columns.years), cellAt(row, columns.rate), category);
        asset.category = category;
        asset.account = account.isEmpty() ? category.account() : account;
        // A residual value below zero would depreciate the asset beyond its cost: it counts as none.
        asset.residualValue = std::max(0.0, parseImportedNumber(cellAt(row, columns.residual)).value_or(0));
        result.assets.append(asset);
    }
    return result;
}

QString AssetImport::templateFileName()
{
    return QStringLiteral("Asetet-shablloni");
}

// The headers follow the positional order, which has no life column: the example lives come from
// the rate, 20 giving 5 years and 5 giving 20. Column widths are keyed from 1, unlike the
// zero-based positions used for reading.
XlsxSheet AssetImport::templateSheet()
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Asetet");
    sheet.headerRows = 1;
    sheet.colWidths = {{1, 30}, {2, 14}, {3, 12}, {4, 14}, {5, 10}, {6, 10}, {7, 14}};
    const auto text = [](const char* utf8) { return XlsxCell(QString::fromUtf8(utf8)); };
    sheet.rows = {
        {text("Emri i asetit"), text("Data e blerjes"), text("Kosto"), text("Kategoria"), text("Norma %"),
         text("Llogaria"), text("Vlera e mbetur")},
        {text("Kamionetë 2.0"), text("15.03.2024"), qint64(18500), text("Automjete"), qint64(20), text("0400"),
         qint64(0)},
        {text("Laptop 14 inç"), text("02.09.2025"), qint64(1200), text("Pajisje"), qint64(20), text("0500"), qint64(0)},
        {text("Lokali në Prishtinë"), text("01.01.2020"), qint64(120000), text("Ndërtesa"), qint64(5), text("0200"),
         qint64(0)},
    };
    return sheet;
}

QByteArray AssetImport::templateXlsx()
{
    return buildXlsx({templateSheet()});
}

} // namespace merivane
