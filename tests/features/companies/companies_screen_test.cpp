/*
 * Runs the company directory in a real window: its rows, search, legal form filter, row menu,
 * deletion and client import. The Directory fixture puts a store that can be told to fail behind
 * the page and file dialogs that answer without a window, then reads the result from the list
 * model, the router, the store and the snack bar. Rows and their buttons are painted by a
 * delegate, so clicks are aimed at rectangles the delegate works out. By default the list is a
 * fixed value; tests that change the store ask for the live one and wait for it to load.
 */
#include "features/companies/presentation/companies_screen.h"

#include "core/async/errors.h"
#include "core/preferences/preferences_providers.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/office_fixture.h"
#include "features/companies/presentation/company_import_texts.h"
#include "features/firm/data/firm_lists.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

Company listedCompany(const char* id, const char* name, const char* nui = "", const char* firm = "firm-1")
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QString::fromLatin1(firm);
    c.name = u(name);
    c.nui = QString::fromLatin1(nui);
    return c;
}

// Replaces the system's file dialogs, which a test could not operate. Opening and saving both
// return the same prepared path at once.
class AnsweringFileDialogs : public FileDialogs {
public:
    QString answer;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return answer; }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return answer; }
};

// Starts at the directory's own address, so a click that opens a client is seen as a change of
// location. The client page is a blank label.
std::shared_ptr<GoRouter> screenRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/companies");
    const QList<std::pair<QString, QString>> routes {{"/companies", "companies"}, {"/klientet/:companyId", "clientPage"}};
    for (const auto& [path, name] : routes)
        config.routes.push_back(RouteNode::page(path, name, [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The repository, the file dialogs and the router are kept here as well as in the overrides, so a
// test can change or inspect them while the page is running. The page is declared after them and
// is destroyed first.
struct Directory {
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router = screenRouter();
    std::shared_ptr<FlakyCompanies> repository;
    std::shared_ptr<AnsweringFileDialogs> files = std::make_shared<AnsweringFileDialogs>();
    std::unique_ptr<PageWindow> page;
    CompaniesScreen* screen = nullptr;

    // `listed`: the live list as the page sees it (null: the repository's own list).
    Directory(QList<Company> companies, QList<Invoice> invoices = {}, int width = 1300, bool liveList = false)
        : repository(std::make_shared<FlakyCompanies>(companies))
    {
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            currentUserProvider.overrideWithValue(officeUser()),
            companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(repository)),
            officeCompanyIdProvider.overrideWithValue(QStringLiteral("own")),
            firmInvoicesProvider.overrideWithValue(invoices),
            fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(files)),
            goRouterProvider.overrideWithValue(router),
        };
        // With the fixed value, the page does not notice changes in the repository. With
        // `liveList` the provider stays as it is and reads from the repository, so the rows arrive
        // later and a test has to wait for them.
        if (!liveList)
            overrides.push_back(companiesStreamProvider.overrideWithValue(companies));
        // k1 is the selected company from the start; the row tests use it to see whether a click
        // changed the selection.
        page = std::make_unique<PageWindow>(QStringLiteral("k1"), QDateTime(QDate(2025, 7, 14), QTime(10, 0)), width, overrides);
        screen = page->show(new CompaniesScreen);
        drainEvents(10);
    }
    // A failed check can leave a test with its dialog open. Rejecting the visible ones while the
    // page still exists lets waiting code finish and keeps them out of the next test's
    // openDialog().
    ~Directory()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        drainEvents();
    }
    QStringList names() const
    {
        QStringList names;
        for (const DirectoryRow& row : screen->model()->rows())
            names.append(row.company.name);
        return names;
    }
    // Null when no row has that name; where names repeat, the first row is returned.
    const DirectoryRow* row(const QString& name) const
    {
        for (const DirectoryRow& row : screen->model()->rows())
            if (row.company.name == name)
                return &row;
        return nullptr;
    }
    // The rectangle is in the coordinates of the view's viewport, which clickAt() expects. The
    // name has to be listed, since the -1 for an unknown one belongs to no row.
    QRect rectOf(const QString& name) const
    {
        return screen->view()->visualRect(screen->model()->index(int(names().indexOf(name))));
    }
    QString count() const { return screen->findChild<QLabel*>("count")->text(); }
    void clickAt(QPoint point) const
    {
        // Item views receive their mouse events on the viewport and not on the view itself, so the
        // click has to go there.
        QTest::mouseClick(screen->view()->viewport(), Qt::LeftButton, {}, point);
        drainEvents();
    }
    // The menu button is painted and is no widget, so the delegate is asked where it lies within
    // the row. clickAt() drains the events, so the menu can be read as soon as it returns.
    QMenu* openMenu(const QString& name) const
    {
        clickAt(screen->delegate()->menuButtonRect(rectOf(name)).center());
        return screen->menu();
    }
    QString snack() const { return currentSnackBarText(screen); }
};

