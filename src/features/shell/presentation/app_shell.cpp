/*
 * Builds everything that surrounds the current page: navigation, top or bottom bar, drawer, banner
 * and the assistant's strip. ShellBody::build reads the providers and the router into one
 * ShellState, and rebuildChrome replaces the whole chrome only when that state has changed. The
 * page area is a single widget that moves from the old chrome to the new one and is never rebuilt
 * here. Clicks do not alter the chrome's state directly: they go to the router or a provider,
 * whose change brings the next build.
 */
#include "features/shell/presentation/app_shell.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/brand.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/text_style.h"
#include "features/assets/actions/assets_controller.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/companies/presentation/client_search.h"
#include "features/shell/presentation/deadline_bell.h"
#include "features/shell/presentation/nav_rail.h"
#include "features/shell/presentation/shell_body.h"
#include "features/shell/presentation/shell_neighbours.h"
#include "routing/app_router.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace merivane {

// A web address wins over a route and opens outside the app. A route is followed only when the
// context leads to a provider container, so a null context, or an item with neither target, does
// nothing.
void NavItem::open(const NavItem& item, QWidget* context)
{
    if (item.webAddress) {
        QDesktopServices::openUrl(QUrl(*item.webAddress));
        return;
    }
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (item.route && container)
        container->read(goRouterProvider)->goNamed(toName(*item.route));
}

AppShell::AppShell(GoRouter& router, QWidget* parent)
    : ShellFrame(parent)
{
    setObjectName(QStringLiteral("appShell"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The body borrows the frame's page area, and the watcher in turn is given the body, so the
    // body has to exist before the layout is filled.
    body_ = new ShellBody(router, pageArea(), this);
    // The inactivity sign-out watches input anywhere in the shell, in both layouts.
    layout->addWidget(new InactivityWatcher(body_, this));
}

namespace {

// The colour is copied into the palette here, so a line keeps it for life; a change of theme shows
// only because the chrome is built anew.
QWidget* divider(Qt::Orientation orientation, const AppTheme& theme, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("divider"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, theme.colors().outlineVariant);
    line->setPalette(p);
    return line;
}

// The page, and below it a strip of its own for the assistant's button, kept `margin` from the right
// edge: the button lies over nothing of the page at any size, so no amount, field or action of a
// page is ever hidden under it.
class FloatingHost : public QWidget {
public:
    FloatingHost(QWidget* content, QWidget* floating, int margin, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("floatingHost"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(content, 1);
        auto* strip = new QHBoxLayout;
        strip->setContentsMargins(margin, 8, margin, 8);
        strip->addStretch(1);
        floating->setParent(this);
        strip->addWidget(floating);
        layout->addLayout(strip);
    }
};

// A dark strip above the page while an office user works as a client's owner.
QWidget* actingBanner(const AppL10n& l10n, const QString& name, std::function<void()> onExit, QWidget* parent)
{
    auto* banner = new QWidget(parent);
    banner->setObjectName(QStringLiteral("actingBanner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    const QString gold = QColor::fromRgba(BrandColors::gold).name();
    banner->setStyleSheet(QStringLiteral("QWidget#actingBanner { background: %1; border-bottom: 1px solid %2; }")
                              .arg(QColor::fromRgba(BrandColors::dark).name(), gold));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(20, 8, 16, 8);
    row->setSpacing(10);
    auto* label = new QLabel(l10n.translate("AppShell", "Acting as"), banner);
    label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.65);"));
    auto* company = new QLabel(name, banner);
    company->setObjectName(QStringLiteral("actingName"));
    company->setStyleSheet(QStringLiteral("color: white; font-weight: 600;"));
    auto* capsule = new QLabel(l10n.translate("AppShell", "ACCOUNTANT ACCESS"), banner);
    capsule->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: 10px; padding: 2px 10px;"
                                          " font-size: 10px; font-weight: 700; letter-spacing: 1px; }")
                               .arg(gold));
    auto* exit = new QPushButton(iconOf(AppIcon::logout, Qt::white, 18), l10n.translate("AppShell", "Exit"), banner);
    exit->setObjectName(QStringLiteral("actingExit"));
    exit->setCursor(Qt::PointingHandCursor);
    exit->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: 1px solid rgba(255,255,255,0.35);"
                                       " border-radius: 8px; padding: 4px 12px; }"
                                       "QPushButton:hover { background: rgba(255,255,255,0.10); }"));
    // The banner is the connection's context, so the handler is dropped together with the banner
    // when the chrome is replaced.
    QObject::connect(exit, &QPushButton::clicked, banner, [onExit] { onExit(); });
    row->addWidget(label);
    row->addWidget(company, 0);
    row->addWidget(capsule);
    row->addStretch(1);
    row->addWidget(exit);
    return banner;
}

QLabel* iconLabel(AppIcon icon, const QColor& colour, int pixels, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(iconOf(icon, colour, pixels).pixmap(pixels, pixels));
    return label;
}

} // namespace

