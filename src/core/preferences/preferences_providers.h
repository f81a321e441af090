#pragma once
// The providers of the preferences store and of the user's theme, language and rail choices.
#include "core/preferences/preferences_service.h"
#include "core/state/providers.h"

namespace merivane {

// Start-up overrides this with the store it opened; without the override it fails.
extern const Provider<std::shared_ptr<PreferencesStore>> sharedPreferencesProvider;
extern const Provider<std::shared_ptr<PreferencesService>> preferencesServiceProvider;

// The UI theme mode; set() changes the state first, then stores it.
class ThemeModeController : public Notifier<ThemeMode> {
public:
    ThemeMode build() override;
    QCoro::Task<> set(ThemeMode mode);
};

// The UI language code ("sq" unless the user chose otherwise); set() changes the state first.
class LocaleController : public Notifier<QString> {
public:
    QString build() override;
    QCoro::Task<> set(QString languageCode);
};

// Whether the navigation rail is collapsed; toggle() flips it and stores it without waiting.
class RailCollapsed : public Notifier<bool> {
public:
    bool build() override;
    void toggle();
};

extern const NotifierProvider<ThemeModeController> themeModeControllerProvider;
extern const NotifierProvider<LocaleController> localeControllerProvider;
extern const NotifierProvider<RailCollapsed> railCollapsedProvider;

} // namespace merivane
