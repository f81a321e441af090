#include "core/config/backend.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/bank/data/bank_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/data/demo_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/items/data/item_repositories.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A local-backend container at `now`, with the demo content or without it.
std::vector<Override> localAt(const QDateTime& now, bool withDemoContent)
{
    std::vector<Override> overrides {backendProvider.overrideWithValue(Backend::local),
                                     merivane::testing::fixedClockAt(now)};
    if (withDemoContent) {
        const std::vector<Override> demo = demoStartingRows();
        overrides.insert(overrides.end(), demo.begin(), demo.end());
    }
    return overrides;
}

qsizetype companiesOf(ProviderContainer& container, const QString& firmId)
{
    std::optional<qsizetype> count;
    auto sub = container.read(companiesRepositoryProvider)->watch(firmId).listen([&](const QList<Company>& rows) {
        count = rows.size();
    });
    EXPECT_TRUE(merivane::testing::runEventsUntil([&] { return count.has_value(); }));
    return count.value_or(-1);
}
} // namespace

// Each demo repository starts with its company's rows, dated from the clock's day.
TEST(DemoBackend, EveryRepositoryStartsWithItsDemoRows)
{
    ProviderContainer container(localAt(QDateTime(QDate(2026, 12, 14), QTime(9, 0)), true));
    const QString trading = QStringLiteral("co-selvara");
    const QString consulting = QStringLiteral("co-ornelis");
    EXPECT_EQ(companiesOf(container, QStringLiteral("user-demo")), 2);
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

// The repositories hold no content of their own: a container that is not handed the demo content
// starts every in-memory table empty.
TEST(DemoBackend, WithoutTheDemoContentEveryRepositoryStartsEmpty)
{
    ProviderContainer container(localAt(QDateTime(QDate(2026, 12, 14), QTime(9, 0)), false));
    EXPECT_EQ(companiesOf(container, QStringLiteral("user-demo")), 0);
    for (const QString& company : {QStringLiteral("co-selvara"), QStringLiteral("co-ornelis")}) {
        SCOPED_TRACE(company.toStdString());
        EXPECT_EQ(rowsOf(container, invoicesRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, journalRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, partnersRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, itemsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, bankAccountsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, bankTransactionsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, employeesRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, payslipsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, leavesRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, rentRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, taxAgreementsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, fiscalDevicesRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, fiscalCouponsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, assetsRepositoryProvider, company), 0);
        EXPECT_EQ(rowsOf(container, rentalsRepositoryProvider, company), 0);
    }
}

// The demo content is dated from the clock of the container it is handed to, not from the day the
// program was built or the machine's own clock.
TEST(DemoBackend, TheDemoContentIsDatedFromTheContainersClock)
{
    for (const QDate day : {QDate(2026, 12, 14), QDate(2027, 3, 2)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        ProviderContainer container(localAt(QDateTime(day, QTime(9, 0)), true));
        QList<QDateTime> stored;
        bool delivered = false;
        auto trading = container.read(invoicesRepositoryProvider)->watch(DemoSeed::tradingCompanyId());
        auto sub = trading.listen([&](const QList<Invoice>& rows) {
            for (const Invoice& invoice : rows)
                stored.append(invoice.date);
            delivered = true;
        });
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return delivered; }));
        QList<QDateTime> seeded;
        for (const Invoice& invoice : DemoSeed::invoices(day))
            if (invoice.companyId == DemoSeed::tradingCompanyId())
                seeded.append(invoice.date);
        std::sort(stored.begin(), stored.end());
        std::sort(seeded.begin(), seeded.end());
        EXPECT_EQ(stored, seeded);
    }
}
