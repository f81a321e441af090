#include "features/deadlines/domain/deadlines_month.h"

#include <algorithm>

namespace merivane {

QString doneKeyOf(const Deadline& deadline)
{
    return deadline.code + QLatin1Char('-') + deadline.period;
}

QList<MonthInstalment> instalmentsDueIn(const QList<TaxAgreement>& agreements, QDate month)
{
    QList<MonthInstalment> due;
    for (const TaxAgreement& agreement : agreements) {
        if (agreement.status == AgreementStatus::broken)
            continue;
        for (const Instalment& instalment : agreement.instalments) {
            const QDate day = instalment.due.date();
            if (day.year() == month.year() && day.month() == month.month())
                due.append({agreement, instalment});
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const MonthInstalment& a, const MonthInstalment& b) { return a.instalment.due < b.instalment.due; });
    return due;
}

DueStatus dueStatusOf(QDate due, QDate today, bool done)
{
    const int days = daysUntilDue(today, due);
    if (done)
        return {DueState::done, days};
    if (days == 0)
        return {DueState::dueToday, days};
    if (days < 0)
        return {DueState::overdue, days};
    return {days <= 5 ? DueState::soon : DueState::later, days};
}

} // namespace merivane
