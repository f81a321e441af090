/*
 * Drives the rental form the way a clerk would and checks what it shows, refuses, stores and
 * prints. A test opens the editor in a RentWindow, finds its widgets by object name, types, picks
 * and clicks, then runs the event loop until the window counts a closing and reads the stored
 * rental back. The present moment in that window is 10 March 2026, 14:00, and the expected dates,
 * clashes and defaults hang on it. Dialogs and lookups finish through the event loop, so a check
 * made right after a click needs runEventsUntil or drainEvents first.
 */
#include "core/utils/formats.h"
#include "core/widgets/text_form_field.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "rent_fixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

template <class W = QWidget>
W* child(QWidget* parent, const char* name)
{
    // Gives null when no descendant has both that type and that name, which some tests use to show
    // that a widget was not made at all. The name is read as UTF-8 because chips are named after
    // extras such as "Ulëse fëmije".
    return parent->findChild<W*>(QString::fromUtf8(name));
}

TextFormField* field(QWidget* editor, const char* name) { return child<TextFormField>(editor, name); }
QString textOf(QWidget* editor, const char* name) { return field(editor, name)->text(); }
QString titleOf(QWidget* editor) { return child<QLabel>(editor, "editorTitle")->text(); }

// Sends key presses instead of calling setText(), which would not emit textEdited, so the form
// sees the same signals as from a person typing. Backspace removes the selected old text first, so
// an empty `text` leaves the field cleared.
void type(QWidget* editor, const char* name, const QString& text)
{
    QLineEdit* input = field(editor, name)->input();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
}

// A failed ASSERT in a void helper returns from the helper alone: the failure is recorded, but the
// calling test goes on with its next line.
void pick(DateTimeField* at, const QDateTime& moment) { ASSERT_TRUE(pickMoment(at, moment)); }

// Finds the car by the id kept as item data, so the label may change freely. setCurrentIndex()
// alone emits currentIndexChanged but not activated, which Qt keeps for a choice made by the user;
// the signal is therefore raised by hand.
void chooseCar(QWidget* editor, const QString& id)
{
    auto* combo = child<QComboBox>(editor, "vehicle");
    const int index = combo->findData(id);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    combo->activated(index);
}

void chooseCustomer(QWidget* editor, const QString& name) { choosePartner(child<PartnerPickerField>(editor, "customer"), name); }

// Contract QV-2026-000<id>, as the editor numbers them.
VehicleRental booked(const char* id, const char* car, RentalStatus status, QDateTime from, QDateTime to)
{
    // The number is set here so that a clash notice can be predicted word for word: id "2" gives
    // QV-2026-0002.
    VehicleRental r = rentContract(id, car, status, from, to);
    r.number = QStringLiteral("QV-2026-000%1").arg(QString::fromLatin1(id));
    return r;
}

// Days are all in March 2026. at(10, 14) is the present moment of these tests, so a smaller day
// lies in the past.
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute)); }

// Gives a test a fresh window with two cars and one buyer. car-1 costs 30 a day and has an
// odometer reading; car-2 costs 42 and is stored without one, which the test on changing cars
// relies on. The buyer has a licence number, so a licence field left empty can be filled from him.
class RentalEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<RentWindow>();
        w->store(rentCar("car-1", "VW Golf", 30));
        w->store(rentCar("car-2", "Škoda Octavia", 42, std::nullopt));
        w->store(customer("p1", "Arben Gashi", "044 111 222", "", "KS-777"));
    }
    // An empty opening means a new rental from now. The opening is taken by value and moved on, so
    // the caller's own copy stays usable.
    RentalEditor* open(RentalEditorOpening opening = {}) { return w->open<RentalEditor>(showRentalEditor(&w->window, std::move(opening))); }

    // Held by pointer so that a test can put a new window in its place, with other company
    // settings or with empty stores. Pointers to an editor in the old window must not be used
    // after that.
    std::unique_ptr<RentWindow> w;
};

} // namespace

