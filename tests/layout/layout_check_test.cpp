// Every page of the route table on the demo data, the states of pages a click shows (a tab, a
// partner's card) and the dialogs the pages open, at the four window sizes users have and the
// compact one, in the three languages, looked over by the layout probe. A page or dialog that shows
// a fault is written as a PNG to $MERIVANE_LAYOUT_SHOTS (else merivane-layout-check in the temporary
// folder), outside the sources. The run over every page takes about two minutes.
#include "layout/layout_probe.h"

#include "app/startup.h"
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_service.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/skeleton.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/domain/demo_seed.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "support/closing_dialogs.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::LayoutAllowance;
using merivane::testing::LayoutFault;
using merivane::testing::closeDialogs;
using merivane::testing::topDialog;

namespace {

// The four sizes of desktop windows the program is used at, and a narrow one for the compact layout.
const QList<QSize> windowSizes {{1000, 700}, {1280, 800}, {1600, 900}, {1920, 1080}, {700, 900}};

// The places where the design cuts on purpose.
const QList<LayoutAllowance> allowed {
    {"cut", "QLabel#qt_", "Qt's own parts"},
};

// Faults this check found that are not mended yet. Each one mended leaves this list; a fault that
// is on neither list fails the check.
const QList<LayoutAllowance> stillOpen {};

// Pages the demo account cannot stand on: the new-password page belongs to a recovery link, the
// welcome and application pages to a user without companies (the demo user is staff of an office
// with companies; the redirect sends him on).
const QList<AppRoute> unreachable {AppRoute::newPassword, AppRoute::welcome, AppRoute::applicationPending};
// Pages that hand the user on to another: the owner's own business opens as the client page.
const QList<std::pair<AppRoute, AppRoute>> forwards {{AppRoute::myBusiness, AppRoute::client}};
// Pages shown to a signed-out user.
const QList<AppRoute> signedOut {AppRoute::signIn, AppRoute::forgotPassword, AppRoute::signUp};

struct Demo {
    QString sale;
    QString purchase;
    QString openSale;  // issued and not paid in full: it takes a payment and a return
    QString partner;   // the partner with the most documents, for a full partner card
};

// A state of a page that clicks show: the buttons (or inputs) named here are pressed in turn, each
// looked for in the window and the dialogs open. With `dialog`, the last press opens a dialog, which
// is what is looked over.
struct Visit {
    QString location;
    QStringList presses;
    bool dialog = false;
    QString name; // for the report and the picture; the location when empty
    bool wideOnly = false; // not in the compact layout, where the dialog is a bottom sheet
};

QList<Visit> visitsOf(const Demo& demo)
{
    const QString sale = QStringLiteral("/sales/") + demo.openSale;
    return {
        {QStringLiteral("/kartelat?tab=partner&id=") + demo.partner, {}, false, QStringLiteral("/kartelat partner card")},
        {QStringLiteral("/bank"), {QStringLiteral("tab-cashBook")}, false, QStringLiteral("/bank cash book")},
        {QStringLiteral("/sales"), {QStringLiteral("summaryInvoice")}, true, QStringLiteral("/sales summary invoice")},
        {QStringLiteral("/sales"), {QStringLiteral("summaryInvoice"), QStringLiteral("summaryCustomer")}, true,
         QStringLiteral("/sales summary invoice > partner picker"), true},
        {sale, {QStringLiteral("recordPayment")}, true, QStringLiteral("/sales/id payment")},
        {sale, {QStringLiteral("returnGoods")}, true, QStringLiteral("/sales/id return")},
        {QStringLiteral("/sales/new"), {QStringLiteral("partnerField")}, true, QStringLiteral("/sales/new partner picker")},
        {QStringLiteral("/sales/new"), {QStringLiteral("partnerField"), QStringLiteral("startCreating")}, true,
         QStringLiteral("/sales/new new buyer")},
    };
}

// The named widget shown in the dialog on top, else in `window`.
QWidget* shownNamed(QWidget* window, const QString& name)
{
    QWidget* scope = topDialog() ? static_cast<QWidget*>(topDialog()) : window;
    for (QWidget* w : scope->findChildren<QWidget*>(name))
        if (w->isVisibleTo(scope))
            return w;
    return nullptr;
}

// Presses a button, or opens what a field that opens a picker opens.
void press(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    if (auto* field = target->findChild<QLineEdit*>())
        target = field;
    QTest::mouseClick(target, Qt::LeftButton);
}

QString locationOf(AppRoute route, const Demo& demo)
{
    const QString company = DemoSeed::tradingCompanyId();
    switch (route) {
    case AppRoute::invitation: return QStringLiteral("/ftesa/layout-check");
    case AppRoute::capture: return QStringLiteral("/capture/layout-check");
    case AppRoute::saleNew: return QStringLiteral("/sales/new");
    case AppRoute::saleDetail: return QStringLiteral("/sales/") + demo.sale;
    case AppRoute::purchaseNew: return QStringLiteral("/purchases/new");
    case AppRoute::purchaseDetail: return QStringLiteral("/purchases/") + demo.purchase;
    case AppRoute::companyNew: return QStringLiteral("/companies/new");
    case AppRoute::companyEdit: return QStringLiteral("/companies/") + company;
    case AppRoute::companyFiscal: return QStringLiteral("/companies/") + company + QStringLiteral("/fiscal");
    default: break;
    }
    QString path = pathOf(route);
    path.replace(QStringLiteral(":companyId"), company);
    return path;
}

// A visible placeholder or spinner: the page still waits for its data.
bool loading(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if ((qobject_cast<Skeleton*>(w) || qobject_cast<SkeletonCard*>(w) || qobject_cast<SkeletonList*>(w)
             || qobject_cast<SkeletonPage*>(w) || qobject_cast<ButtonSpinner*>(w))
            && w->isVisibleTo(window))
            return true;
    }
    return false;
}

