/*
 * Drives a real ReportsScreen inside a window, with the data behind it replaced by fixed values,
 * and checks what the widgets then show. The Screen fixture fills a provider container, attaches
 * it to the window and only then creates the screen, which takes its clock, language, company,
 * balances and invoices from there. Tests switch tabs, resize or click, let pending events run
 * through settle(), drainEvents() or runEventsUntil(), and look widgets up by object name. Those
 * names and the tab positions are thus a contract between the screen and these tests.
 */
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/reports/data/statement_forms_repository.h"
#include "features/reports/presentation/form_editor.h"
#include "features/reports/presentation/reports_screen.h"
#include "support/deletion_question.h"
#include "support/fake_pdf_service.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Behaves as the local forms store until failing is set, after which deletions are refused while
// saving still works. The switch is read when delete_() runs, so one test can see a refusal and
// then a success on the same object. Since delete_() is a coroutine, the exception is kept in its
// task and surfaces where the caller awaits it.
class FailingDeletes : public LocalStatementFormsRepository {
public:
    bool failing = false;
    QCoro::Task<> delete_(QString firmId, QString id) override
    {
        // Throwing before the base call leaves the stored form in place, so the tab has to survive
        // a refused deletion.
        if (failing)
            throw AppException(QStringLiteral("permission denied"));
        co_await LocalStatementFormsRepository::delete_(firmId, id);
    }
};

// The id c1 must match the companyId of the invoices and the journal entry built in the tests
// below. The name is read as UTF-8 because one test passes a company with an ë in it.
Company companyNamed(const char* name)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QString::fromUtf8(name);
    company.nui = QStringLiteral("811234567");
    return company;
}

// The team id f1 is also the firm id under which the deletion test saves its form; with a
// different one the screen would look for forms in another firm.
AppUserPtr officeUser()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.teamId = QStringLiteral("f1");
    return std::make_shared<const AppUser>(user);
}

// Member order matters here: forms and pdf come before container because its overrides copy those
// pointers, and window comes after container so that it is destroyed first, taking its child
// widgets down while the providers still exist.
struct Screen {
    std::shared_ptr<FailingDeletes> forms = std::make_shared<FailingDeletes>();
    std::shared_ptr<test::FakePdfService> pdf = std::make_shared<test::FakePdfService>();
    ProviderContainer container;
    QWidget window;
    ReportsScreen* screen;

    // The clock stands at 20 August 2025, 10:00, which fixes both the default period and which
    // invoices count as due. Balances and invoices are handed over as ready values, so they are
    // independent: passing invoices does not post anything to the balances.
    explicit Screen(const char* language = "en", const char* company = "Dyqani Im sh.p.k.", QList<Invoice> invoices = {},
                    Balances balances = Balances())
        : container({backendProvider.overrideWithValue(Backend::local), fixedClockAt(QDateTime(QDate(2025, 8, 20), QTime(10, 0))),
                     appL10nProvider.overrideWithValue(lookupAppL10n(language)), currentUserProvider.overrideWithValue(officeUser()),
                     selectedCompanyProvider.overrideWithValue(std::optional<Company>(companyNamed(company))),
                     balancesProvider.overrideWithValue(std::move(balances)),
                     invoicesStreamProvider.overrideWithValue(std::move(invoices)),
                     statementFormsRepositoryProvider.overrideWithValue(std::shared_ptr<StatementFormsRepository>(forms)),
                     pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf))})
    {
        // The container has to be attached before the screen is created as a child of this window,
        // since the screen finds its providers through it.
        setProviderContainer(&window, &container);
        screen = new ReportsScreen(&window);
        window.resize(1280, 900);
        screen->resize(1280, 900);
        window.show();
        settle();
    }
    // Dialogs still open are rejected and their closing events handled while the container and
    // window are alive; the members are destroyed only after this body ends.
    ~Screen()
    {
        for (QDialog* dialog : window.findChildren<QDialog*>())
            dialog->reject();
        drainEvents();
    }
    // The first drain delivers waiting provider changes, buildNow() rebuilds the screen from them
    // at once, and the second drain handles the layout and deferred work which that rebuild
    // queued.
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
    // Tabs 0 to 3 are the statements. With no postings each one carries the incomplete notice, and
    // its current amounts show a dash instead of a zero.
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        s.screen->setTab(tab);
        ASSERT_NE(s.view()->findChild<QLabel*>("notComplete"), nullptr);
        for (const QLabel* amount : s.view()->findChildren<QLabel*>("current"))
            EXPECT_EQ(amount->text(), "–");
    }
    // Nothing on either side still balances, 0 against 0, so the check line reports equality
    // although the statement is marked incomplete.
    s.screen->setTab(1);
    EXPECT_EQ(s.view()->findChild<QLabel*>("balanceCheck")->text(), "Assets equal equity and liabilities.");
    EXPECT_EQ(s.view()->findChildren<QLabel*>("sectionHeading").size(), 5);
    EXPECT_NE(s.tabs()->tabButton(6, QTabBar::RightSide), nullptr);
    // The period is the whole calendar year around the fixed clock, not the year up to 20 August,
    // and the previous period is the year before it.
    EXPECT_EQ(s.screen->findChild<QLabel*>("periodLine")->text(),
              QString::fromUtf8("Period: 01.01.2025 – 31.12.2025 · Previous period: 01.01.2024 – 31.12.2024"));
}

