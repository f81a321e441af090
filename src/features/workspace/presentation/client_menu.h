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

// Glyphs of the client menu beyond the shared set.
namespace ClientIcons {
inline constexpr AppIcon dashboard = AppIcon(0xe871);
inline constexpr AppIcon calendarTick = AppIcon(0xe614);
inline constexpr AppIcon folderOpen = AppIcon(0xe2c8);
inline constexpr AppIcon folder = AppIcon(0xe2c7);
inline constexpr AppIcon inventory = AppIcon(0xe1a1);
inline constexpr AppIcon sell = AppIcon(0xf05b);
inline constexpr AppIcon people = AppIcon(0xe7fb);
inline constexpr AppIcon peopleOutline = AppIcon(0xe7fc);
inline constexpr AppIcon shoppingBag = AppIcon(0xf1cc);
inline constexpr AppIcon shoppingCart = AppIcon(0xe8cc);
inline constexpr AppIcon longReceipt = AppIcon(0xef6e);
inline constexpr AppIcon car = AppIcon(0xe531);
inline constexpr AppIcon pointOfSale = AppIcon(0xf17e);
inline constexpr AppIcon cafe = AppIcon(0xe541);
inline constexpr AppIcon mapPin = AppIcon(0xe55f);
inline constexpr AppIcon medicalBag = AppIcon(0xf109);
inline constexpr AppIcon qrCode = AppIcon(0xef6b);
inline constexpr AppIcon bank = AppIcon(0xe84f);
inline constexpr AppIcon openBook = AppIcon(0xea19);
inline constexpr AppIcon swapVert = AppIcon(0xe8d5);
inline constexpr AppIcon accountTree = AppIcon(0xe97a);
inline constexpr AppIcon tableRows = AppIcon(0xf101);
inline constexpr AppIcon summary = AppIcon(0xf071);
inline constexpr AppIcon history = AppIcon::history;
inline constexpr AppIcon trendingDown = AppIcon(0xe8e3);
inline constexpr AppIcon badge = AppIcon(0xea67);
inline constexpr AppIcon percent = AppIcon(0xeb58);
inline constexpr AppIcon homeWork = AppIcon(0xea09);
inline constexpr AppIcon document = AppIcon(0xe873);
inline constexpr AppIcon settings = AppIcon(0xe8b8);
inline constexpr AppIcon gridView = AppIcon(0xe9b0);
inline constexpr AppIcon verified = AppIcon(0xe8e8);
inline constexpr AppIcon payments = AppIcon(0xef63);
inline constexpr AppIcon personOff = AppIcon(0xe510);
inline constexpr AppIcon key = AppIcon(0xe0da);
inline constexpr AppIcon login = AppIcon(0xea77);
inline constexpr AppIcon directions = AppIcon(0xe52e);
inline constexpr AppIcon requestQuote = AppIcon(0xf1b6);
inline constexpr AppIcon palette = AppIcon(0xe40a);
inline constexpr AppIcon moreHoriz = AppIcon(0xe5d3);
inline constexpr AppIcon unfoldMore = AppIcon(0xe5d7);
inline constexpr AppIcon expandMore = AppIcon(0xe5cf);
inline constexpr AppIcon expandLess = AppIcon(0xe5ce);
inline constexpr AppIcon menu = AppIcon(0xe5d2);
inline constexpr AppIcon outward = AppIcon(0xf1e1);
} // namespace ClientIcons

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
    AppIcon groupIcon = ClientIcons::folder;

    ClientTab inGroup(const QString& title, AppIcon icon = ClientIcons::folder) const;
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
    AppIcon icon = ClientIcons::folder;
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
