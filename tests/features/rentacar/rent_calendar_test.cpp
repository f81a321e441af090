/*
 * Checks the rental calendar on three levels: the pure geometry that maps rentals and service
 * dates to day columns, the timeline widget that turns clicks on cells into taps, and the whole
 * calendar with its navigation buttons. The geometry tests need no window. The widget tests place
 * a timeline or calendar in a RentWindow, let pending events run so that layout and providers
 * settle, and then read positions, taps or texts. Column 0 is the first day of the window, and a
 * Span holds a first column and a number of days.
 */
#include "core/widgets/empty_state.h"
#include "features/rentacar/domain/rent_timeline.h"
#include "features/rentacar/presentation/rent_calendar.h"
#include "rent_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using namespace merivane::rent_timeline;
using merivane::testing::drainEvents;

namespace {

QDateTime at(QDate day, int hour = 10) { return QDateTime(day, QTime(hour, 0)); }

// Every rental built here belongs to car-1, the default id of rentCar(), so it lands on the single
// row of the timeline tests. Without `back` the car has not been returned.
VehicleRental rentalBetween(const char* id, RentalStatus status, QDateTime from, QDateTime to, std::optional<QDateTime> back = std::nullopt)
{
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-%1").arg(QString::fromLatin1(id));
    r.assetId = QStringLiteral("car-1");
    r.partnerName = QStringLiteral("Arben Gashi");
    r.status = status;
    r.pickedAt = from;
    r.dueAt = to;
    r.returnedAt = back;
    r.dailyRate = 30;
    return r;
}

// The window: 7 days from 10 March.
const QDate start(2026, 3, 10);

} // namespace