size_t shapeOf(QWidget* window)
{
    size_t shape = 0;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window))
            shape = shape * 31 + qHash(w->geometry()) + 7;
    return shape;
}

// Runs the event loop until the page has its data and its layout has stopped moving (or a few
// seconds went by on a page that never comes to rest: then it is reported as never settled).
bool settle(QWidget* window)
{
    QElapsedTimer clock;
    clock.start();
    size_t last = 0;
    int still = 0;
    while (clock.elapsed() < 15000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
        // Outside a running loop, pages the router let go of are deleted only when asked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const size_t shape = shapeOf(window);
        still = (shape == last && !loading(window)) ? still + 1 : 0;
        if (still >= 4)
            return true;
        last = shape;
    }
    return false;
}

QString keyOf(const LayoutAllowance& entry)
{
    return QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(entry.kind), QString::fromUtf8(entry.widget), QString::fromUtf8(entry.why));
}

QString shotsFolder()
{
    const QString env = qEnvironmentVariable("MERIVANE_LAYOUT_SHOTS");
    return env.isEmpty() ? QDir::temp().filePath(QStringLiteral("merivane-layout-check")) : env;
}

QString fileNameOf(const QString& language, QSize size, const QString& location)
{
    QString name = location.mid(1);
    for (const QChar c : {u'/', u'?', u'&', u'=', u' ', u'>'})
        name.replace(c, u'_');
    if (name.isEmpty())
        name = QStringLiteral("home");
    return QStringLiteral("%1_%2x%3_%4.png").arg(language).arg(size.width()).arg(size.height()).arg(name);
}

class LayoutCheck {
public:
    explicit LayoutCheck(QString language)
        : language_(std::move(language))
    {
    }

    // Opens `location` and looks at it at every size.
    void look(BrassovelindApp* window, GoRouter& router, const QString& location)
    {
        // MERIVANE_LAYOUT_ONLY=/sales,/bank looks at those pages only, MERIVANE_LAYOUT_SKIP at all others
        // (while mending them).
        const QStringList only = qEnvironmentVariable("MERIVANE_LAYOUT_ONLY").split(u',', Qt::SkipEmptyParts);
        const QStringList skip = qEnvironmentVariable("MERIVANE_LAYOUT_SKIP").split(u',', Qt::SkipEmptyParts);
        if ((!only.isEmpty() && !only.contains(location)) || skip.contains(location))
            return;
        QElapsedTimer timer;
        timer.start();
        router.go(location);
        const bool settled = settle(window);
        const qint64 opened = timer.elapsed();
        qint64 probing = 0;
        if (!settled)
            report(location, windowSizes.first(), {QStringLiteral("loading"), location, QStringLiteral("never settled")}, window);
        QString expected = location;
        for (const auto& [from, to] : forwards)
            if (location == pathOf(from))
                expected = pathOf(to);
        if (router.location() != expected) {
            report(location, window->size(),
                   {QStringLiteral("route"), location, QStringLiteral("opened %1 instead").arg(router.location())}, window);
            return;
        }
        for (QSize size : windowSizes) {
            window->resize(size);
            settle(window);
            QElapsedTimer probe;
            probe.start();
            lookAt(location, size, window, size);
            probing += probe.elapsed();
        }
        if (qEnvironmentVariableIsSet("MERIVANE_LAYOUT_TRACE"))
            std::fprintf(stderr, "layout check: %s %s %lld ms (opening %lld, probing %lld, %d widgets)\n", qPrintable(language_),
                         qPrintable(location), timer.elapsed(), opened, probing, int(window->findChildren<QWidget*>().size()));
    }

