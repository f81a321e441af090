/*
 * Drives the rental widgets in a real window with an adjustable width and clock, and checks what a
 * user would see: headings, tile values, pills, button names and columns. Most tests store cars
 * and contracts through a RentWindow, put a widget into it with place, then find children by
 * object name and compare their text. The order of calls matters, because views may rebuild
 * through the event loop, so events are drained or awaited before a changed widget is read. The
 * RentSummary test instead passes plain lists and a fixed time to a calculation, with no window.
 */
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "features/rentacar/presentation/archive_list.h"
#include "features/rentacar/presentation/fleet_board.h"
#include "features/rentacar/presentation/rent_dashboard.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/rentacar_screen.h"
#include "features/rentacar/presentation/vehicle_card.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"
#include "rent_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::closeDialogs;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// Searches the whole subtree, not just direct children, and returns null when no object has both
// this name and type W. Several tests rely on that null to prove that something is not shown.
template <class W = QWidget>
W* childOf(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromUtf8(name));
}

// Turns no-break spaces (0xa0) into ordinary ones so that expected strings can be typed normally.
// The text is taken by value, so replacing characters leaves the caller's string alone.
QString plain(QString text) { return text.replace(QChar(0xa0), QLatin1Char(' ')); }

QDateTime marchOn(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute)); }

// Adding the widget to the window's layout gives it a parent, so the window deletes it and a test
// must not. W needs a buildNow method; after it has run and the events are drained, the children
// can be looked up.
template <class W>
W* place(RentWindow& w, W* widget)
{
    w.window.layout()->addWidget(widget);
    widget->buildNow();
    drainEvents();
    return widget;
}

// Looks up in two steps because the value label has the same object name, tileValue, in each tile.
// The tile must exist, since its pointer is used without a check.
QString tileValue(QWidget* strip, const char* tile) { return plain(childOf<QLabel>(childOf<QWidget>(strip, tile), "tileValue")->text()); }

// Returns the headings in the fixed order of the names below, not in layout order. A group that is
// absent is skipped, so an empty group shows up as a missing entry rather than a zero count.
QStringList groupsOf(QWidget* dashboard)
{
    QStringList shown;
    for (const char* name : {"groupOverdue", "groupHandovers", "groupReturns", "groupFree"})
        if (auto* group = childOf<QWidget>(dashboard, name))
            shown << childOf<QLabel>(group, "groupHeading")->text();
    return shown;
}

// Matches on the vehicle id held in the card's status, and returns null when no card under the
// parent has it. Pass the board or dashboard as parent to keep the search inside that one view.
VehicleCard* cardOf(QWidget* parent, const char* carId)
{
    for (VehicleCard* card : parent->findChildren<VehicleCard*>())
        if (card->status().vehicle.id == QLatin1String(carId))
            return card;
    return nullptr;
}

// The object names of the card's buttons, in order.
QStringList buttonNamesOf(VehicleCard* card)
{
    QStringList names;
    for (QAbstractButton* b : card->findChildren<QAbstractButton*>())
        names << b->objectName();
    return names;
}

} // namespace

