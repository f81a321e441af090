#pragma once
// The printed invoice: the invoice sheet laid out in the company's design (classic, band or
// minimal) on a page of the given size.
#include "features/invoices/domain/invoice_sheet.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSizeF>

namespace merivane {

class PdfDocument;

class InvoicePdf {
public:
    static constexpr QSizeF a4{595.28, 841.89};

    // The document's bytes, laid out and painted on a worker thread. Fails when a font cannot be
    // loaded; a logo, stamp or signature that is no image is left out.
    static QCoro::Task<QByteArray> build(Company company, Invoice invoice, std::shared_ptr<const AppL10n> l10n,
        std::optional<Partner> partner, std::optional<FiscalCoupon> coupon = std::nullopt, QSizeF format = a4);

    // The document itself, for a caller that renders it on its own thread.
    static PdfDocument document(const InvoiceSheet& sheet, QSizeF format = a4);
};

} // namespace merivane