// One company of each kind the page treats differently: two ordinary clients, the office's own, an
// archived one and one of another firm. They are not in order of name, which lets a test see that
// the page keeps the order it was given.
QList<Company> office()
{
    Company own = listedCompany("own", "Zyra Libra", "810000009");
    own.isArchived = true;
    Company archived = listedCompany("k3", "Arkiva Sh.p.k.", "813333333");
    archived.isArchived = true;
    Company invited = listedCompany("k4", "Ftesa B.I.", "814444444", "firm-2");
    invited.legalForm = QStringLiteral("B.I.");
    return {listedCompany("k1", "Drini Market", "811111111"), own, listedCompany("k2", "Vala Caffe", "812222222"), archived, invited};
}

// A single line of one piece at 100. The tests show what remains open: 50 paid leaves the invoice
// open, while 118 paid settles it. A payment is added only for an amount other than zero.
Invoice sale(const char* companyId, InvoiceStatus status, double paid = 0)
{
    Invoice i;
    i.companyId = QString::fromLatin1(companyId);
    i.status = status;
    i.lines = {InvoiceLine {{}, {}, QStringLiteral("Shërbim"), 1, QStringLiteral("copë"), 100}};
    if (paid != 0)
        i.payments = {Payment {{}, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), paid}};
    return i;
}

} // namespace

TEST(CompaniesScreen, ListsEveryCompanyButTheOfficesOwnInTheStreamsOrder)
{
    // For k1 the issued and the partly paid invoice count and the draft does not, which makes two
    // open ones. The invoice of k2 is fully paid, so it has none although its status is still
    // issued.
    Directory directory(office(), {sale("k1", InvoiceStatus::issued), sale("k1", InvoiceStatus::partiallyPaid, 50),
                                   sale("k1", InvoiceStatus::draft), sale("k2", InvoiceStatus::issued, 118)});
    EXPECT_EQ(directory.names(), (QStringList {"Drini Market", "Vala Caffe", "Arkiva Sh.p.k.", "Ftesa B.I."}));
    // Five companies went in; the office's own is left out of the count as well as the rows.
    EXPECT_EQ(directory.count(), "4 businesses");
    EXPECT_EQ(directory.row("Drini Market")->openInvoices, 2);
    EXPECT_EQ(directory.row("Vala Caffe")->openInvoices, 0);
    EXPECT_TRUE(directory.row("Drini Market")->isSelected);
    EXPECT_FALSE(directory.row("Vala Caffe")->isSelected);
    // An archived company has no profile in the office-wide lists: no pills.
    EXPECT_TRUE(directory.row("Arkiva Sh.p.k.")->profile.traits.isEmpty());
    EXPECT_TRUE(directory.screen->findChild<QWidget*>("columnHeader")->isVisible());

    auto* search = directory.screen->findChild<QLineEdit*>("search");
    // The word occurs just in the name of the office's own company, so an empty result proves that
    // a search does not bring it back.
    QTest::keyClicks(search, "zyra");
    drainEvents();
    EXPECT_TRUE(directory.names().isEmpty());
    EXPECT_TRUE(directory.screen->findChild<EmptyState*>("noCompany")->isVisible());
    EXPECT_EQ(directory.screen->findChild<EmptyState*>("noCompany")->title(), "No company yet");
    EXPECT_EQ(directory.count(), "0 businesses");
    search->clear();
    // Digits are looked up in the business number: 8122 is found in 812222222 and in no other
    // number of the list.
    QTest::keyClicks(search, "8122");
    drainEvents();
    EXPECT_EQ(directory.names(), (QStringList {"Vala Caffe"}));
    // Cleared before the legal form is chosen, so that the form alone decides which rows remain.
    search->clear();

    auto* forms = directory.screen->findChild<QComboBox*>("legalForm");
    EXPECT_EQ(forms->itemText(0), "All");
    forms->setCurrentIndex(forms->findText("B.I."));
    drainEvents();
    EXPECT_EQ(directory.names(), (QStringList {"Ftesa B.I."}));
    EXPECT_EQ(directory.count(), "1 business");
}

