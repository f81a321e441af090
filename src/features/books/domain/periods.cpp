/*
 * Stateless date arithmetic that works from the 1st of a month, so that stepping by months is
 * never cut short by a shorter month.
 */
#include "features/books/domain/periods.h"

#include "features/law/domain/filing_calendar.h"

namespace merivane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<QDate> Periods::parseMonth(const QString& key)
{
    // Checked character by character: a pattern's "$" would also accept a trailing line break, and
    // "\d" digits of other scripts.
    if (key.size() != 7 || key.at(4) != QLatin1Char('-'))
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6})
        if (!isAsciiDigit(key.at(i)))
            return std::nullopt;
    const int year = key.left(4).toInt();
    const int month = key.mid(5, 2).toInt();
    // Adding months to January lets 00 and 14 roll into the neighbouring year.
    return QDate(year, 1, 1).addMonths(month - 1);
}

QString Periods::monthKey(QDate date)
{
    return QString::number(date.year()) + QLatin1Char('-') + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
}

QString Periods::quarterKey(QDate date)
{
    // Integer division groups the months in threes: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 =
    // 2.
    return QString::number(date.year()) + QStringLiteral("-T") + QString::number((date.month() - 1) / 3 + 1);
}

QDate Periods::closingMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1).addMonths(-1);
}

QDate Periods::closingDeadline(QDate date)
{
    return filingDueDate(QDate(date.year(), date.month(), 20));
}

} // namespace merivane
