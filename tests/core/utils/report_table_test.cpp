/*
 * Checks one small report in its two output forms, a spreadsheet sheet and a CSV text, and the two
 * helpers that write single cells. cardTable builds the shared sample, whose awkward values
 * (quotes, a separator, a formula, a late hour, an empty cell) each reach both forms. The sheet
 * keeps numbers as numbers, while the CSV turns every cell into text and so needs quoting and
 * protection from formulas.
 */
#include "core/utils/report_table.h"
#include "core/utils/table_reader.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

ReportTable cardTable(const QString& subtitle)
{
    ReportTable table;
    table.title = "Kartela e llogarisë";
    table.subtitle = subtitle;
    // The third value is the column's width. An empty one leaves the choice to toSheet, which
    // gives 24 for the first column here and 13 for the amounts.
    table.columns = {{"Data", ColumnKind::date, {}}, {"Përshkrimi", ColumnKind::text, 30.5}, {"Shuma", ColumnKind::money, {}}, {"Nr", ColumnKind::number, {}}};
    table.rows = {{QDate(2026, 3, 5), QString("Shitje; \"Alfa\""), 1234.5, qint64(5)},
        {QDateTime(QDate(2026, 3, 6), QTime(23, 30)), QString("=HYPERLINK(\"x\")"), -7.0, std::monostate {}}};
    table.total = ReportRow {QString("Totali"), std::monostate {}, 1227.5, qint64(5)};
    return table;
}

} // namespace

TEST(ReportTable, SheetPutsTheLabelsBelowTitleAndSubtitle)
{
    for (const QString& subtitle : {QString(), QString("Mars 2026")}) {
        SCOPED_TRACE(subtitle.toStdString());
        const XlsxSheet sheet = cardTable(subtitle).toSheet();
        // Without a subtitle the rows are title, blank, labels, so the labels are at index 2 and
        // three rows form the header; a subtitle moves everything below it down by one.
        const int labelRow = subtitle.isEmpty() ? 2 : 3; // 0-based
        EXPECT_EQ(sheet.name, "Raporti");
        EXPECT_EQ(sheet.headerRows, labelRow + 1);
        EXPECT_EQ(sheet.rows.at(0), XlsxRow {QString("Kartela e llogarisë")});
        EXPECT_EQ(sheet.rows.at(labelRow - 1), XlsxRow {});
        EXPECT_EQ(sheet.rows.at(labelRow), (XlsxRow {QString("Data"), QString("Përshkrimi"), QString("Shuma"), QString("Nr")}));
        EXPECT_EQ(sheet.rows.at(labelRow + 1), (XlsxRow {QString("05.03.2026"), QString("Shitje; \"Alfa\""), 1234.5, qint64(5)}));
        // Dates are written as text, and the 23:30 of this moment is dropped without shifting the
        // day.
        EXPECT_EQ(sheet.rows.at(labelRow + 2).at(0), XlsxCell {QString("06.03.2026")});
        EXPECT_EQ(sheet.rows.last(), (XlsxRow {QString("Totali"), std::monostate {}, 1227.5, qint64(5)}));
        // Widths are keyed by 1-based column, unlike the 0-based rows above.
        EXPECT_EQ(sheet.colWidths, (QMap<int, double> {{1, 24.0}, {2, 30.5}, {3, 13.0}, {4, 13.0}}));
        EXPECT_TRUE(sheet.merges.isEmpty());
    }
}

TEST(ReportTable, CsvIsSemicolonSeparatedWithDecimalCommasAndNoFormulas)
{
    // The subtitle must not show up: the CSV starts with the byte order mark and the labels, so
    // that the first line is the header.
    const QByteArray csv = cardTable("ignored").toCsv();
    EXPECT_EQ(csv,
        QByteArray("\xEF\xBB\xBF") + QString("Data;Përshkrimi;Shuma;Nr\r\n"
                                             "05.03.2026;\"Shitje; \"\"Alfa\"\"\";1234,50;5\r\n"
                                             "06.03.2026;\"'=HYPERLINK(\"\"x\"\")\";-7,00;\r\n"
                                             "Totali;;1227,50;5")
                                         .toUtf8());
    // With no rows and no total only the labels remain, without a line break, because breaks
    // separate lines and do not end them.
    ReportTable empty = cardTable("");
    empty.rows.clear();
    empty.total.reset();
    EXPECT_EQ(empty.toCsv(), QByteArray("\xEF\xBB\xBF") + QString("Data;Përshkrimi;Shuma;Nr").toUtf8());
    // Our own reader takes the file back cell for cell.
    EXPECT_EQ(readTable(csv, "k.csv").rows.at(0), (QList<QString> {"05.03.2026", "Shitje; \"Alfa\"", "1234,50", "5"}));
}

TEST(ReportTable, CsvCellsAreQuotedAndNeutralised)
{
    struct Case {
        QString text;
        bool isText;
        QString written;
    };
    // A separator, quote, line feed or carriage return forces quotes, and inner quotes are
    // doubled. Text starting with =, +, - or @ gets an apostrophe so that a spreadsheet does not
    // run it; "-7,00" passes untouched because it is marked as not text.
    for (const Case& c : {Case {"a;b", true, "\"a;b\""}, Case {"say \"hi\"", true, "\"say \"\"hi\"\"\""},
             Case {"line\nbreak", true, "\"line\nbreak\""}, Case {"lone\rreturn", true, "\"lone\rreturn\""},
             Case {"=1+2", true, "'=1+2"}, Case {"+381", true, "'+381"}, Case {"-x", true, "'-x"}, Case {"@SUM(A1)", true, "'@SUM(A1)"},
             Case {"-7,00", false, "-7,00"}, Case {"plain", true, "plain"}}) {
        EXPECT_EQ(csvCell(c.text, c.isText), c.written) << c.text.toStdString();
    }
}

TEST(ReportTable, AmountsAreRoundedFromTheExactValue)
{
    // The value actually held decides: 2.675 is stored slightly below and gives 2.67, where cents
    // gives 2.68. 123456789.995 is stored slightly above, so it rounds up and carries to
    // 123456790.00. True halves such as 0.125 go away from zero, and -0.001 loses its sign.
    const QList<std::pair<double, QString>> cases {{1234.5, "1234.50"}, {-7, "-7.00"}, {0.125, "0.13"}, {-0.125, "-0.13"},
        {2.675, "2.67"}, {1.005, "1.00"}, {0.375, "0.38"}, {-0.001, "0.00"}, {5.0, "5.00"}, {1e15 + 0.5, "1000000000000000.50"},
        {123456789.995, "123456790.00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(twoDecimals(value), text) << value;
}
