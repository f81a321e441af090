#pragma once
// Live lists over all the office's client companies (firmCompaniesProvider): their employees,
// property leases and tax agreements. Loading, data or error, like any live list.
#include "core/state/providers.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

extern const StreamProvider<QList<Employee>> firmEmployeesProvider;
extern const StreamProvider<QList<RentContract>> firmRentsProvider;
extern const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider;

} // namespace merivane
