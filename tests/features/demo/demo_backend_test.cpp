#include "core/config/backend.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/bank/data/bank_repositories.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/stock/data/item_repositories.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
template <class T>
qsizetype rowsOf(ProviderContainer& container, const Provider<std::shared_ptr<EntityRepository<T>>>& repository,
                 const QString& companyId)
{
    std::optional<qsizetype> count;
    auto sub = container.read(repository)->watch(companyId).listen([&](const QList<T>& rows) { count = rows.size(); });
    EXPECT_TRUE(merivane::testing::runEventsUntil([&] { return count.has_value(); }));
    return count.value_or(-1);
}
} // namespace

// Each demo repository starts with its company's rows, dated from the clock's day.
TEST(DemoBackend, EveryRepositoryStartsWithItsDemoRows)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 merivane::testing::fixedClockAt(QDateTime(QDate(2026, 12, 14), QTime(9, 0)))});
    const QString trading = QStringLiteral("co-selvara");
    const QString consulting = QStringLiteral("co-ornelis");
    EXPECT_EQ(rowsOf(container, invoicesRepositoryProvider, trading), 10);
    EXPECT_EQ(rowsOf(container, invoicesRepositoryProvider, consulting), 2);
    // The documents' entries, then each month of depreciation through November: 21 + 30 months of
    // the trading company's two assets, 126 months of the fleet and 11 of the laptop.
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider, trading), 20 + 51);
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider, consulting), 6 + 137);
    EXPECT_EQ(rowsOf(container, partnersRepositoryProvider, trading), 6);
    EXPECT_EQ(rowsOf(container, itemsRepositoryProvider, trading), 14 + 3 + 52);
    EXPECT_EQ(rowsOf(container, bankAccountsRepositoryProvider, trading), 2);
    EXPECT_EQ(rowsOf(container, bankTransactionsRepositoryProvider, trading), 6);
    EXPECT_EQ(rowsOf(container, cashMovementsRepositoryProvider, trading), 0);
    EXPECT_EQ(rowsOf(container, employeesRepositoryProvider, trading), 3);
    EXPECT_EQ(rowsOf(container, payslipsRepositoryProvider, trading), 6) << "two months for each employee";
    EXPECT_EQ(rowsOf(container, leavesRepositoryProvider, trading), 2);
    EXPECT_EQ(rowsOf(container, rentRepositoryProvider, trading), 1);
    EXPECT_EQ(rowsOf(container, taxAgreementsRepositoryProvider, trading), 1);
    EXPECT_EQ(rowsOf(container, fiscalDevicesRepositoryProvider, trading), 1);
    EXPECT_EQ(rowsOf(container, fiscalCouponsRepositoryProvider, trading), 1);
    EXPECT_EQ(rowsOf(container, assetsRepositoryProvider, trading), 2);
    EXPECT_EQ(rowsOf(container, assetsRepositoryProvider, consulting), 8);
    EXPECT_EQ(rowsOf(container, rentalsRepositoryProvider, consulting), 6);
}
