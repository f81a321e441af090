/*
 * Covers a journal entry's totals, the names of its sources, the ids built for it, and its
 * conversion to and from a stored row. An entry is balanced when its two rounded totals agree to
 * the cent. The codec writes a fixed set of keys in a fixed order; when reading, it fills in
 * optional columns but refuses a row that lacks an identifying one or holds the wrong type.
 */
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/domain/journal_entry.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The default accounts differ by side, so a test of amounts alone need not name them.
JournalLine debitOf(double amount, const char* account = "1000") { return {account, amount, 0, {}, std::nullopt}; }
JournalLine creditOf(double amount, const char* account = "7000") { return {account, 0, amount, {}, std::nullopt}; }

JournalEntry entryWith(QList<JournalLine> lines)
{
    JournalEntry entry;
    entry.id = QStringLiteral("je-1");
    entry.companyId = QStringLiteral("co-a");
    // Local midnight matters: the codec writes such a date as a bare day and reads a bare day back
    // as local midnight.
    entry.date = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime);
    entry.lines = std::move(lines);
    return entry;
}

Row jsonRow(const char* json) { return Row::parse(json); }

} // namespace

TEST(JournalEntry, TotalsAreRoundedOnceAndBalancedMeansEqualCents)
{
    struct Case {
        const char* name;
        QList<JournalLine> lines;
        double totalDebit;
        double totalCredit;
        bool balanced;
    };
    for (const Case& c : {
             // 33.333 + 33.333 = 66.666 rounds to 66.67. Rounding each line first would give
             // 66.66, and the entry would count as one cent off.
             Case {"thirds summed then rounded", {debitOf(33.333), debitOf(33.333), creditOf(66.67)}, 66.67, 66.67, true},
             Case {"one cent apart", {debitOf(100.00), creditOf(99.99)}, 100.00, 99.99, false},
             Case {"sub-cent excess rounds away", {debitOf(100.004), creditOf(100.00)}, 100.00, 100.00, true},
             Case {"half a cent rounds up", {debitOf(0.005), creditOf(0.01)}, 0.01, 0.01, true},
             Case {"no lines", {}, 0, 0, true},
         }) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry = entryWith(c.lines);
        // The tolerance is far below a cent, so an unrounded 66.666 would fail against 66.67.
        EXPECT_NEAR(entry.totalDebit(), c.totalDebit, 1e-9);
        EXPECT_NEAR(entry.totalCredit(), c.totalCredit, 1e-9);
        EXPECT_EQ(entry.isBalanced(), c.balanced);
    }
}

TEST(JournalSource, EveryValueIsStoredAndReadByItsName)
{
    ASSERT_EQ(allJournalSources().size(), 14);
    for (JournalSource source : allJournalSources())
        EXPECT_EQ(journalSourceFromName(toName(source)), source);
    EXPECT_EQ(toName(JournalSource::yearClose), QStringLiteral("yearClose"));
    // Names match by exact case, and an unknown one gives nullopt in place of a fallback source.
    EXPECT_EQ(journalSourceFromName(QStringLiteral("YearClose")), std::nullopt);
}

TEST(JournalEntryIds, ComposeDocumentAndPeriodIdsWithPlainNumbers)
{
    // The same document or period gives the same id, so posting it again can replace the earlier
    // entry. Changing a format would cut that link for rows already stored.
    EXPECT_EQ(JournalEntryIds::forInvoice("inv-7"), QStringLiteral("je-inv-inv-7"));
    EXPECT_EQ(JournalEntryIds::forPayment("p1"), QStringLiteral("je-pay-p1"));
    // Months are written without a leading zero: March is "3", not "03".
    EXPECT_EQ(JournalEntryIds::forPayroll(2024, 3, "co-a"), QStringLiteral("je-pay-2024-3-co-a"));
    EXPECT_EQ(JournalEntryIds::payrollSourceId(2024, 12), QStringLiteral("2024-12"));
    EXPECT_EQ(JournalEntryIds::forDepreciation("as-1", 2024, 3), QStringLiteral("je-dep-as-1-2024-3"));
    EXPECT_EQ(JournalEntryIds::forDisposal("as-1"), QStringLiteral("je-disp-as-1"));
    EXPECT_EQ(JournalEntryIds::forRent("rc-1", 2025, 1), QStringLiteral("je-rent-rc-1-2025-1"));
    EXPECT_EQ(JournalEntryIds::forBankLine("bt-1"), QStringLiteral("je-bank-bt-1"));
    EXPECT_EQ(JournalEntryIds::forCashMovement("cm-1"), QStringLiteral("je-cash-cm-1"));
    EXPECT_EQ(JournalEntryIds::forOpening("co-a", 2024), QStringLiteral("opening-co-a-2024"));
    EXPECT_EQ(JournalEntryIds::forYearClose("co-a", 2024), QStringLiteral("close-co-a-2024"));
}

