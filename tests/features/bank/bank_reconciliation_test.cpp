#include "features/bank/domain/bank_match.h"
#include "features/bank/domain/bank_reconciliation.h"
#include "features/demo/domain/demo_seed.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace merivane;

namespace {

QDateTime on(int day)
{
    return QDateTime(QDate(2026, 3, day), QTime(0, 0));
}

JournalEntry entryOf(const QString& id, int day, double toBank, JournalSource source = JournalSource::payment)
{
    JournalEntry entry;
    entry.id = id;
    entry.companyId = QStringLiteral("c1");
    entry.date = on(day);
    entry.description = id;
    entry.source = source;
    entry.lines = {JournalLine {QStringLiteral("1100"), toBank > 0 ? toBank : 0, toBank < 0 ? -toBank : 0, {}, std::nullopt},
                   JournalLine {QStringLiteral("1200"), toBank < 0 ? -toBank : 0, toBank > 0 ? toBank : 0, {}, std::nullopt}};
    return entry;
}

BankTransaction lineOf(const char* id, int day, double amount)
{
    BankTransaction line;
    line.id = QString::fromLatin1(id);
    line.companyId = QStringLiteral("c1");
    line.bankAccountId = QStringLiteral("ba");
    line.date = on(day);
    line.amount = amount;
    line.description = line.id;
    return line;
}

} // namespace

// The page holds the opening 1,000 and lines of 300 (booked on an account), 200 (matched to a sale
// whose payment is booked) and 45 (not booked); the ledger holds an opening entry of 990, the two
// booked lines and a bank receipt of 80 that no line stands for. 1,570.00 against 1,545.00:
// -10 of opening, +80 booked without a line, -45 on the statement only.
TEST(BankReconciliation, ListsWhatMakesTheLedgerAndThePageDiffer)
{
    BankAccount account;
    account.id = QStringLiteral("ba");
    account.companyId = QStringLiteral("c1");
    account.openingBalance = 1000;
    BankTransaction onAccount = lineOf("A", 2, 300);
    onAccount.matchedAccount = QStringLiteral("7600");
    BankTransaction onSale = lineOf("B", 3, 200);
    onSale.matchedInvoiceId = QStringLiteral("s1");
    const BankTransaction notBooked = lineOf("C", 4, 45);
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = QStringLiteral("c1");
    sale.payments = {Payment {bankPaymentIdOf(QStringLiteral("B")), on(3), 200, QStringLiteral("bank"), QStringLiteral("ba"), {}}};
    const QList<JournalEntry> journal {entryOf(QStringLiteral("je-open"), 1, 990, JournalSource::opening),
                                       entryOf(JournalEntryIds::forBankLine(QStringLiteral("A")), 2, 300),
                                       entryOf(JournalEntryIds::forPayment(bankPaymentIdOf(QStringLiteral("B"))), 3, 200),
                                       entryOf(QStringLiteral("je-pay-x"), 5, 80)};

    const BankReconciliation meeting = bankReconciliationOf(account, {notBooked, onSale, onAccount}, {sale}, journal);
    EXPECT_NEAR(meeting.pageBalance, 1545, 0.005);
    EXPECT_NEAR(meeting.ledgerBalance, 1570, 0.005);
    EXPECT_NEAR(meeting.difference(), 25, 0.005);
    EXPECT_NEAR(meeting.openingDifference, -10, 0.005);
    ASSERT_EQ(meeting.bookedWithoutLine.size(), 1);
    EXPECT_EQ(meeting.bookedWithoutLine.first().entryId, QStringLiteral("je-pay-x"));
    EXPECT_NEAR(meeting.bookedWithoutLine.first().amount, 80, 0.005);
    ASSERT_EQ(meeting.linesNotBooked.size(), 1);
    EXPECT_EQ(meeting.linesNotBooked.first().id, QStringLiteral("C"));
    EXPECT_TRUE(meeting.isExplained());
}

// The demo's current account stands differently on the bank page and in the ledger; every item of
// the difference is listed.
TEST(BankReconciliation, TheDemoBanksDifferenceIsExplained)
{
    const QDate today(2026, 12, 14);
    for (const BankAccount& account : DemoSeed::bankAccounts()) {
        if (account.isCash)
            continue;
        SCOPED_TRACE(account.name.toStdString());
        const BankReconciliation meeting =
            bankReconciliationOf(account, DemoSeed::bankTransactions(today), DemoSeed::invoices(today), DemoSeed::journal(today));
        EXPECT_TRUE(meeting.isExplained()) << meeting.ledgerBalance << " against " << meeting.pageBalance;
        std::printf("%s: bank page %.2f, ledger %.2f, %d booked without a line, %d lines not booked\n", qPrintable(account.name),
                    meeting.pageBalance, meeting.ledgerBalance, int(meeting.bookedWithoutLine.size()), int(meeting.linesNotBooked.size()));
    }
}
