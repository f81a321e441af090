/*
 * Opens the closing sheet in a real window, works it through its widgets and checks what reaches
 * the closings table. A test builds an entry with ClosingBoard::build, opens the sheet through
 * SheetWindow, finds parts by object name and clicks them. Saving is asynchronous, so a test waits
 * for the dialog to close, or for the error to show, before it reads the stored rows. SheetWindow
 * also holds the router and the write-failing repository that the tests inspect.
 */
#include "features/firm/presentation/closing_sheet.h"

#include "core/data/local_entity_repository.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/period_closing_codec.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The month before the fixed clock's date of 3 April 2026.
const QString march = QStringLiteral("2026-03");

Company client(const char* id, const char* name, bool vatRegistered)
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.name = QString::fromUtf8(name);
    company.isVatRegistered = vatRegistered;
    return company;
}

// One sales book is enough to do the books step of the month.
AtkBook book(const char* companyId)
{
    AtkBook b;
    b.companyId = QString::fromLatin1(companyId);
    b.kind = BookKind::sales;
    b.period = march;
    b.id = AtkBook::idFor(b.companyId, b.kind, march);
    return b;
}

// Kept as a draft, so a TV return does the VAT step without also doing the submitted step.
Declaration declaration(const char* companyId, DeclarationType type)
{
    Declaration d;
    d.companyId = QString::fromLatin1(companyId);
    d.type = type;
    d.period = march;
    d.status = DeclarationStatus::draft;
    d.id = Declaration::idFor(d.companyId, type, march);
    return d;
}

// Passes no employees and no payslips, so payroll is not a needed step for an entry made here.
// first() is valid because the board gets exactly one company and makes one entry for it.
CompanyClosing entryOf(const Company& company, const QList<AtkBook>& books, const QList<Declaration>& declarations,
                       const QList<PeriodClosing>& closings = {})
{
    return ClosingBoard::build(books, closings, {company}, declarations, {}, {}, march).companies.first();
}

// A window under a demo-backend container with the company dashboard's route, the closings
// table wrapped so that its writes can be made to fail, and a chosen client-change answer.
struct SheetWindow {
    // The page comes last because its overrides use the store, the repository and the router above
    // it. Members are destroyed in reverse order, so those three outlive it.
    TemporaryPreferences prefs;
    std::shared_ptr<FailingRepository<PeriodClosing>> closings;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> page;

    // The width picks the form of the sheet: 1200 gives a dialog and 700 a bottom sheet. The flag
    // is the answer the guard gives when the sheet wants to change the client.
    explicit SheetWindow(int width = 1200, bool confirmsClientChange = true)
    {
        // The same instant as the page's own clock below, so a saved row has a known updatedAt.
        const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 4, 3), QTime(10, 30)));
        // Wraps a working local repository, so writes really land in it until a test sets
        // failFromWrite. The member keeps the concrete type because the tests need that switch and
        // the write count.
        closings = std::make_shared<FailingRepository<PeriodClosing>>(
            std::make_shared<LocalEntityRepository<PeriodClosing>>(std::make_shared<PeriodClosingCodec>(clock)));
        // Only two routes are needed: the start, and the one that opening the client leads to.
        // Plain labels stand for the pages, as just the location is checked.
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/zyra");
        config.routes = {RouteNode::page(QStringLiteral("/zyra"), QStringLiteral("officeBoard"),
                                         [](const RouterState&) { return new QLabel("board"); }),
                         RouteNode::page(QStringLiteral("/klienti"), QStringLiteral("client"),
                                         [](const RouterState&) { return new QLabel("client"); })};
        router = std::make_shared<GoRouter>(config);
        // Answers at once with the chosen value, so no question has to be clicked away before the
        // sheet opens.
        const ClientChangeGuard guard = [confirmsClientChange](QPointer<QWidget>) -> QCoro::Task<bool> { co_return confirmsClientChange; };
        // The window starts on the company "other", which no test opens a sheet for. A selection
        // or a row of another company therefore cannot come from the starting state.
        page = std::make_unique<PageWindow>(
            QStringLiteral("other"), QDateTime(QDate(2026, 4, 3), QTime(10, 30)), width,
            std::vector<Override> {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                   closingsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<PeriodClosing>>(closings)),
                                   goRouterProvider.overrideWithValue(router), clientChangeGuardProvider.overrideWithValue(guard)});
        page->window.show();
        drainEvents();
    }

    // The window takes an open sheet with it; its waiting coroutine ends before the test does.
    ~SheetWindow()
    {
        // The page has to go while the event loop can still run: draining afterwards lets the
        // coroutine of a sheet that was left open finish.
        page.reset();
        drainEvents();
    }

    // Starts the sheet without awaiting it, since the task ends only when the sheet closes and
    // waiting here would block the test. Returns null if no sheet turns up, so callers check the
    // result before they use it.
    QWidget* open(const CompanyClosing& entry)
    {
        QCoro::connect(showClosingSheet(&page->window, entry), &page->window, [] {});
        QWidget* sheet = nullptr;
        // The condition also fills in the pointer. It first makes sure that a dialog is there,
        // because the sheet is created only as events run.
        runEventsUntil([&] { return openDialog() && (sheet = openDialog()->findChild<QWidget*>("closingSheet")); });
        return sheet;
    }

    // Reads the current rows of all company ids used in these tests, not just of the one being
    // saved. A size of 1 therefore also shows that no row was written for another of them.
    QList<PeriodClosing> stored() { return await(firstValueOf(closings->watchMany({"k1", "k2", "other"}))); }
};

