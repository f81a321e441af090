/*
 * Works out the figures of the office dashboard from a finished closing board and the tax
 * calendar, keeping no state between calls. One pass over the board gives both the totals, which
 * ignore the filter, and the cards that pass it.
 */
#include "features/firm/domain/office_dashboard.h"
#include "features/law/domain/filing_calendar.h"

#include <algorithm>
#include <cmath>

namespace merivane {

ShownClients shownClientsOf(const QList<CompanyClosing>& entries, const std::optional<QString>& ownCompanyId,
                          const ClientCardsFilter& filter)
{
    const QList<ClosingStage>& stages = allClosingStages();
    ShownClients cards;
    cards.stageCounts = QList<int>(stages.size(), 0);
    const QString query = filter.search.trimmed().toLower();
    for (const CompanyClosing& entry : entries) {
        const qsizetype stageIndex = stages.indexOf(entry.stage);
        // Counted before the filter, so the chips keep their numbers while the user searches. The
        // own business counts here but not in clientCount.
        if (stageIndex >= 0)
            ++cards.stageCounts[stageIndex];
        const bool isOwn = ownCompanyId && entry.company.id == *ownCompanyId;
        if (!isOwn)
            ++cards.clientCount;
        if (filter.stage && entry.stage != *filter.stage)
            continue;
        if (!query.isEmpty() && !entry.company.name.contains(query, Qt::CaseInsensitive) && !entry.company.nui.contains(query))
            continue;
        if (isOwn)
            cards.own = entry;
        else
            cards.clients.append(entry);
    }
    return cards;
}

int clientGridColumns(int width)
{
    if (width < 560)
        return 1;
    if (width < 900)
        return 2;
    if (width < 1240)
        return 3;
    return 4;
}

int clientCardWidth(int width, int columns)
{
    const int count = qMax(1, columns);
    // Gaps lie only between cards: 900 wide in 3 columns gives (900 - 24) / 3 = 292. Division
    // drops any remainder, so a row never overflows.
    return qMax(0, (width - clientGridGap * (count - 1)) / count);
}

int closingPercent(double fraction)
{
    // std::round takes halves away from zero.
    return int(std::round(fraction * 100));
}

QList<Deadline> upcomingOfficeDeadlines(QDate today, const QList<TaxAgreement>& agreements)
{
    const QDate thisMonth(today.year(), today.month(), 1);
    QList<Deadline> all = KosovoCalendar::forMonth(thisMonth, true, true, true, true);
    // The week may run into the next month: on 28 June, a deadline of 3 July is 5 days away.
    all += KosovoCalendar::forMonth(thisMonth.addMonths(1), true, true, true, true);
    all += agreementDeadlines(agreements);
    QList<Deadline> soon;
    for (const Deadline& deadline : all) {
        const int days = deadline.daysLeft(today);
        if (days >= 0 && days <= 7)
            soon.append(deadline);
    }
    // Stable, so on the same due day calendar deadlines stay ahead of agreement instalments.
    std::stable_sort(soon.begin(), soon.end(), [](const Deadline& a, const Deadline& b) { return a.due < b.due; });
    return soon.mid(0, 3);
}

} // namespace merivane
