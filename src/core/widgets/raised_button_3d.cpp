/*
 * Paints a rounded button by hand and lets its action run only while one is set and the button is
 * not busy. setOnPressed and setBusy go through refresh, which brings cursor, focus and spinner in
 * line with that state, and paintEvent reads the same state for dimming and content. The spinner
 * is a child widget, so painting only places it.
 */
#include "core/widgets/raised_button_3d.h"

#include "core/theme/app_theme.h"
#include "core/widgets/brand.h"
#include "core/widgets/button_spinner.h"

#include <QPainter>

namespace merivane {

namespace {
constexpr int contentGap = 10;
constexpr int glyphSize = 20;
constexpr int spinnerSize = 18;
const QColor darkText(0x24, 0x27, 0x2B);
const QColor lightText(0xF2, 0xF2, 0xEE);
const QColor secondaryFill(0x2A, 0x2D, 0x31);
} // namespace

RaisedButton3D::RaisedButton3D(const QString& label, std::function<void()> onPressed, QWidget* parent)
    : RaisedButton3D(label, std::move(onPressed), Options {}, parent)
{
}

RaisedButton3D::RaisedButton3D(const QString& label, std::function<void()> onPressed, Options options, QWidget* parent)
    : QAbstractButton(parent)
    , options_(options)
{
    setText(label);
    setFont(TextStyle {interFamily(), 15, 700, 0.1, 1.2, {}}.font());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_ = new ButtonSpinner(this, spinnerSize, textColour());
    spinner_->hide();
    // Clicks reach the action only while the button is active; a dimmed button swallows them.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The action is looked up at the time of the click, so one replaced through setOnPressed
        // takes effect without reconnecting.
        if (isActive())
            onPressed_();
    });
    // This comes last because refresh uses the spinner; it also applies a busy flag passed in the
    // options.
    setOnPressed(std::move(onPressed));
}

void RaisedButton3D::setLabel(const QString& label)
{
    setText(label);
    update();
}

void RaisedButton3D::setOnPressed(std::function<void()> onPressed)
{
    onPressed_ = std::move(onPressed);
    refresh();
}

void RaisedButton3D::setBusy(bool busy)
{
    options_.busy = busy;
    refresh();
}

void RaisedButton3D::refresh()
{
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The widget stays enabled when inactive, so focus is taken away here to keep the keyboard off
    // it.
    setFocusPolicy(isActive() ? Qt::StrongFocus : Qt::NoFocus);
    spinner_->setVisible(options_.busy);
    update();
}

QColor RaisedButton3D::textColour() const { return options_.primary ? darkText : lightText; }

QSize RaisedButton3D::sizeHint() const
{
    // A label 100 wide with an icon asks for 100 + 48 + 30 = 178.
    int width = fontMetrics().horizontalAdvance(text()) + 48;
    if (options_.busy || options_.icon != AppIcon::none)
        width += glyphSize + contentGap;
    return {width, options_.height};
}

QSize RaisedButton3D::minimumSizeHint() const { return {80, options_.height}; }

void RaisedButton3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border on whole pixels, inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setOpacity(fillOpacity());
    painter.setPen(options_.primary ? QPen(Qt::NoPen) : QPen(QColor(255, 255, 255, qRound(0.14 * 255)), 1));
    QColor fill = options_.primary ? QColor::fromRgba(BrandColors::gold) : secondaryFill;
    if (isActive() && isDown())
        fill = fill.darker(108);
    else if (isActive() && underMouse())
        fill = fill.lighter(104);
    painter.setBrush(fill);
    painter.drawRoundedRect(area, 12, 12);
    // Only the fill and border are dimmed; the content is drawn at full strength.
    painter.setOpacity(1.0);

    // Content, centred: the spinner or the icon, a gap, then the label on one line.
    const bool leading = options_.busy || options_.icon != AppIcon::none;
    // At a width of 200 with an icon, 200 - 32 - 30 leaves 138 for the label, which is elided
    // beyond that.
    const int available = width() - 32 - (leading ? glyphSize + contentGap : 0);
    const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, available));
    const int labelWidth = fontMetrics().horizontalAdvance(label);
    const int contentWidth = labelWidth + (leading ? glyphSize + contentGap : 0);
    int x = (width() - contentWidth) / 2;
    // Spinner and icon share one 20-pixel slot, so a button with an icon keeps its label in place
    // when it turns busy. The smaller spinner is centred in the slot, and is moved on each paint
    // because x depends on the width and the label.
    if (options_.busy) {
        spinner_->move(x + (glyphSize - spinnerSize) / 2, (height() - spinnerSize) / 2);
        x += glyphSize + contentGap;
    } else if (options_.icon != AppIcon::none) {
        painter.setPen(textColour());
        painter.setFont(iconFont(glyphSize));
        painter.drawText(QRectF(x, 0, glyphSize, height()), Qt::AlignCenter, glyphOf(options_.icon));
        x += glyphSize + contentGap;
    }
    painter.setPen(textColour());
    painter.setFont(font());
    // The extra pixel gives the measured text a little slack against clipping.
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace merivane
