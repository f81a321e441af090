/*
 * Follows a ledger operation from its draft to the stored entry. initialDraft fills in the
 * defaults for a kind, previewLines gives the lines once the draft is complete, and operationEntry
 * adds id, number, date and description, using the existing journal for the number and for the
 * closing amounts. Openings and closings take an id made from company and year, so posting one
 * again for the same year overwrites the earlier entry. The last test does this through the real
 * dialog, twice, with the event loop carrying each change to the screen.
 */
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/operations.h"
#include "features/ledger/presentation/operation_draft.h"
#include "features/ledger/presentation/operations_screen.h"
#include "features/ledger/page_fixture.h"
#include "core/widgets/app_card.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {
// Text is read as UTF-8. Offsets put the partner's name in the description and the id in partner,
// so expected lines need both, while transfer lines leave both empty.
JournalLine line(const char* account, double debit, double credit, const char* description = "",
                 std::optional<QString> partner = std::nullopt)
{
    return {QString::fromUtf8(account), debit, credit, QString::fromUtf8(description), std::move(partner)};
}

JournalEntry operationOn(QString id, QDate day, QList<JournalLine> lines, JournalSource source, int number = 0)
{
    JournalEntry entry;
    entry.id = std::move(id);
    entry.companyId = QStringLiteral("c1");
    entry.date = QDateTime(day, QTime(0, 0));
    entry.lines = std::move(lines);
    entry.source = source;
    entry.number = number;
    return entry;
}

// The date is fixed at 20 May 2026, which the tests rely on: it becomes the entry date of an
// offset and puts an opening in 2026. Everything not set here keeps the default of initialDraft.
OperationDraft draftOf(OperationKind kind, const char* amount, std::optional<PartnerChoice> partner = std::nullopt)
{
    OperationDraft draft = initialDraft(kind, QStringLiteral("c1"), QDate(2026, 5, 20));
    draft.amount = QString::fromLatin1(amount);
    draft.partner = std::move(partner);
    return draft;
}
} // namespace

TEST(OperationDraft, TheYearToCloseIsLastYearUntilTheEndOfMarch)
{
    // The switch comes between 31 March and 1 April: on the former 2025 is still proposed, on the
    // latter 2026.
    EXPECT_EQ(initialDraft(OperationKind::yearClose, "c1", QDate(2026, 2, 14)).year, 2025);
    EXPECT_EQ(initialDraft(OperationKind::yearClose, "c1", QDate(2026, 3, 31)).year, 2025);
    EXPECT_EQ(initialDraft(OperationKind::yearClose, "c1", QDate(2026, 4, 1)).year, 2026);
    // The list starts with the current year and goes six years back, newest first.
    EXPECT_EQ(closeYears(QDate(2026, 4, 1)), (QList<int> {2026, 2025, 2024, 2023, 2022, 2021, 2020}));
    // An opening starts at 1 January of the current year, whereas a transfer takes the day itself.
    EXPECT_EQ(initialDraft(OperationKind::opening, "c1", QDate(2026, 4, 1)).date, QDate(2026, 1, 1));
    EXPECT_EQ(initialDraft(OperationKind::transfer, "c1", QDate(2026, 4, 1)).date, QDate(2026, 4, 1));
    EXPECT_EQ(initialDraft(OperationKind::opening, "c1", QDate(2026, 4, 1)).opening.size(), 28);
}