TEST(ReportsScreen, FormCopiesTheStatementIntoTheEditor)
{
    Screen s;
    s.screen->setTab(1);
    s.screen->findChild<QPushButton*>("form")->click();
    // The editor does not have to exist when click() returns, so events run until it appears. It
    // is searched from the window, not from the screen.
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
    // Saved straight into the repository under the user's firm f1, bypassing the editor, so the
    // screen has to learn of it through its provider.
    await(s.forms->save("f1", form));
    // Each round rebuilds before counting, because a newly delivered form adds its tab only on a
    // rebuild. Seven built-in tabs plus this form make eight, which puts the form at index 7.
    ASSERT_TRUE(runEventsUntil([&] {
        s.screen->buildNow();
        return s.tabs()->count() == 8;
    }));
    EXPECT_EQ(s.tabs()->tabText(7), "Bilanci im");
    // QTabBar reads a single ampersand as a shortcut marker, so the text holds it doubled and
    // draws it once.
    EXPECT_EQ(s.tabs()->tabText(5), "Receivables && payables") << "an ampersand shows as written";
    s.screen->setTab(7);
    s.forms->failing = true;
    s.screen->findChild<QToolButton*>("deleteForm")->click();
    EXPECT_EQ(answerDeletion(true), QStringLiteral("Delete “Bilanci im”?")) << "a deletion asks first, naming the form";
    drainEvents();
    s.settle();
    // After the refusal the tab must still be there and still be selected; removing it before the
    // result is known would fail here. The snack bar appends the message of the exception to its
    // own sentence.
    EXPECT_EQ(s.tabs()->count(), 8);
    EXPECT_EQ(s.screen->currentTab(), 7);
    EXPECT_EQ(currentSnackBarText(s.screen), "The form could not be deleted: permission denied");
    s.forms->failing = false;
    s.screen->findChild<QToolButton*>("deleteForm")->click();
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([&] {
        s.screen->buildNow();
        return s.tabs()->count() == 7;
    }));
    // The selected tab 7 no longer exists once the form is gone, so the selection falls back to
    // the first one.
    EXPECT_EQ(s.screen->currentTab(), 0);
}

