// What showing and reading amounts costs: a long list formats every visible amount on each repaint,
// and an import reads every amount cell. One million amounts per iteration.
#include "core/utils/formats.h"

#include <benchmark/benchmark.h>

#include <QList>

using namespace merivane;

namespace {
constexpr int kAmounts = 1'000'000;

// Amounts of every size, with cents, a few negative: i * 7.31 spread over 0 .. ~7.3 million.
double amountAt(int i)
{
    return cents((i % 13 == 0 ? -1 : 1) * i * 7.31);
}
} // namespace

static void BM_FormatMoneyMillion(benchmark::State& state)
{
    for (auto _ : state) {
        qsizetype length = 0;
        for (int i = 0; i < kAmounts; ++i)
            length += formatMoney(amountAt(i)).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kAmounts);
}
BENCHMARK(BM_FormatMoneyMillion)->Unit(benchmark::kMillisecond);

static void BM_ParseAmountMillion(benchmark::State& state)
{
    // Typed the ways users type: grouped with points, with commas, plain, with the euro sign.
    QList<QString> typed;
    typed.reserve(kAmounts);
    for (int i = 0; i < kAmounts; ++i) {
        switch (i % 4) {
        case 0: typed.append(formatMoney(amountAt(i))); break;
        case 1: typed.append(formatMoney(amountAt(i), false)); break;
        case 2: typed.append(QString::number(amountAt(i), 'f', 2)); break;
        default: typed.append(QString::number(amountAt(i), 'f', 2).replace('.', ',')); break;
        }
    }
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : typed)
            sum += parseAmount(text);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAmounts);
}
BENCHMARK(BM_ParseAmountMillion)->Unit(benchmark::kMillisecond);