TEST(RentTimelineGeometry, BarsAreCutToTheWindow)
{
    struct Case {
        const char* name;
        VehicleRental rental;
        // Empty when the rental has no bar in the window at all.
        std::optional<Span> bar;
    };
    // The window covers 10 to 16 March, columns 0 to 6. The first rental ends on its return day,
    // 12 March, and not on its due day, 20 March: columns 0, 1 and 2 make Span{0, 3}. The second
    // starts in column 4 and is cut after column 6. 17 March would be column 7, so a pickup on
    // that day is already outside.
    for (const Case& c : {
             Case{"picked up before, returned inside", rentalBetween("1", RentalStatus::closed, at(QDate(2026, 3, 5)), at(QDate(2026, 3, 20)), at(QDate(2026, 3, 12))),
                  Span{0, 3}},
             Case{"runs past the window", rentalBetween("2", RentalStatus::open, at(QDate(2026, 3, 14)), at(QDate(2026, 3, 30))), Span{4, 3}},
             Case{"picked up on the window's end", rentalBetween("3", RentalStatus::reserved, at(QDate(2026, 3, 17)), at(QDate(2026, 3, 18))), std::nullopt},
             Case{"back the day before the window", rentalBetween("4", RentalStatus::closed, at(QDate(2026, 3, 1)), at(QDate(2026, 3, 9))), std::nullopt},
             Case{"one day", rentalBetween("5", RentalStatus::reserved, at(QDate(2026, 3, 11), 9), at(QDate(2026, 3, 11), 18)), Span{1, 1}},
             Case{"cancelled", rentalBetween("6", RentalStatus::cancelled, at(QDate(2026, 3, 11)), at(QDate(2026, 3, 12))), std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(barOf(c.rental, start, 7), c.bar);
    }
}

TEST(RentTimelineGeometry, ALateCarIsNotOfferedWhileItIsOut)
{
    const QDate today(2026, 3, 12);
    // Open, due two days ago and not back.
    const QList<VehicleRental> late{rentalBetween("1", RentalStatus::open, at(QDate(2026, 3, 5)), at(QDate(2026, 3, 10)))};
    // The due date has passed, but the car is still out, so today stays blocked; from tomorrow on
    // the overdue rental no longer takes the day.
    EXPECT_FALSE(isBookable(late, today, today));
    EXPECT_TRUE(isBookable(late, today.addDays(1), today));
    EXPECT_FALSE(isBookable({}, today.addDays(-1), today)) << "a past day";
    const QList<VehicleRental> others{rentalBetween("2", RentalStatus::closed, at(today), at(today.addDays(2)), at(today.addDays(2))),
                                      rentalBetween("3", RentalStatus::cancelled, at(today), at(today.addDays(2)))};
    EXPECT_TRUE(isBookable(others, today, today)) << "closed and cancelled rentals take no day";
    // Reserved from 15 to 16 March: the day of the planned return is taken as well, and 17 March
    // is the first free day after it.
    const QList<VehicleRental> reserved{rentalBetween("4", RentalStatus::reserved, at(today.addDays(3)), at(today.addDays(4)))};
    EXPECT_FALSE(isBookable(reserved, today.addDays(4), today));
    EXPECT_TRUE(isBookable(reserved, today.addDays(5), today));
}

TEST(RentTimelineGeometry, TheServiceBandRunsFromTodayThroughTheLastServiceDay)
{
    const QDate today(2026, 3, 12);
    FixedAsset car = rentCar();
    car.serviceUntil = today.addDays(-1);
    EXPECT_EQ(serviceBandOf(car, today, start, 7), std::nullopt);
    car.serviceUntil = today.addDays(3);
    // Both ends count: 12 March is column 2, and 12 to 15 March are four days. With serviceUntil
    // on 11 March, yesterday, there is no band, although that day lies in the window.
    EXPECT_EQ(serviceBandOf(car, today, start, 7), (Span{2, 4}));
    car.serviceUntil.reset();
    EXPECT_EQ(serviceBandOf(car, today, start, 7), std::nullopt);
}

namespace {

// One car on a timeline inside a real window. The tap handler keeps a pointer to this object, so a
// fixture must stay where it was built. The window comes first among the members because the
// constructor body puts the view into its layout.
struct TimelineFixture {
    RentWindow w;
    QList<TimelineTap> taps;
    RentTimeline* timeline = nullptr;

    TimelineFixture(QList<VehicleRental> rentals, FixedAsset car = rentCar(), int width = 1280, int days = 7, QDate from = start)
        : w(rentCompany(), width)
    {
        // The status is filled in by hand with just the car and the moment; the rentals go to the
        // timeline directly and not through FleetStatus::of.
        FleetStatus status;
        status.vehicle = car;
        status.at = rentNow;
        timeline = new RentTimeline({status}, rentals, from, days, false, rentNow, lookupAppL10n(QStringLiteral("en")));
        timeline->setTapHandler([this](const TimelineTap& tap) { taps.append(tap); });
        auto* view = new RentTimelineView(timeline);
        w.window.layout()->addWidget(view);
        // Cell positions are read only after the pending layout events have run.
        drainEvents();
    }
    // Row 0 is the only row, as the fixture has one car. The middle of the cell keeps the click
    // clear of the gaps at a bar's edges.
    void click(int column) { QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->cellRect(0, column).center()); }
};

} // namespace

TEST(RentTimeline, TapsBookFreeDaysAndOpenBars)
{
    // The clock says 10 March 14:07: column 0 is today.
    TimelineFixture f({rentalBetween("1", RentalStatus::reserved, at(QDate(2026, 3, 12)), at(QDate(2026, 3, 13))),
                       rentalBetween("2", RentalStatus::closed, at(QDate(2026, 3, 15)), at(QDate(2026, 3, 15), 18), at(QDate(2026, 3, 15), 18))});
    f.click(0);
    f.click(1);
    f.click(2); // the reservation's bar
    f.click(5); // the closed rental's bar
    // The taps are read by index below, so a missing one has to end the test here.
    ASSERT_EQ(f.taps.size(), 4);
    EXPECT_EQ(f.taps[0].kind, TimelineTap::rentOut);
    EXPECT_EQ(f.taps[0].day, QDate(2026, 3, 10));
    EXPECT_EQ(f.taps[1].kind, TimelineTap::reserve);
    EXPECT_EQ(f.taps[1].day, QDate(2026, 3, 11));
    EXPECT_EQ(f.taps[2].kind, TimelineTap::edit);
    EXPECT_EQ(f.taps[2].rental->id, QStringLiteral("1"));
    EXPECT_EQ(f.taps[3].kind, TimelineTap::printContract);
    EXPECT_EQ(f.taps[3].rental->id, QStringLiteral("2"));
    EXPECT_TRUE(f.timeline->isBookable(0, 5)) << "a closed rental does not block its day";
}

// Neither a past day nor a day under the service band may give a tap. The service runs through 13
// March, which is column 5 when the window starts on 8 March, so column 6 is the first day that
// can be booked again.
TEST(RentTimeline, PastCellsAndTheServiceBandDoNothing)
{
    FixedAsset car = rentCar();
    car.serviceUntil = QDate(2026, 3, 13);
    car.serviceNote = QStringLiteral("Frenat");
    // From 8 March: columns 0 and 1 are past, 2 is today.
    TimelineFixture f({}, car, 1280, 7, QDate(2026, 3, 8));
    f.click(1); // yesterday
    f.click(2); // today, in service
    f.click(5); // the last service day
    EXPECT_TRUE(f.taps.isEmpty());
    f.click(6);
    ASSERT_EQ(f.taps.size(), 1);
    EXPECT_EQ(f.taps[0].day, QDate(2026, 3, 14));
    ASSERT_TRUE(f.timeline->serviceBandOfRow(0));
    const QRect today = f.timeline->cellRect(0, 2);
    // The band covers four columns, 10 to 13 March. It is inset by 2 pixels on the left and right,
    // hence the 4 taken off the width, and starts 10 pixels below the top of the cell.
    EXPECT_EQ(*f.timeline->serviceBandOfRow(0), QRect(today.left() + 2, today.top() + 10, 4 * f.timeline->dayWidth() - 4, 36));
}

// An even share of 1280 pixels among 7 days would be far above 96, and of 600 pixels among 35 days
// far below 40, so the two cases hit the upper and the lower bound. At 40 pixels, 35 days need
// 1400, more than the window has.
TEST(RentTimeline, DayColumnsShareTheWidthWithinTheirBounds)
{
    TimelineFixture wide({}, rentCar(), 1280, 7);
    EXPECT_EQ(wide.timeline->dayWidth(), 96);
    TimelineFixture narrow({}, rentCar(), 600, 35);
    EXPECT_EQ(narrow.timeline->dayWidth(), 40);
    auto* scroll = qobject_cast<QScrollArea*>(narrow.timeline->parentWidget()->parentWidget());
    ASSERT_TRUE(scroll);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0) << "35 days scroll sideways";
}

