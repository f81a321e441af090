#pragma once
// The client menu: the work areas of one client company, by the modules it uses, with their
// sections, activity for a location, badges over the office-wide lists, and the texts of the
// client header (initials and the facts line).
#include "core/theme/app_icons.h"
#include "features/companies/domain/company.h"
#include "routing/app_route.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class QWidget;

namespace merivane {

class AppL10n;
struct Invoice;
struct Employee;
struct VehicleRental;

// How a menu entry leads on: to a route, to a client route for the company, or out to a module's
// web application.
enum class ClientTabKind { route, client, app };

// One entry of the client menu.
struct ClientTab {
    AppIcon icon = AppIcon::none;
    QString label;
    QString path; // what the activity test matches; empty for web applications
    std::optional<int> badge;
    bool relative = false; // stands for the client page itself
    bool external = false; // opens a module's web application
    QList<CompanyModule> modules; // shown for any of these; empty: always
    ClientTabKind kind = ClientTabKind::route;
    AppRoute route = AppRoute::client;
    std::optional<CompanyModule> app; // the module whose web application an app entry opens
    QString group;
    AppIcon groupIcon = AppIcon::folder;

    ClientTab inGroup(const QString& title, AppIcon icon = AppIcon::folder) const;
    bool isActive(const QString& location) const;
    bool operator==(const ClientTab&) const = default;
};

// What the badges count, taken from the office-wide lists (loading or failed lists are empty).
struct ClientMenuLists {
    const QList<Invoice>* invoices = nullptr;
    const QList<Employee>* employees = nullptr;
    const QList<VehicleRental>* rentals = nullptr; // the selected company's rentals
};

// The entries shown for the company, in menu order, filtered by its modules, with their badges.
// Each badge is one pass over its list.
QList<ClientTab> clientTabs(const AppL10n& l10n, const Company& company, const ClientMenuLists& lists);

// Runs an entry: goes to its route (with the company's id for client routes) or opens its web
// application through the URL launcher (nothing happens when the system cannot open it).
void openClientTab(const ClientTab& tab, const QString& companyId, QWidget* context);

// A run of entries under one section title (empty: plain links).
struct ClientMenuGroup {
    QString title;
    AppIcon icon = AppIcon::folder;
    QList<ClientTab> tabs;
};
// The entries whose label holds the search text (trimmed, case ignored), grouped by consecutive
// sections. Section titles are not searched.
QList<ClientMenuGroup> groupClientTabs(const QList<ClientTab>& tabs, const QString& search);

// The section titles folded in every client menu while the program runs; never stored.
QSet<QString>& foldedClientSections();

// The title of the compact menu bar: "<section> · <label>" of the first active entry, its label
// alone without a section, or "Client menu" when none is active.
QString clientMenuBarTitle(const AppL10n& l10n, const QList<ClientTab>& tabs, const QString& location);

// The first letters, upper-cased, of the first two words of the name.
QString clientInitials(const QString& name);
// The legal form, then " · " and the facts: "NUI ", "NF ", "TVSH " and, in the wide layout, the
// e-mail and the phone, each only when set.
QString clientFactsLine(const Company& company, bool compact);

} // namespace merivane
