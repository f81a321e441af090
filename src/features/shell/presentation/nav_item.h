#pragma once
// NavItem: one entry of the shell's navigation (a page of the application or an outside web
// address) and NavSection, a titled group of entries.
#include "core/theme/app_icons.h"
#include "routing/app_route.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace merivane {

// Glyphs of the Material Icons font used by the navigation (beyond the shared AppIcon set).
namespace ShellIcons {
inline constexpr AppIcon adminPanel = AppIcon(0xef3d);
inline constexpr AppIcon apartment = AppIcon(0xea40);
inline constexpr AppIcon dashboard = AppIcon(0xe871);
inline constexpr AppIcon upload = AppIcon(0xe2c6);
inline constexpr AppIcon settings = AppIcon(0xe8b8);
inline constexpr AppIcon document = AppIcon(0xe873);
inline constexpr AppIcon openBook = AppIcon(0xea19);
inline constexpr AppIcon summary = AppIcon(0xf071);
inline constexpr AppIcon scales = AppIcon(0xeaf6);
inline constexpr AppIcon trendingDown = AppIcon(0xe8e3);
inline constexpr AppIcon installDesktop = AppIcon(0xeb71);
inline constexpr AppIcon feedback = AppIcon(0xe87f);
inline constexpr AppIcon longReceipt = AppIcon(0xef6e);
inline constexpr AppIcon shoppingBag = AppIcon(0xf1cc);
inline constexpr AppIcon bank = AppIcon(0xe84f);
inline constexpr AppIcon people = AppIcon(0xe7fb);
inline constexpr AppIcon inventory = AppIcon(0xe1a1);
inline constexpr AppIcon badge = AppIcon(0xea67);
inline constexpr AppIcon car = AppIcon(0xe531);
inline constexpr AppIcon homeWork = AppIcon(0xea09);
inline constexpr AppIcon tableRows = AppIcon(0xf101);
inline constexpr AppIcon history = AppIcon::history;
inline constexpr AppIcon percent = AppIcon(0xeb58);
inline constexpr AppIcon calendarTick = AppIcon(0xe614);
inline constexpr AppIcon pointOfSale = AppIcon(0xf17e);
inline constexpr AppIcon cafe = AppIcon(0xe541);
inline constexpr AppIcon mapPin = AppIcon(0xe55f);
inline constexpr AppIcon medicalBag = AppIcon(0xf109);
inline constexpr AppIcon outward = AppIcon(0xf1e1);
inline constexpr AppIcon menu = AppIcon(0xe5d2);
inline constexpr AppIcon bell = AppIcon(0xe7f5);
inline constexpr AppIcon building = AppIcon(0xe0af);
inline constexpr AppIcon signOut = AppIcon(0xe9ba);
inline constexpr AppIcon sparkle = AppIcon(0xe65f);
} // namespace ShellIcons

struct NavItem {
    AppIcon icon = AppIcon::none;
    QString label; // already in the interface language
    std::optional<AppRoute> route;
    std::optional<QString> webAddress; // opened in the system's browser instead of a route

    // Goes to the entry's route by name, or opens its web address outside the application.
    static void open(const NavItem& item, QWidget* context);

    bool operator==(const NavItem&) const = default;
};

struct NavSection {
    QString title; // empty: no heading
    QList<NavItem> items;

    bool operator==(const NavSection&) const = default;
};

// Every entry of the sections, in order.
QList<NavItem> itemsOf(const QList<NavSection>& sections);

} // namespace merivane
