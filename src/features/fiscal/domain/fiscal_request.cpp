/*
 * Converts fiscal requests between their database rows and the struct, and reads values out of the
 * free-form details object. Reading is strict about identity: a row without a usable id, company
 * id or kind fails, while an odd creation time is dropped. Both directions leave details as an
 * object, so the accessors also work on a request that came with null details.
 */
#include "features/fiscal/domain/fiscal_request.h"

#include "core/utils/whole_number.h"

namespace merivane {

qint64 FiscalRequest::posId() const
{
    // The details come from whoever filed the request: a number beyond qint64 counts as none.
    const Row value = details.is_object() ? details.value("pos_id", Row()) : Row();
    // A JSON number is tried first; text is the second chance, so " 12 " is trimmed, parsed as
    // 12.0 and returned as 12. Text that does not parse ends at the default 1.
    if (const auto whole = wholeOf<qint64>(value, Fraction::cut))
        return *whole;
    if (value.is_string()) {
        bool ok = false;
        const double d = qstringOf(value.get<std::string>()).trimmed().toDouble(&ok);
        if (const auto whole = ok ? wholeOf<qint64>(d, Fraction::cut) : std::nullopt)
            return *whole;
    }
    return 1;
}

QString FiscalRequest::detail(const char* key) const
{
    const Row value = details.is_object() ? details.value(key, Row()) : Row();
    // Numbers are not turned into text here: a pos_id stored as 5 reads as empty and has to go
    // through posId().
    return value.is_string() ? qstringOf(value.get<std::string>()) : QString();
}

Row FiscalRequest::toRow() const
{
    Row row = Row::object();
    row["id"] = jsonOf(id);
    row["company_id"] = jsonOf(companyId);
    row["kind"] = jsonOf(kind);
    row["status"] = jsonOf(status);
    row["details"] = details.is_object() ? details : Row::object();
    row["note"] = jsonOf(note);
    return row;
}

FiscalRequest FiscalRequest::fromRow(const Row& row)
{
    const RowReader r(row, QString::fromLatin1(table));
    FiscalRequest request;
    request.id = r.requiredText("id");
    request.companyId = r.requiredText("company_id");
    request.kind = r.requiredText("kind");
    request.status = r.text("status", QStringLiteral("pending"));
    const Row& details = r.value("details");
    if (!details.is_null() && !details.is_object())
        r.failAt("details", QStringLiteral("not an object"));
    request.details = details.is_object() ? details : Row::object();
    request.note = r.text("note");
    request.reviewNote = r.text("review_note");
    request.reviewedBy = r.text("reviewed_by");
    try {
        request.createdAt = r.date("created_at");
    } catch (const CodecError&) {
        // Just the codec's own error is swallowed; another exception still leaves fromRow().
        request.createdAt = std::nullopt; // a creation time the backend wrote oddly is only not shown
    }
    request.companyName = r.text("company_name");
    request.nui = r.text("nui");
    request.fiscalizationCode = r.text("fiscalization_code");
    request.requestedByEmail = r.text("requested_by_email");
    request.hasDevice = r.boolean("has_device", false);
    return request;
}

} // namespace merivane
