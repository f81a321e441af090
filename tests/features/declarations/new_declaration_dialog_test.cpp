// The new-declaration dialog driven offscreen: the period it proposes, the type and its menus,
// choosing clients, the IL rate per client, the question before a submitted declaration is
// replaced, a run that fails part-way, and the count it reports.
#include "features/declarations/presentation/new_declaration_dialog.h"

#include "core/data/local_entity_repository.h"
#include "core/widgets/controls.h"
#include "features/declarations/domain/declaration_codec.h"
#include "features/deadlines/deadline_pages_fixture.h"
#include "features/firm/data/firm_lists.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The hash adds one digit, 0 to 9, to the eight fixed ones, so the number has nine digits. Two
// clients may get the same one; the tests tell them apart by id.
Company clientOf(const char* id, const char* name, TaxRegime regime = TaxRegime::real)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromUtf8(name);
    c.nui = QStringLiteral("81000000") + QString::number(qHash(c.id) % 10);
    c.taxRegime = regime;
    return c;
}

// Having an employee is what makes a client need a WM declaration in these tests, so this decides
// who is listed first and who select-all picks.
Employee worker(const char* companyId)
{
    Employee e;
    e.id = QStringLiteral("e-") + QString::fromLatin1(companyId);
    e.companyId = QString::fromLatin1(companyId);
    e.name = QStringLiteral("Arta");
    e.grossSalary = 800;
    return e;
}

// Puts the real form over a repository that can fail on a chosen write. open() prepares clients,
// employees and earlier declarations, run() starts the preparation, and done tells whether the
// form reported an end.
class NewDeclarationTest : public ::testing::Test {
protected:
    std::shared_ptr<FailingRepository<Declaration>> repository;
    std::unique_ptr<DeadlinePage> window;
    NewDeclarationForm* form = nullptr;
    // Stays -1 until the form reports how many it prepared, so a run that never finished differs
    // from one that prepared none.
    int done = -1;

    void open(const QDateTime& now, QList<Company> clients, QList<Employee> employees = {}, QList<Declaration> stored = {}, int width = 1100)
    {
        // Both sizes are read before the lists are moved away, as the wait below needs them.
        const qsizetype workers = employees.size();
        const qsizetype filed = stored.size();
        auto inner = std::make_shared<LocalEntityRepository<Declaration>>(std::make_shared<DeclarationCodec>(std::make_shared<FixedClock>(now)),
                                                                          std::move(stored));
        repository = std::make_shared<FailingRepository<Declaration>>(inner);
        window = std::make_unique<DeadlinePage>(
            std::nullopt, now, std::move(clients),
            std::vector<Override> {declarationsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Declaration>>(repository))},
            width);
        window->store(window->page->container.read(employeesRepositoryProvider), std::move(employees));
        form = window->page->show(new NewDeclarationForm(now.date(), [this](int prepared) { done = prepared; }, [] {}));
        ProviderContainer& container = window->page->container;
        // The form judges needs by the employees and asks about replacing by the stored
        // declarations, so both lists must have arrived before a test acts. A list still loading
        // counts as empty.
        runEventsUntil([&] {
            return container.read(firmEmployeesProvider).valueOr({}).size() >= workers
                && container.read(firmDeclarationsProvider).valueOr({}).size() >= filed;
        });
        drainEvents(10);
    }
    void TearDown() override
    {
        window.reset();
        if (repository)
            repository->dispose();
        // Cleared so that TearDown can run twice: one test calls it between two windows and the
        // framework calls it again at the end, when the repository must not be disposed a second
        // time.
        repository.reset();
    }
    QStringList listed() const
    {
        QStringList ids;
        for (const Company& c : form->listedClients())
            ids << c.id;
        return ids;
    }
    // Reads the clients with ids a to e, so a test that uses another id would not see its
    // declarations here.
    QList<Declaration> stored() const { return await(firstValueOf(repository->watchMany({"a", "b", "c", "d", "e"}))); }
    void run()
    {
        // start() is a coroutine that goes on through the event loop. The drain suits runs that
        // ask nothing; one that stops at a question has to be waited for instead.
        QCoro::connect(form->start(), form, [] {});
        drainEvents(20);
    }
};

} // namespace

