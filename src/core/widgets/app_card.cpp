/*
 * Draws the page surfaces and lays out their content with ordinary Qt layouts. The card keeps
 * hover and press flags that its mouse handlers set and its paint handler turns into a tint; a tap
 * fires on release, not on press. The page body recomputes its margins on every resize, so its
 * column stays centred, and the scrolling helper relies on this by letting the scroll area resize
 * the body.
 */
#include "core/widgets/app_card.h"

#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

AppCard::AppCard(QWidget* child, QWidget* parent)
    : AppCard(child, Options {}, parent)
{
}

// The layout reparents the child, so the card owns it; a null child leaves an empty padded
// surface.
AppCard::AppCard(QWidget* child, Options options, QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , options_(std::move(options))
{
    auto* layout = new QVBoxLayout(this);
    const int p = options_.padding;
    layout->setContentsMargins(p, p, p, p);
    if (child_)
        layout->addWidget(child_);
    if (options_.onTap) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
}

void AppCard::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 1 wide and centred on its path, so half a pixel of inset keeps it inside the
    // widget: 100 wide gives a path from 0.5 to 99.5.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(options_.borderColor.isValid() ? options_.borderColor : c.outline, 1));
    painter.setBrush(c.surfaceContainerLowest);
    painter.drawRoundedRect(area, options_.cornerRadius, options_.cornerRadius);
    // The hover flag is set on every card, so the tappable test here keeps plain cards untinted.
    if (isTappable() && (hovered_ || pressed_)) {
        QColor ink = c.onSurface;
        ink.setAlphaF(pressed_ ? 0.10 : 0.04);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(area, options_.cornerRadius, options_.cornerRadius);
    }
}

void AppCard::mousePressEvent(QMouseEvent* event)
{
    // Unhandled presses go to the base class, which ignores them so that a parent can react.
    if (!isTappable() || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void AppCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isTappable() || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Remembered before the reset, because a tap needs both the press and the release inside the
    // card; dragging off cancels it.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (wasPressed && rect().contains(event->position().toPoint()))
        options_.onTap();
}

void AppCard::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void AppCard::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

// The child must not be null.
PageBody::PageBody(QWidget* child, int maxWidth, QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , maxWidth_(maxWidth)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    child_->setMaximumWidth(maxWidth_);
    layout->addWidget(child_, 1);
    place();
}

void PageBody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void PageBody::place()
{
    // Centred by the margins: the space beyond the maximum width is split between both sides.
    const bool compact = ResponsiveContext::isCompact(this);
    const int side = compact ? 16 : 32;
    // Unless compact, a width of 1001 with a maximum of 800 leaves 1001 - 64 - 800 = 137, split 68
    // left and 69 right so no pixel is lost.
    const int extra = qMax(0, width() - 2 * side - maxWidth_);
    layout()->setContentsMargins(side + extra / 2, 24, side + extra - extra / 2, 24);
}

SectionTitle::SectionTitle(const QString& title, QWidget* trailing, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 12);
    row->setSpacing(8);
    title_ = styledLabel(title, "titleMedium", nullptr, this);
    title_->setObjectName(QStringLiteral("sectionTitle"));
    row->addWidget(title_, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

void SectionTitle::setTitle(const QString& title) { title_->setText(title); }

QScrollArea* scrollingPageBody(QWidget* content, int maxWidth, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(new PageBody(content, maxWidth));
    // Makes the body follow the viewport's width, which triggers its resize handler.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return scroll;
}

} // namespace merivane
