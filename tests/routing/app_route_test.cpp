/*
 * Pins the application's route values: each one from allAppRoutes() needs a non-empty path and a
 * name that reads back to the same value. Some names and paths are also compared literally,
 * because the round trip alone would accept a wrong path.
 */
#include "routing/app_route.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace merivane;

TEST(AppRoute, EveryValueHasItsOwnNameAndPathAndReadsBack)
{
    const QList<AppRoute> routes = allAppRoutes();
    EXPECT_EQ(routes.size(), 53);
    // A set drops repeats, so equal sizes at the end prove that no two routes share a name.
    QSet<QString> names;
    for (AppRoute route : routes) {
        SCOPED_TRACE(qPrintable(toName(route)));
        EXPECT_FALSE(pathOf(route).isEmpty());
        EXPECT_EQ(appRouteFromName(toName(route)), route);
        names.insert(toName(route));
    }
    EXPECT_EQ(names.size(), routes.size());
    // The router does know this name, but it is no AppRoute, so the lookup gives nullopt.
    EXPECT_EQ(appRouteFromName("saleDetailEdit"), std::nullopt);
}

TEST(AppRoute, ChildPathsAreRelativeButClientPagesHoldTheirFullPath)
{
    struct Case { AppRoute route; const char* name; const char* path; };
    for (const Case& c : {Case {AppRoute::home, "home", "/"}, Case {AppRoute::saleNew, "saleNew", "new"},
                          Case {AppRoute::purchaseDetail, "purchaseDetail", ":invoiceId"},
                          Case {AppRoute::companyFiscal, "companyFiscal", "fiscal"},
                          Case {AppRoute::clientBooks, "clientBooks", "/klientet/:companyId/librat"},
                          Case {AppRoute::officeDepreciation, "officeDepreciation", "/zhvleresimi"},
                          Case {AppRoute::staffConsole, "staffConsole", "/admin"}}) {
        EXPECT_EQ(toName(c.route), c.name);
        EXPECT_EQ(pathOf(c.route), c.path);
    }
    EXPECT_EQ(toText(AppRoute::rentACar), "AppRoute.rentACar");
}