// Gives null when no child of that type has the name, which tests can use to assert that a part
// exists. Hidden children are found too, so finding a part does not mean it is shown.
template <class W>
W* part(QWidget* sheet, const char* name)
{
    return sheet->findChild<W*>(QString::fromLatin1(name));
}

void click(QWidget* sheet, const char* name) { QTest::mouseClick(part<QAbstractButton>(sheet, name), Qt::LeftButton); }

} // namespace

TEST(ClosingSheet, SavingUnchangedStoresTheDerivedStepsAsHandMarks)
{
    SheetWindow window;
    QWidget* sheet = window.open(entryOf(client("k1", "Drini", true), {book("k1")}, {}));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(part<QLabel>(sheet, "title")->text(), "Drini");
    // The book does one of the two steps the stage looks at for this registered client and VAT is
    // still open, hence review.
    EXPECT_EQ(part<QLabel>(sheet, "period")->text(), QString::fromUtf8("Period 2026-03 · In review"));
    EXPECT_TRUE(part<QCheckBox>(sheet, "books")->isChecked()) << "a tax book of the month does the books";
    EXPECT_FALSE(part<QCheckBox>(sheet, "vat")->isChecked());
    EXPECT_EQ(part<FilterChips>(sheet, "stageChips")->selected(), "automatic");

    click(sheet, "save");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    const QList<PeriodClosing> stored = window.stored();
    ASSERT_EQ(stored.size(), 1);
    const PeriodClosing& closing = stored.first();
    EXPECT_EQ(closing.id, PeriodClosing::idFor("k1", march));
    EXPECT_EQ(closing.companyId, "k1");
    EXPECT_EQ(closing.period, march);
    // The column was left on automatic, so no stage is stored even though the sheet showed a
    // derived one. Storing review here would hold the client in that column after later steps are
    // done.
    EXPECT_EQ(closing.stage, std::nullopt);
    EXPECT_EQ(closing.booksDone, true);
    EXPECT_EQ(closing.vatDone, false);
    EXPECT_EQ(closing.payrollDone, false);
    EXPECT_EQ(closing.submittedDone, false);
    EXPECT_EQ(closing.note, "");
    EXPECT_EQ(closing.updatedAt, QDateTime(QDate(2026, 4, 3), QTime(10, 30)));
    EXPECT_EQ(currentSnackBarText(&window.page->window), "Saved");
}

