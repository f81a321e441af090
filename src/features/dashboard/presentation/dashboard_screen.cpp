/*
 * Builds the dashboard page of the selected company and builds it anew when a watched provider
 * changes. build gathers the lists into DashboardInputs, has dashboardFiguresOf reduce them to
 * figures_, derives the today rows and the tiles from those, and then stacks the cards from top to
 * bottom. The helpers read figures_ and now_ as members, so both must be set before the helpers
 * run. Taps on the page's own cards and buttons leave through goTo, except the check row, which
 * opens a sheet. Without a company only an invitation to add one is shown.
 */
#include "features/dashboard/presentation/dashboard_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "features/compliance/presentation/compliance_card.h"
#include "features/compliance/presentation/compliance_findings.h"
#include "features/dashboard/presentation/revenue_bars.h"
#include "core/widgets/today_tile.h"
#include "features/firm/data/firm_lists.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/invoice_row.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/items/data/item_repositories.h"
#include "features/stock/presentation/expiry_card.h"
#include "routing/app_route.h"
#include "routing/app_router.h"

#include <QBoxLayout>
#include <QCoro/QCoroTask>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace merivane {

namespace {

// Icons given by their code point and cast to the enum type, so that glyphOf takes them like the
// named values.
constexpr AppIcon itemIcon = AppIcon(0xe8f6);     // label
constexpr AppIcon southEast = AppIcon(0xf1e4);

// A fixed colour, not taken from the theme, so it stays the same when the theme changes.
const QColor amber(0xE6, 0xB4, 0x22);

// The theme's colours cut down to the three used here. A theme may leave tertiary or
// onSurfaceVariant unset; secondary and onSurface then take their place, so that no invalid colour
// from those two reaches a style sheet.
struct Colours {
    QColor error, good, muted;
    explicit Colours(const AppColors& c)
        : error(c.error)
        , good(c.tertiary.isValid() ? c.tertiary : c.secondary)
        , muted(c.onSurfaceVariant.isValid() ? c.onSurfaceVariant : c.onSurface)
    {
    }
};

// name() gives #rrggbb, so any transparency of the colour is dropped.
QString colourCss(const QColor& colour) { return QStringLiteral("color: %1;").arg(colour.name()); }

// Shows an icon as text in the icon font. The style sheet names the colour alone and leaves the
// font to the setFont call before it.
QLabel* glyph(AppIcon icon, const QColor& colour, int size, QWidget* parent = nullptr)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(size));
    label->setStyleSheet(colourCss(colour));
    return label;
}

QLabel* label(const QString& text, const char* style, const char* colour = nullptr, QWidget* parent = nullptr)
{
    return styledLabel(text, style, colour, parent);
}

// Lays its children side by side, or one under the other when `stacked` says so for its width.
class AdaptiveRow : public QWidget {
public:
    // The stretches give each child's share of the width by position; a child beyond the end of
    // the list gets 1. The predicate is asked again at every placement and receives the row
    // itself, so it can judge by the current width.
    AdaptiveRow(std::function<bool(const QWidget*)> stacked, QList<int> stretches)
        : stacked_(std::move(stacked))
        , stretches_(std::move(stretches))
    {
        box_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        box_->setContentsMargins(0, 0, 0, 0);
        box_->setSpacing(12);
    }
    void add(QWidget* child)
    {
        // count() is read before the child goes in, so it is the new child's own index. place()
        // then sets the stretches again for the direction in force.
        box_->addWidget(child, stretches_.value(box_->count(), 1));
        place();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // A new width may change the predicate's answer, so the direction is decided anew on each
        // resize.
        place();
    }

private:
    void place()
    {
        const bool stacked = stacked_(this);
        box_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        // The shares are meant for widths. In a column they are set to 0, since they would
        // otherwise divide the height. Side by side, {2, 1} gives the first child about two thirds
        // of the row.
        for (int i = 0; i < box_->count(); ++i)
            box_->setStretch(i, stacked ? 0 : stretches_.value(i, 1));
    }
    std::function<bool(const QWidget*)> stacked_;
    QList<int> stretches_;
    QBoxLayout* box_;
};

// A money figure in the strong monospaced style at 24, made smaller when the width does not hold it.
class FigureLabel : public QLabel {
public:
    explicit FigureLabel(const QString& text)
        : QLabel(text)
    {
        setTextStyle(this, "monoStrong", nullptr);
        // Ignored lets the layout make the label narrower than its text. If the text dictated the
        // width, the card could not shrink and fit() would never see a lack of room.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        QFont font = this->font();
        double size = 24;
        font.setPixelSize(int(size));
        // Goes down one pixel at a time and stops at 12 even if the text is still too wide. A
        // width of 0 says nothing about the room there will be, so the size then stays at 24.
        // Starting from 24 on each call lets the figure grow again when the label widens.
        while (size > 12 && width() > 0 && QFontMetrics(font).horizontalAdvance(text()) > width()) {
            size -= 1;
            font.setPixelSize(int(size));
        }
        // Setting a font makes the layout work again and can bring another resize, so it is done
        // only when the size really differs.
        if (font.pixelSize() != this->font().pixelSize())
            setFont(font);
    }
};

