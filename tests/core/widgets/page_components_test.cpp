/*
 * Drives the shared page widgets the way a user and an owning page would: mouse clicks go in, and
 * the tests read back the recorded callbacks and the widgets' own state. The controls only report
 * the value that was asked for and wait for their owner to set it, so a click and a set call are
 * checked apart. The async view is handed values directly and asked which state it shows, and the
 * error view is read through the empty state inside it. Events are drained where a layout or a
 * language change has to settle before it is read.
 */
#include "core/async/errors.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/figures.h"
#include "core/widgets/skeleton.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

TEST(MonthStepper, StepsToTheFirstDayOfTheMonthBeforeAndAfter)
{
    // January 2026 tests two edges at once: the step back crosses into 2025, and the days 29 to 31
    // do not exist in the February that follows. Every start day must give the same two firsts, so
    // a step that merely added a month to the date would fail.
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        QList<QDate> calls;
        MonthStepper stepper(QDate(2026, 1, day), "janar 2026", [&](QDate month) { calls.append(month); });
        stepper.show();
        QTest::mouseClick(stepper.findChild<QToolButton*>("previousMonth"), Qt::LeftButton);
        // The first click did not move the stepper, which still counts from January: this one
        // gives 1 February, not 1 January.
        QTest::mouseClick(stepper.findChild<QToolButton*>("nextMonth"), Qt::LeftButton);
        EXPECT_EQ(calls, QList<QDate>({QDate(2025, 12, 1), QDate(2026, 2, 1)}));
    }
}

TEST(FilterChips, TappingAnyChipCallsBackAndTheOwnerKeepsTheSelection)
{
    QStringList calls;
    FilterChips chips({{"all", "All"}, {"open", "Open"}, {"paid", "Paid"}}, "open",
                      [&](const QString& value) { calls.append(value); });
    chips.show();
    QTest::mouseClick(chips.chipFor("open"), Qt::LeftButton);
    QTest::mouseClick(chips.chipFor("paid"), Qt::LeftButton);
    EXPECT_EQ(calls, QStringList({"open", "paid"})) << "the selected chip calls back too, with the same value";
    EXPECT_TRUE(chips.chipFor("open")->isChecked()) << "tapping does not move the selection by itself";
    EXPECT_FALSE(chips.chipFor("paid")->isChecked());
    // The owner's call is what moves the check mark, and it has to clear the old chip as well as
    // mark the new one.
    chips.setSelected("paid");
    EXPECT_TRUE(chips.chipFor("paid")->isChecked());
    EXPECT_FALSE(chips.chipFor("open")->isChecked());
}

TEST(AppSwitch, CallsBackWithTheNegatedValueAndIgnoresTapsWithoutACallback)
{
    QList<bool> calls;
    AppSwitch live(false, [&](bool value) { calls.append(value); });
    // Made without a callback, so a click must neither call an empty function nor change the
    // value.
    AppSwitch inert(true);
    live.show();
    inert.show();
    QTest::mouseClick(&live, Qt::LeftButton);
    QTest::mouseClick(&inert, Qt::LeftButton);
    EXPECT_EQ(calls, QList<bool>({true}));
    EXPECT_FALSE(live.value()) << "the value follows the owner, not the tap";
    EXPECT_TRUE(inert.value());
    live.setValue(true);
    EXPECT_TRUE(live.value());

    QList<bool> rowCalls;
    AppToggleRow row("E-mail reminders", "Before every deadline", true, [&](bool value) { rowCalls.append(value); });
    row.resize(400, 60);
    row.show();
    // The click goes to the row itself, near its left end, so the row has to handle it. It starts
    // switched on and therefore reports false.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(rowCalls, QList<bool>({false})) << "the whole row toggles";
}

TEST(FactsCard, ShowsADashForAnEmptyValueAndKeepsThePair)
{
    FactsCard card("Company", {{"NUI", "811234567"}, {"Phone", ""}, {"City", "Prishtinë"}});
    QStringList values;
    for (const QLabel* label : card.findChildren<QLabel*>("factValue"))
        values << label->text();
    // The list is compared whole: leaving out the empty phone number would give two values instead
    // of three.
    EXPECT_EQ(values, QStringList({"811234567", "–", "Prishtinë"}));
}

