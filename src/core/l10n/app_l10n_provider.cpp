/*
 * Turns the locale held by localeControllerProvider into an AppL10n, replacing an unsupported one
 * by the first supported locale, and lets currentAppL10n fall back to that same language when the
 * provider cannot be read.
 */
#include "core/l10n/app_l10n_provider.h"

#include "core/preferences/preferences_providers.h"

namespace merivane {

const Provider<std::shared_ptr<const AppL10n>> appL10nProvider =
    Provider<std::shared_ptr<const AppL10n>>("appL10nProvider", [](Ref& ref) {
        const QString code = ref.watch(localeControllerProvider);
        return lookupAppL10n(isSupportedAppLocale(code) ? code : supportedAppLocales().first());
    }).keepAlive();

std::shared_ptr<const AppL10n> currentAppL10n(Ref& ref)
{
    // Any std::exception from the read leads to the default texts instead of reaching the caller.
    try {
        return ref.read(appL10nProvider);
    } catch (const std::exception&) {
        return lookupAppL10n(supportedAppLocales().first());
    }
}

std::shared_ptr<const AppL10n> currentAppL10n(ProviderContainer& container)
{
    try {
        return container.read(appL10nProvider);
    } catch (const std::exception&) {
        return lookupAppL10n(supportedAppLocales().first());
    }
}

} // namespace merivane
