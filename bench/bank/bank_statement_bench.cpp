// What reading and importing a large bank statement costs: the statement format over 100,000
// lines, and an import of 10,000 lines through the bank controller on the in-memory backend (the
// account read once, every line written one after another).
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/domain/bank_statement.h"
#include "features/bank/actions/bank_controller.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// A statement as a bank writes it: both date forms, texts of several fields, amounts in and out.
QString statementOf(int lines)
{
    QString text = QStringLiteral("Data;Përshkrimi;Referenca;Shuma\n");
    // Room for the whole text up front, so that appending does not keep moving it. Even rows take
    // up to 57 characters at 100,000 lines and odd rows about half that, so 56 per row is enough.
    text.reserve(lines * 56);
    for (int i = 0; i < lines; ++i) {
        // Stopping at day 28 keeps the date valid in every month; the month moves on after 28
        // rows. Row 30 falls on 3 February.
        const int day = 1 + i % 28;
        const int month = 1 + (i / 28) % 12;
        // Even rows have four fields and a decimal comma, odd rows three fields and a decimal
        // point. Row 30 gives 03.02.2026 with 130,30 and row 31 gives 2026-02-04 with -31.31.
        // Arguments fill the markers by number, so the odd form takes the month before the day.
        if (i % 2 == 0)
            text += QStringLiteral("%1.%2.2026;Pagesë fature F-2026-%3;KLIENTI %4;%5,%6\n")
                        .arg(day, 2, 10, QLatin1Char('0'))
                        .arg(month, 2, 10, QLatin1Char('0'))
                        .arg(i)
                        .arg(i % 97)
                        .arg(100 + i % 5000)
                        .arg(i % 100, 2, 10, QLatin1Char('0'));
        else
            text += QStringLiteral("2026-%1-%2;Komision;-%3.%4\n")
                        .arg(month, 2, 10, QLatin1Char('0'))
                        .arg(day, 2, 10, QLatin1Char('0'))
                        .arg(i % 90)
                        .arg(i % 100, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

static void BM_ParseAStatementOf100000Lines(benchmark::State& state)
{
    const QString text = statementOf(100'000);
    // Kept outside the loop so that the count of the last pass can be checked after timing.
    qsizetype read = 0;
    for (auto _ : state) {
        const ParsedStatement parsed = BankStatement::parse(text);
        read = parsed.lines.size();
        benchmark::DoNotOptimize(parsed);
    }
    // The heading is not a line of the statement, so exactly 100,000 are expected. A parser that
    // skipped rows would otherwise look faster.
    if (read != 100'000)
        state.SkipWithError("lines were skipped");
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_ParseAStatementOf100000Lines)->Unit(benchmark::kMillisecond);

static void BM_ImportAStatementOf10000LinesInMemory(benchmark::State& state)
{
    const QString text = statementOf(10'000);
    BankAccount account;
    account.id = QStringLiteral("ba-1");
    account.companyId = QStringLiteral("co-1");
    account.name = QStringLiteral("Banka");
    // The account is only needed as the target of the import, so one repository serves all passes
    // and is disposed after the loop.
    auto accounts = std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>(), QList<BankAccount> {account});
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    bool allImported = true;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh, empty repository per pass: otherwise later passes would import the same
        // statement on top of the lines already stored.
        auto lines = std::make_shared<LocalEntityRepository<BankTransaction>>(std::make_shared<BankTransactionCodec>());
        ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                     clockProvider.overrideWithValue(std::shared_ptr<const Clock>(clock)),
                                     bankAccountsRepositoryProvider.overrideWithValue(accounts),
                                     bankTransactionsRepositoryProvider.overrideWithValue(lines)});
        // Holds a subscription to the controller for as long as the import runs.
        auto keep = container.listen(bankControllerProvider, [](const AsyncValue<Void>&) {});
        state.ResumeTiming();
        auto importing = container.notifier(bankControllerProvider).importCsv(text, account.id, account.companyId);
        // The wait stands left of &&, so it is carried out even after an earlier pass has failed.
        // One failure keeps the flag false to the end.
        allImported = QCoro::waitFor(std::move(importing)) && allImported;
        state.PauseTiming();
        // The listener goes first, then the repository is disposed, and events still queued are
        // handled while the timer is paused and the container exists.
        keep = {};
        lines->dispose();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    accounts->dispose();
    if (!allImported)
        state.SkipWithError("an import failed");
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_ImportAStatementOf10000LinesInMemory)->Unit(benchmark::kMillisecond);
