#pragma once
// The journals the ledger benchmarks and the side-by-side figures run over, made the same way
// everywhere so that their numbers compare.
#include "features/ledger/domain/journal_entry.h"

#include <QList>

namespace merivane::bench {

// A journal of `lineCount` lines in entries of four lines, over a year, on the first `accounts`
// (at most 30) of a fixed list of accounts.
inline QList<JournalEntry> journalOf(int lineCount, int accounts = 30)
{
    static const char* const codes[] = {"1000", "1100", "1200", "1400", "2000", "2100", "5300", "5900", "7000", "7100",
                                        "0300", "0900", "1300", "1500", "2050", "2200", "2210", "2220", "2500", "3100",
                                        "5000", "5100", "5200", "5210", "5400", "5500", "5800", "5950", "7900", "9999"};
    QList<JournalEntry> journal;
    journal.reserve(lineCount / 4);
    const QDate start(2025, 1, 1);
    for (int i = 0; i < lineCount / 4; ++i) {
        JournalEntry entry;
        entry.id = QString::number(i);
        entry.date = QDateTime(start.addDays(i % 365), QTime(0, 0));
        const double amount = 0.01 * (i % 100000);
        for (int j = 0; j < 2; ++j) {
            entry.lines.append({QString::fromLatin1(codes[(i + j) % accounts]), amount, 0, {}, std::nullopt});
            entry.lines.append({QString::fromLatin1(codes[(i * 7 + j + 3) % accounts]), 0, amount, {}, std::nullopt});
        }
        journal.append(entry);
    }
    return journal;
}

// The sale entry number `n` of one of `companies` companies (je-<n> of co-<n mod companies>), on a
// day of 2024, of `amount` from 1200 to 7000.
inline JournalEntry saleEntryNumber(int n, int companies, double amount = 10)
{
    JournalEntry entry;
    entry.id = QStringLiteral("je-%1").arg(n);
    entry.companyId = QStringLiteral("co-%1").arg(n % companies);
    entry.date = QDateTime(QDate(2024, 1, 1).addDays(n % 365), QTime(0, 0));
    entry.description = QStringLiteral("Shitje");
    entry.source = JournalSource::saleInvoice;
    entry.lines = {{QStringLiteral("1200"), amount, 0, {}, std::nullopt}, {QStringLiteral("7000"), 0, amount, {}, std::nullopt}};
    return entry;
}

} // namespace merivane::bench
