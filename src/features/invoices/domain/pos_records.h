#pragma once
// The values a till checkout takes and gives back: the cart line, the payment methods and tenders,
// and the stored sale with its fiscal outcome. None of them is stored in a table of its own.
#include "core/data/row.h"
#include "features/law/domain/vat_rate.h"
#include "features/invoices/domain/invoice.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct PosLine {
    QString id;
    std::optional<QString> itemId; // none for a free line
    QString name;
    double unitGross = 0; // one unit, VAT included, in euros
    double quantity = 1;  // fractions allowed: days, kilograms
    VatRate vatRate = VatRate::standard;
    QString unit = QStringLiteral("copë");
    double discountPercent = 0;
    QString note;
    bool sent = false;
    bool done = false;

    // "id", "item_id", "name", "unit_gross", "quantity", "vat_rate", "unit", "discount_percent",
    // "note", "sent", "done".
    Row toJson() const;

    bool operator==(const PosLine&) const = default;
};

// How a tender is paid: its code is what a payment stores and the fiscal service receives, its
// fiscal type the receipt's payment type (cash 1, card 2, voucher 3, cheque 4, bank 6).
enum class PosPayMethod { cash, card, bank, cheque, voucher };

QString codeOf(PosPayMethod method);
int fiscalTypeOf(PosPayMethod method);
// The method whose code is exactly the text; bank for any other text, the empty one included.
PosPayMethod posPayMethodOf(const QString& code);

struct PosPayment {
    PosPayMethod method = PosPayMethod::cash;
    double amount = 0;

    bool operator==(const PosPayment&) const = default;
};

struct PosTender {
    QList<PosLine> lines;
    QList<PosPayment> payments;

    // The method of the largest payment, the first of equal ones; cash without payments.
    PosPayMethod primary() const;
};

// A stored sale or return and what the fiscal service made of it: a coupon id, or the text of the
// failure; neither without an active fiscal device.
struct PosSale {
    Invoice invoice;
    std::optional<QString> couponId;
    std::optional<QString> error;
};

} // namespace merivane
