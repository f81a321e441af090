#pragma once
// The application's router: the route table with what each route gives its screen, the redirect
// rules, the not-found page, and the providers that build it once per run.
#include "core/state/providers.h"
#include "routing/app_route.h"
#include "routing/router.h"

namespace merivane {

// Where the router starts: "/" unless start-up was asked to open another location.
extern const Provider<QString> initialLocationProvider;
// The router of the run; the root view shows its pages.
extern const Provider<std::shared_ptr<GoRouter>> goRouterProvider;

std::shared_ptr<GoRouter> goRouter(Ref& ref);

// The whole route table: the pages outside the shell, then the shell with the signed-in pages.
std::vector<RouteNode> appRoutes(Ref ref);

} // namespace merivane
