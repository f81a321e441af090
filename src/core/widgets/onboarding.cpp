#include "core/widgets/onboarding.h"

#include "core/config/app_config.h"
#include "core/theme/app_theme.h"
#include "core/widgets/brand.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace merivane {

namespace {
constexpr int narrowBelow = 600;

// The brand at the top of the frame opens the product's web site.
class LockupLink : public BrandLockup {
public:
    LockupLink(double size, QWidget* parent)
        : BrandLockup(size, true, parent)
    {
        setObjectName(QStringLiteral("brandLink"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            QDesktopServices::openUrl(QUrl(AppConfig::webOrigin()));
    }
};

// A scroll area whose bars are settled when it is drawn. QAbstractScrollArea places its viewport with
// the bars that the ranges it last knew ask for, learns the new ranges afterwards (for a window being
// shown, only as it shows) and shows or hides a bar on a later turn of the event loop: the first frame
// showed both bars beside a body that needs neither, then the page was laid out and painted again
// without them. Placing the viewport again once the ranges are known settles it at once.
class SettledScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            setViewportMargins(viewportMargins()); // lays the viewport and the bars out anew
        return handled;
    }
};

// A scrolled body that is at least as tall as the visible area, so a short body sits in the middle.
class CentredScrollContent : public QWidget {
public:
    CentredScrollContent(QScrollArea* area, bool centred, std::function<void()> onResize)
        : area_(area)
        , centred_(centred)
        , onResize_(std::move(onResize))
    {
    }
    QSize minimumSizeHint() const override
    {
        QSize hint = QWidget::minimumSizeHint();
        if (centred_)
            hint.setHeight(qMax(hint.height(), area_->viewport()->height()));
        return hint;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        onResize_();
    }

private:
    QScrollArea* area_;
    bool centred_;
    std::function<void()> onResize_;
};
// The frame's background is worked out on a grid this many times coarser than the frame.
constexpr int backgroundScale = 8;

// The dark background and its glow for a frame of `frame`, one pixel for each square of
// backgroundScale pixels (at its centre): the glow is centred horizontally, 1.35 half-heights above
// the centre, with a radius of 1.25 times the frame's shorter side, gold fading from 20 % through
// 4 % (at 45 % of the radius) to nothing.
QImage onboardingBackground(QSize frame)
{
    const QSize grid((frame.width() + backgroundScale - 1) / backgroundScale, (frame.height() + backgroundScale - 1) / backgroundScale);
    QImage image(grid.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int darkRed = qRed(BrandColors::dark), darkGreen = qGreen(BrandColors::dark), darkBlue = qBlue(BrandColors::dark);
    const int goldRed = qRed(BrandColors::gold), goldGreen = qGreen(BrandColors::gold), goldBlue = qBlue(BrandColors::gold);
    const double halfHeight = frame.height() / 2.0;
    const double centreX = frame.width() / 2.0, centreY = halfHeight - 1.35 * halfHeight;
    const double radius = std::max(1.0, 1.25 * std::min(frame.width(), frame.height()));
    const auto alphaAt = [](double t) {
        if (t >= 1)
            return 0.0;
        return t < 0.45 ? 0.20 + (0.04 - 0.20) * t / 0.45 : 0.04 * (1 - t) / 0.55;
    };
    const auto mix = [](int under, int over, double alpha) { return qRound(under + (over - under) * alpha); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = y * backgroundScale + backgroundScale / 2.0 - centreY;
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x * backgroundScale + backgroundScale / 2.0 - centreX;
            const double alpha = alphaAt(std::sqrt(dx * dx + dy * dy) / radius);
            line[x] = qRgb(mix(darkRed, goldRed, alpha), mix(darkGreen, goldGreen, alpha), mix(darkBlue, goldBlue, alpha));
        }
    }
    return image;
}

} // namespace

