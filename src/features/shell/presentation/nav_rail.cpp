/*
 * Builds the wide layout's side navigation, full or reduced to icons, together with its brand
 * block and the account menu. Rail takes a model and either lays out headings and labelled tiles
 * or hands the flattened entries to an IconRail. Both kinds of tile share one style sheet and
 * report a click through the onOpen callback, so the rail itself never navigates. The widgets are
 * filled once in their constructors from the values passed in.
 */
#include "features/shell/presentation/nav_rail.h"

#include "core/l10n/widget_l10n.h"
#include "core/theme/app_theme.h"
#include "core/widgets/brand.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace merivane {

namespace {

QString objectNameOf(const NavItem& item)
{
    // A page is named by its route, which does not depend on the language; an outside link has
    // only its label, so its object name changes with the interface language.
    return QStringLiteral("nav:") + (item.route ? toName(*item.route) : item.label);
}

bool isActive(const NavItem& item, const std::optional<AppRoute>& active)
{
    // Both values must be present. Comparing the optionals directly would make two empty ones
    // equal and highlight every outside link whenever no route is active.
    return item.route && active && *item.route == *active;
}

// Tiles share one sheet: transparent, or highlighted with a bolder label when active.
QString tileSheet(const AppTheme& theme)
{
    const AppColors& c = theme.colors();
    // The active rule stands last on purpose: it weighs as much as the hover rule, and of equal
    // rules the later one wins, so the active tile keeps its highlight under the mouse.
    return QStringLiteral("QToolButton[navTile=\"true\"] { background: transparent; border: none; border-radius: 10px;"
                          " padding: 0 10px; color: %1; font-weight: 500; text-align: left; }"
                          "QToolButton[navTile=\"true\"]:hover { background: %2; }"
                          "QToolButton[navTile=\"true\"][active=\"true\"] { background: %3; color: %4; font-weight: 600; }")
        .arg(c.onSurfaceVariant.name(), theme.hoverColor().name(QColor::HexArgb), c.secondaryContainer.name(),
             c.onSecondaryContainer.name());
}

QScrollArea* scrolling(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("railScroll"));
    // The scroll area takes ownership of the content. Letting it resize the content makes the
    // tiles fill the rail's width, which matters because sideways scrolling is switched off.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll area, its viewport and the content transparent, so that the surface colour
    // painted on the rail shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return scroll;
}

void paintSurface(QWidget* widget, const QColor& colour)
{
    // A plain child widget does not paint its palette's window colour unless it fills its own
    // background, so the palette change alone would show nothing.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

} // namespace

// The firm's name comes first, then the user's name, then the product's. A signed-in user with an
// empty name still gives an empty title, because only a missing user leads to the last case.
QString railBrandTitle(const QString& firmName, const AppUserPtr& user)
{
    if (!firmName.isEmpty())
        return firmName;
    if (user)
        return user->name;
    return QStringLiteral("Merivane");
}