TEST_F(RentalEditorTest, ANewRentalStartsNowOrOnTheChosenDay)
{
    RentalEditor* editor = open();
    ASSERT_TRUE(editor);
    // The form opens on its first field, the car (the deposit, made first, once took the focus).
    EXPECT_TRUE(merivane::testing::runEventsUntil([&] { return editor->window()->focusWidget() == child<QComboBox>(editor, "vehicle"); }));
    // Without a chosen day the rental starts at the present moment and runs for one day, which
    // also gives the 250 km below: one day at 250 km.
    EXPECT_EQ(child<DateTimeField>(editor, "pickup")->value(), at(10, 14));
    EXPECT_EQ(child<DateTimeField>(editor, "due")->value(), at(11, 14));
    EXPECT_FALSE(editor->isReserve());
    EXPECT_EQ(titleOf(editor), QStringLiteral("Rent out"));
    EXPECT_EQ(child<QPushButton>(editor, "save")->text(), QStringLiteral("Save and print the contract"));
    EXPECT_EQ(textOf(editor, "deposit"), QStringLiteral("150,00"));
    EXPECT_EQ(textOf(editor, "kmLimit"), QStringLiteral("250"));
    EXPECT_EQ(child<ChoiceField>(editor, "pickupPlace")->value(), QStringLiteral("Prishtinë, Aeroporti"));
    EXPECT_EQ(child<ChoiceField>(editor, "fuelOut")->value(), QStringLiteral("4/4"));
    // Looks for the widget itself and not for its visibility: before a car is chosen the price box
    // must not exist.
    EXPECT_FALSE(child<QWidget>(editor, "quoteBox")) << "no car, no price";
    // Switching the mode renames the form.
    QTest::mouseClick(child<QPushButton>(editor, "modeReserve"), Qt::LeftButton);
    EXPECT_EQ(titleOf(editor), QStringLiteral("New reservation"));
    EXPECT_EQ(child<QPushButton>(editor, "save")->text(), QStringLiteral("Save the reservation"));
    EXPECT_FALSE(field(editor, "kmOut")->isVisible());
    // The mode was changed: closing asks first, and "Discard" closes.
    child<QPushButton>(editor, "cancel")->click();
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("unsavedChanges"); }));
    shownDialog("unsavedChanges")->findChild<QPushButton*>("discard")->click();
    // The dialog's answer closes the form through the event loop, so the count is waited for and
    // not read at once.
    ASSERT_TRUE(runEventsUntil([&] { return w->closed == 1; }));

    RentalEditorOpening later;
    later.startOn = QDate(2026, 3, 14);
    later.vehicle = rentCar("car-1", "VW Golf", 30);
    editor = open(later);
    ASSERT_TRUE(editor);
    // A chosen later day starts at 10:00 and not at the present hour, and the form turns to a
    // reservation although `reserve` was not set.
    EXPECT_EQ(child<DateTimeField>(editor, "pickup")->value(), at(14, 10));
    EXPECT_TRUE(editor->isReserve());
    EXPECT_EQ(titleOf(editor), QStringLiteral("New reservation"));
    // A car given in the opening fills the rate and the odometer just as choosing it in the list
    // would.
    EXPECT_EQ(textOf(editor, "pricePerDay"), QStringLiteral("30,00"));
    EXPECT_EQ(textOf(editor, "kmOut"), QStringLiteral("45000"));
}

TEST_F(RentalEditorTest, MovingThePickupKeepsTheSpanAndTheKmLimitFollowsTheDays)
{
    RentalEditor* editor = open();
    ASSERT_TRUE(editor);
    pick(child<DateTimeField>(editor, "due"), at(13, 14));
    // From 10 March 14:00 to 13 March 14:00 is three days, so 3 × 250 = 750 km.
    EXPECT_EQ(textOf(editor, "kmLimit"), QStringLiteral("750"));
    pick(child<DateTimeField>(editor, "pickup"), at(11, 14));
    EXPECT_EQ(child<DateTimeField>(editor, "due")->value(), at(14, 14)) << "three days move with the pickup";
    EXPECT_EQ(textOf(editor, "kmLimit"), QStringLiteral("750"));
    // A return less than an hour after the pickup becomes a day after the new pickup.
    pick(child<DateTimeField>(editor, "due"), at(11, 14, 30));
    // The return stands at 11 March 14:30, 30 minutes after the pickup. Keeping that span would
    // give 12 March 9:30; the form sets a full day instead, 13 March 9:00.
    pick(child<DateTimeField>(editor, "pickup"), at(12, 9));
    EXPECT_EQ(child<DateTimeField>(editor, "due")->value(), at(13, 9));
}

