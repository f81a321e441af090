#include "features/firm/data/firm_lists.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/firm/domain/period_closing_codec.h"
#include "features/fiscal/data/fiscal_repositories.h"

#include <QHash>

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<PeriodClosing>>> closingsRepositoryProvider =
    entityRepositoryProvider<PeriodClosing>(QStringLiteral("closingsRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<PeriodClosingCodec>(ref.read(clockProvider));
    });

const StreamProvider<QList<PeriodClosing>> firmClosingsProvider = firmRows("firmClosingsProvider", &closingsRepositoryProvider);
const StreamProvider<QList<TaxAgreement>> firmTaxAgreementsProvider =
    firmRows("firmTaxAgreementsProvider", &taxAgreementsRepositoryProvider);
const StreamProvider<QList<FiscalDevice>> firmDevicesProvider = firmRows("firmDevicesProvider", &fiscalDevicesRepositoryProvider);

// What the profiles read of the office-wide invoices, gathered per client. The invoices are by far
// the longest of the lists and the others arrive on their own: kept apart, an arriving list of
// employees, leases or devices does not gather every invoice again.
const Provider<std::shared_ptr<const QHash<QString, ClientActivity>>> clientInvoiceActivityProvider =
    Provider<std::shared_ptr<const QHash<QString, ClientActivity>>>("clientInvoiceActivityProvider", [](Ref& ref) {
        auto activity = std::make_shared<QHash<QString, ClientActivity>>();
        // Const: walking a shared list through its non-const begin() would copy every invoice.
        const QList<Invoice> invoices = ref.watch(firmInvoicesProvider).valueOr({});
        for (const Invoice& invoice : invoices)
            (*activity)[invoice.companyId].add(invoice);
        return std::shared_ptr<const QHash<QString, ClientActivity>>(std::move(activity));
    });

// What the profiles read of the office-wide rows, gathered per client once per change of any of
// them: counts, not copies of the rows, so that the profiles of thousands of clients never scan or
// copy every list once per client.
const Provider<std::shared_ptr<const QHash<QString, ClientActivity>>> clientActivityProvider =
    Provider<std::shared_ptr<const QHash<QString, ClientActivity>>>("clientActivityProvider", [](Ref& ref) {
        auto activity = std::make_shared<QHash<QString, ClientActivity>>(*ref.watch(clientInvoiceActivityProvider));
        const auto gather = [&activity](const auto& rows) {
            for (const auto& row : rows)
                (*activity)[row.companyId].add(row);
        };
        gather(ref.watch(firmEmployeesProvider).valueOr({}));
        gather(ref.watch(firmRentsProvider).valueOr({}));
        gather(ref.watch(firmDevicesProvider).valueOr({}));
        return std::shared_ptr<const QHash<QString, ClientActivity>>(std::move(activity));
    });

// Every profile in one pass over the companies: a change of one list costs one pass, not one
// search of the companies per client.
const Provider<std::shared_ptr<const QHash<QString, ClientProfile>>> clientProfilesProvider =
    Provider<std::shared_ptr<const QHash<QString, ClientProfile>>>("clientProfilesProvider", [](Ref& ref) {
        const QList<Company> companies = ref.watch(firmCompaniesProvider);
        const std::shared_ptr<const QHash<QString, ClientActivity>> activity = ref.watch(clientActivityProvider);
        auto profiles = std::make_shared<QHash<QString, ClientProfile>>();
        profiles->reserve(companies.size());
        // Of two companies with one id, the first is the client.
        for (const Company& company : companies)
            if (!profiles->contains(company.id))
                profiles->insert(company.id, ClientProfile::of(company, activity->value(company.id)));
        return std::shared_ptr<const QHash<QString, ClientProfile>>(std::move(profiles));
    }).keepAlive();

const Family<Provider<ClientProfile>, QString> clientProfileProvider =
    ProviderFamily<ClientProfile, QString>("clientProfileProvider", [](Ref& ref, const QString& companyId) {
        return ref.watch(clientProfilesProvider)->value(companyId);
    }).keepAlive();

} // namespace merivane
