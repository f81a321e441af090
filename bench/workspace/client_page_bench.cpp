// One client's page in a large office: the declaration history and the book list of one client
// among 300, out of 20,000 declarations and 7,200 books, as the page derives them on every build
// (one pass over the office's list, then the client's rows sorted and turned into texts).
#include "core/l10n/app_l10n.h"
#include "features/workspace/domain/client_paperwork.h"
#include "features/workspace/presentation/client_page_screen.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The divisor that splits a running index in two: the remainder is the client, the quotient is the
// row's place among that client's own rows. Index 750 is row 2 of client-150.
constexpr int clients = 300;

struct Office {
    QList<Declaration> declarations;
    QList<AtkBook> books;
};

// Made once, on the first call, and shared by both search variants, so neither pays for building
// the lists.
const Office& office()
{
    static const Office made = [] {
        Office o;
        const QList<DeclarationType>& types = allDeclarationTypes();
        o.declarations.reserve(20000);
        for (int i = 0; i < 20000; ++i) {
            Declaration d;
            d.companyId = QStringLiteral("client-%1").arg(i % clients);
            d.companyName = QStringLiteral("Klienti %1").arg(i % clients);
            d.type = types[(i / clients) % types.size()];
            // The month advances with each row of a client and the year after every ten rows:
            // index 4350 is row 14 of client-150 and gives 2021-03.
            d.period = QStringLiteral("%1-%2").arg(2020 + (i / 3000) % 6).arg(1 + (i / clients) % 12, 2, 10, QChar(u'0'));
            d.id = Declaration::idFor(d.companyId, d.type, d.period);
            d.boxes = {{QStringLiteral("Paga bruto"), 1000.0 + i}, {QStringLiteral("Tatimi"), 80.0}};
            d.total = 80.0;
            d.status = i % 4 == 0 ? DeclarationStatus::draft : DeclarationStatus::submitted;
            // Days stop at 28, so the date is valid in every month, February included.
            d.createdAt = QDateTime(QDate(2025, 1 + i % 12, 1 + i % 28), QTime(9, 0));
            o.declarations.append(d);
        }
        o.books.reserve(clients * 24);
        for (int i = 0; i < clients * 24; ++i) {
            AtkBook book;
            book.companyId = QStringLiteral("client-%1").arg(i % clients);
            book.kind = (i / clients) % 2 == 0 ? BookKind::sales : BookKind::purchases;
            // Each client has 24 books, one of each kind for every month of 2025. The kind
            // alternates from row to row and the month moves on every second row: rows 2 and 3 are
            // the sales and purchases of 2025-02.
            book.period = QStringLiteral("2025-%1").arg(1 + (i / clients / 2) % 12, 2, 10, QChar(u'0'));
            book.rowsCount = 40;
            book.total = 12345.67;
            book.createdAt = QDateTime(QDate(2025, 7, 3), QTime(10, 0));
            o.books.append(book);
        }
        return o;
    }();
    return made;
}

void BM_ClientHistoryAndBooksAmong300Clients(benchmark::State& state)
{
    const Office& o = office();
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    // The benchmark argument picks the variant: 0 passes an empty search text, 1 a short one.
    const QString search = state.range(0) ? QStringLiteral("wm") : QString();
    for (auto _ : state) {
        // The rows start empty in each pass and end with what client-150 owns: its declarations,
        // at most 67, followed by its 24 books.
        QList<HistoryRow> rows;
        for (const Declaration& declaration : declarationHistory(o.declarations, QStringLiteral("client-150"), std::nullopt, search))
            rows.append(declarationRow(*l10n, declaration));
        for (const AtkBook& book : booksOfClient(o.books, QStringLiteral("client-150")))
            rows.append(bookRow(*l10n, book));
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ClientHistoryAndBooksAmong300Clients)->Arg(0)->Arg(1)->ArgName("search")->Unit(benchmark::kMicrosecond);

} // namespace