TEST_F(RentalEditorTest, ATypedRateSurvivesDateChangesButNotAChangeOfCar)
{
    Company company = rentCompany();
    PriceRule spring;
    spring.name = QStringLiteral("Pranvera");
    spring.kind = PriceRuleKind::seasonal;
    // The rule covers the dates used here and names car-1 alone, so car-1 must show 35 and not its
    // own 30, while car-2 keeps its own rate.
    spring.dailyRate = 35;
    spring.from = QDate(2026, 3, 1);
    spring.to = QDate(2026, 5, 31);
    spring.vehicleId = QStringLiteral("car-1");
    company.rentalSettings.rules = {spring};
    // With zero km per day the form has no limit to work out from the days, so the typed 900 must
    // outlast both the choice of a car and a later return.
    company.rentalSettings.kmPerDay = 0;
    // The settings go in with the company when the window is made, so the window from SetUp is
    // replaced and the cars are stored again.
    w = std::make_unique<RentWindow>(company);
    w->store(rentCar("car-1", "VW Golf", 30));
    w->store(rentCar("car-2", "Škoda Octavia", 42, std::nullopt));
    RentalEditor* editor = open();
    ASSERT_TRUE(editor);
    // Typed before the car is chosen, so that the choice of car also gets a chance to overwrite
    // it.
    type(editor, "kmLimit", QStringLiteral("900"));
    chooseCar(editor, QStringLiteral("car-1"));
    EXPECT_EQ(textOf(editor, "pricePerDay"), QStringLiteral("35,00"));
    EXPECT_EQ(child<QLabel>(field(editor, "pricePerDay"), "fieldLine")->text(), QStringLiteral("Rate: Pranvera"));
    EXPECT_EQ(textOf(editor, "kmOut"), QStringLiteral("45000"));

    type(editor, "pricePerDay", QStringLiteral("40"));
    EXPECT_TRUE(child<QLabel>(field(editor, "pricePerDay"), "fieldLine")->isHidden()) << "a typed rate uses no rule";
    pick(child<DateTimeField>(editor, "due"), at(13, 14));
    EXPECT_EQ(textOf(editor, "pricePerDay"), QStringLiteral("40"));
    EXPECT_EQ(textOf(editor, "kmLimit"), QStringLiteral("900")) << "without km per day the limit stays as typed";
    chooseCar(editor, QStringLiteral("car-2"));
    // Changing the car drops the typed 40. The spring rule does not name car-2, so its own 42
    // applies.
    EXPECT_EQ(textOf(editor, "pricePerDay"), QStringLiteral("42,00"));
    EXPECT_EQ(textOf(editor, "kmOut"), QStringLiteral("45000")) << "a car without a reading leaves the typed one";
}