    // Opens the visit's page at each size, presses its way to the state or the dialog, and looks.
    void visit(BrassovelindApp* window, GoRouter& router, const Visit& visit)
    {
        const QString name = visit.name.isEmpty() ? visit.location : visit.name;
        const QStringList only = qEnvironmentVariable("MERIVANE_LAYOUT_ONLY").split(u',', Qt::SkipEmptyParts);
        const QStringList skip = qEnvironmentVariable("MERIVANE_LAYOUT_SKIP").split(u',', Qt::SkipEmptyParts);
        if ((!only.isEmpty() && !only.contains(name) && !only.contains(visit.location)) || skip.contains(name))
            return;
        QElapsedTimer timer;
        timer.start();
        for (QSize size : windowSizes) {
            if (visit.wideOnly && size.width() < 760)
                continue;
            window->resize(size);
            router.go(visit.location);
            settle(window);
            QString missing;
            for (const QString& name : visit.presses) {
                QWidget* target = shownNamed(window, name);
                if (!target) {
                    missing = name;
                    break;
                }
                QDialog* before = topDialog();
                press(target);
                // A dialog opens a turn or two of the event loop after its button.
                QElapsedTimer opening;
                opening.start();
                while (topDialog() == before && opening.elapsed() < 1500)
                    QApplication::processEvents(QEventLoop::AllEvents, 5);
                settle(topDialog() ? static_cast<QWidget*>(topDialog()) : window);
            }
            QWidget* looked = visit.dialog ? static_cast<QWidget*>(topDialog()) : window;
            if (!missing.isEmpty() || !looked) {
                report(name, size, {QStringLiteral("route"), name,
                                    missing.isEmpty() ? QStringLiteral("no dialog opened") : QStringLiteral("nothing named '%1' to press").arg(missing)},
                       window);
                closeDialogs();
                continue;
            }
            lookAt(name, size, looked, looked == window ? size : looked->size());
            closeDialogs();
        }
        if (qEnvironmentVariableIsSet("MERIVANE_LAYOUT_TRACE"))
            std::fprintf(stderr, "layout check: %s %s %lld ms\n", qPrintable(language_), qPrintable(name), timer.elapsed());
    }

    QStringList faults;
    // The open faults this check met (their reason and widget), so a mended one is seen to leave.
    QSet<QString> seenOpen;

private:
    // Looks over `shown` (the window, or a dialog over it) while the window has `size`.
    void lookAt(const QString& location, QSize size, QWidget* shown, QSize given)
    {
        bool shot = false;
        for (const LayoutFault& fault : merivane::testing::layoutFaults(shown, given)) {
            if (merivane::testing::isAllowed(fault, allowed))
                continue;
            bool open = false;
            for (const LayoutAllowance& entry : stillOpen)
                if (merivane::testing::isAllowed(fault, {entry})) {
                    seenOpen.insert(keyOf(entry));
                    open = true;
                }
            if (open) {
                if (qEnvironmentVariableIsSet("MERIVANE_LAYOUT_TRACE"))
                    std::fprintf(stderr, "layout check: open [%s %dx%d %s] %s\n", qPrintable(language_), size.width(), size.height(),
                                 qPrintable(location), qPrintable(fault.toString()));
                continue;
            }
            report(location, size, fault, shot ? nullptr : shown);
            shot = true;
        }
        // MERIVANE_LAYOUT_ALL_SHOTS=1 writes a picture of every page and dialog looked at, for
        // looking at them as a user would.
        if (!shot && qEnvironmentVariableIsSet("MERIVANE_LAYOUT_ALL_SHOTS")) {
            QDir().mkpath(shotsFolder());
            shown->grab().save(QDir(shotsFolder()).filePath(fileNameOf(language_, size, location)));
        }
    }

    void report(const QString& location, QSize size, const LayoutFault& fault, QWidget* window)
    {
        faults << QStringLiteral("[%1 %2x%3 %4] %5").arg(language_).arg(size.width()).arg(size.height()).arg(location, fault.toString());
        if (!window)
            return;
        QDir().mkpath(shotsFolder());
        window->grab().save(QDir(shotsFolder()).filePath(fileNameOf(language_, size, location)));
    }

    QString language_;
};

} // namespace

