#include "app/startup.h"

#include "app/first_frame_probe.h"
#include "app/merivane_application.h"
#include "app/session_links.h"
#include "app/single_instance.h"
#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/observers/provider_logger.h"
#include "core/platform/local_time_zone.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/auth_client.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"
#include "features/companies/presentation/client_search.h"
#include "features/demo/data/demo_starting_rows.h"
#include "routing/app_router.h"
#include "routing/deep_links.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace merivane {

std::unique_ptr<AppSession> startMerivane(const StartOptions& options)
{
    // Locale data for dates and numbers comes with Qt (CLDR); nothing to load.
    auto store = PreferencesStore::open(options.preferencesPath.isEmpty() ? PreferencesStore::defaultPath()
                                                                          : options.preferencesPath);
    if (isHosted(backend())) {
        const BackendSettings settings = AppConfig::backendSettings();
        if (!settings.isComplete())
            fail(QStringLiteral("This build uses the hosted backend, but its address and publishable key are not "
                                "set. Set MERIVANE_SUPABASE_URL and MERIVANE_SUPABASE_PUBLISHABLE_KEY, or write "
                                "them to backend.ini (see the README)."));
        SupabaseClient::initialize(settings);
    }
    std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(store)};
    if (!options.initialLocation.isEmpty())
        overrides.push_back(initialLocationProvider.overrideWithValue(options.initialLocation));
    // The demo backend's repositories start with the demo content; the given overrides come after,
    // so a tool or test may replace any of it.
    if (!isHosted(backend())) {
        const std::vector<Override> demo = demoStartingRows();
        overrides.insert(overrides.end(), demo.begin(), demo.end());
    }
    bool guardGiven = false;
    for (const auto& o : options.extraOverrides) {
        guardGiven = guardGiven || o.target == clientChangeGuardProvider.def();
        overrides.push_back(o);
    }
    // Forms ask the shell's client-change guard before they change a client's data.
    if (!guardGiven)
        overrides.push_back(clientChangeGuardProvider.overrideWithValue(ClientChangeGuard(confirmClientChange)));
    auto session = std::make_unique<AppSession>();
    session->container = std::make_unique<ProviderContainer>(
        std::move(overrides), std::vector<std::shared_ptr<ProviderObserver>> {std::make_shared<ProviderLogger>()});
    session->window = std::make_unique<BrassovelindApp>();
    setProviderContainer(session->window.get(), session->container.get());
    session->window->restoreKeptGeometry();
    if (const QString kept = store->damagedCopyPath(); !kept.isEmpty()) {
        // In the language of the system when Merivane speaks it: the chosen one was in the lost file.
        const QString system = QLocale::system().name();
        const auto l10n = isSupportedAppLocale(system) ? lookupAppL10n(system) : session->container->read(appL10nProvider);
        session->startNotice = preferencesResetNotice(*l10n, kept);
    }
    // From now on links into the application that the platform hands over open in the router, and
    // those of password-reset mails sign the user in through the hosted client.
    const std::shared_ptr<DeepLinks> links = session->container->read(deepLinksProvider);
    if (isHosted(backend()))
        handSessionLinksTo(*links, session->container->read(authClientProvider), session->window.get());
    return session;
}

QString preferencesResetNotice(const AppL10n& l10n, const QString& keptAt)
{
    return l10n
        .translate("Startup", "The settings file was damaged, so your settings were reset to their defaults. The old file was kept "
              "at %1.")
        .arg(QDir::toNativeSeparators(keptAt));
}

namespace {

// The longest the window waits for its first page to settle before it shows all the same.
constexpr int longestSettlingMs = 1500;

// The link of the application's scheme that started the program, if any.
QString startLinkOf(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (QUrl(argument).scheme().compare(appLinkScheme, Qt::CaseInsensitive) == 0)
            return argument;
    }
    return QString();
}

void raise(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// Builds the consumer widgets inside `window` that will show with it (the pages the router put
// there), parents first, as they would build on being shown. Built before the window shows, they are
// laid out once with their texts, while hidden; built as they are shown, each label that appears lays
// out every shown ancestor at once, and the window is laid out again after. Widgets hidden inside
// the window (a stack's other pages) still build when they are first shown. A widget that already
// built itself (in its constructor, say) is not built again. A build may delete a later one.
void buildPagesIn(QWidget* window)
{
    QList<QPointer<ConsumerWidget>> consumers;
    for (ConsumerWidget* consumer : window->findChildren<ConsumerWidget*>())
        consumers.append(consumer);
    for (const QPointer<ConsumerWidget>& consumer : consumers) {
        if (consumer && consumer->isVisibleTo(window) && consumer->needsBuild())
            consumer->buildNow();
    }
}

// The libraries this program has mapped, one path a line.
void writeMappedLibraries(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSaveFile file(path);
    if (!maps.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
        return;
    QSet<QByteArray> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains(".so") && !seen.contains(line.mid(at))) {
            seen.insert(line.mid(at));
            file.write(line.mid(at) + '\n');
        }
    }
    file.commit();
}