TEST_F(RentalEditorTest, ACarTakenInThePeriodIsNamedAndCannotBeSaved)
{
    struct Case {
        const char* name;
        VehicleRental other;
        QString notice; // empty: no clash
    };
    // The new rental runs from 10 March 14:00 to 11 March 14:00. A booking that ends at 14:00 only
    // touches it and is allowed; one ending at 14:01 overlaps by a minute. The open contract was
    // due on 9 March, but the car is still out, so it blocks a rental that starts now.
    const Case cases[] = {
        {"ends exactly at the pickup", booked("1", "car-1", RentalStatus::reserved, at(8, 10), at(10, 14)), {}},
        {"ends a minute later", booked("2", "car-1", RentalStatus::reserved, at(8, 10), at(10, 14, 1)),
         "This car is out on contract QV-2026-0002."},
        {"cancelled", booked("3", "car-1", RentalStatus::cancelled, at(9, 10), at(12, 10)), {}},
        {"out since last week, due yesterday and not back", booked("4", "car-1", RentalStatus::open, at(3, 10), at(9, 10)),
         "This car is out on contract QV-2026-0004."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that the contract of the case before cannot cause the
        // clash.
        w = std::make_unique<RentWindow>();
        w->store(rentCar("car-1", "VW Golf", 30));
        w->store(c.other);
        RentalEditorOpening opening;
        opening.vehicle = rentCar("car-1", "VW Golf", 30);
        RentalEditor* editor = open(opening);
        ASSERT_TRUE(editor);
        auto* notice = child<QLabel>(editor, "clashNotice");
        // A hidden label counts as no notice whatever text it still holds. The save button must
        // agree with it: on without a notice, off with one.
        EXPECT_EQ(notice->isVisible() ? notice->text() : QString(), c.notice);
        EXPECT_EQ(child<QPushButton>(editor, "save")->isEnabled(), c.notice.isEmpty());
    }
    // The overdue car does not hold a reservation next week.
    w = std::make_unique<RentWindow>();
    w->store(rentCar("car-1", "VW Golf", 30));
    w->store(booked("4", "car-1", RentalStatus::open, at(3, 10), at(9, 10)));
    RentalEditorOpening nextWeek;
    nextWeek.vehicle = rentCar("car-1", "VW Golf", 30);
    nextWeek.startOn = QDate(2026, 3, 17);
    RentalEditor* editor = open(nextWeek);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(child<QLabel>(editor, "clashNotice")->isVisible());
}

TEST_F(RentalEditorTest, EditingKeepsTheBuyerAndTheDriverAndBookedExtrasThatStillExist)
{
    VehicleRental stored = booked("9", "car-1", RentalStatus::reserved, at(12, 10), at(15, 10));
    // The id names the buyer, Arben Gashi, while the name, ID number and phone below belong to the
    // driver, Driton Berisha. The form has to keep the two apart when it loads, when the buyer is
    // picked again and when it saves.
    stored.partnerId = QStringLiteral("p1");
    stored.partnerName = QStringLiteral("Driton Berisha");
    stored.idNumber = QStringLiteral("1203456789");
    stored.phone = QStringLiteral("049 000 000");
    stored.dailyRate = 28;
    // A stored extra carries its day count and price after the name, so its chip has to be found
    // by the part before them. "Navigator" is not among the extras this company offers.
    stored.extrasItems = {{QStringLiteral("Ulëse fëmije · 3 × 2,00 €"), 6}, {QStringLiteral("Navigator"), 5}};
    w->store(stored);
    RentalEditorOpening opening;
    opening.rental = stored;
    RentalEditor* editor = open(opening);
    ASSERT_TRUE(editor);
    EXPECT_EQ(titleOf(editor), QStringLiteral("QV-2026-0009"));
    EXPECT_FALSE(child<QLabel>(editor, "clashNotice")->isVisible()) << "a rental never clashes with itself";
    EXPECT_TRUE(child<QPushButton>(editor, "extra-Ulëse fëmije")->isChecked());
    EXPECT_FALSE(child<QPushButton>(editor, "extra-Zinxhirë")->isChecked());
    EXPECT_FALSE(child<QPushButton>(editor, "extra-Navigator")) << "an extra no longer offered has no chip";
    // The saved 28 stays, although car-1 now costs 30 a day.
    EXPECT_EQ(textOf(editor, "pricePerDay"), QStringLiteral("28,00"));
    // The buyer comes back with the rental; the driver keeps the saved details.
    ASSERT_TRUE(runEventsUntil([&] { return child<PartnerPickerField>(editor, "customer")->value().has_value(); }));
    EXPECT_EQ(child<PartnerPickerField>(editor, "customer")->value()->id, QStringLiteral("p1"));
    EXPECT_EQ(textOf(editor, "customerName"), QStringLiteral("Driton Berisha"));

    // Picking the buyer again keeps a driver who is someone else; the buyer's details fill only
    // what is empty.
    chooseCustomer(editor, QStringLiteral("Arben Gashi"));
    EXPECT_EQ(textOf(editor, "customerName"), QStringLiteral("Driton Berisha"));
    EXPECT_EQ(textOf(editor, "idNumber"), QStringLiteral("1203456789"));
    EXPECT_EQ(textOf(editor, "phone"), QStringLiteral("049 000 000"));
    // The stored rental has no licence number, so this one field is filled from the buyer; the
    // three above already had a value and keep it.
    EXPECT_EQ(textOf(editor, "driverLicense"), QStringLiteral("KS-777"));

    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return w->closed == 1; }));
    const VehicleRental saved = w->rental(QStringLiteral("9")).value();
    EXPECT_EQ(saved.status, RentalStatus::reserved);
    EXPECT_EQ(saved.number, QStringLiteral("QV-2026-0009"));
    EXPECT_EQ(saved.partnerId, QStringLiteral("p1"));
    EXPECT_EQ(saved.partnerName, QStringLiteral("Driton Berisha"));
    EXPECT_EQ(saved.dailyRate, 28);
    ASSERT_EQ(saved.extrasItems.size(), 1) << "the extra no longer offered is dropped";
    // The line is written anew on saving: 12 to 15 March is three days, 3 × 2 = 6. formatMoney()
    // builds the expected text, so the test follows the app's own money format.
    EXPECT_EQ(saved.extrasItems[0].name, QStringLiteral("Ulëse fëmije · 3 × ") + formatMoney(2)) << "priced again for its days";
    EXPECT_DOUBLE_EQ(saved.extrasItems[0].amount, 6);
    EXPECT_TRUE(w->pdf->printed.isEmpty()) << "a reservation prints nothing";
}

