#include "features/firm/presentation/firm_dashboard_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/page_header.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/presentation/applications_card.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/office_dashboard.h"
#include "features/books/domain/periods.h"
#include "features/firm/presentation/client_cards.h"
#include "features/firm/presentation/closing_sheet.h"
#include "features/firm/presentation/ring.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QBoxLayout>
#include <QCoro/QCoroTask>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace merivane {

namespace {

constexpr AppIcon flagIcon = AppIcon(0xe153);          // flag
const QColor gold(0xE6, 0xB4, 0x22);
const QColor amber(0xF2, 0xC2, 0x30);
const QColor coral(0xF0, 0x71, 0x67);
const QColor orange(0xE0, 0x7B, 0x39);
const QColor panelColour(0x1D, 0x23, 0x2E);

template <class T>
QList<T> listOf(const AsyncValue<QList<T>>& value)
{
    return value.valueOr({});
}

QString rgba(QColor colour, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(alpha);
}

QLabel* glyph(AppIcon icon, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(size));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

QLabel* plain(const QString& text, const QString& css, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(css);
    return label;
}

// The icon of a quick action: the glyph in a filled circle.
QIcon circleIcon(AppIcon icon, const QColor& fill, const QColor& ink)
{
    QPixmap pixmap(56, 56);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, 28, 28));
    painter.setFont(iconFont(16));
    painter.setPen(ink);
    painter.drawText(QRectF(0, 0, 28, 28), Qt::AlignCenter, glyphOf(icon));
    return QIcon(pixmap);
}

// The progress panel's parts side by side, or the ring above the text below 560 of its width.
class HeroPanel : public QFrame {
public:
    HeroPanel(QWidget* text, Ring* ring)
        : text_(text)
        , ring_(ring)
    {
        setObjectName(QStringLiteral("hero"));
        setStyleSheet(QStringLiteral("#hero { background: %1; border-radius: 18px; }").arg(panelColour.name()));
        box_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        box_->setContentsMargins(24, 22, 24, 22);
        box_->setSpacing(24);
        box_->addWidget(text_, 1);
        box_->addWidget(ring_, 0, Qt::AlignVCenter);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        const bool narrow = width() < 560;
        ring_->setDiameter(narrow ? 112 : 136);
        box_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        box_->setAlignment(ring_, narrow ? Qt::AlignHCenter : Qt::AlignVCenter);
        // Above the text when narrow.
        if (narrow != (box_->indexOf(ring_) == 0)) {
            box_->removeWidget(ring_);
            box_->insertWidget(narrow ? 0 : 1, ring_, 0, narrow ? Qt::AlignHCenter : Qt::AlignVCenter);
        }
        box_->setStretch(box_->indexOf(text_), narrow ? 0 : 1);
    }

private:
    QWidget* text_;
    Ring* ring_;
    QBoxLayout* box_;
};

// Tiles in a grid of two columns below 620 of its width, else four.
class TileGrid : public QWidget {
public:
    explicit TileGrid(QList<QWidget*> tiles)
        : tiles_(std::move(tiles))
    {
        grid_ = new QGridLayout(this);
        grid_->setContentsMargins(0, 0, 0, 0);
        grid_->setSpacing(12);
        place(4);
    }
    int columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const int wanted = width() < 620 ? 2 : 4;
        if (wanted != columns_)
            place(wanted);
    }

private:
    void place(int columns)
    {
        columns_ = columns;
        for (QWidget* tile : tiles_)
            grid_->removeWidget(tile);
        for (int c = 0; c < 4; ++c)
            grid_->setColumnStretch(c, c < columns ? 1 : 0);
        for (qsizetype i = 0; i < tiles_.size(); ++i)
            grid_->addWidget(tiles_[i], int(i) / columns, int(i) % columns);
    }
    QList<QWidget*> tiles_;
    QGridLayout* grid_;
    int columns_ = 0;
};

