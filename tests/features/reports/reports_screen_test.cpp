#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/reports/data/statement_forms_repository.h"
#include "features/reports/presentation/form_editor.h"
#include "features/reports/presentation/reports_screen.h"
#include "support/fake_pdf_service.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

class FailingDeletes : public LocalStatementFormsRepository {
public:
    bool failing = false;
    QCoro::Task<> delete_(QString firmId, QString id) override
    {
        if (failing)
            throw AppException(QStringLiteral("permission denied"));
        co_await LocalStatementFormsRepository::delete_(firmId, id);
    }
};

Company companyNamed(const char* name)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QString::fromUtf8(name);
    company.nui = QStringLiteral("811234567");
    return company;
}

AppUserPtr officeUser()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.teamId = QStringLiteral("f1");
    return std::make_shared<const AppUser>(user);
}

struct Screen {
    std::shared_ptr<FailingDeletes> forms = std::make_shared<FailingDeletes>();
    std::shared_ptr<test::FakePdfService> pdf = std::make_shared<test::FakePdfService>();
    ProviderContainer container;
    QWidget window;
    ReportsScreen* screen;

    explicit Screen(const char* language = "en", const char* company = "Dyqani Im sh.p.k.")
        : container({backendProvider.overrideWithValue(Backend::local), fixedClockAt(QDateTime(QDate(2025, 8, 20), QTime(10, 0))),
                     appL10nProvider.overrideWithValue(lookupAppL10n(language)), currentUserProvider.overrideWithValue(officeUser()),
                     selectedCompanyProvider.overrideWithValue(std::optional<Company>(companyNamed(company))),
                     balancesProvider.overrideWithValue(Balances()),
                     invoicesStreamProvider.overrideWithValue(QList<Invoice>()),
                     statementFormsRepositoryProvider.overrideWithValue(std::shared_ptr<StatementFormsRepository>(forms)),
                     pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf))})
    {
        setProviderContainer(&window, &container);
        screen = new ReportsScreen(&window);
        window.resize(1280, 900);
        screen->resize(1280, 900);
        window.show();
        settle();
    }
    ~Screen()
    {
        for (QDialog* dialog : window.findChildren<QDialog*>())
            dialog->reject();
        drainEvents();
    }
    void settle()
    {
        drainEvents();
        screen->buildNow();
        drainEvents();
    }
    QTabBar* tabs() const { return screen->findChild<QTabBar*>("reportTabs"); }
    QWidget* view() const { return screen->findChild<QStackedWidget*>("reportViews")->currentWidget(); }
};

} // namespace

TEST(ReportsScreen, AnEmptyJournalShowsIncompleteStatementsAndTheDataDot)
{
    Screen s;
    ASSERT_EQ(s.tabs()->count(), 7);
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        s.screen->setTab(tab);
        ASSERT_NE(s.view()->findChild<QLabel*>("notComplete"), nullptr);
        for (const QLabel* amount : s.view()->findChildren<QLabel*>("current"))
            EXPECT_EQ(amount->text(), "–");
    }
    s.screen->setTab(1);
    EXPECT_EQ(s.view()->findChild<QLabel*>("balanceCheck")->text(), "Assets equal equity and liabilities.");
    EXPECT_EQ(s.view()->findChildren<QLabel*>("sectionHeading").size(), 5);
    EXPECT_NE(s.tabs()->tabButton(6, QTabBar::RightSide), nullptr);
    EXPECT_EQ(s.screen->findChild<QLabel*>("periodLine")->text(),
              QString::fromUtf8("Period: 01.01.2025 – 31.12.2025 · Previous period: 01.01.2024 – 31.12.2024"));
}

TEST(ReportsScreen, FormCopiesTheStatementIntoTheEditor)
{
    Screen s;
    s.screen->setTab(1);
    s.screen->findChild<QPushButton*>("form")->click();
    ASSERT_TRUE(runEventsUntil([&] { return s.window.findChild<FormEditor*>() != nullptr; }));
    FormEditor* editor = s.window.findChild<FormEditor*>();
    EXPECT_EQ(editor->rows().size(), 30);
    EXPECT_TRUE(editor->canSave());
    EXPECT_EQ(editor->findChild<QWidget*>("formName")->findChild<QLineEdit*>()->text(), "Statement of financial position (mine)");
}

TEST(ReportsScreen, DeletingAFormWaitsForTheResult)
{
    Screen s;
    StatementForm form = formFromBuiltIn(*lookupAppL10n("en"), "bs", {}, "Bilanci im");
    await(s.forms->save("f1", form));
    ASSERT_TRUE(runEventsUntil([&] {
        s.screen->buildNow();
        return s.tabs()->count() == 8;
    }));
    EXPECT_EQ(s.tabs()->tabText(7), "Bilanci im");
    EXPECT_EQ(s.tabs()->tabText(5), "Receivables && payables") << "an ampersand shows as written";
    s.screen->setTab(7);
    s.forms->failing = true;
    s.screen->findChild<QToolButton*>("deleteForm")->click();
    drainEvents();
    s.settle();
    EXPECT_EQ(s.tabs()->count(), 8);
    EXPECT_EQ(s.screen->currentTab(), 7);
    EXPECT_EQ(currentSnackBarText(s.screen), "The form could not be deleted: permission denied");
    s.forms->failing = false;
    s.screen->findChild<QToolButton*>("deleteForm")->click();
    ASSERT_TRUE(runEventsUntil([&] {
        s.screen->buildNow();
        return s.tabs()->count() == 7;
    }));
    EXPECT_EQ(s.screen->currentTab(), 0);
}

TEST(ReportsScreen, ThePdfIsSharedUnderTheTitleAndCompany)
{
    Screen s("sq", "Berberi & Bijtë SH.P.K.");
    s.screen->setTab(2);
    s.screen->setComparing(false);
    s.screen->findChild<QPushButton*>("pdf")->click();
    ASSERT_TRUE(runEventsUntil([&] { return !s.pdf->shared.isEmpty(); }, 100000));
    EXPECT_EQ(s.pdf->shared[0].name, "Rrjedha_e_paras_-Berberi_Bijt_SH_P_K_.pdf");
    EXPECT_TRUE(s.pdf->shared[0].bytes.startsWith("%PDF"));
}

TEST(ReportsScreen, BelowAHeightOf720ThePageScrollsAsOneList)
{
    Screen s;
    QStackedWidget* views = s.screen->findChild<QStackedWidget*>("reportViews");
    s.screen->resize(1280, 719);
    drainEvents();
    EXPECT_EQ(views->minimumHeight(), 640);
    EXPECT_EQ(views->maximumHeight(), 640);
    s.screen->resize(1280, 720);
    drainEvents();
    EXPECT_EQ(views->minimumHeight(), 0);
    EXPECT_EQ(views->maximumHeight(), QWIDGETSIZE_MAX);
    // The views fill what the header, chips and tab bar leave of the page.
    const int bottom = views->mapTo(s.screen, QPoint(0, views->height())).y();
    EXPECT_GE(bottom, 720 - 24);
}
