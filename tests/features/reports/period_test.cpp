/*
 * Checks with fixed dates how a period finds the one to compare it with, and which dates a preset
 * stands for on a given day. The day is passed in and the clock is never read, so the results do
 * not depend on when the tests run.
 */
#include "features/ledger/domain/period.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Takes day, month, year, the reverse of QDate's own order, so the tables below read like written
// dates.
QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

} // namespace

TEST(Period, PreviousIsTheSameMonthsOrTheSameDaysBefore)
{
    struct Case {
        const char* name;
        Period period;
        Period previous;
    };
    // A range of whole calendar months moves back by as many months, whatever their lengths: March
    // to May gives December to February. Other ranges move back by their number of days and end
    // the day before they start, so the 21 days from 5 to 25 July give 14 June to 4 July.
    for (const Case& c : {
             Case {"days inside a month", {d(5, 7, 2025), d(25, 7, 2025)}, {d(14, 6, 2025), d(4, 7, 2025)}},
             Case {"three whole months", {d(1, 3, 2025), d(31, 5, 2025)}, {d(1, 12, 2024), d(28, 2, 2025)}},
             Case {"February is a whole month", {d(1, 2, 2023), d(28, 2, 2023)}, {d(1, 1, 2023), d(31, 1, 2023)}},
             Case {"ten days into a leap February", {d(1, 3, 2024), d(10, 3, 2024)}, {d(20, 2, 2024), d(29, 2, 2024)}},
             Case {"a single day", {d(15, 8, 2025), d(15, 8, 2025)}, {d(14, 8, 2025), d(14, 8, 2025)}},
             Case {"a year", {d(1, 1, 2025), d(31, 12, 2025)}, {d(1, 1, 2024), d(31, 12, 2024)}},
             Case {"two months over a year end", {d(1, 1, 2024), d(29, 2, 2024)}, {d(1, 11, 2023), d(31, 12, 2023)}},
             Case {"half a January", {d(1, 1, 2024), d(15, 1, 2024)}, {d(17, 12, 2023), d(31, 12, 2023)}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.period.previous(), c.previous);
    }
    EXPECT_EQ((Period {d(1, 3, 2024), d(10, 3, 2024)}).dayBefore(), d(29, 2, 2024));
}

TEST(Period, PresetsOnAGivenDay)
{
    const QDate august20 = d(20, 8, 2025);
    const Period custom {d(3, 2, 2025), d(9, 2, 2025)};
    struct Case {
        const char* name;
        PeriodPreset preset;
        QDate today;
        // Stays empty while the user has not picked a range; the custom preset then falls back to
        // the calendar year of today.
        std::optional<Period> custom;
        Period period;
    };
    // Month, quarter and year run to their last day even when today is earlier: 20 August gives a
    // quarter up to 30 September.
    for (const Case& c : {
             Case {"month", PeriodPreset::thisMonth, august20, std::nullopt, {d(1, 8, 2025), d(31, 8, 2025)}},
             Case {"quarter", PeriodPreset::thisQuarter, august20, std::nullopt, {d(1, 7, 2025), d(30, 9, 2025)}},
             Case {"quarter in February", PeriodPreset::thisQuarter, d(14, 2, 2025), std::nullopt,
                   {d(1, 1, 2025), d(31, 3, 2025)}},
             Case {"quarter in November", PeriodPreset::thisQuarter, d(30, 11, 2025), std::nullopt,
                   {d(1, 10, 2025), d(31, 12, 2025)}},
             Case {"year", PeriodPreset::thisYear, august20, std::nullopt, {d(1, 1, 2025), d(31, 12, 2025)}},
             Case {"last year", PeriodPreset::lastYear, august20, std::nullopt, {d(1, 1, 2024), d(31, 12, 2024)}},
             Case {"custom not chosen yet", PeriodPreset::custom, august20, std::nullopt, {d(1, 1, 2025), d(31, 12, 2025)}},
             Case {"custom", PeriodPreset::custom, august20, custom, custom},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(periodFor(c.preset, c.today, c.custom), c.period);
    }
}
