// The office profit analysis page inside the application's router, over fixed office-wide lists.
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/utils/table_reader.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/firm/data/firm_lists.h"
#include "features/reports/presentation/analysis_screen.h"
#include "routing/app_router.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// Answers the page's file questions without opening a window. A test puts the path in answer
// before it clicks; the open question gets an empty path.
class SaveTo : public FileDialogs {
public:
    QString answer;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override
    {
        QString chosen = answer; // returned by value: co_return of a member would move it away
        co_return chosen;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

// The firm id is the same as the signed-in user's teamId in SetUp, so the clients belong to that
// user's office.
Company client(const char* id, const char* name)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = QString::fromUtf8(name);
    return c;
}

// A balanced entry of two lines: the amount is debited to the first account and credited to the
// second.
JournalEntry entry(const char* companyId, QDate day, const char* debit, const char* credit, double amount)
{
    // Static, so the ids go on counting and stay unique across all entries made in one run.
    static int next = 0;
    JournalEntry e;
    e.id = QStringLiteral("je-%1").arg(++next);
    e.companyId = QString::fromLatin1(companyId);
    e.date = QDateTime(day, QTime(9, 0));
    e.lines = {{QString::fromLatin1(debit), amount, 0, {}, std::nullopt}, {QString::fromLatin1(credit), 0, amount, {}, std::nullopt}};
    return e;
}

// Starts the application's router on the analysis page, with the lists, the clock and the
// signed-in user replaced by fixed ones. SetUp returns once the table has rows, so the tests can
// use page() without a null check. The preferences are temporary, which lets a test read back what
// the page stored there.
class AnalysisPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QList<Company> companies {client("n", "Nova sh.p.k."), client("b", "Beta"), client("z", "Zero"),
                                        client("o", "Old")};
        // In 2025 Nova has 2.500 of revenue and 400 of expenses, Beta only 300 of expenses. Old
        // has its single entry in 2024, so it appears only when that year is chosen.
        const QList<JournalEntry> journal {
            entry("n", QDate(2025, 3, 1), "1100", "7000", 2500), entry("n", QDate(2025, 4, 1), "5300", "1100", 400),
            entry("b", QDate(2025, 5, 1), "5200", "1100", 300),
            // Only cost of sales and finance costs: neither revenue nor operating expenses.
            entry("z", QDate(2025, 5, 1), "5000", "1300", 5000), entry("z", QDate(2025, 5, 2), "5950", "1100", 20),
            entry("o", QDate(2024, 6, 1), "1100", "7000", 900),
            // A client outside the office list (archived) never shows, whatever its journal.
            entry("gone", QDate(2025, 6, 1), "1100", "7000", 99999)};
        AppUser user;
        user.id = QStringLiteral("u1");
        user.name = QStringLiteral("Arta");
        user.email = QStringLiteral("arta@example.com");
        user.teamId = QStringLiteral("firm-1");
        user.role = QStringLiteral("accountant");
        auth->users.add(std::make_shared<const AppUser>(user));
        // Overrides go in when the container is made, so all of them are collected here first. The
        // clock on 20 August 2025 makes 2025 the year the page starts with.
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            authRepositoryProvider.overrideWithValue(auth),
            initialLocationProvider.overrideWithValue(QStringLiteral("/analiza")),
            isStaffProvider.overrideWithValue(false),
            firmIsOfficeProvider.overrideWithValue(true),
            companiesStreamProvider.overrideWithValue(companies),
            firmJournalProvider.overrideWithValue(journal),
            merivane::testing::fixedClockAt(QDateTime(QDate(2025, 8, 20), QTime(10, 0))),
            fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
        };
        // The page in English, unless a test follows the language the user picks.
        if (!followsLanguage)
            overrides.push_back(appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))));
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        router = container->read(goRouterProvider);
        drainEvents();
        router->go(QStringLiteral("/analiza"));
        view = std::make_unique<RouterView>(*router);
        setProviderContainer(view.get(), container.get());
        view->resize(1400, 900);
        view->show();
        // The page is built by the route and filled through events, so both its presence and its
        // rows are waited for. If they never come, the fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(runEventsUntil([this] { return page() != nullptr && page()->model()->rowCount() > 0; }));
    }
    // The view was given a bare pointer to the container, so it has to go first. The events left
    // over from both are run before the next test starts.
    void TearDown() override
    {
        view.reset();
        container.reset();
        drainEvents();
    }

    // Looked up afresh on each call; null as long as the route has not built the page.
    AnalysisScreen* page() const { return view->findChild<AnalysisScreen*>(); }
    QStringList names() const
    {
        QStringList out;
        for (const AnalysisRow& row : page()->model()->rows())
            out << row.companyName;
        return out;
    }
    // Clears the field and types the text key by key, then runs the pending events so that the
    // rows are already filtered when the caller reads them.
    void search(const QString& text)
    {
        auto* field = page()->findChild<QLineEdit*>("search");
        field->clear();
        QTest::keyClicks(field, text);
        drainEvents();
    }
    QPushButton* excel() const { return page()->findChild<QPushButton*>("excel"); }

    bool followsLanguage = false;
    merivane::testing::TemporaryPreferences prefs;
    std::shared_ptr<merivane::testing::FakeAuthRepository> auth = std::make_shared<merivane::testing::FakeAuthRepository>();
    // Kept under its own type, while the container holds the same object as FileDialogs. A test
    // can therefore still set the answer after SetUp.
    std::shared_ptr<SaveTo> dialogs = std::make_shared<SaveTo>();
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<RouterView> view;
};

} // namespace

