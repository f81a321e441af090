/*
 * Starts the date range picker over a real window, drives its dialog like a user and compares the
 * range that comes back. Each test keeps the pending result of showDateRangePicker, waits for the
 * dialog with openPicker, picks days or presses a button or Escape, and only then awaits the
 * result, because nothing else would end the dialog. A confirmed picker gives a start and an end
 * in order; a cancelled one gives an empty optional.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/date_range_picker.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using Range = std::optional<std::pair<QDate, QDate>>;

namespace {

// A shown window with its own provider container, whose texts are fixed to English. The container
// is declared before the window, so it is destroyed after it and outlives the widgets that were
// given its address.
struct Screen {
    ProviderContainer container{{appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget window;
    explicit Screen(int width = 1200)
    {
        setProviderContainer(&window, &container);
        window.resize(width, 800);
        window.show();
    }
};

// Gives the visible picker dialog, or nullptr when none appeared while waiting, so callers assert
// on it before use. A dialog that was already closed but still exists is passed over by the
// visibility check.
QDialog* openPicker()
{
    merivane::testing::runEventsUntil([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("dateRangePicker") && w->isVisible())
                return true;
        return false;
    });
    // The wait only tells whether a dialog was seen, so the widgets are searched once more for the
    // pointer.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dateRangePicker") && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Chooses a day as the keyboard does: the calendar moves its selection (never past its allowed
// days) and Return picks the selected day.
void pickDay(QCalendarWidget* calendar, QDate day)
{
    calendar->setSelectedDate(day);
    // The key goes to the table view inside the calendar, which is the part that handles keys. The
    // selection has to be set first, since Return acts on the day selected at that moment.
    QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Return);
}

// Gives nullptr when the dialog has no calendar of that name, which is how the tests tell one
// calendar from two.
QCalendarWidget* calendarOf(QDialog* dialog, const char* name) { return dialog->findChild<QCalendarWidget*>(name); }

} // namespace

TEST(DateRangePicker, ConfirmReturnsTheTwoDaysInOrder)
{
    // The clicks come first, then the range expected from them: 20 March followed by 3 March must
    // come back as 3 to 20 March, and the same day twice as a range of one day.
    const struct {
        const char* name;
        QDate firstClick, secondClick, start, end;
    } cases[] = {
        {"start then end", QDate(2026, 3, 3), QDate(2026, 3, 20), QDate(2026, 3, 3), QDate(2026, 3, 20)},
        {"end before start is swapped", QDate(2026, 3, 20), QDate(2026, 3, 3), QDate(2026, 3, 3), QDate(2026, 3, 20)},
        {"one day", QDate(2026, 3, 9), QDate(2026, 3, 9), QDate(2026, 3, 9), QDate(2026, 3, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        auto picking = showDateRangePicker(&screen.window, {QDate(2026, 3, 1), QDate(2026, 3, 31)}, QDate(2015, 1, 1), QDate(2100, 1, 1));
        QDialog* dialog = openPicker();
        ASSERT_NE(dialog, nullptr);
        QCalendarWidget* calendar = calendarOf(dialog, "rangeCalendarStart");
        // The picker opens with all of March already chosen, so this pick must start a new range
        // rather than move one end of the old one.
        pickDay(calendar, c.firstClick);
        EXPECT_FALSE(dialog->findChild<QPushButton*>("rangeConfirm")->isEnabled()); // the end is still open
        pickDay(calendar, c.secondClick);
        QTest::mouseClick(dialog->findChild<QPushButton*>("rangeConfirm"), Qt::LeftButton);
        const Range range = merivane::testing::await(std::move(picking));
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->first, c.start);
        EXPECT_EQ(range->second, c.end);
    }
}

TEST(DateRangePicker, DaysOutsideTheAllowedSpanCannotBeChosen)
{
    Screen screen;
    const QDate first(2026, 1, 1), last(2027, 12, 31);
    auto picking = showDateRangePicker(&screen.window, {QDate(2026, 1, 5), QDate(2026, 1, 10)}, first, last);
    QDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    QCalendarWidget* calendar = calendarOf(dialog, "rangeCalendarStart");
    EXPECT_EQ(calendar->minimumDate(), first);
    EXPECT_EQ(calendar->maximumDate(), last);

    // The selection stops at 1 January 2026, which Return takes as the start. Were the stray click
    // on 20 December counted as the second day, the range would already be complete and the later
    // pick would begin another.
    pickDay(calendar, QDate(2025, 12, 20)); // before the first day: the selection stays inside
    Q_EMIT calendar->clicked(QDate(2025, 12, 20)); // even a stray click on a disabled day is ignored
    // Here the selection stops at 31 December 2027 and closes the range, so the result spans
    // exactly the allowed days.
    pickDay(calendar, QDate(2028, 2, 1));
    Q_EMIT calendar->clicked(QDate(2028, 2, 1));
    QTest::mouseClick(dialog->findChild<QPushButton*>("rangeConfirm"), Qt::LeftButton);
    const Range range = merivane::testing::await(std::move(picking));
    ASSERT_TRUE(range.has_value());
    // The calendar stops its selection at the first and the last allowed day.
    EXPECT_EQ(*range, std::make_pair(first, last));
}

TEST(DateRangePicker, InitialRangeIsSelectedAndEscapeReturnsNone)
{
    Screen screen;
    // The initial range is handed over backwards, 30 April before 1 April, to check that the
    // picker orders it even when no day is picked.
    auto picking = showDateRangePicker(&screen.window, {QDate(2026, 4, 30), QDate(2026, 4, 1)}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    QDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(calendarOf(dialog, "rangeCalendarEnd"), nullptr); // wide: two calendars
    EXPECT_TRUE(dialog->findChild<QPushButton*>("rangeConfirm")->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(merivane::testing::await(std::move(picking)).has_value());

    // Confirming the untouched picker gives the initial range, start first.
    auto again = showDateRangePicker(&screen.window, {QDate(2026, 4, 30), QDate(2026, 4, 1)}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("rangeConfirm"), Qt::LeftButton);
    const Range range = merivane::testing::await(std::move(again));
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(*range, std::make_pair(QDate(2026, 4, 1), QDate(2026, 4, 30)));
}

TEST(DateRangePicker, CompactWindowShowsOneCalendar)
{
    // At 600 px the picker has to leave out the second calendar that the 1200 px window of the
    // other tests gets.
    Screen screen(600);
    auto picking = showDateRangePicker(&screen.window, {QDate(2026, 4, 1), QDate(2026, 4, 30)}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    QDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(calendarOf(dialog, "rangeCalendarStart"), nullptr);
    EXPECT_EQ(calendarOf(dialog, "rangeCalendarEnd"), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("rangeCancel"), Qt::LeftButton);
    EXPECT_FALSE(merivane::testing::await(std::move(picking)).has_value());
}
