#include "features/firm/data/firm_lists.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/firm/data/period_closing_codec.h"
#include "features/fiscal/data/fiscal_repositories.h"

#include <QHash>

namespace merivane {

namespace {

template <class T>
void groupInto(QHash<QString, QList<T>>& groups, const QList<T>& rows)
{
    for (const T& row : rows)
        groups[row.companyId].append(row);
}

// The office-wide rows that profiles read, grouped by client once per change of any of them, so
// that the profiles of hundreds of clients never scan every list once per client.
struct ProfileRows {
    QHash<QString, QList<Invoice>> invoices;
    QHash<QString, QList<Employee>> employees;
    QHash<QString, QList<RentContract>> leases;
    QHash<QString, QList<FiscalDevice>> devices;
};

const Provider<std::shared_ptr<const ProfileRows>> profileRowsProvider(
    "profileRowsProvider", [](Ref& ref) {
        auto rows = std::make_shared<ProfileRows>();
        groupInto(rows->invoices, ref.watch(firmInvoicesProvider).valueOr({}));
        groupInto(rows->employees, ref.watch(firmEmployeesProvider).valueOr({}));
        groupInto(rows->leases, ref.watch(firmRentsProvider).valueOr({}));
        groupInto(rows->devices, ref.watch(firmDevicesProvider).valueOr({}));
        return std::shared_ptr<const ProfileRows>(std::move(rows));
    });

} // namespace

const Provider<std::shared_ptr<EntityRepository<PeriodClosing>>> closingsRepositoryProvider =
    entityRepositoryProvider<PeriodClosing>(QStringLiteral("closingsRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<PeriodClosingCodec>(ref.read(clockProvider));
    });

const StreamProvider<QList<PeriodClosing>> firmClosingsProvider = firmRows("firmClosingsProvider", &closingsRepositoryProvider);
const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider =
    firmRows("firmTaxAgreementsProvider", &taxAgreementsRepositoryProvider);
const StreamProvider<QList<FiscalDevice>> firmDevicesProvider = firmRows("firmDevicesProvider", &fiscalDevicesRepositoryProvider);

const Family<Provider<ClientProfile>, QString> clientProfileProvider =
    ProviderFamily<ClientProfile, QString>("clientProfileProvider", [](Ref& ref, const QString& companyId) {
        // Read through a const list: iterating the watched copy itself would detach it, copying
        // every company of the office once per client.
        const QList<Company> companies = ref.watch(firmCompaniesProvider);
        for (const Company& company : companies) {
            if (company.id != companyId)
                continue;
            const std::shared_ptr<const ProfileRows> rows = ref.watch(profileRowsProvider);
            return ClientProfile::of(company, rows->devices.value(companyId), rows->employees.value(companyId),
                                     rows->invoices.value(companyId), rows->leases.value(companyId));
        }
        return ClientProfile {};
    }).keepAlive();

} // namespace merivane
