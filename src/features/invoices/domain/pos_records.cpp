/*
 * Translates till values into stored JSON, text codes and fiscal type numbers, and picks one
 * method to stand for a whole tender. The text codes are defined in codeOf alone, and
 * posPayMethodOf reads them back by comparing against it, so the two directions cannot drift
 * apart.
 */
#include "features/invoices/domain/pos_records.h"

namespace merivane {

Row PosLine::toJson() const
{
    Row json = Row::object();
    json["id"] = jsonOf(id);
    json["item_id"] = textOrNull(itemId);
    json["name"] = jsonOf(name);
    json["unit_gross"] = unitGross;
    json["quantity"] = quantity;
    json["vat_rate"] = jsonOf(toName(vatRate));
    json["unit"] = jsonOf(unit);
    json["discount_percent"] = discountPercent;
    json["note"] = jsonOf(note);
    json["sent"] = sent;
    json["done"] = done;
    return json;
}

QString codeOf(PosPayMethod method)
{
    switch (method) {
    case PosPayMethod::cash:
        return QStringLiteral("cash");
    case PosPayMethod::card:
        return QStringLiteral("card");
    case PosPayMethod::bank:
        return QStringLiteral("bank");
    case PosPayMethod::cheque:
        return QStringLiteral("cheque");
    case PosPayMethod::voucher:
        return QStringLiteral("voucher");
    }
    // Reached only by a value outside the enumerators; it falls back to bank, as fiscalTypeOf and
    // posPayMethodOf do.
    return QStringLiteral("bank");
}

int fiscalTypeOf(PosPayMethod method)
{
    switch (method) {
    case PosPayMethod::cash:
        return 1;
    case PosPayMethod::card:
        return 2;
    case PosPayMethod::bank:
        return 6;
    case PosPayMethod::cheque:
        return 4;
    case PosPayMethod::voucher:
        return 3;
    }
    return 6;
}

PosPayMethod posPayMethodOf(const QString& code)
{
    // A new method must be added to this list too, or its code would read back as bank.
    for (PosPayMethod method : {PosPayMethod::cash, PosPayMethod::card, PosPayMethod::bank, PosPayMethod::cheque, PosPayMethod::voucher})
        if (codeOf(method) == code)
            return method;
    return PosPayMethod::bank;
}

PosPayMethod PosTender::primary() const
{
    if (payments.isEmpty())
        return PosPayMethod::cash;
    PosPayment largest = payments.first();
    // The strict comparison keeps the earlier of equal payments: cash 10 then card 10 gives cash.
    for (const PosPayment& payment : payments)
        if (payment.amount > largest.amount)
            largest = payment;
    return largest.method;
}

} // namespace merivane
