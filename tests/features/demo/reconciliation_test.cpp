// The reconciliation check over the demo books of both companies on several days, and a check that it
// names both figures of a pair that disagrees.
#include "features/demo/domain/demo_seed.h"
#include "support/reconciliation.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

TEST(Reconciliation, TheDemoBooksAgreeWithThemselvesOnEveryDay)
{
    for (const QDate today : {QDate(2026, 12, 14), QDate(2027, 1, 20), QDate(2027, 3, 5), QDate(2027, 7, 18)}) {
        for (const QString& company : {DemoSeed::tradingCompanyId(), DemoSeed::consultingCompanyId()}) {
            const Books books = demoBooks(company, today);
            // The day the demo is opened on, and the ends of the two months it shows in full.
            const QDate shown(today.year(), today.month(), 1);
            for (const QDate day : {today, shown.addDays(-1), shown.addMonths(-1).addDays(-1)})
                EXPECT_TRUE(checkReconciliation(books, day)) << "opened on " << today.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(Reconciliation, NamesBothFiguresOfEveryPairThatDisagrees)
{
    const QDate today(2027, 3, 5);
    Books books = demoBooks(DemoSeed::tradingCompanyId(), today);
    ASSERT_TRUE(checkReconciliation(books, today));
    // A cash receipt booked with no document behind it: the till's ledger account moves, the cash
    // book does not.
    JournalEntry stray;
    stray.id = QStringLiteral("je-stray");
    stray.companyId = books.company.id;
    stray.date = QDateTime(QDate(2027, 3, 2), QTime(9, 0));
    stray.lines = {JournalLine {QStringLiteral("1000"), 12.5, 0, {}, std::nullopt},
                   JournalLine {QStringLiteral("7000"), 0, 12.5, {}, std::nullopt}};
    books.journal.append(stray);
    const QList<Disagreement> found = disagreementsOf(books, today);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().first, QStringLiteral("cash book's balance"));
    EXPECT_NEAR(found.first().secondAmount - found.first().firstAmount, 12.5, 0.005);
    const std::string message = checkReconciliation(books, today).message();
    EXPECT_NE(message.find("cash book's balance"), std::string::npos) << message;
    EXPECT_NE(message.find("ledger's till account 1000"), std::string::npos) << message;
}
