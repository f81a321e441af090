/*
 * Tests the tab on which figures missing from the bookkeeping are entered by kind, each stored as
 * a journal entry. The Tab fixture puts a counting, optionally failing repository around a local
 * one, so a test can follow an input from the form through the write to the card that lists it. A
 * card recognises its entries by source and sourceId, not by their accounts. The last test
 * replaces the local store with a fake Supabase server to inspect the requests sent for a
 * deletion.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/financial_statements.h"
#include "features/reports/presentation/statement_data_tab.h"
#include "support/closing_dialogs.h"
#include "support/deletion_question.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QString company = QStringLiteral("c1");

// The sourceId decides which card lists the entry; the accounts are the same 1300 against 3100
// whatever the kind, so tests that depend on the lines replace them.
JournalEntry entryOf(const char* id, const char* sourceId, QDate day, double amount, const char* companyId = "c1")
{
    JournalEntry entry;
    entry.id = QString::fromLatin1(id);
    entry.companyId = QString::fromLatin1(companyId);
    entry.date = QDateTime(day, QTime(0, 0));
    entry.description = QStringLiteral("Hyrje ") + entry.id;
    entry.source = JournalSource::statement;
    entry.sourceId = QString::fromLatin1(sourceId);
    entry.lines = {{"1300", amount, 0, {}, std::nullopt}, {"3100", 0, amount, {}, std::nullopt}};
    return entry;
}

// The journal is declared before the container, whose override copies its pointer, and the window
// after it, so the widgets are gone before their providers. The tab is created as a child of the
// window and deleted along with it.
struct Tab {
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    ProviderContainer container;
    QWidget window;
    StatementDataTab* tab;

    // The default clock is 14:00 on 31 December 2025, late enough in the year that an entry
    // keeping its time of day, or slipping by a day, would show up in the wrong period.
    explicit Tab(QList<JournalEntry> entries, const char* language = "en", QDateTime now = QDateTime(QDate(2025, 12, 31), QTime(14, 0)))
        : journal(std::make_shared<FailingRepository<JournalEntry>>(
              std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>(), entries)))
        , container({backendProvider.overrideWithValue(Backend::local), selectedCompanyAt(company), fixedClockAt(now),
                     journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(journal)),
                     appL10nProvider.overrideWithValue(lookupAppL10n(language))})
    {
        setProviderContainer(&window, &container);
        tab = new StatementDataTab(company, &window);
        window.resize(1100, 900);
        tab->resize(1100, 900);
        window.show();
        settle();
    }
    ~Tab() { closeDialogs(); }
    // Waits until the journal stream has delivered its first value, since cards built before that
    // would not yet know the entries.
    void settle()
    {
        runEventsUntil([&] { return container.read(journalStreamProvider).hasValue(); });
        drainEvents();
        tab->buildNow();
        drainEvents(); // rows put into a shown card appear on the next turn
    }
    QWidget* card(StatementDataKind kind) const { return tab->findChild<QWidget*>(QStringLiteral("card:") + toName(kind)); }
    // Visibility is asked relative to the card, so the answer depends on the mark itself and not
    // on whether the window is really on screen.
    bool marked(StatementDataKind kind) const { return card(kind)->findChild<QLabel*>("neededMark")->isVisibleTo(card(kind)); }
    // Returns the ids of the visible rows in child order, which the tests compare as display
    // order. The 6 cuts off the prefix "entry:", and hidden rows are skipped.
    QStringList entriesOf(StatementDataKind kind) const
    {
        QStringList ids;
        for (const QWidget* row : card(kind)->findChildren<QWidget*>())
            if (row->objectName().startsWith("entry:") && row->isVisibleTo(card(kind)))
                ids << row->objectName().mid(6);
        return ids;
    }
    QWidget* form() const { return window.findChild<QWidget*>("statementDataForm"); }
    // The assertion leaves only this helper, not the calling test, and needs the helper to return
    // void.
    void openAdd(StatementDataKind kind)
    {
        card(kind)->findChild<QPushButton*>("add")->click();
        ASSERT_TRUE(runEventsUntil([&] { return form() != nullptr; }));
    }
    // Clears the field and types key by key, so the input takes the same path as a user's,
    // including whatever the field does on each change.
    void type(const char* field, const QString& text)
    {
        QLineEdit* edit = form()->findChild<TextFormField*>(field)->input();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Reads the first list the repository delivers for the company, so the check sees what was
    // stored and not what the cards show.
    QList<JournalEntry> stored()
    {
        auto repository = container.read(journalRepositoryProvider);
        return await(firstValueOf(repository->watchMany({company})));
    }
};

} // namespace

TEST(StatementDataTab, SavingAnOpeningStockInAlbanianListsItAndClearsTheMark)
{
    Tab t({}, "sq");
    EXPECT_TRUE(t.marked(StatementDataKind::openingStock));
    EXPECT_TRUE(t.marked(StatementDataKind::capitalPaid));
    EXPECT_FALSE(t.marked(StatementDataKind::dividend));
    t.openAdd(StatementDataKind::openingStock);
    // In Albanian the dot groups thousands and the comma starts the decimals, so this is 12500 and
    // not 12.5.
    t.type("amount", "12.500,00");
    t.form()->findChild<QPushButton*>("save")->click();
    // Both conditions are needed: the write is counted as it is made, while the form goes away
    // only after it has succeeded.
    ASSERT_TRUE(runEventsUntil([&] { return t.journal->writes == 1 && t.form() == nullptr; }));
    t.settle();
    const QList<JournalEntry> stored = t.stored();
    ASSERT_EQ(stored.size(), 1);
    // No note was typed, so the description is the kind's name in the user's language, while
    // sourceId stays the same in any language.
    EXPECT_EQ(stored[0].description, "Stoku në fillim");
    EXPECT_EQ(stored[0].sourceId, "openingStock");
    EXPECT_NEAR(stored[0].totalDebit(), 12500, 0.005);
    EXPECT_FALSE(t.marked(StatementDataKind::openingStock));
    EXPECT_EQ(t.entriesOf(StatementDataKind::openingStock), QStringList {stored[0].id});
}

TEST(StatementDataTab, AnEntryMadeAt14OnNewYearsEveBelongsToThatYear)
{
    Tab t({});
    t.openAdd(StatementDataKind::closingStock);
    t.type("amount", "450");
    t.form()->findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return t.journal->writes == 1 && t.form() == nullptr; }));
    const QList<JournalEntry> stored = t.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(formatDate(stored[0].date), "31.12.2025");
    // The time of 14:00 is dropped. The entry lies at midnight of the last day and so still falls
    // within a period that ends on that date.
    EXPECT_EQ(stored[0].date.time(), QTime(0, 0));
    const Balances balances(stored);
    // Gives the cost of sales for one calendar year, or 0 if the line is absent. The stock count
    // must change 2025 and leave 2026 alone.
    const auto costOfSales = [&](int year) {
        for (const StatementLine& line : FinancialStatements::incomeStatement(balances, {QDate(year, 1, 1), QDate(year, 12, 31)}))
            if (line.key == QLatin1String("isCostOfSales"))
                return line.current;
        return 0.0;
    };
    EXPECT_NE(costOfSales(2025), 0.0);
    EXPECT_EQ(costOfSales(2026), 0.0);
}

TEST(StatementDataTab, CardsListTheirOwnEntriesNewestFirstAndDeleteOnlyOne)
{
    JournalEntry count = entryOf("count", "closingStock", QDate(2025, 5, 1), 0);
    // A count that lowers the stock by 120 credits 1300 instead of debiting it; the card is
    // expected to show the amount as a positive 120,00.
    count.lines = {{"1300", 0, 120, {}, std::nullopt}, {"5000", 120, 0, {}, std::nullopt}};
    JournalEntry foreign = entryOf("foreign", "somethingElse", QDate(2025, 5, 1), 10);
    JournalEntry manual = entryOf("manual", "openingStock", QDate(2025, 5, 1), 10);
    // This entry has the sourceId of an opening stock but a manual source, and "foreign" has the
    // right source but an unknown sourceId. Neither may be listed or clear a mark.
    manual.source = JournalSource::manual;
    Tab t({entryOf("old", "capitalPaid", QDate(2025, 1, 2), 100), entryOf("a", "capitalPaid", QDate(2025, 3, 1), 100),
           entryOf("b", "capitalPaid", QDate(2025, 3, 1), 200), count, foreign, manual});
    EXPECT_TRUE(t.marked(StatementDataKind::openingStock)) << "a manual entry is no statement datum";
    EXPECT_FALSE(t.marked(StatementDataKind::capitalPaid));
    // Newest day first; a and b share 1 March and stay in that order, followed by the entry of 2
    // January.
    EXPECT_EQ(t.entriesOf(StatementDataKind::capitalPaid), (QStringList {"a", "b", "old"}));
    QStringList everywhere;
    for (const StatementDataKind kind : allStatementDataKinds())
        everywhere << t.entriesOf(kind);
    EXPECT_FALSE(everywhere.contains("foreign"));
    EXPECT_EQ(t.card(StatementDataKind::closingStock)->findChild<QLabel*>("amount")->text(), QString::fromUtf8("120,00\u00a0€"));

    t.card(StatementDataKind::capitalPaid)->findChild<QWidget*>("entry:a")->findChild<QToolButton*>("delete")->click();
    ASSERT_TRUE(answerDeletion(true)) << "a deletion asks first";
    ASSERT_TRUE(runEventsUntil([&] { return t.journal->writes == 1; }));
    t.settle();
    EXPECT_EQ(t.entriesOf(StatementDataKind::capitalPaid), (QStringList {"b", "old"}));
}

TEST(StatementDataTab, FailuresKeepTheInputAndTheEntryAndSayWhy)
{
    Tab t({entryOf("a", "capitalPaid", QDate(2025, 3, 1), 100)});
    t.openAdd(StatementDataKind::loanPayment);
    t.type("amount", "100");
    t.type("interest", "-5");
    t.form()->findChild<QPushButton*>("save")->click();
    drainEvents();
    // Validation stops the save before the repository is reached, which the write count of 0
    // confirms.
    EXPECT_EQ(t.form()->findChild<TextFormField*>("interest")->errorText(), "Not a valid number");
    EXPECT_EQ(t.journal->writes, 0);

    // From now on the first and later writes fail. Failed attempts are counted too, so the waits
    // below can watch the counter: 1 for the save, 2 for the deletion.
    t.journal->failFromWrite = 1;
    t.type("interest", "200");
    t.form()->findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return t.journal->writes == 1; }));
    drainEvents();
    ASSERT_NE(t.form(), nullptr) << "the dialog stays open";
    EXPECT_EQ(t.form()->findChild<QLabel*>("formError")->text(), "The entry could not be saved: service unavailable");
    EXPECT_EQ(t.form()->findChild<TextFormField*>("amount")->text(), "100");

    // The form is still open at this point; click() triggers the button directly, without a mouse
    // event that the dialog could hold back.
    t.card(StatementDataKind::capitalPaid)->findChild<QWidget*>("entry:a")->findChild<QToolButton*>("delete")->click();
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([&] { return t.journal->writes == 2; }));
    drainEvents();
    t.settle();
    EXPECT_EQ(t.entriesOf(StatementDataKind::capitalPaid), QStringList {"a"});
    EXPECT_EQ(currentSnackBarText(t.tab), "The entry could not be deleted: service unavailable");
}

TEST(StatementDataTab, HostedDeleteFiltersOnTheEntryAndTheTabsCompany)
{
    FakeSupabase fake;
    fake.defineTable("journal_entries");
    const JournalEntryCodec codec;
    fake.putRow("journal_entries", codec.toRow(entryOf("mine", "capitalPaid", QDate(2025, 3, 1), 100)));
    fake.putRow("journal_entries", codec.toRow(entryOf("theirs", "capitalPaid", QDate(2025, 3, 1), 100, "c2")));
    ProviderContainer container({backendProvider.overrideWithValue(Backend::supabase),
                                 supabaseClientProvider.overrideWithValue(std::make_shared<SupabaseClient>(fake.settings())),
                                 selectedCompanyAt(company), appL10nProvider.overrideWithValue(lookupAppL10n("en"))});
    QWidget window;
    setProviderContainer(&window, &container);
    auto* tab = new StatementDataTab(company, &window);
    window.show();
    // Drops the requests made while the tab was loading, so only those of the two deletions are
    // examined.
    fake.clearRequests();
    // The request is sent even for an entry of company c2, but its filter on c1 matches no row, so
    // "theirs" survives without an error.
    await(tab->remove("theirs"));
    await(tab->remove("mine"));
    QList<RecordedRequest> deletes;
    for (const RecordedRequest& r : fake.requests())
        if (r.method == "DELETE")
            deletes << r;
    ASSERT_EQ(deletes.size(), 2);
    // The prefix eq. is the equality operator in Supabase's REST filters; both filters must hold
    // for a row to be deleted.
    EXPECT_EQ(deletes[1].queryValue("id"), "eq.mine");
    EXPECT_EQ(deletes[1].queryValue("company_id"), "eq.c1");
    EXPECT_EQ(fake.rows("journal_entries").size(), 1);
    EXPECT_EQ(fake.rows("journal_entries").first()["id"], "theirs");
    // Deleted by hand so that leftover events run while the container and the fake server still
    // exist.
    delete tab;
    drainEvents();
}
