/*
 * Builds the key of a ticked deadline and sorts an obligation into a state by its day count.
 */
#include "features/deadlines/domain/deadlines_month.h"

namespace merivane {

QString doneKeyOf(const Deadline& deadline)
{
    return deadline.code + QLatin1Char('-') + deadline.period;
}

DueStatus dueStatusOf(QDate due, QDate today, bool done)
{
    const int days = daysUntilDue(today, due);
    // Done outranks the count: -3 days still gives done. Otherwise 5 gives soon and 6 later.
    if (done)
        return {DueState::done, days};
    if (days == 0)
        return {DueState::dueToday, days};
    if (days < 0)
        return {DueState::overdue, days};
    return {days <= 5 ? DueState::soon : DueState::later, days};
}

} // namespace merivane
