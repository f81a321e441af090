/*
 * Decides for each requested location whether it may open or which page takes its place.
 * AppRedirect gathers the present state from the providers into plain facts, and redirectFor turns
 * location and facts into a path, or into nothing when the location may stay. The order of its
 * checks is the policy: session, open links, sign-in, password recovery, staff role, then
 * companies and applications. Its one memory between calls is the staffHop flag, which AppRedirect
 * keeps. listenForRedirectFacts calls back when a watched provider changes, so that the decision
 * can be made again.
 */
#include "routing/app_redirect.h"

#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "routing/app_route.h"

#include <QUrl>

#include <algorithm>

namespace merivane {

namespace {
bool isAuthPage(const QString& location)
{
    return location == pathOf(AppRoute::signIn) || location == pathOf(AppRoute::signUp)
        || location == pathOf(AppRoute::forgotPassword);
}

// The value of a fact as it stands now. While a provider reloads (after the user changed, say) it
// still holds the value it had for the previous user; that value does not count.
template <class T>
const T* settled(const AsyncValue<T>& value)
{
    // A reload counts as not known, even though the old value is still there.
    return value.isLoading() ? nullptr : value.valueOrNull();
}
// The result points into the value passed in, so a temporary would leave it dangling. Deleting
// this overload forces callers to keep the AsyncValue in a local first.
template <class T>
const T* settled(const AsyncValue<T>&& value) = delete;

// Links that open for everyone, signed in or not: a phone capturing a stamp, an invitation.
bool isOpenLink(const QString& location)
{
    return location.startsWith(QLatin1String("/capture/")) || location.startsWith(QLatin1String("/ftesa/"));
}
} // namespace

bool ownerCannotOpen(const QString& location)
{
    // These two are compared whole, while the routes below match by prefix and so cover the pages
    // beneath them too.
    if (location == pathOf(AppRoute::home) || location == pathOf(AppRoute::welcome))
        return true;
    for (AppRoute route : {AppRoute::officeBoard, AppRoute::declarations, AppRoute::books, AppRoute::analysis,
                           AppRoute::photoToExcel, AppRoute::importHub, AppRoute::companies, AppRoute::report}) {
        if (location.startsWith(pathOf(route)))
            return true;
    }
    return false;
}

std::optional<QString> redirectFor(const QString& location, const RedirectFacts& facts, bool& staffHop)
{
    const QString home = pathOf(AppRoute::home);
    const QString welcome = pathOf(AppRoute::welcome);
    const QString pending = pathOf(AppRoute::applicationPending);
    const QString newPassword = pathOf(AppRoute::newPassword);
    const QString staffConsole = pathOf(AppRoute::staffConsole);

    // Nothing is decided before the session is known; otherwise a signed-in user would be sent to
    // the sign-in page during start.
    if (facts.authLoading)
        return std::nullopt;
    // Must stand before the sign-in check, or these links would end at the sign-in page.
    if (isOpenLink(location))
        return std::nullopt;
    if (!facts.signedIn) {
        // Signing out resets the flag, so the next staff sign-in is led to the console again.
        staffHop = false;
        return isAuthPage(location) ? std::nullopt : std::optional(pathOf(AppRoute::signIn));
    }
    // During a password recovery the new password page is the only one open, apart from the open
    // links above.
    if (facts.recovering)
        return location == newPassword ? std::nullopt : std::optional(newPassword);
    if (location == newPassword)
        return home;
    // The role decides much of what follows, so the location stays as it is until the role is
    // known.
    if (facts.staffLoading)
        return std::nullopt;
    if (isAuthPage(location)) {
        if (facts.isOwner)
            return pathOf(AppRoute::client);
        return facts.freshSignUp ? welcome : home;
    }

    // Each part is needed: companiesLoaded keeps a list that is still loading from passing for an
    // empty one, and staff and owners never count as applicants.
    const bool noCompanies = facts.applyMode && !facts.isStaff && !facts.isOwner && facts.companiesLoaded
        && !facts.hasCompanies;
    if (!noCompanies && facts.isOwner && ownerCannotOpen(location))
        return pathOf(AppRoute::client);
    // ownerCannotOpen is also true for home, so without the test for home this would send home to
    // itself.
    if (!noCompanies && !facts.isOwner && facts.firmIsNotOffice && location != home && ownerCannotOpen(location))
        return home;
    if (noCompanies) {
        if (location == welcome || location == pending || location == pathOf(AppRoute::install)) {
            if (location == welcome && facts.hasPendingApplication)
                return pending;
            return std::nullopt;
        }
        // Waits here because choosing between the two pages too early could show the welcome page
        // to someone who has already applied.
        if (!facts.applicationsLoaded)
            return std::nullopt;
        return facts.hasApplications ? pending : welcome;
    }
    if (facts.isStaff && (location == welcome || location == pending)) {
        staffHop = true;
        return staffConsole;
    }
    // Staff are taken from home to the console once. The first visit finds staffHop false, sets it
    // and redirects; the next finds it true and home opens. The branch above sets it too, so home
    // is free after that hop as well.
    if (facts.isStaff && location == home && !staffHop) {
        staffHop = true;
        return staffConsole;
    }
    // Only someone not counted as a company-less applicant gets this far, so the waiting page has
    // nothing to tell them.
    if (location == pending && facts.companiesLoaded)
        return home;
    return std::nullopt;
}

bool AppRedirect::waitsForSession(const QString& location)
{
    if (!ref_.mounted())
        return false;
    const AsyncValue<AppUserPtr> auth = ref_.read(authStateChangesProvider);
    // Only the path is compared, so a query after it doesn't matter. A session that reloads but
    // still has a value doesn't wait.
    return auth.isLoading() && !auth.hasValue() && !isOpenLink(QUrl(location).path());
}

RedirectFacts AppRedirect::facts()
{
    RedirectFacts facts;
    const AsyncValue<AppUserPtr> auth = ref_.read(authStateChangesProvider);
    // Only the first load counts as loading; a reload that still holds a user keeps the session
    // usable.
    facts.authLoading = auth.isLoading() && !auth.hasValue();
    const AppUserPtr user = auth.valueOr(nullptr);
    facts.signedIn = bool(user);
    facts.isOwner = user && user->isOwner();
    if (const auto repository = ref_.read(authRepositoryProvider))
        facts.recovering = repository->isRecovering();
    facts.freshSignUp = ref_.read(freshSignUpProvider);

    const AsyncValue<bool> staff = ref_.read(isStaffProvider);
    // Unlike the session, any reload counts here, so the role of a previous user is not applied to
    // the next one.
    facts.staffLoading = staff.isLoading();
    facts.isStaff = staff.valueOr(false);

    const AsyncValue<QList<Company>> companiesState = ref_.read(companiesStreamProvider);
    const QList<Company>* companies = settled(companiesState);
    // A null pointer means not known yet, and an empty list means known to have none; the two
    // facts keep these apart.
    facts.companiesLoaded = companies;
    facts.hasCompanies = companies && !companies->isEmpty();

    const AsyncValue<QList<CompanyApplication>> applicationsState = ref_.read(myApplicationsProvider);
    const QList<CompanyApplication>* applications = settled(applicationsState);
    facts.applicationsLoaded = applications;
    facts.hasApplications = applications && !applications->isEmpty();
    facts.hasPendingApplication = applications
        && std::any_of(applications->begin(), applications->end(),
                       [](const CompanyApplication& a) { return a.isPending(); });

    facts.applyMode = ref_.read(applyModeProvider);
    const AsyncValue<bool> office = ref_.read(firmIsOfficeProvider);
    // True only once the answer is known to be no. While it loads this stays false, so nobody is
    // sent away on a guess.
    facts.firmIsNotOffice = settled(office) && !*settled(office);
    return facts;
}

std::optional<QString> AppRedirect::operator()(const QString& location)
{
    // The providers may only be read while the ref is mounted; after that the location is left
    // alone.
    if (!ref_.mounted())
        return std::nullopt;
    return redirectFor(location, facts(), staffHop_);
}

// Each listener ignores the value it is handed and only calls refresh, since facts() reads the
// providers anew. The callback is copied into each one, so it outlives this call.
void listenForRedirectFacts(Ref& ref, std::function<void()> refresh)
{
    ref.listen(authStateChangesProvider, [refresh](const AsyncValue<AppUserPtr>&) { refresh(); }, true);
    ref.listen(companiesStreamProvider, [refresh](const AsyncValue<QList<Company>>&) { refresh(); });
    ref.listen(myApplicationsProvider, [refresh](const AsyncValue<QList<CompanyApplication>>&) { refresh(); });
    ref.listen(isStaffProvider, [refresh](const AsyncValue<bool>&) { refresh(); });
    ref.listen(applyModeProvider, [refresh](const bool&) { refresh(); });
    ref.listen(firmIsOfficeProvider, [refresh](const AsyncValue<bool>&) { refresh(); });
    ref.listen(officeCompanyIdProvider, [refresh](const AsyncValue<std::optional<QString>>&) { refresh(); });
}

} // namespace merivane