// Meant for days of 0 or more, which upcomingDeadlines ensures by dropping past ones. Zero has
// words of its own instead of "0 days left".
QString daysText(const AppL10n& l10n, int days)
{
    if (days == 0)
        return l10n.translate("DashboardScreen", "Due today");
    return l10n.translate("DashboardScreen", "%n days left", nullptr, days);
}

} // namespace

// Makes only the lasting frame, a scroll area around one column. build fills that column and
// empties it each time, so a pointer to a widget in it must not be kept from one build to the
// next.
DashboardScreen::DashboardScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("dashboardScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    auto* scroll = scrollingPageBody(content, 1180, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// Weekday and month names come from the locale of the language. Some languages write a weekday in
// lower case, so the first letter is raised to suit a line that stands alone.
QString DashboardScreen::longDate(QDate date, const QString& languageCode)
{
    QString text = localeOf(languageCode).toString(date, QStringLiteral("dddd, d MMMM yyyy"));
    // An invalid date gives an empty text; without this return, text[0] below would reach outside
    // the string.
    if (text.isEmpty())
        return formatDate(date);
    text[0] = text[0].toUpper();
    return text;
}

QString DashboardScreen::comparisonText(const AppL10n& l10n, const Comparison& comparison)
{
    // compare() leaves the percentage empty when last month's value was zero, and no number can
    // then be shown.
    if (!comparison.percent)
        return l10n.translate("DashboardScreen", "no last month to compare");
    const qint64 p = *comparison.percent;
    // number() writes a minus sign itself, so only the plus has to be added: 12 becomes "+12", -8
    // stays "-8" and 0 becomes "+0".
    const QString signedP = (p >= 0 ? QStringLiteral("+") : QString()) + QString::number(p);
    return l10n.translate("DashboardScreen", "%1 % vs last month").arg(signedP);
}

void DashboardScreen::goTo(const QString& route, const QMap<QString, QString>& parameters)
{
    // Read, not watched: a tap needs the router once and must not make the page depend on it.
    ref().read(goRouterProvider)->goNamed(route, parameters);
}

// Runs again on each change of a watched provider. The order matters: first the watches and the
// inputs, then figures_, then the rows and tiles derived from it, and the widgets last.
void DashboardScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const QString languageCode = l10n->localeName();
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    // The whole content is removed and made anew, so no card needs code to update itself in place.
    // It comes before the company test because the placeholder page uses the same column.
    clearLayout(column_, WidgetRemoval::now);
    // The derived state is cleared too, so that no rows or tiles of an earlier company remain. The
    // watch on the selected company above is enough to bring a new build once there is one.
    if (!company) {
        figures_ = {};
        todayRows_.clear();
        tiles_.clear();
        column_->addWidget(emptyPage(*l10n));
        column_->addStretch(1);
        return;
    }
    // One moment for the whole build. The checks, today's coupons, the days left and the date in
    // the header all use it, so they cannot fall on different sides of midnight.
    now_ = ref.watch(clockProvider)->now();
    const ClientProfile profile = ref.watch(clientProfileProvider(company->id));
    const bool showHeader = ref.watch(ownerCompanyIdProvider).has_value();

    DashboardInputs inputs;
    inputs.company = *company;
    inputs.now = now_;
    // Also watches the lists that only the checks need, such as partners and payslips, so a change
    // in those rebuilds the page too.
    inputs.issues = watchComplianceFindings(ref, company, now_);
    inputs.coupons = ref.watch(fiscalCouponsStreamProvider).valueOrEmpty();
    inputs.balances = ref.watch(balancesProvider);
    inputs.invoices = ref.watch(invoicesStreamProvider).valueOrEmpty();
    inputs.items = ref.watch(itemsStreamProvider).valueOrEmpty();
    inputs.declarations = ref.watch(firmDeclarationsProvider).valueOrEmpty();
    inputs.employees = ref.watch(employeesStreamProvider).valueOrEmpty();
    inputs.rents = ref.watch(rentsStreamProvider).valueOrEmpty();
    inputs.agreements = ref.watch(taxAgreementsStreamProvider).valueOrEmpty();
    // Has to come before the two calls below: both read figures_ and would otherwise describe the
    // previous build.
    figures_ = dashboardFiguresOf(inputs);
    todayRows_ = todayRowsFor(*l10n, *company, profile, languageCode);
    tiles_ = tilesFor(*l10n, *company, languageCode);

    if (showHeader)
        column_->addWidget(header(*l10n, *company, profile, languageCode));
    column_->addWidget(todayCard(*l10n, now_.date(), todayRows_, Colours(AppTheme::of(this).colors()).muted));
    column_->addWidget(quickActions(*l10n));
    // tilesFor puts the three figures of the current month first. Cutting at 3 gives them a row of
    // their own, with the open amounts and the VAT in the next.
    column_->addWidget(tileRow(tiles_.mid(0, 3), *l10n));
    column_->addWidget(tileRow(tiles_.mid(3), *l10n));
    column_->addWidget(chartAndStock(*l10n, languageCode, profile.has(ClientTrait::sefOnly)));
    if (company->isPharmacy())
        column_->addWidget(new ExpiryCard);
    // At most six findings are listed on the page; the sheet opened from the check row allows 60.
    column_->addWidget(new ComplianceCard(6));
    column_->addWidget(recentAndDeadlines(*l10n));
    column_->addStretch(1);
}

