/*
 * Shows one line of text about the company's invoices in a tinted box. The card starts hidden and
 * appears only while setAlert() finds a line. setAlert() also works out the warning state, from
 * which restyle() colours the icon and paintEvent() the box, both through accentOf().
 */
#include "features/invoices/presentation/widgets/invoice_alerts.h"

#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"
#include "features/invoices/domain/invoice_alerts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace merivane {

namespace {

// A theme without a valid tertiary colour falls back to the secondary one.
QColor accentOf(const AppColors& c, bool warning)
{
    if (warning)
        return c.error;
    return c.tertiary.isValid() ? c.tertiary : c.secondary;
}

} // namespace

InvoiceAlertCard::InvoiceAlertCard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceAlertCard"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(10);
    icon_ = new QLabel(this);
    icon_->setFixedSize(20, 20);
    label_ = styledLabel(QString(), "bodyMedium", nullptr, this);
    label_->setObjectName(QStringLiteral("invoiceAlertText"));
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(label_, 1);
    setVisible(false);
}

void InvoiceAlertCard::setAlert(const std::optional<Company>& company, const QList<Invoice>& invoices, const QDateTime& now)
{
    std::optional<QString> line;
    if (company)
        line = InvoiceAlerts::text(*l10nFor(this), *company, invoices, now.date());
    // warning_ can be true only when a line is shown, and it must be set before restyle(), which
    // reads it.
    warning_ = company && line && InvoiceAlerts::isWarning(*company, invoices, now.date());
    label_->setText(line.value_or(QString()));
    restyle();
    setVisible(line.has_value());
}

QString InvoiceAlertCard::text() const { return label_->text(); }

void InvoiceAlertCard::paintEvent(QPaintEvent*)
{
    const QColor accent = accentOf(AppTheme::of(this).colors(), warning_);
    QColor tint = accent;
    tint.setAlphaF(0.08);
    QColor outline = accent;
    outline.setAlphaF(0.45);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(tint);
    // Moving the edge in by half a pixel keeps the 1-wide outline wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

void InvoiceAlertCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The icon is a pixmap with its colour already drawn in, so a new palette needs it made again.
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void InvoiceAlertCard::restyle()
{
    const QColor accent = accentOf(AppTheme::of(this).colors(), warning_);
    icon_->setPixmap(iconOf(warning_ ? AppIcon::warning : AppIcon::percent, accent, 20).pixmap(20, 20));
    update();
}

} // namespace merivane