// A 5-high bar with rounded ends at a share of its width.
class ThinBar : public QWidget {
public:
    ThinBar(double share, QColor colour, QColor track)
        : share_(std::clamp(share, 0.0, 1.0))
        , colour_(std::move(colour))
        , track_(std::move(track))
    {
        setFixedHeight(5);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(track_);
        painter.drawRoundedRect(QRectF(rect()), 2.5, 2.5);
        if (share_ > 0) {
            painter.setBrush(colour_);
            painter.drawRoundedRect(QRectF(0, 0, width() * share_, height()), 2.5, 2.5);
        }
    }

private:
    double share_;
    QColor colour_;
    QColor track_;
};

} // namespace

FirmDashboardScreen::FirmDashboardScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("firmDashboardScreen"));
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    skeleton_ = new SkeletonPage(3);
    skeleton_->setObjectName(QStringLiteral("dashboardSkeleton"));
    pages_->addWidget(skeleton_);

    auto* emptyContent = new QWidget;
    auto* emptyColumn = new QVBoxLayout(emptyContent);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(16);
    emptyColumn->addWidget(new ApplicationsCard);
    apply_ = new QPushButton;
    apply_->setObjectName(QStringLiteral("applyForCompany"));
    apply_->setProperty("variant", QStringLiteral("filled"));
    apply_->setCursor(Qt::PointingHandCursor);
    connect(apply_, &QPushButton::clicked, this, [this] { openWizard(); });
    emptyState_ = new EmptyState(AppIcon::business, QString(), QString(), apply_);
    emptyState_->setObjectName(QStringLiteral("noCompany"));
    emptyColumn->addWidget(emptyState_);
    emptyColumn->addStretch(1);
    empty_ = scrollingPageBody(emptyContent, 1180);
    pages_->addWidget(empty_);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 32);
    column->setSpacing(20);
    header_ = new PageHeader(QString());
    column->addWidget(header_);
    column->addWidget(new ApplicationsCard);
    QPointer<FirmDashboardScreen> self(this);
    clientCards_ = new ClientCards([self](const CompanyClosing& entry) {
        if (self)
            self->openClosingSheet(entry);
    });
    column->addWidget(clientCards_);
    auto* rest = new QWidget;
    rest_ = new QVBoxLayout(rest);
    rest_->setContentsMargins(0, 0, 0, 0);
    rest_->setSpacing(20);
    column->addWidget(rest);
    column->addStretch(1);
    content_ = scrollingPageBody(content, 1400);
    pages_->addWidget(content_);
}

void FirmDashboardScreen::goTo(const QString& route, const QMap<QString, QString>& parameters)
{
    ref().read(goRouterProvider)->goNamed(route, parameters);
}

void FirmDashboardScreen::openClosingSheet(const CompanyClosing& entry) { QCoro::connect(showClosingSheet(this, entry), this, [] {}); }

void FirmDashboardScreen::openWizard() { QCoro::connect(showNewClientWizard(this), this, [] {}); }

void FirmDashboardScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const QString languageCode = l10n->localeName();
    // The clock is read once per build: the month, the deadline and every day count agree.
    now_ = ref.watch(clockProvider)->now();
    closingMonth_ = Periods::closingMonth(now_.date());
    deadline_ = Periods::closingDeadline(now_.date());
    const QList<Company> companies = ref.watch(firmCompaniesProvider);
    board_ = ClosingBoard::build(listOf(ref.watch(firmBooksProvider)), listOf(ref.watch(firmClosingsProvider)), companies,
                                 listOf(ref.watch(firmDeclarationsProvider)), listOf(ref.watch(firmEmployeesProvider)),
                                 listOf(ref.watch(firmPayslipsProvider)), Periods::monthKey(closingMonth_));
    const QList<TaxAgreement> agreements = listOf(ref.watch(firmTaxAgreementsProvider));
    const bool hasSelected = ref.watch(selectedCompanyIdProvider).has_value();

    const AsyncValue<QList<Company>> stream = ref.watch(companiesStreamProvider);
    // A list that failed before it ever arrived: its failure and another try, not loading for good.
    if (stream.hasError() && !stream.hasValue() && !stream.isLoading()) {
        todayRows_.clear();
        if (auto* old = pages_->findChild<ErrorView*>(QStringLiteral("dashboardFailed"), Qt::FindDirectChildrenOnly)) {
            pages_->removeWidget(old);
            old->deleteLater();
        }
        ProviderContainer* container = providerContainerOf(this);
        auto* failed = new ErrorView(stream.errorMessage(), [container] {
            if (container)
                container->invalidate(companiesStreamProvider);
        });
        failed->setObjectName(QStringLiteral("dashboardFailed"));
        pages_->addWidget(failed);
        pages_->setCurrentWidget(failed);
        return;
    }
    if (stream.isLoading() || !stream.hasValue()) {
        todayRows_.clear();
        pages_->setCurrentWidget(skeleton_);
        return;
    }
    if (companies.isEmpty()) {
        todayRows_.clear();
        emptyState_->setTitle(l10n->translate("FirmDashboardScreen", "No company yet"));
        emptyState_->setMessage(l10n->translate("FirmDashboardScreen", "Apply for the first company; it is created once Merivane approves the application."));
        apply_->setText(l10n->translate("FirmDashboardScreen", "Apply for a company"));
        apply_->setIcon(iconOf(AppIcon::add, QColor(0x24, 0x27, 0x2B), 18));
        pages_->setCurrentWidget(empty_);
        return;
    }

    const QString month = formatMonth(closingMonth_, languageCode);
    header_->setTitle(l10n->translate("FirmDashboardScreen", "Dashboard"));
    header_->setSubtitle(l10n->translate("FirmDashboardScreen", "Closing %1 · final deadline %2")
                             .arg(month, formatDayMonth(deadline_, languageCode)));
    clientCards_->setEntries(board_.companies);
    todayRows_ = todayRowsFor(*l10n, agreements, languageCode);

    clearLayout(rest_, WidgetRemoval::now);
    rest_->addWidget(hero(*l10n, languageCode));
    rest_->addWidget(todayCard(*l10n, now_.date(), todayRows_, AppTheme::of(this).colors().onSurfaceVariant));
    auto* checklist = styledLabel(l10n->translate("FirmDashboardScreen", "Month-end checklist"),
                                  "titleMedium");
    checklist->setObjectName(QStringLiteral("checklistHeading"));
    rest_->addWidget(checklist);
    rest_->addWidget(stepBars(*l10n));
    rest_->addWidget(actionRail(*l10n, hasSelected));
    auto* footnote = styledLabel(l10n->translate("FirmDashboardScreen", "Rules from the law, run on every change. Not a model: no cost, no guessing."),
                                 "bodySmall", "muted");
    footnote->setObjectName(QStringLiteral("footnote"));
    footnote->setWordWrap(true);
    rest_->addWidget(footnote);
    pages_->setCurrentWidget(content_);
}