TEST(CompaniesScreen, BeforeTheListArrivesTheEmptyStateShows)
{
    TemporaryPreferences prefs;
    PageWindow page(std::nullopt, QDateTime(QDate(2025, 7, 14), QTime(10, 0)), 1300,
                    {sharedPreferencesProvider.overrideWithValue(prefs.store()), currentUserProvider.overrideWithValue(officeUser()),
                     companiesStreamProvider.overrideWith([](Ref&) { return StreamController<QList<Company>>().stream(); }),
                     officeCompanyIdProvider.overrideWithValue(std::nullopt), firmInvoicesProvider.overrideWithValue({})});
    auto* screen = page.show(new CompaniesScreen);
    // Waiting and having no companies look the same on this page: the empty state is visible and
    // the count reads zero.
    EXPECT_TRUE(screen->findChild<EmptyState*>("noCompany")->isVisible());
    EXPECT_EQ(screen->findChild<QLabel*>("count")->text(), "0 businesses");
}

// The list arrives after the page is laid out, at first short and then long enough for a scroll
// bar: each label stands over its own column of the rows, side by side.
TEST(CompaniesScreen, TheColumnLabelsStandOverTheirColumnsHoweverLateTheListArrives)
{
    TemporaryPreferences prefs;
    auto companies = std::make_shared<StreamController<QList<Company>>>(StreamController<QList<Company>>::broadcast());
    PageWindow page(std::nullopt, QDateTime(QDate(2025, 7, 14), QTime(10, 0)), 1300,
                    {sharedPreferencesProvider.overrideWithValue(prefs.store()), currentUserProvider.overrideWithValue(officeUser()),
                     companiesStreamProvider.overrideWith([companies](Ref&) { return companies->stream(); }),
                     officeCompanyIdProvider.overrideWithValue(std::nullopt), firmInvoicesProvider.overrideWithValue({})});
    auto* screen = page.show(new CompaniesScreen);
    drainEvents(10);
    // The rows share one name and number, since the test is about widths. Their ids, k0 to k29,
    // still tell them apart.
    QList<Company> many;
    for (int i = 0; i < 30; ++i) {
        const QByteArray id = QByteArray("k") + QByteArray::number(i);
        many.append(listedCompany(id.constData(), "Drini Market", "811111111"));
    }
    // Two rows fit into the window; thirty do not and bring up the scroll bar, which takes width
    // from the rows after the header has already been laid out once.
    for (const int count : {2, 30}) {
        SCOPED_TRACE(count);
        companies->add(many.mid(0, count));
        ASSERT_TRUE(runEventsUntil([&] { return screen->model()->rowCount() == count; }));
        // The rows follow the viewport, which a scroll bar narrows.
        ASSERT_TRUE(runEventsUntil([&] {
            return screen->view()->visualRect(screen->model()->index(0)).width() == screen->view()->viewport()->width();
        }));
        drainEvents(10);
        auto* header = screen->findChild<QWidget*>("columnHeader");
        ASSERT_TRUE(header->isVisible());
        QWidget* rows = screen->view()->viewport();
        // The columns come from the same function the delegate offers for its rows, so the labels
        // are compared with the real columns and not with numbers repeated here.
        const QList<QRect> columns = CompanyRowDelegate::columnsOf(screen->view()->visualRect(screen->model()->index(0)));
        // Starts below zero so that the first label may begin at the very left edge.
        int previousRight = -1;
        for (int i = 0; i < 6; ++i) {
            auto* label = header->findChild<QLabel*>(QStringLiteral("columnLabel%1").arg(i));
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().isEmpty());
            // The header and the viewport have different origins, so both left edges are converted
            // to the screen's coordinates before they are compared.
            const int left = label->mapTo(screen, QPoint(0, 0)).x();
            const int columnLeft = rows->mapTo(screen, columns.at(i).topLeft()).x();
            EXPECT_NEAR(left, columnLeft, 2) << label->text().toStdString();
            // A label may be up to 12 pixels narrower than its column: over a column of 120 it
            // must be at least 108 wide, or its text could be cut off.
            EXPECT_GE(label->width(), columns.at(i).width() - 12) << label->text().toStdString();
            EXPECT_GE(left, previousRight) << label->text().toStdString() << " overlaps the label before it";
            previousRight = left + label->width();
        }
    }
}

