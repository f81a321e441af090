#pragma once
// Where a user may go: the redirect rules that run before every page is shown. Signed-out users go
// to sign in, a user back from a password-recovery link sets a new password, a fresh sign-up goes
// through the welcome journey, a user of the hosted backend without companies applies for one, a
// client owner stays in his client workspace, and staff visit the staff console once per sign-in.
#include "core/state/providers.h"

#include <optional>

namespace merivane {

// True for the office pages that a client owner (and a firm that is not an accounting office)
// may not open: "/", "/welcome" and everything under the office's own sections.
bool ownerCannotOpen(const QString& location);

// What the rules read, as it stands when they run.
struct RedirectFacts {
    bool authLoading = false; // the sign-in state has not delivered its first value
    bool signedIn = false;
    bool isOwner = false;     // a client-side user bound to one company
    bool recovering = false;  // back from a password-recovery link, no new password yet
    bool freshSignUp = false; // the session began with a sign-up
    bool staffLoading = false;
    bool isStaff = false;     // a check without a value counts as not staff
    bool companiesLoaded = false;
    bool hasCompanies = false;
    bool applicationsLoaded = false;
    bool hasApplications = false;
    bool hasPendingApplication = false;
    bool applyMode = false;
    bool firmIsNotOffice = false; // only a loaded "no"; an office flag still loading counts as an office
};

// The rules themselves: where to go from `location` (a path without its query), or none to stay.
// `staffHop` remembers that the staff console was shown since the last sign-in.
std::optional<QString> redirectFor(const QString& location, const RedirectFacts& facts, bool& staffHop);

// The redirect of the application's router: reads the facts from the providers each time it runs
// and keeps the staff-hop flag for the life of the router.
class AppRedirect {
public:
    explicit AppRedirect(Ref ref)
        : ref_(std::move(ref))
    {
    }
    std::optional<QString> operator()(const QString& location);
    RedirectFacts facts();
    // While the session is still being read, nothing but a link open to everyone can be shown.
    bool waitsForSession(const QString& location);

private:
    Ref ref_;
    bool staffHop_ = false;
};

// Makes the router ask the redirect again whenever one of the facts it reads may have changed.
// Called from the router provider's body; the listening ends with that provider.
void listenForRedirectFacts(Ref& ref, std::function<void()> refresh);

} // namespace merivane
