/*
 * Checks how the fiscal providers turn stored coupons and devices into one invoice's coupon list
 * and one till. The test writes through the two repositories on the local backend, then reads the
 * derived providers once both source streams have a value. It runs the same steps with no company
 * selected and with c1, because the selection decides whether the stored rows are seen.
 */
#include "core/config/backend.h"
#include "features/companies/data/companies_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {
FiscalCoupon couponOf(const QString& id, const QString& invoiceId, QTime at, const QString& type)
{
    FiscalCoupon c;
    c.id = id;
    c.companyId = QStringLiteral("c1");
    c.deviceId = QStringLiteral("fd-c1");
    c.invoiceId = invoiceId;
    c.issuedAt = QDateTime(QDate(2026, 9, 22), at);
    c.type = type;
    return c;
}
} // namespace

TEST(FiscalRepositories, AnInvoicesCouponsAreListedOldestFirstAndTheTillIsTheFirstDevice)
{
    for (const std::optional<QString>& selected : {std::optional<QString>(), std::optional<QString>("c1")}) {
        SCOPED_TRACE(selected.value_or("none").toStdString());
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                     merivane::testing::selectedCompanyAt(selected)});
        // Stored against the expected order: 10:05 goes in before 10:00, so plain insertion order
        // would give cancel, sale. The coupon of s5 is the earliest at 9:00 and would lead the
        // list if the invoice filter failed.
        await(container.read(fiscalCouponsRepositoryProvider)->upsert(couponOf("cancel", "s4", QTime(10, 5), "cancel")));
        await(container.read(fiscalCouponsRepositoryProvider)->upsert(couponOf("sale", "s4", QTime(10, 0), "sale")));
        await(container.read(fiscalCouponsRepositoryProvider)->upsert(couponOf("other", "s5", QTime(9, 0), "sale")));
        // Keeps its default status while the second device is active, so a choice by status would
        // pick the wrong one.
        await(container.read(fiscalDevicesRepositoryProvider)->upsert({.id = "fd-c1", .companyId = "c1"}));
        await(container.read(fiscalDevicesRepositoryProvider)->upsert({.id = "fd-c1-b", .companyId = "c1", .status = "active"}));

        const auto coupons = invoiceCouponsProvider(QStringLiteral("s4"));
        EXPECT_EQ(coupons.name(), QStringLiteral("invoiceCouponsProvider(s4)"));
        auto a = container.listen(coupons, [](const auto&) {});
        auto b = container.listen(fiscalDeviceProvider, [](const auto&) {});
        // Without a selected company the streams still deliver a value, so this wait ends in both
        // rounds.
        ASSERT_TRUE(runEventsUntil([&] {
            return container.read(fiscalCouponsStreamProvider).hasValue() && container.read(fiscalDevicesStreamProvider).hasValue();
        }));
        QStringList ids;
        for (const FiscalCoupon& c : container.read(coupons))
            ids << c.id;
        EXPECT_EQ(ids, selected ? QStringList({"sale", "cancel"}) : QStringList());
        const std::optional<FiscalDevice> till = container.read(fiscalDeviceProvider);
        EXPECT_EQ(till ? till->id : QString(), selected ? QStringLiteral("fd-c1") : QString()) << "a pending device counts";
    }
}
