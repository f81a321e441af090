/*
 * Checks the figures behind the reports screen, from journal entries and invoices to the finished
 * workbook. Entries are gathered in Balances, from which the statements, the trial balance and the
 * sheets are computed; open items come straight from the invoices. The last test writes the
 * workbook to disk and has a Python library read it back, so the file format is checked by a
 * reader other than the program itself.
 */
#include "core/utils/formats.h"
#include "core/utils/xlsx_writer.h"
#include "features/reports/domain/reports_figures.h"
#include "support/external_readers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The two amounts are debit and then credit, so these helpers differ merely in which of them is
// zero. An entry balances when its drLine and crLine amounts add up to the same sum.
JournalLine drLine(const char* account, double amount) { return {account, amount, 0, {}, std::nullopt}; }
JournalLine crLine(const char* account, double amount) { return {account, 0, amount, {}, std::nullopt}; }

// The source matters for opening data: an entry marked as coming from a statement counts as such,
// while the default is an ordinary manual entry.
JournalEntry entryDated(QDate day, QList<JournalLine> lines, JournalSource source = JournalSource::manual)
{
    // Shared by all calls in the program, so ids stay distinct across tests and no test should
    // expect a particular one.
    static int next = 0;
    JournalEntry entry;
    entry.id = QStringLiteral("je-%1").arg(++next);
    entry.companyId = QStringLiteral("c1");
    entry.date = QDateTime(day, QTime(10, 0));
    entry.lines = std::move(lines);
    entry.source = source;
    return entry;
}

// One piece at a zero VAT rate makes the invoice total equal to gross, so the expected open amount
// is simply gross less paid.
Invoice invoiceOf(InvoiceKind kind, InvoiceStatus status, double gross, double paid, std::optional<DocType> type = std::nullopt)
{
    static int next = 0;
    Invoice invoice;
    invoice.id = QStringLiteral("inv-%1").arg(++next);
    invoice.kind = kind;
    invoice.status = status;
    invoice.docType = type;
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = gross;
    line.vatRate = VatRate::zero;
    invoice.lines = {line};
    // An unpaid invoice gets an empty payment list instead of a payment of zero.
    if (paid != 0) {
        Payment payment;
        payment.amount = paid;
        invoice.payments = {payment};
    }
    return invoice;
}

// Expected messages in these tests are the English ones, taken from this shared set of texts.
const auto enTexts = lookupAppL10n("en");

} // namespace

TEST(ReportsPeriods, PresetsAndTheirComparisons)
{
    const QDate today(2025, 8, 20);
    struct Case {
        const char* name;
        PeriodPreset preset;
        std::optional<Period> custom;
        const char* current;
        const char* previous;
    };
    const Case cases[] = {
        {"this month", PeriodPreset::thisMonth, {}, "01.08.2025 – 31.08.2025", "01.07.2025 – 31.07.2025"},
        {"this quarter", PeriodPreset::thisQuarter, {}, "01.07.2025 – 30.09.2025", "01.04.2025 – 30.06.2025"},
        {"this year", PeriodPreset::thisYear, {}, "01.01.2025 – 31.12.2025", "01.01.2024 – 31.12.2024"},
        {"last year", PeriodPreset::lastYear, {}, "01.01.2024 – 31.12.2024", "01.01.2023 – 31.12.2023"},
        {"custom days", PeriodPreset::custom, Period {QDate(2025, 3, 5), QDate(2025, 3, 20)}, "05.03.2025 – 20.03.2025",
         "17.02.2025 – 04.03.2025"},
        {"custom months", PeriodPreset::custom, Period {QDate(2025, 2, 1), QDate(2025, 3, 31)}, "01.02.2025 – 31.03.2025",
         "01.12.2024 – 31.01.2025"},
    };
    // The comparison is derived from the resulting dates and not from the preset. 5 to 20 March is
    // 16 days and goes back to 17 February, while February and March together go back to December
    // and January.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Period period = periodFor(c.preset, today, c.custom);
        EXPECT_EQ(rangeText(period), QString::fromUtf8(c.current));
        EXPECT_EQ(rangeText(period.previous()), QString::fromUtf8(c.previous));
    }
}

