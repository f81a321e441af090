#pragma once
// The filing calendar: the returns and payments a company owes the tax authority in a month, and
// the day a return or payment falls due.
#include "features/deadlines/domain/deadline.h"

#include <QDate>
#include <QList>

namespace merivane {

// The one rule every screen that shows a due date follows. A return or payment that falls on a
// Saturday or a Sunday is due on the following Monday; public holidays do not move it.
QDate filingDueDate(QDate day);

struct KosovoCalendar {
    // The obligations of the month of `month` for a company with these four facts, earliest first,
    // weekend due days moved to the next Monday. Quarterly advances and the annual return are owed
    // by every company; the flags only choose which forms and which monthly returns apply.
    static QList<Deadline> forMonth(QDate month, bool paysWages, bool withholdsRent, bool realRegime,
                                    bool vatRegistered);
};

} // namespace merivane
