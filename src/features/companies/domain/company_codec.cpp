/*
 * Turns a stored company row into a Company and back again. fromRow takes the columns through a
 * RowReader with the fallbacks given here, while the nested settings, units and modules are parsed
 * by their own types. toRow builds the whole row anew under the same column names, so the two
 * lists have to be kept in step by hand when a column is added or renamed.
 */
#include "features/companies/domain/company_codec.h"

namespace merivane {

namespace {
// Uses the same toName spelling that parseAllModules matches on reading, and keeps the list's
// order. An empty list is written as an empty array, which reads back as accounting alone.
Row jsonOfModules(const QList<CompanyModule>& modules)
{
    Row names = Row::array();
    for (CompanyModule module : modules)
        names.push_back(toName(module).toStdString());
    return names;
}
} // namespace

Company CompanyCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    Company c;
    c.id = r.requiredText("id");
    c.firmId = r.requiredText("firm_id");
    c.name = r.requiredText("name");
    c.nui = r.text("nui");
    c.fiscalNumber = r.text("fiscal_number");
    c.vatNumber = r.text("vat_number");
    // The fallback is true, so a row without this flag counts as VAT-registered. The importer
    // works differently and derives the flag from the VAT number.
    c.isVatRegistered = r.boolean("is_vat_registered", true);
    c.address = r.text("address");
    c.city = r.text("city");
    c.email = r.text("email");
    c.phone = r.text("phone");
    c.bankName = r.text("bank_name");
    c.iban = r.text("iban");
    c.invoicePrefix = r.text("invoice_prefix");
    // Only a missing or null form is a limited company; an empty text stays empty.
    c.legalForm = r.text("legal_form", QStringLiteral("SH.P.K."));
    c.fiscalYearStartMonth = r.integer("fiscal_year_start_month", 1);
    c.logoPath = r.optionalText("logo_path");
    c.logoBase64 = r.optionalText("logo_base64");
    // A value that is not a JSON object gives the default design here, and the rental settings and
    // declaration defaults below treat such a value the same way.
    c.invoiceDesign = InvoiceDesign::fromJson(r.value("invoice_design"));
    c.rentalSettings = RentSettings::fromJson(r.value("rental_settings"));
    c.invoiceFooter = r.text("invoice_footer");
    c.stampBase64 = r.optionalText("stamp_base64");
    c.signatureBase64 = r.optionalText("signature_base64");
    c.declarationDefaults = DeclarationDefaults::fromJson(r.value("declaration_defaults"));
    c.isArchived = r.boolean("is_archived", false);
    c.sector = r.text("sector");
    c.tradeName = r.text("trade_name");
    c.representative = r.text("representative");
    c.taxRegime = taxRegimeFromName(r.text("tax_regime"));
    c.fiscalizationCode = r.text("fiscalization_code");
    c.allowNegativeStock = r.boolean("allow_negative_stock", false);
    c.units = BusinessUnit::listFrom(r.value("units"));
    // Never leaves the list empty: a value that names no known module becomes accounting.
    c.modules = parseAllModules(r.value("modules"));
    return c;
}

Row CompanyCodec::toRow(const Company& c) const
{
    Row row = Row::object();
    row["id"] = jsonOf(c.id);
    row["firm_id"] = jsonOf(c.firmId);
    row["name"] = jsonOf(c.name);
    row["nui"] = jsonOf(c.nui);
    row["fiscal_number"] = jsonOf(c.fiscalNumber);
    row["vat_number"] = jsonOf(c.vatNumber);
    row["is_vat_registered"] = c.isVatRegistered;
    row["address"] = jsonOf(c.address);
    row["city"] = jsonOf(c.city);
    row["email"] = jsonOf(c.email);
    row["phone"] = jsonOf(c.phone);
    row["bank_name"] = jsonOf(c.bankName);
    row["iban"] = jsonOf(c.iban);
    row["invoice_prefix"] = jsonOf(c.invoicePrefix);
    row["legal_form"] = jsonOf(c.legalForm);
    row["fiscal_year_start_month"] = c.fiscalYearStartMonth;
    // "logo_path" is read and carried but never written.
    row["logo_base64"] = textOrNull(c.logoBase64);
    // toJson writes each key of the design, so defaults filled in while reading become explicit
    // values once the row is built again.
    row["invoice_design"] = c.invoiceDesign.toJson();
    row["rental_settings"] = c.rentalSettings.toJson();
    row["invoice_footer"] = jsonOf(c.invoiceFooter);
    row["stamp_base64"] = textOrNull(c.stampBase64);
    row["signature_base64"] = textOrNull(c.signatureBase64);
    row["declaration_defaults"] = c.declarationDefaults.toJson();
    row["is_archived"] = c.isArchived;
    row["sector"] = jsonOf(c.sector);
    row["trade_name"] = jsonOf(c.tradeName);
    row["representative"] = jsonOf(c.representative);
    // The regime is stored by name, and fromRow turns that name back with taxRegimeFromName.
    row["tax_regime"] = jsonOf(toName(c.taxRegime));
    row["fiscalization_code"] = jsonOf(c.fiscalizationCode);
    row["allow_negative_stock"] = c.allowNegativeStock;
    row["units"] = BusinessUnit::listTo(c.units);
    row["modules"] = jsonOfModules(c.modules);
    return row;
}

} // namespace merivane
