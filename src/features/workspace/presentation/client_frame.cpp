/*
 * Draws the surroundings of a client company's pages: a header and a menu, which is a bar that
 * opens a drawer, a narrow column of icons or the full searchable menu. The page widget is handed
 * in once and moved between layouts. ClientFrame rebuilds its layout only when the compact state,
 * the collapsed setting or the presence of a company changes; other provider updates replace just
 * the header and the menu's contents. The drawer holds the same kind of ClientMenu and feeds it
 * from its own build. Folded sections are kept in one shared set keyed by title, so the fold state
 * outlives the widgets that show it.
 */
#include "features/workspace/presentation/client_frame.h"

#include "core/l10n/widget_l10n.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/rail_toggle.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/presentation/client_search.h"
#include "features/firm/data/firm_lists.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/workspace/presentation/client_header.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVariantAnimation>

namespace merivane {

namespace {

// The entries of the selected company, watching the lists their badges count.
QList<ClientTab> watchTabs(WidgetRef& ref, const AppL10n& l10n, const Company& company)
{
    // A list that has no value yet counts as empty, so the menu can be drawn at once; the watch
    // brings the caller's build back when the provider delivers.
    const QList<Invoice> invoices = ref.watch(firmInvoicesProvider).valueOr({});
    const QList<Employee> employees = ref.watch(firmEmployeesProvider).valueOr({});
    QList<VehicleRental> rentals;
    // The rentals are watched only for a company that can have them. For others the list stays
    // empty and a change of rentals does not rebuild the menu.
    if (company.isRentACar() || company.has(CompanyModule::rent))
        rentals = ref.watch(rentalsStreamProvider).valueOr({});
    // The lists go in by address and die when this function returns, so a ClientTab must carry a
    // finished count and not a pointer into them.
    return clientTabs(l10n, company, ClientMenuLists {&invoices, &employees, &rentals});
}

// The label lets mouse events through, because these icons lie on top of buttons: without that a
// click on the icon would not reach the button under it.
QLabel* iconLabel(AppIcon icon, const QColor& colour, int pixels, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(iconOf(icon, colour, pixels).pixmap(pixels, pixels));
    label->setFixedSize(pixels, pixels);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The rules select by the clientLink and active properties, so a button gets this look only if it
// sets clientLink and stands under a widget that carries this sheet. The hover and the active rule
// weigh the same and the later one wins, so an active link keeps its colour under the mouse.
// HexArgb keeps the transparency of the hover colour, which the plain name() would drop.
QString linkSheet(const AppTheme& theme)
{
    const AppColors& c = theme.colors();
    // The theme's buttons are as tall as their text; links keep the height they were given.
    return QStringLiteral("QPushButton[clientLink=\"true\"] { background: transparent; border: none; border-radius: 10px;"
                          " padding: 0; text-align: left; min-height: 32px; max-height: 32px; }"
                          "QPushButton[clientLink=\"true\"]:hover { background: %1; }"
                          "QPushButton[clientLink=\"true\"][active=\"true\"] { background: %2; }")
        .arg(theme.hoverColor().name(QColor::HexArgb), c.secondaryContainer.name());
}

// One entry: icon, label, an arrow for a web application and the badge in a monospaced pill.
QPushButton* tabLink(const ClientTab& tab, bool active, bool nested, std::function<void()> onTap, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    auto* link = new QPushButton(parent);
    link->setObjectName(QStringLiteral("client-tab:") + tab.label);
    link->setProperty("clientLink", true);
    link->setProperty("active", active);
    link->setCursor(Qt::PointingHandCursor);
    // Links inside a section are nested and slightly smaller throughout: 34 instead of 38 pixels
    // high, an 18 instead of a 20 pixel icon and 13 instead of 14 pixel text.
    link->setFixedHeight(nested ? 34 : 38);
    link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(link);
    row->setContentsMargins(10, 0, 8, 0);
    row->setSpacing(10);
    const QColor colour = active ? c.onSecondaryContainer : c.onSurfaceVariant;
    row->addWidget(iconLabel(tab.icon, colour, nested ? 18 : 20, link));
    auto* label = new ElidedLabel(tab.label, link);
    label->setObjectName(QStringLiteral("clientTabLabel"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setPixelSize(nested ? 13 : 14);
    font.setWeight(active ? QFont::DemiBold : QFont::Medium);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // The stretch gives the label all spare width, which pushes the arrow and the badge to the
    // right edge; a long label is elided instead of pushing them out.
    row->addWidget(label, 1);
    if (tab.external)
        row->addWidget(iconLabel(AppIcon::northEast, c.onSurfaceVariant, 14, link));
    // The test is for the presence of a badge and not for its value, so a count of 0 that is
    // present is drawn as "0".
    if (tab.badge) {
        auto* badge = new QLabel(QString::number(*tab.badge), link);
        badge->setObjectName(QStringLiteral("clientTabBadge"));
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setStyleSheet(QStringLiteral("QLabel { font-family: '%1'; font-size: 11px; color: %2; background: %3;"
                                            " border-radius: 8px; padding: 1px 7px; }")
                                 .arg(monoFamily(), c.onSurfaceVariant.name(), c.surfaceContainerHighest.name()));
        row->addWidget(badge);
    }
    QObject::connect(link, &QPushButton::clicked, link, [onTap] { onTap(); });
    return link;
}

// A section: header (icon, bold title, chevron) and its links under a thin line; folds over 160 ms.
class ClientMenuSection : public QWidget {
public:
    // The body arrives filled with its links but without a parent; the section takes it over below
    // and so owns it. The folded argument is the stored state, which a running search overrides
    // for display.
    ClientMenuSection(const ClientMenuGroup& group, bool folded, bool hasActive, bool searching, QWidget* body,
                      QWidget* parent)
        : QWidget(parent)
        , title_(group.title)
        , searching_(searching)
        , body_(body)
    {
        setObjectName(QStringLiteral("client-section:") + group.title);
        const AppTheme theme = AppTheme::of(parent);
        const AppColors& c = theme.colors();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 4, 0, 0);
        column->setSpacing(2);
        header_ = new QPushButton(this);
        header_->setObjectName(QStringLiteral("client-section-header:") + group.title);
        // The header shares the links' hover look through the sheet set on the menu's entries. It
        // never sets the active property; an active page inside shows in the colour of its icon
        // instead.
        header_->setProperty("clientLink", true);
        header_->setCursor(Qt::PointingHandCursor);
        header_->setFixedHeight(34);
        auto* row = new QHBoxLayout(header_);
        row->setContentsMargins(10, 0, 8, 0);
        row->setSpacing(10);
        row->addWidget(iconLabel(group.icon, hasActive ? c.primary : c.onSurfaceVariant, 18, header_));
        auto* title = new ElidedLabel(group.title, header_);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 13px; color: %1; background: transparent;")
                                 .arg(c.onSurface.name()));
        row->addWidget(title, 1);
        chevron_ = new QLabel(header_);
        chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
        chevronColour_ = c.onSurfaceVariant;
        row->addWidget(chevron_);
        column->addWidget(header_);

        body_->setParent(this);
        body_->setObjectName(QStringLiteral("client-section-body:") + group.title);
        column->addWidget(body_);
        // A search shows its hits even in a folded section. For example, folded = true with
        // searching = true gives shownFolded = false: the body is visible and the chevron points
        // to folding.
        const bool shownFolded = folded && !searching;
        body_->setVisible(!shownFolded);
        showChevron(shownFolded);
        connect(header_, &QPushButton::clicked, this, [this] { toggle(); });
    }

    bool isFolded() const { return !body_->isVisible() || animatingClosed_; }

private:
    void showChevron(bool folded)
    {
        chevron_->setPixmap(iconOf(folded ? AppIcon::expandMore : AppIcon::expandLess, chevronColour_, 18).pixmap(18, 18));
    }

    // Flips the stored state first and then animates towards it. The decision rests on the shared
    // set and not on whether the body is visible, because the two differ during a search: a click
    // on a stored-folded section removes it from the set, and it is still open once the search is
    // cleared.
    void toggle()
    {
        QSet<QString>& folded = foldedClientSections();
        const bool nowFolded = !folded.contains(title_);
        if (nowFolded)
            folded.insert(title_);
        else
            folded.remove(title_);
        // While the menu is searched every section stays open: only the stored state changes.
        if (searching_)
            return;
        showChevron(nowFolded);
        animate(nowFolded);
    }

    // Slides the body by moving its maximum height between 0 and its full height. It may start in
    // the middle of an earlier run, so the start value is the present height: a body of 120 pixels
    // that is folding and stands at 50 when clicked again opens from 50 to 120 without a jump.
    void animate(bool closing)
    {
        // Stopping a run early does not emit finished, so the old handler cannot hide a body that
        // is now opening.
        if (animation_)
            animation_->stop();
        const int full = body_->sizeHint().height();
        const int from = body_->isVisible() ? body_->height() : 0;
        // The cap is set before the body is made visible; in the other order an opening section
        // could be laid out at full height before the slide begins.
        body_->setMaximumHeight(from);
        body_->setVisible(true);
        animatingClosed_ = closing;
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(160);
        animation_->setStartValue(from);
        animation_->setEndValue(closing ? 0 : full);
        animation_->setEasingCurve(QEasingCurve::InOutCubic);
        connect(animation_, &QVariantAnimation::valueChanged, body_,
                [body = body_](const QVariant& value) { body->setMaximumHeight(value.toInt()); });
        // Lifting the cap at the end gives the height back to the layout; left in place, it would
        // cut the body off if its contents later needed more room. After closing, the body is
        // hidden instead of staying at height 0, so its links also leave the keyboard focus chain.
        connect(animation_, &QVariantAnimation::finished, this, [this, closing] {
            body_->setMaximumHeight(QWIDGETSIZE_MAX);
            body_->setVisible(!closing);
            animatingClosed_ = false;
        });
        // The animation deletes itself when it ends or is stopped, which is why animation_ is a
        // QPointer: after a finished run it reads null and the next call has nothing to stop.
        animation_->start(QAbstractAnimation::DeleteWhenStopped);
    }

    QString title_;
    bool searching_;
    QWidget* body_;
    QPushButton* header_;
    QLabel* chevron_;
    QColor chevronColour_;
    QPointer<QVariantAnimation> animation_;
    // True while the closing slide runs: the body is still visible then, but isFolded already
    // reports the section as folded.
    bool animatingClosed_ = false;
};

// Builds the card with the company's initials and name; a click on it opens the client search. Its
// parts let the mouse through, so the whole card acts as one button.
QWidget* activeCompanyCard(const Company& company, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto l10n = l10nFor(parent);
    auto* card = new QPushButton(parent);
    card->setObjectName(QStringLiteral("activeCompanyCard"));
    card->setCursor(Qt::PointingHandCursor);
    card->setFixedHeight(58);
    card->setStyleSheet(QStringLiteral("QPushButton#activeCompanyCard { background: %1; border: 1px solid %2; border-radius: 12px;"
                                       " text-align: left; padding: 0; min-height: 56px; max-height: 56px; }"
                                       "QPushButton#activeCompanyCard:hover { background: %3; }")
                            .arg(c.surfaceContainer.name(), c.outlineVariant.name(), c.surfaceContainerHigh.name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    auto* square = clientInitialsSquare(company.name, 36, card);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(square);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* caption = styledLabel(l10n->translate("ClientFrame", "Active company").toUpper(), "labelSmall",
                                "muted", card);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(caption);
    auto* name = new ElidedLabel(company.name, card);
    name->setObjectName(QStringLiteral("activeCompanyName"));
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setStyleSheet(QStringLiteral("font-weight: 600; color: %1; background: transparent;").arg(c.onSurface.name()));
    texts->addWidget(name);
    row->addLayout(texts, 1);
    row->addWidget(iconLabel(AppIcon::unfoldMore, c.onSurfaceVariant, 18, card));
    // The card goes on as a QPointer because setEntries replaces it on each update; the pointer
    // turns null once the card is deleted.
    QObject::connect(card, &QPushButton::clicked, card, [card] { showClientSearch(QPointer<QWidget>(card)); });
    return card;
}

// The collapsed form of the menu, rebuilt as a whole by each build of the frame. It shows the tabs
// as one flat column without groups, search, badges or external arrows, so the tooltip is the only
// place where a tab's label can be read.
QWidget* iconMenu(const QList<ClientTab>& tabs, const QString& location, std::function<void(const ClientTab&)> onOpen,
                  std::function<void()> onToggle, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto l10n = l10nFor(parent);
    auto* menu = new QWidget(parent);
    menu->setObjectName(QStringLiteral("clientIconMenu"));
    menu->setFixedWidth(64);
    menu->setAutoFillBackground(true);
    QPalette p = menu->palette();
    p.setColor(QPalette::Window, c.surfaceContainerLowest);
    menu->setPalette(p);
    auto* outer = new QVBoxLayout(menu);
    outer->setContentsMargins(0, 10, 0, 0);
    outer->setSpacing(4);
    outer->addWidget(new RailToggle(true, onToggle, menu), 0, Qt::AlignHCenter);
    outer->addWidget(allCompaniesButton(QStringLiteral("clientAllCompanies"), l10n->translate("ClientFrame", "All companies"),
                                false, menu),
                     0, Qt::AlignHCenter);
    auto* content = new QWidget;
    content->setStyleSheet(linkSheet(theme));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 4, 10, 10);
    column->setSpacing(2);
    for (const ClientTab& tab : tabs) {
        const bool active = tab.isActive(location);
        auto* button = new QPushButton(content);
        button->setObjectName(QStringLiteral("client-tab:") + tab.label);
        button->setProperty("clientLink", true);
        button->setProperty("active", active);
        button->setFixedSize(44, 40);
        button->setToolTip(tab.label);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(iconOf(tab.icon, active ? c.onSecondaryContainer : c.onSurfaceVariant, 20));
        button->setIconSize(QSize(20, 20));
        // The tab is captured by value, since the list it comes from belongs to the caller and is
        // gone when the click happens.
        QObject::connect(button, &QPushButton::clicked, button, [onOpen, tab] { onOpen(tab); });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    auto* scroll = new QScrollArea(menu);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    outer->addWidget(scroll, 1);
    return menu;
}

} // namespace

// Builds only the fixed parts: the top row, the search field and empty slots for the card and the
// entries. Nothing about a company is shown until setEntries is called.
ClientMenu::ClientMenu(bool inDrawer, OpenTab onOpen, std::function<void()> onToggleRail, QWidget* parent)
    : QWidget(parent)
    , inDrawer_(inDrawer)
    , onOpen_(std::move(onOpen))
{
    setObjectName(QStringLiteral("clientMenu"));
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    // Beside the page the menu has a fixed width and a toggle to collapse it. In a drawer it has
    // neither: the width comes from outside, and onToggleRail is not used and may be empty.
    if (!inDrawer)
        setFixedWidth(width);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, c.surfaceContainerLowest);
    setPalette(p);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(allCompaniesButton(QStringLiteral("clientAllCompanies"), t.translate("ClientFrame", "All companies"),
                              true, this),
                   1, Qt::AlignLeft);
    if (!inDrawer)
        top->addWidget(new RailToggle(false, std::move(onToggleRail), this));
    column->addLayout(top);

    cardSlot_ = new QVBoxLayout;
    cardSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(cardSlot_);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("clientMenuSearch"));
    search_->setPlaceholderText(t.translate("ClientFrame", "Search the menu…"));
    setSearchIcon(search_, c.onSurfaceVariant);
    search_->setClearButtonEnabled(true);
    // Typing rebuilds the entries alone. The search field is not part of them, so it keeps its
    // text and the cursor while the links below it change.
    connect(search_, &QLineEdit::textChanged, this, [this] { showEntries(); });
    column->addWidget(search_);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("clientMenuScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* holder = new QWidget;
    entriesSlot_ = new QVBoxLayout(holder);
    entriesSlot_->setContentsMargins(0, 0, 0, 12);
    // The stretch stays the last item and keeps the entries at the top; showEntries therefore
    // inserts at index 0 and does not append.
    entriesSlot_->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
}

// Replaces the company card and the entries. Tabs and location are kept in members so that a later
// search can rebuild the links without asking the providers again; the search text survives the
// call and is applied to the new tabs.
void ClientMenu::setEntries(const QList<ClientTab>& tabs, const QString& location, const Company& company)
{
    tabs_ = tabs;
    location_ = location;
    if (card_)
        card_->deleteLater();
    card_ = activeCompanyCard(company, this);
    cardSlot_->addWidget(card_);
    showEntries();
}

// Builds the links anew from tabs_, location_, the search text and the stored folds. Because it
// starts from scratch each time, folds changed during a search become visible as soon as the
// search is cleared.
void ClientMenu::showEntries()
{
    // The old entries are hidden at once, so they take no room beside the new ones. Their deletion
    // waits for the event loop, which lets a link finish its click handler if the rebuild was
    // started from within it.
    if (entries_) {
        entries_->hide();
        entries_->deleteLater();
    }
    const AppTheme theme = AppTheme::of(this);
    entries_ = new QWidget;
    entries_->setObjectName(QStringLiteral("clientMenuEntries"));
    entries_->setStyleSheet(linkSheet(theme));
    auto* column = new QVBoxLayout(entries_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Text made only of spaces does not count as a search, so sections then keep their stored
    // folds.
    const bool searching = !search_->text().trimmed().isEmpty();
    const QPointer<ClientMenu> self(this);
    // Makes the click handler of one link. It holds its own copy of the tab, because setEntries
    // may replace tabs_ later, and calls onOpen_ only while the menu exists.
    const auto open = [self](const ClientTab& tab) {
        return [self, tab] {
            if (self)
                self->onOpen_(tab);
        };
    };
    for (const ClientMenuGroup& group : groupClientTabs(tabs_, search_->text())) {
        // A group without a title is no section: its links stand directly in the column at full
        // size and cannot be folded.
        if (group.title.isEmpty()) {
            column->addSpacing(8);
            for (const ClientTab& tab : group.tabs)
                column->addWidget(tabLink(tab, tab.isActive(location_), false, open(tab), entries_));
            continue;
        }
        // The links stand indented under a thin vertical line.
        auto* body = new QWidget;
        auto* indent = new QHBoxLayout(body);
        indent->setContentsMargins(19, 0, 0, 0);
        indent->setSpacing(8);
        auto* line = new QFrame(body);
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(theme.colors().outlineVariant.name()));
        indent->addWidget(line);
        auto* links = new QVBoxLayout;
        links->setContentsMargins(0, 0, 0, 0);
        links->setSpacing(2);
        indent->addLayout(links, 1);
        // Collected while the links are made, so that the header can mark the section holding the
        // current page even when it is folded.
        bool hasActive = false;
        for (const ClientTab& tab : group.tabs) {
            const bool active = tab.isActive(location_);
            hasActive = hasActive || active;
            links->addWidget(tabLink(tab, active, true, open(tab), body));
        }
        column->addWidget(new ClientMenuSection(group, foldedClientSections().contains(group.title), hasActive, searching,
                                                body, entries_));
    }
    entriesSlot_->insertWidget(0, entries_);
}

// Puts the page into a plain first container at once. The page must be inside the frame before the
// first build, because build returns early when the frame is not an ancestor of the page; without
// this step the frame would never be laid out.
ClientFrame::ClientFrame(const QString& location, QWidget* page, std::function<void()> openDrawer, QWidget* parent)
    : ConsumerWidget(parent)
    , location_(location)
    , page_(page)
    , openDrawer_(std::move(openDrawer))
{
    setObjectName(QStringLiteral("clientFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    chrome_ = new QWidget(this);
    auto* first = new QVBoxLayout(chrome_);
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(page_, 1);
    layout->addWidget(chrome_);
}

// Compares by plain prefix, so subpages of a listed route count as well, for example an entry
// below a list. A route outside the client area must therefore not begin with the path of a listed
// one, and a new client route whose path no entry covers has to be added here.
bool ClientFrame::isClientLocation(const QString& location)
{
    static const QList<AppRoute> clientRoutes {
        AppRoute::clientPage, AppRoute::clientBooks, AppRoute::clientSettings, AppRoute::clientFiscal,
        AppRoute::clientDocuments, AppRoute::clientAccountMapping, AppRoute::clientOperations, AppRoute::client,
        AppRoute::sales, AppRoute::purchases, AppRoute::bank, AppRoute::partners, AppRoute::items,
        AppRoute::payroll, AppRoute::rent, AppRoute::rentACar, AppRoute::assets, AppRoute::ledger,
        AppRoute::cards, AppRoute::audit, AppRoute::vat, AppRoute::reports, AppRoute::deadlines};
    for (AppRoute route : clientRoutes) {
        // "/klientet/:companyId/librat" counts from "/klientet/librat": every client page starts with "/klientet".
        QString prefix = pathOf(route);
        prefix.remove(QStringLiteral("/:companyId"));
        if (location.startsWith(prefix))
            return true;
    }
    return false;
}

// Runs again when a watched provider changes. It first makes sure that the layout fits the present
// Look and then fills it with a new header and the current menu entries.
void ClientFrame::build(WidgetRef& ref)
{
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    // A frame the shell has replaced (it waits for deletion) no longer holds the page: it must
    // not take the page back from its successor.
    if (!page_ || !isAncestorOf(page_))
        return;
    // Holds what decides the layout. Comparing it with the last one spares the page from being
    // hidden and moved on each change of data: a new invoice count, for instance, leaves it equal
    // and only refreshes the contents. built_ forces the first rebuild, even if the Look happens
    // to equal the initial one.
    Look look;
    look.compact = ResponsiveContext::isCompact(this);
    look.collapsed = ref.watch(railCollapsedProvider);
    look.hasCompany = company.has_value();
    if (!built_ || !(look == look_))
        rebuild(look);
    // Without a company, rebuild has already shown the empty state and has not created
    // headerSlot_, so the steps below have nothing to fill.
    if (!company)
        return;
    const auto l10n = l10nFor(this);
    const QList<ClientTab> tabs = watchTabs(ref, *l10n, *company);
    const ClientProfile profile = ref.watch(clientProfileProvider(company->id));

    if (header_)
        header_->deleteLater();
    header_ = clientHeader(*company, look.compact, profile, chrome_);
    headerSlot_->addWidget(header_);
    if (look.compact) {
        // The compact case is tested before the collapsed one, here as in rebuild; both must keep
        // this order, since each uses widgets that rebuild creates only for its own case.
        barTitle_->setFullText(clientMenuBarTitle(*l10n, tabs, location_));
    } else if (look.collapsed) {
        if (iconMenu_)
            iconMenu_->deleteLater();
        // The icon column is made anew in each build, so it can hold on to the id of the company
        // it was built for.
        const QString id = company->id;
        const QPointer<ClientFrame> self(this);
        iconMenu_ = iconMenu(
            tabs, location_, [self, id](const ClientTab& tab) { if (self) openClientTab(tab, id, self); },
            [self] { if (self) self->ref().notifier(railCollapsedProvider).toggle(); }, chrome_);
        iconMenuSlot_->addWidget(iconMenu_);
    } else {
        // The full menu is kept and only given new entries; a new ClientMenu here would lose the
        // search text on each provider update.
        menu_->setEntries(tabs, location_, *company);
    }
}

// Swaps the whole layout around the page for the given Look. It leaves the header, the bar title
// and the entries empty, so build must fill them right after it.
void ClientFrame::rebuild(const Look& look)
{
    built_ = true;
    look_ = look;
    // The page has to leave the old chrome before that is deleted, because a widget deletes its
    // children with it.
    page_->setParent(this);
    page_->hide();
    chrome_->hide();
    chrome_->deleteLater();
    // These widgets die with the old chrome; the null values keep build from touching them.
    // headerSlot_ and iconMenuSlot_ are not reset, since build reads each only under a Look for
    // which the code below sets it.
    header_ = nullptr;
    menu_ = nullptr;
    iconMenu_ = nullptr;
    barTitle_ = nullptr;
    const auto l10n = l10nFor(this);
    const AppL10n& t = *l10n;
    chrome_ = new QWidget(this);
    chrome_->setObjectName(look.compact ? QStringLiteral("clientFrameCompact") : QStringLiteral("clientFrameWide"));
    layout()->addWidget(chrome_);

    // The page stays a hidden child of the frame here and returns when a company is selected and
    // the layout is rebuilt.
    if (!look.hasCompany) {
        auto* column = new QVBoxLayout(chrome_);
        auto* companies = new QPushButton(t.translate("ClientFrame", "Companies"));
        companies->setObjectName(QStringLiteral("clientFrameCompanies"));
        companies->setProperty("variant", QStringLiteral("filled"));
        connect(companies, &QPushButton::clicked, this, [this] {
            if (GoRouter* router = routerOf(this))
                router->goNamed(toName(AppRoute::companies));
        });
        auto* empty = new EmptyState(AppIcon::business, t.translate("ClientFrame", "No company yet"),
                                     t.translate("ClientFrame", "Add the first company you keep the books for."),
                                     companies, chrome_);
        empty->setObjectName(QStringLiteral("clientFrameEmpty"));
        column->addWidget(empty, 1);
        return;
    }

    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    // The slot has no parent yet; both branches below must add it to their column, where build
    // then places the header.
    headerSlot_ = new QVBoxLayout;
    headerSlot_->setContentsMargins(0, 0, 0, 0);
    if (look.compact) {
        auto* column = new QVBoxLayout(chrome_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addLayout(headerSlot_);
        auto* bar = new QPushButton(chrome_);
        bar->setObjectName(QStringLiteral("clientMenuBar"));
        bar->setCursor(Qt::PointingHandCursor);
        bar->setFixedHeight(44);
        bar->setStyleSheet(QStringLiteral("QPushButton#clientMenuBar { background: %1; border: none; border-bottom: 1px solid %2;"
                                          " border-radius: 0; text-align: left; padding: 0; min-height: 43px; max-height: 43px; }")
                               .arg(c.surfaceContainerLow.name(), c.outlineVariant.name()));
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(14, 0, 14, 0);
        row->setSpacing(10);
        row->addWidget(iconLabel(AppIcon::menu, c.primary, 20, bar));
        barTitle_ = new ElidedLabel(QString(), bar);
        barTitle_->setObjectName(QStringLiteral("clientMenuBarTitle"));
        barTitle_->setAttribute(Qt::WA_TransparentForMouseEvents);
        barTitle_->setStyleSheet(QStringLiteral("font-weight: 600; background: transparent;"));
        row->addWidget(barTitle_, 1);
        row->addWidget(iconLabel(AppIcon::expandMore, c.onSurfaceVariant, 20, bar));
        connect(bar, &QPushButton::clicked, this, [this] {
            if (openDrawer_)
                openDrawer_();
        });
        column->addWidget(bar);
        column->addWidget(page_, 1);
    } else {
        auto* row = new QHBoxLayout(chrome_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (look.collapsed) {
            iconMenuSlot_ = new QVBoxLayout;
            iconMenuSlot_->setContentsMargins(0, 0, 0, 0);
            row->addLayout(iconMenuSlot_);
        } else {
            const QPointer<ClientFrame> self(this);
            // This menu outlives a change of company: going from one company to another leaves the
            // Look equal, so no rebuild happens. The handler therefore reads the selected company
            // at the click and does not capture an id.
            menu_ = new ClientMenu(
                false,
                [self](const ClientTab& tab) {
                    if (!self)
                        return;
                    const std::optional<Company> company = self->ref().read(selectedCompanyProvider);
                    openClientTab(tab, company ? company->id : QString(), self);
                },
                [self] { if (self) self->ref().notifier(railCollapsedProvider).toggle(); }, chrome_);
            row->addWidget(menu_);
        }
        auto* divider = new QFrame(chrome_);
        divider->setObjectName(QStringLiteral("clientFrameDivider"));
        divider->setFixedWidth(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
        row->addWidget(divider);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addLayout(headerSlot_);
        column->addWidget(page_, 1);
        row->addLayout(column, 1);
    }
    // Undoes the hide() from the start; by now the page has its place in the new layout.
    page_->show();
}

// Builds the menu once and keeps it hidden until build has found a company.
ClientMenuDrawer::ClientMenuDrawer(const QString& location, std::function<void()> closeDrawer, QWidget* parent)
    : ConsumerWidget(parent)
    , location_(location)
{
    setObjectName(QStringLiteral("clientMenuDrawer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QPointer<ClientMenuDrawer> self(this);
    menu_ = new ClientMenu(
        true,
        [self, closeDrawer = std::move(closeDrawer)](const ClientTab& tab) {
            if (!self)
                return;
            // Reading the company needs the drawer's ref, so it happens before closeDrawer is
            // called; the tab is opened after that.
            const std::optional<Company> company = self->ref().read(selectedCompanyProvider);
            if (closeDrawer)
                closeDrawer();
            openClientTab(tab, company ? company->id : QString(), self);
        },
        {}, this);
    layout->addWidget(menu_);
    menu_->hide();
}

// Watches the same providers as the frame, so the entries and badges also follow changes while the
// drawer is open. Without a company the menu is hidden and keeps its old entries until the next
// setEntries replaces them.
void ClientMenuDrawer::build(WidgetRef& ref)
{
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    menu_->setVisible(company.has_value());
    if (!company)
        return;
    const auto l10n = l10nFor(this);
    menu_->setEntries(watchTabs(ref, *l10n, *company), location_, *company);
}

} // namespace merivane
