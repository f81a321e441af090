/*
 * Tests how StatementData::post() turns one entered figure into a balanced journal entry. A table
 * gives the expected lines by kind, payment route, amount and interest, and a single loop posts
 * each case and compares the lines in order. A second test covers date, description, id and the
 * lookup of kinds by name.
 */
#include "features/reports/domain/statement_data.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

struct Line {
    const char* account;
    double debit;
    double credit;
};

} // namespace

TEST(StatementData, PostsEachKindOnItsFixedAccountsInOrder)
{
    // One posting and its expected lines. viaBank chooses 1100 over 1000 where money moves and has
    // no effect on kinds such as opening stock.
    struct Case {
        const char* name;
        StatementDataKind kind;
        bool viaBank;
        double amount;
        double interest;
        QList<Line> lines;
    };
    // The principal of an instalment is amount less interest, rounded to cents: 100.10 − 33.333 =
    // 66.767 becomes 66.77, while the interest stays unrounded. Zero interest adds no line, and
    // interest above the amount makes the principal negative. A negative stock count swaps debit
    // and credit and posts 120 as a positive figure, whereas negative capital keeps its sides and
    // posts −50.
    const Case cases[] = {
        {"opening stock", StatementDataKind::openingStock, true, 8000, 0, {{"1300", 8000, 0}, {"3100", 0, 8000}}},
        {"loan instalment by cash", StatementDataKind::loanPayment, false, 2400, 150,
         {{"2400", 2250, 0}, {"5950", 150, 0}, {"1000", 0, 2400}}},
        {"loan instalment without interest", StatementDataKind::loanPayment, false, 2400, 0, {{"2400", 2400, 0}, {"1000", 0, 2400}}},
        {"principal rounded to cents", StatementDataKind::loanPayment, true, 100.10, 33.333,
         {{"2400", 66.77, 0}, {"5950", 33.333, 0}, {"1100", 0, 100.10}}},
        {"interest above the amount", StatementDataKind::loanPayment, true, 100, 120, {{"2400", -20, 0}, {"5950", 120, 0}, {"1100", 0, 100}}},
        {"stock count up", StatementDataKind::closingStock, true, 450, 0, {{"1300", 450, 0}, {"5000", 0, 450}}},
        {"stock count down", StatementDataKind::closingStock, true, -120, 0, {{"1300", 0, 120}, {"5000", 120, 0}}},
        {"capital by cash", StatementDataKind::capitalPaid, false, 5000, 0, {{"1000", 5000, 0}, {"3000", 0, 5000}}},
        {"dividend by bank", StatementDataKind::dividend, true, 700, 0, {{"3500", 700, 0}, {"1100", 0, 700}}},
        {"loan received by bank", StatementDataKind::loanReceived, true, 9000, 0, {{"1100", 9000, 0}, {"2400", 0, 9000}}},
        {"tax paid by bank", StatementDataKind::taxPaid, true, 310, 0, {{"2300", 310, 0}, {"1100", 0, 310}}},
        {"other asset", StatementDataKind::otherAsset, false, 40, 0, {{"1500", 40, 0}, {"3100", 0, 40}}},
        {"other liability", StatementDataKind::otherLiability, false, 60, 0, {{"3100", 60, 0}, {"2500", 0, 60}}},
        {"negative capital", StatementDataKind::capitalPaid, true, -50, 0, {{"1100", -50, 0}, {"3000", 0, -50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry = StatementData::post("c1", QDate(2025, 3, 4), c.kind, "", c.viaBank, c.amount, c.interest);
        // Must stop the case on a mismatch, as the loop indexes both lists.
        ASSERT_EQ(entry.lines.size(), c.lines.size());
        for (int i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(entry.lines[i].account, c.lines[i].account) << i;
            EXPECT_NEAR(entry.lines[i].debit, c.lines[i].debit, 1e-9) << i;
            EXPECT_NEAR(entry.lines[i].credit, c.lines[i].credit, 1e-9) << i;
            EXPECT_TRUE(entry.lines[i].description.isEmpty());
            EXPECT_FALSE(entry.lines[i].partnerId);
        }
        // The rounded instalment debits 100.103 against a credit of 100.10, so the balance check
        // has to tolerate fractions of a cent.
        EXPECT_TRUE(entry.isBalanced());
        EXPECT_EQ(entry.source, JournalSource::statement);
        EXPECT_EQ(entry.sourceId, toName(c.kind));
        EXPECT_EQ(entry.number, 0);
        EXPECT_EQ(entry.companyId, "c1");
    }
}

TEST(StatementData, DatedOnTheCalendarDayAndDescribedByTheNote)
{
    const JournalEntry plain = StatementData::post("c1", QDate(2025, 12, 31), StatementDataKind::openingStock, "", true, 1, 0);
    EXPECT_EQ(plain.date, QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    // Without a note the kind's name serves as description.
    EXPECT_EQ(plain.description, "openingStock");
    // The length of a UUID in text form with its hyphens; two posts never share one.
    EXPECT_EQ(plain.id.size(), 36);
    const JournalEntry noted = StatementData::post("c1", QDate(2025, 12, 31), StatementDataKind::openingStock, "Inventari", true, 1, 0);
    EXPECT_EQ(noted.description, "Inventari");
    EXPECT_NE(noted.id, plain.id);
    EXPECT_EQ(statementDataKindFromName("loanPayment"), StatementDataKind::loanPayment);
    EXPECT_EQ(statementDataKindFromName("opening"), std::nullopt);
}
