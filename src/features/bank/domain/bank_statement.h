#pragma once
// BankStatement: the statement file every bank import reads. A header line, then one line per
// booking: the value date first, the signed amount last and the statement text between them,
// separated by ";" or a tab, without quoting.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// One booking read from a statement file.
struct StatementBooking {
    QDateTime date;     // local; keeps a time of day when the file gives one
    double amount = 0;  // euros, rounded to cents; positive is money in
    QString description;

    bool operator==(const StatementBooking&) const = default;
};

struct ParsedStatement {
    QList<StatementBooking> lines; // in file order
    int skipped = 0;            // lines after the header that hold text but no readable booking
};

// Which limit a statement text is over.
enum class StatementLimit { bytes, lines };

class BankStatement {
public:
    // A statement is read whole before anything is stored, so its size is bounded: 5 MB of UTF-8
    // and 100,000 lines, far beyond a year of any small business's bank account.
    static constexpr qsizetype maxBytes = 5 * 1024 * 1024;
    static constexpr qsizetype maxLines = 100000;

    // The bookings of a statement text. The first line is the header and is never read as a
    // booking. A line is read when it has at least three fields, a date ("2026-04-14",
    // "2026-04-14T09:45:00" or "14.4.2026", impossible days refused) and an amount as a person
    // writes it ("2.480,00", "12.50", "-64").
    static ParsedStatement parse(const QString& text);

    // The limit the text is over, or none.
    static std::optional<StatementLimit> limitExceeded(const QString& text);
};

} // namespace merivane
