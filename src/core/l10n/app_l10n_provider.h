#pragma once
// The current AppL10n: the texts of the language chosen in the preferences.
#include "core/l10n/app_l10n.h"
#include "core/state/providers.h"

namespace merivane {

// Follows localeControllerProvider; a stored language that is not supported reads as Albanian.
//     const auto l10n = ref.watch(appL10nProvider);
//     title->setText(l10n->translate("AppL10nProvider", "Invoices"));
extern const Provider<std::shared_ptr<const AppL10n>> appL10nProvider;

// The current texts where no preferences may be open (a controller in a container built without
// them): the chosen language's, else the default language's.
std::shared_ptr<const AppL10n> currentAppL10n(Ref& ref);
std::shared_ptr<const AppL10n> currentAppL10n(ProviderContainer& container);

} // namespace merivane
