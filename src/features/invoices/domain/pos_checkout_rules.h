#pragma once
// The rules of a till checkout and of returning goods, without any reading or writing: numbering,
// the sale invoice of a cart, what of a sale can still be returned, and the return invoice.
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"
#include "features/invoices/domain/pos_records.h"

#include <QMap>

namespace merivane::pos_checkout {

// The name of the customer of every sale without one, the same in every language.
inline const QString walkInName = QStringLiteral("Konsumatori i fundit");
// Till sales are numbered "POS-<year>-00001", returns "KTH-<year>-00001".
inline const QString salePrefix = QStringLiteral("POS");
inline const QString returnPrefix = QStringLiteral("KTH");
// Whether `number` is one the till gave, to a sale or a return.
inline bool isTillNumber(const QString& number)
{
    // The prefix and its dash compared in place: the office's profiles ask this of every sale.
    const auto startsWithPrefix = [&number](const QString& prefix) {
        return number.size() > prefix.size() && number.startsWith(prefix) && number.at(prefix.size()) == u'-';
    };
    return startsWithPrefix(salePrefix) || startsWithPrefix(returnPrefix);
}

// The next free number of the prefix in the year of `at`: one above the highest sequence among the
// invoices given, whatever their status, zero-padded to five digits ("POS-2026-00010" after
// "POS-2026-00009"; "POS-2026-100000" after "POS-2026-99999"). A rest that is not a number counts
// as nothing.
QString nextNumber(const QList<Invoice>& invoices, const QDateTime& at, const QString& prefix);

// The unpaid sale of a cart, dated the local midnight of its day. A VAT-registered company sells
// at 18 % with the gross price of each line kept whole; any other company exempt at the gross.
Invoice invoiceFor(const QDateTime& at, const Company& company, const Partner& customer, const QList<PosLine>& lines,
                   const QString& note, const QString& number);

// The company's walk-in customer, as created on first use (its id is new).
Partner walkInCustomer(const QString& companyId);

// What can still be returned of each line of the sale, by line id, to three decimals: its quantity
// less the earlier returns (not cancelled ones) of its item, or of its description without an
// item, served to the sale's lines in order. A line with a negative quantity holds nothing.
QMap<QString, double> returnable(const Invoice& sale, const QList<Invoice>& invoices);

// The unpaid return of the quantities chosen (by sale line id; only those above zero give lines),
// with negative quantities, dated the local midnight of the day of `at`.
Invoice returnInvoiceFor(const QDateTime& at, const QString& number, const QMap<QString, double>& quantities, const Invoice& sale);

// How a return worth `returned` (its gross, 0 or more) is settled with the buyer: first it lowers
// what is still owed on the sale (`credit`, at most its outstanding amount), and only the rest goes
// back as money (`refund`). A sale paid in full refunds everything; an unpaid one refunds nothing.
struct ReturnSettlement {
    double credit = 0;
    double refund = 0;
};
ReturnSettlement settlementOf(const Invoice& sale, double returned);

// The return `back` (built by returnInvoiceFor) settled as `settlement`: a credit payment of
// −credit (reference: the sale's number) and a refund payment of −refund by `method` (reference
// "POS"), each only when above zero, dated `at`; its status follows. `creditId` and `refundId` are
// the payments' ids; the sale's matching credit carries `creditId` too.
Invoice settledReturn(Invoice back, const Invoice& sale, const ReturnSettlement& settlement, const QString& method, const QDateTime& at,
                      const QString& creditId, const QString& refundId);

// The sale with the credits of its stored returns (`invoices`, the cancelled ones left out) that it
// does not carry yet, each under the id it has on its return, dated and referenced with the return;
// credits of cancelled returns taken off again. Unchanged when it already matches.
Invoice withReturnCredits(Invoice sale, const QList<Invoice>& invoices);

} // namespace merivane::pos_checkout
