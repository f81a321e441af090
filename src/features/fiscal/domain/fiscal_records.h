#pragma once
// The records of fiscalisation: FiscalDevice (a till registered with the tax authority's fiscal
// system) and FiscalCoupon (a fiscal receipt of an invoice, its cancellation or a return) with its
// lines, VAT groups and payments. Coupon amounts are whole cents.
#include "features/law/domain/vat_rate.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct FiscalDevice {
    QString id;
    QString companyId;
    QString environment = QStringLiteral("test"); // "test" or "prod"
    qint64 businessId = 0;
    qint64 branchId = 1;
    qint64 posId = 1;
    qint64 applicationId = 0;
    QString operatorId;
    QString location;
    QString fiscalizationNo;
    std::optional<QString> certificatePem;
    QString status = QStringLiteral("pending"); // "active" once registered
    qint64 lastCouponId = 0;

    bool isActive() const { return status == QLatin1String("active"); }
    bool isProduction() const { return environment == QLatin1String("prod"); }
    // The till's identity at the authority: branch-business-till, "2-123-5".
    QString sefIdentifier() const;

    bool operator==(const FiscalDevice&) const = default;
};

struct FiscalItem {
    QString name;
    qint64 price = 0; // unit price with VAT in ten-thousandths of a euro: 15.12 € is 151200
    QString unit;     // the authority's unit code
    double quantity = 1;
    qint64 total = 0; // cents, VAT included
    QString taxRate = QStringLiteral("A");
    QString type = QStringLiteral("TT"); // the authority's item category

    bool operator==(const FiscalItem&) const = default;
};

struct FiscalTaxGroup {
    QString taxRate = QStringLiteral("A");
    qint64 totalForTax = 0; // cents without VAT
    qint64 totalTax = 0;    // cents of VAT

    bool operator==(const FiscalTaxGroup&) const = default;
};

struct FiscalPayment {
    int type = 1; // 1 cash, 2 card, 3 voucher, 4 cheque, 6 bank transfer
    qint64 amount = 0; // cents

    bool operator==(const FiscalPayment&) const = default;
};

struct FiscalCoupon {
    QString id;
    QString companyId;
    QString deviceId;
    std::optional<QString> invoiceId;
    qint64 couponId = 0; // the coupon's number at the authority
    qint64 dailyNo = 1;
    QString type = QStringLiteral("sale"); // "sale", "cancel" or "return"
    qint64 referenceNo = 0; // couponId of the coupon a cancel or return refers to
    QString verificationNo; // printed as "NUIKF"
    QDateTime issuedAt;
    qint64 total = 0; // cents, VAT included
    qint64 totalTax = 0;
    qint64 totalNoTax = 0;
    qint64 totalDiscount = 0;
    QList<FiscalTaxGroup> taxGroups;
    QList<FiscalItem> items;
    QList<FiscalPayment> payments;
    QString qrCode;
    std::optional<QString> transactionNo;
    QString status = QStringLiteral("offline"); // "offline", "fiscalized" or "failed"; set by the server
    QString error;
    QString reason; // of a cancellation

    bool isCancel() const { return type == QLatin1String("cancel"); }
    bool isOffline() const { return status == QLatin1String("offline"); }
    bool isFiscalized() const { return status == QLatin1String("fiscalized"); }

    bool operator==(const FiscalCoupon&) const = default;
};

// The document a coupon is issued for (a sale, the sale it cancels, or a return): its invoice's
// identity and the amounts the coupon carries, drawn from the invoice's lines by the invoices'
// coupon rules (couponDocumentOf).
struct CouponDocument {
    QString invoiceId;
    QString companyId;
    QString number; // the invoice's number
    qint64 total = 0; // cents, VAT included
    qint64 totalTax = 0;
    qint64 totalNoTax = 0;
    qint64 totalDiscount = 0;
    QList<FiscalTaxGroup> taxGroups;
    QList<FiscalItem> items;

    bool operator==(const CouponDocument&) const = default;
};

// The authority's tax letter of a VAT treatment: "E" 18 %, "D" 8 %, "C" 0 %, "A" exempt.
QString taxLetterOf(VatRate rate);

// The coupon's payment type of a payment method: "card" 2, "voucher" 3, "cheque" 4, "bank" and
// "other" 6, every other method (cash included) 1.
int paymentTypeCodeOf(const QString& method);

} // namespace merivane
