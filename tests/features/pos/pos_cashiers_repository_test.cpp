/*
 * Runs the till's cashiers and one till sale against a fake hosted service, through the same
 * providers the app reads. Cashiers are written through the repository and read back through
 * posCashiersProvider, which follows the selected company. The provider delivers its list
 * asynchronously, so the tests keep a listener on it and run the event loop until the expected
 * state shows. The sale makes a round trip through the invoices table to show that its lines and
 * totals are kept.
 */
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/pos/data/pos_cashiers_repository.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

PosCashier cashierOf(const char* id, const char* name, const char* companyId = "c1")
{
    PosCashier cashier;
    cashier.id = QString::fromLatin1(id);
    cashier.companyId = QString::fromLatin1(companyId);
    cashier.name = QString::fromUtf8(name);
    // The hash takes in the cashier's id as well as the PIN, so the id has to be set first, and
    // the same PIN gives each id its own input.
    cashier.pinHash = PosCashier::hashPin(cashier.id, QStringLiteral("1234"));
    return cashier;
}

QStringList namesOf(const QList<PosCashier>& cashiers)
{
    QStringList names;
    for (const PosCashier& cashier : cashiers)
        names << cashier.name;
    return names;
}

} // namespace

TEST(PosCashiersHosted, CashierRowsGoThroughTheHostedTableAndListByName)
{
    FakeSupabase service;
    service.defineTable(QStringLiteral("pos_cashiers"), {"id", "company_id", "name", "pin_hash", "is_active", "employee_id"});
    auto client = std::make_shared<SupabaseClient>(service.settings());
    ProviderContainer container({backendProvider.overrideWithValue(Backend::supabase), supabaseClientProvider.overrideWithValue(client),
                                 selectedCompanyAt(QStringLiteral("c1"))});
    auto repository = container.read(posCashiersRepositoryProvider);
    await(repository->upsert(cashierOf("k1", "zana")));
    await(repository->upsert(cashierOf("k2", "Drin")));
    await(repository->upsert(cashierOf("k3", "Bardha")));
    // Belongs to another company: the table ends up with four rows, while the list for c1 must
    // stop at three.
    await(repository->upsert(cashierOf("k4", "Arben", "c2")));
    const QList<Row> rows = service.rows(QStringLiteral("pos_cashiers"));
    ASSERT_EQ(rows.size(), 4);
    // k1 was written first. Its row must hold the hash exactly as computed from the id and PIN.
    EXPECT_EQ(rows.first()["pin_hash"], PosCashier::hashPin(QStringLiteral("k1"), QStringLiteral("1234")).toStdString());

    auto keep = container.listen(posCashiersProvider, [](const auto&) {});
    ASSERT_TRUE(runEventsUntil([&] { return container.read(posCashiersProvider).valueOr({}).size() == 3; }));
    // They were stored as zana, Drin, Bardha, so this order can't come from the order of writing.
    EXPECT_EQ(namesOf(container.read(posCashiersProvider).valueOr({})), (QStringList {"Bardha", "Drin", "zana"}));

    // Writes k1 again under the same id, now inactive. The open listener must see the change
    // without a new read, and the cashier stays in the list, still last by name.
    await(repository->upsert(cashierOf("k1", "zana").copyWith(false)));
    ASSERT_TRUE(runEventsUntil([&] {
        const QList<PosCashier> listed = container.read(posCashiersProvider).valueOr({});
        return listed.size() == 3 && !listed.last().isActive;
    }));
}

TEST(PosCashiersHosted, NoCompanyNoCashiers)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local), selectedCompanyAt(std::nullopt)});
    auto keep = container.listen(posCashiersProvider, [](const auto&) {});
    ASSERT_TRUE(runEventsUntil([&] { return container.read(posCashiersProvider).hasValue(); }));
    // The fallback holds one cashier on purpose: were there no value, valueOr would return it and
    // the check for an empty list would fail.
    EXPECT_TRUE(container.read(posCashiersProvider).valueOr({cashierOf("x", "x")}).isEmpty());
}

// A gross-priced till sale reads back with the same figures from the hosted invoices table.
TEST(PosCashiersHosted, AGrossPricedSaleSurvivesTheHostedInvoicesTable)
{
    FakeSupabase service;
    service.defineTable(QStringLiteral("invoices"));
    auto client = std::make_shared<SupabaseClient>(service.settings());
    ProviderContainer container({backendProvider.overrideWithValue(Backend::supabase), supabaseClientProvider.overrideWithValue(client)});
    Company company;
    company.id = QStringLiteral("c1");
    company.isVatRegistered = true;
    PosLine line;
    line.id = QStringLiteral("l");
    line.name = QStringLiteral("Kafe");
    line.quantity = 2;
    line.unitGross = 5.00;
    const Invoice sale = pos_checkout::invoiceFor(QDateTime(QDate(2027, 1, 5), QTime(9, 0)), company,
                                                  pos_checkout::walkInCustomer(QStringLiteral("c1")), {line}, {}, QStringLiteral("POS-2027-00001"));
    auto invoices = container.read(invoicesRepositoryProvider);
    await(invoices->upsert(sale));
    const QList<Invoice> read = await(firstValueOf(invoices->watch(QStringLiteral("c1"))));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().lines, sale.lines);
    EXPECT_NEAR(read.first().gross(), 10.00, 0.005);
    // The VAT is taken out of the gross, not added to it: 10.00 / 1.18 is 8.47, which leaves 1.53.
    EXPECT_NEAR(read.first().vat(), 1.53, 0.005);
}