TEST_F(NewDeclarationTest, ProposesLastMonthAndFollowsTheType)
{
    // January is the edge case: the month before it is December, and the year has to step back
    // with it to 2025.
    open(QDateTime(QDate(2026, 1, 10), QTime(9, 0)), {clientOf("a", "Alfa")});
    EXPECT_EQ(form->choice().type, DeclarationType::wm);
    EXPECT_EQ(form->choice().month, 12);
    EXPECT_EQ(form->choice().year, 2025);
    EXPECT_EQ(shownChild<QComboBox>(form, "monthMenu")->currentText(), "December");
    TearDown();

    open(QDateTime(QDate(2026, 4, 10), QTime(9, 0)), {clientOf("a", "Alfa")});
    EXPECT_EQ(shownChild<QComboBox>(form, "monthMenu")->currentText(), "March");
    form->setType(DeclarationType::il);
    drainEvents();
    // The quarter follows from the proposed month: opened in April, the form proposes March, which
    // lies in T1.
    EXPECT_EQ(shownChild<QComboBox>(form, "quarterMenu")->currentText(), "T1");
    EXPECT_EQ(shownChild<QComboBox>(form, "yearMenu")->currentText(), "2026");
    form->setType(DeclarationType::cd);
    drainEvents();
    // A CD declaration covers a year, so neither of the shorter menus may stay on show.
    EXPECT_FALSE(shownChild<QComboBox>(form, "quarterMenu"));
    EXPECT_FALSE(shownChild<QComboBox>(form, "monthMenu"));
    EXPECT_EQ(shownChild<QComboBox>(form, "yearMenu")->currentText(), "2026");
}

TEST_F(NewDeclarationTest, NeedingClientsComeFirstAndSelectAllTogglesThem)
{
    open(QDateTime(QDate(2025, 12, 10), QTime(9, 0)), {clientOf("c", "Cetina"), clientOf("b", "B"), clientOf("a", "Alfa")},
         {worker("c"), worker("a")});
    // Handed in as c, b, a. The two with a worker come first, by name, and b follows because it
    // needs no WM.
    EXPECT_EQ(listed(), (QStringList {"a", "c", "b"}));
    const QList<QWidget*> rows = form->findChildren<QWidget*>("clientRow");
    for (QWidget* row : rows)
        if (row->property("companyId") == "b" && row->isVisibleTo(form)) {
            EXPECT_EQ(row->findChild<QLabel*>("clientBadge")->text(), "B");
            EXPECT_TRUE(row->findChild<QLabel*>("clientNote")->text().endsWith(" · WM: not needed"));
        }

    // Picked by hand although it needs nothing. Selecting all then adds a and c and keeps b.
    form->setSelected("b", true);
    form->selectAll();
    EXPECT_EQ(form->selected(), (QSet<QString> {"a", "b", "c"}));
    form->selectAll();
    EXPECT_TRUE(form->selected().isEmpty()) << "all needing selected: the whole selection goes, hand-picked ones too";

    form->setSelected("a", true);
    EXPECT_EQ(form->startButton()->text(), "Start (1)");
    // Who needs a declaration depends on the type, so a selection made for WM is dropped and not
    // carried over to TV.
    form->setType(DeclarationType::tv);
    EXPECT_TRUE(form->selected().isEmpty());
    EXPECT_EQ(form->startButton()->text(), "Start (0)");
    EXPECT_FALSE(form->startButton()->isEnabled());
}

TEST_F(NewDeclarationTest, TheIlRateFollowsThePresumptiveRegimeElseTheChoice)
{
    // The clients differ in regime alone, so the regime must explain the different rates: 3 for
    // the presumptive trade client, and the form's chosen 9 for the other.
    open(QDateTime(QDate(2025, 10, 10), QTime(9, 0)),
         {clientOf("a", "Alfa", TaxRegime::presumptiveTrade), clientOf("b", "Beta", TaxRegime::real)});
    form->setType(DeclarationType::il);
    form->setSelected("a", true);
    form->setSelected("b", true);
    run();
    ASSERT_EQ(done, 2);
    // The rate is stored as a box, so it is found by its label and kept per client.
    QHash<QString, double> rates;
    for (const Declaration& d : stored())
        for (const auto& [label, value] : d.boxes)
            if (label == "Norma (%)")
                rates.insert(d.companyId, value);
    EXPECT_DOUBLE_EQ(rates.value("a"), 3);
    EXPECT_DOUBLE_EQ(rates.value("b"), 9) << "a client on the real regime chosen by hand gets the chosen rate";
}