TEST(ReportsScreen, ThePdfIsSharedUnderTheTitleAndCompany)
{
    Screen s("sq", "Berberi & Bijtë SH.P.K.");
    s.screen->setTab(2);
    s.screen->setComparing(false);
    s.screen->findChild<QPushButton*>("pdf")->click();
    ASSERT_TRUE(runEventsUntil([&] { return !s.pdf->shared.isEmpty(); }, 100000));
    // Runs of characters other than plain letters collapse into one underscore: in the company
    // name " & " becomes "_", "ë " becomes "_" and each dot of SH.P.K. becomes "_", giving
    // Berberi_Bijt_SH_P_K_.
    EXPECT_EQ(s.pdf->shared[0].name, "Rrjedha_e_paras_-Berberi_Bijt_SH_P_K_.pdf");
    EXPECT_TRUE(s.pdf->shared[0].bytes.startsWith("%PDF"));
}

TEST(ReportsScreen, BelowAHeightOf720ThePageScrollsAsOneList)
{
    Screen s;
    QStackedWidget* views = s.screen->findChild<QStackedWidget*>("reportViews");
    // Only the screen is resized, one pixel below the limit and then exactly on it. At 719 equal
    // minimum and maximum heights pin the views to 640; at 720 the minimum of 0 and Qt's
    // QWIDGETSIZE_MAX, which means no maximum, release them again.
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

// Open documents are a list model, not a widget per row: a client with thousands of open invoices
// gets one view whose rows carry the due day (flagged once due), document and partner, and the
// open amount, with the total under them.
TEST(ReportsScreen, OpenItemsAreAListOfRowsWithTheirTotal)
{
    QList<Invoice> invoices;
    // Builds an issued invoice with one line of quantity 1, so its gross is net plus 18 % VAT, and
    // appends it to the list. The number doubles as the id and must therefore be unique. A payment
    // is added only when paid is above zero.
    const auto document = [&](InvoiceKind kind, const QString& number, QDate due, double net, double paid) {
        Invoice invoice;
        invoice.id = number;
        invoice.companyId = QStringLiteral("c1");
        invoice.kind = kind;
        invoice.number = number;
        invoice.partnerName = QStringLiteral("Alfa");
        invoice.date = QDateTime(due.addDays(-10), QTime(0, 0));
        invoice.dueDate = QDateTime(due, QTime(0, 0));
        InvoiceLine line;
        line.quantity = 1;
        line.unitPrice = net;
        line.vatRate = VatRate::standard;
        invoice.lines = {line};
        if (paid > 0)
            invoice.payments = {Payment {QStringLiteral("p-") + number, invoice.date, paid}};
        // derivedStatus() is called on an invoice that is already issued and has its lines, due
        // date and payments, so this must stay the last step before appending.
        invoice.status = InvoiceStatus::issued;
        invoice.status = invoice.derivedStatus();
        invoices.append(invoice);
    };
    document(InvoiceKind::sale, "F-1", QDate(2025, 8, 20), 100, 18); // due today: late
    document(InvoiceKind::sale, "F-2", QDate(2025, 9, 1), 50, 0);
    document(InvoiceKind::purchase, "B-1", QDate(2025, 7, 1), 10, 0);
    for (int i = 0; i < 3000; ++i)
        document(InvoiceKind::sale, QStringLiteral("M-%1").arg(i), QDate(2025, 9, 30), 1, 0);
    Screen s("en", "Dyqani Im sh.p.k.", invoices);
    s.screen->setTab(openItemsTab);
    QWidget* receivables = s.view()->findChild<QWidget*>("receivables");
    QWidget* payables = s.view()->findChild<QWidget*>("payables");
    ASSERT_NE(receivables, nullptr);
    ASSERT_NE(payables, nullptr);
    const QAbstractItemModel* sales = receivables->findChild<QListView*>("openItemsList")->model();
    // The 3000 generated sales plus F-1 and F-2; the purchase B-1 belongs to the other card.
    ASSERT_EQ(sales->rowCount(), 3002);
    EXPECT_LT(receivables->findChildren<QWidget*>().size(), 20) << "no widget per row";
    // Rows are found by their text, so the test does not depend on the sort order. A missing text
    // yields row -1 and with it an invalid index, which the assertion below catches before any
    // data is read.
    QMap<QString, int> rowOf;
    for (int r = 0; r < sales->rowCount(); ++r)
        rowOf[sales->index(r, 0).data().toString()] = r;
    const QModelIndex late = sales->index(rowOf.value("F-1 · Alfa", -1), 0);
    const QModelIndex onTime = sales->index(rowOf.value("F-2 · Alfa", -1), 0);
    ASSERT_TRUE(late.isValid() && onTime.isValid());
    EXPECT_EQ(late.data(Qt::UserRole + 1).toString(), "20.08.2025");
    // F-1 is due on the very day of the fixed clock and already counts as late, while F-2, due on
    // 1 September, does not.
    EXPECT_TRUE(late.data(Qt::UserRole + 2).toBool());
    EXPECT_FALSE(onTime.data(Qt::UserRole + 2).toBool());
    // Open amounts are gross less payments: 100 net is 118 gross, less 18 paid leaves 100; 50 net
    // with nothing paid leaves 59.
    EXPECT_EQ(late.data(Qt::UserRole + 3).toString(), formatMoney(100));
    EXPECT_EQ(onTime.data(Qt::UserRole + 3).toString(), formatMoney(59));
    const auto totalOf = [](QWidget* card) {
        QStringList texts;
        for (const QLabel* label : card->findChild<QWidget*>("total")->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    // The total covers the whole model, not just the rows in sight: 100 + 59 + 3000 × 1.18 = 3699.
    EXPECT_TRUE(totalOf(receivables).contains(formatMoney(100 + 59 + 3000 * 1.18)));
    EXPECT_TRUE(totalOf(payables).contains(formatMoney(11.8)));
    EXPECT_EQ(payables->findChild<QListView*>("openItemsList")->model()->rowCount(), 1);
}

// In a narrow window the trial balance wraps long account names so both amount columns stay in
// sight (they were pushed past the card's right edge and cut off).
TEST(ReportsScreen, TheTrialBalanceKeepsBothAmountsInSightWhenNarrow)
{
    JournalEntry wages;
    wages.id = QStringLiteral("je-1");
    wages.companyId = QStringLiteral("c1");
    wages.date = QDateTime(QDate(2025, 3, 31), QTime(10, 0));
    // One debit of 120.5 against two credits of 60.25, so the entry balances and the trial balance
    // gets three account rows.
    wages.lines = {{"5210", 120.5, 0, {}, std::nullopt}, {"2220", 0, 60.25, {}, std::nullopt}, {"2210", 0, 60.25, {}, std::nullopt}};
    Screen s("sq", "Dyqani Im sh.p.k.", {}, Balances({wages}));
    s.screen->setTab(trialBalanceTab);
    s.window.resize(440, 900);
    s.screen->resize(440, 900);
    s.settle();
    auto* view = qobject_cast<QScrollArea*>(s.view());
    ASSERT_NE(view, nullptr);
    const QWidget* viewport = view->viewport();
    const QList<QLabel*> credits = view->findChildren<QLabel*>("credit") + view->findChildren<QLabel*>("totalCredit");
    // Three account rows plus the total row; the count keeps the loop below from passing on too
    // few labels.
    ASSERT_EQ(credits.size(), 4);
    for (const QLabel* credit : credits) {
        // The label's position is translated into viewport coordinates, so its right edge can be
        // compared with the visible width. The second check compares the label with the width its
        // text needs, which catches an amount that is in sight but squeezed.
        const QRect inViewport(credit->mapTo(viewport, QPoint(0, 0)), credit->size());
        EXPECT_LE(inViewport.right(), viewport->width()) << credit->text().toStdString();
        EXPECT_GE(credit->width(), credit->fontMetrics().horizontalAdvance(credit->text())) << credit->text().toStdString();
    }
    EXPECT_EQ(view->findChild<QLabel*>("totalDebit")->text(), formatMoney(120.5));
    EXPECT_EQ(view->findChild<QLabel*>("totalCredit")->text(), formatMoney(120.5));
}
