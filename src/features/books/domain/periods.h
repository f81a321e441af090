#pragma once
// Periods: the month operations shared by the office and the tax-book screens: month and quarter
// keys, reading a month key back, and which month is being closed and by when.
#include <QDate>
#include <QString>

#include <optional>

namespace merivane {

class Periods {
public:
    // The 1st of the month of a key of exactly four digits, "-" and two digits ("2025-03"). The
    // month number is not checked: "2025-00" is December 2024 and "2025-14" February 2026.
    static std::optional<QDate> parseMonth(const QString& key);
    // "2025-03": the year as written, the month with two digits.
    static QString monthKey(QDate date);
    // "2025-T2": the year and the quarter of the date's month.
    static QString quarterKey(QDate date);
    // The month whose books are closed during the date's month: the 1st of the month before.
    static QDate closingMonth(QDate date);
    // The day by which that month is closed: the 20th of the date's month, the day its VAT return
    // is due, moved off a weekend as every due date is (filingDueDate).
    static QDate closingDeadline(QDate date);
};

} // namespace merivane
