/*
 * Wires fiscal devices and coupons from storage to the screens as a chain of providers. Starting
 * rows go into the repositories, the repositories feed lists limited to the selected company, and
 * the till and the coupons of an invoice are computed from those lists. The computed ones watch
 * the lists, so each new delivery refreshes them without a query of their own.
 */
#include "features/fiscal/data/fiscal_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/fiscal/domain/fiscal_codecs.h"
#include "features/fiscal/data/fiscal_starting_rows.h"

#include <algorithm>

namespace merivane {

const Provider<QList<FiscalDevice>> fiscalDevicesStartingRowsProvider =
    startingRowsProvider<FiscalDevice>(QStringLiteral("fiscalDevicesStartingRowsProvider"));
// The starting rows are read, not watched, so a later change of that provider does not rebuild the
// repository.
const Provider<std::shared_ptr<EntityRepository<FiscalDevice>>> fiscalDevicesRepositoryProvider =
    entityRepositoryProvider<FiscalDevice>(
        QStringLiteral("fiscalDevicesRepositoryProvider"), [](Ref&) { return std::make_shared<FiscalDeviceCodec>(); },
        [](Ref& ref) { return ref.read(fiscalDevicesStartingRowsProvider); });

const Provider<QList<FiscalCoupon>> fiscalCouponsStartingRowsProvider =
    startingRowsProvider<FiscalCoupon>(QStringLiteral("fiscalCouponsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<FiscalCoupon>>> fiscalCouponsRepositoryProvider =
    entityRepositoryProvider<FiscalCoupon>(QStringLiteral("fiscalCouponsRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<FiscalCouponCodec>(ref.read(clockProvider));
    }, [](Ref& ref) { return ref.read(fiscalCouponsStartingRowsProvider); });

const StreamProvider<QList<FiscalDevice>> fiscalDevicesStreamProvider =
    selectedCompanyRowsProvider("fiscalDevicesStreamProvider", fiscalDevicesRepositoryProvider);
const StreamProvider<QList<FiscalCoupon>> fiscalCouponsStreamProvider =
    selectedCompanyRowsProvider("fiscalCouponsStreamProvider", fiscalCouponsRepositoryProvider);

const Provider<std::optional<FiscalDevice>> fiscalDeviceProvider =
    Provider<std::optional<FiscalDevice>>("fiscalDeviceProvider", [](Ref& ref) -> std::optional<FiscalDevice> {
        const QList<FiscalDevice> devices = ref.watch(fiscalDevicesStreamProvider).valueOr({});
        if (devices.isEmpty())
            return std::nullopt;
        return devices.first();
    }).keepAlive();

// Each invoice id gets its own provider, and the id is part of its name: id "a1" gives
// "invoiceCouponsProvider(a1)". All of them filter the same company-wide list.
const Family<Provider<QList<FiscalCoupon>>, QString> invoiceCouponsProvider(
    QStringLiteral("invoiceCouponsProvider"), [](const QString& family, const QString& invoiceId) {
        return Provider<QList<FiscalCoupon>>(family + u'(' + invoiceId + u')', [invoiceId](Ref& ref) {
            QList<FiscalCoupon> coupons;
            const QList<FiscalCoupon> all = ref.watch(fiscalCouponsStreamProvider).valueOr({});
            for (const FiscalCoupon& coupon : all)
                if (coupon.invoiceId == invoiceId)
                    coupons.append(coupon);
            // The stable sort keeps coupons with the same issue time in the order the list
            // delivered them, so they do not swap places between rebuilds.
            std::stable_sort(coupons.begin(), coupons.end(),
                             [](const FiscalCoupon& a, const FiscalCoupon& b) { return a.issuedAt < b.issuedAt; });
            return coupons;
        });
    });

} // namespace merivane