// The button goes to EmptyState, which shows it. The connection has this screen as its context, so
// it ends with the screen.
QWidget* DashboardScreen::emptyPage(const AppL10n& l10n)
{
    auto* add = new QPushButton(glyphOf(AppIcon::add) + QStringLiteral("  ") + l10n.translate("DashboardScreen", "Add company"));
    add->setObjectName(QStringLiteral("addCompany"));
    add->setProperty("variant", QStringLiteral("filled"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [this] { goTo(toName(AppRoute::companyNew)); });
    auto* empty = new EmptyState(AppIcon::business, l10n.translate("DashboardScreen", "No company yet"),
                                 l10n.translate("DashboardScreen", "Add the first company you keep the books for."),
                                 add);
    empty->setObjectName(QStringLiteral("noCompany"));
    return empty;
}

// Needs no translated words, hence the unnamed first parameter; the date is written by the locale
// of languageCode. now_ must already be set.
QWidget* DashboardScreen::header(const AppL10n&, const Company& company, const ClientProfile& profile, const QString& languageCode)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("companyHeader"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(glyph(AppIcon::business, amber, 36, box), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* name = label(company.name, "headlineSmall", nullptr, box);
    name->setStyleSheet(QStringLiteral("font-weight: 800;"));
    name->setObjectName(QStringLiteral("companyName"));
    texts->addWidget(name);
    auto* date = label(longDate(now_.date(), languageCode), "bodyMedium", "muted", box);
    date->setObjectName(QStringLiteral("longDate"));
    texts->addWidget(date);
    texts->addWidget(new ClientTraitPills(profile, true, box));
    row->addLayout(texts, 1);
    return box;
}

// Gives the rows in a fixed order: the check result, which is there in any case, then the VAT
// return, the fiscal tills and the nearest deadlines, each under its own condition. Reads figures_
// and now_ of the current build.
QList<TodayRow> DashboardScreen::todayRowsFor(const AppL10n& l10n, const Company& company, const ClientProfile& profile,
                                              const QString& languageCode)
{
    const Colours colours(AppTheme::of(this).colors());
    QPointer<DashboardScreen> self(this);
    // Wraps a route in a callback for a row. The rows are kept in todayRows_ and also handed to a
    // card, so the callback holds a QPointer and does nothing once the screen is gone. Route and
    // parameters are copied into it.
    const auto go = [self](AppRoute route, QMap<QString, QString> parameters = {}) {
        return [self, route, parameters] {
            if (self)
                self->goTo(toName(route), parameters);
        };
    };
    QList<TodayRow> rows;
    // With 2 errors and 3 warnings the title speaks of 5 problems and the line below reads "2
    // errors · 3 warnings". One error is enough for the error colour; warnings alone give amber.
    const qsizetype n = figures_.errors + figures_.warnings;
    if (n > 0) {
        rows.append({QStringLiteral("checks"), char16_t(AppIcon::verifiedUser),
                     l10n.translate("DashboardScreen", "The book check found %n problems", nullptr, n),
                     QString::number(figures_.errors) + QLatin1Char(' ') + l10n.translate("DashboardScreen", "errors").toLower() + QStringLiteral(" · ")
                         + QString::number(figures_.warnings) + QLatin1Char(' ')
                         + l10n.translate("DashboardScreen", "warnings").toLower(),
                     QString(), figures_.errors >= 1 ? colours.error : amber, l10n.translate("DashboardScreen", "Open the check"),
                     [self] {
                         if (self)
                             self->openCheckSheet();
                     }});
    } else {
        // The row stays when there is nothing to report, but with an empty callback and no button
        // label, since there is nothing to open.
        rows.append({QStringLiteral("checks"), char16_t(AppIcon::verified),
                     l10n.translate("DashboardScreen", "The book check found nothing"),
                     QString(), QString(), colours.good, QString(), {}});
    }
    const bool accounting = company.has(CompanyModule::accounting);
    // The row is about last month's return, not the running month. Once that is submitted, the
    // colour turns to good and the button label goes, while the callback is passed in both cases.
    if (accounting && company.isVatRegistered) {
        const QString month = formatMonth(figures_.previousMonth, languageCode);
        const bool submitted = figures_.vatSubmitted;
        rows.append({QStringLiteral("vat"), char16_t(AppIcon::percent),
                     (submitted ? l10n.translate("DashboardScreen", "VAT return for %1: submitted")
                                : l10n.translate("DashboardScreen", "VAT return for %1: not yet"))
                         .arg(month),
                     l10n.translate("DashboardScreen", "VAT due") + QLatin1Char(' ') + formatMoney(figures_.vatReturn.payable()),
                     QString(), submitted ? colours.good : amber, submitted ? QString() : l10n.translate("DashboardScreen", "VAT"), go(AppRoute::vat)});
    }
    if (profile.deviceCount > 0) {
        // lastCouponAt is set whenever couponsToday is above 0, so the time is not blank in the
        // one text that uses it.
        const QString at = figures_.lastCouponAt ? figures_.lastCouponAt->toString(QStringLiteral("HH:mm")) : QString();
        const QString d = QString::number(profile.deviceCount);
        rows.append({QStringLiteral("fiscal"), char16_t(AppIcon::qrCode),
                     figures_.couponsToday > 0
                         ? l10n.translate("DashboardScreen", "%n fiscal coupons today", nullptr, figures_.couponsToday)
                               + l10n.translate("DashboardScreen", " · last at ") + at
                         : l10n.translate("DashboardScreen", "No fiscal coupon today"),
                     l10n.translate("DashboardScreen", "Velmorin · %1 SEF till").arg(d),
                     QString(), figures_.couponsToday > 0 ? colours.good : colours.muted, QStringLiteral("Velmorin"),
                     go(AppRoute::clientFiscal, {{QStringLiteral("companyId"), company.id}})});
    }
    if (accounting) {
        // The list is already sorted with the soonest first and holds at most four. Two are taken
        // here; recentAndDeadlines shows them all.
        for (const Deadline& deadline : figures_.deadlines.mid(0, 2)) {
            const int days = deadline.daysLeft(now_.date());
            // The error colour starts at three days left. The deadline cards further down use the
            // same limit, so the two should change together.
            rows.append({QStringLiteral("deadline"), char16_t(AppIcon::event), deadlineTitle(l10n, deadline) + QStringLiteral(" · ") + deadline.period,
                         formatDate(deadline.due), daysText(l10n, days), days <= 3 ? colours.error : colours.muted, QString(),
                         go(AppRoute::deadlines)});
        }
    }
    return rows;
}

// Lays the buttons in one line inside a scroll area, so a narrow window scrolls them sideways
// instead of squeezing or wrapping them.
QWidget* DashboardScreen::quickActions(const AppL10n& l10n)
{
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(label(l10n.translate("DashboardScreen", "Quick actions").toUpper(), "labelSmall", "muted", strip));
    const AppColors c = AppTheme::of(this).colors();
    // The chips appear in the order of this table. The route also forms the chip's object name, so
    // two actions with the same route would share one name.
    const struct {
        AppIcon icon;
        QString text;
        QColor colour;
        AppRoute route;
    } actions[] {
        {AppIcon::receipt, l10n.translate("DashboardScreen", "New invoice"), c.primary, AppRoute::saleNew},
        {AppIcon::description, l10n.translate("DashboardScreen", "New purchase"), c.error, AppRoute::purchaseNew},
        {itemIcon, l10n.translate("DashboardScreen", "New item"), amber, AppRoute::items},
        {AppIcon::accountBalance, l10n.translate("DashboardScreen", "Bank transaction"), c.secondary, AppRoute::bank},
        {AppIcon::personAdd, l10n.translate("DashboardScreen", "New customer"), c.tertiary, AppRoute::partners},
    };
    for (const auto& action : actions) {
        auto* chip = new QPushButton(glyphOf(action.icon) + QStringLiteral("  ") + action.text, strip);
        chip->setObjectName(QStringLiteral("quick_") + toName(action.route));
        chip->setProperty("variant", QStringLiteral("outlined"));
        chip->setCursor(Qt::PointingHandCursor);
        // The name is copied into the lambda, because the table that action refers to is gone by
        // the time of a click.
        const QString route = toName(action.route);
        connect(chip, &QPushButton::clicked, this, [this, route] { goTo(route); });
        row->addWidget(chip);
    }
    row->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("quickActions"));
    scroll->setWidget(strip);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height is fixed to that of the strip, so the area takes no more of the page. The 14 on
    // top leave room for the horizontal scroll bar when it appears.
    scroll->setFixedHeight(strip->sizeHint().height() + 14);
    return scroll;
}

// The order and the names both matter to others: build cuts the list after the third tile, and
// tileRow looks up the icon and the page by the name. The texts and amounts come from figures_.
QList<DashboardTile> DashboardScreen::tilesFor(const AppL10n& l10n, const Company& company, const QString& languageCode)
{
    const Colours colours(AppTheme::of(this).colors());
    const QString month = formatMonth(now_.date(), languageCode);
    const DashboardFigures& f = figures_;
    // A rise is good for revenue and for the result, while expenses pass true for lowerIsBetter:
    // 1200 after 1000 gives +20 and is not good.
    QList<DashboardTile> tiles {
        {QStringLiteral("revenue"), l10n.translate("DashboardScreen", "Revenue"),
         l10n.translate("DashboardScreen", "Sales invoices") + QStringLiteral(" · ") + month, QColor(), f.revenue, colours.good,
         compare(f.revenue, f.lastRevenue)},
        {QStringLiteral("expenses"), l10n.translate("DashboardScreen", "Expenses"),
         l10n.translate("DashboardScreen", "Purchases") + QStringLiteral(" · ") + month, QColor(), f.expenses, colours.error,
         compare(f.expenses, f.lastExpenses, true)},
        {QStringLiteral("result"), l10n.translate("DashboardScreen", "Result"), month, QColor(), f.result(), amber,
         compare(f.result(), f.lastResult())},
    };
    // Overdue sales take the place of the plain count: with 5 open and 2 overdue the caption
    // speaks of the 2. The amount on the tile still covers all open sales.
    const QString receivables = f.overdueSales >= 1
        ? l10n.translate("DashboardScreen", "%n overdue", nullptr, f.overdueSales)
        : l10n.translate("DashboardScreen", "%n sales invoices", nullptr, f.openSales);
    // Caption and amount change to the error colour together. Open amounts have no month to be
    // compared with, hence the empty comparison.
    tiles.append({QStringLiteral("receivables"), l10n.translate("DashboardScreen", "Open receivables"), receivables,
                  f.overdueSales >= 1 ? colours.error : colours.muted, f.openReceivables, f.overdueSales >= 1 ? colours.error : colours.muted,
                  std::nullopt});
    // The invalid QColor means no colour of its own; tileRow then leaves the caption in its muted
    // style.
    tiles.append({QStringLiteral("payables"), l10n.translate("DashboardScreen", "Open payables"),
                  QString::number(f.openPurchases) + QLatin1Char(' ') + l10n.translate("DashboardScreen", "Purchases").toLower(), QColor(),
                  f.openPayables, colours.muted, std::nullopt});
    // Belongs to last month's return, unlike the first three tiles, which show the running month.
    // Without VAT registration the second row holds only two tiles.
    if (company.isVatRegistered)
        tiles.append({QStringLiteral("vatDue"), l10n.translate("DashboardScreen", "VAT due"), f.vatReturn.periodLabel(), QColor(),
                      f.vatReturn.payable(), amber, std::nullopt});
    return tiles;
}

// Makes one card per tile, equally wide side by side or stacked in a compact window. Only as many
// cards are made as there are tiles, so a shorter list gives wider cards.
QWidget* DashboardScreen::tileRow(const QList<DashboardTile>& tiles, const AppL10n& l10n)
{
    const Colours colours(AppTheme::of(this).colors());
    // Keyed by the tile's name and built on the first call only. An unknown name would get default
    // values for icon and route instead of an error, so a new tile in tilesFor needs an entry
    // here.
    static const QHash<QString, std::pair<AppIcon, AppRoute>> look {
        {QStringLiteral("revenue"), {AppIcon::trendingUp, AppRoute::sales}},
        {QStringLiteral("expenses"), {AppIcon::trendingDown, AppRoute::purchases}},
        {QStringLiteral("result"), {AppIcon::balance, AppRoute::reports}},
        {QStringLiteral("receivables"), {AppIcon::callReceived, AppRoute::sales}},
        {QStringLiteral("payables"), {AppIcon::callMade, AppRoute::purchases}},
        {QStringLiteral("vatDue"), {AppIcon::percent, AppRoute::vat}},
    };
    auto* row = new AdaptiveRow([](const QWidget* w) { return ResponsiveContext::isCompact(w); }, {1, 1, 1});
    for (const DashboardTile& tile : tiles) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* top = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(label(tile.label, "titleSmall", nullptr, content));
        auto* caption = label(tile.caption, "bodySmall", "muted", content);
        caption->setObjectName(QStringLiteral("caption"));
        // Replaces the muted colour only when the tile brings one of its own, as the receivables
        // tile does.
        if (tile.captionColour.isValid())
            caption->setStyleSheet(colourCss(tile.captionColour));
        texts->addWidget(caption);
        top->addLayout(texts, 1);
        QColor tint = tile.colour;
        tint.setAlphaF(0.14f);
        auto* icon = glyph(look.value(tile.name).first, tile.colour, 20, content);
        icon->setFixedSize(36, 36);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("color: %1; background: rgba(%2,%3,%4,%5); border-radius: 8px;")
                                .arg(tile.colour.name())
                                .arg(tint.red())
                                .arg(tint.green())
                                .arg(tint.blue())
                                .arg(tint.alphaF()));
        top->addWidget(icon, 0, Qt::AlignTop);
        column->addLayout(top);
        auto* amount = new FigureLabel(formatMoney(tile.amount));
        amount->setObjectName(QStringLiteral("amount"));
        column->addWidget(amount);
        auto* compareLine = new QHBoxLayout;
        compareLine->setSpacing(4);
        if (tile.comparison) {
            if (tile.comparison->percent) {
                // Direction and colour are separate statements: the arrow follows the sign, the
                // colour follows isGood. Expenses that rise by 20 % get an arrow upwards in the
                // error colour. Without a percentage there is no arrow, only the words.
                auto* arrow = glyph(*tile.comparison->percent >= 0 ? AppIcon::northEast : southEast,
                                    tile.comparison->isGood ? colours.good : colours.error, 14, content);
                arrow->setObjectName(QStringLiteral("arrow"));
                compareLine->addWidget(arrow);
            }
            auto* text = label(comparisonText(l10n, *tile.comparison), "bodySmall", "muted", content);
            text->setObjectName(QStringLiteral("comparison"));
            compareLine->addWidget(text);
        } else {
            // A blank in the same style takes up the line, so tiles without a comparison come out
            // as tall as the others.
            compareLine->addWidget(label(QStringLiteral(" "), "bodySmall", "muted", content));
        }
        compareLine->addStretch(1);
        column->addLayout(compareLine);
        // Copied for the tap, since tile refers to a list that lives only as long as the caller's
        // expression.
        const QString route = toName(look.value(tile.name).second);
        QPointer<DashboardScreen> self(this);
        auto* card = new AppCard(content, AppCard::Options {16, [self, route] {
                                                                if (self)
                                                                    self->goTo(route);
                                                            },
                                                            {}, 16});
        card->setObjectName(QStringLiteral("tile_") + tile.name);
        card->setCursor(Qt::PointingHandCursor);
        row->add(card);
    }
    return row;
}