// Takes one dashboard from an empty fleet to four free cars and then to four rented ones, so it
// also checks that an already built view follows changes in the stored data.
TEST(RentDashboard, ShowsWhatNeedsAttentionInItsGroups)
{
    RentWindow w;
    auto* dashboard = place(w, new RentDashboard({}));
    ASSERT_TRUE(childOf<EmptyState>(dashboard, "emptyFleet"));
    EXPECT_EQ(childOf<EmptyState>(dashboard, "emptyFleet")->message(), QStringLiteral("Add the first car, then set its class and list price."));
    EXPECT_TRUE(childOf<QWidget>(dashboard, "rentSummaryStrip"));
    // The editor may appear after click() has returned, so the test runs events until it exists.
    // It is closed again before the fleet is filled.
    childOf<QPushButton>(dashboard, "newVehicle")->click();
    EXPECT_TRUE(runEventsUntil([&] { return w.window.findChild<VehicleEditor*>() != nullptr; }));
    closeDialogs();

    for (const char* id : {"car-1", "car-2", "car-3", "car-4"})
        w.store(rentCar(id));
    // The calendar card serves as the signal that the dashboard has rebuilt with cars; reading the
    // groups before that could still see the empty state.
    ASSERT_TRUE(runEventsUntil([&] { return childOf<QWidget>(dashboard, "calendarCard"); }));
    EXPECT_FALSE(childOf<QWidget>(dashboard, "overdueBanner"));
    EXPECT_EQ(groupsOf(dashboard), QStringList{"Free · 4"}) << "cars without rentals are all free";

    // Three overdue, one due back today at 18:00 (the clock says 14:07).
    w.store(rentContract("01", "car-1", RentalStatus::open, marchOn(5, 9), marchOn(9, 9)));
    // Due at 14:00 with the clock at 14:07, so seven minutes are enough to be overdue. A check by
    // day alone would put this car among the returns of today.
    w.store(rentContract("02", "car-2", RentalStatus::open, marchOn(5, 9), marchOn(10, 14)));
    w.store(rentContract("03", "car-3", RentalStatus::open, marchOn(5, 9), marchOn(8, 9)));
    w.store(rentContract("04", "car-4", RentalStatus::open, marchOn(9, 9), marchOn(10, 18)));
    ASSERT_TRUE(runEventsUntil([&] { return childOf<QWidget>(dashboard, "overdueBanner"); }));
    EXPECT_EQ(childOf<QLabel>(dashboard, "overdueText")->text(), QStringLiteral("3 cars are not back on time"));
    // With all four cars out, the handover and free groups have no cars and their headings are
    // missing altogether, while the free tile below still shows 0.
    EXPECT_EQ(groupsOf(dashboard), (QStringList{"Overdue · 3", "Returns today · 1"}));
    EXPECT_EQ(tileValue(dashboard, "tileToday"), QStringLiteral("1"));
    EXPECT_EQ(tileValue(dashboard, "tileOverdue"), QStringLiteral("3"));
    EXPECT_EQ(tileValue(dashboard, "tileRented"), QStringLiteral("4"));
    EXPECT_EQ(tileValue(dashboard, "tileFree"), QStringLiteral("0"));
    EXPECT_EQ(childOf<QLabel>(childOf<QWidget>(dashboard, "tileOverdue"), "tileValue")->property("textColor"), QStringLiteral("error"));
    // Reading a dynamic property that was never set gives an invalid QVariant, so this shows that
    // the free tile has no colour set on its value, even at zero.
    EXPECT_FALSE(childOf<QLabel>(childOf<QWidget>(dashboard, "tileFree"), "tileValue")->property("textColor").isValid());
    for (VehicleCard* card : dashboard->findChildren<VehicleCard*>())
        EXPECT_TRUE(card->isCompact());
}

// Checks both sides of the due time with the clock one minute before and one minute after 18:00.
// The car moves from one group to the other, and the count for today drops from 1 to 0.
TEST(RentDashboard, ACarDueAtSixIsReturnedTodayUntilSixThenOverdue)
{
    for (const auto& [clock, groups, today] :
         {std::tuple{marchOn(10, 17, 59), QStringList{"Returns today · 1"}, "1"}, std::tuple{marchOn(10, 18, 1), QStringList{"Overdue · 1"}, "0"}}) {
        SCOPED_TRACE(clock.toString().toStdString());
        // A new window for each clock keeps the cases apart. The data is stored before the
        // dashboard is placed, so its first build already includes it and no waiting is needed.
        RentWindow w(rentCompany(), 1280, "en", clock);
        w.store(rentCar());
        w.store(rentContract("01", "car-1", RentalStatus::open, marchOn(9, 9), marchOn(10, 18)));
        auto* dashboard = place(w, new RentDashboard({}));
        EXPECT_EQ(groupsOf(dashboard), groups);
        EXPECT_EQ(tileValue(dashboard, "tileToday"), QString::fromLatin1(today));
    }
}

