#pragma once
// Any report table as an A4 document: portrait up to 6 columns, landscape from 7.
#include "core/utils/report_table.h"
#include "features/companies/domain/company.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace merivane {

class TablePdf {
public:
    // The document's bytes; fails when a font cannot be loaded.
    static QCoro::Task<QByteArray> build(ReportTable table, Company company, QString footer);

    // The printed text of a cell: dates "dd.MM.yyyy"; an amount in a money column "–" when exactly
    // zero, else with the euro sign; an amount elsewhere with 2 decimals when it has a fraction,
    // none when not; a whole number without grouping; texts as they are.
    static QString cellText(const ReportCell& cell, ColumnKind kind);
    // A column's share of the row: its width × 10, rounded.
    static int columnShare(const ReportColumn& column);
};

} // namespace merivane
