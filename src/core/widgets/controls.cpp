/*
 * Implements small controls that report what the user wants and leave the decision to their owner.
 * A tap on a chip, month chevron or switch runs a callback with the wanted value, and the control
 * shows it only once the owner calls setSelected, setMonth or setValue. FilterChips can also fold
 * chips that do not fit into a menu, redone on each resize and selection. AppSwitch and UploadBox
 * paint themselves, blending colours by the current value of an animation between 0 and 1.
 */
#include "core/widgets/controls.h"

#include "core/theme/app_theme.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/row_folding.h"
#include "core/widgets/text_style.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace merivane {

namespace {
// Blends each channel in a straight line, alpha included: `t` 0 gives `from`, 1 gives `to`, and a
// red of 0.2 going to 0.8 is 0.5 halfway. The animations that supply `t` run between 0 and 1.
QColor mixed(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QToolButton* chevron(AppIcon icon, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyphOf(icon));
    button->setFont(iconFont(20));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}
} // namespace

namespace {
// The room between two chips, across and down; folding counts with it too.
constexpr int chipSpacing = 8;
} // namespace

// The layout wraps the chips until foldInto is called. Each click handler keeps its own copy of
// the option's value, so `options` need not outlive the constructor.
FilterChips::FilterChips(const QList<ChipOption>& options, const QString& selected,
                         std::function<void(const QString&)> onSelected, QWidget* parent)
    : QWidget(parent)
    , onSelected_(std::move(onSelected))
{
    auto* flow = new FlowLayout(this, chipSpacing, chipSpacing);
    for (const ChipOption& option : options) {
        auto* chip = new QPushButton(option.label, this);
        chip->setObjectName(QStringLiteral("chip:") + option.value);
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        // The chip does not toggle itself: the owner decides what is selected.
        connect(chip, &QPushButton::clicked, this, [this, chip, value = option.value] {
            // A checkable button has already flipped itself when clicked arrives, so this puts it
            // back. With "a" selected, a tap on "b" unchecks "b" again, and it lights up only if
            // the owner then calls setSelected("b").
            chip->setChecked(value == selected_);
            if (onSelected_)
                onSelected_(value);
        });
        flow->addWidget(chip);
        chips_.append({option.value, chip});
    }
    setSelected(selected);
}

// Does not run the callback, so an owner can call it from within that callback without a loop. A
// value that matches no chip leaves all of them unchecked.
void FilterChips::setSelected(const QString& value)
{
    selected_ = value;
    for (const auto& [chipValue, chip] : chips_)
        chip->setChecked(chipValue == value);
    // When folding, the selected chip must stay on the line, so a new selection changes both the
    // minimum width and the set of chips shown.
    if (more_) {
        updateGeometry();
        fold();
    }
}

// The first call creates the menu chip and turns folding on; later calls only refresh its label
// and icon. The menu chip is kept out of chips_, so selecting and relabelling never touch it.
void FilterChips::foldInto(const QString& moreLabel)
{
    if (!more_) {
        more_ = new QPushButton(this);
        more_->setObjectName(QStringLiteral("moreChips"));
        more_->setProperty("variant", QStringLiteral("chip"));
        more_->setCursor(Qt::PointingHandCursor);
        more_->setAutoDefault(false);
        connect(more_, &QPushButton::clicked, this, &FilterChips::openMore);
        layout()->addWidget(more_);
    }
    // The label, then a chevron down.
    more_->setText(moreLabel);
    more_->setIcon(iconOf(AppIcon::expandMore, AppTheme::of(this).colors().onSurface, 18));
    more_->setLayoutDirection(Qt::RightToLeft);
    updateGeometry();
    fold();
}

// Hidden chips count too. If the hint shrank as chips folded away, a parent that follows it would
// have no reason to give the row its room back.
QSize FilterChips::sizeHint() const
{
    if (!more_)
        return QWidget::sizeHint();
    // Folding or not, the row asks for the width of every chip on one line.
    int width = 0;
    int height = more_->sizeHint().height();
    for (const auto& [value, chip] : chips_) {
        width += chip->sizeHint().width() + chipSpacing;
        height = qMax(height, chip->sizeHint().height());
    }
    // Chips of 60, 80 and 50 add up to 214 with a gap after each; taking off the last gap gives
    // 206. Without chips the sum would be -8, hence the lower bound of 0.
    return {qMax(0, width - chipSpacing), height};
}

void FilterChips::keepOnOneLine()
{
    oneLine_ = true;
    updateGeometry();
}

