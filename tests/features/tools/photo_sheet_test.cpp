// The workbook of lines read from invoice photos: which rows each draft gives and their figures.
#include "features/tools/domain/photo_sheet.h"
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

// Builds one draft line. The defaults give a standard-rate line without discount, so a test names
// a rate or a discount only when the figures depend on it.
DraftLine lineOf(const char* description, double quantity, const char* unit, double price, VatRate rate = VatRate::standard,
                 double discount = 0)
{
    DraftLine line;
    // The literals hold letters such as ë and ç, so they have to be decoded as UTF-8 to equal the
    // texts the sheet is compared with.
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unit = QString::fromUtf8(unit);
    line.unitPrice = price;
    line.vatRate = rate;
    line.discountPercent = discount;
    return line;
}

// Builds a read photo whose supplier, fiscal number and date are the same each time. The totals
// stay absent unless given, which is how a draft with neither lines nor totals is made.
ReadPhoto photo(const char* file, QList<DraftLine> lines, std::optional<double> net = std::nullopt, std::optional<double> gross = std::nullopt)
{
    ReadPhoto read;
    read.fileName = QString::fromUtf8(file);
    read.draft.partner = DraftPartner {QStringLiteral("Furnizuesi Sh.p.k."), QStringLiteral("810000001")};
    // The number takes the first character of the file name, so "2.pdf" gives F-2. Files in one
    // sheet need different first characters to get different numbers.
    read.draft.number = QStringLiteral("F-%1").arg(read.fileName.left(1));
    read.draft.date = QDateTime(QDate(2026, 2, 3), QTime(0, 0));
    read.draft.lines = std::move(lines);
    read.draft.netTotal = net;
    read.draft.grossTotal = gross;
    return read;
}

// Builds an expected row of 13 cells in column order. Supplier, fiscal number and date repeat the
// fixed values of photo(), so a change there must be made here too. Quantity, price, net, VAT and
// gross are passed as numbers, while the rate is text such as "8 %".
XlsxRow row(const char* file, const char* number, const char* description, double quantity, const char* unit, double price,
            double net, const char* rate, double vat, double gross)
{
    return XlsxRow {QString::fromUtf8(file), QStringLiteral("Furnizuesi Sh.p.k."), QStringLiteral("810000001"), QStringLiteral("03.02.2026"),
                    QString::fromUtf8(number), QString::fromUtf8(description), quantity, QString::fromUtf8(unit), price, net,
                    QString::fromUtf8(rate), vat, gross};
}

} // namespace

TEST(PhotoSheet, HeaderWidthsAndOneRowPerLineOfEachDraftInAlbanian)
{
    // Three drafts cover the three cases: one with two lines, one with totals only and one with
    // nothing. With the header that makes 1 + 2 + 1 + 0 = 4 rows.
    const XlsxSheet sheet = PhotoSheet::sheetOf({photo("1.jpg", {lineOf("Letër A4", 3, "pako", 12.50, VatRate::reduced),
                                                                 lineOf("Toner", 0, "", 40, VatRate::standard, 10)}),
                                                 photo("2.pdf", {}, 50.00, 59.00), photo("3.png", {}, std::nullopt, std::nullopt)},
                                                true);
    EXPECT_EQ(sheet.name, QStringLiteral("Artikujt"));
    EXPECT_EQ(sheet.headerRows, 1);
    EXPECT_TRUE(sheet.merges.isEmpty());
    // This check stops the test on a wrong count, because the at() calls below need indexes 0 to 3
    // to exist.
    ASSERT_EQ(sheet.rows.size(), 4) << "a draft with neither lines nor totals gives no row";
    EXPECT_EQ(sheet.rows.at(0),
              (XlsxRow {QStringLiteral("Skedari"), QStringLiteral("Furnitori"), QStringLiteral("NUI"), QStringLiteral("Data"),
                        QString::fromUtf8("Nr. i faturës"), QStringLiteral("Artikulli"), QStringLiteral("Sasia"), QString::fromUtf8("Njësia"),
                        QString::fromUtf8("Çmimi"), QStringLiteral("Pa TVSH"), QStringLiteral("Norma"), QStringLiteral("TVSH"),
                        QStringLiteral("Me TVSH")}));
    // 3 × 12.50 is 37.50 net; 8 % of that is 3.00 VAT, which gives 40.50 gross.
    EXPECT_EQ(sheet.rows.at(1), row("1.jpg", "F-1", "Letër A4", 3, "pako", 12.50, 37.50, "8 %", 3.00, 40.50));
    // 1 × 40 less 10 % is 36 net; 18 % of 36 is 6.48, so the gross is 42.48. The price cell keeps
    // the undiscounted 40.
    EXPECT_EQ(sheet.rows.at(2), row("1.jpg", "F-1", "Toner", 1, "copë", 40, 36, "18 %", 6.48, 42.48))
        << "quantity 0 reads as 1, an empty unit as copë, the discount comes off the net";
    // The rate follows from the totals: 59 − 50 is 9, and 9 / 50 is 18 %. The net also serves as
    // the unit price, since the quantity is 1.
    EXPECT_EQ(sheet.rows.at(3), row("2.pdf", "F-2", "Sipas faturës F-2", 1, "copë", 50, 50, "18 %", 9, 59))
        << "a totals-only draft: one line of the net, its rate from net and gross";
    // The widths are keyed by column number from 1, whereas the cells of a row are indexed from 0.
    const QMap<int, double> widths {{1, 22}, {2, 28}, {3, 12}, {4, 11}, {5, 14}, {6, 36}, {7, 8},
                                    {8, 8},  {9, 10}, {10, 11}, {11, 8}, {12, 10}, {13, 11}};
    EXPECT_EQ(sheet.colWidths, widths);
}

