/*
 * Translates tills and coupons between their records and JSON rows, in both directions. Reading
 * goes through a RowReader named after the table: identities are required, while many other
 * columns fall back to a default. A coupon's nested lists pass through listOf, which hands each
 * element to a small reading function. Writing uses the same column and key names as reading, so a
 * field added to one side must be added to the other or it is lost on a round trip.
 */
#include "features/fiscal/domain/fiscal_codecs.h"

#include "core/data/row_reading.h"
#include "core/utils/whole_number.h"

namespace merivane {

namespace {

// Each element of a list column must be an object; `read` gets a reader named after the column.
template <class T, class F>
QList<T> listOf(const RowReader& r, const char* column, F read)
{
    QList<T> items;
    for (const Row& element : r.list(column)) {
        // The column joins the table in the reader's name, so a bad element of a coupon's items is
        // reported under "fiscal_coupons.items" and not under the table alone.
        const RowReader item(element, r.table() + u'.' + QString::fromLatin1(column));
        if (!element.is_object())
            item.failAt("element", QStringLiteral("not an object"));
        items.append(read(item));
    }
    return items;
}

FiscalItem itemOf(const RowReader& r)
{
    FiscalItem item;
    item.name = r.text("name");
    item.price = r.truncated("price");
    item.unit = r.text("unit");
    // A null quantity counts as one piece, the same default as in FiscalItem. The value is read
    // with number, not truncated, because quantities may be fractions: 0.5 must not become 0.
    item.quantity = r.value("quantity").is_null() ? 1.0 : r.number("quantity");
    item.total = r.truncated("total");
    item.taxRate = r.text("taxRate", QStringLiteral("A"));
    item.type = r.text("type", QStringLiteral("TT"));
    return item;
}

FiscalTaxGroup taxGroupOf(const RowReader& r)
{
    // The values fill the struct by position, so they must follow the order of its members:
    // letter, net, VAT. Both amounts are qint64, and swapping them would still compile.
    return {r.text("taxRate", QStringLiteral("A")), r.truncated("totalForTax"), r.truncated("totalTax")};
}

FiscalPayment paymentOf(const RowReader& r)
{
    // A payment without a type reads as 1, cash.
    return {wholeIntOf(r, "type", 1), r.truncated("amount")};
}

// The authority's transaction number arrives as text or as a number; both read as its text.
std::optional<QString> transactionNoOf(const RowReader& r)
{
    const Row& v = r.value("transaction_no");
    if (v.is_null())
        return std::nullopt;
    // Text is kept as it stands, leading zeros included. A whole number such as 4711 becomes
    // "4711", and toRow writes it back as text, so a row that held a number holds a string after
    // it is saved.
    if (v.is_string())
        return qstringOf(v.get<std::string>());
    // The authority numbers transactions with whole numbers; anything else is a damaged row.
    if (const auto whole = wholeOf<qint64>(v))
        return QString::number(*whole);
    // The function ends here without a return value, so it relies on failAt not returning.
    r.failAt("transaction_no", QStringLiteral("not a transaction number: ") + qstringOf(v.dump()));
}

} // namespace

FiscalDevice FiscalDeviceCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    FiscalDevice d;
    d.id = r.requiredText("id");
    d.companyId = r.requiredText("company_id");
    d.environment = r.text("environment", QStringLiteral("test"));
    d.businessId = r.truncated("business_id");
    // Branch and till number start at 1, as in FiscalDevice; the other numeric columns of a till
    // fall back to the reader's own default.
    d.branchId = r.truncated("branch_id", 1);
    d.posId = r.truncated("pos_id", 1);
    d.applicationId = r.truncated("application_id");
    d.operatorId = r.text("operator_id");
    d.location = r.text("location");
    d.fiscalizationNo = r.text("fiscalization_no");
    d.certificatePem = r.optionalText("certificate_pem");
    d.status = r.text("status", QStringLiteral("pending"));
    d.lastCouponId = r.truncated("last_coupon_id");
    return d;
}

Row FiscalDeviceCodec::toRow(const FiscalDevice& d) const
{
    Row row = Row::object();
    row["id"] = jsonOf(d.id);
    row["company_id"] = jsonOf(d.companyId);
    row["environment"] = jsonOf(d.environment);
    row["business_id"] = d.businessId;
    row["branch_id"] = d.branchId;
    row["pos_id"] = d.posId;
    row["application_id"] = d.applicationId;
    row["operator_id"] = jsonOf(d.operatorId);
    row["location"] = jsonOf(d.location);
    row["fiscalization_no"] = jsonOf(d.fiscalizationNo);
    // An absent certificate is written through textOrNull, as it is optional in the record; the
    // plain text columns use jsonOf and are written even when empty.
    row["certificate_pem"] = textOrNull(d.certificatePem);
    row["status"] = jsonOf(d.status);
    row["last_coupon_id"] = d.lastCouponId;
    return row;
}

