#pragma once
// The office dashboard's figures apart from its widgets: which client cards a search and a stage
// leave, the counts of the stage chips, the grid's columns and the tax deadlines of the coming week.
#include "features/agreements/domain/tax_agreement.h"
#include "features/deadlines/domain/deadline.h"
#include "features/firm/domain/closing_board.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// What the client cards are asked to show: the search as typed and the stage chip (none: all).
struct ClientCardsFilter {
    QString search;
    std::optional<ClosingStage> stage;
    bool operator==(const ClientCardsFilter&) const = default;
};

struct ShownClients {
    std::optional<CompanyClosing> own; // the office's own business, when it passes the filter
    QList<CompanyClosing> clients;     // the other entries that pass, by company name
    int clientCount = 0;               // every entry but the own business, filter and search ignored
    QList<int> stageCounts;            // one per allClosingStages(): the whole board, search ignored
};

// The cards for the board's entries (which come by company name, code unit by code unit): the own business is the entry of `ownCompanyId`; an
// entry passes when the stage matches (or none is chosen) and, for a search that is not blank
// once trimmed and lower-cased, the lower-cased name or the NUI as stored contains it.
ShownClients shownClientsOf(const QList<CompanyClosing>& entries, const std::optional<QString>& ownCompanyId,
                          const ClientCardsFilter& filter);

// Columns of the client grid for the width it is given: one below 560, two below 900, three below
// 1240, four from there; each card (width - 12 x (columns - 1)) / columns wide.
int clientGridColumns(int width);
int clientCardWidth(int width, int columns);
constexpr int clientGridGap = 12;

// The board's fraction as a whole percent, halves away from zero (0.125 -> 13).
int closingPercent(double fraction);

// The first three tax deadlines due 0 to 7 calendar days from `today`, earliest first: the calendar
// of this month and the next with every kind of return, then the agreements' instalments.
QList<Deadline> upcomingOfficeDeadlines(QDate today, const QList<TaxAgreement>& agreements);

} // namespace merivane
