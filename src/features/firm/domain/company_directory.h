#pragma once
// What the office's client directory lists: every company of the user's list but the office's own,
// in the list's order; the rows a legal form and a search leave; each company's open invoices,
// counted in one pass; the count line; and whose companies the user may delete.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// The legal forms of a company, in menu order: the directory filters by them, the company forms offer them.
const QStringList& directoryLegalForms();

// The companies without the office's own (none known yet: nobody is left out), archived ones kept.
QList<Company> listedCompanies(const QList<Company>& companies, const std::optional<QString>& officeCompanyId);

// The listed companies whose legal form equals `legalForm` exactly (none: any) and whose
// lower-cased name or NUI contains the trimmed, lower-cased query; the order is kept.
QList<Company> directoryRows(const QList<Company>& listed, const std::optional<QString>& legalForm, const QString& query);

// An invoice issued or partly paid with more than half a cent outstanding.
bool isOpenInvoice(const Invoice& invoice);
// Per company id, its open invoices.
QHash<QString, int> openInvoiceCounts(const QList<Invoice>& invoices);

// "1 business", "7 businesses"; Albanian "1 biznes", "7 biznese"; Serbian "1 firma", "2 firme"
// (ending in 2 to 4 but not 12 to 14), else "13 firmi".
QString businessCount(const AppL10n& l10n, qsizetype count);

// Only a company of the user's own firm may be deleted from the directory; a company of another
// firm that invited the user can be archived or restored, never deleted.
bool mayDeleteCompany(const Company& company, const QString& userFirm);

} // namespace merivane
