/*
 * Shows an applicant where the company application stands: waiting, turned down, loading or failed
 * to load. The constructor lays out the lasting frame, and build() runs again when the language,
 * the user or the live list changes, empties the body and fills it for the new state.
 * pendingPageStateOf reduces the list to the one application to show; with none to show, the page
 * moves on to the welcome route. The buttons do not change the page themselves: they invalidate
 * the list, withdraw through the repository or navigate, and the page follows from the list's next
 * value.
 */
#include "features/applications/presentation/application_pending_screen.h"

#include "core/async/errors.h"
#include "core/config/app_config.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/applications/data/company_applications_repository.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Shared by the pill, the step markers, the company's initial and the download row. The page takes
// its other colours from the dark theme and from white at various opacities, so it does not follow
// a light theme.
const QColor accent(0xF2, 0xC2, 0x30);

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(opacity);
    return colour;
}

// Keeps the alpha, which QColor::name() would drop by giving "#rrggbb". Opaque white gives
// "rgba(255, 255, 255, 1)".
QString rgba(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alphaF());
}

// The colour sits in the label's own style sheet. A caller that wants a heavier weight must append
// to styleSheet(), because setting a new sheet would lose the colour.
QLabel* label(const QString& text, const char* style, const QColor& colour, QWidget* parent = nullptr)
{
    auto* l = styledLabel(text, style, nullptr, parent);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(rgba(colour)));
    l->setWordWrap(true);
    return l;
}

// Holds the repository by shared pointer and the id by value, so both last until the withdrawal
// ends even if the page or the provider lets go of them. No exception leaves the task.
QCoro::Task<> withdrawQuietly(std::shared_ptr<CompanyApplicationsRepository> repository, QString id)
{
    try {
        co_await repository->withdraw(id);
    } catch (...) {
        // The application stays in the live list, so the page keeps showing it.
        qWarning("withdrawing application %s failed: %s", qPrintable(id), qPrintable(errorMessageOf(std::current_exception())));
    }
}

