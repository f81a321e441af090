// The sales journal as a table: its columns follow the rates in use, the unpaid column and the
// total row, and the workbook as a spreadsheet library and LibreOffice read it.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/sales_journal.h"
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
using merivane::testing::officeProgram;
using merivane::testing::runReader;

namespace {

// Builds an issued invoice with one line per net amount and rate. The id doubles as the number,
// and without a type the document type stays unset.
Invoice sale(const char* id, QDate day, QList<std::pair<double, VatRate>> nets, QList<std::pair<double, const char*>> payments = {},
             std::optional<DocType> type = std::nullopt)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = QStringLiteral("c1");
    invoice.number = invoice.id;
    invoice.date = QDateTime(day, QTime(11, 0));
    invoice.status = InvoiceStatus::issued;
    invoice.docType = type;
    for (const auto& [net, rate] : nets) {
        InvoiceLine line;
        // The size is read before the line is appended, so ids run l0, l1 and so on.
        line.id = QStringLiteral("l%1").arg(invoice.lines.size());
        // A negative net becomes a negative quantity at a positive price: -20 is stored as -1 ×
        // 20, the way a credit note returns goods.
        line.quantity = net < 0 ? -1 : 1;
        line.unitPrice = std::abs(net);
        line.vatRate = rate;
        invoice.lines.append(line);
    }
    for (const auto& [amount, method] : payments) {
        Payment payment;
        payment.id = QStringLiteral("p%1").arg(invoice.payments.size());
        payment.amount = amount;
        payment.method = QString::fromLatin1(method);
        // Payments fall a week after the sale. The expected rows still show them on the day of the
        // sale, so a journal that grouped money by payment date would fail.
        payment.date = invoice.date.addDays(7);
        invoice.payments.append(payment);
    }
    return invoice;
}

QStringList columnLabelsOf(const ReportTable& table)
{
    QStringList labels;
    for (const ReportColumn& column : table.columns)
        labels << column.label;
    return labels;
}

// Two days: a sale at 18 % paid by bank and an exempt one paid in cash, and a credit note.
QList<Invoice> aprilSales()
{
    // At 18 %, 200 comes to 236 and is fully paid by bank; the exempt 50 is fully paid in cash.
    // The credit note comes to -23.60 and has no payment, so it is the one sale here with an open
    // amount.
    return {sale("A", QDate(2026, 4, 10), {{200, VatRate::standard}}, {{236, "bank"}}),
            sale("B", QDate(2026, 4, 10), {{50, VatRate::exempt}}, {{50, "cash"}}),
            sale("CN", QDate(2026, 4, 9), {{-20, VatRate::standard}}, {}, DocType::creditNote)};
}

