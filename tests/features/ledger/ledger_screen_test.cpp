/*
 * Covers the ledger from its plain functions up to the screen. The model and balance tests feed in
 * hand-built entries, and the manual entry tests turn typed text into totals and journal lines.
 * The screen tests then join these parts: entries stored in the repository reach the journal model
 * through the event loop, the dialog is filled in by key clicks, and the posted entry is read back
 * from the journal stream. Because of that loop, the screen tests wait for a row count or a dialog
 * before they go on.
 */
#include "core/utils/formats.h"
#include "core/widgets/snack_bar.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/presentation/journal_models.h"
#include "features/ledger/presentation/ledger_screen.h"
#include "features/ledger/presentation/manual_entry_form.h"
#include "features/ledger/page_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {
// Description and partner stay empty, so a line built here equals one from the form when the form
// adds neither. JournalLine is compared as a whole in the tests below.
JournalLine debit(const QString& account, double amount) { return {account, amount, 0, {}, std::nullopt}; }
JournalLine credit(const QString& account, double amount) { return {account, 0, amount, {}, std::nullopt}; }

// The date is local midnight. A number left at 0 never raises the next number, since numbering
// goes by the largest number in the journal.
JournalEntry entryOn(QString id, QDate day, QList<JournalLine> lines, JournalSource source = JournalSource::manual,
                     int number = 0)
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
} // namespace

TEST(JournalLinesModel, ShowsAHundredThousandLinesNewestEntryFirstWithHeadingsAndLines)
{
    QList<JournalEntry> journal;
    // Ten entries share a day, so 25000 entries span 2500 days and the last one falls 2499 days
    // after the first. Even entries are manual, odd ones come from depreciation.
    for (int i = 0; i < 25000; ++i)
        journal.append(entryOn(QString::number(i), QDate(2020, 1, 1).addDays(i / 10),
                               {debit(QStringLiteral("5800"), 10), debit(QStringLiteral("9999"), 0.5),
                                credit(QStringLiteral("0900"), 10), credit(QStringLiteral("1000"), 0.5)},
                               i % 2 ? JournalSource::depreciation : JournalSource::manual, i));
    // Changes the 9999 line of entry 3. That code has no chart name, so the description is what
    // the name column must fall back to.
    journal[3].lines[1].description = QStringLiteral("Own account");
    JournalLinesModel model;
    model.setEntries(journal);
    // Each entry takes five rows: one heading followed by its four lines.
    ASSERT_EQ(model.rowCount(), 25000 * 5);

    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    EXPECT_TRUE(at(0, JournalLinesModel::IsHeadingRole).toBool());
    EXPECT_EQ(at(0, JournalLinesModel::DateRole).toString(), formatDate(QDate(2020, 1, 1).addDays(2499)));
    EXPECT_EQ(at(1, JournalLinesModel::CodeRole).toString(), "5800");
    EXPECT_EQ(at(1, JournalLinesModel::NameRole).toString(), "Zhvlerësimi");
    EXPECT_EQ(at(1, JournalLinesModel::DebitRole).toString(), "10,00\u00a0€");
    EXPECT_EQ(at(1, JournalLinesModel::CreditRole).toString(), "") << "an amount of 0 stays blank";
    // Row 0 is the heading and rows 1 to 4 are the lines of the newest entry, so row 4 closes the
    // entry and row 3 does not.
    EXPECT_TRUE(at(4, JournalLinesModel::IsLastLineRole).toBool());
    EXPECT_FALSE(at(3, JournalLinesModel::IsLastLineRole).toBool());

    // The last five rows belong to the oldest entry, and this is its heading. Entry 0 has an even
    // index and is therefore manual.
    const int oldest = model.rowCount() - 5;
    EXPECT_EQ(at(oldest, JournalLinesModel::NumberRole).toString(), "#0");
    EXPECT_TRUE(at(oldest, JournalLinesModel::IsManualRole).toBool());

    // Entry 3 is the second of its day; a code outside the chart shows the line's own description.
    int entry3 = -1;
    // Searches by number because the position of entry 3 depends on how entries of one day are
    // ordered, which this test leaves open. The search stops at the first match; -1 means none was
    // found.
    for (int row = 0; row < model.rowCount() && entry3 < 0; ++row)
        if (at(row, JournalLinesModel::NumberRole).toString() == "#3")
            entry3 = row;
    ASSERT_GE(entry3, 0);
    EXPECT_FALSE(at(entry3, JournalLinesModel::IsManualRole).toBool()) << "a depreciation entry is automatic";
    EXPECT_EQ(at(entry3 + 2, JournalLinesModel::NameRole).toString(), "Own account");
}

