/*
 * Builds companies and users for tests and runs a provider container around them, with preferences
 * and a companies repository of its own. Tests act through the container's providers and then call
 * companies() to read the list as the stream delivers it.
 */
#pragma once
// A demo-backend container signed in as a chosen user, over a chosen list of companies.
#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "support/test_support.h"

namespace merivane::companies_fixture {

using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

// Ids are read as Latin-1 but the name as UTF-8, so only the name may hold letters such as "ë".
inline Company company(const char* id, const char* firm, const char* name)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QString::fromLatin1(firm);
    c.name = QString::fromUtf8(name);
    return c;
}

inline QStringList namesOf(const QList<Company>& companies)
{
    QStringList names;
    for (const Company& c : companies)
        names.append(c.name);
    return names;
}

inline AppUserPtr userWith(std::optional<QString> team, QString role = QStringLiteral("accountant"),
                    std::optional<QString> companyId = std::nullopt)
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), std::move(team)};
    user.role = std::move(role);
    user.companyId = std::move(companyId);
    return std::make_shared<const AppUser>(user);
}

// A demo-backend container signed in as `user`, whose companies repository starts with `companies`.
struct DemoApp {
    // Must stay declared before the container: members are initialised in this order, and
    // overridesFor() uses the preferences while the container is being built.
    merivane::testing::TemporaryPreferences prefs;
    ProviderContainer container;

    DemoApp(AppUserPtr user, QList<Company> companies, std::vector<Override> extra = {})
        : container(overridesFor(std::move(user), std::move(companies), std::move(extra)))
    {
    }

    // Runs before the container exists, so it may touch no member but prefs.
    std::vector<Override> overridesFor(AppUserPtr user, QList<Company> companies, std::vector<Override> extra)
    {
        std::vector<Override> overrides {
            backendProvider.overrideWithValue(Backend::local), sharedPreferencesProvider.overrideWithValue(prefs.store()),
            currentUserProvider.overrideWithValue(user),
            companiesRepositoryProvider.overrideWith([companies](Ref& ref) -> std::shared_ptr<CompaniesRepository> {
                // Made from the captured copy of the list, so a provider built anew starts from
                // the first companies again, without later writes.
                auto repository = std::make_shared<LocalCompaniesRepository>(companies);
                ref.onDispose([repository]() { repository->dispose(); });
                return repository;
            })};
        // Extra overrides come last, so a test can put its own companies repository in place of
        // the one above.
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        return overrides;
    }

    QList<Company> companies()
    {
        // Keeps the stream listened to during the read. After an earlier load a value is there at
        // once, so it is drainEvents() that lets newer writes arrive. If no value comes, the
        // result is an empty list.
        auto keep = container.listen(companiesStreamProvider, [](const auto&) {});
        runEventsUntil([this]() { return container.read(companiesStreamProvider).hasValue(); });
        drainEvents();
        return container.read(companiesStreamProvider).valueOr({});
    }
};

} // namespace merivane::companies_fixture