QWidget* FirmDashboardScreen::hero(const AppL10n& l10n, const QString& languageCode)
{
    const int percent = closingPercent(board_.fraction());
    const int days = daysUntilDue(now_.date(), deadline_);
    const bool urgent = days <= 3;

    auto* text = new QWidget;
    text->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* column = new QVBoxLayout(text);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QString caption = (l10n.translate("FirmDashboardScreen", "Closing progress") + QStringLiteral(" · ")
                             + formatMonth(closingMonth_, languageCode))
                                .toUpper();
    auto* captionLabel = plain(caption, QStringLiteral("color: %1; font-size: 11px; font-weight: 600; letter-spacing: 1px;")
                                            .arg(rgba(Qt::white, 0.7)),
                               text);
    captionLabel->setObjectName(QStringLiteral("heroCaption"));
    column->addWidget(captionLabel);

    auto* figure = new QHBoxLayout;
    figure->setSpacing(6);
    const AppTheme theme = AppTheme::of(this);
    auto* percentLabel = new QLabel(QString::number(percent), text);
    percentLabel->setObjectName(QStringLiteral("heroPercent"));
    QFont big = MonoTextStyle::monoStrong(theme.text()).withSize(44).font();
    percentLabel->setFont(big);
    percentLabel->setStyleSheet(QStringLiteral("color: %1;").arg(amber.name()));
    figure->addWidget(percentLabel, 0, Qt::AlignBottom);
    auto* sign = new QLabel(QStringLiteral("%"), text);
    sign->setFont(MonoTextStyle::monoStrong(theme.text()).withSize(22).font());
    sign->setStyleSheet(QStringLiteral("color: %1;").arg(amber.name()));
    figure->addWidget(sign, 0, Qt::AlignBottom);
    figure->addSpacing(4);
    figure->addWidget(plain(l10n.translate("FirmDashboardScreen", "closed"), QStringLiteral("color: white; font-size: 15px;"), text), 0,
                      Qt::AlignBottom);
    figure->addStretch(1);
    column->addLayout(figure);

    const QString n = QString::number(board_.companies.size());
    const QString done = QString::number(board_.done());
    const QString steps = QString::number(board_.steps());
    auto* summary = plain(board_.fraction() >= 1
                              ? l10n.translate("FirmDashboardScreen", "Everything is in.")
                              : l10n.translate("FirmDashboardScreen", "%1 clients · %2 of %3 steps done")
                                    .arg(n, done, steps),
                          QStringLiteral("color: %1; font-size: 14px;").arg(rgba(Qt::white, 0.85)), text);
    summary->setObjectName(QStringLiteral("heroSummary"));
    summary->setWordWrap(true);
    column->addWidget(summary);

    QString when;
    if (days > 0)
        when = l10n.translate("FirmDashboardScreen", "%n days left", nullptr, days);
    else if (days == 0)
        when = l10n.translate("FirmDashboardScreen", "Due today");
    else // A passed deadline says so instead of reading "due today" for days on end.
        when = l10n.translate("FirmDashboardScreen", "%n days past", nullptr, -days);
    auto* pill = new QFrame(text);
    pill->setObjectName(QStringLiteral("deadlinePill"));
    pill->setProperty("urgent", urgent);
    pill->setStyleSheet(urgent ? QStringLiteral("#deadlinePill { background: %1; border: 1px solid %2; border-radius: 14px; }")
                                     .arg(rgba(coral, 0.18), rgba(coral, 0.6))
                               : QStringLiteral("#deadlinePill { background: transparent; border: 1px solid %1; border-radius: 14px; }")
                                     .arg(rgba(Qt::white, 0.25)));
    auto* pillLine = new QHBoxLayout(pill);
    pillLine->setContentsMargins(10, 4, 12, 4);
    pillLine->setSpacing(6);
    pillLine->addWidget(glyph(AppIcon::calendar, urgent ? coral : amber, 16, pill));
    auto* pillText = plain(l10n.translate("FirmDashboardScreen", "Deadline: %1").arg(formatDayMonth(deadline_, languageCode))
                               + QStringLiteral(" · ") + when,
                           QStringLiteral("color: white; font-size: 13px; background: transparent; border: none;"), pill);
    pillText->setObjectName(QStringLiteral("deadlineText"));
    pillLine->addWidget(pillText);
    auto* pillRow = new QHBoxLayout;
    pillRow->addWidget(pill);
    pillRow->addStretch(1);
    column->addLayout(pillRow);

    auto* ring = new Ring(board_.done(), board_.steps(), 136);
    return new HeroPanel(text, ring);
}