TEST(GeneralLedgerRows, ListsChartAccountsThatMovedInChartOrder)
{
    // Account 1200 is debited 118 by the sale and credited 118 by the payment, so it drops out.
    // Account 1000 keeps 118 - 5 = 113. The closing entry would bring 7000 to 0 and add 3200 if it
    // counted; instead 7000 stays listed and 3200 does not appear.
    const Balances balances({
        entryOn("sale", QDate(2026, 1, 5), {debit("1200", 118), credit("7000", 100), credit("2100", 18)}),
        entryOn("paid", QDate(2026, 1, 9), {debit("1000", 118), credit("1200", 118)}),
        entryOn("dep", QDate(2026, 1, 31), {debit("5800", 20), credit("0900", 20)}),
        entryOn("own", QDate(2026, 1, 31), {debit("9999", 5), credit("1000", 5)}),
        entryOn("close", QDate(2026, 12, 31), {debit("7000", 100), credit("3200", 100)}, JournalSource::yearClose),
    });
    QStringList codes;
    for (const LedgerBalanceRow& row : generalLedgerRows(balances))
        codes << row.account.code;
    EXPECT_EQ(codes, (QStringList {"0900", "1000", "2100", "5800", "7000"}))
        << "1200 nets to 0, 9999 is not in the chart, the closing entry counts for nothing";
    const QList<LedgerBalanceRow> rows = generalLedgerRows(balances);
    // Rows follow the code order checked above, so index 0 is 0900 and index 2 is 2100. Both have
    // a credit balance, yet the sign differs: 0900 is shown as -20 and 2100 as 18, because the
    // sign depends on the kind of account.
    EXPECT_NEAR(rows.at(0).balance, -20, 0.005) << "accumulated depreciation is negative";
    EXPECT_NEAR(rows.at(2).balance, 18, 0.005) << "a liability shows its credit balance as positive";
}