TEST(CompaniesScreen, RowsOpenTheClientWithOrWithoutSelectingIt)
{
    Directory directory(office());
    // The middle of the row is outside the buttons, so this click just opens the client; k1 stays
    // selected.
    directory.clickAt(directory.rectOf("Vala Caffe").center());
    EXPECT_EQ(directory.router->location(), "/klientet/k2");
    EXPECT_EQ(directory.page->container.read(selectedCompanyIdProvider), "k1");

    // Without going back first, the location would already be the expected one and the second
    // click would prove nothing.
    directory.router->go("/companies");
    drainEvents();
    // The open button does both, it selects the company and then shows it, so the location is
    // awaited before the selection is read.
    directory.clickAt(directory.screen->delegate()->openButtonRect(directory.rectOf("Vala Caffe")).center());
    ASSERT_TRUE(runEventsUntil([&] { return directory.router->location() == "/klientet/k2"; }));
    EXPECT_EQ(directory.page->container.read(selectedCompanyIdProvider), "k2");
}

TEST(CompaniesScreen, MenuArchivesRestoresAndDeletesOnlyTheFirmsOwn)
{
    Directory directory(office());
    QMenu* menu = directory.openMenu("Arkiva Sh.p.k.");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->findChild<QAction*>("archive"), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>("archive")->text(), "Restore to active");
    EXPECT_NE(menu->findChild<QAction*>("delete"), nullptr);
    // Each menu is closed before the next is opened, so that menu() cannot hand back the one from
    // an earlier row.
    menu->close();
    drainEvents();

    menu = directory.openMenu("Drini Market");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QAction*>("archive")->text(), "Archive client");
    menu->close();
    drainEvents();

    // Deleting removes everything filed under a company: another firm's company offers no delete.
    menu = directory.openMenu("Ftesa B.I.");
    ASSERT_NE(menu, nullptr);
    // Archiving is still offered for this company, which shows that the menu was built and that
    // the delete entry alone was left out.
    EXPECT_EQ(menu->findChild<QAction*>("delete"), nullptr);
    EXPECT_NE(menu->findChild<QAction*>("archive"), nullptr);
    menu->close();
    drainEvents();
}

TEST(CompaniesScreen, DeleteAsksFirstAndReportsTheOutcome)
{
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        // The live list is used because a deletion takes effect in the repository, and `failing`
        // makes that same repository refuse it.
        Directory directory(office(), {}, 1300, true);
        directory.repository->failing = failing;
        ASSERT_TRUE(runEventsUntil([&] { return directory.names().contains("Vala Caffe"); }));
        directory.openMenu("Vala Caffe")->findChild<QAction*>("delete")->trigger();
        QDialog* question = nullptr;
        // The question opens after the menu action has returned. The condition stores the dialog
        // as soon as there is one, so `question` is set once the wait succeeds.
        ASSERT_TRUE(runEventsUntil([&] { return (question = openDialog()) != nullptr; }));
        const auto labels = question->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Delete Vala Caffe?"; }));
        QTest::mouseClick(question->findChild<QPushButton*>("proceed"), Qt::LeftButton);
        // Both outcomes end in a snack bar, which makes it the one sign to wait for, whether the
        // deletion went through or not.
        ASSERT_TRUE(runEventsUntil([&] { return !directory.snack().isEmpty(); }));
        if (failing) {
            // A failure names the action and then the reason, and the repository's list of deleted
            // ids shows that nothing was removed.
            EXPECT_EQ(directory.snack(), "Delete: the service is unreachable");
            EXPECT_TRUE(directory.repository->deleted.isEmpty());
        } else {
            EXPECT_EQ(directory.snack(), "Vala Caffe deleted.");
            EXPECT_EQ(directory.repository->deleted, (QStringList {"k2"}));
        }
    }
}