Rail::Rail(const RailModel& model, OpenItemFn onOpen, std::function<void()> onToggle, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rail"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A drawer shows the full rail even when the model says collapsed. In the collapsed case the
    // IconRail brings its own brand, toggle and surface, so the constructor ends here and Rail
    // only takes over its width.
    if (model.collapsed && !model.inDrawer) {
        auto* icons = new IconRail(itemsOf(model.sections), model.active, onOpen, onToggle, this);
        outer->addWidget(icons);
        setFixedWidth(IconRail::width);
        return;
    }
    const AppTheme theme = AppTheme::of(this);
    paintSurface(this, theme.colors().surfaceContainerLowest);
    setFixedWidth(width);
    setProperty("inDrawer", model.inDrawer);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(14, 14, 10, 10);
    top->addWidget(new RailBrand(false, model.brandTitle, this), 1);
    // The drawer has no toggle, since collapsing does not apply to it.
    if (!model.inDrawer)
        top->addWidget(new RailToggle(false, onToggle, this), 0, Qt::AlignVCenter);
    outer->addLayout(top);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("railList"));
    // The sheet is set once on the container and reaches the tiles through their navTile property,
    // so a tile without that property would keep the default look.
    content->setStyleSheet(tileSheet(theme));
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(10, 4, 10, 12);
    list->setSpacing(2);
    for (const NavSection& section : model.sections) {
        // The first section is recognised by its address, which works because the loop goes over
        // references into model.sections itself; iterating over copies would break the test.
        if (&section != &model.sections.first() && section.title.isEmpty())
            list->addSpacing(14); // an untitled section still stands apart from the one above
        if (!section.title.isEmpty()) {
            auto* heading = styledLabel(section.title.toUpper(), "labelSmall", "muted", content);
            heading->setObjectName(QStringLiteral("railHeading"));
            heading->setContentsMargins(10, 14, 0, 6);
            list->addWidget(heading);
        }
        for (const NavItem& item : section.items) {
            auto* tile = new QToolButton(content);
            tile->setObjectName(objectNameOf(item));
            tile->setProperty("navTile", true);
            // The sheet reads this property when the tile is first styled. Changing it later would
            // need the style to be applied again.
            tile->setProperty("active", isActive(item, model.active));
            tile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            tile->setFixedHeight(40);
            tile->setCursor(Qt::PointingHandCursor);
            // The icon is drawn in a fixed colour that the sheet cannot change, so the active
            // colour is chosen here a second time and must agree with the one in tileSheet.
            const QColor colour = isActive(item, model.active) ? theme.colors().onSecondaryContainer
                                                               : theme.colors().onSurfaceVariant;
            tile->setIcon(iconOf(item.icon, colour, 20));
            tile->setIconSize(QSize(20, 20));
            // An entry that leaves the application ends with an arrow pointing up and right.
            // Labels are plain text: "&" is no mnemonic here.
            QString label = item.label;
            // Qt takes a single "&" as the mark of a shortcut key and hides it; doubled, it is
            // shown once. "Bank & cash" is set as "Bank && cash" and appears as written.
            label.replace(QLatin1Char('&'), QStringLiteral("&&"));
            tile->setText(QStringLiteral("  ") + label + (item.webAddress ? QStringLiteral("  ↗") : QString()));
            // The callback and the entry are captured by value, because the click comes long after
            // this constructor's arguments and loop variables may be gone.
            connect(tile, &QToolButton::clicked, this, [onOpen, item] { onOpen(item); });
            list->addWidget(tile);
        }
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    list->addStretch(1);
    outer->addWidget(scrolling(content, this), 1);
}

// Receives the entries already flattened, so headings and gaps between sections do not appear
// here, and each label is shown only as a tooltip.
IconRail::IconRail(const QList<NavItem>& entries, std::optional<AppRoute> active, OpenItemFn onOpen,
                   std::function<void()> onToggle, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("iconRail"));
    const AppTheme theme = AppTheme::of(this);
    paintSurface(this, theme.colors().surfaceContainerLowest);
    setFixedWidth(width);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 10, 0, 0);
    outer->setSpacing(6);

    // The compact brand 7 from the left, the toggle 3 from the right, overlapping it.
    auto* tile = new QWidget(this);
    tile->setObjectName(QStringLiteral("railTileWithToggle"));
    tile->setFixedSize(width, 44);
    auto* brand = new RailBrand(true, {}, tile);
    // The two parts are placed by hand because a layout would not let them overlap. The brand is
    // 34 high in a 44 high tile, which puts it 5 from the top.
    brand->move(7, (44 - 34) / 2);
    auto* toggle = new RailToggle(true, onToggle, tile);
    // Uses the toggle's own size, which must therefore be settled when its constructor returns;
    // nothing here moves it again.
    toggle->move(width - 3 - toggle->width(), (44 - toggle->height()) / 2);
    // The toggle must lie above the brand, or the shared area would belong to the brand and not
    // react as a toggle.
    toggle->raise();
    outer->addWidget(tile);

    auto* content = new QWidget;
    content->setStyleSheet(tileSheet(theme));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 4, 10, 10);
    column->setSpacing(2);
    for (const NavItem& item : entries) {
        auto* button = new QToolButton(content);
        button->setObjectName(objectNameOf(item));
        button->setProperty("navTile", true);
        button->setProperty("active", isActive(item, active));
        button->setFixedSize(44, 40);
        button->setToolTip(item.label);
        button->setCursor(Qt::PointingHandCursor);
        const QColor colour = isActive(item, active) ? theme.colors().onSecondaryContainer : theme.colors().onSurfaceVariant;
        button->setIcon(iconOf(item.icon, colour, 20));
        button->setIconSize(QSize(20, 20));
        connect(button, &QToolButton::clicked, this, [onOpen, item] { onOpen(item); });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    outer->addWidget(scrolling(content, this), 1);
}

