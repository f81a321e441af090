/*
 * Filters and counts for the client directory. The lists narrow in turn: listedCompanies drops the
 * office's own company, then directoryRows applies the legal form and hands the rest to
 * companiesMatching for the search. Each filter returns a new list and leaves its input unchanged.
 */
#include "features/firm/domain/company_directory.h"

#include "features/companies/domain/company_cards.h"

namespace merivane {

const QStringList& directoryLegalForms()
{
    static const QStringList forms {QStringLiteral("SH.P.K."), QStringLiteral("B.I."), QStringLiteral("SH.A."), QStringLiteral("O.P."),
                                    QStringLiteral("OJQ")};
    return forms;
}

QList<Company> listedCompanies(const QList<Company>& companies, const std::optional<QString>& officeCompanyId)
{
    QList<Company> listed;
    listed.reserve(companies.size());
    for (const Company& company : companies)
        if (!officeCompanyId || company.id != *officeCompanyId)
            listed.append(company);
    return listed;
}

QList<Company> directoryRows(const QList<Company>& listed, const std::optional<QString>& legalForm, const QString& query)
{
    if (!legalForm)
        return companiesMatching(listed, query);
    QList<Company> ofForm;
    for (const Company& company : listed)
        if (company.legalForm == *legalForm)
            ofForm.append(company);
    return companiesMatching(ofForm, query);
}

bool isOpenInvoice(const Invoice& invoice)
{
    // Amounts are floating point, so a remainder such as 0.004 left by rounding counts as paid.
    return (invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid)
        && invoice.outstanding() >= 0.005;
}

QHash<QString, int> openInvoiceCounts(const QList<Invoice>& invoices)
{
    // A company without open invoices has no key here, so look it up with a default of 0.
    QHash<QString, int> counts;
    for (const Invoice& invoice : invoices)
        if (isOpenInvoice(invoice))
            ++counts[invoice.companyId];
    return counts;
}

QString businessCount(const AppL10n& l10n, qsizetype count)
{
    return l10n.translate("CompanyDirectory", "%n businesses", nullptr, count);
}

bool mayDeleteCompany(const Company& company, const QString& userFirm)
{
    // The empty check matters: without it, a user with no firm would match a company whose firmId
    // is empty.
    return !userFirm.isEmpty() && company.firmId == userFirm;
}

} // namespace merivane
