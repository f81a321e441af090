/*
 * Builds the tree of pages and the router that shows them. Each node pairs the path and name of an
 * AppRoute with a function that reads what its screen needs from the location, such as an id in
 * the path or a flag in the query, and makes the screen. Sign-in, links with a token and the staff
 * console stand at the top level, while the working pages hang under one shell node. The router's
 * provider joins this tree to a single redirect object and refreshes the router when the facts
 * behind the redirect change.
 */
#include "routing/app_router.h"

#include "core/l10n/app_l10n_provider.h"
#include "routing/app_redirect.h"
#include "routing/app_screens.h"
#include "routing/not_found_screen.h"

#include <QPointer>
#include <QWidget>

namespace merivane {

// The routes of one invoice kind: the list, its "new" child (a pro-forma when the query has
// proforma=1) and its detail child, whose "edit" child is named after it ("saleDetailEdit").
RouteNode invoiceRoutes(AppRoute list, AppRoute newInvoice, AppRoute detail, InvoiceKind kind);

namespace {

RouteNode route(AppRoute value, PageBuilder builder, std::vector<RouteNode> children = {})
{
    // Path and name come from the same value, so a page can be opened by toName(value) without a
    // second list of names to keep in step.
    return RouteNode::page(pathOf(value), toName(value), std::move(builder), std::move(children));
}

// A screen that takes nothing from its location.
RouteNode route(AppRoute value, QWidget* (*screen)(), std::vector<RouteNode> children = {})
{
    // The function is captured, not a widget, so a new screen is made each time the builder runs.
    return route(value, [screen](const RouterState&) { return screen(); }, std::move(children));
}

// The client pages hold their full path; under the client page they are matched by the rest.
RouteNode clientChild(AppRoute value, PageBuilder builder)
{
    // The cut goes by length alone, so the value's path must begin with the client page's path.
    // For clientBooks, "/klientet/:companyId/librat" loses the 21 characters of
    // "/klientet/:companyId/" and leaves "librat".
    const QString parent = pathOf(AppRoute::clientPage) + QLatin1Char('/');
    return RouteNode::page(pathOf(value).mid(parent.size()), toName(value), std::move(builder));
}

QString companyIdOf(const RouterState& state)
{
    // Serves both the "/klientet" and the "/companies" branches because both name their
    // placeholder "companyId"; renaming it in one path would break the screens below it. Child
    // pages such as "librat" have no id of their own and rely on the one in their parent's
    // segment.
    return state.pathParameter(QStringLiteral("companyId"));
}

std::vector<RouteNode> pagesOutsideTheShell()
{
    using namespace screens;
    return {
        route(AppRoute::signIn, [](const RouterState& s) { return signInScreen(s.queryParameter("email")); }),
        route(AppRoute::forgotPassword, [](const RouterState& s) { return forgotPasswordScreen(s.queryParameter("email")); }),
        route(AppRoute::newPassword, newPasswordScreen),
        route(AppRoute::signUp, [](const RouterState& s) { return signUpScreen(s.queryParameter("verify")); }),
        route(AppRoute::welcome, welcomeScreen),
        route(AppRoute::applicationPending, applicationPendingScreen),
        route(AppRoute::invitation, [](const RouterState& s) { return invitationScreen(s.pathParameter("token")); }),
        route(AppRoute::capture, [](const RouterState& s) {
            // A capture link without a kind opens as "stamp".
            return captureScreen(s.pathParameter("token"), s.queryParameter("kind").value_or(QStringLiteral("stamp")));
        }),
        route(AppRoute::install, installScreen),
        route(AppRoute::staffConsole, staffConsoleScreen),
    };
}

std::vector<RouteNode> clientRoutes()
{
    using namespace screens;
    // The books page is the client page's own screen with its second argument set to true. The
    // last three screens take no argument, so the company id in their path is not handed to them
    // here.
    return {
        clientChild(AppRoute::clientBooks, [](const RouterState& s) { return clientPageScreen(companyIdOf(s), true); }),
        clientChild(AppRoute::clientSettings, [](const RouterState& s) { return clientSettingsScreen(companyIdOf(s)); }),
        clientChild(AppRoute::clientFiscal, [](const RouterState& s) { return fiscalScreen(companyIdOf(s), true); }),
        clientChild(AppRoute::clientDocuments, [](const RouterState&) { return documentsScreen(); }),
        clientChild(AppRoute::clientOperations, [](const RouterState&) { return operationsScreen(); }),
        clientChild(AppRoute::clientAccountMapping, [](const RouterState&) { return accountMappingScreen(); }),
    };
}

RouteNode companiesRoutes()
{
    using namespace screens;
    // Becomes "/companies/:companyId/fiscal". The client workspace opens the same screen at
    // "/klientet/:companyId/fiskalizimi" with true instead of false.
    auto fiscal = route(AppRoute::companyFiscal, [](const RouterState& s) { return fiscalScreen(companyIdOf(s), false); });
    return route(AppRoute::companies, companiesScreen,
                 {
                     route(AppRoute::companyNew, [](const RouterState& s) {
                         // An absent "from" compares unequal, so "/companies/new" passes false and
                         // only "/companies/new?from=welcome" passes true.
                         return companyEditorScreen(std::nullopt, s.queryParameter("from") == QStringLiteral("welcome"));
                     }),
                     route(AppRoute::companyEdit,
                           [](const RouterState& s) { return companyEditorScreen(companyIdOf(s), false); },
                           {std::move(fiscal)}),
                 });
}

std::vector<RouteNode> pagesInsideTheShell(Ref ref)
{
    using namespace screens;
    // The two office pages that need a client carry their titles in the language of the moment.
    auto reader = std::make_shared<Ref>(std::move(ref));
    // Reads the texts when a page is built, not when the table is. Both titled pages hold a copy
    // of this function, and the shared pointer keeps the one Ref alive for them after this
    // function has returned.
    auto l10n = [reader]() { return reader->read(appL10nProvider); };
    return {
        route(AppRoute::home, companiesHomeScreen),
        route(AppRoute::officeBoard, firmDashboardScreen),
        route(AppRoute::client, dashboardScreen),
        route(AppRoute::declarations, declarationsScreen),
        route(AppRoute::books, booksScreen),
        route(AppRoute::analysis, analysisScreen),
        route(AppRoute::photoToExcel, photoToExcelScreen),
        route(AppRoute::myBusiness, myBusinessScreen),
        route(AppRoute::importHub, importHubScreen),
        route(AppRoute::report, reportProblemScreen),
        invoiceRoutes(AppRoute::sales, AppRoute::saleNew, AppRoute::saleDetail, InvoiceKind::sale),
        invoiceRoutes(AppRoute::purchases, AppRoute::purchaseNew, AppRoute::purchaseDetail, InvoiceKind::purchase),
        route(AppRoute::bank, bankScreen),
        route(AppRoute::partners, partnersScreen),
        route(AppRoute::items, itemsScreen),
        route(AppRoute::payroll, payrollScreen),
        route(AppRoute::assets, assetsScreen),
        route(AppRoute::rent, rentScreen),
        route(AppRoute::rentACar, rentACarScreen),
        route(AppRoute::ledger, ledgerScreen),
        route(AppRoute::audit, auditScreen),
        route(AppRoute::cards, [](const RouterState& s) {
            // The page key below takes in the whole query, so "?tab=a&id=7" and "?tab=a&id=8"
            // count as different pages although the path is the same.
            return cardsScreen(s.queryParameter("tab"), s.queryParameter("id"));
        }).withPageKey([](const RouterState& s) -> QString { return QStringLiteral("cards-") + s.query; }),
        route(AppRoute::vat, vatScreen),
        route(AppRoute::officeStatements, [l10n](const RouterState&) {
            const auto texts = l10n();
            return clientScopedPage(texts->translate("AppRouter", "Financial statements"),
                                    texts->translate("AppRouter", "Income statement, balance sheet, cash flow and equity"),
                                    reportsScreen());
        }),
        route(AppRoute::officeDepreciation, [l10n](const RouterState&) {
            const auto texts = l10n();
            return clientScopedPage(texts->translate("AppRouter", "Depreciation"),
                                    texts->translate("AppRouter", "Straight-line depreciation, posted monthly."),
                                    assetsScreen());
        }),
        route(AppRoute::reports, reportsScreen),
        route(AppRoute::deadlines, deadlinesScreen),
        route(AppRoute::clientPage, [](const RouterState& s) { return clientPageScreen(companyIdOf(s), false); },
              clientRoutes()),
        companiesRoutes(),
        route(AppRoute::settings, settingsScreen),
    };
}

} // namespace

RouteNode invoiceRoutes(AppRoute list, AppRoute newInvoice, AppRoute detail, InvoiceKind kind)
{
    using namespace screens;
    // The edit page has no AppRoute value, so its path and name are written here and
    // appRouteFromName does not find it. "/sales/42/edit" takes its id, 42, from the parent's
    // ":invoiceId" segment.
    auto edit = RouteNode::page(QStringLiteral("edit"), toName(detail) + QStringLiteral("Edit"),
                                [kind](const RouterState& s) {
                                    return invoiceEditorScreen(kind, s.pathParameter("invoiceId"), false);
                                });
    return route(list, [kind](const RouterState&) { return invoicesScreen(kind); },
                 {
                     route(newInvoice, [kind](const RouterState& s) {
                         // Only the exact value "1" asks for a pro-forma; "proforma=true" or no
                         // parameter gives an ordinary invoice.
                         return invoiceEditorScreen(kind, std::nullopt, s.queryParameter("proforma") == QStringLiteral("1"));
                     }),
                     route(detail, [kind](const RouterState& s) { return invoiceDetailScreen(kind, s.pathParameter("invoiceId")); },
                           {std::move(edit)}),
                 });
}

std::vector<RouteNode> appRoutes(Ref ref)
{
    std::vector<RouteNode> routes = pagesOutsideTheShell();
    // The shell's builder gets the router as an argument because the table is made before the
    // router exists.
    routes.push_back(RouteNode::shell([](GoRouter& router) { return screens::appShell(router); },
                                      pagesInsideTheShell(std::move(ref))));
    return routes;
}

std::shared_ptr<GoRouter> goRouter(Ref& ref)
{
    // One object serves both the redirect and the settling check below. Sharing it keeps the
    // staff-hop flag in one place from one navigation to the next; a new object on each call would
    // forget that the console was already shown.
    auto redirect = std::make_shared<AppRedirect>(ref);
    GoRouter::Config config;
    config.routes = appRoutes(ref);
    config.redirect = [redirect](const RouterState& state) { return (*redirect)(state.matchedLocation); };
    config.errorBuilder = [](const RouterState&) { return new NotFoundScreen(); };
    config.initialLocation = ref.watch(initialLocationProvider);
    config.settling = [redirect](const QString& location) { return redirect->waitsForSession(location); };
    // Deleted with its provider, at once: a router left for a later turn could still run a pending
    // refresh against a container that is gone.
    auto router = std::make_shared<GoRouter>(std::move(config));
    // The listener must not own the router: a shared pointer here would keep it alive for as long
    // as the listening lasts. QPointer turns null when the router is deleted, and a late change of
    // facts then does nothing.
    QPointer<GoRouter> target(router.get());
    listenForRedirectFacts(ref, [target]() {
        if (target)
            target->refresh();
    });
    return router;
}

// Kept apart from goRouter so that start-up can supply another location without touching the
// router. The path is worked out when the provider is first built, not during static
// initialisation.
const Provider<QString> initialLocationProvider =
    Provider<QString>("initialLocationProvider", [](Ref&) { return pathOf(AppRoute::home); }).keepAlive();

const Provider<std::shared_ptr<GoRouter>> goRouterProvider =
    Provider<std::shared_ptr<GoRouter>>("goRouterProvider", goRouter).keepAlive();

} // namespace merivane