TEST(ManualEntryTotals, SavingNeedsEqualNonZeroSides)
{
    struct Case {
        const char* name;
        QList<ManualLineInput> lines;
        double debit;
        double credit;
        bool unbalanced;
        bool canSave;
    };
    // Amounts are typed with a decimal comma. The side totals are rounded to cents: 100,004 gives
    // 100, so it balances against 100, while 99,99 leaves a difference of 0.01 and blocks saving.
    // Two empty sides are equal but still cannot be saved. The last case is unbalanced because abc
    // counts as 0 against 12.
    const Case cases[] = {
        {"typed both ways", {{"5800", "100,00", ""}, {"1000", "", "100"}}, 100, 100, false, true},
        {"a cent apart", {{"5800", "100,00", ""}, {"1000", "", "99,99"}}, 100, 99.99, true, false},
        {"less than half a cent apart", {{"5800", "100,004", ""}, {"1000", "", "100"}}, 100, 100, false, true},
        {"nothing typed", {{"", "", ""}, {"", "", ""}}, 0, 0, false, false},
        {"a line without account still counts", {{"5800", "50", ""}, {"", "", "50"}}, 50, 50, false, true},
        {"unreadable amounts count 0", {{"5800", "abc", ""}, {"1000", "", "12"}}, 0, 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManualEntryTotals totals = totalsOf(c.lines);
        // The tolerance is well below a cent, so an unrounded 100.004 would fail against the
        // expected 100.
        EXPECT_NEAR(totals.debit, c.debit, 0.0005);
        EXPECT_NEAR(totals.credit, c.credit, 0.0005);
        EXPECT_EQ(totals.isUnbalanced(), c.unbalanced);
        EXPECT_EQ(totals.canSave(), c.canSave);
    }
}

TEST(ManualEntry, StoresTypedCodesAndLeavesOutLinesWithoutAccount)
{
    const QDateTime moment(QDate(2026, 3, 14), QTime(10, 30));
    // Four lines go in and three come out. The code is the part before the name, so "5300 Qiraja"
    // becomes 5300. The second line is dropped for its empty account although it has an amount of
    // 7.
    const JournalEntry entry = manualEntryOf("e1", "c1", moment, "  Rent  ",
                                             {{"5300 Qiraja", "350", ""}, {"", "7", ""}, {" 1000", "", "350"}, {"4711", "1", "1"}},
                                             7);
    EXPECT_EQ(entry.source, JournalSource::manual);
    EXPECT_EQ(entry.number, 7);
    EXPECT_EQ(entry.description, "Rent");
    EXPECT_EQ(entry.date, moment);
    ASSERT_EQ(entry.lines.size(), 3);
    EXPECT_EQ(entry.lines[0], debit("5300", 350));
    EXPECT_EQ(entry.lines[1], credit("1000", 350)) << "the typed code is trimmed";
    EXPECT_EQ(entry.lines[2], (JournalLine {"4711", 1, 1, {}, std::nullopt})) << "a code outside the chart and both sides are kept";

    QStringList offered;
    for (const Account& account : accountSuggestions("ark"))
        offered << account.code;
    // The search text matches inside a name as well as at its start. Digits are matched against
    // the start of the code, as the next check shows.
    EXPECT_EQ(offered, (QStringList {"1000", "1200"})) << "names containing the text, case ignored";
    EXPECT_EQ(accountSuggestions("52").size(), 2) << "5200 and 5210 start with 52";
    EXPECT_TRUE(accountSuggestions("0").size() == 5) << "headers are never offered";
}

TEST(LedgerScreen, ManualEntryPostsABalancedEntryWithTheNextNumber)
{
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    auto journal = page.container.read(journalRepositoryProvider);
    // This entry keeps number 0 and the next one has number 4, so the posted entry has to get 5
    // and not 3, which a count of the entries would give.
    await(journal->upsert(entryOn("auto", QDate(2026, 2, 1), {debit("1200", 10), credit("7000", 10)}, JournalSource::saleInvoice)));
    await(journal->upsert(entryOn("first", QDate(2026, 2, 2), {debit("5300", 10), credit("1000", 10)}, JournalSource::manual, 4)));
    auto* screen = page.show(new LedgerScreen);
    // Two entries with a heading and two lines each make 6 rows. Waiting for them makes sure that
    // the screen has the stored journal before the form is opened.
    ASSERT_TRUE(runEventsUntil([&] { return screen->journalModel()->rowCount() == 6; }));

    QTest::mouseClick(screen->findChild<QPushButton*>("manualEntry"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
    QDialog* form = openDialog();
    QTest::keyClicks(form->findChild<QLineEdit*>("account0"), "5800");
    QTest::keyClicks(form->findChild<QLineEdit*>("debit0"), "100,00");
    QTest::keyClicks(form->findChild<QLineEdit*>("account1"), "1000");
    QTest::keyClicks(form->findChild<QLineEdit*>("credit1"), "100");
    auto* save = form->findChild<QPushButton*>("save");
    // The debit was typed as "100,00" and the credit as "100"; both come out in the same format
    // because the label shows parsed amounts, not the typed text.
    EXPECT_EQ(form->findChild<QLabel*>("totals")->text(), "Debit 100,00\u00a0€ · Credit 100,00\u00a0€");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(form->findChild<QLabel*>("imbalance")->isHidden());

    // Cleared first: typing after one Backspace on "100" would give "1099,99", a difference of
    // 999.99 instead of the cent this step is about.
    form->findChild<QLineEdit*>("credit1")->clear();
    QTest::keyClicks(form->findChild<QLineEdit*>("credit1"), "99,99");
    EXPECT_EQ(form->findChild<QLabel*>("totals")->text(), "Debit 100,00\u00a0€ · Credit 99,99\u00a0€");
    EXPECT_FALSE(form->findChild<QLabel*>("imbalance")->isHidden());
    EXPECT_EQ(form->findChild<QLabel*>("imbalance")->text(), "Debit and credit must be equal");
    EXPECT_FALSE(save->isEnabled());

    // setText replaces the whole content, so the sides are equal again and the save button can be
    // clicked.
    form->findChild<QLineEdit*>("credit1")->setText("100");
    QTest::keyClicks(form->findChild<QLineEdit*>("description"), "Depreciation");
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return openDialog() == nullptr; }));
    // The posted entry adds a heading and two lines to the 6 rows. The dialog may close before the
    // journal stream has delivered the entry, so the rows are awaited separately.
    ASSERT_TRUE(runEventsUntil([&] { return screen->journalModel()->rowCount() == 9; }));
    EXPECT_EQ(currentSnackBarText(screen), "Entry posted");

    const QList<JournalEntry> stored = page.container.read(journalStreamProvider).valueOr({});
    const auto posted = std::find_if(stored.begin(), stored.end(), [](const JournalEntry& e) { return e.description == "Depreciation"; });
    ASSERT_NE(posted, stored.end());
    EXPECT_EQ(posted->source, JournalSource::manual);
    EXPECT_EQ(posted->number, 5) << "one above the largest number so far";
    EXPECT_EQ(posted->date, QDateTime(QDate(2026, 3, 14), QTime(10, 30))) << "the untouched date keeps the moment of opening";
    EXPECT_EQ(posted->lines, (QList<JournalLine> {debit("5800", 100), credit("1000", 100)}));
}

TEST(LedgerScreen, WithoutACompanyTheManualEntryDoesNothing)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    auto* screen = page.show(new LedgerScreen);
    QTest::mouseClick(screen->findChild<QPushButton*>("manualEntry"), Qt::LeftButton);
    // There is no event to wait for when nothing is supposed to happen, so the loop gets some time
    // in which a dialog could still open.
    drainEvents(20);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(screen->journalModel()->rowCount(), 0);
}
