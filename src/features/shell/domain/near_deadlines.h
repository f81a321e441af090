#pragma once
// How many tax obligations of an office's clients fall due in the next five days, each counted once
// however many clients owe it.
#include "features/deadlines/domain/deadline_facts.h"

#include <QList>
#include <QString>

namespace merivane {

// Whole days from now to the due moment, the remainder dropped toward zero: 23 hours ahead and
// 23 hours past are both 0 days, 25 hours past is -1.
int wholeDaysUntil(const QDateTime& due, const QDateTime& now);

// A deadline is near from five whole days ahead until the end of its due day.
bool isNear(const Deadline& deadline, const QDateTime& now);

// The distinct obligations due soon: the calendar's returns of this month and the next for every
// client ("TV-02/2025" once for all clients owing it) and the agreement instalments (once per title
// and due day).
int nearDeadlineCount(const QList<ClientDeadlineFacts>& clients, const QList<Deadline>& agreementDeadlines,
                      const QDateTime& now);

} // namespace merivane
