/*
 * Builds one month's list of obligations in three steps: collect those that apply on their nominal
 * days, sort them, then move weekend days to Monday. Each obligation carries the period it covers,
 * which lies before the month asked for.
 */
#include "features/law/domain/filing_calendar.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

// The month is padded to two digits: March 2026 gives "03/2026".
QString monthPeriod(int year, int month)
{
    return QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

Deadline deadline(const char* code, const char* title, QDate due, QString period)
{
    return Deadline {QString::fromLatin1(code), QString::fromUtf8(title), localMidnight(due), std::move(period)};
}

} // namespace

QDate filingDueDate(QDate day)
{
    while (day.isValid() && day.dayOfWeek() >= Qt::Saturday)
        day = day.addDays(1);
    return day;
}

QList<Deadline> KosovoCalendar::forMonth(QDate month, bool paysWages, bool withholdsRent, bool realRegime,
                                         bool vatRegistered)
{
    const int y = month.year();
    const int m = month.month();
    // Monthly returns are for the month before: January 2026 files 12/2025.
    const QString previousMonth = m == 1 ? monthPeriod(y - 1, 12) : monthPeriod(y, m - 1);
    // Only the year and month of the argument count; its day is ignored.
    const QDate fifteenth(y, m, 15);

    QList<Deadline> list;
    if (vatRegistered)
        list << deadline("TV", "Deklarata e TVSH-së dhe librat (EDI)", QDate(y, m, 20), previousMonth);
    if (paysWages)
        list << deadline("WM", "Tatimi në paga dhe kontributet (WM/CM)", fifteenth, previousMonth);
    if (withholdsRent)
        list << deadline("WR", "Tatimi në burim mbi qiranë (WR)", fifteenth, previousMonth);
    // Integer division by 3 names the quarter just ended: April gives 4 / 3 = 1, July 2 and
    // October 3; January would give 0, hence its own case.
    if (m == 1 || m == 4 || m == 7 || m == 10) {
        // The advance is for the quarter that ended with the previous month: T4 of last year in January.
        const QString quarter = m == 1 ? QStringLiteral("T4/%1").arg(y - 1) : QStringLiteral("T%1/%2").arg(m / 3).arg(y);
        list << (realRegime ? deadline("QL", "Pagesa paraprake e tatimit në fitim (QL)", fifteenth, quarter)
                            : deadline("IL", "Pagesa paraprake e tatimit në të ardhura (IL)", fifteenth, quarter));
    }
    if (m == 3) {
        const QString lastYear = QString::number(y - 1);
        list << (realRegime
                     ? deadline("CD", "Deklarata vjetore e tatimit në fitim (CD) dhe pasqyrat financiare", QDate(y, 3, 31), lastYear)
                     : deadline("PD", "Deklarata vjetore e tatimit në të ardhura (PD)", QDate(y, 3, 31), lastYear));
    }
    // Stable, so obligations due on the same day keep the order in which they were added.
    std::stable_sort(list.begin(), list.end(), [](const Deadline& a, const Deadline& b) { return a.due < b.due; });
    // Shifting cannot disturb the sort, as later days never move ahead of earlier ones. A due day
    // may leave the month: Sunday 31 March 2024 becomes 1 April.
    for (Deadline& d : list)
        d.due = localMidnight(filingDueDate(d.due.date()));
    return list;
}

} // namespace merivane
