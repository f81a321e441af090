#include "features/shell/domain/near_deadlines.h"

#include <QSet>

namespace merivane {

int wholeDaysUntil(const QDateTime& due, const QDateTime& now)
{
    constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;
    return static_cast<int>(now.msecsTo(due) / msPerDay); // integer division truncates toward zero
}

bool isNear(const Deadline& deadline, const QDateTime& now)
{
    const int days = wholeDaysUntil(deadline.due, now);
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