ShellBody::ShellBody(GoRouter& router, QWidget* pageArea, QWidget* parent)
    : ConsumerWidget(parent)
    , router_(&router)
    , pageArea_(pageArea)
{
    setObjectName(QStringLiteral("shellBody"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The location is read from the router and not from a provider, so this signal is what brings
    // a new build after a navigation.
    connect(&router, &GoRouter::changed, this, &ConsumerWidget::markNeedsBuild);
    // Cmd+K on macOS is Qt's Ctrl+K; Meta+K is the Control key there.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::META | Qt::Key_K)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(QStringLiteral("clientSearchShortcut"));
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, [this] { showClientSearch(this); });
        searchShortcuts_ << shortcut;
    }
}

// Collects all that the chrome depends on into a fresh ShellState, compares it with the last one
// and rebuilds only on a difference. Anything a chrome builder shows must therefore be part of the
// state, or be created as a widget that follows its own source; a value missing from both would
// stay stale on screen.
void ShellBody::build(WidgetRef& ref)
{
    // While the shell is shown, every change of the asset list posts the depreciation due.
    ref.watch(autoDepreciationProvider);
    ShellState s;
    s.compact = ResponsiveContext::isCompact(this);
    const QString location = router_ ? router_->location() : QString();
    // The query is cut off, so "/declarations?month=2" becomes "/declarations" and a change of the
    // query alone does not rebuild the chrome.
    s.location = location.section(QLatin1Char('?'), 0, 0);
    s.ownerId = ref.watch(ownerCompanyIdProvider);
    s.actingId = ref.watch(actingAsCompanyProvider);
    const std::optional<QString> selectedId = ref.watch(selectedCompanyIdProvider);
    s.selected = ref.watch(selectedCompanyProvider);
    // Until the stream has delivered, the list is empty and the acting name stays empty too; the
    // delivery brings another build, which finds the name and so changes the state.
    const QList<Company> companies = ref.watch(companiesStreamProvider).valueOr({});
    if (s.actingId) {
        for (const Company& c : companies) {
            if (c.id == *s.actingId) {
                s.actingName = c.name;
                break;
            }
        }
    }
    s.isRentACar = s.company() && s.company()->sector == QStringLiteral("rentacar");
    // A client address counts only without an owner company: with one, the same address gets the
    // ordinary rail and no client frame.
    s.clientLocation = !s.ownerId && ClientFrame::isClientLocation(s.location);
    // Values still loading count as false or empty, so the chrome first appears in its most
    // reduced form and is rebuilt when they arrive.
    s.isStaff = ref.watch(isStaffProvider).valueOr(false);
    s.isOffice = ref.watch(firmIsOfficeProvider).valueOr(false);
    s.firmName = ref.watch(firmNameProvider).valueOr(QString());
    s.user = ref.watch(currentUserProvider);
    s.railCollapsed = ref.watch(railCollapsedProvider);
    // Labels are translated while the chrome is built, so the locale belongs to the state: a
    // change of language then counts as a difference and renews them.
    s.locale = ref.watch(appL10nProvider)->localeName();
    // Watched only to be built again when the theme mode changes; the brightness really in force
    // is read on the next line and is what the comparison sees.
    ref.watch(themeModeControllerProvider);
    s.brightness = appliedBrightness();

    // The selected company follows the owner's: a client-side user always works on his own.
    if (s.ownerId && s.ownerId != selectedId && selecting_ != s.ownerId) {
        // The selection is a provider this build watches, so it is changed on a later turn of the
        // event loop and not in the middle of the build. With owner A and selection B, the first
        // build notes A and queues the change; a second build before the timer fires finds A noted
        // and queues nothing. Once the selection is A the note is cleared, so a later mismatch is
        // corrected again.
        selecting_ = s.ownerId;
        QTimer::singleShot(0, this, [this, id = *s.ownerId] { this->ref().notifier(selectedCompanyIdProvider).select(id); });
    } else if (!s.ownerId || s.ownerId == selectedId) {
        selecting_.reset();
    }

    // The compact layout has no search field, and the keyboard way to the search is switched off
    // with it.
    for (QShortcut* shortcut : std::as_const(searchShortcuts_))
        shortcut->setEnabled(!s.compact);
    // The flag lets the first build through even if its state happens to equal a default one;
    // otherwise no chrome would ever be made.
    if (hasState_ && s == state_)
        return;
    state_ = std::move(s);
    hasState_ = true;
    rebuildChrome();
}

