#pragma once
// The fiscal receipt as a till prints it on an 80 mm roll: the seller, the till, the coupon's
// lines, totals, payments and VAT groups, the authority's verification data with the QR code and
// its emblem, on one page as long as its content, always in Albanian.
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPainterPath>
#include <QSizeF>

#include <optional>

namespace merivane {

class PdfDocument;

class FiscalReceiptPdf {
public:
    // The receipt's bytes. `copy` prints the copy mark; `referenced` is the sale coupon that a
    // cancellation refers to. Throws an AppException when a font cannot be loaded or the QR text
    // cannot be encoded; a company logo that is no image is left out.
    static QByteArray build(const Company& company, bool copy, const FiscalCoupon& coupon, const FiscalDevice& device,
                            const std::optional<FiscalCoupon>& referenced = std::nullopt);
    // The same, laid out and painted on a worker thread; a failure reaches the caller as an AppException.
    static QCoro::Task<QByteArray> buildInBackground(Company company, bool copy, FiscalCoupon coupon, FiscalDevice device,
                                                     std::optional<FiscalCoupon> referenced = std::nullopt);
    static PdfDocument document(const Company& company, bool copy, const FiscalCoupon& coupon, const FiscalDevice& device,
                                const std::optional<FiscalCoupon>& referenced);

    // The tax authority's emblem from the program's resources (":/fiscal/logo.png"), read at most
    // once per run; none when it cannot be read (the drawn shield stands in).
    static std::optional<QByteArray> fiscalLogo();
    // The shield drawn in place of the emblem, in a box of `size` (y downward).
    static QPainterPath shield(QSizeF size = QSizeF(30, 34));

    // Cents with two decimals and a point, no grouping: 1250 → "12.50", -5 → "-0.05".
    static QString money(qint64 cents);
    // Ten-thousandths of a euro as a unit price: 45000 → "4.50".
    static QString unitPrice(qint64 tenThousandths);
    // Whole quantities without decimals (2), others with two (0.50).
    static QString quantity(double value);
    // dd/MM/yyyy HH:mm:ss.
    static QString stamp(const QDateTime& moment);
};

} // namespace merivane
