#pragma once
// InvoiceRow: one invoice as a card row: its number (a purchase shows the supplier's number when it
// has one), the partner, the date and due date, the gross and the status; a tap runs `onTap`.
#include "core/l10n/app_l10n.h"
#include "core/widgets/app_card.h"
#include "features/invoices/domain/invoice.h"

#include <functional>

namespace merivane {

class InvoiceRow : public AppCard {
    Q_OBJECT
public:
    InvoiceRow(const AppL10n& l10n, const Invoice& invoice, std::function<void()> onTap, QWidget* parent = nullptr);
};

} // namespace merivane