TEST_F(AnalysisPage, ListsClientsWithRevenueOrExpensesByRevenue)
{
    // Nova comes first with the higher revenue. Beta has none but is listed for its expenses; Zero
    // has neither in 2025, and Old has nothing in that year.
    EXPECT_EQ(names(), (QStringList {"Nova sh.p.k.", "Beta"}));
    const AnalysisRow nova = page()->model()->rows().first();
    EXPECT_NEAR(nova.revenue, 2500, 0.005);
    EXPECT_NEAR(nova.grossProfit, 2500, 0.005);
    // 2.500 - 400 = 2.100, less 210 of tax, is 1.890. Beta's loss of 300 stays as it is further
    // down: no tax is taken from a loss.
    EXPECT_NEAR(nova.netProfit, 1890, 0.005) << "2,100 less the notional 10 %";

    const AnalysisTableModel& model = *page()->model();
    EXPECT_EQ(model.data(model.index(1, AnalysisTableModel::Revenue)).toString(), QString::fromUtf8("0,00\u00a0€"));
    EXPECT_EQ(model.data(model.index(1, AnalysisTableModel::NetProfit)).toString(), QString::fromUtf8("-300,00\u00a0€"));
    // A loss is drawn in the theme's error colour. For a profit the model gives no colour, which
    // leaves the table's usual one.
    EXPECT_EQ(model.data(model.index(1, AnalysisTableModel::NetProfit), Qt::ForegroundRole).value<QColor>(),
              AppTheme::of(page()).colors().error);
    EXPECT_FALSE(model.data(model.index(0, AnalysisTableModel::NetProfit), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.data(model.index(0, AnalysisTableModel::Year)).toString(), "2025");
    EXPECT_EQ(model.headerData(AnalysisTableModel::Client, Qt::Horizontal).toString(), "CLIENT");
    EXPECT_TRUE(excel()->isEnabled());

    auto* years = page()->findChild<QComboBox*>("year");
    // The current year and the five before it, newest first.
    ASSERT_EQ(years->count(), 6);
    EXPECT_EQ(years->itemText(0), "2025");
    EXPECT_EQ(years->itemText(5), "2020");
    years->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    Q_EMIT years->activated(1);
    drainEvents();
    EXPECT_EQ(names(), QStringList {"Old"});
}

TEST_F(AnalysisPage, SearchIgnoresCaseAndBlanksAndNoRowsShowTheEmptyState)
{
    // Finds "Nova sh.p.k." in spite of the capitals and the blanks on both sides.
    search(" NOVA ");
    EXPECT_EQ(names(), QStringList {"Nova sh.p.k."});
    search("xyz");
    EXPECT_TRUE(names().isEmpty());
    EXPECT_FALSE(excel()->isEnabled());
    auto* body = page()->findChild<QStackedWidget*>();
    ASSERT_NE(body, nullptr);
    // Searched inside the current page of the stack only, so an empty state on a page that is not
    // shown would not count.
    auto* empty = body->currentWidget()->findChild<EmptyState*>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), "No analysis yet");
}