// The path points into the caller's temporary directory, which must live until the workbook has
// been read. The file is closed when this function returns, so its content is complete before
// another program opens it.
QString writeJournal(const QTemporaryDir& dir)
{
    const AppL10nSq sq;
    const QString path = dir.filePath(QStringLiteral("ditari-i-shitjeve.xlsx"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(SalesJournal::table(sq, SalesJournal::rows(aprilSales())).toXlsx());
    return path;
}

// A cell as a text: numbers without trailing zeros, texts as they are.
QStringList texts(const QJsonArray& row)
{
    // QString::number keeps six significant digits by default, enough for the small amounts used
    // here; larger test amounts could be rounded or turn into exponent notation.
    QStringList cells;
    for (const QJsonValue& cell : row)
        cells << (cell.isNull() ? QStringLiteral("<empty>") : cell.isDouble() ? QString::number(cell.toDouble()) : cell.toString());
    return cells;
}

} // namespace

TEST(SalesJournalTable, TakesAColumnPerRateInUseAndVatOnlyForTaxedRates)
{
    const AppL10nSq sq;
    struct Case {
        const char* name;
        QList<Invoice> sales;
        const char* labels;
    };
    // Net columns come first, in a fixed order of rates, then the VAT columns. Only 18 % and 8 %
    // have a VAT column; the zero and exempt rates bring in a net column alone.
    const Case cases[] = {
        {"all at 18 %", {sale("A", QDate(2026, 4, 1), {{100, VatRate::standard}})},
         "Data|Dokumente|Neto 18 %|TVSH 18 %|Gjithsej|Arka|Banka|Pa paguar"},
        {"an export sale adds its net only",
         {sale("A", QDate(2026, 4, 1), {{100, VatRate::standard}}), sale("E", QDate(2026, 4, 2), {{80, VatRate::zero}}, {}, DocType::saleExport)},
         "Data|Dokumente|Neto 18 %|Neto 0 %|TVSH 18 %|Gjithsej|Arka|Banka|Pa paguar"},
        {"every rate",
         {sale("A", QDate(2026, 4, 1), {{100, VatRate::standard}, {10, VatRate::reduced}, {5, VatRate::zero}, {3, VatRate::exempt}})},
         "Data|Dokumente|Neto 18 %|Neto 8 %|Neto 0 %|Neto Pa TVSH|TVSH 18 %|TVSH 8 %|Gjithsej|Arka|Banka|Pa paguar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columnLabelsOf(SalesJournal::table(sq, SalesJournal::rows(c.sales))), QString::fromUtf8(c.labels).split(u'|'));
    }
    const AppL10nEn en;
    // The exempt rate keeps the label "Pa TVSH" in English and Serbian too, while the words around
    // it are translated.
    EXPECT_EQ(columnLabelsOf(SalesJournal::table(en, SalesJournal::rows(aprilSales()))),
              QString::fromUtf8("Date|Documents|Net 18 %|Net Pa TVSH|VAT 18 %|Total|Cash|Bank|Unpaid").split(u'|'));
    const AppL10nSr sr;
    EXPECT_EQ(columnLabelsOf(SalesJournal::table(sr, SalesJournal::rows(aprilSales()))),
              QString::fromUtf8("Datum|Dokumenti|Osnovica 18 %|Osnovica Pa TVSH|PDV 18 %|Ukupno|Gotovina|Banka|Neplaćeno").split(u'|'));
}

TEST(SalesJournalTable, SumsTheDaysIntoTheTotalRowAndShowsAnOverpaidDayAsNegative)
{
    const AppL10nSq sq;
    QList<Invoice> sales = aprilSales();
    // 10 plus 1.80 VAT is 11.80, and 20 was paid, so this day ends at -8.20 unpaid.
    sales.append(sale("OVER", QDate(2026, 4, 8), {{10, VatRate::standard}}, {{20, "cash"}}));
    const ReportTable table = SalesJournal::table(sq, SalesJournal::rows(sales));
    ASSERT_EQ(table.rows.size(), 3);
    // Cells are compared with their type as well as their value: the document count is an integer
    // and the amounts are doubles. Writing 2 or 200 without the right type would make the row
    // differ.
    EXPECT_EQ(table.rows[0], (ReportRow {QDate(2026, 4, 10), qint64(2), 200.0, 50.0, 36.0, 286.0, 50.0, 236.0, 0.0}));
    EXPECT_EQ(table.rows[1], (ReportRow {QDate(2026, 4, 9), qint64(1), -20.0, 0.0, -3.6, -23.6, 0.0, 0.0, -23.6}));
    EXPECT_EQ(table.rows[2], (ReportRow {QDate(2026, 4, 8), qint64(1), 10.0, 0.0, 1.8, 11.8, 20.0, 0.0, -8.2}));
    ASSERT_TRUE(table.total);
    const ReportRow& total = *table.total;
    EXPECT_EQ(total.at(0), ReportCell(QStringLiteral("Gjithsej")));
    EXPECT_EQ(total.at(1), ReportCell(qint64(4)));
    // Net at 18 % is 200 - 20 + 10 = 190 and its VAT is 36 - 3.60 + 1.80 = 34.20. Unpaid is 0 -
    // 23.60 - 8.20 = -31.80: negative days are summed as they are, not cut off at zero.
    const double expected[] = {190, 50, 34.2, 274.2, 70, 236, -31.8};
    // The offset of 2 skips the label and the document count. std::get throws if an amount cell
    // holds another type, which also fails the test.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(std::get<double>(total.at(i + 2)), expected[i], 0.0001) << "column " << i + 2;
}

TEST(SalesJournalTable, TheWorkbookReadsBackInASpreadsheetLibrary)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QString path = writeJournal(dir);
    // With "-c", the first argument after the script text is sys.argv[1], here the workbook. The
    // script prints the sheet as JSON, so text, number and empty cells remain distinguishable.
    const QJsonObject book = QJsonDocument::fromJson(runReader(python, {"-c", R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"title": sheet.title, "rows": [list(r) for r in sheet.iter_rows(values_only=True)]}))
)", path})).object();
    EXPECT_EQ(book["title"].toString(), "Raporti");
    const QJsonArray rows = book["rows"].toArray();
    // Title, blank row, column labels, two days and the total make six rows.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Ditari i shitjeve");
    // The blank row comes back as empty cells. Removing their markers and the separators must
    // leave nothing, however many cells the row has.
    EXPECT_EQ(texts(rows[1].toArray()).join(u'|').remove(QStringLiteral("<empty>")).remove(u'|'), QString());
    EXPECT_EQ(texts(rows[2].toArray()), QString::fromUtf8("Data|Dokumente|Neto 18 %|Neto Pa TVSH|TVSH 18 %|Gjithsej|Arka|Banka|Pa paguar").split(u'|'));
    EXPECT_EQ(texts(rows[3].toArray()), QString::fromUtf8("10.04.2026|2|200|50|36|286|50|236|0").split(u'|'));
    EXPECT_EQ(texts(rows[4].toArray()), QString::fromUtf8("09.04.2026|1|-20|0|-3.6|-23.6|0|0|-23.6").split(u'|'));
    // The overpaid sale of the earlier test is not part of this workbook, so the totals are those
    // of three documents: 200 - 20 = 180 net at 18 %, and -23.60 unpaid.
    EXPECT_EQ(texts(rows[5].toArray()), QString::fromUtf8("Gjithsej|3|180|50|32.4|262.4|50|236|-23.6").split(u'|'));
    EXPECT_TRUE(rows[3].toArray()[0].isString()) << "the day is a text";
    // The comparison above turns numbers into text, so a number stored as text would pass it. This
    // loop makes sure that counts and amounts are real numbers a spreadsheet can add up.
    for (int row = 3; row < 6; ++row)
        for (int column = 1; column < 9; ++column)
            EXPECT_TRUE(rows[row].toArray()[column].isDouble()) << "row " << row + 1 << ", column " << column + 1;
}