OnboardingFrame::OnboardingFrame(QWidget* body, Options options, QWidget* parent)
    : QWidget(parent)
    , body_(body)
    , options_(std::move(options))
{
    setObjectName(QStringLiteral("onboardingFrame"));
    // Always the dark look, whatever the application's theme.
    forceBrightness(this, Brightness::dark);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(0);

    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(0);
    // Wide until the frame is given its width, as most windows are: the lockup, which costs a
    // typeface at its size, is made once at the wide size and only remade for a narrow window.
    lockup_ = new LockupLink(lockupSize_, this);
    topRow_->addWidget(lockup_);
    if (options_.leading) {
        topRow_->addSpacing(12);
        topRow_->addWidget(options_.leading);
    }
    topRow_->addStretch(1);
    for (QWidget* action : options_.actions)
        topRow_->addWidget(action);
    column->addLayout(topRow_);

    if (options_.scrolls) {
        auto* scroll = new SettledScrollArea(this);
        scroll->setObjectName(QStringLiteral("onboardingScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // Sideways only when the window is narrower than the body can shrink to.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* content = new CentredScrollContent(scroll, options_.centred, [this] { applyBodyMargins(); });
        scrollContent_ = content;
        bodyColumn_ = new QVBoxLayout(content);
        // Given to the scroll area while empty: the scroll area measures what it is given, which
        // styles all of it, and the body would be styled anew once the frame has its place.
        scroll->setWidget(content);
        if (options_.centred)
            bodyColumn_->addStretch(1);
        body_->setMaximumWidth(options_.maxWidth);
        // Centred by the side margins rather than by an alignment: a layout measures the height
        // of an aligned item at the full width, so wrapping text and flowing rows in the body
        // would be given too little height.
        bodyColumn_->addWidget(body_);
        if (options_.centred)
            bodyColumn_->addStretch(1);
        else
            bodyColumn_->addStretch(1);
        scroll->viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        column->addWidget(scroll, 1);
    } else {
        centreBox_ = new QWidget(this);
        bodyColumn_ = new QVBoxLayout(centreBox_);
        bodyColumn_->setContentsMargins(0, 0, 0, 0);
        bodyColumn_->addWidget(body_);
        column->addWidget(centreBox_, 1, Qt::AlignHCenter);
    }

    if (options_.footer) {
        auto* footerRow = new QHBoxLayout;
        footerRow_ = footerRow;
        footerRow->addWidget(options_.footer);
        QPalette p = options_.footer->palette();
        p.setColor(QPalette::WindowText, QColor(255, 255, 255, qRound(0.42 * 255)));
        options_.footer->setPalette(p);
        options_.footer->setStyleSheet(QStringLiteral("color: rgba(255,255,255,107); font-size: %1pt; font-weight: 600;")
                                           .arg(pointsForPixels(11), 0, 'f', 2));
        // A body that scrolls carries the footer at its end: fixed below the scroll area, it would
        // stand against the body's cut edge as if drawn over it. A short body still leaves it at
        // the window's foot, past the stretch.
        if (options_.scrolls)
            bodyColumn_->addLayout(footerRow);
        else
            column->addLayout(footerRow);
    }
    applyInsets();
}

void OnboardingFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if ((width() < narrowBelow) != narrow_) {
        narrow_ = !narrow_;
        applyInsets();
    }
}

void OnboardingFrame::applyInsets()
{
    const int side = narrow_ ? 16 : 40;
    topRow_->setContentsMargins(side, 0, side, 0);
    if (options_.scrolls)
        applyBodyMargins();
    else
        centreBox_->setMaximumWidth(options_.maxWidth + 2 * side);
    // Inside the scrolled body the footer shares the body's side margins.
    if (footerRow_)
        footerRow_->setContentsMargins(options_.scrolls ? 0 : side, options_.scrolls ? 12 : 0, options_.scrolls ? 0 : side,
                                       options_.scrolls ? 0 : 16);
    // The lockup is 34 high on narrow windows, else 38.
    const int lockupSize = narrow_ ? 34 : 38;
    if (lockupSize == lockupSize_)
        return;
    lockupSize_ = lockupSize;
    const int index = topRow_->indexOf(lockup_);
    auto* replacement = new LockupLink(lockupSize_, this);
    topRow_->insertWidget(index, replacement);
    delete lockup_;
    lockup_ = replacement;
}

void OnboardingFrame::applyBodyMargins()
{
    const int side = narrow_ ? 16 : 40;
    const int extra = qMax(0, scrollContent_->width() - 2 * side - options_.maxWidth);
    const QMargins margins(side + extra / 2, 28, side + extra - extra / 2, 36);
    if (bodyColumn_->contentsMargins() != margins)
        bodyColumn_->setContentsMargins(margins);
}

void OnboardingFrame::paintEvent(QPaintEvent* event)
{
    if (backgroundFor_ != size()) {
        background_ = onboardingBackground(size());
        backgroundFor_ = size();
    }
    // Drawn a band of backgroundScale rows at a time, each band made by repeating the grid's pixels:
    // a band is copied to the window as it is, while a picture scaled up to the window is worked out
    // pixel by pixel at every paint, several times the work for a full window.
    QPainter painter(this);
    const QRect exposed = event->rect();
    QImage band(background_.width() * backgroundScale, backgroundScale, QImage::Format_RGB32);
    for (int row = 0; row < background_.height(); ++row) {
        const int top = row * backgroundScale;
        if (top + backgroundScale <= exposed.top() || top > exposed.bottom())
            continue;
        const auto* grid = reinterpret_cast<const QRgb*>(background_.constScanLine(row));
        auto* first = reinterpret_cast<QRgb*>(band.scanLine(0));
        for (int x = 0; x < background_.width(); ++x)
            std::fill_n(first + x * backgroundScale, backgroundScale, grid[x]);
        for (int y = 1; y < backgroundScale; ++y)
            std::copy_n(band.constScanLine(0), band.bytesPerLine(), band.scanLine(y));
        painter.drawImage(QPoint(0, top), band);
    }
}

OnboardingCard::OnboardingCard(QWidget* child, std::optional<int> innerSpacing, QWidget* parent)
    : QWidget(parent)
    , spacing_(innerSpacing.value_or(28))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(spacing_, spacing_, spacing_, spacing_);
    layout->addWidget(child);
}

void OnboardingCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool narrow = window()->width() < narrowBelow;
    const int inset = narrow ? qMin(spacing_, 18) : spacing_;
    layout()->setContentsMargins(inset, inset, inset, inset);
}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = QColor::fromRgba(BrandColors::cardDark);
    fill.setAlphaF(0.92);
    painter.setPen(QPen(QColor(255, 255, 255, qRound(0.08 * 255)), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 22, 22);
}

OnboardingChip::OnboardingChip(const QString& label, AppIcon icon, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , icon_(icon)
{
    setFont(TextStyle {interFamily(), 12.5, 600, 0, 1.2, {}}.font());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize OnboardingChip::sizeHint() const
{
    int width = fontMetrics().horizontalAdvance(label_) + 24 + 4; // slack for rounded advances
    if (icon_ != AppIcon::none)
        width += 14 + 6;
    return {width, fontMetrics().height() + 10};
}

void OnboardingChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor gold = QColor::fromRgba(BrandColors::gold);
    QColor border = gold;
    border.setAlphaF(0.35);
    QColor fill = gold;
    fill.setAlphaF(0.08);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
    const QColor lightGold = QColor::fromRgba(BrandColors::lightGold);
    painter.setPen(lightGold);
    double x = 12;
    if (icon_ != AppIcon::none) {
        painter.setFont(iconFont(14));
        painter.drawText(QRectF(x, 0, 14, height()), Qt::AlignCenter, glyphOf(icon_));
        x += 14 + 6;
    }
    painter.setFont(font());
    painter.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(label_, Qt::ElideRight, int(width() - x - 12)));
}

} // namespace merivane
