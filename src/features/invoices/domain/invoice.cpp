/*
 * Derives an invoice's amounts, status and flags from its lines, payments and `extra`. Amounts
 * build upwards: each line is rounded to cents, the document sums those rounded lines, and
 * outstanding and derivedStatus compare the gross with the payments. Nothing is cached, so a
 * changed line or payment shows in the next call. The document type can override the sums, through
 * infoOf, for documents settled by the sales they gather.
 */
#include "features/invoices/domain/invoice.h"

#include "core/async/errors.h"
#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

// A credit note or a payment counts as settled within half a cent.
constexpr double halfCent = 0.005;

// The text under `key`, none when the key is missing or null; another type is a fault of the row.
std::optional<QString> textIn(const nlohmann::ordered_json& extra, const char* key)
{
    if (!extra.is_object())
        return std::nullopt;
    const auto found = extra.find(key);
    if (found == extra.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        fail(QStringLiteral("The invoice's extra value \"%1\" is not text.").arg(QLatin1String(key)));
    return QString::fromStdString(found->get<std::string>());
}

// True only for a real boolean equal to `value`; a missing key or the text "false" gives false.
// Callers can thus choose which answer a missing flag means.
bool boolIs(const nlohmann::ordered_json& extra, const char* key, bool value)
{
    if (!extra.is_object())
        return false;
    const auto found = extra.find(key);
    return found != extra.end() && found->is_boolean() && found->get<bool>() == value;
}

} // namespace

std::optional<double> InvoiceLine::gross() const
{
    // No gross unit price means the line is priced net; net and vat use this to choose their way
    // of calculating.
    if (!unitGross)
        return std::nullopt;
    return cents(quantity * *unitGross * (1 - discountPercent / 100));
}

// A gross-priced line keeps its gross whole: 2 × 5.00 at 18 % is 8.47 net and 1.53 VAT, where
// rounding net and VAT apart from the unit's net price would give 8.47 and 1.52, a cent short of
// what the customer paid.
double InvoiceLine::net() const
{
    if (const std::optional<double> charged = gross())
        return cents(*charged / (1 + rateOf(vatRate)));
    // Priced net: 3 × 3.33 less 10 % is 8.991, so 8.99 net, and at 18 % vat gives 1.62 from that
    // rounded net.
    return cents(quantity * unitPrice * (1 - discountPercent / 100));
}

double InvoiceLine::vat() const
{
    // VAT is what remains of the gross, so net and VAT always add up to the amount charged.
    if (const std::optional<double> charged = gross())
        return cents(*charged - net());
    return cents(net() * rateOf(vatRate));
}

QStringList InvoiceLine::traceLines() const
{
    QStringList texts;
    if (!batch.isEmpty())
        texts << QStringLiteral("Lot ") + batch;
    if (expiryDate)
        texts << QStringLiteral("Skadon ") + formatDate(*expiryDate);
    if (!serial.isEmpty())
        texts << QStringLiteral("Nr. serik ") + serial;
    if (!category.isEmpty())
        texts << QStringLiteral("Kategoria ") + category;
    return texts;
}

DocType Invoice::type() const
{
    // A document without a stored type counts as the local type of its kind, so infoOf always has
    // a type to look up.
    return docType ? *docType : localDocType(kind);
}

QDateTime Invoice::dueOn() const
{
    // Can still be invalid when both dates are, which is why isOverdue checks the result.
    return dueDate.isValid() ? dueDate : date;
}

double Invoice::net() const
{
    double sum = 0;
    // The lines are already in cents; the final rounding only removes the binary noise of adding
    // doubles.
    for (const InvoiceLine& line : lines)
        sum += line.net();
    return cents(sum);
}

double Invoice::vat() const
{
    double sum = 0;
    for (const InvoiceLine& line : lines)
        sum += line.vat();
    return cents(sum);
}

double Invoice::gross() const
{
    return cents(net() + vat());
}

double Invoice::paid() const
{
    double sum = 0;
    for (const Payment& payment : payments)
        sum += payment.amount;
    return cents(sum);
}

double Invoice::outstanding() const
{
    // Such a document carries no payments of its own, so the subtraction would show its whole
    // gross as owed.
    if (infoOf(type()).settledBySources)
        return 0;
    return cents(gross() - paid());
}

QList<RateTotals> Invoice::byRate() const
{
    QList<RateTotals> totals;
    for (const InvoiceLine& line : lines) {
        // Rates keep the order in which the lines first use them.
        auto found = std::find_if(totals.begin(), totals.end(),
                                  [&line](const RateTotals& t) { return t.rate == line.vatRate; });
        if (found == totals.end()) {
            totals.append(RateTotals{line.vatRate, 0, 0});
            // append may move the list's storage, which makes the old iterator unusable, so it is
            // taken again.
            found = totals.end() - 1;
        }
        found->net = cents(found->net + line.net());
        found->vat = cents(found->vat + line.vat());
    }
    return totals;
}

InvoiceStatus Invoice::derivedStatus() const
{
    // These two are set by hand or by a step, never by sums, so payments cannot change them.
    if (status == InvoiceStatus::draft || status == InvoiceStatus::cancelled)
        return status;
    if (infoOf(type()).settledBySources)
        return InvoiceStatus::paid;
    const double total = gross();
    const double settled = paid();
    // Credit notes and returns are refunded by negative payments and are never partly paid.
    if (total < 0)
        return settled <= total + halfCent ? InvoiceStatus::paid : InvoiceStatus::issued;
    if (settled <= 0)
        return InvoiceStatus::issued;
    // The half cent absorbs binary noise: of 100.00, a payment of 99.99 is still partly paid.
    return settled >= total - halfCent ? InvoiceStatus::paid : InvoiceStatus::partiallyPaid;
}

bool Invoice::isOverdue(const QDate& today) const
{
    if (!isOpen(status))
        return false;
    const QDateTime due = dueOn();
    // The due moment is compared as a local day. A credit note with money still to refund has a
    // negative outstanding amount and is never overdue.
    return due.isValid() && due.toLocalTime().date() <= today && outstanding() > 0;
}

bool Invoice::isOrder() const
{
    // Letter case is ignored, but the word must open the intro: a leading blank prevents the
    // match.
    return status == InvoiceStatus::draft && intro.toUpper().startsWith(QLatin1String("POROSI"));
}

bool Invoice::vatDeductible() const
{
    // Deductible unless the flag is explicitly false, so documents without it keep their
    // deduction.
    return !boolIs(extra, "vat_deductible", false);
}

bool Invoice::keepsItemCosts() const
{
    // The opposite default: only an explicit true counts.
    return boolIs(extra, "keep_item_costs", true);
}

QString Invoice::createdBy() const
{
    return textIn(extra, "created_by").value_or(QString());
}

std::optional<QString> Invoice::deliveryNoteId() const
{
    return textIn(extra, "deliveryNoteId");
}

std::optional<QString> Invoice::invoicedAs() const
{
    return textIn(extra, "invoiceId");
}

bool isLive(const Invoice& invoice)
{
    return invoice.status != InvoiceStatus::draft && invoice.status != InvoiceStatus::cancelled;
}

bool countsForTax(const Invoice& invoice)
{
    // Both conditions are needed: a draft of a posting type does not count, nor does an issued
    // document whose type posts nothing.
    return isLive(invoice) && infoOf(invoice.type()).posts;
}

} // namespace merivane
