#pragma once
// What the office start page shows of the company list: the companies that are not archived, by
// name, the ones that match a search, and each company's initials.
#include "features/companies/domain/company.h"

#include <QList>
#include <QString>

namespace merivane {

// The companies that are not archived, sorted by lower-cased name.
QList<Company> shownCompanies(const QList<Company>& companies);
// The companies whose lower-cased name or NUI (as stored) contains the trimmed, lower-cased query;
// all of them for a query of blanks. The order is kept.
QList<Company> companiesMatching(const QList<Company>& companies, const QString& query);
// The upper-cased first characters of the first two words of the name ("drini  vala kodra" -> "DV").
QString companyInitials(const QString& name);

} // namespace merivane
