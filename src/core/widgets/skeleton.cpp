/*
 * Paints grey placeholder bars with a moving highlight and arranges them into cards, lists and
 * whole pages. Each bar owns a looping animation whose value only triggers repaints; the paint
 * code turns that value into the position of a gradient. Showing and hiding a bar starts and stops
 * its animation, so the containers need no timing code of their own. The containers build their
 * children once in the constructor and leave ownership to Qt's parent chain.
 */
#include "core/widgets/skeleton.h"

#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace merivane {

Skeleton::Skeleton(std::optional<int> width, int height, double cornerRadius, QWidget* parent)
    : QWidget(parent)
    , radius_(cornerRadius)
    , shimmer_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("skeleton"));
    setFixedHeight(height);
    if (width)
        setFixedWidth(*width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Doubles on purpose: with integer ends the animation would interpolate in whole numbers and
    // the band would jump instead of glide.
    shimmer_->setStartValue(0.0);
    shimmer_->setEndValue(1.0);
    shimmer_->setDuration(1400);
    // -1 loops until `stop()`, which `hideEvent` calls.
    shimmer_->setLoopCount(-1);
    connect(shimmer_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool Skeleton::isShimmering() const { return shimmer_->state() == QAbstractAnimation::Running; }

void Skeleton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shimmer_->start();
}

void Skeleton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden bar requests no repaints; the next `showEvent` starts the sweep again from 0.
    shimmer_->stop();
}

void Skeleton::paintEvent(QPaintEvent*)
{
    // Read from the theme at every paint, so no colour is cached that a theme change would leave
    // stale.
    QColor base = AppTheme::of(this).colors().onSurface;
    QColor highlight = base;
    base.setAlphaF(0.06);
    highlight.setAlphaF(0.12);
    // In units where -1 is the left edge and 1 the right edge, the band runs from x to x + 2.
    const double start = bandStartAt(shimmer_->currentValue().toDouble());
    // For a bar 200 wide: at value 0 the start is -2 and the gradient runs from -100 to 100, its
    // peak on the left edge; at 0.25 it runs from 0 to 200, peak in the middle; at 0.5 it begins
    // at 200, the right edge. From there to the end of the loop the bar shows the plain base
    // colour, a pause between sweeps.
    const double half = width() / 2.0;
    QLinearGradient gradient(QPointF(half + start * half, 0), QPointF(half + (start + 2) * half, 0));
    gradient.setColorAt(0, base);
    gradient.setColorAt(0.5, highlight);
    gradient.setColorAt(1, base);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

SkeletonCard::SkeletonCard(int height, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(new Skeleton(160, 14, 8, this));
    column->addSpacing(8);
    column->addWidget(new Skeleton(220, 12, 6, this));
    column->addSpacing(4);
    column->addWidget(new Skeleton(120, 12, 6, this));
    // At the height of 88 that SkeletonPage passes, the margins leave 56 and the bars with their
    // gaps take 50; the stretch absorbs the other 6, keeping the bars at the top.
    column->addStretch(1);
}

void SkeletonCard::paintEvent(QPaintEvent*)
{
    const AppColors c = AppTheme::of(this).colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.outline, 1));
    painter.setBrush(c.surfaceContainerLowest);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole outline inside
    // the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

SkeletonList::SkeletonList(int rows, int rowHeight, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int row = 0; row < rows; ++row) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("skeletonRow"));
        line->setFixedHeight(rowHeight);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setSpacing(16);
        // The first bar has a fixed width, so this holder takes the column's stretch in its place
        // and the bar sits at its left end. The later columns thus line up from row to row
        // although the first bars differ.
        auto* first = new QWidget(line);
        auto* firstLayout = new QHBoxLayout(first);
        firstLayout->setContentsMargins(0, 0, 0, 0);
        // Widths repeat as 140, 170, 200, so the rows look like text of uneven length.
        firstLayout->addWidget(new Skeleton(140 + 30 * (row % 3), 12, 6, first));
        firstLayout->addStretch(1);
        cells->addWidget(first, 3);
        cells->addWidget(new Skeleton(std::nullopt, 12, 6, line), 2);
        cells->addWidget(new Skeleton(56, 12, 6, line));
        column->addWidget(line);
    }
}

SkeletonPage::SkeletonPage(int cards, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The content follows the viewport's width, which lets the expanding cards and list bars fill
    // the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(new Skeleton(220, 24, 8, content));
    column->addSpacing(8);
    column->addWidget(new Skeleton(320, 12, 6, content));
    column->addSpacing(24);
    // With no cards the gap below them is left out too, so the list moves up under the title bars.
    if (cards > 0) {
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("skeletonCards"));
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setSpacing(12);
        for (int i = 0; i < cards; ++i)
            cells->addWidget(new SkeletonCard(88, row), 1);
        column->addWidget(row);
        column->addSpacing(24);
    }
    column->addWidget(new SkeletonList(6, 56, content));
    column->addStretch(1);
    // Called once the content's layout is filled, as QScrollArea expects the layout to exist
    // before it takes the widget.
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
}

} // namespace merivane
