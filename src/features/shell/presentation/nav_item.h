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
