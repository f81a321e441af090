#pragma once
// AppRoute: the named pages of the application. Features move between pages by these names; a
// value's name is also the router's name of its route.
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

enum class AppRoute {
    signIn, forgotPassword, newPassword, signUp, welcome, applicationPending, invitation, capture,
    home, officeBoard, client, declarations, books, analysis, photoToExcel, myBusiness, importHub, report,
    sales, saleNew, saleDetail, purchases, purchaseNew, purchaseDetail,
    payroll, rent, ledger, vat, reports, cards, audit, officeStatements, officeDepreciation, deadlines,
    companies, companyNew, companyEdit, companyFiscal,
    clientPage, clientBooks, clientSettings, clientFiscal, clientDocuments, clientAccountMapping, clientOperations,
    settings, install, staffConsole, bank, partners, items, assets, rentACar,
};

// Every value, in declaration order.
QList<AppRoute> allAppRoutes();
// The value's identifier, e.g. "saleNew"; also the route's name in the router.
QString toName(AppRoute route);
std::optional<AppRoute> appRouteFromName(const QString& name);
// "AppRoute." followed by the name.
QString toText(AppRoute route);
// The route's path. Child routes have paths relative to their parent ("new", ":invoiceId"), except
// the client pages, which hold their full path ("/klientet/:companyId/librat").
QString pathOf(AppRoute route);

} // namespace merivane