QList<TodayRow> FirmDashboardScreen::todayRowsFor(const AppL10n& l10n, const QList<TaxAgreement>& agreements, const QString& languageCode)
{
    const AppColors colours = AppTheme::of(this).colors();
    const QColor muted = colours.onSurfaceVariant.isValid() ? colours.onSurfaceVariant : colours.onSurface;
    QPointer<FirmDashboardScreen> self(this);
    const auto go = [self](AppRoute route) {
        return [self, route] {
            if (self)
                self->goTo(toName(route));
        };
    };
    const QDate today = now_.date();
    const QString month = formatMonth(closingMonth_, languageCode);
    const QString date = formatDate(deadline_);
    const int closingDays = daysUntilDue(today, deadline_);
    QList<TodayRow> rows;
    const QString title = closingDays >= 0
        ? l10n.translate("FirmDashboardScreen", "Closing of %1: %2, by %3")
              .arg(month, l10n.translate("FirmDashboardScreen", "%n days", "%n ditë", closingDays), date)
        : l10n.translate("FirmDashboardScreen", "Closing of %1: %2 past the deadline of %3")
              .arg(month, l10n.translate("FirmDashboardScreen", "%n days", "%n ditësh", -closingDays), date);
    rows.append({QStringLiteral("closing"), char16_t(flagIcon), title,
                 QStringLiteral("%1/%2 · %3 %").arg(board_.done()).arg(board_.steps()).arg(closingPercent(board_.fraction())), QString(),
                 closingDays > 3 ? gold : colours.error, QString(), {}});

    qsizetype notStarted = 0;
    for (const CompanyClosing& entry : board_.companies)
        if (!entry.isStarted())
            ++notStarted;
    if (notStarted >= 1)
        rows.append({QStringLiteral("notStarted"), char16_t(AppIcon::hourglassEmpty),
                     l10n.translate("FirmDashboardScreen", "%n clients not started", nullptr, notStarted), QString(),
                     QString(), orange, l10n.translate("FirmDashboardScreen", "Open the clients"), go(AppRoute::companies)});

    const QList<Deadline> upcoming = upcomingOfficeDeadlines(today, agreements);
    for (const Deadline& deadline : upcoming) {
        const int days = deadline.daysLeft(today);
        rows.append({QStringLiteral("deadline"), char16_t(AppIcon::event), deadlineTitle(l10n, deadline) + QStringLiteral(" · ") + deadline.period,
                     formatDate(deadline.due), QString(), days <= 3 ? colours.error : muted,
                     days == 0 ? l10n.translate("FirmDashboardScreen", "Due today") : l10n.translate("FirmDashboardScreen", "%n days left", nullptr, days),
                     go(AppRoute::deadlines)});
    }
    if (upcoming.isEmpty())
        rows.append({QStringLiteral("noDeadline"), char16_t(AppIcon::eventAvailable),
                     l10n.translate("FirmDashboardScreen", "No deadline this week"), QString(), QString(),
                     colours.tertiary, QString(), {}});
    return rows;
}

QWidget* FirmDashboardScreen::stepBars(const AppL10n& l10n)
{
    const AppColors colours = AppTheme::of(this).colors();
    const int all = int(board_.companies.size());
    const struct {
        const char* name;
        AppIcon icon;
        int done;
        int total;
        QString label;
    } steps[] {
        {"books", AppIcon::menuBook, board_.booksDone(), all, l10n.translate("FirmDashboardScreen", "Produce ATK books")},
        {"vat", AppIcon::percent, board_.vatDone(), board_.vatNeeded(), l10n.translate("FirmDashboardScreen", "Declare VAT")},
        {"payroll", AppIcon::payments, board_.payrollDone(), board_.payrollNeeded(),
         l10n.translate("FirmDashboardScreen", "Contributions & payroll")},
        {"submitted", AppIcon::send, board_.submittedDone(), all,
         l10n.translate("FirmDashboardScreen", "Declarations submitted")},
    };
    QList<QWidget*> tiles;
    for (const auto& step : steps) {
        const bool complete = step.total >= 1 && step.done >= step.total;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* top = new QHBoxLayout;
        top->setSpacing(8);
        top->addWidget(glyph(step.icon, colours.primary, 18, content));
        auto* label = new ElidedLabel(step.label);
        setTextStyle(label, "labelLarge");
        top->addWidget(label, 1);
        auto* count = styledLabel(QStringLiteral("%1/%2").arg(step.done).arg(step.total), "mono", nullptr, content);
        count->setObjectName(QStringLiteral("count"));
        count->setProperty("complete", complete);
        if (complete)
            count->setStyleSheet(QStringLiteral("color: %1;").arg(colours.tertiary.name()));
        top->addWidget(count);
        column->addLayout(top);
        column->addStretch(1);
        QColor track = colours.onSurface;
        track.setAlphaF(0.08f);
        const double share = step.total > 0 ? double(step.done) / step.total : 0;
        column->addWidget(new ThinBar(share, complete ? colours.tertiary : colours.primary, track));
        auto* tile = new AppCard(content, AppCard::Options {14, {}, {}, 12});
        tile->setObjectName(QStringLiteral("step_") + QString::fromLatin1(step.name));
        tile->setFixedHeight(76);
        tiles.append(tile);
    }
    auto* grid = new TileGrid(tiles);
    grid->setObjectName(QStringLiteral("stepBars"));
    return grid;
}

