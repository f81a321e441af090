// Every page of the route table on the demo data, at four window sizes and in the three languages,
// looked over by the layout probe. A page that shows a fault is written as a PNG to
// $MERIVANE_LAYOUT_SHOTS (else merivane-layout-check in the temporary folder), outside the sources.
#include "layout/layout_probe.h"

#include "app/startup.h"
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_service.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/skeleton.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/demo/domain/demo_seed.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::LayoutAllowance;
using merivane::testing::LayoutFault;

namespace {

const QList<QSize> windowSizes {{1366, 768}, {1280, 800}, {1000, 800}, {700, 900}};

// The places where the design cuts on purpose.
const QList<LayoutAllowance> allowed {
    {"cut", "QLabel#qt_", "Qt's own parts"},
};

// Faults this check found that are not mended yet. Each one mended leaves this list; a fault that
// is on neither list fails the check.
const QList<LayoutAllowance> stillOpen {
};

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
};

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
    name.replace(u'/', u'_');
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
            bool shot = false;
            QElapsedTimer probe;
            probe.start();
            const QList<LayoutFault> found = merivane::testing::layoutFaults(window, size);
            probing += probe.elapsed();
            for (const LayoutFault& fault : found) {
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
                report(location, size, fault, shot ? nullptr : window);
                shot = true;
            }
        }
        if (qEnvironmentVariableIsSet("MERIVANE_LAYOUT_TRACE"))
            std::fprintf(stderr, "layout check: %s %s %lld ms (opening %lld, probing %lld, %d widgets)\n", qPrintable(language_),
                         qPrintable(location), timer.elapsed(), opened, probing, int(window->findChildren<QWidget*>().size()));
    }

    QStringList faults;
    // The open faults this check met (their reason and widget), so a mended one is seen to leave.
    QSet<QString> seenOpen;

private:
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

TEST(LayoutCheck, EveryPageIsWholeAtEverySizeInEveryLanguage)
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
    };
    QStringList faults;
    QSet<QString> seenOpen;
    for (const char* language : {"sq", "en", "sr"}) {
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
        for (AppRoute route : allAppRoutes()) {
            if (!unreachable.contains(route) && !signedOut.contains(route))
                check.look(session->window.get(), *router, locationOf(route, demo));
        }
        check.look(session->window.get(), *router, QStringLiteral("/sales/%1/edit").arg(demo.sale));
        faults << check.faults;
        seenOpen.unite(check.seenOpen);
    }
    // An open fault that no page shows any more has been mended: it leaves the list. (Only a run
    // over every page can tell.)
    if (qEnvironmentVariable("MERIVANE_LAYOUT_ONLY").isEmpty() && qEnvironmentVariable("MERIVANE_LAYOUT_SKIP").isEmpty()) {
        for (const LayoutAllowance& entry : stillOpen) {
            EXPECT_TRUE(seenOpen.contains(keyOf(entry)))
                << "no page shows '" << entry.why << "' (" << entry.kind << " " << entry.widget << ") any more: take it off the open list";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults (pictures in " << shotsFolder().toStdString()
                                  << "):\n" << faults.join(u'\n').toStdString();
}