TEST(RentCalendar, StepsByWeeksKeepsTheStartAcrossSpansAndNamesTheRange)
{
    RentWindow w;
    auto* calendar = new RentCalendar;
    w.window.layout()->addWidget(calendar);
    calendar->buildNow();
    drainEvents();
    // No car is stored yet, so the placeholder stands in for the timeline.
    EXPECT_TRUE(calendar->findChild<EmptyState*>(QStringLiteral("calendarEmpty")));
    w.store(rentCar());
    // The timeline is built only once the stored car has come back through the provider, so the
    // test has to wait for it.
    ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return calendar->timeline() != nullptr; }));
    // The default start lies two days before the fixture's today, 10 March; the "today" button
    // returns to the same day.
    EXPECT_EQ(calendar->start(), QDate(2026, 3, 8));
    EXPECT_EQ(calendar->span(), 21);
    calendar->findChild<QPushButton*>(QStringLiteral("nextWeek"))->click();
    drainEvents();
    EXPECT_EQ(calendar->start(), QDate(2026, 3, 15));
    calendar->findChild<QPushButton*>(QStringLiteral("span-35"))->click();
    drainEvents();
    EXPECT_EQ(calendar->start(), QDate(2026, 3, 15));
    EXPECT_EQ(calendar->span(), 35);
    calendar->findChild<QPushButton*>(QStringLiteral("today"))->click();
    drainEvents();
    EXPECT_EQ(calendar->start(), QDate(2026, 3, 8));
    // The range names its last day, not the day after: 8 March plus 34 days is 11 April.
    EXPECT_EQ(calendar->findChild<QLabel*>(QStringLiteral("rangeText"))->text(), QStringLiteral("8 March – 11 April"));

    // 29 December plus 13 days is 11 January, so the range crosses the year and still shows no
    // year. The language is passed in, as the static function has no window to take it from.
    EXPECT_EQ(RentCalendar::rangeText(QDate(2026, 12, 29), 14, QStringLiteral("sq")), QStringLiteral("29 dhjetor – 11 janar"));
    EXPECT_EQ(RentCalendar::rangeText(QDate(2026, 12, 29), 14, QStringLiteral("sr")), QStringLiteral("29 decembar – 11 januar"));
}
