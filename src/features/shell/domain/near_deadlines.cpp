/*
 * Counts distinct obligations by gathering a text key for each near deadline in a set, so that a
 * repeated key adds nothing and the set's size is the answer.
 */
#include "features/shell/domain/near_deadlines.h"

#include <QSet>

namespace merivane {

bool isNear(const Deadline& deadline, const QDateTime& now)
{
    const int days = deadline.daysLeft(now.date());
    return days >= 0 && days <= 5;
}

int nearDeadlineCount(const QList<ClientDeadlineFacts>& clients, const QList<Deadline>& agreementDeadlines,
                      const QDateTime& now)
{
    QSet<QString> keys;
    for (const Deadline& d : agreementDeadlines) {
        if (isNear(d, now))
            keys.insert(QStringLiteral("ATK-") + d.title + QLatin1Char('-') + d.due.date().toString(Qt::ISODate));
    }
    const QDate thisMonth = now.date();
    // The five days can run past a month's end: on 29 January a return due on 2 February is four
    // days away, and January's calendar alone would miss it.
    const QDate nextMonth = QDate(thisMonth.year(), thisMonth.month(), 1).addMonths(1);
    for (const ClientDeadlineFacts& c : clients) {
        for (const QDate month : {thisMonth, nextMonth}) {
            for (const Deadline& d : calendarDeadlines(month, c)) {
                if (isNear(d, now))
                    keys.insert(d.code + QLatin1Char('-') + d.period);
            }
        }
    }
    return int(keys.size());
}

} // namespace merivane