// There are three cases, tested in this order: one line without shrinking needs the full hint,
// folding needs the least that is still usable, and wrapping leaves it to the layout.
QSize FilterChips::minimumSizeHint() const
{
    if (oneLine_)
        return sizeHint();
    if (!more_)
        return QWidget::minimumSizeHint();
    // The selected chip and the menu of the others.
    int width = more_->sizeHint().width();
    // With a menu chip of 70 and a selected chip of 80 the minimum is 70 + 8 + 80 = 158. If
    // nothing is selected, the menu chip alone sets it.
    if (const QPushButton* chip = chipFor(selected_))
        width += chipSpacing + chip->sizeHint().width();
    return {width, sizeHint().height()};
}

// Only a wrapping row grows taller as it gets narrower; a single line has the same height at any
// width.
bool FilterChips::hasHeightForWidth() const { return more_ || oneLine_ ? false : QWidget::hasHeightForWidth(); }

void FilterChips::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fold();
}

// Recomputes which chips are visible from the current width. It does nothing until foldInto has
// created the menu chip, so resizeEvent may call it in every mode.
void FilterChips::fold()
{
    if (!more_)
        return;
    // The selected chip first, then the others in their order while they fit beside the menu chip.
    QList<int> widths;
    qsizetype selected = -1;
    for (const auto& [value, chip] : chips_) {
        if (value == selected_)
            selected = widths.size();
        widths.push_back(chip->sizeHint().width());
    }
    // `widths` and the returned flags share their index with chips_. `selected` is the index of
    // the selected chip, or -1 when no chip has that value.
    const QList<bool> shown = shownInRow(widths, chipSpacing, width(), more_->sizeHint().width(), selected);
    bool folded = false;
    for (qsizetype i = 0; i < chips_.size(); ++i) {
        folded = folded || !shown[i];
        // Equal flags mean the chip is in the wrong state, so only real changes reach the layout.
        // isHidden is used because isVisible is also false while the row itself has not been shown
        // yet, which would make every chip look folded.
        if (chips_[i].second->isHidden() == shown[i])
            chips_[i].second->setVisible(shown[i]);
    }
    if (more_->isHidden() == folded)
        more_->setVisible(folded);
}

// The menu is built anew on each click from the chips hidden at that moment, so it carries their
// current labels, and it deletes itself on closing.
void FilterChips::openMore()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("foldedChips"));
    for (const auto& [value, chip] : chips_) {
        if (!chip->isHidden())
            continue;
        QAction* action = menu->addAction(chip->text());
        action->setCheckable(true);
        action->setChecked(value == selected_);
        // Unlike a chip, the action needs no unchecking after the click, because it goes away with
        // its menu.
        connect(action, &QAction::triggered, this, [this, value = value] {
            if (onSelected_)
                onSelected_(value);
        });
    }
    // popup returns at once instead of blocking; the choice arrives later through the actions. The
    // menu opens at the lower left corner of the menu chip.
    menu->popup(more_->mapToGlobal(QPoint(0, more_->height())));
}

// Returns the first chip with this value, or null when there is none, so callers must test the
// result.
QPushButton* FilterChips::chipFor(const QString& value) const
{
    for (const auto& [chipValue, chip] : chips_)
        if (chipValue == value)
            return chip;
    return nullptr;
}

// Options without a matching chip are skipped, and chips that `options` does not mention keep
// their label.
void FilterChips::relabel(const QList<ChipOption>& options)
{
    for (const ChipOption& option : options)
        if (QPushButton* chip = chipFor(option.value); chip && chip->text() != option.label)
            chip->setText(option.label);
}

// The chevrons leave month_ alone, so until the owner calls setMonth a second click on the same
// chevron reports the same month again.
MonthStepper::MonthStepper(QDate month, const QString& label, std::function<void(QDate)> onChanged, QWidget* parent)
    : QWidget(parent)
    , month_(month)
    , onChanged_(std::move(onChanged))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* back = chevron(AppIcon::chevronLeft, QStringLiteral("previousMonth"), this);
    auto* forward = chevron(AppIcon::chevronRight, QStringLiteral("nextMonth"), this);
    label_ = styledLabel(label, "titleSmall", nullptr, this);
    label_->setObjectName(QStringLiteral("monthLabel"));
    label_->setAlignment(Qt::AlignCenter);
    row->addWidget(back);
    row->addWidget(label_);
    row->addWidget(forward);
    connect(back, &QToolButton::clicked, this, [this] {
        if (onChanged_)
            onChanged_(previousMonthStart(month_));
    });
    connect(forward, &QToolButton::clicked, this, [this] {
        if (onChanged_)
            onChanged_(nextMonthStart(month_));
    });
}