// Puts the six-month chart and the stock card in one row, two parts to one, and stacks them when
// the row is narrower than 900. sefOnly adds one pill to the stock card.
QWidget* DashboardScreen::chartAndStock(const AppL10n& l10n, const QString& languageCode, bool sefOnly)
{
    const Colours colours(AppTheme::of(this).colors());
    auto* row = new AdaptiveRow([](const QWidget* w) { return w->width() < 900; }, {2, 1});

    auto* chart = new QWidget;
    auto* chartColumn = new QVBoxLayout(chart);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(glyph(AppIcon::barChart, colours.good, 20, chart), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(label(l10n.translate("DashboardScreen", "Revenue vs expenses"), "titleSmall", nullptr, chart));
    titles->addWidget(label(l10n.translate("DashboardScreen", "Last six months, from the books"),
                            "bodySmall", "muted", chart));
    head->addLayout(titles, 1);
    // The legend: a small square and a word for each series, revenue in the good colour and
    // expenses in the error colour, as on the tiles.
    for (const auto& [colour, text] : {std::pair {colours.good, l10n.translate("DashboardScreen", "Revenue")},
                                       std::pair {colours.error, l10n.translate("DashboardScreen", "Expenses")}}) {
        auto* key = new QLabel;
        key->setFixedSize(10, 10);
        key->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(colour.name()));
        head->addWidget(key, 0, Qt::AlignVCenter);
        head->addWidget(label(text, "bodySmall", "muted", chart), 0, Qt::AlignVCenter);
    }
    chartColumn->addLayout(head);
    chartColumn->addSpacing(8);
    // The three lists run in parallel, one value per month, oldest first; monthlyTotals fills both
    // value lists by the positions of the month list.
    chartColumn->addWidget(new RevenueBars(figures_.months, figures_.revenueByMonth, figures_.expensesByMonth, languageCode));
    auto* chartCard = new AppCard(chart, AppCard::Options {16, {}, {}, 16});
    chartCard->setObjectName(QStringLiteral("chartCard"));
    row->add(chartCard);

    auto* stock = new QWidget;
    auto* stockColumn = new QVBoxLayout(stock);
    stockColumn->setContentsMargins(0, 0, 0, 0);
    stockColumn->setSpacing(6);
    auto* stockHead = new QHBoxLayout;
    stockHead->setSpacing(8);
    stockHead->addWidget(glyph(AppIcon::inventory2, amber, 20, stock));
    stockHead->addWidget(label(l10n.translate("DashboardScreen", "Stock"), "titleSmall", nullptr, stock), 1);
    // Only a label that looks like a link. The tap belongs to the card around it, so a press
    // anywhere on the card has the same effect.
    auto* see = label(l10n.translate("DashboardScreen", "See the stock") + QStringLiteral(" ") + glyphOf(AppIcon::arrowForward),
                      "labelMedium", nullptr, stock);
    see->setStyleSheet(colourCss(amber));
    stockHead->addWidget(see);
    stockColumn->addLayout(stockHead);
    stockColumn->addWidget(label(l10n.translate("DashboardScreen", "Stock value"), "bodySmall", "muted", stock));
    auto* value = new FigureLabel(formatMoney(figures_.stockValue));
    value->setObjectName(QStringLiteral("stockValue"));
    stockColumn->addWidget(value);
    auto* pills = new QWidget(stock);
    auto* flow = new FlowLayout(pills, 6, 6);
    // Captures the local layout and parent by reference, so it can only be used within this
    // function. Each pill gets a name by which it can be found.
    auto addPill = [&](const QString& text, PillTone tone, const char* name) {
        auto* pill = new AppPill(text, tone, AppIcon::none, pills);
        pill->setObjectName(QString::fromLatin1(name));
        flow->addWidget(pill);
    };
    // Shown even at zero, while the out-of-stock pill below appears only when there is something
    // to warn about.
    addPill(l10n.translate("DashboardScreen", "%n items", nullptr, figures_.stockedItems),
            PillTone::neutral, "itemsPill");
    if (figures_.outOfStock > 0) {
        addPill(l10n.translate("DashboardScreen", "%n items out of stock", nullptr, figures_.outOfStock),
                PillTone::warning, "outOfStockPill");
    }
    if (sefOnly) {
        addPill(l10n.translate("DashboardScreen", "%n invoices this month", nullptr, figures_.invoicesThisMonth),
                PillTone::accent, "invoicesThisMonthPill");
    }
    stockColumn->addWidget(pills);
    stockColumn->addStretch(1);
    QPointer<DashboardScreen> self(this);
    auto* stockCard = new AppCard(stock, AppCard::Options {16, [self] {
                                                              if (self)
                                                                  self->goTo(toName(AppRoute::items));
                                                          },
                                                          {}, 16});
    stockCard->setObjectName(QStringLiteral("stockCard"));
    stockCard->setCursor(Qt::PointingHandCursor);
    row->add(stockCard);
    return row;
}