// Swaps the chrome within one turn: the page area is rescued, the old chrome retired, the new one
// built around the page area and laid out, and the overlays placed last because they take their
// size from the laid-out chrome. Drawer and scrim always start closed afterwards.
void ShellBody::rebuildChrome()
{
    // The page area outlives every chrome: take it out before the old chrome goes.
    pageArea_->setParent(this);
    pageArea_->hide();
    // The new rail keeps the old one's scroll position, so choosing an entry low in a long list
    // does not throw the list back to its top.
    int railScroll = 0;
    if (auto* scroll = chrome_ ? chrome_->findChild<QScrollArea*>(QStringLiteral("railScroll")) : nullptr)
        railScroll = scroll->verticalScrollBar()->value();
    if (chrome_) {
        chrome_->hide();
        // Deleted later and not at once, so that a handler of one of its own buttons that is still
        // running can finish.
        chrome_->deleteLater();
    }
    // Both belong to the old chrome and go with it. Only the compact layout sets them again, so
    // null means that there is no drawer, which the drawer methods test for.
    drawer_ = nullptr;
    scrim_ = nullptr;
    chrome_ = state_.compact ? compactLayout() : wideLayout();
    layout()->addWidget(chrome_);
    // Shown and laid out in the turn the old chrome went: a layout shows a new child only on a
    // later turn, and a frame painted in between would show the whole window empty while the
    // page behind it builds.
    chrome_->show();
    pageArea_->show();
    layout()->activate();
    placeOverlays();
    if (railScroll > 0) {
        // Another rebuild may delete this chrome before the timer fires; the guarded pointer is
        // then null and the position is dropped.
        QPointer<QWidget> chrome(chrome_);
        // After the new chrome's first layout, when its scroll range is known.
        QTimer::singleShot(0, this, [chrome, railScroll] {
            if (auto* scroll = chrome ? chrome->findChild<QScrollArea*>(QStringLiteral("railScroll")) : nullptr)
                scroll->verticalScrollBar()->setValue(railScroll);
        });
    }
}

// Puts the page area into a new slot in one of three ways, tested in this order: under the acting
// banner, inside the client frame, or bare. Acting comes first, so an acting user gets the banner
// and no client frame even on a client's address.
QWidget* ShellBody::framedPage(QWidget* parent)
{
    auto* slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("shell-page"));
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (state_.actingId) {
        // Copied by value, because leaving clears the acting company and the navigation that
        // follows still needs its id.
        const QString id = *state_.actingId;
        layout->addWidget(actingBanner(*l10nFor(this), state_.actingName, [this, id] {
            // Back to the client's page in the office's view, inside the client frame.
            ref().notifier(actingAsCompanyProvider).leave();
            if (router_)
                router_->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), id}});
        }, slot));
        layout->addWidget(pageArea_, 1);
    } else if (state_.clientLocation) {
        // The frame may call back at a later time, so the callback holds the body through a
        // guarded pointer and does nothing once it is gone.
        layout->addWidget(new ClientFrame(state_.location, pageArea_, [self = QPointer<ShellBody>(this)] {
            if (self)
                self->openDrawer();
        }, slot), 1);
    } else {
        layout->addWidget(pageArea_, 1);
    }
    return slot;
}

