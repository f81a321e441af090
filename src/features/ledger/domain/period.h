#pragma once
// Period: the range of calendar days a report covers, both ends included, and the range it is
// compared with; and the preset ranges the reports and cards screens offer.
#include <QDate>

#include <optional>

namespace merivane {

struct Period {
    QDate from;
    QDate to;

    // The calendar day before `from`: the day of the comparative balance sheet.
    QDate dayBefore() const { return from.addDays(-1); }
    // Whole months give the same number of months before (a quarter the quarter before, a year the
    // year before); any other range the same number of days ending on dayBefore().
    Period previous() const;

    bool operator==(const Period&) const = default;
};

// The ranges a report screen offers. custom is the range the user chose.
enum class PeriodPreset { thisMonth, thisQuarter, thisYear, lastYear, custom };

// The preset's range on `today`; custom without a chosen range is this year.
Period periodFor(PeriodPreset preset, QDate today, const std::optional<Period>& custom = std::nullopt);

} // namespace merivane
