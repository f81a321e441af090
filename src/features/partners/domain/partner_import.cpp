/*
 * Builds partners from the rows of an imported table. parse first finds the column of each field
 * by its header aliases, then walks the rows once, counting those without a name and turning the
 * others into partners with new ids. looksLike uses the same header lookup to recognise a partner
 * table. Neither keeps state between calls or stores anything.
 */
#include "features/partners/domain/partner_import.h"

#include "core/utils/formats.h"

namespace merivane {

namespace {

// Only the beginning of the cell counts, so "Supplier and customer" is a supplier.
PartnerKind kindOf(const QString& text)
{
    // The prefixes are written in lower case, so the cell is lowered once before they are tried.
    const QString lower = text.toLower();
    const auto startsWithAny = [&lower](std::initializer_list<const char*> prefixes) {
        for (const char* prefix : prefixes)
            if (lower.startsWith(QLatin1String(prefix)))
                return true;
        return false;
    };
    // The first group that matches wins: "Kupac" becomes "kupac", begins with "kup" and gives
    // customer.
    if (startsWithAny({"bler", "customer", "kup"}))
        return PartnerKind::customer;
    if (startsWithAny({"furn", "supp", "dob"}))
        return PartnerKind::supplier;
    // An empty cell or an unknown word ends here.
    return PartnerKind::both;
}

} // namespace

ParsedImport<Partner> PartnerImport::parse(const ImportedTable& table, const QString& companyId)
{
    // value_or(0) means that this column is always set, unlike the others, which stay empty when
    // no header matches.
    const std::optional<int> nameColumn = table.column(aliasesOf({"emri", "name", "partneri", "naziv"})).value_or(0);
    const std::optional<int> nuiColumn = table.column(aliasesOf({"nui", "numri unik", "unik"}));
    const std::optional<int> fiscalColumn = table.column(aliasesOf({"nr. fiskal", "numri fiskal", "fiskal"}));
    const std::optional<int> vatColumn = table.column(aliasesOf({"nr. tvsh", "numri i tvsh", "tvsh", "pdv"}));
    const std::optional<int> addressColumn = table.column(aliasesOf({"adresa", "address"}));
    const std::optional<int> cityColumn = table.column(aliasesOf({"qyteti", "city", "grad"}));
    const std::optional<int> emailColumn = table.column(aliasesOf({"email", "e-mail"}));
    const std::optional<int> phoneColumn = table.column(aliasesOf({"telefoni", "telefon", "phone", "tel"}));
    const std::optional<int> kindColumn = table.column(aliasesOf({"lloji", "kind", "tipi", "vrsta"}));

    ParsedImport<Partner> parsed;
    for (const QList<QString>& row : table.rows) {
        const QString name = cellAt(row, nameColumn);
        // Tested before an id is made, so a row without a name costs only the count.
        if (name.isEmpty()) {
            ++parsed.skipped;
            continue;
        }
        Partner partner;
        partner.id = newId();
        partner.companyId = companyId;
        partner.name = name;
        partner.kind = kindOf(cellAt(row, kindColumn));
        partner.nui = cellAt(row, nuiColumn);
        partner.fiscalNumber = cellAt(row, fiscalColumn);
        partner.vatNumber = cellAt(row, vatColumn);
        partner.address = cellAt(row, addressColumn);
        partner.city = cellAt(row, cityColumn);
        partner.email = cellAt(row, emailColumn);
        partner.phone = cellAt(row, phoneColumn);
        partner.country = QStringLiteral("Kosovë");
        partner.paymentTermDays = 30;
        // A fiscal number alone does not make a business: private persons have one too.
        partner.isIndividual = partner.nui.isEmpty() && partner.vatNumber.isEmpty();
        // The partner is made anew for each row, so it can be moved away.
        parsed.records.append(std::move(partner));
    }
    return parsed;
}

bool PartnerImport::looksLike(const ImportedTable& table)
{
    // A name column alone is not enough: "emri" together with "telefoni" passes, "emri" on its own
    // does not.
    return table.column(aliasesOf({"emri", "name", "partneri", "blerësi", "furnitori", "naziv"})).has_value()
           && table.column(aliasesOf({"nui", "numri unik", "nr. fiskal", "numri fiskal", "tvsh", "telefoni", "email"})).has_value();
}

} // namespace merivane
