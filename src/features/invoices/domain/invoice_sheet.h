#pragma once
// InvoiceSheet: what the printed invoice says, section by section (title, parties, facts, lines,
// VAT by rate, totals, notes, fiscal receipt, signatures, footer), in the language it is given.
// It holds no layout; the invoice PDF and the on-screen paper draw the same sections.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace merivane {

struct SheetFact {
    QString label, value;
    bool operator==(const SheetFact&) const = default;
};

struct SheetVatEntry {
    QString treatment, base, vat, withVat;
    bool operator==(const SheetVatEntry&) const = default;
};

struct SheetTotal {
    QString label, value;
    bool emphasised = false;
    bool operator==(const SheetTotal&) const = default;
};

// Every getter computes its answer from the inputs when read and never fails.
class InvoiceSheet {
public:
    InvoiceSheet(Invoice invoice, Company company, std::optional<Partner> partner, std::shared_ptr<const AppL10n> l10n,
        std::optional<FiscalCoupon> coupon = std::nullopt);

    QString title() const;
    bool isProforma() const;
    QString introLine() const;
    QStringList senderLines() const;
    QStringList recipientLines() const;
    QList<SheetFact> facts() const;
    QList<SheetFact> typeFacts() const;
    bool showVat() const;
    bool hasDiscount() const;
    QStringList columns() const;
    QList<QStringList> rows() const;
    QList<SheetVatEntry> vatBreakdown() const;
    double grossBeforeDiscount() const;
    QList<SheetTotal> totals() const;
    QStringList notes() const;
    QStringList fiscalLines() const;
    QStringList signatureLabels() const;
    QString footerText() const;
    QList<QStringList> footerColumns() const;

    const Invoice& invoice() const { return invoice_; }
    const Company& company() const { return company_; }
    const std::optional<FiscalCoupon>& coupon() const { return coupon_; }
    // A text in the sheet's language (Albanian when none was given), for renderers' own captions.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr) const;

    // The printed forms of figures: "3" or "2,50"; "13 %" (a whole percentage, halves away from zero).
    static QString quantityText(double quantity);
    static QString discountText(double percent);
    // The unit net price as a row shows it, so the row multiplies out: to 2 decimals when quantity ×
    // that price (less the discount) gives the line's net to the cent, else to as many more as it
    // takes, up to 6; with a price with VAT included, the net worked back from it.
    static QString unitPriceText(const InvoiceLine& line);

private:
    Invoice invoice_;
    Company company_;
    std::optional<Partner> partner_;
    std::shared_ptr<const AppL10n> l10n_;
    std::optional<FiscalCoupon> coupon_;

    bool isSale() const { return invoice_.kind == InvoiceKind::sale; }
};

} // namespace merivane
