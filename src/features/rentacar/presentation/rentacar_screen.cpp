/*
 * Builds the rent-a-car page as one scrolling column. The constructor lays out the parts that
 * last, build() fills in what depends on the language, and showTab() puts the view of the current
 * tab into its slot. Clicks on the tab buttons go through selectTab(), which stores the tab and
 * swaps the view. The stored tab outlives a change of language, so the user stays where they were
 * although the header, the tab buttons, the view and the law card are all made anew.
 */
#include "features/rentacar/presentation/rentacar_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_style.h"
#include "features/rentacar/presentation/archive_list.h"
#include "features/rentacar/presentation/contracts_list.h"
#include "features/rentacar/presentation/customers_page.h"
#include "features/rentacar/presentation/fleet_board.h"
#include "features/rentacar/presentation/rent_calendar.h"
#include "features/rentacar/presentation/rent_dashboard.h"
#include "features/rentacar/presentation/rent_settings_page.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/reports_page.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon saleIcon = AppIcon(0xe54e);

// One entry of the tab row: the tab it opens, the ending of its button's object name, its icon and
// its label before translation.
struct TabInfo {
    RentTab tab;
    const char* key;
    AppIcon icon;
    // The English source text in the catalogues.
    const char* text;
};

// The order here is the order on screen, and showTab() relies on it: button i belongs to entry i.
// The macro only marks the texts for the translation tools; labelOf() translates them later under
// the same "RentacarScreen" context, so the two context names have to stay equal.
const TabInfo tabs[] = {
    {RentTab::dashboard, "dashboard", AppIcon::dashboard, QT_TRANSLATE_NOOP("RentacarScreen", "Dashboard")},
    {RentTab::calendar, "calendar", AppIcon::calendar, QT_TRANSLATE_NOOP("RentacarScreen", "Calendar")},
    {RentTab::fleet, "fleet", AppIcon::directionsCar, QT_TRANSLATE_NOOP("RentacarScreen", "Fleet")},
    {RentTab::contracts, "contracts", AppIcon::description, QT_TRANSLATE_NOOP("RentacarScreen", "Contracts")},
    {RentTab::customers, "customers", AppIcon::people, QT_TRANSLATE_NOOP("RentacarScreen", "Customers")},
    {RentTab::reports, "reports", AppIcon::barChart, QT_TRANSLATE_NOOP("RentacarScreen", "Reports")},
    {RentTab::settings, "settings", AppIcon::settings, QT_TRANSLATE_NOOP("RentacarScreen", "Settings")},
    {RentTab::archive, "archive", AppIcon::archive, QT_TRANSLATE_NOOP("RentacarScreen", "Archive")},
};

QString labelOf(const AppL10n& t, const TabInfo& info)
{
    return t.translate("RentacarScreen", info.text);
}

// The icon is painted once in a colour that suits the button: onPrimary on a filled one, primary
// on an outlined one. The "variant" property has to agree with that choice, which is why one flag
// decides both.
QPushButton* headerButton(const char* name, const QString& text, AppIcon icon, bool filled, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    const AppColors& c = AppTheme::of(parent).colors();
    b->setIcon(iconOf(icon, filled ? c.onPrimary : c.primary, 18));
    b->setProperty("variant", filled ? QStringLiteral("filled") : QStringLiteral("outlined"));
    return b;
}