// The box of a step that is not needed shows unchecked although the TV return has done the step.
// On save the value must come from the entry and not from the box, or the derived true would be
// overwritten with false.
TEST(ClosingSheet, AStepNotNeededIsLockedButKeepsItsDerivedValue)
{
    SheetWindow window;
    QWidget* sheet = window.open(entryOf(client("k1", "Vala", false), {}, {declaration("k1", DeclarationType::tv)}));
    ASSERT_TRUE(sheet);
    auto* vat = part<QCheckBox>(sheet, "vat");
    EXPECT_FALSE(vat->isChecked());
    EXPECT_FALSE(vat->isEnabled());
    ASSERT_TRUE(part<QLabel>(sheet, "vatNotNeeded"));
    EXPECT_EQ(part<QLabel>(sheet, "vatNotNeeded")->text(), "not needed");
    EXPECT_FALSE(part<QCheckBox>(sheet, "payroll")->isEnabled()) << "no active employee";

    part<QPlainTextEdit>(sheet, "note")->setPlainText("   ");
    click(sheet, "save");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    const QList<PeriodClosing> stored = window.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().vatDone, true) << "the declaration of the month did the step";
    EXPECT_EQ(stored.first().note, "") << "a note of spaces is no note";
}

// The link between step and column works in one direction: checking submitted moves the column,
// unchecking it does not move it back. Choosing automatic is what empties the stored stage.
TEST(ClosingSheet, SubmittingPicksTheSubmittedColumnAndAutomaticClearsTheStage)
{
    SheetWindow window;
    QWidget* sheet = window.open(entryOf(client("k1", "Drini", true), {}, {}));
    ASSERT_TRUE(sheet);
    auto* chips = part<FilterChips>(sheet, "stageChips");
    auto* submitted = part<QCheckBox>(sheet, "submitted");
    submitted->click();
    EXPECT_EQ(chips->selected(), "submitted");
    submitted->click();
    EXPECT_FALSE(submitted->isChecked());
    EXPECT_EQ(chips->selected(), "submitted") << "clearing the step leaves the column as it was";

    QTest::mouseClick(chips->chipFor("review"), Qt::LeftButton);
    EXPECT_EQ(chips->selected(), "review");
    QTest::mouseClick(chips->chipFor("automatic"), Qt::LeftButton);
    EXPECT_EQ(chips->selected(), "automatic");
    // Space and line break at both ends are expected to be gone after saving, while the text
    // between them stays as typed.
    part<QPlainTextEdit>(sheet, "note")->setPlainText("  Waiting for the bank statement. \n");
    click(sheet, "save");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    const QList<PeriodClosing> stored = window.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().stage, std::nullopt);
    EXPECT_EQ(stored.first().submittedDone, false);
    EXPECT_EQ(stored.first().note, "Waiting for the bank statement.");
}

// Nothing is done for this client, so the derived stage would be processing. Seeing "ready" in
// both the chips and the period line shows that the stored stage wins.
TEST(ClosingSheet, StartsFromTheStoredColumnAndNote)
{
    SheetWindow window;
    PeriodClosing stored;
    stored.companyId = "k1";
    stored.period = march;
    stored.id = PeriodClosing::idFor("k1", march);
    stored.stage = ClosingStage::ready;
    stored.note = "Call Arben";
    QWidget* sheet = window.open(entryOf(client("k1", "Drini", true), {}, {}, {stored}));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(part<FilterChips>(sheet, "stageChips")->selected(), "ready");
    EXPECT_EQ(part<QPlainTextEdit>(sheet, "note")->toPlainText(), "Call Arben");
    EXPECT_EQ(part<QLabel>(sheet, "period")->text(), QString::fromUtf8("Period 2026-03 · Ready to file"));
}

