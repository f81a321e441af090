/*
 * Turns an invoice into a JSON row and back, with its lines and payments as nested arrays that
 * have their own pair of functions. Reading insists on the ids, kind, number and date, gives
 * defaults to most other fields and refuses names it does not know. The two directions are not
 * mirror images: writing stores a status worked out from the figures and adds totals, while the
 * creation time is only read.
 */
#include "features/invoices/domain/invoice_codec.h"

#include "core/data/row_reading.h"
#include "core/utils/formats.h"

namespace merivane {

namespace {

const QString invoicesTable = QStringLiteral("invoices");

// Reads a JSON array column by handing each element to `read`. An element that cannot be read
// fails the whole column, so a document does not load with a line or payment silently missing.
template <class T, class Read>
QList<T> listOf(const RowReader& reader, const char* column, Read read)
{
    QList<T> items;
    for (const Row& element : reader.list(column)) {
        try {
            items.append(read(element));
        } catch (const CodecError& e) {
            // The element knows only its own key, so the column is added here. A bad rate in a
            // line is reported under "lines" as "vat_rate: unknown VAT rate: ...". An element that
            // is no object names no key, and its problem stands alone.
            reader.failAt(column, e.column().isEmpty() ? e.problem() : e.column() + QStringLiteral(": ") + e.problem());
        }
    }
    return items;
}

} // namespace

Row lineToJson(const InvoiceLine& line)
{
    Row json = Row::object();
    json["id"] = jsonOf(line.id);
    json["item_id"] = textOrNull(line.itemId);
    json["description"] = jsonOf(line.description);
    json["quantity"] = line.quantity;
    json["unit"] = jsonOf(line.unit);
    json["unit_price"] = line.unitPrice;
    json["discount_percent"] = line.discountPercent;
    json["vat_rate"] = jsonOf(toName(line.vatRate));
    json["account"] = jsonOf(line.account);
    // From here on a key is written only when it has a value, unlike those above, which every line
    // carries.
    if (line.expiryDate)
        json["expiry"] = jsonOf(isoDate(*line.expiryDate));
    if (!line.batch.isEmpty())
        json["batch"] = jsonOf(line.batch);
    if (!line.serial.isEmpty())
        json["serial"] = jsonOf(line.serial);
    if (!line.category.isEmpty())
        json["category"] = jsonOf(line.category);
    // Tested for presence and not for its amount: a gross price of 0 must still be written,
    // because having one at all changes how the line's net and VAT are formed.
    if (line.unitGross)
        json["unit_gross"] = *line.unitGross;
    return json;
}

InvoiceLine lineFromJson(const Row& json)
{
    // This function does not know which column the element came from, so it leaves the place empty
    // for listOf() to fill in.
    if (!json.is_object())
        throw CodecError({}, {}, QStringLiteral("a line is not an object"));
    const RowReader reader(json, {});
    InvoiceLine line;
    line.id = reader.requiredText("id");
    line.itemId = reader.optionalText("item_id");
    line.description = reader.text("description");
    line.quantity = reader.number("quantity");
    // The fallback is the new line's own default, so the default unit is defined in InvoiceLine
    // alone.
    line.unit = reader.text("unit", line.unit);
    line.unitPrice = reader.number("unit_price");
    line.discountPercent = reader.number("discount_percent");
    // No rate leaves the default of InvoiceLine, but an unknown name is an error, since falling
    // back would change the VAT of a stored document. The dereference below relies on failAt() not
    // returning.
    if (const auto rate = reader.optionalText("vat_rate")) {
        const auto known = vatRateFromName(*rate);
        if (!known)
            reader.failAt("vat_rate", QStringLiteral("unknown VAT rate: ") + *rate);
        line.vatRate = *known;
    }
    line.account = reader.text("account");
    line.expiryDate = localDayOf(reader, "expiry");
    line.batch = reader.text("batch");
    line.serial = reader.text("serial");
    line.category = reader.text("category");
    // The null test keeps "no gross price" apart from a price of 0, which number() alone could not
    // express. Setting the field on an ordinary line would make its net be worked back from the
    // gross.
    if (!reader.value("unit_gross").is_null())
        line.unitGross = reader.number("unit_gross");
    return line;
}

Row paymentToJson(const Payment& payment)
{
    Row json = Row::object();
    json["id"] = jsonOf(payment.id);
    json["date"] = dateOrNull(payment.date);
    json["amount"] = payment.amount;
    json["method"] = jsonOf(payment.method);
    json["bank_account_id"] = textOrNull(payment.bankAccountId);
    json["reference"] = jsonOf(payment.reference);
    return json;
}

Payment paymentFromJson(const Row& json)
{
    if (!json.is_object())
        throw CodecError({}, {}, QStringLiteral("a payment is not an object"));
    const RowReader reader(json, {});
    Payment payment;
    payment.id = reader.requiredText("id");
    payment.date = reader.requiredDate("date");
    payment.amount = reader.number("amount");
    // With no method stored the default "bank" stays, so the payment counts as non-cash.
    payment.method = reader.text("method", payment.method);
    payment.bankAccountId = reader.optionalText("bank_account_id");
    payment.reference = reader.text("reference");
    return payment;
}

Invoice InvoiceCodec::fromRow(const Row& row) const
{
    const RowReader reader(row, invoicesTable);
    Invoice invoice;
    invoice.id = reader.requiredText("id");
    invoice.companyId = reader.requiredText("company_id");
    const QString kind = reader.requiredText("kind");
    const auto knownKind = invoiceKindFromName(kind);
    if (!knownKind)
        reader.failAt("kind", QStringLiteral("unknown kind: ") + kind);
    // The kind has to be known before the document type is read further down, because the type is
    // checked against it.
    invoice.kind = *knownKind;
    invoice.number = reader.requiredText("number");
    invoice.supplierNumber = reader.text("supplier_number");
    invoice.partnerId = reader.text("partner_id");
    invoice.partnerName = reader.text("partner_name");
    invoice.date = reader.requiredDate("date");
    // Needs the document date read just above, which stands in when no due date is stored.
    invoice.dueDate = reader.date("due_date").value_or(invoice.date);
    // A missing status reads as a draft, the state in which a document is not in force; a status
    // that is present but unknown is refused.
    const QString status = reader.text("status", QStringLiteral("draft"));
    const auto knownStatus = invoiceStatusFromName(status);
    if (!knownStatus)
        reader.failAt("status", QStringLiteral("unknown status: ") + status);
    invoice.status = *knownStatus;
    invoice.lines = listOf<InvoiceLine>(reader, "lines", lineFromJson);
    invoice.payments = listOf<Payment>(reader, "payments", paymentFromJson);
    invoice.note = reader.text("note");
    invoice.intro = reader.text("intro");
    invoice.currency = reader.text("currency", QStringLiteral("EUR"));
    invoice.reverseCharge = reader.boolean("reverse_charge", false);
    invoice.createdAt = reader.date("created_at");
    invoice.agentId = reader.optionalText("agent_id");
    invoice.agentName = reader.text("agent_name");
    invoice.shiftId = reader.optionalText("shift_id");
    invoice.cashier = reader.text("cashier");
    invoice.returnOf = reader.optionalText("return_of");
    // An empty, unknown or other-kind type reads as the kind's local type.
    invoice.docType = parseDocType(reader.optionalText("doc_type"), invoice.kind);
    invoice.extra = reader.object("extra");
    return invoice;
}

Row InvoiceCodec::toRow(const Invoice& invoice) const
{
    Row row = Row::object();
    row["id"] = jsonOf(invoice.id);
    row["company_id"] = jsonOf(invoice.companyId);
    row["kind"] = jsonOf(toName(invoice.kind));
    row["number"] = jsonOf(invoice.number);
    row["supplier_number"] = jsonOf(invoice.supplierNumber);
    row["partner_id"] = jsonOf(invoice.partnerId);
    row["partner_name"] = jsonOf(invoice.partnerName);
    row["date"] = dateOrNull(invoice.date);
    // Writes the date in effect, so a document without a due date is stored with its document
    // date, and once read back the two cases look the same.
    row["due_date"] = dateOrNull(invoice.dueOn());
    // The status the figures give, so a document paid in full is stored as paid.
    row["status"] = jsonOf(toName(invoice.derivedStatus()));
    row["note"] = jsonOf(invoice.note);
    row["intro"] = jsonOf(invoice.intro);
    row["currency"] = jsonOf(invoice.currency);
    row["reverse_charge"] = invoice.reverseCharge;
    // Worked out from the lines at each write, so the stored totals cannot drift from them. One
    // line of 3 × 9.99 less 10 % at 18 % VAT gives 26.973, stored as net 26.97, VAT 4.85 and gross
    // 31.82.
    row["net"] = invoice.net();
    row["vat"] = invoice.vat();
    row["gross"] = invoice.gross();
    row["agent_id"] = textOrNull(invoice.agentId);
    row["agent_name"] = jsonOf(invoice.agentName);
    row["shift_id"] = textOrNull(invoice.shiftId);
    row["cashier"] = jsonOf(invoice.cashier);
    row["return_of"] = textOrNull(invoice.returnOf);
    // Goes through type() and not the raw field, so a document with no type set is written as its
    // kind's local type.
    row["doc_type"] = jsonOf(stored(invoice.type()));
    // Keeps the column a JSON object even if the field was given something else, such as null.
    row["extra"] = invoice.extra.is_object() ? invoice.extra : Row::object();
    // Starts as an array and not as a default value, so a document without lines is stored as an
    // empty list and not as null. The order of the lines is kept.
    Row lines = Row::array();
    for (const InvoiceLine& line : invoice.lines)
        lines.push_back(lineToJson(line));
    row["lines"] = std::move(lines);
    Row payments = Row::array();
    for (const Payment& payment : invoice.payments)
        payments.push_back(paymentToJson(payment));
    row["payments"] = std::move(payments);
    return row;
}

} // namespace merivane
