#pragma once
// The shared formats: rounding money to cents, showing money, numbers and dates, reading a typed
// amount, and making record identifiers. Pure functions of QtCore only; no state.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace merivane {

// The value rounded to two decimals: value * 100 in double precision, rounded half away from zero,
// divided by 100. Every computed amount goes through this after each step.
double cents(double value);

// "1.234,50 €": "." grouping, "," and exactly two decimals, then a no-break space and "€" when
// `symbol` is true. A negative amount carries a leading "-".
QString formatMoney(double value, bool symbol = true);

// "1.234,50": the grouping and decimal comma of formatMoney with exactly `decimals` decimals (0 to 15).
QString formatNumber(double value, int decimals = 2);

// The text, or "—" in place of a blank one.
QString orDash(const QString& text);

// `number` with leading zeros to at least `digits` digits: zeroPadded(42, 4) is "0042".
QString zeroPadded(qint64 number, int digits);

// "05.03.2026"
QString formatDate(QDate date);
QString formatDate(const QDateTime& moment);
// "05.03.2026 14:07" (24-hour clock)
QString formatDateTime(const QDateTime& moment);
// "2026-03-05": how dates are stored.
QString isoDate(QDate date);
QString isoDate(const QDateTime& moment);

// The locale of the UI language `languageCode` ("sq", "en" or "sr"); Serbian in the Latin script,
// as every Serbian text of the interface is written.
QLocale localeOf(const QString& languageCode);

// Month name and year in the UI language `languageCode` ("sq", "en" or "sr"): "dhjetor 2026".
QString formatMonth(QDate date, const QString& languageCode);
QString formatMonth(const QDateTime& moment, const QString& languageCode);
// Day and month name in the UI language: "13 dhjetor".
QString formatDayMonth(QDate date, const QString& languageCode);
QString formatDayMonth(const QDateTime& moment, const QString& languageCode);

// The calendar day of a moment in local time; dates read as a day alone are local midnights already.
QDate localDay(const QDateTime& moment);
// The local midnight that starts `day`: how a day picked alone is kept as a moment.
QDateTime localMidnight(QDate day);

// The first and the last day of the date's month (local midnight for a date and time).
QDate startOfMonth(QDate date);
QDateTime startOfMonth(const QDateTime& moment);
QDate endOfMonth(QDate date);
QDateTime endOfMonth(const QDateTime& moment);

// The amount a user typed, read leniently: "1.234,50", "1,234.50", "€ 1 234,56", "12,5", "-5".
// Nothing when the text holds no amount.
std::optional<double> parseAmountOrNull(const QString& text);
// parseAmountOrNull, or 0 when the text holds no amount.
double parseAmount(const QString& text);

// A new record identifier: a random version-4 UUID in lower case, 36 characters.
QString newId();

} // namespace merivane
