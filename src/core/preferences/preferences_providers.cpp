/*
 * Connects the stored preferences to the state that the interface watches. Each build() reads the
 * start value, and each change sets the state before it writes, so watchers do not wait for the
 * disk. Theme and language go through PreferencesService, while the rail's flag goes straight to
 * the store. The store's provider has to be overridden before the others are read.
 */
#include "core/preferences/preferences_providers.h"

#include "core/async/errors.h"

#include <QDebug>

namespace merivane {

const Provider<std::shared_ptr<PreferencesStore>> sharedPreferencesProvider =
    Provider<std::shared_ptr<PreferencesStore>>("sharedPreferencesProvider", [](Ref&) -> std::shared_ptr<PreferencesStore> {
        throw AppException(QStringLiteral("sharedPreferencesProvider must be overridden"));
    }).keepAlive();

const Provider<std::shared_ptr<PreferencesService>> preferencesServiceProvider =
    Provider<std::shared_ptr<PreferencesService>>("preferencesServiceProvider", [](Ref& ref) {
        return std::make_shared<PreferencesService>(ref.watch(sharedPreferencesProvider));
    }).keepAlive();

ThemeMode ThemeModeController::build()
{
    return ref().watch(preferencesServiceProvider)->readThemeMode();
}

QCoro::Task<> ThemeModeController::set(ThemeMode mode)
{
    setState(mode);
    // The local shared pointer keeps the service alive until the awaited write has finished.
    auto service = ref().read(preferencesServiceProvider);
    co_await service->writeThemeMode(mode);
}

QString LocaleController::build()
{
    // readLocale gives nothing both for a missing code and for an unsupported one, so either case
    // starts in "sq".
    return ref().watch(preferencesServiceProvider)->readLocale().value_or(QStringLiteral("sq"));
}

QCoro::Task<> LocaleController::set(QString languageCode)
{
    // The code is not checked here: an unsupported one would hold for this run, then be dropped by
    // readLocale at the next start.
    setState(languageCode);
    auto service = ref().read(preferencesServiceProvider);
    co_await service->writeLocale(languageCode);
}

bool RailCollapsed::build()
{
    return ref().watch(sharedPreferencesProvider)->boolean(PreferenceKeys::railCollapsed).value_or(false);
}

void RailCollapsed::toggle()
{
    const bool collapsed = !state();
    setState(collapsed);
    auto store = ref().read(sharedPreferencesProvider);
    store->setBoolean(PreferenceKeys::railCollapsed, collapsed);
    // writeThemeMode and writeLocale catch a failed flush inside the service. This call goes to
    // the store directly, so without its own catch the exception would leave toggle() after the
    // state had already changed.
    try {
        store->flush();
    } catch (const std::exception& e) {
        // The rail's state is a convenience: a failed write only means it is not remembered.
        qWarning() << "rail state not saved:" << e.what();
    }
}

const NotifierProvider<ThemeModeController> themeModeControllerProvider =
    NotifierProvider<ThemeModeController>("themeModeControllerProvider").keepAlive();
const NotifierProvider<LocaleController> localeControllerProvider =
    NotifierProvider<LocaleController>("localeControllerProvider").keepAlive();
// Declared without a name: it is logged under its type's name.
const NotifierProvider<RailCollapsed> railCollapsedProvider = NotifierProvider<RailCollapsed>().keepAlive();

} // namespace merivane
