#pragma once
// The office's profit analysis: for one year, each client's revenue, gross profit and net profit
// from the income statement of its own journal, the largest revenue first.
#include "features/companies/domain/company.h"
#include "features/ledger/domain/balances.h"

#include <QHash>
#include <QList>
#include <QString>

namespace merivane {

struct AnalysisRow {
    QString companyId;
    QString companyName;
    double revenue = 0;     // sales and other income
    double grossProfit = 0; // revenue less the cost of sales
    double netProfit = 0;   // profit for the period

    bool operator==(const AnalysisRow&) const = default;
};

// The office journal split by company, each company's entries in journal order. Made once per
// change of the journal; the rows of any year and search are read from it.
QHash<QString, Balances> balancesByCompany(const QList<JournalEntry>& journal);

// One row per company, in the companies' order before sorting, by revenue highest first; a company
// whose year has neither revenue nor operating expenses has no row.
QList<AnalysisRow> analysisRows(const QList<Company>& companies, const QHash<QString, Balances>& balances, int year);

// The rows whose company name contains the search text, trimmed and in any case; all for an empty
// search.
QList<AnalysisRow> matchingRows(const QList<AnalysisRow>& rows, const QString& search);

} // namespace merivane