TEST(JournalEntryCodec, WritesEveryColumnAndEveryLineKeyInOrder)
{
    // The first line sets a description and a partner and the second neither, so the expected row
    // shows both the filled form and the empty one, "" and null.
    JournalEntry entry = entryWith({{"1200", 106.2, 0, "Blerësi", QStringLiteral("pt-1")}, creditOf(106.2)});
    entry.description = QStringLiteral("Shitje");
    entry.source = JournalSource::saleInvoice;
    entry.sourceId = QStringLiteral("inv-1");
    const Row row = JournalEntryCodec().toRow(entry);
    EXPECT_EQ(row.dump(),
              R"({"id":"je-1","company_id":"co-a","date":"2024-03-05","description":"Shitje","source":"saleInvoice",)"
              R"("source_id":"inv-1","number":0,"lines":[)"
              R"({"account":"1200","debit":106.2,"credit":0.0,"description":"Blerësi","partner_id":"pt-1"},)"
              R"({"account":"7000","debit":0.0,"credit":106.2,"description":"","partner_id":null}]})");
    EXPECT_EQ(JournalEntryCodec().fromRow(row), entry) << "a day-only date reads back as the same local midnight";
}

TEST(JournalEntryCodec, ReadsMissingColumnsAsTheirDefaults)
{
    // The null source and the absent number, description and source_id fall back to defaults, as
    // do the keys missing from the line.
    const JournalEntry entry = JournalEntryCodec().fromRow(
        jsonRow(R"({"id":"e1","company_id":"co-a","date":"2024-03-05","source":null,"lines":[{"account":"1000","debit":100}]})"));
    EXPECT_EQ(entry.source, JournalSource::manual);
    EXPECT_EQ(entry.number, 0);
    EXPECT_EQ(entry.description, QString());
    EXPECT_EQ(entry.sourceId, std::nullopt);
    ASSERT_EQ(entry.lines.size(), 1);
    EXPECT_EQ(entry.lines[0], debitOf(100.0)) << "an integer amount reads as a double; missing keys take defaults";

    const JournalEntry bare =
        JournalEntryCodec().fromRow(jsonRow(R"({"id":"e2","company_id":"co-a","date":"2024-03-05T10:00:00Z"})"));
    EXPECT_EQ(bare.source, JournalSource::manual);
    EXPECT_TRUE(bare.lines.isEmpty());
    // A date with a time and zone keeps its moment. Comparing in UTC makes the result independent
    // of the time zone the test runs in.
    EXPECT_EQ(bare.date.toUTC(), QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
}

TEST(JournalEntryCodec, RefusesRowsItCannotRead)
{
    // In order: an unknown source name, a missing id, company or date, an unreadable date, a line
    // without an account, an amount given as text, and lines given as text. A null source reads as
    // manual, but a wrong name is refused so that the entry does not change its origin unnoticed.
    for (const char* json : {
             R"({"id":"e1","company_id":"co-a","date":"2024-03-05","source":"invoice"})",
             R"({"company_id":"co-a","date":"2024-03-05"})",
             R"({"id":"e1","date":"2024-03-05"})",
             R"({"id":"e1","company_id":"co-a"})",
             R"({"id":"e1","company_id":"co-a","date":"5 March"})",
             R"({"id":"e1","company_id":"co-a","date":"2024-03-05","lines":[{"debit":1}]})",
             R"({"id":"e1","company_id":"co-a","date":"2024-03-05","lines":[{"account":"1000","debit":"1"}]})",
             R"({"id":"e1","company_id":"co-a","date":"2024-03-05","lines":"[]"})",
         }) {
        SCOPED_TRACE(json);
        // Parsing happens inside the expectation too, but text that is not valid JSON would raise
        // another exception type and fail the test.
        EXPECT_THROW(JournalEntryCodec().fromRow(jsonRow(json)), CodecError);
    }
}
