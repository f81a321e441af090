/*
 * Counts calendar days to a deadline, with the member passing its due date to the free function.
 */
#include "features/deadlines/domain/deadline.h"

namespace merivane {

int daysUntilDue(QDate today, QDate due)
{
    return static_cast<int>(today.daysTo(due));
}

int Deadline::daysLeft(QDate today) const
{
    return daysUntilDue(today, due.date());
}

} // namespace merivane