TEST(ReportsFigures, BalanceCheckAndCompleteness)
{
    // Without any entries both totals are zero, and a sheet of zeros counts as balanced.
    QList<StatementLine> sheet = FinancialStatements::balanceSheet(Balances(), {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    EXPECT_TRUE(balanceCheckOf(sheet, *enTexts).ok);
    EXPECT_EQ(balanceCheckOf(sheet, *enTexts).message, "Assets equal equity and liabilities.");
    // The two totals are overwritten directly, since balanced entries could not produce a sheet
    // that fails the check.
    for (StatementLine& line : sheet)
        if (line.key == QLatin1String("bsAssetsTotal"))
            line.current = 100.02;
        else if (line.key == QLatin1String("bsEquityLiabTotal"))
            line.current = 100;
    // A gap of two cents is already reported, so the tolerance has to stay below 0.02.
    EXPECT_FALSE(balanceCheckOf(sheet, *enTexts).ok);
    EXPECT_EQ(balanceCheckOf(sheet, *enTexts).message, "Difference of " + formatMoney(0.02) + ": check the journal for unbalanced entries.");
    // The difference is assets less equity and liabilities: 100.02 - 100.04 gives -0.02, and the
    // sign tells the reader which side is too large.
    for (StatementLine& line : sheet)
        if (line.key == QLatin1String("bsEquityLiabTotal"))
            line.current = 100.04;
    EXPECT_TRUE(balanceCheckOf(sheet, *enTexts).message.contains(formatMoney(-0.02))) << "a negative difference keeps its minus";

    // An empty journal: more than half of the ordinary lines are empty in all four statements.
    const Balances none;
    const Period year {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    EXPECT_TRUE(isNotComplete(FinancialStatements::incomeStatement(none, year)));
    EXPECT_TRUE(isNotComplete(FinancialStatements::balanceSheet(none, year)));
    EXPECT_TRUE(isNotComplete(FinancialStatements::cashFlow(none, year)));
    EXPECT_TRUE(isNotComplete(FinancialStatements::equityStatement(none, year)));
    EXPECT_FALSE(hasOpeningData(none));
    // The amounts are trivial; it is the entry's statement source that makes the opening data
    // count as present.
    EXPECT_TRUE(hasOpeningData(Balances({entryDated(QDate(2025, 1, 1), {drLine("1300", 1), crLine("3100", 1)}, JournalSource::statement)})));
}

TEST(ReportsFigures, TrialBalanceListsEveryCodeSoBalancedJournalsBalance)
{
    // Account 1100 is credited with 250 and 40 within the period. The entry of 2026 lies after the
    // closing date and would make the expected 290 wrong if it were included.
    const Balances balances({entryDated(QDate(2025, 3, 1), {drLine("5300", 250), crLine("1100", 250)}),
                             entryDated(QDate(2025, 3, 2), {drLine("1105", 40), crLine("1100", 40)}),
                             entryDated(QDate(2026, 1, 5), {drLine("5300", 999), crLine("1100", 999)})});
    const TrialBalance trial = trialBalanceOf(balances, QDate(2025, 12, 31));
    ASSERT_EQ(trial.rows.size(), 3);
    EXPECT_EQ(trial.rows[0], (TrialBalanceRow {"1100", "Banka", 0, 290}));
    EXPECT_EQ(trial.rows[1], (TrialBalanceRow {"5300", "Qiraja", 250, 0}));
    // 1105 has no name in the chart of accounts but is still listed with an empty one. Dropping it
    // would leave debits of 250 against credits of 290 and make a balanced journal look wrong.
    EXPECT_EQ(trial.rows[2], (TrialBalanceRow {"1105", "", 40, 0})) << "after the chart's accounts";
    EXPECT_NEAR(trial.totalDebit, 290, 0.005);
    EXPECT_NEAR(trial.totalCredit, 290, 0.005);
    EXPECT_TRUE(trialBalanceOf(Balances(), QDate(2025, 12, 31)).rows.isEmpty());
}

TEST(ReportsFigures, OpenItemsCountEachSaleOnce)
{
    Invoice overpaid = invoiceOf(InvoiceKind::sale, InvoiceStatus::partiallyPaid, 100, 112);
    // Sales that are paid, draft or cancelled add nothing to the open amount. The purchase is
    // there to show that the kind is filtered.
    const QList<Invoice> invoices {
        invoiceOf(InvoiceKind::sale, InvoiceStatus::issued, 300, 50),
        invoiceOf(InvoiceKind::sale, InvoiceStatus::paid, 80, 80),
        invoiceOf(InvoiceKind::sale, InvoiceStatus::draft, 70, 0),
        invoiceOf(InvoiceKind::sale, InvoiceStatus::cancelled, 60, 0),
        invoiceOf(InvoiceKind::purchase, InvoiceStatus::issued, 45, 0),
        overpaid,
        invoiceOf(InvoiceKind::sale, InvoiceStatus::issued, 80, 0, DocType::deliveryNote),
    };
    const OpenItems sales = openItemsOf(invoices, InvoiceKind::sale);
    // The overpaid invoice is not a row, because nothing is outstanding on it, but its -12 still
    // lowers the total.
    ASSERT_EQ(sales.rows.size(), 1);
    EXPECT_NEAR(sales.rows[0].outstanding(), 250, 0.005);
    EXPECT_NEAR(sales.total, 238, 0.005) << "250 open less 12 overpaid; the delivery note does not post";
    const OpenItems purchases = openItemsOf(invoices, InvoiceKind::purchase);
    ASSERT_EQ(purchases.rows.size(), 1);
    EXPECT_NEAR(purchases.total, 45, 0.005);
}

TEST(ReportsFigures, WorkbookOfAnEmptyJournalAndFileNames)
{
    // A whole quarter, so the comparison column must show the quarter before it, January to March.
    const Period quarter {QDate(2024, 4, 1), QDate(2024, 6, 30)};
    const QList<XlsxSheet> sheets = statementsWorkbook(*enTexts, "Dyqani", Balances(), quarter);
    QStringList names;
    for (const XlsxSheet& sheet : sheets)
        names << sheet.name;
    EXPECT_EQ(names, (QStringList {"PASH", "Bilanci", "Rrjedha e parase", "Ekuiteti", "Bilanci vertetues", "CD"}));
    // Column numbers start at 1 here, while the cells of a row are indexed from 0.
    EXPECT_EQ(sheets[0].colWidths, (QMap<int, double> {{1, 52}, {2, 16}, {3, 16}}));
    EXPECT_EQ(sheets[0].rows[0], (XlsxRow {QString("Dyqani · Income statement"), QString("01.04.2024 – 30.06.2024"),
                                           QString("01.01.2024 – 31.03.2024")}));
    EXPECT_EQ(sheets[0].rows.last(), (XlsxRow {preparationNote(*enTexts)}));
    // A balance sheet describes one day, so its columns are headed by the last day of each period
    // and not by a range.
    EXPECT_EQ(sheets[1].rows[0][1], XlsxCell(QString("30.06.2024")));
    EXPECT_EQ(sheets[1].rows[0][2], XlsxCell(QString("31.03.2024")));
    EXPECT_EQ(sheets[1].rows.size(), 1 + 12 + 1) << "title, the five headings and seven totals, the note";
    // With no accounts to list, two rows remain and the column headings are the second. The two
    // accounts of the later example bring the sheet to four.
    EXPECT_EQ(sheets[4].rows.size(), 2);
    EXPECT_EQ(sheets[4].rows[1], (XlsxRow {QString("Account"), QString("Debi"), QString("Kredi")}));
    EXPECT_EQ(sheets[5].rows.size(), 8);
    // The declaration is for a year, so its title carries the year of the period even when that is
    // a single quarter.
    EXPECT_EQ(sheets[5].rows[0][0], XlsxCell(QString("Annual corporate income tax declaration (CD) · 2024")));
    EXPECT_EQ(workbookBaseName(quarter), "Pasqyrat-2024-04-01-2024-06-30");
    // Characters other than plain letters and digits become underscores, and a run of them becomes
    // one: " & " and the "ë " before the next word each leave a single "_". The hyphen joins the
    // two cleaned parts.
    EXPECT_EQ(statementPdfFileName(QString::fromUtf8("Rrjedha e parasë"), QString::fromUtf8("Berberi & Bijtë SH.P.K.")),
              "Rrjedha_e_paras_-Berberi_Bijt_SH_P_K_.pdf");

    // A level-2 line is indented by four spaces in the sheet.
    const Balances sale({entryDated(QDate(2024, 5, 1), {drLine("1100", 100), crLine("7000", 100)})});
    const QList<XlsxSheet> withSale = statementsWorkbook(*enTexts, "D", sale, quarter);
    bool indented = false;
    // A cell can hold text or a number, so its type is tested before it is read as text; std::get
    // on the wrong type would throw.
    for (const XlsxRow& row : withSale[0].rows)
        if (std::get_if<QString>(&row[0]) && std::get<QString>(row[0]).startsWith("    "))
            indented = true;
    EXPECT_TRUE(indented);
    EXPECT_EQ(withSale[4].rows.size(), 4);
}

// The workbook as a spreadsheet library opens it: the six sheets in order, the column widths, the
// captions as text and the amounts as numbers to the cent.
TEST(ReportsFigures, TheWorkbookReadsBackInASpreadsheetLibrary)
{
    const QString python = merivane::testing::pythonWith("openpyxl");
    // Without Python or the library the test is skipped, so a machine that lacks them does not
    // report a failure.
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    const Period year {QDate(2024, 1, 1), QDate(2024, 12, 31)};
    // The 2023 entry exists to fill the comparison column, and the expense of 2024 gives the trial
    // balance more than two accounts.
    const Balances books({entryDated(QDate(2023, 6, 1), {drLine("1100", 50), crLine("7000", 50)}),
                          entryDated(QDate(2024, 5, 1), {drLine("1100", 1234.56), crLine("7000", 1234.56)}),
                          entryDated(QDate(2024, 7, 9), {drLine("6000", 200.1), crLine("1100", 200.1)})});
    // The directory is deleted when this object goes out of scope, so it has to outlive the
    // reader's run.
    QTemporaryDir dir;
    const QString path = dir.filePath(workbookBaseName(year) + ".xlsx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buildXlsx(statementsWorkbook(*enTexts, QString::fromUtf8("Dyqani Ë"), books, year)));
    // Closing flushes the buffered bytes; the reader is a separate process and would otherwise
    // find an incomplete file.
    file.close();
    // With -c the script's first argument is the path, hence sys.argv[1]. It prints names, widths
    // and cell values as one JSON object. If that output cannot be parsed, the object is empty and
    // the comparisons below fail.
    const QJsonObject book = QJsonDocument::fromJson(merivane::testing::runReader(python, {"-c", R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {"names": book.sheetnames, "sheets": {}}
for sheet in book.worksheets:
    out["sheets"][sheet.title] = {
        "widths": [sheet.column_dimensions[c].width for c in "ABC"],
        "rows": [list(r) for r in sheet.iter_rows(values_only=True)],
    }
print(json.dumps(out))
)", path})).object();
    EXPECT_EQ(book["names"].toVariant().toStringList(),
              (QStringList {"PASH", "Bilanci", "Rrjedha e parase", "Ekuiteti", "Bilanci vertetues", "CD"}));
    const QJsonObject income = book["sheets"].toObject()["PASH"].toObject();
    EXPECT_EQ(income["widths"].toArray()[0].toDouble(), 52);
    EXPECT_EQ(income["widths"].toArray()[1].toDouble(), 16);
    const QJsonArray rows = income["rows"].toArray();
    EXPECT_EQ(rows[0].toArray()[0].toString(), QString::fromUtf8("Dyqani Ë · Income statement"));
    EXPECT_EQ(rows[0].toArray()[1].toString(), QString::fromUtf8("01.01.2024 – 31.12.2024"));
    EXPECT_EQ(rows.last().toArray()[0].toString(), preparationNote(*enTexts));
    bool sales = false;
    // The line is searched for by its amount and not by a fixed row number, so the test does not
    // depend on where the statement places it.
    for (const QJsonValue& value : rows) {
        const QJsonArray row = value.toArray();
        // The sales line is an ordinary (indented) line; its subtotals carry the same figures.
        if (row[1].isDouble() && std::abs(row[1].toDouble() - 1234.56) < 0.005 && row[0].toString().startsWith("    ")) {
            sales = true;
            // The third column holds the previous period, where the entry of 50 from 2023 belongs.
            EXPECT_NEAR(row[2].toDouble(), 50, 0.005) << "the year before";
        }
    }
    // Without this check the loop could match no row at all and the test would still pass.
    EXPECT_TRUE(sales) << "the year's sales are a number in the current column";
    const QJsonArray trial = book["sheets"].toObject()["Bilanci vertetues"].toObject()["rows"].toArray();
    // Title, headings and at least one account are required, because the next lines index into the
    // rows.
    ASSERT_GE(trial.size(), 3);
    EXPECT_EQ(trial[1].toArray()[0].toString(), "Account");
    double debit = 0, credit = 0;
    for (int r = 2; r < trial.size(); ++r) {
        debit += trial[r].toArray()[1].toDouble();
        credit += trial[r].toArray()[2].toDouble();
    }
    // Two empty columns would also agree, so the total must be more than zero before the
    // comparison means anything.
    EXPECT_GT(debit, 0);
    EXPECT_NEAR(debit, credit, 0.005) << "the trial balance balances as read back";
}