// Puts the newest invoices beside the next deadlines, three parts to two, stacked below a width of
// 900. Both lists come from figures_ already sorted and cut to length.
QWidget* DashboardScreen::recentAndDeadlines(const AppL10n& l10n)
{
    const Colours colours(AppTheme::of(this).colors());
    // Reading is enough here: build already watches the same provider, so a change of language
    // rebuilds the page anyway.
    const auto l10nPtr = ref().read(appL10nProvider);
    auto* row = new AdaptiveRow([](const QWidget* w) { return w->width() < 900; }, {3, 2});
    // Makes the button for a section heading. It holds l10n by reference, which is fine while this
    // function runs; the click handler inside takes only the route name, by value, since it runs
    // later.
    const auto viewAll = [this, &l10n](AppRoute route, const char* name) {
        auto* button = new QPushButton(l10n.translate("DashboardScreen", "View all"));
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("variant", QStringLiteral("text"));
        button->setCursor(Qt::PointingHandCursor);
        const QString target = toName(route);
        connect(button, &QPushButton::clicked, this, [this, target] { goTo(target); });
        return button;
    };

    auto* recent = new QWidget;
    auto* recentColumn = new QVBoxLayout(recent);
    recentColumn->setContentsMargins(0, 0, 0, 0);
    recentColumn->setSpacing(8);
    recentColumn->addWidget(new SectionTitle(l10n.translate("DashboardScreen", "Recent invoices"),
                                             viewAll(AppRoute::sales, "viewAllInvoices")));
    // An empty list gets a card that invites to create the first invoice; the loop below then adds
    // nothing.
    if (figures_.recentInvoices.isEmpty()) {
        auto* empty = new EmptyState(AppIcon::receipt, l10n.translate("DashboardScreen", "No invoices yet"),
                                     l10n.translate("DashboardScreen", "Create the first invoice for this company."));
        empty->setObjectName(QStringLiteral("noInvoices"));
        recentColumn->addWidget(new AppCard(empty));
    }
    QPointer<DashboardScreen> self(this);
    for (const Invoice& invoice : figures_.recentInvoices) {
        // Sales and purchases have separate detail pages, both reached with the same invoiceId
        // parameter.
        const QString route = toName(invoice.kind == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail);
        const QString id = invoice.id;
        // The callback holds a copy of the id, not the invoice, because figures_ is replaced at
        // the next build.
        recentColumn->addWidget(new InvoiceRow(*l10nPtr, invoice, now_.date(), [self, route, id] {
            if (self)
                self->goTo(route, {{QStringLiteral("invoiceId"), id}});
        }));
    }
    recentColumn->addStretch(1);
    row->add(recent);

    auto* deadlines = new QWidget;
    auto* deadlineColumn = new QVBoxLayout(deadlines);
    deadlineColumn->setContentsMargins(0, 0, 0, 0);
    deadlineColumn->setSpacing(8);
    deadlineColumn->addWidget(new SectionTitle(l10n.translate("DashboardScreen", "Upcoming deadlines"),
                                               viewAll(AppRoute::deadlines, "viewAllDeadlines")));
    // With no deadlines the column shows only its heading and the button; there is no placeholder
    // as for the invoices.
    for (const Deadline& deadline : figures_.deadlines) {
        const int days = deadline.daysLeft(now_.date());
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        auto* code = label(deadline.code, "labelMedium", nullptr, content);
        code->setFixedSize(40, 40);
        code->setAlignment(Qt::AlignCenter);
        // The background is amber written in decimal, (230, 180, 34) for E6 B4 22, so a change of
        // the constant has to be repeated here.
        code->setStyleSheet(QStringLiteral("background: rgba(230,180,34,0.16); color: %1; border-radius: 8px;").arg(amber.name()));
        line->addWidget(code);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(label(deadlineTitle(l10n, deadline), "titleSmall", nullptr, content));
        texts->addWidget(label(deadline.period + QStringLiteral(" · ") + formatDate(deadline.due), "bodySmall", "muted", content));
        line->addLayout(texts, 1);
        auto* left = label(daysText(l10n, days), "labelMedium", nullptr, content);
        left->setObjectName(QStringLiteral("daysLeft"));
        // The same limit of three days as in the today rows, so a deadline has one colour in both
        // places.
        left->setStyleSheet(colourCss(days <= 3 ? colours.error : colours.muted));
        line->addWidget(left, 0, Qt::AlignVCenter);
        auto* card = new AppCard(content, AppCard::Options {12, {}, {}, 12});
        card->setObjectName(QStringLiteral("deadlineCard"));
        deadlineColumn->addWidget(card);
    }
    // Takes up the spare height, so the cards stay at the top when the invoice column is taller.
    deadlineColumn->addStretch(1);
    row->add(deadlines);
    return row;
}

// Shows the findings card again in a sheet, with a limit of 60. The card is a ComplianceCard of
// its own and builds its findings itself; nothing is passed over from figures_.
void DashboardScreen::openCheckSheet()
{
    QPointer<DashboardScreen> self(this);
    auto sheet = showFormSheet<bool>(this, 720, [](FormSheet& form) -> QWidget* {
        auto* card = new ComplianceCard(60);
        // A finding leads away from the dashboard: the sheet closes before the page changes.
        FormSheet* sheetRef = &form;
        // The pointer refers to the form that holds this card, and the card alone uses it.
        card->setBeforeNavigate([sheetRef] { sheetRef->dismiss(); });
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("checkSheet"));
        scroll->setWidget(card);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Keeps the sheet at a readable height while the card has little or nothing to show.
        scroll->setMinimumHeight(420);
        return scroll;
    });
    // The method returns without waiting for the sheet to close. Its result is of no use here, so
    // the handler is empty.
    QCoro::connect(std::move(sheet), this, [](const std::optional<bool>&) {});
}

} // namespace merivane