// Serves both as the wide layout's column and as the drawer's content. The active route is sought
// among the very sections being shown, so an owner's rail never marks an office entry. The
// collapse button only toggles the provider; the watched value then changes the state and a new
// rail is built.
QWidget* ShellBody::rail(bool inDrawer, QWidget* parent)
{
    const auto l10n = l10nFor(this);
    RailModel model;
    model.sections = state_.ownerId ? AppShell::ownerSections(*l10n, state_.company(), state_.isRentACar)
                                    : AppShell::sections(*l10n, state_.isStaff, state_.isOffice);
    model.active = AppShell::activeRoute(state_.location, model.sections);
    model.collapsed = state_.railCollapsed;
    model.inDrawer = inDrawer;
    model.brandTitle = railBrandTitle(state_.firmName, state_.user);
    return new Rail(model, [this](const NavItem& item) { open(item); },
                    [this] { ref().notifier(railCollapsedProvider).toggle(); }, parent);
}

// Shared by the rail and the bottom bar. In the wide layout no drawer exists, so the check is
// false and only the navigation remains.
void ShellBody::open(const NavItem& item)
{
    // From the drawer: close it first, then go.
    if (isDrawerOpen())
        closeDrawer();
    NavItem::open(item, this);
}

QWidget* ShellBody::accountMenu(QWidget* parent)
{
    return new AccountMenu(
        state_.user,
        [this] {
            if (router_)
                router_->goNamed(toName(AppRoute::settings));
        },
        // The redirect takes the signed-out user to the sign-in page.
        [this] { ref().notifier(authControllerProvider).signOut(); }, parent);
}

// An owner sees his company's name in both layouts. An office user sees the firm's name in the
// compact layout, or the product's name while the firm's is empty, and in the wide one a path back
// to the companies.
QWidget* ShellBody::title(QWidget* parent)
{
    const auto l10n = l10nFor(this);
    const AppTheme theme = AppTheme::of(this);
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (state_.ownerId) {
        box->setObjectName(QStringLiteral("ownerTitle"));
        row->addWidget(iconLabel(AppIcon::business, theme.colors().onSurfaceVariant, 20, box));
        auto* name = new ElidedLabel(state_.selected ? state_.selected->name : QString(), box);
        name->setObjectName(QStringLiteral("ownerTitleName"));
        setTextStyle(name, "titleMedium");
        row->addWidget(name, 1);
    } else if (state_.compact) {
        box->setObjectName(QStringLiteral("officeTitle"));
        auto* name = new ElidedLabel(state_.firmName.isEmpty() ? QStringLiteral("Merivane") : state_.firmName, box);
        name->setObjectName(QStringLiteral("officeTitleName"));
        setTextStyle(name, "titleMedium");
        row->addWidget(name, 1);
    } else {
        // Away from a client's pages, or before a company is selected, the box stays empty but is
        // still returned: it fills the stretch of the top bar and keeps the buttons at the right.
        box->setObjectName(QStringLiteral("crumb"));
        if (state_.clientLocation && state_.selected) {
            auto* companiesLink = new QPushButton(l10n->translate("AppShell", "Companies"), box);
            companiesLink->setObjectName(QStringLiteral("crumbCompanies"));
            companiesLink->setProperty("variant", "text");
            companiesLink->setCursor(Qt::PointingHandCursor);
            companiesLink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            connect(companiesLink, &QPushButton::clicked, this, [this] {
                if (router_)
                    router_->goNamed(toName(AppRoute::companies));
            });
            auto* name = new ElidedLabel(state_.selected->name, box);
            name->setObjectName(QStringLiteral("crumbCompany"));
            // A long name is cut with an ellipsis at this width, with the full space beyond it
            // left to the stretch.
            name->setMaximumWidth(320);
            setTextStyle(name, "titleSmall");
            row->addWidget(companiesLink);
            row->addWidget(iconLabel(AppIcon::chevronRight, theme.colors().onSurfaceVariant, 18, box));
            row->addWidget(name, 1);
            row->addStretch(1);
        }
    }
    return box;
}