QWidget* lawLine(AppIcon icon, const QString& text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* glyph = new QLabel(line);
    glyph->setPixmap(iconOf(icon, AppTheme::of(parent).colors().onSurfaceVariant, 18).pixmap(18, 18));
    glyph->setFixedSize(18, 18);
    // Aligned to the top, so the icon stays beside the first line when the text wraps over
    // several.
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto* label = styledLabel(text, "bodySmall", nullptr, line);
    label->setObjectName(QStringLiteral("lawText"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return line;
}

} // namespace

RentLawCard::RentLawCard(const AppL10n& t, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rentLawCard"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(new AppPill(QStringLiteral("LIGJI"), PillTone::accent, AppIcon::gavel, body));
    auto* title = styledLabel(t.translate("RentacarScreen", "What the law asks"), "titleSmall", nullptr, body);
    title->setObjectName(QStringLiteral("lawTitle"));
    head->addWidget(title, 1);
    column->addLayout(head);
    // Legal references read in Albanian whatever the language of the interface.
    column->addWidget(lawLine(AppIcon::directionsCar,
                              QStringLiteral("UA MIPT nr. 11/2023, neni 4: çdo veturë e regjistruar dhe e siguruar (autopërgjegjësi), jo mbi "
                                             "200 000 km, me histori mirëmbajtjeje; libër i kontratave me kohën e dorëzimit dhe të "
                                             "kthimit; qiramarrësi me patentë të vlefshme. Vetura është aset afatgjatë: zhvlerësim 20 % "
                                             "në vit (Ligji 06/L-105, neni 16)."),
                              body));
    column->addWidget(lawLine(AppIcon::description,
                              QStringLiteral("UA MIPT nr. 11/2023 për kushtet dhe kriteret e ofrimit të shërbimeve të dhënies me qira të "
                                             "veturave, neni 5 (përmbajtja e kontratës) dhe neni 4 (kushtet e ofruesit); Ligji nr. "
                                             "04/L-077 për Marrëdhëniet e Detyrimeve, nenet 585–612 (kontrata e qirasë: dorëzimi, "
                                             "përdorimi sipas kontratës, pagimi i qirasë, kthimi i sendit)."),
                              body));
    column->addWidget(lawLine(saleIcon,
                              QStringLiteral("Shitja e veturës është furnizim i tatueshëm: faturë shitjeje me TVSH kur kompania është në "
                                             "TVSH (Ligji 05/L-037); aseti hiqet nga regjistri me vlerën kontabël dhe rezultati "
                                             "(fitim/humbje) del nga çmimi minus vlerën kontabël (Ligji 06/L-105, neni 16). Dokumentet "
                                             "ruhen 6 vjet (Ligji 08/L-257, neni 6.3.1)."),
                              body));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(body, this));
}

