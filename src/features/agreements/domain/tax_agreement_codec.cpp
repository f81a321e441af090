/*
 * Converts agreements to and from their stored rows. The plan is nested in the row as a list of
 * objects, each read and written by its own pair of helpers. Both directions must use the same
 * column names and the same day format, or a saved agreement would not read back equal.
 */
#include "features/agreements/domain/tax_agreement_codec.h"

#include "core/data/row_reading.h"
#include "core/utils/formats.h"

namespace merivane {

namespace {

const QString tableName = QStringLiteral("tax_agreements");

// Instalment days travel as "yyyy-MM-dd" only.
Row dayText(const QDateTime& date)
{
    return jsonOf(isoDate(date.date()));
}

// A day of an instalment: the date part of an ISO text, at local midnight.
std::optional<QDateTime> dayOf(const RowReader& r, const char* column)
{
    // No day is passed on as none, which lets one helper serve the required "due" and the optional
    // "paid_on".
    const std::optional<QDate> day = localDayOf(r, column);
    if (!day)
        return std::nullopt;
    return localMidnight(*day);
}

Instalment instalmentOf(const Row& object)
{
    // Made before the object test because the failure is reported through this reader.
    const RowReader r(object, tableName + QStringLiteral(".instalments"));
    if (!object.is_object())
        r.failAt("instalment", QStringLiteral("not an object"));
    Instalment instalment;
    instalment.n = wholeIntOf(r, "n", 0);
    const std::optional<QDateTime> due = dayOf(r, "due");
    // failAt must not return here: the next statement takes the value of due unchecked.
    if (!due)
        r.failAt("due", QStringLiteral("missing"));
    instalment.due = *due;
    instalment.amount = r.number("amount");
    instalment.paidOn = dayOf(r, "paid_on");
    return instalment;
}

Row instalmentRow(const Instalment& instalment)
{
    Row object = Row::object();
    object["n"] = instalment.n;
    object["due"] = dayText(instalment.due);
    object["amount"] = instalment.amount;
    // An unpaid instalment gets no "paid_on" key at all, and dayOf reads the absent key as unpaid.
    if (instalment.paidOn)
        object["paid_on"] = dayText(*instalment.paidOn);
    return object;
}

} // namespace

TaxAgreement TaxAgreementCodec::fromRow(const Row& row) const
{
    const RowReader r(row, tableName);
    TaxAgreement agreement;
    agreement.id = r.requiredText("id");
    agreement.companyId = r.requiredText("company_id");
    agreement.number = r.text("number");
    agreement.taxKind = r.text("tax_kind");
    agreement.signedOn = r.requiredDate("signed_on");
    agreement.total = r.number("total");
    agreement.downPercent = r.number("down_percent");
    agreement.months = wholeIntOf(r, "months", 12);
    agreement.firstDue = r.requiredDate("first_due");
    // Appended in stored order, which next() relies on to find the first unpaid instalment.
    for (const Row& instalment : r.list("instalments"))
        agreement.instalments.append(instalmentOf(instalment));
    // The status is optional: a row without one, or with an unknown name, reads as active.
    agreement.status = parseAgreementStatus(r.optionalText("status"));
    agreement.note = r.text("note");
    return agreement;
}

// Writes the whole plan each time, so one changed tick rewrites the full list. The version is not
// among the columns, in keeping with its not being part of the agreement's value.
Row TaxAgreementCodec::toRow(const TaxAgreement& agreement) const
{
    Row instalments = Row::array();
    for (const Instalment& instalment : agreement.instalments)
        instalments.push_back(instalmentRow(instalment));
    Row row = Row::object();
    row["id"] = jsonOf(agreement.id);
    row["company_id"] = jsonOf(agreement.companyId);
    row["number"] = jsonOf(agreement.number);
    row["tax_kind"] = jsonOf(agreement.taxKind);
    row["signed_on"] = dateOrNull(agreement.signedOn);
    row["total"] = agreement.total;
    row["down_percent"] = agreement.downPercent;
    row["months"] = agreement.months;
    row["first_due"] = dateOrNull(agreement.firstDue);
    // Moved to spare a copy of the list; the local must not be used after this.
    row["instalments"] = std::move(instalments);
    row["status"] = jsonOf(toName(agreement.status));
    row["note"] = jsonOf(agreement.note);
    return row;
}

} // namespace merivane
