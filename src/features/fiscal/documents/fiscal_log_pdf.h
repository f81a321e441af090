#pragma once
// The SEF log as one PDF: A4 landscape, the coupon table and the till configuration changes, each
// under its title, as many pages as they need.
#include "core/utils/report_table.h"

#include <QByteArray>

namespace merivane {

struct FiscalLogPdf {
    // The two tables of FiscalLog drawn in Inter; throws an AppException when a font cannot be loaded.
    static QByteArray log(const ReportTable& coupons, const ReportTable& changes);
    // A cell's text in the grid: empty for an absent value, reals with two decimals and a point,
    // dates as dd.MM.yyyy, anything else as its text.
    static QString cellText(const ReportCell& cell);
};

} // namespace merivane