QWidget* FirmDashboardScreen::actionRail(const AppL10n& l10n, bool hasCompany)
{
    const AppColors colours = AppTheme::of(this).colors();
    auto* rail = new QWidget;
    rail->setObjectName(QStringLiteral("quickActions"));
    auto* column = new QVBoxLayout(rail);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    head->addWidget(styledLabel(l10n.translate("FirmDashboardScreen", "Quick actions"), "titleMedium", nullptr, rail), 1);
    head->addWidget(styledLabel(l10n.translate("FirmDashboardScreen", "for the current period"), "bodySmall", "muted", rail));
    column->addLayout(head);

    QPointer<FirmDashboardScreen> self(this);
    const auto route = [self](AppRoute target) -> std::function<void()> {
        return [self, target] {
            if (self)
                self->goTo(toName(target));
        };
    };
    const struct {
        const char* name;
        AppIcon icon;
        QString label;
        QString tooltip;
        std::function<void()> action; // none: the action has no target now
    } actions[] {
        {"newDeclaration", AppIcon::description, l10n.translate("FirmDashboardScreen", "New declaration"),
         l10n.translate("FirmDashboardScreen", "Prepare a tax form"), route(AppRoute::declarations)},
        {"taxBook", AppIcon::menuBook, l10n.translate("FirmDashboardScreen", "Produce ATK book"),
         l10n.translate("FirmDashboardScreen", "Generate the books for ATK"), route(AppRoute::books)},
        {"photoToExcel", AppIcon::photoCamera, l10n.translate("FirmDashboardScreen", "Photo to Excel"),
         l10n.translate("FirmDashboardScreen", "Turn photos into a table"), route(AppRoute::photoToExcel)},
        {"newDepreciation", AppIcon::trendingDown, l10n.translate("FirmDashboardScreen", "New depreciation"),
         l10n.translate("FirmDashboardScreen", "Record asset depreciation"),
         hasCompany ? route(AppRoute::assets) : std::function<void()>()},
        {"newInvoice", AppIcon::receipt, l10n.translate("FirmDashboardScreen", "New invoice"),
         l10n.translate("FirmDashboardScreen", "Issue a client invoice"),
         hasCompany ? route(AppRoute::saleNew) : std::function<void()>()},
        {"newClient", AppIcon::personAdd, l10n.translate("FirmDashboardScreen", "New client"),
         l10n.translate("FirmDashboardScreen", "Add a client to the portfolio"),
         [self] {
             if (self)
                 self->openWizard();
         }},
    };
    auto* pills = new QWidget(rail);
    auto* flow = new FlowLayout(pills, 8, 8);
    QColor fill = colours.primary;
    fill.setAlphaF(0.14f);
    for (const auto& action : actions) {
        auto* button = new QPushButton(action.label, pills);
        button->setObjectName(QStringLiteral("action_") + QString::fromLatin1(action.name));
        button->setIcon(circleIcon(action.icon, fill, colours.primary));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(action.tooltip);
        button->setProperty("variant", QStringLiteral("outlined"));
        button->setStyleSheet(QStringLiteral("QPushButton { border-radius: 20px; padding: 5px 14px 5px 6px; }"));
        const bool inert = !action.action;
        button->setProperty("inert", inert);
        if (inert) {
            auto* dim = new QGraphicsOpacityEffect(button);
            dim->setOpacity(0.45);
            button->setGraphicsEffect(dim);
        } else {
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, this, action.action);
        }
        flow->addWidget(button);
    }
    column->addWidget(pills);
    return rail;
}

} // namespace merivane
