// What the partners page costs when it rebuilds its list: the open balances from one pass over the
// company's invoices, then the kind filter, the search and the sort by name. Partners and invoices
// grow together (ten invoices a partner), so a linear rebuild shows a constant time per partner.
#include "features/invoices/domain/partner_balances.h"
#include "features/partners/domain/partner_list.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Only names and ids differ from partner to partner; kinds, stems and the archived flag cycle with
// i, so each run size gets the same mix and every run sees identical data.
QList<Partner> partners(int count)
{
    const char* stems[] = {"Dardania", "Iliria", "Kosova", "Rugova", "Sharri", "Ereniku", "Drini", "Ibri"};
    QList<Partner> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Partner p;
        p.id = QStringLiteral("p-%1").arg(i);
        p.companyId = QStringLiteral("c1");
        // The number counts down while i counts up, so names sharing a stem arrive in falling
        // numeric order and the sort has work to do. With 2,000 partners, i = 1 gives "Iliria 1999
        // SH.P.K.".
        p.name = QStringLiteral("%1 %2 SH.P.K.").arg(QString::fromLatin1(stems[i % 8])).arg(count - i);
        // The cast needs PartnerKind to have enumerators for 0, 1 and 2.
        p.kind = PartnerKind(i % 3);
        p.nui = QStringLiteral("81%1").arg(i, 7, 10, QLatin1Char('0'));
        p.city = QStringLiteral("Prishtinë");
        p.isArchived = i % 50 == 0;
        all.append(p);
    }
    return all;
}

QList<Invoice> invoices(int count, int partnerCount)
{
    const InvoiceStatus statuses[] = {InvoiceStatus::issued, InvoiceStatus::partiallyPaid, InvoiceStatus::paid, InvoiceStatus::draft};
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        // Kind and status both follow i % 4, so every purchase is issued, while the sales are
        // spread over partly paid, paid and draft.
        invoice.status = statuses[i % 4];
        // The ids must match those made by partners(). With ten times as many invoices as
        // partners, each partner gets exactly ten.
        invoice.partnerId = QStringLiteral("p-%1").arg(i % partnerCount);
        for (int j = 0; j < 3; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            // For i = 100 the price is 12.5 + 3 = 15.5, and quantities 1, 2 and 3 add up to 93
            // before any VAT.
            line.unitPrice = 12.5 + i % 97;
            invoice.lines.append(line);
        }
        Payment payment;
        // Amounts cycle through 0, 10 and 20 whatever the status, so every third invoice carries a
        // payment of zero.
        payment.amount = (i % 3) * 10.0;
        invoice.payments.append(payment);
        all.append(invoice);
    }
    return all;
}

} // namespace

static void BM_PartnersListRebuild(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QList<Partner> all = partners(count);
    const QList<Invoice> documents = invoices(count * 10, count);
    for (auto _ : state) {
        // Computed inside the loop on purpose of the measurement: the pass over all invoices is
        // part of a rebuild here, unlike in the keystroke benchmark below.
        const QHash<QString, double> balances = partnerBalances(documents);
        QList<ListedPartner> everyone = partnerListOf(all, balances, std::nullopt, QString());
        // The text "ria 1" occurs in names such as "Iliria 1999 SH.P.K.", so this second list
        // combines a kind filter with a narrow search.
        QList<ListedPartner> searched = partnerListOf(all, balances, PartnerKind::customer, QStringLiteral("ria 1"));
        benchmark::DoNotOptimize(everyone);
        benchmark::DoNotOptimize(searched);
    }
    state.SetComplexityN(count);
}
// Sizes span a factor of twenty so that the fitted N log N curve, the growth expected of a sort by
// name, has enough points to show a deviation.
BENCHMARK(BM_PartnersListRebuild)->Arg(2'000)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// Typing in the search: the list alone, the balances already known.
static void BM_PartnersSearchKeystroke(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QList<Partner> all = partners(count);
    const QHash<QString, double> balances = partnerBalances(invoices(count * 10, count));
    for (auto _ : state) {
        // Apart from case, "drin" occurs only in the stem "Drini", which is one partner in eight:
        // 250 of 2,000.
        QList<ListedPartner> searched = partnerListOf(all, balances, std::nullopt, QStringLiteral("drin"));
        benchmark::DoNotOptimize(searched);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_PartnersSearchKeystroke)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

