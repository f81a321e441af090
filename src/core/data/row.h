#pragma once
// A stored row (column name to JSON value), the error of a row that cannot be read, and the
// conversions every codec uses for numbers and dates: numOf, dateOf, isoOf.
#include "core/async/errors.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane {

// Rows keep their columns in the order they were written (the service and our tests compare them).
using Row = nlohmann::ordered_json;

// A row (or one of its values) that a codec cannot read. Names the table and the column when the
// reader knows them: "journal_entries.date: not a date: 'yesterday'".
class CodecError : public AppException {
public:
    CodecError(QString table, QString column, QString problem);
    const QString& table() const { return table_; }
    const QString& column() const { return column_; }
    const QString& problem() const { return problem_; }

private:
    QString table_;
    QString column_;
    QString problem_;
};

// A number (integer or real) as a double; null is 0. Any other value throws CodecError.
double numOf(const Row& value);

// The years a stored date may have (as isoOf writes them: four digits).
inline constexpr int firstStoredYear = 1;
inline constexpr int lastStoredYear = 9999;

// Null is none. A text is read as an ISO-8601 date or date-time: one with "Z" or an offset is that
// instant in local time, one without a zone is the local time as written (a bare date is local
// midnight). A text that does not parse, a year outside firstStoredYear..lastStoredYear, or a value
// that is not text, throws CodecError.
std::optional<QDateTime> dateOf(const Row& value);

// None stays none. Local midnight is written as the day alone ("2024-03-05"); every other moment
// as UTC ISO-8601 with milliseconds and "Z" ("2024-03-04T23:00:00.001Z").
std::optional<QString> isoOf(const std::optional<QDateTime>& date);

// JSON text of a QString, and QString of a JSON text.
inline Row jsonOf(const QString& text) { return Row(text.toStdString()); }
inline QString qstringOf(const std::string& text) { return QString::fromStdString(text); }
// A nullable text column's JSON: the text, or null when there is none.
inline Row textOrNull(const std::optional<QString>& text) { return text ? jsonOf(*text) : Row(nullptr); }
// A nullable date column's JSON: isoOf of the moment, or null when there is none.
inline Row dateOrNull(const std::optional<QDateTime>& date) { return textOrNull(isoOf(date)); }

// Reads the columns of one row of one table; every failure is a CodecError naming the column.
class RowReader {
public:
    RowReader(const Row& row, QString table);

    // The value of a column; null when the column is missing.
    const Row& value(const char* column) const;
    // A text column that must hold text.
    QString requiredText(const char* column) const;
    // A text column; `fallback` when missing or null.
    QString text(const char* column, const QString& fallback = {}) const;
    // A nullable text column.
    std::optional<QString> optionalText(const char* column) const;
    // numOf of the column (missing or null: 0).
    double number(const char* column) const;
    // A whole number; `fallback` when missing or null.
    int integer(const char* column, int fallback = 0) const;
    // Any number cut toward zero to a whole number (37.5 gives 37); `fallback` when missing or null.
    qint64 truncated(const char* column, qint64 fallback = 0) const;
    // A boolean; `fallback` when missing or null.
    bool boolean(const char* column, bool fallback) const;
    // dateOf of a column that must hold a date.
    QDateTime requiredDate(const char* column) const;
    // dateOf of the column.
    std::optional<QDateTime> date(const char* column) const;
    // A JSON list (missing or null: empty).
    Row list(const char* column) const;
    // A JSON object (missing or null: empty).
    Row object(const char* column) const;

    [[noreturn]] void failAt(const char* column, const QString& problem) const;
    const QString& table() const { return table_; }

private:
    const Row& row_;
    QString table_;
};

} // namespace merivane
