#pragma once
// VatReturn: one company's VAT return for a calendar month, computed from its invoices on demand:
// sales and purchases per rate, output and deductible input VAT, and the VAT to pay or the credit
// carried forward.
#include "features/invoices/domain/invoice.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

struct VatReturn {
    QDate month; // as passed to forMonth
    double salesStandardNet = 0;
    double salesReducedNet = 0;
    double salesExemptNet = 0; // zero-rated and exempt
    double outputVat = 0;
    double purchasesStandardNet = 0; // reverse-charge purchases left out
    double purchasesReducedNet = 0;
    double purchasesExemptNet = 0;
    double inputVat = 0; // deductible VAT of purchases outside reverse charge
    double reverseChargeVat = 0; // 18 % of the net of reverse-charge purchases, owed and deducted at once
    QList<Invoice> sales;     // the counted sales of the month, in input order
    QList<Invoice> purchases; // the counted purchases of the month, in input order

    // The documents of the month (any day of it) that count for tax; never fails.
    static VatReturn forMonth(const QList<Invoice>& invoices, const QDate& month);

    // Output VAT less input VAT; negative for a credit. Reverse-charge VAT is owed and deducted in
    // the same return, so it cancels out.
    double payable() const;
    double creditCarried() const;
    // "04/2025"
    QString periodLabel() const;

    bool operator==(const VatReturn&) const = default;
};

} // namespace merivane