// The state pill: a dot and the label in the status colour on a faint fill of it.
class StatusPill : public QWidget {
public:
    StatusPill(const QString& text, bool pending, QWidget* parent = nullptr)
        : QWidget(parent)
        , text_(text)
        , colour_(pending ? accent : AppTheme::dark().colors().error)
    {
        setObjectName(QStringLiteral("statusPill"));
        // The font is set on the widget itself because sizeHint measures with it and the painter
        // starts with it; setting it in the painter alone would make the measured width wrong.
        QFont bold = AppTheme::dark().text().labelMedium.font();
        bold.setWeight(QFont::Bold);
        setFont(bold);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QString text() const { return text_; }
    // The width is left margin 14, dot 7, gap 8, the text, right margin 14: a text of 90 gives
    // 133. paintEvent uses the same numbers, so they must change together.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text_) + 14 + 7 + 8 + 14, fontMetrics().height() + 12}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards on each side, so that the 1-pixel outline falls within the widget
        // and is not cut at its edges.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(withAlpha(colour_, 0.35), 1));
        painter.setBrush(withAlpha(colour_, 0.10));
        painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        // Centres the 7-pixel dot vertically: at height 28 it runs from 10.5 to 17.5.
        painter.drawEllipse(QRectF(14, height() / 2.0 - 3.5, 7, 7));
        painter.setPen(colour_);
        painter.drawText(QRect(14 + 7 + 8, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
    }

private:
    QString text_;
    QColor colour_;
};

// The position in this list becomes part of the marker's object name ("marker_0" for done,
// "marker_1" for now), so reordering the values renames the markers.
enum class StepStage { done, now, stopped, later };

// The marker of a step and, below it, the line down to the next step.
class StepMarker : public QWidget {
public:
    StepMarker(StepStage stage, bool last, QWidget* parent)
        : QWidget(parent)
        , stage_(stage)
        , last_(last)
    {
        setObjectName(QStringLiteral("marker_") + QString::number(int(stage)));
        // Only the width is fixed. The height follows the row, which is what lets the connecting
        // line reach down to the next step.
        setFixedWidth(22);
        setMinimumHeight(22);
        if (stage == StepStage::now) {
            // The pulse: 1600 ms towards the full tint and 1600 ms back, for as long as it is shown.
            pulse_ = new QVariantAnimation(this);
            pulse_->setObjectName(QStringLiteral("pulse"));
            // Start and end are both 0, so the endless loop restarts without a jump in the tint.
            pulse_->setStartValue(0.0);
            pulse_->setKeyValueAt(0.5, 1.0);
            pulse_->setEndValue(0.0);
            pulse_->setDuration(3200);
            pulse_->setLoopCount(-1);
            // The new value is not passed on; the repaint reads currentValue() from the animation.
            connect(pulse_, &QVariantAnimation::valueChanged, this, [this] { update(); });
            pulse_->start();
        }
    }
    StepStage stage() const { return stage_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by 0.75, half of the 1.5 pen, so the outline's outer edge fills the 22-pixel width
        // exactly: 0.75 + 20.5 + 0.75.
        const QRectF circle(0.75, 0.75, 20.5, 20.5);
        // The line starts at 23, just under the circle, and runs to the bottom of the widget. It
        // has the accent colour when this step is done and a faint white otherwise; the last step
        // has nothing to lead to.
        if (!last_) {
            painter.setPen(QPen(stage_ == StepStage::done ? withAlpha(accent, 0.6) : white(0.18), 1.5));
            painter.drawLine(QPointF(11, 23), QPointF(11, height()));
        }
        const QColor error = AppTheme::dark().colors().error;
        switch (stage_) {
        case StepStage::done:
            paintCheckDisc(painter, QRectF(0, 0, 22, 22), accent, QColor(0x1A, 0x1A, 0x1A), 15);
            break;
        case StepStage::now: {
            // The fill's opacity goes from 0.12 at rest to 0.26 at the peak of the pulse; halfway,
            // at t = 0.5, it is 0.19.
            const double t = pulse_ ? pulse_->currentValue().toDouble() : 0;
            painter.setPen(QPen(accent, 1.5));
            painter.setBrush(withAlpha(accent, 0.12 + 0.14 * t));
            painter.drawEllipse(circle);
            painter.setPen(Qt::NoPen);
            painter.setBrush(accent);
            // An 8-pixel dot from 7 to 15, centred on 11 like the circle and the line.
            painter.drawEllipse(QRectF(7, 7, 8, 8));
            break;
        }
        case StepStage::stopped:
            painter.setPen(Qt::NoPen);
            painter.setBrush(error);
            painter.drawEllipse(QRectF(0, 0, 22, 22));
            painter.setFont(iconFont(15));
            painter.setPen(Qt::white);
            painter.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, glyphOf(AppIcon::close));
            break;
        case StepStage::later:
            painter.setPen(QPen(white(0.18), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle);
            break;
        }
    }

private:
    StepStage stage_;
    bool last_;
    QVariantAnimation* pulse_ = nullptr;
};

QWidget* pathStep(const QString& title, const QString& subtitle, StepStage stage, bool last, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new StepMarker(stage, last, row));
    auto* texts = new QVBoxLayout;
    // The gap between steps is a margin inside the row and not spacing between rows: the marker
    // grows with the row, so its line crosses the gap and meets the next marker.
    texts->setContentsMargins(0, 1, 0, last ? 0 : 18);
    texts->setSpacing(2);
    // A step still to come has dimmer title and subtitle; the other stages share one pair of
    // colours and differ in their markers.
    const bool later = stage == StepStage::later;
    auto* titleLabel = label(title, "titleSmall", later ? white(0.5) : Qt::white, row);
    titleLabel->setStyleSheet(titleLabel->styleSheet() + QStringLiteral(" font-weight: 700;"));
    texts->addWidget(titleLabel);
    texts->addWidget(label(subtitle, "bodySmall", later ? white(0.38) : white(0.58), row));
    layout->addLayout(texts, 1);
    return row;
}

// A full-width row that runs an action when clicked.
class TappableRow : public QWidget {
public:
    TappableRow(std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
        , onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which paintEvent needs to
        // switch the fill by underMouse().
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(white(0.07), 1));
        painter.setBrush(white(underMouse() ? 0.06 : 0.03));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    // Qt sends the release to the widget that was pressed even if the pointer has moved off it, so
    // the position test lets the user drag away to cancel. The action comes last because it may
    // navigate and take this row with it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

// A pending application wins over a rejected one even when the rejection is newer. Approved ones
// are not considered, so a list with nothing else gives an empty state.
PendingPageState pendingPageStateOf(const QList<CompanyApplication>& applications)
{
    // The newest of a kind is shown; the list normally comes newest first, but the page does not
    // rely on it (the demo store keeps the order of sending).
    const auto newest = [&applications](bool (CompanyApplication::*is)() const) -> std::optional<CompanyApplication> {
        std::optional<CompanyApplication> found;
        for (const CompanyApplication& application : applications) {
            if (!(application.*is)())
                continue;
            // The first match is taken as it is, then replaced by one with a later date; a dated
            // one also replaces an undated one. With no date, 3 May and 1 May in turn, 3 May
            // stays. Equal dates keep the earlier entry of the list.
            if (!found || (application.createdAt && (!found->createdAt || *application.createdAt > *found->createdAt)))
                found = application;
        }
        return found;
    };
    PendingPageState state;
    state.shown = newest(&CompanyApplication::isPending);
    // Must be set before the fallback below, as it records whether the application shown is a
    // pending one.
    state.pending = bool(state.shown);
    if (!state.shown)
        state.shown = newest(&CompanyApplication::isRejected);
    return state;
}

QString nameInitial(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("?");
    // Cuts at the first whole visible character, not the first QChar: an "e" followed by a
    // combining diaeresis takes two QChars, and left(1) would drop the mark.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    // toNextBoundary() answers -1 when it finds no boundary; the whole text is used then.
    return trimmed.left(end > 0 ? end : trimmed.size()).toUpper();
}

// Creates what lasts as long as the page. The texts of the footer and the sign-out button are left
// for build(), so that a change of language reaches them.
ApplicationPendingScreen::ApplicationPendingScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("applicationPendingScreen"));
    auto* bodyWidget = new QWidget;
    body_ = new QVBoxLayout(bodyWidget);
    body_->setContentsMargins(0, 8, 0, 8);
    body_->setSpacing(14);

