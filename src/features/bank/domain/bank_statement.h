#pragma once
// BankStatement: the statement file every bank import reads. A header line, then one line per
// booking: the value date first, the signed amount last and the statement text between them,
// separated by ";" or a tab, without quoting. A header that names a balance, or debit and credit
// columns, is read by its columns instead (the last column of such a file is no booking's amount).
// Workbooks are read as the same rows.
#include "features/bank/domain/bank_records.h"

#include <QByteArray>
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

// Why a line of a statement was not read.
enum class StatementSkip { fewFields, date, amount };

struct SkippedLine {
    int line = 0; // 1-based, the header being line 1
    StatementSkip reason = StatementSkip::date;

    bool operator==(const SkippedLine&) const = default;
};

struct ParsedStatement {
    QList<StatementBooking> lines; // in file order
    int skipped = 0;            // lines after the header that hold text but no readable booking
    std::optional<SkippedLine> firstSkipped;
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
    // "2026-04-14T09:45:00", "14.4.2026" or "14/04/2026", impossible days refused) and an amount
    // as a person writes it ("2.480,00", "12.50", "-64").
    static ParsedStatement parse(const QString& text);
    // The bookings of a table's rows (a workbook's, header first), by the same rules; a date may
    // also be a spreadsheet's day number.
    static ParsedStatement parseRows(const QList<QString>& header, const QList<QList<QString>>& rows);

    // The limit the text is over, or none.
    static std::optional<StatementLimit> limitExceeded(const QString& text);
};

// A statement file read and its lines given their ids, before anything is stored.
struct StagedStatement {
    QString companyId;
    QString bankAccountId;
    QList<BankTransaction> lines; // unmatched, in file order
    int skipped = 0;
    std::optional<SkippedLine> firstSkipped;
    std::optional<StatementLimit> over; // set: nothing may be imported
};

class StatementStaging {
public:
    // Reads a statement file: an ".xlsx" name as a workbook, anything else as text (UTF-8, or
    // UTF-16 as the table reader knows it). Throws TableReadError for a file that is neither.
    // Each line's id follows from the company, the account, the booking's date, amount and text,
    // and how many equal bookings came before it in the file: staging the same file again, or a
    // statement that overlaps one imported before, gives the lines that are stored already the
    // ids they were stored under.
    static StagedStatement stage(const QByteArray& bytes, const QString& fileName, const QString& companyId,
                                 const QString& bankAccountId);
    static StagedStatement stage(const ParsedStatement& parsed, const QString& companyId, const QString& bankAccountId);
};

} // namespace merivane
