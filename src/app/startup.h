#pragma once
// Start-up: opens the preferences, initialises the hosted client when this build uses it, hands the
// demo backend's repositories their starting content, and runs the root view inside one provider
// container.
#include "app/brassovelind_app.h"
#include "core/l10n/app_l10n.h"
#include "core/state/provider_container.h"

#include <memory>

namespace merivane {

struct StartOptions {
    QString preferencesPath; // empty: the user's own preferences file
    QString initialLocation; // empty: where the router starts by itself
    std::vector<Override> extraOverrides; // tools and tests only; they win over the demo content
};

// A running application: the container owns every provider; the window is the root view.
struct AppSession {
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<BrassovelindApp> window;
    // What the user must be told once the window shows (the settings were reset); empty when nothing.
    QString startNotice;
};

// The notice that the settings file was damaged and reset, naming where the damaged file is kept.
QString preferencesResetNotice(const AppL10n& l10n, const QString& keptAt);

// Runs the start-up steps after the application object exists. Throws AppException with a message
// for the user when the preferences cannot be read or the hosted backend is not configured; a
// damaged preferences file is set aside, and the session starts with defaults and a notice.
std::unique_ptr<AppSession> startMerivane(const StartOptions& options);

// The whole program: application object, start-up, event loop. Returns the exit code.
int runMerivane(int argc, char** argv);

} // namespace merivane
