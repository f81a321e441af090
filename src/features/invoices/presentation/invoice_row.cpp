#include "features/invoices/presentation/invoice_row.h"

#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace merivane {

namespace {

QWidget* contentOf(const AppL10n& l10n, const Invoice& invoice)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString number = invoice.kind == InvoiceKind::purchase && !invoice.supplierNumber.isEmpty() ? invoice.supplierNumber : invoice.number;
    auto* title = styledLabel(number + QStringLiteral(" · ") + invoice.partnerName, "titleSmall", nullptr, content);
    title->setObjectName(QStringLiteral("invoiceTitle"));
    texts->addWidget(title);
    texts->addWidget(styledLabel(formatDate(invoice.date) + QStringLiteral(" · ") + formatDate(invoice.dueOn()), "bodySmall", "muted", content));
    row->addLayout(texts, 1);
    row->addWidget(styledLabel(formatMoney(invoice.gross()), "monoStrong", nullptr, content), 0, Qt::AlignVCenter);
    PillTone tone = PillTone::neutral;
    QString status;
    switch (invoice.status) {
    case InvoiceStatus::draft:
        status = l10n.pick("Draft", "Draft", "Nacrt");
        break;
    case InvoiceStatus::issued:
        status = l10n.pick("E lëshuar", "Issued", "Izdata");
        tone = PillTone::accent;
        break;
    case InvoiceStatus::partiallyPaid:
        status = l10n.pick("Pjesërisht e paguar", "Partly paid", "Delimično plaćena");
        tone = PillTone::warning;
        break;
    case InvoiceStatus::paid:
        status = l10n.pick("E paguar", "Paid", "Plaćena");
        tone = PillTone::success;
        break;
    case InvoiceStatus::cancelled:
        status = l10n.pick("E anuluar", "Cancelled", "Stornirana");
        break;
    }
    row->addWidget(new AppPill(status, tone, AppIcon::none, content), 0, Qt::AlignVCenter);
    return content;
}

} // namespace

InvoiceRow::InvoiceRow(const AppL10n& l10n, const Invoice& invoice, std::function<void()> onTap, QWidget* parent)
    : AppCard(contentOf(l10n, invoice), AppCard::Options {12, std::move(onTap), {}, 12}, parent)
{
    setObjectName(QStringLiteral("invoiceRow"));
}

} // namespace merivane