    signOut_ = new QToolButton;
    signOut_->setObjectName(QStringLiteral("signOut"));
    signOut_->setText(glyphOf(AppIcon::logout));
    signOut_->setFont(iconFont(20));
    signOut_->setStyleSheet(QStringLiteral("color: white;"));
    signOut_->setCursor(Qt::PointingHandCursor);
    connect(signOut_, &QToolButton::clicked, this, [this]() {
        auto task = ref().notifier(authControllerProvider).signOut();
        // The result is not used here. Passing `this` ties the callback to the page, so it is not
        // called once the page is gone.
        QCoro::connect(std::move(task), this, [](bool) {});
    });
    footer_ = label(QString(), "bodySmall", white(0.45));
    footer_->setObjectName(QStringLiteral("reviewFooter"));
    footer_->setAlignment(Qt::AlignCenter);
    OnboardingFrame::Options options;
    options.actions = {new LanguageMenu, signOut_};
    options.footer = footer_;
    options.maxWidth = 560;
    options.centred = true;
    options.scrolls = true;
    auto* frame = new OnboardingFrame(bodyWidget, options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

// Checks in a fixed order: failure, then no value yet, then the state of the list. The later steps
// rely on it, since value() is read only after hasValue() has been confirmed.
void ApplicationPendingScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const AsyncValue<QList<CompanyApplication>> applications = ref.watch(myApplicationsProvider);
    signOut_->setToolTip(l10n->translate("ApplicationPendingScreen", "Sign out"));
    signOut_->setAccessibleName(signOut_->toolTip());
    footer_->setText(l10n->translate("ApplicationPendingScreen", "Why a review? Every company on Merivane issues documents with legal weight (invoices, fiscal coupons). A short check "
        "of the ARBK data keeps the platform clean for everyone."));

    // Only a list that loaded tells pending from rejected: a failure is shown as what it is.
    if (applications.hasError() && !applications.isLoading()) {
        showFailure(errorMessageOf(applications.errorPtr()));
        return;
    }
    if (!applications.hasValue()) {
        showLoading();
        return;
    }
    const PendingPageState state = pendingPageStateOf(*applications.value());
    if (!state.shown) {
        // Nothing waits and nothing was turned down (the only application was withdrawn, say):
        // the firm applies again from the welcome page.
        if (!leaving_) {
            leaving_ = true;
            ref.read(goRouterProvider)->goNamed(toName(AppRoute::welcome));
        }
        return;
    }
    // Reset once there is something to show, so that a list that empties later leads to the
    // welcome page again.
    leaving_ = false;
    showState(state, user ? user->email : QString());
}

// Takes out the layout's items one by one until none is left. takeAt hands over the item but not
// its widget, so both are released; spacing has an item without a widget.
void ApplicationPendingScreen::clearBody()
{
    while (QLayoutItem* item = body_->takeAt(0)) {
        // Deferred, so that a button whose own click led to this rebuild still exists until
        // control is back in the event loop.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void ApplicationPendingScreen::showLoading()
{
    clearBody();
    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("loading"));
    // Equal minimum and maximum make the bar a busy indicator without a percentage.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(4);
    body_->addWidget(progress);
}

void ApplicationPendingScreen::showFailure(const QString& message)
{
    clearBody();
    const AppL10n& t = *l10nFor(this);
    auto* text = label(message, "bodyMedium", AppTheme::dark().colors().error);
    text->setObjectName(QStringLiteral("failure"));
    text->setAlignment(Qt::AlignCenter);
    body_->addWidget(text);
    auto* refresh = new QPushButton(t.translate("ApplicationPendingScreen", "Refresh"));
    refresh->setObjectName(QStringLiteral("refresh"));
    refresh->setIcon(iconOf(AppIcon::refresh, Qt::white, 18));
    // Same action as the Refresh button of the pending state; after an invalidation the watched
    // list brings build() back.
    connect(refresh, &QPushButton::clicked, this, [this] { refreshList(); });
    body_->addWidget(refresh, 0, Qt::AlignCenter);
}

// Rebuilds the whole body in place of updating it, so nothing of the previous state, such as a
// rejection's note, can remain.
void ApplicationPendingScreen::showState(const PendingPageState& state, const QString& email)
{
    clearBody();
    const AppL10n& t = *l10nFor(this);
    const bool pending = state.pending;
    // Kept in one variable because the pill and the heading both use it.
    const QString notAccepted = t.translate("ApplicationPendingScreen", "The application was not accepted");
    body_->addWidget(new StatusPill(pending ? t.translate("ApplicationPendingScreen", "Under review") : notAccepted, pending), 0, Qt::AlignCenter);

    auto* heading = label(pending ? t.translate("ApplicationPendingScreen", "Your application is under review")
                                  : notAccepted,
                          "headlineSmall", Qt::white);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setStyleSheet(heading->styleSheet() + QStringLiteral(" font-weight: 800;"));
    heading->setAlignment(Qt::AlignCenter);
    body_->addWidget(heading);
    // The address is filled in after translating, so the translated sentence decides where %1
    // stands: the user's own e-mail while pending, the support address after a rejection.
    const QString paragraph = pending
        ? t.translate("ApplicationPendingScreen", "Merivane checks the application and opens the company, usually the same day. We write to %1 as soon as it is ready; "
                 "then sign in here and find everything open.")
              .arg(email)
        : t.translate("ApplicationPendingScreen", "See the reason below. You can apply again with the correct data, or write to %1.")
              .arg(AppConfig::supportEmail());
    auto* text = label(paragraph, "bodyMedium", white(0.62));
    text->setObjectName(QStringLiteral("paragraph"));
    text->setAlignment(Qt::AlignCenter);
    body_->addWidget(text);

    auto* card = new QWidget;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (state.shown)
        column->addWidget(companyBlock(*state.shown));
    column->addWidget(path(pending));
    column->addWidget(buttons(state));
    // Adds to the body's own spacing of 14, setting the card further apart from the text above.
    body_->addSpacing(6);
    body_->addWidget(new OnboardingCard(card));
    body_->addWidget(downloadsLink());
}

// The block belongs to no parent yet; it gets one when the caller adds it to the card's layout.
QWidget* ApplicationPendingScreen::companyBlock(const CompanyApplication& application)
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("companyBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* initial = new QLabel(nameInitial(application.name()), block);
    initial->setObjectName(QStringLiteral("initial"));
    initial->setFixedSize(44, 44);
    initial->setAlignment(Qt::AlignCenter);
    QFont initialFont = AppTheme::dark().text().titleMedium.font();
    initialFont.setWeight(QFont::Bold);
    initial->setFont(initialFont);
    // The text colour is opaque, so name() is enough for it; the background is a 14 percent tint
    // and needs rgba() to keep its alpha.
    initial->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 12px;").arg(accent.name(), rgba(withAlpha(accent, 0.14))));
    top->addWidget(initial, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = label(application.name(), "titleMedium", Qt::white, block);
    name->setObjectName(QStringLiteral("companyName"));
    name->setStyleSheet(name->styleSheet() + QStringLiteral(" font-weight: 700;"));
    names->addWidget(name);
    // Parts that are missing are left out before joining, so no separator is left hanging: with a
    // number and a city but no date, the line is "NUI 811234567  ·  Prishtina".
    QStringList facts;
    if (!application.nui().isEmpty())
        facts.append(QStringLiteral("NUI ") + application.nui());
    if (!application.city().isEmpty())
        facts.append(application.city());
    if (application.createdAt)
        facts.append(formatDate(application.createdAt->toLocalTime().date()));
    auto* factsLine = label(facts.join(QStringLiteral("  ·  ")), "bodySmall", white(0.58), block);
    factsLine->setObjectName(QStringLiteral("facts"));
    names->addWidget(factsLine);
    top->addLayout(names, 1);
    column->addLayout(top);

    // Trimming is used for the test alone, to skip blank names; the chip shows the name as stored.
    // Without names the chip area is not created, so it leaves no empty gap.
    QStringList unitNames;
    for (const BusinessUnit& unit : application.units())
        if (!unit.name.trimmed().isEmpty())
            unitNames.append(unit.name);
    if (!unitNames.isEmpty()) {
        auto* chips = new QWidget(block);
        chips->setObjectName(QStringLiteral("unitChips"));
        auto* flow = new FlowLayout(chips, 8, 8);
        for (const QString& unitName : unitNames)
            flow->addWidget(new OnboardingChip(unitName, AppIcon::storefront, chips));
        column->addWidget(chips);
    }
    // The note appears for a rejected application only, and an empty one adds no coloured box.
    if (application.isRejected() && !application.reviewNote.isEmpty()) {
        const QColor error = AppTheme::dark().colors().error;
        auto* note = label(application.reviewNote, "bodyMedium", error, block);
        note->setObjectName(QStringLiteral("reviewNote"));
        note->setContentsMargins(12, 10, 12, 10);
        // Replaces the sheet that label() set, so the text colour is given again beside the
        // background.
        note->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px;").arg(error.name(), rgba(withAlpha(error, 0.10))));
        column->addWidget(note);
    }
    auto* divider = new QWidget(block);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(rgba(white(0.08))));
    column->addWidget(divider);
    return block;
}

// The first step is always done and the last always ahead, because approved applications are not
// shown on this page. Just the middle one varies: pending gives done, now, later; rejected gives
// done, stopped, later.
QWidget* ApplicationPendingScreen::path(bool pending)
{
    const AppL10n& t = *l10nFor(this);
    auto* steps = new QWidget;
    steps->setObjectName(QStringLiteral("path"));
    auto* column = new QVBoxLayout(steps);
    column->setContentsMargins(0, 0, 0, 0);
    // No spacing between the rows, or the lines between the markers would be broken.
    column->setSpacing(0);
    column->addWidget(pathStep(t.translate("ApplicationPendingScreen", "Application sent"),
                               t.translate("ApplicationPendingScreen", "We have it"), StepStage::done, false, steps));
    column->addWidget(pathStep(t.translate("ApplicationPendingScreen", "Under review"),
                               pending ? t.translate("ApplicationPendingScreen", "Usually the same day")
                                       : t.translate("ApplicationPendingScreen", "The application was not accepted"),
                               pending ? StepStage::now : StepStage::stopped, false, steps));
    column->addWidget(pathStep(t.translate("ApplicationPendingScreen", "Company opens"),
                               t.translate("ApplicationPendingScreen", "We e-mail you"), StepStage::later, true, steps));
    return steps;
}

// While pending the user can reload or withdraw; after a rejection the single choice is to apply
// again from the welcome page.
QWidget* ApplicationPendingScreen::buttons(const PendingPageState& state)
{
    const AppL10n& t = *l10nFor(this);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    if (state.pending) {
        auto* refresh = new QPushButton(t.translate("ApplicationPendingScreen", "Refresh"), row);
        refresh->setObjectName(QStringLiteral("refresh"));
        refresh->setIcon(iconOf(AppIcon::refresh, Qt::white, 18));
        connect(refresh, &QPushButton::clicked, this, [this] { refreshList(); });
        layout->addWidget(refresh);
        auto* withdrawButton = new QPushButton(t.translate("ApplicationPendingScreen", "Withdraw application"), row);
        withdrawButton->setObjectName(QStringLiteral("withdraw"));
        withdrawButton->setProperty("variant", QStringLiteral("text"));
        // Copied for the lambda, because `state` refers to a local of build() that is gone by the
        // time of the click.
        const QString id = state.shown ? state.shown->id : QString();
        connect(withdrawButton, &QPushButton::clicked, this, [this, id] { withdraw(id); });
        layout->addWidget(withdrawButton);
    } else {
        auto* apply = new QPushButton(t.translate("ApplicationPendingScreen", "Apply for a company"), row);
        apply->setObjectName(QStringLiteral("applyAgain"));
        apply->setProperty("variant", QStringLiteral("filled"));
        apply->setIcon(iconOf(AppIcon::refresh, QColor(0x1A, 0x1A, 0x1A), 18));
        connect(apply, &QPushButton::clicked, this, [this] { ref().read(goRouterProvider)->goNamed(toName(AppRoute::welcome)); });
        layout->addWidget(apply);
    }
    layout->addStretch(1);
    return row;
}

QWidget* ApplicationPendingScreen::downloadsLink()
{
    const AppL10n& t = *l10nFor(this);
    // The row gets its parent when the body's layout takes it in. The router is read at the click,
    // not kept.
    auto* link = new TappableRow([this] { ref().read(goRouterProvider)->goNamed(toName(AppRoute::install)); }, nullptr);
    link->setObjectName(QStringLiteral("downloads"));
    auto* layout = new QHBoxLayout(link);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    auto* icon = new QLabel(glyphOf(AppIcon::desktopWindows), link);
    icon->setFont(iconFont(20));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
    layout->addWidget(icon);
    layout->addWidget(label(t.translate("ApplicationPendingScreen", "Meanwhile, download the program for Mac or Windows."),
                            "bodySmall", white(0.75), link),
                      1);
    auto* action = label(t.translate("ApplicationPendingScreen", "Download"), "labelLarge", accent, link);
    // Keeps the short action word on one line; the sentence before it has the stretch and does the
    // wrapping.
    action->setWordWrap(false);
    layout->addWidget(action);
    auto* arrow = new QLabel(glyphOf(AppIcon::arrowForward), link);
    arrow->setFont(iconFont(18));
    arrow->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
    layout->addWidget(arrow);
    // The labels let the mouse through, so a press on the icon or the text goes to the row itself,
    // whose release handler runs the action. Labels added later must come before this loop.
    for (QLabel* part : link->findChildren<QLabel*>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    return link;
}

// Discards the current list and its stream; as build() watches the provider, a new one is opened
// and the page follows it.
void ApplicationPendingScreen::refreshList() { ref().container().invalidate(myApplicationsProvider); }

// Read and not watched, as this runs from a click and not from build(). An empty id stands for no
// application to withdraw and ends the call here.
void ApplicationPendingScreen::withdraw(const QString& id)
{
    if (id.isEmpty())
        return;
    const auto repository = ref().read(companyApplicationsRepositoryProvider);
    // Nothing is done on completion: when the withdrawal succeeds, the live list comes without the
    // application and build() chooses what to show next.
    QCoro::connect(withdrawQuietly(repository, id), this, [] {});
}

} // namespace merivane
