/*
 * Turns the loosely typed JSON of a read invoice into a typed draft, and the draft into lines of a
 * new document. Values pass through member, which makes a missing key look like null, and then
 * through a DraftValues reader, which answers empty or none instead of throwing, so one bad field
 * does not lose the rest. fromJson puts in the defaults; toLines later clamps what a form must not
 * receive and falls back to a single line built from the totals. totalMismatch is meant for the
 * lines that result, comparing them with the gross total as read.
 */
#include "features/invoices/domain/invoice_draft.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

namespace DraftValues {

QString textOf(const Row& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return qstringOf(value.get<std::string>()).trimmed();
    // A number is kept as its JSON text, so an invoice number sent as 1024 reads "1024".
    return qstringOf(value.dump()).trimmed();
}

std::optional<double> numberOf(const Row& value)
{
    std::optional<double> number;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        bool ok = false;
        // "12,50" becomes "12.50" and reads 12.5. A text with both separators, such as "1.234,50",
        // turns into "1.234.50", does not parse and gives none.
        const double parsed = qstringOf(value.get<std::string>()).replace(u',', u'.').trimmed().toDouble(&ok);
        if (ok)
            number = parsed;
    }
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<QDateTime> dateOf(const Row& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QString text = qstringOf(value.get<std::string>()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The day as written: a time of day, and a zone, are dropped.
    QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        day = QDateTime::fromString(text, Qt::ISODate).date();
    if (!day.isValid() || day.year() < 2000 || day.year() > 2100)
        return std::nullopt;
    // startOfDay picks the first moment that exists on that day, so a clock change at midnight
    // still gives a valid time.
    return day.startOfDay();
}

} // namespace DraftValues

namespace {

// The result refers either into `object`, and is then valid only while that lives, or to the
// static null, which outlives every caller. An absent key and an explicit null therefore look the
// same.
const Row& member(const Row& object, const char* key)
{
    static const Row none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

QString textAt(const Row& object, const char* key)
{
    return DraftValues::textOf(member(object, key));
}

// Unreadable numbers take neutral values: quantity 1, price 0, discount 0. The price of 0 matters
// to fromJson, which uses it to decide whether the line is dropped.
DraftLine draftLineOf(const Row& json)
{
    DraftLine line;
    line.description = textAt(json, "description");
    line.quantity = DraftValues::numberOf(member(json, "quantity")).value_or(1);
    line.unit = textAt(json, "unit");
    line.unitPrice = DraftValues::numberOf(member(json, "unit_price")).value_or(0);
    line.discountPercent = DraftValues::numberOf(member(json, "discount_percent")).value_or(0);
    const Row& rate = member(json, "vat_rate");
    // Only a rate given as text is looked up; a JSON number, an unknown name or a missing key
    // gives the standard rate.
    line.vatRate = rate.is_string() ? vatRateFromName(qstringOf(rate.get<std::string>())).value_or(VatRate::standard)
                                    : VatRate::standard;
    return line;
}

DraftPartner draftPartnerOf(const Row& json)
{
    DraftPartner partner;
    partner.name = textAt(json, "name");
    partner.nui = textAt(json, "nui");
    partner.fiscalNumber = textAt(json, "fiscal_number");
    partner.vatNumber = textAt(json, "vat_number");
    partner.address = textAt(json, "address");
    partner.city = textAt(json, "city");
    partner.country = textAt(json, "country");
    partner.email = textAt(json, "email");
    partner.phone = textAt(json, "phone");
    return partner;
}

InvoiceLine invoiceLine(const QString& account)
{
    InvoiceLine line;
    line.id = newId();
    line.unit = QStringLiteral("copë");
    line.account = account;
    return line;
}

} // namespace

// `limit` comes before `used` here, while InvoiceReadException takes them the other way round.
// Both are optional ints, so the compiler does not notice a swap.
InvoiceDraft InvoiceDraft::fromJson(const Row& json, std::optional<int> limit, std::optional<int> used)
{
    InvoiceDraft draft;
    // Only a literal false denies that this is an invoice; a missing key or any other value leaves
    // it true. Reverse charge below is the mirror case: only a literal true sets it.
    draft.isInvoice = member(json, "is_invoice") != Row(false);
    if (const Row& partner = member(json, "partner"); partner.is_object())
        draft.partner = draftPartnerOf(partner);
    draft.number = textAt(json, "number");
    draft.date = DraftValues::dateOf(member(json, "date"));
    draft.dueDate = DraftValues::dateOf(member(json, "due_date"));
    draft.reverseCharge = member(json, "reverse_charge") == Row(true);
    if (const Row& lines = member(json, "lines"); lines.is_array()) {
        for (const Row& element : lines) {
            if (!element.is_object())
                continue;
            DraftLine line = draftLineOf(element);
            // Either one is enough to keep the line: a described item at price 0 stays, and so
            // does a priced line without a description.
            if (line.description.isEmpty() && line.unitPrice == 0)
                continue;
            draft.lines.append(std::move(line));
        }
    }
    draft.netTotal = DraftValues::numberOf(member(json, "net_total"));
    draft.vatTotal = DraftValues::numberOf(member(json, "vat_total"));
    draft.grossTotal = DraftValues::numberOf(member(json, "gross_total"));
    draft.note = textAt(json, "note");
    draft.used = used;
    draft.limit = limit;
    return draft;
}

VatRate rateFromTotals(std::optional<double> net, std::optional<double> vat)
{
    // Zero net is caught before the division. Beyond that, net 100 with VAT 18 gives 0.18 and the
    // standard rate, while a mixed invoice with net 200 and VAT 26 gives 0.13, matches neither
    // rate and comes out exempt.
    if (!net || !vat || *net == 0 || *vat == 0)
        return VatRate::exempt;
    const double ratio = *vat / *net;
    if (std::abs(ratio - 0.18) < 0.01)
        return VatRate::standard;
    if (std::abs(ratio - 0.08) < 0.01)
        return VatRate::reduced;
    return VatRate::exempt;
}

QList<InvoiceLine> InvoiceDraft::toLines(const QString& account, const QString& fallbackDescription, bool chargesVat) const
{
    QList<InvoiceLine> result;
    if (!lines.isEmpty()) {
        for (const DraftLine& draftLine : lines) {
            InvoiceLine line = invoiceLine(account);
            line.description = draftLine.description;
            // Zero and negative quantities become 1, so the line still carries its unit price.
            line.quantity = draftLine.quantity <= 0 ? 1 : draftLine.quantity;
            if (!draftLine.unit.isEmpty())
                line.unit = draftLine.unit;
            line.unitPrice = draftLine.unitPrice;
            line.discountPercent = std::clamp(draftLine.discountPercent, 0.0, 100.0);
            line.vatRate = chargesVat ? draftLine.vatRate : VatRate::exempt;
            result.append(std::move(line));
        }
        return result;
    }
    // The totals are used only when the draft has no lines at all, so they are never added on top
    // of lines.
    const std::optional<double> total = netTotal ? netTotal : grossTotal;
    if (!total)
        return result;
    InvoiceLine line = invoiceLine(account);
    line.description = fallbackDescription;
    line.quantity = 1;
    line.unitPrice = cents(*total);
    // With only a gross total there is no net, so rateFromTotals answers exempt and tax already
    // inside the amount is not added again: gross 118 alone gives one exempt line of 118, while
    // net 100 with VAT 18 gives a line of 100 at the standard rate.
    line.vatRate = chargesVat ? rateFromTotals(netTotal, vatTotal) : VatRate::exempt;
    result.append(std::move(line));
    return result;
}

std::optional<int> InvoiceDraft::termDays() const
{
    if (!date || !dueDate)
        return std::nullopt;
    // Counted in calendar days, so a summer-time change between the dates takes no day away.
    const qint64 days = date->date().daysTo(dueDate->date());
    // A due date before the invoice date gives 0; 1 March to 31 March gives 30.
    return int(std::clamp<qint64>(days, 0, 3650));
}

std::optional<double> InvoiceDraft::totalMismatch(const QList<InvoiceLine>& invoiceLines) const
{
    if (!grossTotal)
        return std::nullopt;
    double sum = 0;
    // Each line is rounded before it is added, and the sum once more to remove binary residue. The
    // 1e-9 in the comparison lets a difference of exactly 0.05 pass despite such residue: 118.05
    // against 118.00 is accepted, 118.06 is reported.
    for (const InvoiceLine& line : invoiceLines)
        sum += cents(line.net() + line.vat());
    sum = cents(sum);
    // Lines rounded one by one may miss a printed total by a few cents; only more than that counts.
    if (std::abs(*grossTotal - sum) > 0.05 + 1e-9)
        return grossTotal;
    return std::nullopt;
}

bool InvoiceDraft::hasContent() const
{
    // A partner whose name is empty does not count, even when its other fields were read.
    return isInvoice && (!lines.isEmpty() || grossTotal || (partner && !partner->name.isEmpty()));
}

QString readingMediaTypeOf(const QString& fileName)
{
    const QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg")))
        return QStringLiteral("image/jpeg");
    if (name.endsWith(QLatin1String(".png")))
        return QStringLiteral("image/png");
    if (name.endsWith(QLatin1String(".webp")))
        return QStringLiteral("image/webp");
    return QStringLiteral("application/pdf");
}

InvoiceReadException::InvoiceReadException(QString error, std::optional<int> used, std::optional<int> limit)
    : AppException(error)
    , used_(used)
    , limit_(limit)
{
}

} // namespace merivane
