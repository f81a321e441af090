/*
 * Runs the bank and open-invoice providers over the local backend, with the selected company
 * overridden by each test. Data goes in through the repositories and comes out through the
 * providers, which follow the stores asynchronously, so a test subscribes first and then runs
 * events until the provider has something to show. One case selects no company, the other selects
 * c1.
 */
#include "core/config/backend.h"
#include "features/bank/data/bank_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {
Override selected(std::optional<QString> id)
{
    return merivane::testing::selectedCompanyAt(id);
}

// The single line is worth 100 net times the quantity, so a quantity of -1 gives a gross of -118.
// With paid at 0 the invoice gets no payment at all, not a payment of 0.
Invoice sale(const QString& id, InvoiceStatus status, double quantity, double paid)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = QStringLiteral("c1");
    invoice.number = id;
    invoice.status = status;
    invoice.lines = {InvoiceLine {.id = QStringLiteral("l"), .quantity = quantity, .unitPrice = 100}};
    if (paid != 0)
        invoice.payments = {Payment {.id = QStringLiteral("p"), .amount = paid}};
    return invoice;
}
} // namespace

TEST(BankRepositories, WithoutASelectedCompanyEveryListIsOneEmptyList)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local), selected(std::nullopt)});
    // The account is stored under c1, so the empty account list below comes from the missing
    // selection and not from an empty store.
    await(container.read(bankAccountsRepositoryProvider)->upsert({"b1", "c1", "Banka"}));
    auto a = container.listen(bankAccountsStreamProvider, [](const auto&) {});
    auto t = container.listen(bankTransactionsStreamProvider, [](const auto&) {});
    auto m = container.listen(cashMovementsStreamProvider, [](const auto&) {});
    ASSERT_TRUE(runEventsUntil([&] {
        return container.read(bankAccountsStreamProvider).hasValue() && container.read(bankTransactionsStreamProvider).hasValue()
            && container.read(cashMovementsStreamProvider).hasValue();
    }));
    // The fallback list holds one default element, so a stream without a value fails the check
    // instead of passing as empty.
    EXPECT_TRUE(container.read(bankAccountsStreamProvider).valueOr({{}}).isEmpty());
    EXPECT_TRUE(container.read(bankTransactionsStreamProvider).valueOr({{}}).isEmpty());
    EXPECT_TRUE(container.read(cashMovementsStreamProvider).valueOr({{}}).isEmpty());
}

TEST(BankRepositories, OnlyOpenInvoicesWithMoneyOutstandingAreMatchingCandidates)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local), selected(QStringLiteral("c1"))});
    auto invoices = container.read(invoicesRepositoryProvider);
    // Gross of one line is 118.00 (100 net at 18 %).
    for (const Invoice& invoice : {sale("paid", InvoiceStatus::paid, 1, 118), sale("settled", InvoiceStatus::issued, 1, 118),
                                   sale("credit", InvoiceStatus::issued, -1, 0), sale("draft", InvoiceStatus::draft, 1, 0),
                                   sale("cancelled", InvoiceStatus::cancelled, 1, 0), sale("issued", InvoiceStatus::issued, 1, 0),
                                   sale("partly", InvoiceStatus::partiallyPaid, 1, 18)})
        await(invoices->upsert(invoice));
    auto sub = container.listen(openInvoicesProvider, [](const auto&) {});
    ASSERT_TRUE(runEventsUntil([&] { return !container.read(openInvoicesProvider).isEmpty(); }));
    QStringList ids;
    for (const Invoice& invoice : container.read(openInvoicesProvider))
        ids << invoice.id;
    // "issued" has 118 outstanding and "partly" 118 - 18 = 100. "settled" has the status issued
    // but 0 left, and "credit" stands at -118, so status alone does not make a candidate.
    EXPECT_EQ(ids, QStringList({"issued", "partly"}));
}