// One test per language: each looks at every page at every size, minutes of work, so the three run
// side by side and none comes near a test's time limit on a busy machine.
class LayoutCheckIn : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutCheckIn, EveryPageIsWholeAtEverySize)
{
    const QDateTime now(QDate(2026, 3, 17), QTime(9, 0));
    const Demo demo {
        [&] {
            for (const Invoice& i : DemoSeed::invoices(now.date()))
                if (i.companyId == DemoSeed::tradingCompanyId() && i.kind == InvoiceKind::sale)
                    return i.id;
            return QString();
        }(),
        [&] {
            for (const Invoice& i : DemoSeed::invoices(now.date()))
                if (i.companyId == DemoSeed::tradingCompanyId() && i.kind == InvoiceKind::purchase)
                    return i.id;
            return QString();
        }(),
        [&] {
            for (const Invoice& i : DemoSeed::invoices(now.date()))
                if (i.companyId == DemoSeed::tradingCompanyId() && i.kind == InvoiceKind::sale && !i.lines.isEmpty() && !i.returnOf
                    && (i.status == InvoiceStatus::issued || i.status == InvoiceStatus::partiallyPaid))
                    return i.id;
            return QString();
        }(),
        [&] {
            QMap<QString, int> documents;
            for (const Invoice& i : DemoSeed::invoices(now.date()))
                if (i.companyId == DemoSeed::tradingCompanyId() && !i.partnerId.isEmpty())
                    ++documents[i.partnerId];
            QString most;
            for (auto it = documents.cbegin(); it != documents.cend(); ++it)
                if (most.isEmpty() || it.value() > documents.value(most))
                    most = it.key();
            return most;
        }(),
    };
    ASSERT_FALSE(demo.openSale.isEmpty()) << "the demo has an open sale";
    ASSERT_FALSE(demo.partner.isEmpty()) << "the demo has partners with documents";
    QStringList faults;
    QSet<QString> seenOpen;
    const char* language = GetParam();
    merivane::testing::TemporaryPreferences prefs;
    prefs.store()->setText(PreferenceKeys::locale, QString::fromLatin1(language));
    prefs.store()->setText(PreferenceKeys::themeMode, QString::fromLatin1(qstrcmp(language, "en") == 0 ? "light" : "dark"));
    prefs.store()->flush();
    auto auth = std::make_shared<LocalAuthRepository>();
    auto session = startMerivane({prefs.path(), QStringLiteral("/sign-in"),
                                  {authRepositoryProvider.overrideWithValue(auth), merivane::testing::fixedClockAt(now)}});
    if (session->container->read(backendProvider) != Backend::local)
        GTEST_SKIP() << "the demo data exists on the demo backend only";
    session->window->resize(windowSizes.first());
    session->window->show();
    auto router = session->container->read(goRouterProvider);
    LayoutCheck check {QString::fromLatin1(language)};
    for (AppRoute route : signedOut)
        check.look(session->window.get(), *router, locationOf(route, demo));

    const DemoAuthSettings account = demoAuthSettings();
    merivane::testing::await(auth->signIn(account.email, account.password));
    // Staff land on the console once; the pages follow from there.
    ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return router->location() == pathOf(AppRoute::staffConsole); }));
    // The pages show the company with the most documents, partners and employees: a page looked
    // at over a nearly empty company hides the faults of full tables.
    merivane::testing::await(session->container->notifier(selectedCompanyIdProvider).select(DemoSeed::tradingCompanyId()));
    for (AppRoute route : allAppRoutes()) {
        if (!unreachable.contains(route) && !signedOut.contains(route))
            check.look(session->window.get(), *router, locationOf(route, demo));
    }
    check.look(session->window.get(), *router, QStringLiteral("/sales/%1/edit").arg(demo.sale));
    for (const Visit& visit : visitsOf(demo))
        check.visit(session->window.get(), *router, visit);
    session->window->resize(windowSizes.first());
    faults << check.faults;
    seenOpen.unite(check.seenOpen);
    // An open fault that no page shows any more in this language has been mended: it leaves the
    // list. (Only a run over every page can tell.)
    if (qEnvironmentVariable("MERIVANE_LAYOUT_ONLY").isEmpty() && qEnvironmentVariable("MERIVANE_LAYOUT_SKIP").isEmpty()) {
        for (const LayoutAllowance& entry : stillOpen) {
            EXPECT_TRUE(seenOpen.contains(keyOf(entry)))
                << "no page shows '" << entry.why << "' (" << entry.kind << " " << entry.widget << ") any more: take it off the open list";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults (pictures in " << shotsFolder().toStdString()
                                  << "):\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LayoutCheckIn, ::testing::Values("sq", "en", "sr"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