// The line itself carries the standard rate, so this shows that the flag given to sheetOf() wins
// over it: 2 × 15 is 30 net, VAT is 0 and gross equals net.
TEST(PhotoSheet, ACompanyWithoutVatGetsLinesWithoutVatAndEmptyPartsStayEmpty)
{
    ReadPhoto bare = photo("x.jpg", {lineOf("Shërbim", 2, "orë", 15, VatRate::standard)});
    // Without a partner both the supplier and the fiscal number cell are expected empty, and
    // without a date the date cell is too. The columns must still be there, or the later cells
    // would shift.
    bare.draft.partner.reset();
    bare.draft.date.reset();
    const XlsxSheet sheet = PhotoSheet::sheetOf({bare}, false);
    ASSERT_EQ(sheet.rows.size(), 2);
    // Spelled out instead of using row(), which would fill in the supplier and the date.
    EXPECT_EQ(sheet.rows.at(1), (XlsxRow {QStringLiteral("x.jpg"), QString(), QString(), QString(), QStringLiteral("F-x"),
                                          QString::fromUtf8("Shërbim"), 2.0, QString::fromUtf8("orë"), 15.0, 30.0,
                                          QStringLiteral("Pa TVSH"), 0.0, 30.0}));
}

TEST(PhotoSheet, LinesShownAndTheFileName)
{
    // A draft without lines still counts as one shown line, even without totals, although
    // sheetOf() gives no row for such a draft.
    EXPECT_EQ(PhotoSheet::shownLines(photo("1", {}).draft), 1);
    EXPECT_EQ(PhotoSheet::shownLines(photo("1", {lineOf("a", 1, "", 1), lineOf("b", 1, "", 1)}).draft), 2);
    // The name carries only the year, and no extension; 31 December still belongs to 2026.
    EXPECT_EQ(PhotoSheet::baseNameFor(QDate(2026, 12, 31)), QStringLiteral("artikuj_2026"));
}

// Checks the finished file instead of the sheet in memory: buildXlsx() writes it, openpyxl reads
// it back in a separate process, and the findings return as JSON on standard output.
TEST(PhotoSheet, ASpreadsheetLibraryReadsOneSheetWithBoldHeadersNumbersAndWidths)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("artikuj_2026.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buildXlsx({PhotoSheet::sheetOf({photo("1.jpg", {lineOf("Letër A4", 3, "pako", 12.50, VatRate::reduced)})}, true)}));
    // Closing flushes the buffered bytes to disk before the other process opens the file.
    file.close();
    // Columns 7, 9, 10, 12 and 13 are quantity, price, net, VAT and gross, which must arrive as
    // numbers and not as text. Column 11, the rate, is left out because it is text. The script
    // subtracts 1 since its lists start at 0.
    const char* script = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
header = [c for c in sheet[1]]
data = [c for c in sheet[2]]
print(json.dumps({"sheets": book.sheetnames, "headers": [c.value for c in header], "bold": all(c.font.b for c in header),
    "numbers": [isinstance(data[i - 1].value, (int, float)) for i in (7, 9, 10, 12, 13)],
    "widths": [sheet.column_dimensions[get_column_letter(i)].width for i in range(1, 14)], "merged": len(sheet.merged_cells.ranges)}))
)";
    QProcess process;
    // With -c the script comes as an argument, so the workbook's path is sys.argv[1].
    process.start(python, {"-c", QString::fromLatin1(script), path});
    // A timeout after 60 seconds or a non-zero exit ends the test, with Python's error output as
    // the message.
    ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(read["sheets"].toArray(), QJsonArray({"Artikujt"}));
    EXPECT_EQ(read["headers"].toArray().size(), 13);
    // Index 8 is the ninth column. The letter Ç also shows that non-ASCII text survives the round
    // trip.
    EXPECT_EQ(read["headers"].toArray().at(8).toString(), QString::fromUtf8("Çmimi"));
    EXPECT_TRUE(read["bold"].toBool());
    EXPECT_EQ(read["numbers"].toArray(), QJsonArray({true, true, true, true, true}));
    QList<double> widths;
    for (const QJsonValue& width : read["widths"].toArray())
        widths.append(width.toDouble());
    // Guards the indexed loop below, which reads 13 widths.
    ASSERT_EQ(widths.size(), 13);
    const QList<double> expected {22, 28, 12, 11, 14, 36, 8, 8, 10, 11, 8, 10, 11};
    // The tolerance lets the stored width differ slightly, yet it is under 1, so swapped
    // neighbours such as 10 and 11 would still fail.
    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR(widths.at(i), expected.at(i), 0.75) << "column " << i + 1;
    EXPECT_EQ(read["merged"].toInt(), 0);
}