TEST_F(AnalysisPage, FinancialStatementsSelectTheClientAndOpenTheReports)
{
    auto* table = page()->findChild<QTableView*>("analysisTable");
    // Row 1 is Beta, as the rows are ordered by revenue. visualRect gives viewport coordinates, so
    // the click goes to the viewport and not to the table itself.
    const QRect cell = table->visualRect(page()->model()->index(1, AnalysisTableModel::Open));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(runEventsUntil([this] { return router->location() == QLatin1String("/reports"); }));
    // The choice must arrive in two places: in the stored preferences and in the provider of the
    // running application.
    EXPECT_EQ(container->read(preferencesServiceProvider)->readCompanyId(), QStringLiteral("b"));
    EXPECT_EQ(container->read(selectedCompanyIdProvider), QStringLiteral("b"));
}

TEST_F(AnalysisPage, ExcelWritesOneSheetOfTheShownRows)
{
    QTemporaryDir dir;
    // The path differs on purpose from the name in the message: the file is written where the
    // dialog said, while the message gives the page's own name with the year in it.
    dialogs->answer = dir.filePath("analysis.xlsx");
    QTest::mouseClick(excel(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return !currentSnackBarText(page()).isEmpty(); }));
    EXPECT_EQ(currentSnackBarText(page()), "Downloaded Analiza-fitim-humbje-2025.xlsx");
    QFile file(dialogs->answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto sheets = readXlsxSheets(file.readAll());
    ASSERT_EQ(sheets.size(), 1);
    // The header and the two clients shown for 2025. Amounts are written as bare numbers, 2500 and
    // not 2.500,00 €, and the last cell checked is Beta's net profit.
    ASSERT_EQ(sheets[0].size(), 3);
    EXPECT_EQ(sheets[0][0], (QList<QString> {"Client", "Year", "Revenue from sales and services", "Gross profit", "Net profit"}));
    EXPECT_EQ(sheets[0][1].value(0), "Nova sh.p.k.");
    EXPECT_EQ(sheets[0][1].value(1), "2025");
    EXPECT_EQ(sheets[0][1].value(2), "2500");
    EXPECT_EQ(sheets[0][2].value(4), "-300");
}

// The same page without the fixed English texts. The flag has to be set before the base SetUp,
// since that is where the overrides are chosen and handed to the container.
class AnalysisPageInTheChosenLanguage : public AnalysisPage {
protected:
    void SetUp() override
    {
        followsLanguage = true;
        AnalysisPage::SetUp();
    }
};

TEST_F(AnalysisPageInTheChosenLanguage, AChangeOfLanguageKeepsOneSearchIcon)
{
    auto* field = page()->findChild<QLineEdit*>("search");
    // Taken as the baseline, so the test does not depend on how many actions the field has to
    // begin with, only on the number staying the same.
    const qsizetype shown = field->actions().size(); // the search icon, and the clear button's action
    ASSERT_GE(shown, 1);
    // Each switch makes the page set its texts again; an icon added anew each time would raise the
    // count. Albanian comes last because the placeholder below is compared in that language, which
    // also shows that the switch reached the page.
    for (const char* language : {"en", "sr", "sq"}) {
        merivane::testing::await(container->notifier(localeControllerProvider).set(QString::fromLatin1(language)));
        drainEvents();
        EXPECT_EQ(field->actions().size(), shown) << language;
    }
    EXPECT_EQ(field->placeholderText(), QString::fromUtf8("Kërko klientë…"));
}
