/*
 * Maps a partner to a table row and back, column by column. Both directions must name the same
 * columns, so a field added to one needs its line in the other. The partner's version is neither
 * read nor written here.
 */
#include "features/partners/domain/partner_codec.h"

namespace merivane {

Partner PartnerCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    Partner p;
    p.id = r.requiredText("id");
    p.companyId = r.requiredText("company_id");
    p.name = r.requiredText("name");
    const QString kindName = r.text("kind", QStringLiteral("both"));
    const std::optional<PartnerKind> kind = partnerKindFromName(kindName);
    // A null kind has already become both, while an unknown text is an error and not a default.
    // The dereference below relies on failAt not returning.
    if (!kind)
        r.failAt("kind", QStringLiteral("unknown kind: ") + kindName);
    p.kind = *kind;
    p.nui = r.text("nui");
    p.fiscalNumber = r.text("fiscal_number");
    p.vatNumber = r.text("vat_number");
    p.address = r.text("address");
    p.city = r.text("city");
    p.country = r.text("country", QStringLiteral("Kosovë"));
    p.email = r.text("email");
    p.phone = r.text("phone");
    // The same default as a newly made Partner has.
    p.paymentTermDays = r.integer("payment_term_days", 30);
    p.isIndividual = r.boolean("is_individual", false);
    p.isArchived = r.boolean("is_archived", false);
    p.idNumber = r.text("id_number");
    p.licenseNumber = r.text("license_number");
    p.documentNote = r.text("document_note");
    return p;
}

Row PartnerCodec::toRow(const Partner& p) const
{
    Row row = Row::object();
    row["id"] = jsonOf(p.id);
    row["company_id"] = jsonOf(p.companyId);
    row["name"] = jsonOf(p.name);
    // Stored by name and not by number, so reordering the enumerators leaves stored rows readable.
    row["kind"] = jsonOf(toName(p.kind));
    row["nui"] = jsonOf(p.nui);
    row["fiscal_number"] = jsonOf(p.fiscalNumber);
    row["vat_number"] = jsonOf(p.vatNumber);
    row["address"] = jsonOf(p.address);
    row["city"] = jsonOf(p.city);
    row["country"] = jsonOf(p.country);
    row["email"] = jsonOf(p.email);
    row["phone"] = jsonOf(p.phone);
    row["payment_term_days"] = p.paymentTermDays;
    row["is_individual"] = p.isIndividual;
    row["is_archived"] = p.isArchived;
    row["id_number"] = jsonOf(p.idNumber);
    row["license_number"] = jsonOf(p.licenseNumber);
    row["document_note"] = jsonOf(p.documentNote);
    return row;
}

} // namespace merivane