// Makes only the frame: the scroll area, the column, the slot for the view and the stretch at its
// end. The header, the tab row and the law card stay null until the first build().
RentACarScreen::RentACarScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("rentACarScreen"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("rentScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Sideways only when the window is narrower than the fleet's cards can shrink to.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    // The view has a layout of its own, so showTab() can replace it without knowing its position
    // in the column.
    viewSlot_ = new QVBoxLayout;
    viewSlot_->setContentsMargins(0, 0, 0, 0);
    column_->addLayout(viewSlot_);
    column_->addStretch(1);
    // The scroll area takes ownership of the page body, so it needs no parent here.
    scroll->setWidget(new PageBody(content, 1180));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// Watching the localisation provider brings the screen back here when it changes. The parts are
// remade only when the locale name differs from the one they were built in; otherwise a rebuild
// would throw away the open view and whatever the user had entered in it.
void RentACarScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    if (l10n->localeName() == language_)
        return;
    language_ = l10n->localeName();
    const AppL10n& t = *l10n;

    // Deleting a widget also takes it out of its layout, so position 0 is free for the new header.
    // On the first build the pointer is null and the delete does nothing.
    delete header_;
    auto* newVehicle = headerButton("newVehicle", t.translate("RentacarScreen", "New vehicle"), AppIcon::add, false, this);
    connect(newVehicle, &QPushButton::clicked, this, [this] { launch(showVehicleEditor(this), this); });
    auto* reserve = headerButton("reserve", t.translate("RentacarScreen", "Reserve"), AppIcon::calendar, false, this);
    // This button and the next one open the same editor for a new rental; they differ only in the
    // flag.
    connect(reserve, &QPushButton::clicked, this, [this] { launch(showRentalEditor(this, RentalEditorOpening{std::nullopt, true}), this); });
    auto* rentOut = headerButton("rentOut", t.translate("RentacarScreen", "Rent out"), AppIcon::vpnKey, true, this);
    connect(rentOut, &QPushButton::clicked, this, [this] { launch(showRentalEditor(this, RentalEditorOpening{std::nullopt, false}), this); });
    header_ = new PageHeader(QStringLiteral("Rent a Car"),
                             t.translate("RentacarScreen", "The fleet, the contracts and a fiscal coupon for every rental."),
                             {}, {newVehicle, reserve, rentOut});
    column_->insertWidget(0, header_);

    delete chips_;
    // The old buttons died with the row that held them, so their pointers have to leave the list
    // before showTab() walks it again.
    chipButtons_.clear();
    auto* chipScroll = new QScrollArea;
    chipScroll->setObjectName(QStringLiteral("rentTabs"));
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 4);
    rowLayout->setSpacing(8);
    const QColor ink = AppTheme::of(this).colors().onSurfaceVariant;
    for (const TabInfo& info : tabs) {
        auto* chip = new QPushButton(iconOf(info.icon, ink, 16), labelOf(t, info), row);
        chip->setObjectName(QStringLiteral("tab-") + QLatin1String(info.key));
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        // A click has already toggled the checkable button; selectTab() then sets the check marks
        // from the current tab, so clicking the chosen tab again cannot leave it unchecked.
        connect(chip, &QPushButton::clicked, this, [this, tab = info.tab] { selectTab(tab); });
        rowLayout->addWidget(chip);
        chipButtons_.append(chip);
    }
    rowLayout->addStretch(1);
    chipScroll->setWidget(row);
    // The row cannot scroll vertically, so its height is fixed from what the buttons ask for plus
    // 12 pixels; buttons needing 40 give an area of 52.
    chipScroll->setFixedHeight(row->sizeHint().height() + 12);
    chips_ = chipScroll;
    column_->insertWidget(1, chips_);

    delete law_;
    law_ = new RentLawCard(t, this);
    // The last item of the column is the stretch, and the card goes just before it. With the
    // header, the tab row, the view slot and the stretch, count() is 4 and the card lands at index
    // 3, below the view.
    column_->insertWidget(column_->count() - 1, law_);
    showTab();
}

// Choosing the tab that is already open is not skipped: its view is built afresh.
void RentACarScreen::selectTab(RentTab tab)
{
    tab_ = tab;
    showTab();
}

// Brings the check marks and the view in line with tab_. It needs the buttons of build(), which
// calls it last for that reason.
void RentACarScreen::showTab()
{
    for (int i = 0; i < chipButtons_.size(); ++i)
        chipButtons_[i]->setChecked(tabs[i].tab == tab_);
    // The old view goes before the new one is made, so two views never stand in the slot together.
    // view_ is a QPointer and turns null with the delete.
    delete view_;
    QWidget* view = nullptr;
    switch (tab_) {
    case RentTab::dashboard:
        // The callback leads to selectTab(), which deletes the dashboard that called it, so the
        // dashboard may not use its own members after the call.
        view = new RentDashboard([this] { selectTab(RentTab::calendar); });
        break;
    case RentTab::calendar:
        view = new RentCalendar;
        break;
    case RentTab::fleet:
        view = new FleetBoard;
        break;
    case RentTab::contracts:
        view = new ContractsList;
        break;
    case RentTab::customers:
        view = new CustomersPage;
        break;
    case RentTab::reports:
        view = new ReportsPage;
        break;
    case RentTab::settings:
        view = new RentSettingsPage;
        break;
    case RentTab::archive:
        view = new ArchiveList;
        break;
    }
    // The switch has a case for each RentTab value, so a view exists here. A new tab needs an
    // entry in the table and a case above, or a null pointer would reach the layout. Adding the
    // view to the slot also gives it its parent.
    view_ = view;
    viewSlot_->addWidget(view);
}

} // namespace merivane