TEST(SalesJournalTable, LibreOfficeReadsTheSameFigures)
{
    const QString soffice = officeProgram();
    if (soffice.isEmpty())
        SKIP_WITHOUT_READER("soffice");
    // The csv module belongs to Python's standard library, so no extra package is needed here.
    const QString python = pythonWith("csv");
    ASSERT_FALSE(python.isEmpty());
    QTemporaryDir dir;
    const QString path = writeJournal(dir);
    // A profile inside the temporary directory keeps the conversion apart from the user's own
    // LibreOffice settings and from an instance already running. In the filter options 59 is the
    // semicolon, 34 the double quote and 76 UTF-8, which must agree with how the Python script
    // below reads the file.
    runReader(soffice, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                  "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", dir.path(), path});
    // LibreOffice names the result after the workbook, with the new extension, so this name has to
    // follow the one in writeJournal.
    const QString csv = dir.filePath(QStringLiteral("ditari-i-shitjeve.csv"));
    ASSERT_TRUE(QFile::exists(csv)) << "LibreOffice could not convert the workbook";
    const QJsonArray rows = QJsonDocument::fromJson(runReader(python, {"-c", R"(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";"))))
)", csv})).array();
    ASSERT_EQ(rows.size(), 6);
    // A CSV reader returns each cell as a string, so no case for numbers or empty cells is needed,
    // unlike in texts.
    const auto figures = [](const QJsonArray& row) {
        QStringList cells;
        for (const QJsonValue& cell : row)
            cells << cell.toString();
        return cells;
    };
    EXPECT_EQ(figures(rows[3].toArray()).first(), "10.04.2026");
    EXPECT_EQ(figures(rows[5].toArray()).first(), "Gjithsej");
    // Amounts carry the workbook's two-decimal format, which LibreOffice writes as shown.
    const QStringList total = figures(rows[5].toArray()).mid(2);
    // The day label and the document count are already cut off, which leaves seven amounts.
    ASSERT_EQ(total.size(), 7);
    const double expected[] = {180, 50, 32.4, 262.4, 50, 236, -23.6};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(total[i].toDouble(), expected[i], 0.001) << total[i].toStdString();
}
