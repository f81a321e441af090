/*
 * Turns a stored row into a declaration and a declaration back into a row, using the same column
 * names both ways. Reading goes through one RowReader, which also reports the values that cannot
 * be accepted; writing needs the clock only to fill in a missing creation time.
 */
#include "features/declarations/domain/declaration_codec.h"

namespace merivane {

DeclarationCodec::DeclarationCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

Declaration DeclarationCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    Declaration declaration;
    declaration.id = r.requiredText("id");
    declaration.companyId = r.requiredText("company_id");
    declaration.companyName = r.text("company_name");
    const QString code = r.requiredText("type");
    const std::optional<DeclarationType> type = declarationTypeFromCode(code);
    // The fallback type alone would lose what was stored, so the unrecognised code is kept beside
    // it in unknownCode.
    declaration.type = type.value_or(DeclarationType::tv);
    if (!type)
        declaration.unknownCode = code;
    declaration.period = r.requiredText("period");
    const Row boxes = r.object("boxes");
    for (const auto& [label, amount] : boxes.items()) {
        if (!amount.is_null() && !amount.is_number())
            r.failAt("boxes", QStringLiteral("the box '%1' is not a number").arg(qstringOf(label)));
        // A null amount counts as 0 and still keeps its box in the list.
        declaration.boxes.append({qstringOf(label), amount.is_null() ? 0.0 : amount.get<double>()});
    }
    declaration.total = r.number("total");
    const QString status = r.text("status", QStringLiteral("draft"));
    const std::optional<DeclarationStatus> known = declarationStatusFromName(status);
    // The dereference below relies on failAt not returning.
    if (!known)
        r.failAt("status", QStringLiteral("no such status: ") + status);
    declaration.status = *known;
    declaration.note = r.text("note");
    declaration.createdAt = r.date("created_at");
    declaration.submittedAt = r.date("submitted_at");
    return declaration;
}

Row DeclarationCodec::toRow(const Declaration& declaration) const
{
    Row boxes = Row::object();
    // The label is the key, so labels must differ within one declaration: of two equal ones only
    // the last amount would be written.
    for (const auto& [label, amount] : declaration.boxes)
        boxes[label.toStdString()] = amount;
    Row row = Row::object();
    row["id"] = jsonOf(declaration.id);
    row["company_id"] = jsonOf(declaration.companyId);
    row["company_name"] = jsonOf(declaration.companyName);
    // Written from code() and not from type, which is only the fallback when the stored code was
    // unknown.
    row["type"] = jsonOf(declaration.code());
    row["period"] = jsonOf(declaration.period);
    row["boxes"] = std::move(boxes);
    row["total"] = declaration.total;
    row["status"] = jsonOf(toName(declaration.status));
    row["note"] = jsonOf(declaration.note);
    row["created_at"] = dateOrNull(declaration.createdAt ? declaration.createdAt : std::optional(clock_->now()));
    row["submitted_at"] = dateOrNull(declaration.submittedAt);
    return row;
}

} // namespace merivane
