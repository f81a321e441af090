#pragma once
// How many tax obligations of an office's clients fall due in the next five days, each counted once
// however many clients owe it.
#include "features/declarations/domain/deadline_facts.h"

#include <QList>
#include <QString>

namespace merivane {

// A deadline is near from five calendar days before its due day (daysUntilDue) until the end of
// that day, whatever the hour.
bool isNear(const Deadline& deadline, const QDateTime& now);

// The distinct obligations due soon: the calendar's returns of this month and the next for every
// client ("TV-02/2025" once for all clients owing it) and the agreement instalments (once per title
// and due day).
int nearDeadlineCount(const QList<ClientDeadlineFacts>& clients, const QList<Deadline>& agreementDeadlines,
                      const QDateTime& now);

} // namespace merivane
