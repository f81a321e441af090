#pragma once
// The financial statement the reports screen shows, as an A4 document: captioned lines with a
// current and a comparison amount.
#include "features/companies/domain/company.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace merivane {

// One printed line. rowKind: 0 total, 1 subtotal, 2 line, 3 section heading, 4 blank.
struct StatementPdfLine {
    QString caption;
    double current = 0;
    double previous = 0;
    int rowKind = 2;
    bool operator==(const StatementPdfLine&) const = default;
};

class StatementsPdf {
public:
    // The document's bytes; fails when a font cannot be loaded. An empty comparison caption
    // leaves the second head empty (its amounts print as "–" when the caller passes 0).
    static QCoro::Task<QByteArray> build(Company company, QString currentCaption, QString footer,
        QString comparisonCaption, QList<StatementPdfLine> lines, QString title);
};

} // namespace merivane
