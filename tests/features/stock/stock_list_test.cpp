/*
 * Checks the stock list workbook and the stock card of one item, both worked out from items and
 * their invoices. Two sample goods and three sample purchases serve most of the tests. The sheet
 * is examined first as cells in memory, then written as a real file and read back by a Python
 * script using openpyxl, which guards against a file that only this program understands. The card
 * test follows quantities and values through the moves to the totals.
 */
#include "features/stock/domain/stock_list.h"
#include "support/external_readers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;

using merivane::testing::pythonWith;

namespace {

Item sugar()
{
    Item i;
    i.id = QStringLiteral("sh1");
    i.code = QStringLiteral("SH1");
    i.name = QStringLiteral("Sheqer 1 kg");
    i.barcodes = {{QStringLiteral("3800000000028"), 1}};
    i.category = QStringLiteral("Ushqimore");
    i.vatRate = VatRate::reduced;
    i.tracksStock = true;
    i.stock = 40;
    i.purchasePrice = 0.55;
    i.salePrice = 0.90;
    return i;
}

// A good with no code, barcode or tracking. Its stock of 5 is there to show that the list does not
// report it.
Item paperBag()
{
    Item i;
    i.id = QStringLiteral("qese");
    i.name = QStringLiteral("Qese letre");
    i.stock = 5;
    i.purchasePrice = 0.10;
    i.salePrice = 0.20;
    return i;
}

// A document with a single line for the sugar item, "sh1". A negative quantity makes it fit for a
// return.
Invoice document(InvoiceKind kind, const char* number, const char* partner, QDate day, double quantity, double price,
                 InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(number);
    invoice.number = QString::fromLatin1(number);
    invoice.kind = kind;
    invoice.partnerName = QString::fromLatin1(partner);
    invoice.date = QDateTime(day, QTime(0, 0));
    invoice.status = status;
    InvoiceLine line;
    line.itemId = QStringLiteral("sh1");
    line.quantity = quantity;
    line.unitPrice = price;
    invoice.lines = {line};
    return invoice;
}

QList<Invoice> sugarPurchases()
{
    // The third purchase is the newest but a draft, so the last valid one is B-2 of 6 April, from
    // Furn B at 0.55.
    return {document(InvoiceKind::purchase, "B-1", "Furn A", {2026, 4, 2}, 30, 0.50),
            document(InvoiceKind::purchase, "B-2", "Furn B", {2026, 4, 6}, 20, 0.55),
            document(InvoiceKind::purchase, "B-3", "Furn C", {2026, 4, 8}, 5, 0.60, InvoiceStatus::draft)};
}

double number(const XlsxCell& cell)
{
    // std::get throws when the cell holds text or nothing, so a number written as text fails the
    // test.
    return std::get<double>(cell);
}

} // namespace

