#pragma once
// The texts around an import of the client list: the import dialog's title, help and template, the
// preview line of one company, and the summary shown when the import is done.
#include "core/l10n/app_l10n.h"
#include "core/widgets/import_dialog.h"
#include "features/companies/domain/company.h"
#include "features/companies/actions/companies_controller.h"

namespace merivane {

ImportDialogTexts companyImportDialogTexts(const AppL10n& l10n);
// CompanyImport::parse in the form the import dialog takes.
ParsedImport<Company> parseClientList(const ImportedTable& table);
// "Rinora Group SH.P.K. · NUI 811234567 · SH.P.K. · Prishtinë": the NUI and the city only when known.
QString importedCompanyLine(const Company& company);
// "3 clients created, 1 already on file", and the completed ones when there are any.
QString companyImportSummary(const AppL10n& l10n, const CompanyImportResult& result);

} // namespace merivane