TEST(AsyncValueWidget, KeepsShowingThePreviousDataWhileReloading)
{
    AsyncValueWidget widget;
    widget.show();
    QList<int> built;
    // Each build is recorded, which shows how often the view was made and for which value.
    const std::function<QWidget*(const int&)> view = [&](const int& value) {
        built.append(value);
        return new QLabel(QString::number(value));
    };
    // A first load has no earlier data to show, so the skeleton appears and the builder is not
    // run; built later holds nothing from this step.
    widget.setValue(AsyncValue<int>::loading(), view);
    EXPECT_EQ(widget.showing(), AsyncValueWidget::Showing::loading);
    EXPECT_NE(qobject_cast<SkeletonPage*>(widget.current()), nullptr);

    const auto loaded = AsyncValue<int>::data(7);
    widget.setValue(loaded, view);
    // This loading value carries the 7 from before, so the widget stays on its data instead of
    // going back to the skeleton. The builder runs once more for it, hence 7 twice below.
    widget.setValue(AsyncValue<int>::loading().copyWithPrevious(loaded), view);
    EXPECT_EQ(widget.showing(), AsyncValueWidget::Showing::data);
    EXPECT_EQ(built, QList<int>({7, 7}));
}

TEST(ErrorView, ShowsTheErrorUnderATitleInTheCurrentLanguage)
{
    // Declared before the container so that the store outlives everything that reads it.
    merivane::testing::TemporaryPreferences preferences;
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(preferences.store())});
    // The language is fixed before the view is built, so the expected title does not depend on the
    // machine's own language.
    merivane::testing::await(container.notifier(localeControllerProvider).set("en"));
    AsyncValueWidget widget;
    setProviderContainer(&widget, &container);
    widget.show();
    widget.setValue(AsyncValue<int>::error(std::make_exception_ptr(AppException("The server did not answer."))),
                    std::function<QWidget*(const int&)>([](const int&) { return new QLabel; }));
    drainEvents();
    ASSERT_EQ(widget.showing(), AsyncValueWidget::Showing::error);
    const auto* state = widget.findChild<EmptyState*>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->title(), "Something went wrong");
    EXPECT_EQ(state->message(), "The server did not answer.");

    merivane::testing::await(container.notifier(localeControllerProvider).set("sr"));
    drainEvents();
    // This is the EmptyState found before the change, so the open view has to retitle itself in
    // place; replacing it would leave the pointer dangling.
    EXPECT_EQ(state->title(), "Nešto nije u redu") << "a language change reaches the open view";
}

// A long message is shown whole at the width there is: the box took the narrow width its wrapped
// labels hint at and the height of another width, which cut the message and pushed the title
// over the icon.
TEST(EmptyState, ALongMessageIsShownWholeBelowTheTitle)
{
    for (const int width : {560, 300}) {
        SCOPED_TRACE(width);
        auto* action = new QPushButton(QStringLiteral("New declaration"));
        EmptyState state(AppIcon::add, QStringLiteral("No declarations for this client yet."),
                         QString::fromUtf8("Deklaratat tatimore që përgatit renditen këtu, sipas klientit, llojit dhe periudhës."), action);
        state.resize(width, 700);
        state.show();
        drainEvents();
        auto* title = state.findChild<QLabel*>("emptyTitle");
        auto* message = state.findChild<QLabel*>("emptyMessage");
        ASSERT_NE(message, nullptr);
        // For 560 the limit is min(512, 372) = 372, so the message must be at least 334.8 wide;
        // for 300 it is 252, so at least 226.8.
        EXPECT_GE(message->width(), 0.9 * std::min(width - 48, 372)) << "the box takes (nearly all) the width there is";
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "no line of the message is cut";
        EXPECT_GE(title->y(), 64) << "the title stands below the icon";
        // The button's bottom edge is mapped into the state's coordinates, since its own position
        // is relative to its direct parent.
        EXPECT_LE(action->mapTo(&state, QPoint(0, action->height())).y(), state.height());
    }
}