TEST(StockList, RowsOfGoodsWithValuesAndLastPurchase)
{
    Company company;
    Item service = paperBag();
    // Apart from this flag the service equals the paper bag, so its absence from the sheet can
    // only come from the flag.
    service.isService = true;
    const XlsxSheet sheet = StockList::sheet(company, sugarPurchases(), {sugar(), service, paperBag()});
    EXPECT_EQ(sheet.name, "Stoku");
    EXPECT_EQ(sheet.headerRows, 1);
    EXPECT_EQ(sheet.colWidths.value(3), 42);
    EXPECT_EQ(sheet.colWidths.value(18), 26);
    ASSERT_EQ(sheet.rows.size(), 4); // header, two goods, total
    EXPECT_EQ(std::get<QString>(sheet.rows[0][18]), "Data e blerjes së fundit");

    const XlsxRow& row = sheet.rows[1];
    EXPECT_EQ(std::get<QString>(row[0]), "SH1");
    EXPECT_EQ(std::get<QString>(row[1]), "3800000000028");
    EXPECT_EQ(std::get<QString>(row[5]), "T8");
    // Columns 7 to 17 for sugar: 40 × 0.55 = 22 at cost and 40 × 0.90 = 36 at sale; the margin is
    // 0.35, or 38.89 % of the sale price. With 8 % VAT the price is 0.972, rounded to 0.97, and
    // the value uses the rounded price: 40 × 0.97 = 38.8. The last purchase price of 0.55 becomes
    // 0.594, so 0.59.
    const QList<double> figures {40, 0.55, 22, 0.9, 36, 0.35, 38.89, 0.97, 38.8, 0.55, 0.59};
    for (int i = 0; i < figures.size(); ++i)
        EXPECT_NEAR(number(row[6 + i]), figures[i], 1e-9) << "column " << 7 + i;
    EXPECT_EQ(std::get<QString>(row[17]), "Furn B");
    EXPECT_EQ(std::get<QString>(row[18]), "06.04.2026");

    const XlsxRow& bag = sheet.rows[2];
    EXPECT_EQ(std::get<QString>(bag[0]), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bag[1]));
    EXPECT_EQ(std::get<QString>(bag[5]), "T18");
    // The quantity is 0 although the item says 5, because it is not tracked, and so the values are
    // 0 too. The prices still show: 0.20 with 18 % VAT is 0.236, rounded to 0.24.
    const QList<double> bagFigures {0, 0.1, 0, 0.2, 0, 0.1, 50, 0.24, 0};
    for (int i = 0; i < bagFigures.size(); ++i)
        EXPECT_NEAR(number(bag[6 + i]), bagFigures[i], 1e-9) << "column " << 7 + i;
    // No purchase means empty cells, not zeros, which would read as goods bought for nothing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bag[15]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bag[16]));
    EXPECT_EQ(std::get<QString>(bag[17]), "");

    const XlsxRow& total = sheet.rows[3];
    EXPECT_EQ(std::get<QString>(total[0]), "Gjithsej");
    EXPECT_NEAR(number(total[8]), 22, 1e-9);
    EXPECT_NEAR(number(total[10]), 36, 1e-9);
    EXPECT_NEAR(number(total[14]), 38.8, 1e-9);
    // Only the value columns are added up; a sum of unit prices would mean nothing, so that cell
    // stays empty.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(total[9]));

    // A company outside VAT gets the same price with and without it: 0.9 and 0.55 in place of 0.97
    // and 0.59.
    company.isVatRegistered = false;
    const XlsxRow untaxed = StockList::sheet(company, sugarPurchases(), {sugar()}).rows[1];
    EXPECT_NEAR(number(untaxed[13]), 0.9, 1e-9);
    EXPECT_NEAR(number(untaxed[16]), 0.55, 1e-9);
}

TEST(StockList, LastPurchaseIsTheLatestDayThenTheFirstMet)
{
    struct Case {
        const char* name;
        QList<Invoice> invoices;
        const char* supplier;
    };
    // With the list turned round, the draft comes first and B-2 still wins, so the date decides
    // and not the position.
    QList<Invoice> reversed = sugarPurchases();
    std::reverse(reversed.begin(), reversed.end());
    // A return dated after the purchases counts as the latest document, negative quantity and all,
    // and its supplier is shown.
    Invoice returned = document(InvoiceKind::purchase, "KB-1", "Furn R", {2026, 4, 9}, -2, 0.5);
    returned.docType = DocType::purchaseReturn;
    Invoice cancelled = document(InvoiceKind::purchase, "B-9", "Furn X", {2026, 5, 1}, 1, 9, InvoiceStatus::cancelled);
    for (const Case& c : {
             // Position matters only within one day: B-5 and B-4 share 6 April, and the one met
             // first, from Furn E, is kept.
             Case {"in the reverse order", reversed, "Furn B"},
             Case {"two on one day", {document(InvoiceKind::purchase, "B-5", "Furn E", {2026, 4, 6}, 1, 1),
                                      document(InvoiceKind::purchase, "B-4", "Furn D", {2026, 4, 6}, 1, 1)}, "Furn E"},
             Case {"a return", sugarPurchases() << returned, "Furn R"},
             Case {"never a cancelled one", sugarPurchases() << cancelled, "Furn B"},
             Case {"never a sale", {document(InvoiceKind::sale, "F-1", "Blerësi", {2026, 4, 6}, 1, 1)}, ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::get<QString>(StockList::sheet({}, c.invoices, {sugar()}).rows[1][17]), QString::fromUtf8(c.supplier));
    }
}

TEST(StockCard, ValuesAndTotalsOfTheMoves)
{
    QList<Invoice> invoices = sugarPurchases();
    invoices.append(document(InvoiceKind::sale, "F-7", "Blerësi", {2026, 4, 7}, 10, 0.90));
    const Item item = sugar();
    const ItemCard card = StockCard::of(item, invoices, QDateTime(QDate(2026, 4, 10), QTime(12, 0)));
    const AppL10nSq sq;
    const ReportTable table = StockCard::table(sq, item, card);
    EXPECT_EQ(table.title, "Kartela e artikullit · Sheqer 1 kg");
    EXPECT_EQ(table.subtitle, "SH1 · copë");
    // Two purchases and one sale; the draft makes no move.
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(std::get<QDate>(table.rows[0][0]), QDate(2026, 4, 2));
    // Column 3 is the value bought, 30 × 0.50 = 15 and then 20 × 0.55 = 11; column 4 is the value
    // sold, 10 × 0.90 = 9. The side that does not apply stays empty rather than 0.
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[0][3]), 15);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table.rows[0][4]));
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[0][7]), 30);
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[1][3]), 11);
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[2][4]), 9);
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[2][6]), 10);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table.rows[2][5]));
    // The last column is a running balance: 30 after the first purchase, 50 after the second and
    // 40 after the sale.
    EXPECT_DOUBLE_EQ(std::get<double>(table.rows[2][7]), 40);
    const ReportRow& total = *table.total;
    EXPECT_EQ(std::get<QString>(total[0]), "Gjithsej");
    EXPECT_DOUBLE_EQ(std::get<double>(total[5]), 50);
    EXPECT_DOUBLE_EQ(std::get<double>(total[6]), 10);
    // The total repeats the closing balance, 50 in less 10 out, and is not a sum of the balances
    // above it.
    EXPECT_DOUBLE_EQ(std::get<double>(total[7]), 40);
}

