#include "features/firm/data/firm_lists.h"

#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"

namespace merivane {

namespace {

QList<QString> clientIds(Ref& ref)
{
    QList<QString> ids;
    for (const Company& company : ref.watch(firmCompaniesProvider))
        ids << company.id;
    return ids;
}

} // namespace

const StreamProvider<QList<Employee>> firmEmployeesProvider("firmEmployeesProvider", [](Ref& ref) {
    const QList<QString> ids = clientIds(ref);
    return ref.watch(employeesRepositoryProvider)->watchMany(ids);
});

const StreamProvider<QList<RentContract>> firmRentsProvider("firmRentsProvider", [](Ref& ref) {
    const QList<QString> ids = clientIds(ref);
    return ref.watch(rentRepositoryProvider)->watchMany(ids);
});

const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider("firmTaxAgreementsProvider", [](Ref& ref) {
    const QList<QString> ids = clientIds(ref);
    return ref.watch(taxAgreementsRepositoryProvider)->watchMany(ids);
});

} // namespace merivane