// The title takes all spare width, so the fixed tools line up at the right edge. The client search
// is left out for an owner, who works on one company only.
QWidget* ShellBody::topBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setFixedHeight(60);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 0, 16, 0);
    row->setSpacing(8);
    row->addWidget(title(bar), 1);
    row->addWidget(new DeadlineBell(bar));
    if (!state_.ownerId)
        row->addWidget(new ClientSearchField(bar));
    row->addWidget(new LanguageMenu(bar));
    row->addWidget(accountMenu(bar));
    return bar;
}

QWidget* ShellBody::wideLayout()
{
    const AppTheme theme = AppTheme::of(this);
    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("wideLayout"));
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // On a client's pages the client frame brings its own menu.
    if (!state_.clientLocation) {
        row->addWidget(rail(false, root));
        row->addWidget(divider(Qt::Vertical, theme, root));
    }
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(topBar(root));
    right->addWidget(divider(Qt::Horizontal, theme, root));
    // The host wraps the framed page as a whole, banner or client frame included, so the
    // assistant's strip lies below them all.
    right->addWidget(new FloatingHost(framedPage(root), new AssistantFab(true, root), 24, root), 1);
    row->addLayout(right, 1);
    return root;
}

// One button for each item and a last one for the menu. The selected index may equal the number of
// items, which stands for the menu: with four items, 0 to 3 mark an item and 4 marks the menu
// button.
QWidget* ShellBody::bottomBar(QWidget* parent)
{
    const auto l10n = l10nFor(this);
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const QList<NavItem> items = AppShell::bottomItems(*l10n, state_.ownerId.has_value(), state_.company(), state_.isRentACar);
    const int selected = AppShell::selectedBottomItem(state_.location, items, state_.clientLocation);

    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("bottomBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("QWidget#bottomBar { background: %1; }"
                                      "QToolButton { border-radius: 14px; padding: 4px 2px; color: %2; font-size: 11px; }"
                                      "QToolButton:checked { color: %3; font-weight: 600; background: %4; }")
                           .arg(c.surfaceContainerLow.name(), c.onSurfaceVariant.name(), c.onSecondaryContainer.name(),
                                c.secondaryContainer.name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 6, 6, 8);
    row->setSpacing(4);
    auto addButton = [&](const QString& name, AppIcon icon, const QString& label, bool checked, std::function<void()> onClick) {
        auto* button = new QToolButton(bar);
        button->setObjectName(name);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setChecked(checked);
        button->setIcon(iconOf(icon, checked ? c.onSecondaryContainer : c.onSurfaceVariant, 22));
        button->setIconSize(QSize(22, 22));
        // Qt takes a single ampersand in a button's text as the mark of a shortcut letter, so "A &
        // B" is passed as "A && B" to be shown as written. The tooltip gets the plain label.
        button->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
        button->setToolTip(label);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(58);
        // A checkable button has already flipped itself when this runs. Setting it back first
        // keeps the bar true to the current location even if the click leads nowhere, as with a
        // web address or the menu.
        connect(button, &QToolButton::clicked, bar, [button, checked, onClick] {
            button->setChecked(checked); // the location, not the click, decides the selection
            onClick();
        });
        row->addWidget(button, 1);
    };
    for (int i = 0; i < items.size(); ++i) {
        const NavItem item = items[i];
        // An item without a route is named by its label, which is translated, so that object name
        // changes with the language.
        addButton(QStringLiteral("bottom:") + (item.route ? toName(*item.route) : item.label), item.icon, item.label,
                  i == selected, [this, item] { open(item); });
    }
    addButton(QStringLiteral("bottom:menu"), AppIcon::menu, l10n->translate("AppShell", "Menu"),
              selected == items.size(), [this] { openDrawer(); });
    return bar;
}