TEST(StockList, WorkbookAsASpreadsheetReadsIt)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lista-e-stokut.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buildXlsx({StockList::sheet(Company {}, sugarPurchases(), {sugar(), paperBag()})}));
    // Closing writes out what is still buffered, which has to happen before another process opens
    // the file.
    file.close();
    // Prints one JSON object with the title, whether the whole header row is bold, the 19 column
    // widths and the rows below the header. Numbers stay numbers and empty cells stay null, while
    // anything else becomes text, so the checks can tell the three apart.
    const char* script = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
print(json.dumps({
    "title": sheet.title,
    "bold": all(c.font.b for c in sheet[1]),
    "widths": [sheet.column_dimensions[get_column_letter(i)].width for i in range(1, 20)],
    "rows": [[None if v is None else (v if isinstance(v, (int, float)) else str(v)) for v in r]
             for r in sheet.iter_rows(min_row=2, values_only=True)]}))
)";
    QProcess process;
    process.start(python, {"-c", QString::fromLatin1(script), path});
    ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(read["title"].toString(), "Stoku");
    EXPECT_TRUE(read["bold"].toBool());
    const QList<double> widths {10, 16, 42, 10, 16, 7, 9, 12, 12, 12, 14, 11, 10, 12, 14, 14, 16, 26, 12};
    const QJsonArray readWidths = read["widths"].toArray();
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(readWidths.size(), widths.size());
    for (int i = 0; i < widths.size(); ++i)
        EXPECT_NEAR(readWidths[i].toDouble(), widths[i], 1) << "column " << i + 1;
    const QJsonArray rows = read["rows"].toArray();
    // Two goods and the total, as the script starts at the second row.
    ASSERT_EQ(rows.size(), 3);
    const QJsonArray first = rows[0].toArray();
    EXPECT_EQ(first[0].toString(), "SH1");
    EXPECT_TRUE(first[6].isDouble());
    EXPECT_DOUBLE_EQ(first[6].toDouble(), 40);
    EXPECT_DOUBLE_EQ(first[12].toDouble(), 38.89);
    EXPECT_EQ(first[17].toString(), "Furn B");
    const QJsonArray bag = rows[1].toArray();
    EXPECT_TRUE(bag[1].isNull());
    EXPECT_TRUE(bag[15].isNull());
    EXPECT_EQ(rows[2].toArray()[0].toString(), "Gjithsej");
}
