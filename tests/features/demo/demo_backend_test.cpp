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
    // The ten listed documents, five a month for the nine months before them, the till's four sales
    // and one return; the consulting company's two, five earlier ones, the car's sale and the two
    // rentals closed at the till.
    EXPECT_EQ(rowsOf(container, invoicesRepositoryProvider, trading), 10 + 45 + 5);
    EXPECT_EQ(rowsOf(container, invoicesRepositoryProvider, consulting), 2 + 5 + 1 + 2);
    // Each document and its payment; the payroll months; the bank and assets openings of 1 January;
    // the depreciation months since (11 of each trading asset; 77 of the fleet and the laptop); the
    // lease's ten months; the statement lines matched to accounts; the consulting company's four
    // assets bought this year and the sold car's disposal.
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider, trading), 60 + 56 + 2 + 2 + 1 + 22 + 10 + 24);
    EXPECT_EQ(rowsOf(container, journalRepositoryProvider, consulting), 10 + 9 + 2 + 1 + 1 + 77 + 4 + 4 + 1);
    EXPECT_EQ(rowsOf(container, partnersRepositoryProvider, trading), 6 + 1) << "and the walk-in customer";
    EXPECT_EQ(rowsOf(container, itemsRepositoryProvider, trading), 14 + 3 + 52);
    EXPECT_EQ(rowsOf(container, bankAccountsRepositoryProvider, trading), 2);
    // The statement's six lines, the rent, wages and taxes matched to accounts, and the bank
    // payments of the nine earlier months' documents.
    EXPECT_EQ(rowsOf(container, bankTransactionsRepositoryProvider, trading), 6 + 24 + 45);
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