TEST(CompaniesScreen, DismissingTheDeleteQuestionDeletesNothing)
{
    Directory directory(office());
    directory.openMenu("Vala Caffe")->findChild<QAction*>("delete")->trigger();
    QDialog* question = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (question = openDialog()) != nullptr; }));
    question->reject();
    // Events run on after the rejection so that a deletion started by mistake would have had time
    // to show up.
    drainEvents(10);
    EXPECT_TRUE(directory.repository->deleted.isEmpty());
    EXPECT_TRUE(directory.snack().isEmpty());
}

TEST(CompaniesScreen, CompactRowsHaveNoColumnsAndNoMenu)
{
    Directory directory(office(), {}, 700);
    // At a width of 700 the page switches to compact rows. The header is hidden, and the delegate
    // answers with an empty rectangle for the menu button, so there is nowhere to click for a
    // menu.
    EXPECT_TRUE(directory.screen->delegate()->isCompact());
    EXPECT_FALSE(directory.screen->findChild<QWidget*>("columnHeader")->isVisible());
    EXPECT_TRUE(directory.screen->delegate()->menuButtonRect(directory.rectOf("Drini Market")).isEmpty());
}

// A list saved as Python's csv module writes it (commas, CRLF, a quoted name holding a comma): two
// rows already on file are matched, two are new.
TEST(CompaniesScreen, ImportsAClientListThroughTheDialog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("klientet.csv");
    {
        // The inner block closes the file, so its contents are on disk before the import reads
        // them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each row tests one thing: Drini Market brings a city it did not have, Vala Caffe leaves
        // the city empty, Rinora has a comma inside quotes that must not split the name, and two
        // city names contain a letter that takes two bytes in UTF-8.
        file.write("Emri i biznesit,NUI,Qyteti\r\n"
                   "Drini Market,811111111,Prizren\r\n"
                   "Vala Caffe,812222222,\r\n"
                   "\"Rinora, Group SH.P.K.\",815555555,Prishtin\xc3\xab\r\n"
                   "Kodra B.I.,816666666,Pej\xc3\xab\r\n");
    }
    // Every pass has a repository of its own, so the clients stored in the first pass are not on
    // file in the second.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        Directory directory(office(), {}, 1300, true);
        ASSERT_TRUE(runEventsUntil([&] { return directory.names().size() >= 2; }));
        directory.repository->failing = failing;
        directory.files->answer = path;
        QTest::mouseClick(directory.screen->findChild<QPushButton*>("importClients"), Qt::LeftButton);
        QDialog* dialog = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (dialog = openDialog()) && dialog->findChild<QPushButton*>("chooseFile"); }));
        QTest::mouseClick(dialog->findChild<QPushButton*>("chooseFile"), Qt::LeftButton);
        QPushButton* confirm = nullptr;
        // The dialog is looked up anew on each round, since choosing the file may change or
        // replace what is open. The import button is the sign that the file has been read.
        ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (confirm = openDialog()->findChild<QPushButton*>("import")); }));
        QTest::mouseClick(confirm, Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([&] { return !directory.snack().isEmpty(); }));
        if (failing) {
            EXPECT_EQ(directory.snack(), "Import clients: Nothing was stored. You can do it again: nothing is stored twice.");
        } else {
            // Two new companies come from Rinora and Kodra. Vala Caffe is already on file and the
            // list adds nothing to it, so it is skipped.
            CompanyImportResult expected;
            expected.created = 2;
            expected.skipped = 1;
            expected.updated = 1; // Drini Market gains its city
            // The expected text is built by the same function from these counts, so the check is
            // about the numbers and stays valid when the wording changes.
            EXPECT_EQ(directory.snack(), companyImportSummary(*lookupAppL10n("en"), expected));
        }
    }
}