TEST(RentSummary, UtilisationAndTheMonthsTakings)
{
    // 10 January: one of four cars out every day so far; December is last month.
    const QDateTime now(QDate(2027, 1, 10), QTime(12, 0));
    QList<FixedAsset> cars;
    for (const char* id : {"car-1", "car-2", "car-3", "car-4"})
        cars << rentCar(id);
    // Runs from 30 December to 12 January, across both ends of the counted period. Only 1 to 10
    // January count for utilisation, which makes 10 car-days.
    VehicleRental out = rentContract("01", "car-1", RentalStatus::open, QDateTime(QDate(2026, 12, 30), QTime(9, 0)), QDateTime(QDate(2027, 1, 12), QTime(9, 0)));
    VehicleRental december = rentContract("02", "car-2", RentalStatus::closed, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    december.returnedAt = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
    december.dailyRate = 33.335; // 2 days
    // Lasts 24 hours but touches two calendar days, so it adds 2 car-days to utilisation.
    VehicleRental january = rentContract("03", "car-3", RentalStatus::closed, QDateTime(QDate(2027, 1, 2), QTime(9, 0)), QDateTime(QDate(2027, 1, 3), QTime(9, 0)));
    january.returnedAt.reset(); // counted by its due day
    // Must add nothing. Counting 2 to 4 January would give 15 of 40 car-days instead of 12, and
    // car-4 must stay among the free cars.
    VehicleRental cancelled = rentContract("04", "car-4", RentalStatus::cancelled, QDateTime(QDate(2027, 1, 2), QTime(9, 0)), QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
    const RentSummary s = RentSummary::of(cars, {out, december, january, cancelled}, now);
    EXPECT_EQ(s.utilizationPercent, 30) << "car-1 every day and car-3 on 2 and 3 January: 12 of 40 car-days";
    EXPECT_NEAR(s.thisMonth, 30.00, 0.005);
    // Two days at 33.335 make 66.67. The open rental also began in December, yet it adds nothing
    // to that month's takings.
    EXPECT_NEAR(s.lastMonth, cents(2 * 33.335), 0.005);
    EXPECT_EQ(s.rented, 1);
    EXPECT_EQ(s.free, 3);

    // Without the other rentals, 10 of 40 car-days remain, which is 25 percent.
    const RentSummary one = RentSummary::of(cars, {out}, now);
    EXPECT_EQ(one.utilizationPercent, 25);
}

TEST(RentSummaryStrip, StandsInTwoRowsOnACompactWindow)
{
    // The switch lies between these neighbouring widths: 759 still gives two rows, 760 gives one.
    for (const auto& [width, twoRows] : {std::pair{759, true}, std::pair{760, false}}) {
        RentWindow w(rentCompany(), width);
        auto* strip = place(w, new RentSummaryStrip);
        w.window.resize(width, 900);
        drainEvents();
        EXPECT_EQ(strip->isTwoRows(), twoRows) << width;
    }
}

// Builds one car for each state and compares the complete list of button names, so an extra,
// missing or reordered button fails as well.
TEST(VehicleCard, OffersTheActionsOfItsState)
{
    RentWindow w;
    FixedAsset free = rentCar("car-1");
    FixedAsset out = rentCar("car-2");
    FixedAsset reservedToday = rentCar("car-3");
    FixedAsset reservedLater = rentCar("car-4");
    FixedAsset service = rentCar("car-5");
    service.serviceUntil = QDate(2026, 3, 12);
    for (const FixedAsset& car : {free, out, reservedToday, reservedLater, service})
        w.store(car);
    w.store(rentContract("01", "car-2", RentalStatus::open, marchOn(9, 9), marchOn(12, 9)));
    w.store(rentContract("02", "car-2", RentalStatus::reserved, marchOn(10, 9), marchOn(11, 9))); // due, but the car is out
    // Starts at 18:00 today, which is enough for the card to say Reserved and offer the handover.
    // The next contract starts tomorrow, and its car still counts as free with the full set of
    // actions.
    w.store(rentContract("03", "car-3", RentalStatus::reserved, marchOn(10, 18), marchOn(12, 18)));
    w.store(rentContract("04", "car-4", RentalStatus::reserved, marchOn(11, 10), marchOn(12, 10)));
    auto* board = place(w, new FleetBoard);
    ASSERT_EQ(board->cards().size(), 5);

    struct Case {
        const char* car;
        QStringList actions;
        const char* pill;
        PillTone tone;
    };
    for (const Case& c : {Case{"car-1", {"rentOut", "reserve", "more"}, "Free", PillTone::success},
                          Case{"car-2", {"returnCar", "contractPdf"}, "Rented until 12.03.2026 09:00", PillTone::accent},
                          Case{"car-3", {"handOver"}, "Reserved", PillTone::neutral},
                          Case{"car-4", {"rentOut", "reserve", "more"}, "Free", PillTone::success},
                          Case{"car-5", {"backOnRoad"}, "In service until 12.03.2026", PillTone::warning}}) {
        SCOPED_TRACE(c.car);
        VehicleCard* card = cardOf(board, c.car);
        ASSERT_TRUE(card);
        EXPECT_EQ(buttonNamesOf(card), c.actions);
        EXPECT_EQ(childOf<AppPill>(card, "statePill")->label(), QString::fromLatin1(c.pill));
        EXPECT_EQ(childOf<AppPill>(card, "statePill")->tone(), c.tone);
    }
    // A reserved car shows its next contract with the start time alone, while a car that is out
    // shows the whole period from start to due time.
    EXPECT_EQ(plain(childOf<QLabel>(cardOf(board, "car-3"), "rentalLine")->text()), QStringLiteral("Next: QV-2026-03 · Arben Gashi · 10.03.2026 18:00"));
    EXPECT_EQ(plain(childOf<QLabel>(cardOf(board, "car-2"), "rentalLine")->text()),
              QStringLiteral("QV-2026-01 · Arben Gashi · 09.03.2026 09:00 → 12.03.2026 09:00"));
    EXPECT_EQ(childOf<QLabel>(cardOf(board, "car-1"), "bookLine")->text().replace(QChar(0xa0), QLatin1Char(' ')),
              QStringLiteral("Book value 18.000,00 € · Yearly depreciation 3.600,00 € (20 %)"));

    // On the dashboard a free car offers only "Rent out".
    auto* dashboard = place(w, new RentDashboard({}));
    // The fleet board is still in the same window and has its own car-1 card, so the search starts
    // from the dashboard.
    EXPECT_EQ(buttonNamesOf(cardOf(dashboard, "car-1")), QStringList{"rentOut"});
}

TEST(VehicleCard, ShowsSpecificationsAndTheKilometreBar)
{
    RentWindow w;
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    struct Case {
        const char* name;
        std::optional<int> odometer;
        bool warned;
    };
    // The limit itself is still allowed: 200000 gives no warning, 200001 does.
    for (const Case& c : {Case{"at the limit", 200000, false}, Case{"over it", 200001, true}}) {
        SCOPED_TRACE(c.name);
        FleetStatus status;
        status.vehicle = rentCar();
        status.vehicle.odometer = c.odometer;
        status.vehicle.vehicleClass = QStringLiteral("SUV");
        status.vehicle.fuelType = QStringLiteral("Naftë");
        status.vehicle.seats = 7;
        status.at = rentNow;
        // Built straight from a status, without a board or stored data. The card is a local
        // variable with no parent, so it is destroyed at the end of each pass.
        VehicleCard card(status, false, l10n);
        QStringList chips;
        for (QLabel* chip : card.findChildren<QLabel*>(QStringLiteral("specChip")))
            chips << plain(chip->text());
        EXPECT_EQ(chips, (QStringList{"SUV", "Naftë", "7 seats", c.warned ? "200.001 km" : "200.000 km"}));
        auto* warning = childOf<QLabel>(&card, "kmWarning");
        EXPECT_EQ(warning != nullptr, c.warned);
        if (warning) {
            EXPECT_EQ(warning->text(), QStringLiteral("VW Golf · 01-car-1-KS is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental."));
        }
    }
    // A vehicle with no plate, class, fuel, seats or odometer: the plate badge falls back to a
    // dash and the specs row is left out.
    FleetStatus bare;
    bare.vehicle.id = QStringLiteral("car-9");
    bare.vehicle.name = QStringLiteral("Fiat Panda");
    bare.vehicle.category = AssetCategory::vehicles;
    bare.at = rentNow;
    VehicleCard card(bare, false, l10n);
    EXPECT_EQ(childOf<QLabel>(&card, "plateBadge")->text(), QStringLiteral("—"));
    EXPECT_FALSE(childOf<QWidget>(&card, "specs"));
}

TEST(FleetBoard, ItsColumnsFollowTheWindowWidth)
{
    EXPECT_EQ(FleetBoard::columnsFor(979), 1);
    RentWindow w;
    for (const char* id : {"car-1", "car-2", "car-3", "car-4"})
        w.store(rentCar(id));
    auto* board = place(w, new FleetBoard);
    // The widths go down and up again, so the board must both drop and regain columns. 979 and 980
    // are the two sides of the step from one column to two.
    for (const auto& [width, columns] : {std::pair{1200, 2}, std::pair{979, 1}, std::pair{980, 2}, std::pair{1500, 3}}) {
        w.window.resize(width, 900);
        drainEvents();
        EXPECT_EQ(board->columns(), columns) << width;
        const QList<VehicleCard*> cards = board->cards();
        // The last card of the first row must be level with the first, and the one after it lower.
        // At three columns that reads cards[3], so the test needs at least four cars.
        EXPECT_EQ(cards[0]->y(), cards[columns - 1]->y()) << width;
        EXPECT_GT(cards[columns]->y(), cards[0]->y()) << "the next card starts a new row at " << width;
    }
}

TEST(RentACarScreen, HeaderActionsOpenTheirEditorsAndTheTabsTheirViews)
{
    RentWindow w;
    w.store(rentCar());
    auto* screen = place(w, new RentACarScreen);
    EXPECT_EQ(screen->tab(), RentTab::dashboard);
    EXPECT_TRUE(qobject_cast<RentDashboard*>(screen->tabView()));
    EXPECT_TRUE(childOf<QPushButton>(screen, "tab-dashboard")->isChecked());
    EXPECT_TRUE(childOf<QWidget>(screen, "rentLawCard"));

    struct Case {
        const char* button;
        std::optional<bool> reserve; // none: the vehicle editor
    };
    for (const Case& c : {Case{"reserve", true}, Case{"rentOut", false}, Case{"newVehicle", std::nullopt}}) {
        SCOPED_TRACE(c.button);
        // Searches inside the page header because the dashboard below can have buttons of the same
        // name: the card of a free car has its own rentOut.
        auto* button = screen->findChild<PageHeader*>()->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button);
        button->click();
        if (c.reserve) {
            RentalEditor* editor = nullptr;
            // The lambda stores the editor it finds in the outer pointer, so the check after the
            // wait uses that same object. Waiting for visibility as well means a dialog that
            // exists but is not yet shown does not count.
            ASSERT_TRUE(runEventsUntil([&] { return (editor = w.window.findChild<RentalEditor*>()) && editor->isVisible(); }));
            EXPECT_EQ(editor->isReserve(), *c.reserve);
        } else {
            ASSERT_TRUE(runEventsUntil([&] {
                auto* editor = w.window.findChild<VehicleEditor*>();
                return editor && editor->isVisible();
            }));
        }
        // Closes the editor before the next pass, since reserve and rentOut both open a
        // RentalEditor and the next search should find the new one.
        closeDialogs();
    }

    childOf<QPushButton>(screen, "tab-fleet")->click();
    EXPECT_TRUE(qobject_cast<FleetBoard*>(screen->tabView()));
    childOf<QPushButton>(screen, "tab-archive")->click();
    EXPECT_TRUE(qobject_cast<ArchiveList*>(screen->tabView()));
    EXPECT_TRUE(childOf<QPushButton>(screen, "tab-archive")->isChecked());
    EXPECT_FALSE(childOf<QPushButton>(screen, "tab-fleet")->isChecked());
    // Switches by code rather than by a click, then drains events so that the new dashboard has
    // its children before calendarMore is looked up.
    screen->selectTab(RentTab::dashboard);
    drainEvents();
    ASSERT_TRUE(childOf<QPushButton>(screen->tabView(), "calendarMore"));
    childOf<QPushButton>(screen->tabView(), "calendarMore")->click();
    // The link inside the dashboard's calendar must change the tab of the surrounding screen.
    EXPECT_EQ(screen->tab(), RentTab::calendar);
}