void MonthStepper::setMonth(QDate month, const QString& label)
{
    month_ = month;
    label_->setText(label);
}

// Both helpers go to the first of the month before stepping, so the length of the neighbouring
// month does not matter: 31 March gives 1 February going back and 1 April going forward. Year ends
// carry over too, from any day in January to 1 December of the year before.
QDate MonthStepper::previousMonthStart(QDate day) { return QDate(day.year(), day.month(), 1).addMonths(-1); }
QDate MonthStepper::nextMonthStart(QDate day) { return QDate(day.year(), day.month(), 1).addMonths(1); }

AppSwitch::AppSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QAbstractButton(parent)
    , thumb_(new QVariantAnimation(this))
{
    setCheckable(true);
    // setChecked runs checkStateSet, which uses thumb_, so the animation has to exist already.
    setChecked(value);
    setFixedSize(38, 22);
    thumb_->setDuration(160);
    thumb_->setEasingCurve(QEasingCurve::OutCubic);
    // Equal start and end values put the thumb at its place from the first paint, without a slide.
    thumb_->setStartValue(value ? 1.0 : 0.0);
    thumb_->setEndValue(value ? 1.0 : 0.0);
    connect(thumb_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    setOnChanged(std::move(onChanged));
}

// The callback decides whether the switch is interactive. Cursor, focus policy and opacity follow
// it, so they are set again whenever it changes; an empty function turns the switch into a
// display.
void AppSwitch::setOnChanged(std::function<void(bool)> onChanged)
{
    onChanged_ = std::move(onChanged);
    setCursor(onChanged_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(onChanged_ ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void AppSwitch::setValue(bool value) { setChecked(value); }

// A click does not flip the value by itself: it asks the owner with the negated value.
void AppSwitch::nextCheckState()
{
    if (onChanged_)
        onChanged_(!isChecked());
}

// Called by QAbstractButton from setChecked. The target is compared with the animation's end and
// not its current value, so setting the same value again during a slide does not restart it.
void AppSwitch::checkStateSet()
{
    const double target = isChecked() ? 1.0 : 0.0;
    if (thumb_->endValue().toDouble() == target)
        return;
    thumb_->stop();
    // A slide reversed midway continues from where the thumb is: at 0.6 on the way to 1, switching
    // off runs from 0.6 to 0. The fallback covers an animation that has no value yet.
    thumb_->setStartValue(thumb_->currentValue().isValid() ? thumb_->currentValue() : QVariant(1.0 - target));
    thumb_->setEndValue(target);
    // A switch that is not on screen jumps straight to the end, so it does not slide when it is
    // shown later.
    if (isVisible())
        thumb_->start();
    else
        thumb_->setCurrentTime(thumb_->duration());
    update();
}

void AppSwitch::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    const double t = thumb_->currentValue().isValid() ? thumb_->currentValue().toDouble() : (isChecked() ? 1.0 : 0.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(onChanged_ ? 1.0 : 0.5);
    // The inset of half a pixel keeps the 1 wide outline inside the widget, and a radius of 11,
    // half the height of 22, rounds the ends fully.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor offTrack = c.surfaceContainerHigh;
    painter.setPen(QPen(mixed(c.outline, c.primary, t), 1));
    painter.setBrush(mixed(offTrack, c.primary, t));
    painter.drawRoundedRect(track, 11, 11);
    const double thumbSize = 16;
    // The thumb keeps a margin of 3 on both sides. At a width of 38 it travels 38 - 6 - 16 = 16,
    // so its left edge is at 3 when off and at 19 when on.
    const double left = 3 + t * (width() - 6 - thumbSize);
    const QColor offThumb = theme.isDark() ? QColor(0xED, 0xED, 0xEA) : QColor(Qt::white);
    painter.setPen(theme.isDark() ? Qt::NoPen : QPen(c.outline, 1));
    painter.setBrush(mixed(offThumb, QColor(0x24, 0x27, 0x2B), t));
    painter.drawEllipse(QRectF(left, (height() - thumbSize) / 2, thumbSize, thumbSize));
}

AppToggleRow::AppToggleRow(const QString& label, const QString& subtitle, bool value, std::function<void(bool)> onChanged,
                           bool dense, QWidget* parent)
    : QWidget(parent)
    , onChanged_(std::move(onChanged))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(dense ? 4 : 8, dense ? 4 : 10, dense ? 4 : 8, dense ? 4 : 10);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = styledLabel(label, dense ? "bodyMedium" : "bodyLarge", nullptr, this);
    title->setObjectName(QStringLiteral("toggleLabel"));
    title->setWordWrap(true);
    texts->addWidget(title);
    if (!subtitle.isEmpty()) {
        auto* sub = styledLabel(subtitle, "bodySmall", "muted", this);
        sub->setWordWrap(true);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    // The switch gets a copy of the member, since the parameter has already been moved from. Row
    // and switch thus both report to the owner.
    switch_ = new AppSwitch(value, onChanged_, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    if (onChanged_) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
}

void AppToggleRow::setValue(bool value) { switch_->setValue(value); }

// Clicks on the labels pass through to the row, while the switch handles its own, so one click
// makes one call. Releasing outside the row cancels it.
void AppToggleRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (onChanged_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onChanged_(!switch_->value());
}

void AppToggleRow::paintEvent(QPaintEvent*)
{
    if (!onChanged_ || !hovered_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::of(this).hoverColor());
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

void AppToggleRow::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void AppToggleRow::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

// The hover animation starts with both ends at 0, which paints the resting look. The font is set
// on the widget because paintEvent measures and draws the label with font().
UploadBox::UploadBox(const QString& label, std::function<void()> onTap, AppIcon icon, int height, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , onTap_(std::move(onTap))
    , icon_(icon)
    , hover_(new QVariantAnimation(this))
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFont(AppTheme::of(this).text().labelLarge.font());
    hover_->setDuration(140);
    hover_->setStartValue(0.0);
    hover_->setEndValue(0.0);
    connect(hover_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void UploadBox::setLabel(const QString& label)
{
    label_ = label;
    update();
}

void UploadBox::setDropHandler(QStringList extensions, qint64 limitBytes, std::function<void(QList<PickedFile>)> onFiles)
{
    FileDropFilter* filter = FilePicker::acceptDrops(this, std::move(extensions), limitBytes, std::move(onFiles));
    connect(filter, &FileDropFilter::dragActiveChanged, this, [this](bool active) {
        dragActive_ = active;
        // The box stays lit while either cause holds: when a drag ends with the pointer still over
        // the box, hovered_ keeps the highlight on.
        animateHover(active || hovered_);
    });
}

void UploadBox::animateHover(bool on)
{
    const double from = on ? 0.0 : 1.0;
    hover_->stop();
    hover_->setStartValue(hover_->currentValue().isValid() ? hover_->currentValue() : QVariant(from));
    hover_->setEndValue(on ? 1.0 : 0.0);
    hover_->start();
}

void UploadBox::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    animateHover(true);
    QWidget::enterEvent(event);
}

void UploadBox::leaveEvent(QEvent* event)
{
    hovered_ = false;
    // During a drag the box keeps its highlight even though the pointer has left.
    animateHover(dragActive_);
    QWidget::leaveEvent(event);
}

void UploadBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
}

void UploadBox::paintEvent(QPaintEvent*)
{
    const AppColors c = AppTheme::of(this).colors();
    const double t = hover_->currentValue().isValid() ? hover_->currentValue().toDouble() : 0.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = c.primaryContainer;
    // The fill is fully transparent at rest and reaches 45 percent opacity at full hover.
    fill.setAlphaF(0.45 * t);
    QPainterPath outline;
    // The inset is half the 1.2 stroke width, so the dashes are not cut off at the widget's edge.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 12, 12);
    painter.fillPath(outline, fill);
    // Dashes 5 long with gaps of 4, in units of the 1.2 stroke width.
    QPen dashed(mixed(c.outline, c.primary, t), 1.2);
    dashed.setDashPattern({5 / 1.2, 4 / 1.2});
    painter.setPen(dashed);
    painter.drawPath(outline);
    const QColor ink = mixed(c.onSurfaceVariant, c.secondary, t);
    const QFontMetrics metrics(font());
    const int labelWidth = metrics.horizontalAdvance(label_);
    // Icon of 18, gap of 8, then the label, centred as one block. In a box 300 wide a label of 100
    // makes 126, so the icon starts at 87 and the text at 113.
    const int contentWidth = 18 + 8 + labelWidth;
    const double x = (width() - contentWidth) / 2.0;
    painter.setPen(ink);
    painter.setFont(iconFont(18));
    painter.drawText(QRectF(x, 0, 18, height()), Qt::AlignCenter, glyphOf(icon_));
    painter.setFont(font());
    painter.drawText(QRectF(x + 26, 0, width() - x - 26, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(label_, Qt::ElideRight, int(width() - x - 30)));
}

} // namespace merivane