// Hooks for the tests that start the built program: with MERIVANE_TEST_HOOKS_DIR set, the program
// writes its router location to "location" in that folder after every navigation, and closes its
// window once a file "close" appears there.
void installTestHooks(AppSession& session)
{
    const QString folder = qEnvironmentVariable("MERIVANE_TEST_HOOKS_DIR");
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    if (auto router = session.container->read(goRouterProvider)) {
        auto write = [dir, router = router.get()] {
            QSaveFile file(dir.filePath(QStringLiteral("location")));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(router->location().toUtf8());
                file.commit();
            }
        };
        QObject::connect(router.get(), &GoRouter::changed, session.window.get(), write);
        write();
    }
    // The libraries the program has mapped when its first frame is drawn, and again as it closes.
    afterFirstFrame(session.window.get(), [dir] { writeMappedLibraries(dir.filePath(QStringLiteral("libraries"))); });
    auto* poll = new QTimer(session.window.get());
    QObject::connect(poll, &QTimer::timeout, session.window.get(), [dir, window = session.window.get()] {
        if (!QFile::exists(dir.filePath(QStringLiteral("close"))))
            return;
        writeMappedLibraries(dir.filePath(QStringLiteral("libraries")));
        window->close();
    });
    poll->start(50);
}

} // namespace

int runMerivane(int argc, char** argv)
{
    markStartStep("main");
    pinSystemTimeZoneFile();
    MerivaneApplication app(argc, argv);
    markStartStep("application");
    QApplication::setApplicationName(QStringLiteral("Merivane"));
    QApplication::setOrganizationName(QStringLiteral("Merivane"));
    QApplication::setQuitOnLastWindowClosed(true);
    // A link that started the program arrives as an argument. When the program already runs on
    // these preferences, the link goes to it and this start ends.
    const QString startLink = startLinkOf(QApplication::arguments());
    const QString serverName = instanceServerName(PreferencesStore::defaultPath());
    SingleInstance instance(serverName);
    const bool runsAlone = instance.lock();
    if (!runsAlone && SingleInstance::handOffWhenServed(serverName, startLink))
        return 0;
    std::unique_ptr<AppSession> session;
    try {
        session = startMerivane({});
    } catch (...) {
        // Before the event loop runs: this box's own loop is the only one.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Merivane"), QString(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(errorMessageOf(std::current_exception()));
        box.exec();
        return 1;
    }
    const std::shared_ptr<DeepLinks> links = session->container->read(deepLinksProvider);
    QObject::connect(&instance, &SingleInstance::activated, session->window.get(),
                     [window = session->window.get()] { raise(window); });
    QObject::connect(&instance, &SingleInstance::linkReceived, links.get(), &DeepLinks::open);
    // Later starts find this one through its local socket, served once the window is on screen (a
    // later start waits for it meanwhile), so the first frame waits for nothing else. A program that holds no lock (another one
    // holds it and took no link) serves nothing. Set before the test hooks, whose look at the first
    // frame then comes first.
    if (runsAlone) {
        afterFirstFrame(session->window.get(), [&instance] {
            if (instance.listen() == SingleInstance::Listening::anotherServes)
                qWarning("Another Merivane serves these preferences: links go to it");
        });
    }
    installTestHooks(*session);
    // The first page is built into the window before it shows, so that the first frame already
    // shows it in its final layout.
    session->window->buildNow();
    markStartStep("built");
    installFirstFrameProbe(session->window.get());
    auto presented = std::make_shared<bool>(false);
    const auto present = [presented, window = session->window.get(), notice = session->startNotice, startLink, links] {
        if (std::exchange(*presented, true))
            return;
        // The first page fills in its texts before the window lays itself out to show, and what
        // that leaves to lay out settles before the window is first drawn: the first frame is
        // drawn once, already in its final layout.
        buildPagesIn(window);
        window->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!notice.isEmpty())
            plainMessageBox(QMessageBox::Information, QStringLiteral("Merivane"), notice, window)->open();
        if (!startLink.isEmpty())
            links->open(QUrl(startLink));
    };
    // Where the first page waits for the stored session (the hosted backend reads it from the
    // keychain), the window shows once the router has settled, so that its first frame is the page
    // and not an empty frame before it; a keychain that does not answer delays it a moment at most.
    const std::shared_ptr<GoRouter> router = session->container->read(goRouterProvider);
    if (router && router->settling()) {
        QObject::connect(router.get(), &GoRouter::changed, session->window.get(), [present, router = router.get()] {
            if (!router->settling())
                present();
        });
        QTimer::singleShot(longestSettlingMs, session->window.get(), present);
    } else {
        present();
    }
    const int code = QApplication::exec();
    session->window.reset();
    session->container.reset();
    return code;
}

} // namespace merivane
