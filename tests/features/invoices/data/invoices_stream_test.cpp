/*
 * Checks that the invoice stream yields only the selected company's invoices, and an empty list
 * when no company is selected. Each pass builds its own container with the selection overridden,
 * stores one invoice for each of two companies, then listens and pumps events until a value
 * arrives.
 */
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
Invoice invoiceOf(const QString& id, const QString& companyId)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = companyId;
    invoice.number = id;
    return invoice;
}

QList<QString> idsOf(const AsyncValue<QList<Invoice>>& value)
{
    QList<QString> ids;
    // A stream that is still loading gives an empty list too, so the test waits for hasValue()
    // before it compares; otherwise the pass without a company would prove nothing.
    if (const auto* list = value.valueOrNull())
        for (const Invoice& invoice : *list)
            ids << invoice.id;
    return ids;
}
} // namespace

TEST(InvoicesStream, FollowsTheSelectedCompanyAndIsEmptyWithoutOne)
{
    for (const std::optional<QString>& selected : {std::optional<QString>(), std::optional<QString>("c-1")}) {
        SCOPED_TRACE(selected.value_or("none").toStdString());
        ProviderContainer container({merivane::testing::selectedCompanyAt(selected)});
        auto repository = container.read(invoicesRepositoryProvider);
        merivane::testing::await(repository->upsert(invoiceOf("a", "c-1")));
        merivane::testing::await(repository->upsert(invoiceOf("b", "c-2")));
        auto sub = container.listen(invoicesStreamProvider, [](const AsyncValue<QList<Invoice>>&) {});
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return container.read(invoicesStreamProvider).hasValue(); }));
        EXPECT_EQ(idsOf(container.read(invoicesStreamProvider)), selected ? QList<QString> {"a"} : QList<QString> {});
    }
}
