#include "app/startup.h"

#include "app/session_links.h"
#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/observers/provider_logger.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/auth_client.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/form_sheet.h"
#include "features/shell/presentation/client_search.h"
#include "routing/app_router.h"
#include "routing/deep_links.h"

#include <QApplication>
#include <QMessageBox>
#include <QUrl>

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
    // From now on links into the application that the platform hands over open in the router, and
    // those of password-reset mails sign the user in through the hosted client.
    const std::shared_ptr<DeepLinks> links = session->container->read(deepLinksProvider);
    if (isHosted(backend()))
        handSessionLinksTo(*links, session->container->read(authClientProvider), session->window.get());
    return session;
}

int runMerivane(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merivane"));
    QApplication::setOrganizationName(QStringLiteral("Merivane"));
    QApplication::setQuitOnLastWindowClosed(true);
    std::unique_ptr<AppSession> session;
    try {
        session = startMerivane({});
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Merivane"), errorMessageOf(std::current_exception()));
        return 1;
    }
    session->window->show();
    // A link that started the program arrives as an argument.
    for (const QString& argument : QApplication::arguments().mid(1)) {
        const QUrl link(argument);
        if (link.scheme() == appLinkScheme)
            session->container->read(deepLinksProvider)->open(link);
    }
    const int code = QApplication::exec();
    session->window.reset();
    session->container.reset();
    return code;
}

} // namespace merivane
