/*
 * Draws two bars per month side by side, revenue left and expenses right, on one shared scale set
 * by the largest value of both lists. barRect is the single source of geometry: painting and
 * tooltip hit testing both go through it, so a bar answers where it is drawn. Nothing is cached,
 * so heights and columns follow the current width at each call. The lists are matched by index,
 * with months_ deciding how many columns exist.
 */
#include "features/dashboard/presentation/revenue_bars.h"

#include "core/theme/app_theme.h"
#include "core/utils/formats.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace merivane {

namespace {

constexpr int chartHeight = 178;
constexpr int barsTop = 4;
constexpr int tallest = 150;
constexpr int barWidth = 14;
// 4 + 150 + 6 = 160, which leaves 18 of the 178 pixels for the month name.
constexpr int labelTop = barsTop + tallest + 6;

QColor goodOf(const AppColors& c) { return c.tertiary.isValid() ? c.tertiary : c.secondary; }

} // namespace

RevenueBars::RevenueBars(QList<QDate> months, QList<double> revenue, QList<double> expenses, QString languageCode, QWidget* parent)
    : QWidget(parent)
    , months_(std::move(months))
    , revenue_(std::move(revenue))
    , expenses_(std::move(expenses))
    , languageCode_(std::move(languageCode))
{
    setObjectName(QStringLiteral("revenueBars"));
    setFixedHeight(chartHeight);
    setMouseTracking(true);
}

// Scales linearly, so 500 against a largest of 1000 gives 75 pixels. Zero and negative values
// still get a 2 pixel stub, and the early return avoids dividing by zero when no value is
// positive.
double RevenueBars::barHeight(double value, double largest)
{
    if (largest <= 0)
        return 2;
    return std::clamp(value / largest * tallest, 2.0, double(tallest));
}

QString RevenueBars::tooltipText(double value)
{
    // The locale is fixed and ignores languageCode_, so 1234.5 reads €1,234.50 in any language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(value, QStringLiteral("€")).trimmed();
}

double RevenueBars::largest() const
{
    // Starting from 0 keeps the result non-negative, even for empty lists or only negative values.
    double m = 0;
    for (const double v : revenue_ + expenses_)
        m = std::max(m, v);
    return m;
}

QRectF RevenueBars::barRect(int month, int which) const
{
    const double column = double(width()) / std::max<qsizetype>(1, months_.size());
    const double centre = column * (month + 0.5);
    // The pair leaves a 2 pixel gap around the centre: with centre 30 the bars span 15 to 29 and
    // 31 to 45.
    const double x = which == 0 ? centre - barWidth - 1 : centre + 1;
    // value() yields 0 for an index past the end, so a list shorter than months_ is harmless here.
    const double values[2] = {revenue_.value(month), expenses_.value(month)};
    const double h = barHeight(values[which], largest());
    return QRectF(x, barsTop + tallest - h, barWidth, h);
}

std::optional<std::pair<int, int>> RevenueBars::barAt(const QPoint& point) const
{
    for (int month = 0; month < months_.size(); ++month)
        for (int which = 0; which < 2; ++which)
            if (barRect(month, which).adjusted(0, -4, 0, 0).contains(point))
                return std::pair {month, which};
    return std::nullopt;
}

QSize RevenueBars::sizeHint() const { return {int(months_.size()) * 60, chartHeight}; }
QSize RevenueBars::minimumSizeHint() const { return {int(months_.size()) * 36, chartHeight}; }

void RevenueBars::paintEvent(QPaintEvent*)
{
    const AppColors colours = AppTheme::of(this).colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double column = double(width()) / std::max<qsizetype>(1, months_.size());
    for (int month = 0; month < months_.size(); ++month) {
        const double values[2] = {revenue_.value(month), expenses_.value(month)};
        for (int which = 0; which < 2; ++which) {
            QColor colour = which == 0 ? goodOf(colours) : colours.error;
            // Stubs for zero or negative amounts are faded, to tell them from small real ones.
            colour.setAlphaF(values[which] <= 0 ? 0.25f : 0.9f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRoundedRect(barRect(month, which), 3, 3);
        }
        painter.setPen(colours.onSurfaceVariant.isValid() ? colours.onSurfaceVariant : colours.onSurface);
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        const QString name = formatMonth(months_[month], languageCode_).section(QLatin1Char(' '), 0, 0);
        painter.drawText(QRectF(column * month, labelTop, column, chartHeight - labelTop), Qt::AlignHCenter | Qt::AlignTop, name);
    }
}

bool RevenueBars::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto bar = barAt(help->pos())) {
            const double value = bar->second == 0 ? revenue_.value(bar->first) : expenses_.value(bar->first);
            QToolTip::showText(help->globalPos(), tooltipText(value), this);
        } else {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer the tooltip request to the parent widget, although
            // true is returned.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace merivane
