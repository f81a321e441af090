/*
 * Keeps one table that ties each AppRoute value to its router name and its path, and answers
 * lookups from it. Going from a value to its name or path indexes the table by the value's number,
 * so the rows must stand in the order of the enum; going from a name back to a value searches the
 * rows one by one. The table is a compile-time constant, so the lookups share no changing state
 * and need no set-up call.
 */
#include "routing/app_route.h"

#include <array>

namespace merivane {

namespace {
struct RouteEntry {
    AppRoute route;
    const char* name;
    const char* path;
};

// A new page needs a row at the same position as its value in AppRoute: signIn is 0 and takes row
// 0, saleNew is 19 and takes row 19. The array takes its length from the rows, so a row left out
// in the middle still compiles, and the rows after it no longer match their values.
constexpr std::array entries {
    RouteEntry {AppRoute::signIn, "signIn", "/sign-in"},
    RouteEntry {AppRoute::forgotPassword, "forgotPassword", "/harrova"},
    RouteEntry {AppRoute::newPassword, "newPassword", "/fjalekalimi"},
    RouteEntry {AppRoute::signUp, "signUp", "/sign-up"},
    RouteEntry {AppRoute::welcome, "welcome", "/welcome"},
    RouteEntry {AppRoute::applicationPending, "applicationPending", "/aplikimi"},
    RouteEntry {AppRoute::invitation, "invitation", "/ftesa/:token"},
    RouteEntry {AppRoute::capture, "capture", "/capture/:token"},
    RouteEntry {AppRoute::home, "home", "/"},
    RouteEntry {AppRoute::officeBoard, "officeBoard", "/zyra"},
    RouteEntry {AppRoute::client, "client", "/klienti"},
    RouteEntry {AppRoute::declarations, "declarations", "/deklarimet"},
    RouteEntry {AppRoute::books, "books", "/librat-atk"},
    RouteEntry {AppRoute::analysis, "analysis", "/analiza"},
    RouteEntry {AppRoute::photoToExcel, "photoToExcel", "/foto-ne-excel"},
    RouteEntry {AppRoute::myBusiness, "myBusiness", "/biznesi-im"},
    RouteEntry {AppRoute::importHub, "importHub", "/importo"},
    RouteEntry {AppRoute::report, "report", "/raporto"},
    RouteEntry {AppRoute::sales, "sales", "/sales"},
    RouteEntry {AppRoute::saleNew, "saleNew", "new"},
    RouteEntry {AppRoute::saleDetail, "saleDetail", ":invoiceId"},
    RouteEntry {AppRoute::purchases, "purchases", "/purchases"},
    RouteEntry {AppRoute::purchaseNew, "purchaseNew", "new"},
    RouteEntry {AppRoute::purchaseDetail, "purchaseDetail", ":invoiceId"},
    RouteEntry {AppRoute::payroll, "payroll", "/payroll"},
    RouteEntry {AppRoute::rent, "rent", "/rent"},
    RouteEntry {AppRoute::ledger, "ledger", "/ledger"},
    RouteEntry {AppRoute::vat, "vat", "/vat"},
    RouteEntry {AppRoute::reports, "reports", "/reports"},
    RouteEntry {AppRoute::cards, "cards", "/kartelat"},
    RouteEntry {AppRoute::audit, "audit", "/auditimi"},
    RouteEntry {AppRoute::officeStatements, "officeStatements", "/pasqyrat-financiare"},
    RouteEntry {AppRoute::officeDepreciation, "officeDepreciation", "/zhvleresimi"},
    RouteEntry {AppRoute::deadlines, "deadlines", "/deadlines"},
    RouteEntry {AppRoute::companies, "companies", "/companies"},
    RouteEntry {AppRoute::companyNew, "companyNew", "new"},
    RouteEntry {AppRoute::companyEdit, "companyEdit", ":companyId"},
    RouteEntry {AppRoute::companyFiscal, "companyFiscal", "fiscal"},
    RouteEntry {AppRoute::clientPage, "clientPage", "/klientet/:companyId"},
    RouteEntry {AppRoute::clientBooks, "clientBooks", "/klientet/:companyId/librat"},
    RouteEntry {AppRoute::clientSettings, "clientSettings", "/klientet/:companyId/cilesimet"},
    RouteEntry {AppRoute::clientFiscal, "clientFiscal", "/klientet/:companyId/fiskalizimi"},
    RouteEntry {AppRoute::clientDocuments, "clientDocuments", "/klientet/:companyId/dokumentet"},
    RouteEntry {AppRoute::clientAccountMapping, "clientAccountMapping", "/klientet/:companyId/kontimi"},
    RouteEntry {AppRoute::clientOperations, "clientOperations", "/klientet/:companyId/veprimet"},
    RouteEntry {AppRoute::settings, "settings", "/settings"},
    RouteEntry {AppRoute::install, "install", "/instalo"},
    RouteEntry {AppRoute::staffConsole, "staffConsole", "/admin"},
    RouteEntry {AppRoute::bank, "bank", "/bank"},
    RouteEntry {AppRoute::partners, "partners", "/partners"},
    RouteEntry {AppRoute::items, "items", "/items"},
    RouteEntry {AppRoute::assets, "assets", "/assets"},
    RouteEntry {AppRoute::rentACar, "rentACar", "/rent-a-car"},
};

const RouteEntry& entryOf(AppRoute route)
{
    const auto index = static_cast<size_t>(route);
    // Q_ASSERT is compiled out when QT_NO_DEBUG is set, so in such a build a misplaced row would
    // silently give a page another page's name and path.
    Q_ASSERT(index < entries.size() && entries[index].route == route);
    return entries[index];
}
} // namespace

QList<AppRoute> allAppRoutes()
{
    QList<AppRoute> routes;
    for (const RouteEntry& entry : entries)
        routes << entry.route;
    return routes;
}

QString toName(AppRoute route)
{
    return QString::fromLatin1(entryOf(route).name);
}

std::optional<AppRoute> appRouteFromName(const QString& name)
{
    // Compares the whole name, case included: "saleNew" gives AppRoute::saleNew, while "SaleNew",
    // an empty string or "saleDetailEdit", a name made outside this table, gives none.
    for (const RouteEntry& entry : entries) {
        if (name == QLatin1String(entry.name))
            return entry.route;
    }
    return std::nullopt;
}

QString toText(AppRoute route)
{
    return QStringLiteral("AppRoute.") + toName(route);
}

QString pathOf(AppRoute route)
{
    // The placeholders stay in: saleDetail gives ":invoiceId", which becomes a location only under
    // "/sales" and with a real id in its place.
    return QString::fromLatin1(entryOf(route).path);
}

} // namespace merivane