RailBrand::RailBrand(bool compact, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("railBrand"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* mark = new BrandMark(34, this);
    mark->setFixedSize(34, 34);
    row->addWidget(mark);
    // The compact form is the mark alone: the title is ignored and no text labels are created.
    if (compact) {
        setFixedSize(34, 34);
        return;
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* name = new ElidedLabel(title, this);
    name->setObjectName(QStringLiteral("railTitle"));
    setTextStyle(name, "titleSmall");
    // Taken from the label after its text style is set, so that only the weight changes and the
    // style's size stays.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* product = new QLabel(QStringLiteral("MERIVANE"), this);
    product->setObjectName(QStringLiteral("railProduct"));
    QFont small = product->font();
    small.setPixelSize(10);
    small.setWeight(QFont::DemiBold);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    product->setFont(small);
    product->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(BrandColors::gold).name()));
    column->addWidget(name);
    column->addWidget(product);
    row->addLayout(column, 1);
}

AccountMenu::AccountMenu(const AppUserPtr& user, std::function<void()> onSettings, std::function<void()> onSignOut,
                         QWidget* parent)
    : QToolButton(parent)
    , menu_(new QMenu(this))
{
    setObjectName(QStringLiteral("accountMenu"));
    const auto l10n = l10nFor(parent);
    const AppColors c = AppTheme::of(parent).colors();
    setFixedSize(36, 36);
    setCursor(Qt::PointingHandCursor);
    // The user may be null; the button then shows a question mark, and the tooltip and the menu's
    // header stay empty.
    setText(user ? user->initials() : QStringLiteral("?"));
    setToolTip(user ? user->email : QString());
    // The radius is half of the fixed 36, which makes the button a circle; the two must change
    // together.
    setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 18px; padding: 0;"
                                 " font-weight: 600; }")
                      .arg(c.secondaryContainer.name(), c.onSecondaryContainer.name()));

    menu_->setObjectName(QStringLiteral("accountMenuPopup"));
    auto* header = new QWidget(menu_);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(14, 8, 14, 8);
    headerLayout->setSpacing(2);
    auto* name = styledLabel(user ? user->name : QString(), "titleSmall", nullptr, header);
    name->setObjectName(QStringLiteral("accountName"));
    auto* email = styledLabel(user ? user->email : QString(), "bodySmall", "muted", header);
    email->setObjectName(QStringLiteral("accountEmail"));
    headerLayout->addWidget(name);
    headerLayout->addWidget(email);
    // A widget action lets the name and address stand as a row inside the menu. It is disabled
    // because it only informs and must not be chosen.
    auto* headerAction = new QWidgetAction(menu_);
    headerAction->setDefaultWidget(header);
    headerAction->setEnabled(false);
    menu_->addAction(headerAction);
    menu_->addSeparator();
    QAction* settings = menu_->addAction(l10n->translate("NavRail", "Settings"));
    settings->setObjectName(QStringLiteral("settings"));
    // The data, like the object name, identifies the action independently of its translated text.
    settings->setData(QStringLiteral("settings"));
    QAction* signOut = menu_->addAction(l10n->translate("NavRail", "Sign out"));
    signOut->setObjectName(QStringLiteral("signOut"));
    signOut->setData(QStringLiteral("signOut"));
    // Both callbacks must be set, since calling an empty std::function throws.
    connect(settings, &QAction::triggered, this, [onSettings] { onSettings(); });
    connect(signOut, &QAction::triggered, this, [onSignOut] { onSignOut(); });
    // The menu opens 48 below the button.
    connect(this, &QToolButton::clicked, this, [this] { menu_->popup(mapToGlobal(QPoint(0, 48))); });
}

} // namespace merivane
