/*
 * Supplies the wording and small conversions around a client list import. The dialog is given its
 * texts and the parsed rows, importedCompanyLine turns one company into a preview line, and
 * companyImportSummary words the result counts. The functions keep no state, and the parsing
 * itself is left to CompanyImport.
 */
#include "features/companies/presentation/company_import_texts.h"

#include "features/companies/domain/company_import.h"

namespace merivane {

ImportDialogTexts companyImportDialogTexts(const AppL10n& l10n)
{
    ImportDialogTexts texts;
    texts.title = l10n.translate("CompanyImportTexts", "Import clients from Excel or CSV");
    texts.intro = l10n.translate("CompanyImportTexts", "One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, "
        "IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business "
        "already on file (same NUI or name) is skipped, so you can run the import again with a longer list.");
    texts.templateSheet = CompanyImport::templateSheet();
    texts.templateName = CompanyImport::templateName();
    return texts;
}

ParsedImport<Company> parseClientList(const ImportedTable& table)
{
    ImportedCompanies parsed = CompanyImport::parse(table);
    // The list can be moved out because parsed is a local that ends here.
    return ParsedImport<Company> {std::move(parsed.companies), parsed.skipped};
}

QString importedCompanyLine(const Company& company)
{
    QStringList parts {company.name};
    if (!company.nui.isEmpty())
        parts.append(QStringLiteral("NUI ") + company.nui);
    parts.append(company.legalForm);
    if (!company.city.isEmpty())
        parts.append(company.city);
    return parts.join(QStringLiteral(" · "));
}

QString companyImportSummary(const AppL10n& l10n, const CompanyImportResult& result)
{
    QString summary = l10n.translate("CompanyImportTexts", "%n clients created, ", nullptr, result.created)
        + l10n.translate("CompanyImportTexts", "%n already on file", nullptr, result.skipped);
    // Without updates the text ends after the two counts: created 3, skipped 1, updated 2 adds "2
    // already on file were completed with the new numbers." after a space, and updated 0 adds
    // nothing.
    if (result.updated >= 1) {
        summary += u' ' + QString::number(result.updated)
            + l10n.translate("CompanyImportTexts", " already on file were completed with the new numbers.");
    }
    return summary;
}

} // namespace merivane