// The client k2 differs from the window's starting company, so the selection can only have come
// from the button. The write count is checked rather than the rows, as it also shows a write that
// changed nothing.
TEST(ClosingSheet, OpeningTheClientSelectsItAndWritesNothing)
{
    SheetWindow window;
    QWidget* sheet = window.open(entryOf(client("k2", "Drini", true), {book("k2")}, {}));
    ASSERT_TRUE(sheet);
    click(sheet, "openClient");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    EXPECT_EQ(window.page->container.read(selectedCompanyIdProvider), std::optional<QString>("k2"));
    EXPECT_EQ(window.router->location(), "/klienti");
    EXPECT_EQ(window.closings->writes, 0);
}

// The sheet writes the entry's own company even when another company is selected while it is
// open: the row id and company come from the entry, never from the selection.
TEST(ClosingSheet, WritesTheEntrysCompanyWhateverIsSelectedMeanwhile)
{
    SheetWindow window;
    QWidget* sheet = window.open(entryOf(client("k1", "Drini", true), {}, {}));
    ASSERT_TRUE(sheet);
    // Changes the selection between opening and saving, the moment at which a sheet that looked up
    // the selected company would write to k2.
    await(window.page->container.notifier(selectedCompanyIdProvider).select("k2"));
    click(sheet, "save");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    const QList<PeriodClosing> stored = window.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().companyId, "k1");
    EXPECT_EQ(stored.first().id, PeriodClosing::idFor("k1", march));
}

// After a failed write the sheet stays open with the edits in place and save enabled, so the same
// input can be sent again. The second attempt then leaves one row.
TEST(ClosingSheet, AFailedWriteShowsItsTextAndKeepsTheSheetAsEdited)
{
    SheetWindow window;
    // The count starts at 1, so the very first write fails. Setting it to 0 further down lets
    // writes through again.
    window.closings->failFromWrite = 1;
    QWidget* sheet = window.open(entryOf(client("k1", "Drini", true), {}, {}));
    ASSERT_TRUE(sheet);
    part<QCheckBox>(sheet, "books")->click();
    part<QPlainTextEdit>(sheet, "note")->setPlainText("half done");
    click(sheet, "save");
    auto* error = part<QLabel>(sheet, "saveError");
    // Waits for the label to become visible and not for it to exist, since it is part of the sheet
    // before anything has failed.
    ASSERT_TRUE(runEventsUntil([&] { return error->isVisible(); }));
    EXPECT_EQ(error->text(), "service unavailable");
    EXPECT_TRUE(part<QPushButton>(sheet, "save")->isEnabled());
    EXPECT_TRUE(openDialog());
    EXPECT_TRUE(part<QCheckBox>(sheet, "books")->isChecked());
    EXPECT_EQ(part<QPlainTextEdit>(sheet, "note")->toPlainText(), "half done");

    window.closings->failFromWrite = 0;
    click(sheet, "save");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    ASSERT_EQ(window.stored().size(), 1);
    EXPECT_EQ(window.stored().first().note, "half done");
}

TEST(ClosingSheet, OpensAsABottomSheetWhenCompactAndNotAtAllWhenTheClientChangeIsRefused)
{
    {
        // The block ends this window before the next one opens. openDialog() takes no window, so a
        // sheet left over from here could be mistaken for the next one.
        SheetWindow compact(700);
        QWidget* sheet = compact.open(entryOf(client("k1", "Drini", true), {}, {}));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(openDialog()->objectName(), "formBottomSheet");
        // Closes the sheet without saving, and draining lets its coroutine end while the window
        // still exists.
        openDialog()->reject();
        drainEvents();
    }
    {
        SheetWindow wide(1200);
        QWidget* sheet = wide.open(entryOf(client("k1", "Drini", true), {}, {}));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(openDialog()->objectName(), "formDialog");
        EXPECT_LE(openDialog()->width(), 620);
        openDialog()->reject();
        drainEvents();
    }
    SheetWindow refused(1200, false);
    // Can be awaited directly because a refused change ends the task without a sheet. If one did
    // open, nothing here would close it and the wait would not end in the normal way.
    await(showClosingSheet(&refused.page->window, entryOf(client("k1", "Drini", true), {}, {})));
    EXPECT_FALSE(openDialog());
}