FiscalCouponCodec::FiscalCouponCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

FiscalCoupon FiscalCouponCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    FiscalCoupon c;
    c.id = r.requiredText("id");
    c.companyId = r.requiredText("company_id");
    c.deviceId = r.requiredText("device_id");
    c.invoiceId = r.optionalText("invoice_id");
    c.couponId = r.truncated("coupon_id");
    c.dailyNo = r.truncated("daily_no", 1);
    c.type = r.text("type", QStringLiteral("sale"));
    c.referenceNo = r.truncated("reference_no");
    c.verificationNo = r.text("verification_no");
    // The argument of value_or is evaluated before the call, so the clock is asked even when the
    // row has a date, and clock_ must not be null. Two readings of the same undated row can give
    // different moments, and then coupons that do not compare equal.
    c.issuedAt = r.date("issued_at").value_or(clock_->now());
    c.total = r.truncated("total");
    c.totalTax = r.truncated("total_tax");
    c.totalNoTax = r.truncated("total_no_tax");
    c.totalDiscount = r.truncated("total_discount");
    c.taxGroups = listOf<FiscalTaxGroup>(r, "tax_groups", taxGroupOf);
    c.items = listOf<FiscalItem>(r, "items", itemOf);
    c.payments = listOf<FiscalPayment>(r, "payments", paymentOf);
    c.qrCode = r.text("qr_code");
    c.transactionNo = transactionNoOf(r);
    c.status = r.text("status", QStringLiteral("offline"));
    c.error = r.text("error");
    c.reason = r.text("reason");
    return c;
}

Row FiscalCouponCodec::toRow(const FiscalCoupon& c) const
{
    // Starting from an explicit array matters for a coupon with no groups, items or payments: it
    // is written as an empty list, where a default-constructed JSON value would be written as
    // null.
    Row taxGroups = Row::array();
    for (const FiscalTaxGroup& g : c.taxGroups)
        taxGroups.push_back(Row {{"taxRate", jsonOf(g.taxRate)}, {"totalForTax", g.totalForTax}, {"totalTax", g.totalTax}});
    Row items = Row::array();
    // These keys are the ones itemOf reads. Price stays in ten-thousandths of a euro and total in
    // cents, so neither is converted on the way out or in.
    for (const FiscalItem& i : c.items)
        items.push_back(Row {{"name", jsonOf(i.name)}, {"price", i.price}, {"unit", jsonOf(i.unit)}, {"quantity", i.quantity},
                             {"total", i.total}, {"taxRate", jsonOf(i.taxRate)}, {"type", jsonOf(i.type)}});
    Row payments = Row::array();
    for (const FiscalPayment& p : c.payments)
        payments.push_back(Row {{"type", p.type}, {"amount", p.amount}});

    Row row = Row::object();
    row["id"] = jsonOf(c.id);
    row["company_id"] = jsonOf(c.companyId);
    row["device_id"] = jsonOf(c.deviceId);
    row["invoice_id"] = textOrNull(c.invoiceId);
    row["coupon_id"] = c.couponId;
    row["daily_no"] = c.dailyNo;
    row["type"] = jsonOf(c.type);
    row["reference_no"] = c.referenceNo;
    row["verification_no"] = jsonOf(c.verificationNo);
    // isoOf is given an optional, so the moment is wrapped first; its result goes through
    // textOrNull like the other optional texts.
    row["issued_at"] = textOrNull(isoOf(std::optional<QDateTime>(c.issuedAt)));
    row["total"] = c.total;
    row["total_tax"] = c.totalTax;
    row["total_no_tax"] = c.totalNoTax;
    row["total_discount"] = c.totalDiscount;
    row["tax_groups"] = std::move(taxGroups);
    row["items"] = std::move(items);
    row["payments"] = std::move(payments);
    row["qr_code"] = jsonOf(c.qrCode);
    row["transaction_no"] = textOrNull(c.transactionNo);
    row["status"] = jsonOf(c.status);
    row["error"] = jsonOf(c.error);
    row["reason"] = jsonOf(c.reason);
    return row;
}

} // namespace merivane