// A reservation saved with a buyer and another driver came back with "Customer" empty, so handing
// it over refused with "Required" out of sight; picking the buyer again replaced the driver.
TEST_F(RentalEditorTest, AReservationSavedWithABuyerAndADriverIsHandedOverAfterReopening)
{
    RentalEditorOpening opening;
    opening.reserve = true;
    opening.startOn = QDate(2026, 3, 12);
    opening.vehicle = rentCar("car-1", "VW Golf", 30);
    RentalEditor* editor = open(opening);
    ASSERT_TRUE(editor);
    chooseCustomer(editor, QStringLiteral("Arben Gashi"));
    // Typed after the buyer is picked, so the driver's name and licence replace whatever the pick
    // put into those fields.
    type(editor, "customerName", QStringLiteral("Driton Berisha"));
    type(editor, "driverLicense", QStringLiteral("KS-123"));
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    // Waits for the stored rental as well as for the closing, because the next step reads it from
    // the store.
    ASSERT_TRUE(runEventsUntil([&] { return w->closed == 1 && w->rentals().size() == 1; }));

    // Opened again as the calendar and the contracts list open it: from the stored rental.
    RentalEditorOpening again;
    again.rental = w->rentals().value(0);
    editor = open(again);
    ASSERT_TRUE(editor);
    // A QPointer turns null when the widget is destroyed. The field is looked at again after the
    // form has closed, when it may be gone.
    QPointer<PartnerPickerField> buyer = child<PartnerPickerField>(editor, "customer");
    ASSERT_TRUE(runEventsUntil([&] { return buyer->value().has_value(); }));
    // The field may elide the name at a narrow width: the buyer it holds is what counts.
    EXPECT_EQ(buyer->value()->name, QStringLiteral("Arben Gashi"));
    // An elided text ends in one ellipsis character; without it the rest must be the beginning of
    // the full name.
    EXPECT_TRUE(QStringLiteral("Arben Gashi").startsWith(buyer->field()->input()->text().chopped(1))
                || buyer->field()->input()->text() == QStringLiteral("Arben Gashi"));
    EXPECT_EQ(textOf(editor, "customerName"), QStringLiteral("Driton Berisha"));
    QTest::mouseClick(child<QPushButton>(editor, "modeHandOver"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    // The same window counts both closings, so the second form brings the count to 2.
    ASSERT_TRUE(runEventsUntil([&] { return w->closed == 2; }));
    EXPECT_TRUE(buyer.isNull() || buyer->field()->errorText().isEmpty());
    const VehicleRental handedOver = w->rentals().value(0);
    EXPECT_EQ(handedOver.status, RentalStatus::open);
    EXPECT_EQ(handedOver.partnerId, QStringLiteral("p1"));
    EXPECT_EQ(handedOver.partnerName, QStringLiteral("Driton Berisha"));
    // KS-123 is the driver's licence. KS-777 here would mean that the buyer's details had replaced
    // his.
    EXPECT_EQ(handedOver.driverLicense, QStringLiteral("KS-123"));
}

// The first field that stops a save is scrolled into view: its message was shown above the
// visible part of the form.
TEST_F(RentalEditorTest, ASaveThatIsRefusedShowsTheFieldThatStopsIt)
{
    // The window is made low before the form opens, so that the form has to scroll.
    w->window.resize(1280, 560);
    RentalEditorOpening opening;
    opening.vehicle = rentCar("car-1", "VW Golf", 30);
    RentalEditor* editor = open(opening);
    ASSERT_TRUE(editor);
    auto* scroll = editor->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the form must be taller than its view for this test";
    // Starts from the bottom, where the buyer is out of view. The car is already chosen, which
    // leaves the buyer as the first field to stop the save.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    drainEvents();
    auto* buyer = child<PartnerPickerField>(editor, "customer");
    EXPECT_EQ(buyer->field()->errorText(), QStringLiteral("Required"));
    const QRect shown = scroll->viewport()->rect();
    // The field's rectangle in the viewport's own coordinates, so contains() demands that it be
    // visible as a whole. From here on `field` is this rectangle and hides the helper of the same
    // name.
    const QRect field(buyer->mapTo(scroll->viewport(), QPoint(0, 0)), buyer->size());
    EXPECT_TRUE(shown.contains(field)) << "the buyer at " << field.y() << " in a view " << shown.height() << " high";
}

TEST_F(RentalEditorTest, HandOverNeedsTheLicenceAndAReadablePrice)
{
    RentalEditor* editor = open();
    ASSERT_TRUE(editor);
    // Nothing has been filled in. One press must mark the car, the driver's name and the licence
    // together, not just the first of them.
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(child<QLabel>(editor, "vehicleError")->text(), QStringLiteral("Required"));
    EXPECT_TRUE(child<QLabel>(editor, "vehicleError")->isVisible());
    EXPECT_EQ(field(editor, "customerName")->errorText(), QStringLiteral("Required"));
    EXPECT_EQ(field(editor, "driverLicense")->errorText(), QStringLiteral("Required"));
    chooseCar(editor, QStringLiteral("car-1"));
    // The field takes letters while typing; that the price cannot be read is reported on saving.
    type(editor, "pricePerDay", QStringLiteral("abc"));
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(child<QLabel>(editor, "vehicleError")->isVisible());
    EXPECT_EQ(field(editor, "pricePerDay")->errorText(), QStringLiteral("Not a valid number"));
    EXPECT_TRUE(w->rentals().isEmpty());
    // A reservation does not need the licence.
    QTest::mouseClick(child<QPushButton>(editor, "modeReserve"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(editor, "save"), Qt::LeftButton);
    drainEvents();
    // The licence was marked "Required" by the hand-over attempt above, so an empty error here
    // shows that the mark went away in reservation mode.
    EXPECT_TRUE(field(editor, "driverLicense")->errorText().isEmpty());
}

// Two quick presses on the save button: the button is off while the first save runs and the id
// made on the first press is kept, so one rental is stored and one contract printed.
TEST_F(RentalEditorTest, ADoubleClickStoresOneRentalAndPrintsOneContract)
{
    RentalEditorOpening opening;
    opening.vehicle = rentCar("car-1", "VW Golf", 30);
    RentalEditor* editor = open(opening);
    ASSERT_TRUE(editor);
    chooseCustomer(editor, QStringLiteral("Arben Gashi"));
    child<QPushButton>(editor->findChild<QWidget*>(QStringLiteral("extras")), "extra-Zinxhirë")->click();
    auto* save = child<QPushButton>(editor, "save");
    // click() does nothing on a disabled button, and the test runs no events between the two
    // calls, so the second press comes as early as it can.
    save->click();
    save->click();
    ASSERT_TRUE(runEventsUntil([&] { return w->closed == 1; }));
    ASSERT_TRUE(runEventsUntil([&] { return w->rentals().size() == 1; }));
    // Gives a second save or print that is still on its way time to arrive, so that the counts
    // below would show it.
    drainEvents();
    const QList<VehicleRental> stored = w->rentals();
    ASSERT_EQ(stored.size(), 1);
    const VehicleRental& r = stored[0];
    EXPECT_EQ(r.number, QStringLiteral("QV-2026-00001"));
    EXPECT_EQ(r.status, RentalStatus::open);
    EXPECT_EQ(r.partnerId, QStringLiteral("p1"));
    EXPECT_EQ(r.kmOut, 45000);
    EXPECT_EQ(r.kmLimit, 250);
    EXPECT_EQ(r.fuelOut, QStringLiteral("4/4"));
    EXPECT_DOUBLE_EQ(r.deposit, 150);
    EXPECT_EQ(r.extrasItems, (QList<ExtraLine>{{QStringLiteral("Zinxhirë"), 4.5}}));
    ASSERT_EQ(w->pdf->printed.size(), 1);
    EXPECT_EQ(w->pdf->printed[0].name, QStringLiteral("Kontrata-QV-2026-00001.pdf"));
}