// Preparing again replaced a filed declaration without a word; a submitted one is now replaced
// only after the user agrees.
TEST_F(NewDeclarationTest, ASubmittedDeclarationIsReplacedOnlyWhenTheUserAgrees)
{
    // In December the form proposes November, the period of the two declarations below. Their ids
    // therefore equal those the run will produce, which is what makes this a replacement.
    const QDateTime now(QDate(2025, 12, 10), QTime(9, 0));
    Declaration filed;
    filed.companyId = "b";
    filed.companyName = "Beta";
    filed.type = DeclarationType::wm;
    filed.period = "2025-11";
    filed.id = Declaration::idFor("b", DeclarationType::wm, "2025-11");
    filed.status = DeclarationStatus::submitted;
    filed.submittedAt = now.addDays(-20);
    filed.createdAt = now.addDays(-21);
    Declaration draft = filed;
    draft.companyId = "c";
    draft.companyName = "Cetina";
    // The copy still has b's id, so it must be derived again for c.
    draft.id = Declaration::idFor("c", DeclarationType::wm, "2025-11");
    draft.status = DeclarationStatus::draft;
    draft.submittedAt.reset();
    open(now, {clientOf("a", "Alfa"), clientOf("b", "Beta"), clientOf("c", "Cetina")}, {worker("a"), worker("b"), worker("c")}, {filed, draft});
    form->selectAll();

    // Started without run(), because the coroutine waits at the question until the dialog is
    // answered.
    QCoro::connect(form->start(), form, [] {});
    ASSERT_TRUE(runEventsUntil([] { return openDialog(); }));
    EXPECT_EQ(openDialog()->objectName(), "replaceSubmittedQuestion");
    const QStringList texts = labelsIn(openDialog());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains(QString::fromUtf8("Beta · WM · 2025-11")); }));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains("Cetina"); })) << "a draft is replaced unasked";
    openDialog()->reject();
    drainEvents(10);
    // Refusing stops the whole run: a and c, which raised no question, aren't written either.
    EXPECT_EQ(repository->writes, 0);
    EXPECT_EQ(done, -1);

    QCoro::connect(form->start(), form, [] {});
    ASSERT_TRUE(runEventsUntil([] { return openDialog(); }));
    openDialog()->accept();
    // Counts the new declaration for a along with the two replaced ones.
    ASSERT_TRUE(runEventsUntil([this] { return done == 3; }));
    const QList<Declaration> all = stored();
    // Still three, since a replacement keeps its id and adds no second row. Being a draft again, b
    // has lost its submitted status.
    ASSERT_EQ(all.size(), 3);
    for (const Declaration& d : all)
        EXPECT_EQ(d.status, DeclarationStatus::draft) << d.id.toStdString();
}

// A run that failed used to leave the dialog open with Start disabled and no word.
TEST_F(NewDeclarationTest, AFailedRunSaysWhereItStoppedAndHowManyWereStored)
{
    // The names run in the same order as the ids, which makes the order of preparation, and so the
    // client that fails, predictable.
    open(QDateTime(QDate(2025, 12, 10), QTime(9, 0)),
         {clientOf("a", "Alfa"), clientOf("b", "Beta"), clientOf("c", "Cetina"), clientOf("d", "Dardana"), clientOf("e", "Era")},
         {worker("a"), worker("b"), worker("c"), worker("d"), worker("e")});
    form->selectAll();
    // Writes 1 and 2 go through and the third, for client c, fails. Hence its name and the count
    // of 2 in the message.
    repository->failFromWrite = 3;
    run();
    ASSERT_TRUE(form->failure()->isVisibleTo(form));
    EXPECT_EQ(form->failure()->text(), "Preparing stopped at Cetina: service unavailable. Declarations prepared before it: 2.");
    // The user must be able to try again, and done stays -1 because a stopped run is not reported
    // as finished.
    EXPECT_TRUE(form->startButton()->isEnabled());
    EXPECT_EQ(done, -1);
    EXPECT_EQ(stored().size(), 2);
}

TEST(PreparedText, CountsInEachLanguage)
{
    struct Case {
        const char* language;
        int count;
        const char* text;
    };
    // Serbian needs three forms. 21 goes with 1 and 3 takes the form for few, but 11 and 12 go
    // with 5 although they end in 1 and 2, so looking at the last digit alone would fail.
    for (const Case& c : {Case {"en", 1, "1 declaration prepared"}, Case {"en", 3, "3 declarations prepared"},
                          Case {"sq", 1, "1 deklaratë u përgatit"}, Case {"sq", 4, "4 deklarata u përgatitën"},
                          Case {"sr", 1, "1 prijava pripremljena"}, Case {"sr", 3, "3 prijave pripremljene"},
                          Case {"sr", 5, "5 prijava pripremljeno"}, Case {"sr", 21, "21 prijava pripremljena"},
                          Case {"sr", 12, "12 prijava pripremljeno"}, Case {"sr", 11, "11 prijava pripremljeno"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(preparedText(*lookupAppL10n(QString::fromLatin1(c.language)), c.count), QString::fromUtf8(c.text));
    }
}