TEST(OperationDraft, PreviewStaysEmptyUntilTheOperationIsComplete)
{
    const PartnerChoice partner {"p1", "Partner One"};
    OperationDraft sameAccounts = draftOf(OperationKind::transfer, "50");
    // A new transfer goes from 1000 to 1100, so changing the target to 1000 makes both accounts
    // the same.
    sameAccounts.toAccount = QStringLiteral("1000");
    struct Case {
        const char* name;
        OperationDraft draft;
    };
    // Each draft lacks exactly what its name says; the amounts or the partner are otherwise filled
    // in where the kind needs them. An empty preview stands for an operation that is not ready to
    // post.
    const Case cases[] = {
        {"offset without partner", draftOf(OperationKind::compensation, "250")},
        {"offset of 0", draftOf(OperationKind::compensation, "0", partner)},
        {"negative advance", draftOf(OperationKind::advanceIn, "-5", partner)},
        {"unreadable advance", draftOf(OperationKind::advanceOut, "abc", partner)},
        {"transfer to the same account", sameAccounts},
        {"opening without amounts", draftOf(OperationKind::opening, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(previewLines(c.draft, {}).isEmpty());
    }
    EXPECT_TRUE(hasSameAccounts(sameAccounts));
    EXPECT_FALSE(hasSameAccounts(draftOf(OperationKind::transfer, "50")));
}

TEST(OperationDraft, OffsetAndTransferEntriesCarryTheirPartnerAndAccountsInTheDescription)
{
    // The largest number is 6, since the automatic entry has 0, so the next entry gets 7. The
    // transfer below gets the same journal, which does not contain the offset.
    const QList<JournalEntry> journal {operationOn("x", QDate(2026, 1, 3), {line("1000", 1, 0), line("7000", 0, 1)}, JournalSource::manual, 6),
                                       operationOn("auto", QDate(2026, 1, 4), {line("1200", 1, 0), line("7000", 0, 1)}, JournalSource::saleInvoice)};
    const JournalEntry offset = operationEntry(draftOf(OperationKind::compensation, "250", PartnerChoice {"p", "P"}), "Offset", journal, "new-1");
    EXPECT_EQ(offset.id, "new-1");
    EXPECT_EQ(offset.description, "Offset · P");
    EXPECT_EQ(offset.source, JournalSource::compensation);
    EXPECT_EQ(offset.number, 7);
    EXPECT_EQ(offset.date, QDateTime(QDate(2026, 5, 20), QTime(0, 0)));
    // The debit on 2000 and the credit on 1200 carry the same amount and the same partner, so the
    // offset lowers the payable and the receivable of that partner together.
    EXPECT_EQ(offset.lines, (QList<JournalLine> {line("2000", 250, 0, "P", "p"), line("1200", 0, 250, "P", "p")}));

    const JournalEntry transfer = operationEntry(draftOf(OperationKind::transfer, "300"), "Moving money", journal, "new-2");
    // The description names the accounts in the direction of the money, from 1000 to 1100. The
    // lines run the other way round, with the debit of the receiving account first.
    EXPECT_EQ(transfer.description, "Moving money · Arka → Banka");
    EXPECT_EQ(transfer.lines, (QList<JournalLine> {line("1100", 300, 0), line("1000", 0, 300)}));

    const JournalEntry advance = operationEntry(draftOf(OperationKind::advanceOut, "40", PartnerChoice {"s", "S"}), "Advance paid", journal, "n");
    EXPECT_EQ(advance.source, JournalSource::advance);
    EXPECT_EQ(advance.description, "Advance paid · S");
}

TEST(OperationDraft, AnOpeningOrClosingOfTheSameYearReplacesTheEntryAndKeepsItsNumber)
{
    OperationDraft opening = draftOf(OperationKind::opening, "");
    // A dot groups thousands and a comma marks decimals, so this is one thousand. The first of the
    // opening rows is account 0200, and the missing credit of 1000 is put on 3100.
    opening.opening[0].debit = QStringLiteral("1.000,00");
    const JournalEntry first = operationEntry(opening, "Opening balances", {}, "unused");
    // The id passed in is ignored for an opening; company and year decide it.
    EXPECT_EQ(first.id, Operations::openingId("c1", 2026));
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.lines, (QList<JournalLine> {line("0200", 1000, 0), line("3100", 0, 1000)}));

    // The journal now holds the opening with number 1 and a manual entry with number 2. Posting
    // the 2026 opening again keeps 1, because an entry with its id is already there.
    const QList<JournalEntry> journal {first, operationOn("m", QDate(2026, 2, 1), {line("5300", 10, 0), line("1000", 0, 10)}, JournalSource::manual, 2)};
    EXPECT_EQ(operationEntry(opening, "Opening balances", journal, "unused").number, 1);
    // Moving the date by one year changes the id, so no earlier entry matches and the number is
    // one above the largest, 2 + 1 = 3.
    opening.date = QDate(2025, 12, 31);
    const JournalEntry otherYear = operationEntry(opening, "Opening balances", journal, "unused");
    EXPECT_EQ(otherYear.id, Operations::openingId("c1", 2025));
    EXPECT_EQ(otherYear.number, 3);

    // The earlier closing has number 9 and no lines. It supplies the number for the new closing,
    // while the amounts come from the sale.
    const QList<JournalEntry> year2025 {operationOn("s", QDate(2025, 6, 1), {line("1200", 1000, 0), line("7000", 0, 1000)}, JournalSource::saleInvoice),
                                        operationOn(Operations::yearCloseId("c1", 2025), QDate(2025, 12, 31), {}, JournalSource::yearClose, 9)};
    OperationDraft closing = initialDraft(OperationKind::yearClose, "c1", QDate(2026, 2, 10));
    const JournalEntry close = operationEntry(closing, "Year-end closing", year2025, "unused");
    EXPECT_EQ(close.id, "close-c1-2025");
    EXPECT_EQ(close.description, "Year-end closing 2025");
    EXPECT_EQ(close.date, QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    EXPECT_EQ(close.number, 9);
    // The sale left 1000 on the credit side of 7000. The closing debits 7000 by that amount to
    // bring it to 0 and credits the result account 3200.
    EXPECT_EQ(close.lines, (QList<JournalLine> {line("7000", 1000, 0), line("3200", 0, 1000)}));
}

TEST(PostedOperations, ListsAtMostThirtyOperationEntriesNewestFirst)
{
    QList<JournalEntry> journal;
    // Odd days are transfers and even days manual entries. The 20 transfers plus the opening and
    // the advance make the 22 expected; manual entries and the sale invoice are left out.
    for (int day = 1; day <= 40; ++day)
        journal.append(operationOn(QString::number(day), QDate(2026, 1, 1).addDays(day), {line("1000", 1, 0), line("1100", 0, 1)},
                               day % 2 ? JournalSource::transfer : JournalSource::manual));
    journal.append(operationOn("open", QDate(2026, 1, 1), {}, JournalSource::opening));
    journal.append(operationOn("adv", QDate(2026, 3, 1), {}, JournalSource::advance));
    journal.append(operationOn("sale", QDate(2026, 3, 2), {}, JournalSource::saleInvoice));
    const QList<JournalEntry> posted = postedOperations(journal);
    ASSERT_EQ(posted.size(), 22);
    // The advance of 1 March was appended after later-numbered days, yet it comes first: day 39 is
    // 9 February. The opening of 1 January is older than every transfer and comes last.
    EXPECT_EQ(posted.first().id, "adv");
    EXPECT_EQ(posted.at(1).id, "39");
    EXPECT_EQ(posted.last().id, "open");

    // Twenty more operations make 42, which the limit cuts to 30.
    for (int day = 41; day <= 60; ++day)
        journal.append(operationOn(QString::number(day), QDate(2026, 1, 1).addDays(day), {}, JournalSource::compensation));
    EXPECT_EQ(postedOperations(journal).size(), 30);
}

TEST(OperationsScreen, ClosingTheSameYearAgainReplacesItsEntry)
{
    // In February the form proposes the previous year, which is why the year box is expected to
    // show 2025 without being touched.
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 2, 14), QTime(9, 0)));
    auto journal = page.container.read(journalRepositoryProvider);
    await(journal->upsert(operationOn("sale", QDate(2025, 6, 1), {line("1200", 1000, 0), line("7000", 0, 1000)}, JournalSource::saleInvoice)));
    await(journal->upsert(operationOn("rent", QDate(2025, 7, 1), {line("5300", 300, 0), line("1000", 0, 300)}, JournalSource::manual, 3)));
    auto* screen = page.show(new OperationsScreen);
    // Reads the stream anew on every call, so the same lambda sees the entry before and after it
    // is replaced.
    const auto closeEntry = [&]() -> std::optional<JournalEntry> {
        for (const JournalEntry& e : page.container.read(journalStreamProvider).valueOr({}))
            if (e.id == "close-c1-2025")
                return e;
        return std::nullopt;
    };
    // Opens the closing form, posts it and returns the message shown before posting. The text has
    // to be copied before the click, since the form goes away with the dialog.
    const auto postClosing = [&]() {
        AppCard* card = screen->findChild<AppCard*>(QStringLiteral("operation-%1").arg(int(OperationKind::yearClose)));
        QTest::mouseClick(card, Qt::LeftButton);
        EXPECT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
        QDialog* form = openDialog();
        EXPECT_EQ(form->findChild<QComboBox*>("year")->currentText(), "2025");
        auto* post = form->findChild<QPushButton*>("post");
        // The button is awaited, not just checked, because the form may need the journal before it
        // has lines to post.
        EXPECT_TRUE(runEventsUntil([&] { return post->isEnabled(); }));
        const QString message = form->findChild<QLabel*>("message")->text();
        QTest::mouseClick(post, Qt::LeftButton);
        EXPECT_TRUE(runEventsUntil([] { return openDialog() == nullptr; }));
        return message;
    };

    EXPECT_EQ(postClosing(), "");
    ASSERT_TRUE(runEventsUntil([&] { return closeEntry().has_value(); }));
    // The manual entry has number 3, so the first closing gets 4. The result is 1000 revenue less
    // 300 rent, a credit of 700 on 3200.
    EXPECT_EQ(closeEntry()->number, 4);
    EXPECT_EQ(closeEntry()->description, "Year-end closing 2025");
    EXPECT_EQ(closeEntry()->lines.last(), line("3200", 0, 700));

    EXPECT_EQ(postClosing(), "This year was closed before; the new entry replaces the old one.");
    // The entry looks the same before and after the second posting, so there is no change to wait
    // for. Draining gives a duplicate time to show up before the closings are counted.
    drainEvents(20);
    int closings = 0;
    for (const JournalEntry& e : page.container.read(journalStreamProvider).valueOr({}))
        closings += e.source == JournalSource::yearClose;
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(closeEntry()->number, 4);
}