// Stacks app bar, page and bottom bar in a column. Scrim and drawer are children of the root but
// not of its layout, so nothing sizes them except placeOverlays, and they stay hidden until
// openDrawer.
QWidget* ShellBody::compactLayout()
{
    const AppTheme theme = AppTheme::of(this);
    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("compactLayout"));
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* appBar = new QWidget(root);
    appBar->setObjectName(QStringLiteral("appBar"));
    appBar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(appBar);
    barRow->setContentsMargins(16, 0, 12, 0);
    barRow->addWidget(title(appBar), 1);
    barRow->addWidget(accountMenu(appBar));
    column->addWidget(appBar);
    column->addWidget(divider(Qt::Horizontal, theme, root));
    column->addWidget(new FloatingHost(framedPage(root), new AssistantFab(false, root), 16, root), 1);
    column->addWidget(divider(Qt::Horizontal, theme, root));
    column->addWidget(bottomBar(root));

    // The drawer lies over everything, behind it a scrim that closes it.
    scrim_ = new QPushButton(root);
    scrim_->setObjectName(QStringLiteral("drawerScrim"));
    scrim_->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 0; }")
                              .arg(AppTheme::of(root).colors().scrim.name(QColor::HexArgb)));
    connect(static_cast<QPushButton*>(scrim_), &QPushButton::clicked, this, &ShellBody::closeDrawer);
    scrim_->hide();
    drawer_ = new QWidget(root);
    drawer_->setObjectName(QStringLiteral("drawer"));
    drawer_->setAutoFillBackground(true);
    QPalette p = drawer_->palette();
    p.setColor(QPalette::Window, theme.colors().surfaceContainerLowest);
    drawer_->setPalette(p);
    auto* drawerLayout = new QVBoxLayout(drawer_);
    drawerLayout->setContentsMargins(0, 0, 0, 0);
    // On a client's pages the drawer holds that client's menu in place of the rail, since the
    // frame's menu button and the bottom bar open this same drawer.
    if (state_.clientLocation)
        drawerLayout->addWidget(new ClientMenuDrawer(state_.location, [self = QPointer<ShellBody>(this)] {
            if (self)
                self->closeDrawer();
        }, drawer_));
    else
        drawerLayout->addWidget(rail(true, drawer_));
    drawer_->hide();
    return root;
}

// Called after a rebuild, on a resize and before opening, as no layout manages these two. The
// scrim covers the chrome; the drawer is 300 pixels wide at most, so a window of 280 is covered
// entirely and one of 500 leaves 200 of scrim to click on.
void ShellBody::placeOverlays()
{
    if (!drawer_ || !chrome_)
        return;
    scrim_->setGeometry(chrome_->rect());
    drawer_->setGeometry(0, 0, qMin(300, chrome_->width()), chrome_->height());
}

// The order of raising matters: the scrim goes above the page and the bars, then the drawer above
// the scrim, or the scrim would catch the drawer's clicks. Without a drawer, as in the wide
// layout, nothing happens.
void ShellBody::openDrawer()
{
    if (!drawer_)
        return;
    placeOverlays();
    scrim_->show();
    scrim_->raise();
    drawer_->show();
    drawer_->raise();
}

void ShellBody::closeDrawer()
{
    if (scrim_)
        scrim_->hide();
    if (drawer_)
        drawer_->hide();
}

// Visible here means really on screen, so a drawer left open in a hidden window counts as closed.
bool ShellBody::isDrawerOpen() const { return drawer_ && drawer_->isVisible(); }

// The overlays follow each resize at once, while a new build is asked for only when the width
// crosses into the other layout. Before the first build there is no layout to compare with.
void ShellBody::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    placeOverlays();
    if (hasState_ && ResponsiveContext::isCompact(this) != state_.compact)
        markNeedsBuild();
}

void ShellBody::changeEvent(QEvent* event)
{
    ConsumerWidget::changeEvent(event);
    // A new theme reaches the shell as a palette change; its chrome takes the new colours.
    const bool themeEvent = event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange
        || event->type() == QEvent::StyleChange;
    // One switch of theme can send several of these events, and some come without a change between
    // light and dark; comparing the brightness leaves only those that need new colours.
    if (themeEvent && hasState_ && appliedBrightness() != state_.brightness)
        markNeedsBuild();
}

void ShellBody::showEvent(QShowEvent* event)
{
    ConsumerWidget::showEvent(event);
    // The wide layout takes the keyboard when first shown, so Ctrl+K works at once.
    if (!focusTaken_) {
        // Taken once only, so that hiding and showing the shell again does not pull the focus away
        // from a field on the page.
        focusTaken_ = true;
        setFocusPolicy(Qt::StrongFocus);
        setFocus();
    }
}

} // namespace merivane
