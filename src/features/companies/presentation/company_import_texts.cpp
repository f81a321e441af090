#include "features/companies/presentation/company_import_texts.h"

#include "features/companies/domain/company_import.h"

namespace merivane {

ImportDialogTexts companyImportDialogTexts(const AppL10n& l10n)
{
    ImportDialogTexts texts;
    texts.title = l10n.pick("Importo klientët nga Excel ose CSV", "Import clients from Excel or CSV",
                            "Uvezi klijente iz Excela ili CSV-a");
    texts.intro = l10n.pick(
        "Një rresht për biznes: emri, NUI, nr. fiskal, nr. TVSH, forma ligjore, adresa, qyteti, email, telefoni, banka, "
        "IBAN. Vetëm emri është i detyrueshëm. Rreshti i parë mban kokat; renditja s'ka rëndësi. Një biznes që është "
        "tashmë në listë (NUI ose emër i njëjtë) anashkalohet, kështu që importin mund ta përsëritësh me listë më të "
        "gjatë.",
        "One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, "
        "IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business "
        "already on file (same NUI or name) is skipped, so you can run the import again with a longer list.",
        "Jedan red po firmi: naziv, NUI, fiskalni broj, PDV broj, pravni oblik, adresa, grad, email, telefon, banka, "
        "IBAN. Samo je naziv obavezan. Prvi red sadrži zaglavlja; redosled nije bitan. Firma koja je već u listi (isti "
        "NUI ili naziv) se preskače, pa uvoz možeš ponoviti sa dužom listom.");
    texts.templateSheet = CompanyImport::templateSheet();
    texts.templateName = CompanyImport::templateName();
    return texts;
}

ParsedImport<Company> parseClientList(const ImportedTable& table)
{
    ImportedCompanies parsed = CompanyImport::parse(table);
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
    QString summary = l10n.count(result.created, {"%1 klient u krijua, ", "%1 klientë u krijuan, "}, {"%1 client created, ", "%1 clients created, "},
                                 {"%1 klijent napravljen, ", "%1 klijenta napravljena, ", "%1 klijenata napravljeno, "})
        + l10n.count(result.skipped, {"%1 ishte tashmë në listë", "%1 ishin tashmë në listë"}, {"%1 already on file", "%1 already on file"},
                     {"%1 već u listi", "%1 već u listi", "%1 već u listi"});
    if (result.updated >= 1) {
        summary += u' ' + QString::number(result.updated)
            + l10n.pick(" që ishin në listë u plotësuan me numrat e rinj.",
                        " already on file were completed with the new numbers.",
                        " koji su već bili u listi dopunjeni su novim brojevima.");
    }
    return summary;
}

} // namespace merivane
