/*
 * Drives the sell, service and edit dialogs of a rental car as a user would, with key presses and
 * clicks, and then reads the stored car back. Each test opens a RentWindow, puts the cars and
 * partners it needs in the store, opens a dialog and finds its inputs by object name. Saving is
 * asynchronous, so the tests wait for the window's count of closed dialogs, or for a message,
 * before they look at the store. Input that fails validation is checked the other way round: the
 * error stands at the field and the dialog stays open.
 */
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"
#include "rent_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// Searches the whole subtree by object name and gives null when nothing matches. Most callers use
// the result at once, so a renamed widget ends the run there; where a widget may rightly be
// absent, as with backOnRoad, the pointer itself is tested.
template <class W = QWidget>
W* childOf(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromUtf8(name));
}

// Replaces the field's text through real key events, so whatever the form does on typing happens
// here too. The old text is selected and deleted first because keyClicks inserts at the cursor. An
// empty text therefore just clears the field.
void typeInto(QWidget* form, const char* name, const QString& text)
{
    QLineEdit* input = childOf<TextFormField>(form, name)->input();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
}

// Formatted amounts carry a no-break space before the euro sign; it becomes an ordinary one so
// that the expected strings can be written plainly.
QString plain(QString text) { return text.replace(QChar(0xa0), QLatin1Char(' ')); }

// The summary's lines as "label = value".
QStringList summaryOf(QWidget* form)
{
    QStringList lines;
    // The loop visits every descendant, nested ones included. Taking sumLabel only as a direct
    // child means that just the widget holding it counts as a line; otherwise its outer containers
    // would report the same line again.
    for (QWidget* line : childOf<QWidget>(form, "saleSummary")->findChildren<QWidget*>())
        if (auto* label = line->findChild<QLabel*>(QStringLiteral("sumLabel"), Qt::FindDirectChildrenOnly))
            lines << label->text() + QStringLiteral(" = ") + plain(line->findChild<QLabel*>(QStringLiteral("sumValue"))->text());
    return lines;
}

QString resultOf(QWidget* form) { return plain(childOf<QWidget>(form, "saleResult")->findChild<QLabel*>(QStringLiteral("sumValue"))->text()); }

// The book value these dialogs show is cost less accumulated: 20.000 and 8.000 give 12.000.
FixedAsset carWith(double cost, double accumulated)
{
    FixedAsset car = rentCar();
    car.cost = cost;
    car.accumulated = accumulated;
    return car;
}

Company vatCompany(bool vat)
{
    Company c = rentCompany();
    c.isVatRegistered = vat;
    return c;
}

// Reads from the repository and not from the dialog, so it shows what was really saved. It waits
// for the answer, and the optional is empty when there is no such car in company c1.
std::optional<FixedAsset> storedCar(RentWindow& w, const QString& id)
{
    return merivane::testing::await(w.container->read(assetsRepositoryProvider)->getById(QStringLiteral("c1"), id));
}

} // namespace

TEST(SellDialog, TheSummaryShowsTheBookValueAndTheResultAsTheBooksWillHaveIt)
{
    struct Case {
        const char* name;
        bool vat;
        const char* price;
        const char* result;
    };
    // The book value is 12.000 in each case, and a missing price counts as 0, hence -12.000.
    // Prices are typed both bare and with a dot for thousands and a comma for cents. A result of
    // zero carries a plus sign.
    for (const Case& c : {Case{"before a price is typed", false, "", "-12.000,00 €"},
                          Case{"below the book value", false, "10000", "-2.000,00 €"},
                          Case{"at the book value", false, "12.000,00", "+0,00 €"},
                          Case{"above it", false, "12.500,50", "+500,50 €"},
                          // VAT-registered: 11.800,00 brings 10.000,00 of revenue against 12.000,00.
                          Case{"VAT-registered, net of VAT", true, "11.800,00", "-2.000,00 €"}}) {
        SCOPED_TRACE(c.name);
        // A new window for each case, because the company's VAT setting is given when the window
        // is made.
        RentWindow w(vatCompany(c.vat));
        auto* form = w.open<VehicleSaleForm>(showSellDialog(&w.window, carWith(20000, 8000)));
        ASSERT_TRUE(form);
        EXPECT_EQ(childOf<QLabel>(form, "dialogTitle")->text(), QStringLiteral("Sell the car · VW Golf · 01-car-1-KS"));
        // Looks at the first character: for an empty price nothing is typed, so the summary is
        // seen as the dialog first shows it.
        if (*c.price)
            typeInto(form, "salePrice", QString::fromUtf8(c.price));
        EXPECT_EQ(resultOf(form), QString::fromUtf8(c.result));
        // The list is compared whole, so the order of the lines and the absence of further ones
        // are checked as well.
        EXPECT_EQ(summaryOf(form), (QStringList{"Cost = 20.000,00 €", "Accumulated = 8.000,00 €", "Book value = 12.000,00 €",
                                                "Result of the sale = " + QString::fromUtf8(c.result)}));
    }
}

TEST(SellDialog, SellsOnlyToAChosenPartnerAndTellsTheInvoice)
{
    RentWindow w;
    // The car and the partner have to be in the store before the dialog opens: the sale is written
    // to the stored car, and the partner is picked by name later on.
    w.store(rentCar());
    w.store(customer("p1", "Auto Shala"));
    auto* form = w.open<VehicleSaleForm>(showSellDialog(&w.window, rentCar()));
    ASSERT_TRUE(form);
    EXPECT_EQ(childOf<DateOnlyField>(form, "saleDate")->value(), rentNow.date());
    EXPECT_TRUE(childOf<QPushButton>(form, "payment-bank")->isChecked());
    // The dot separates thousands, so this is 9500 and not 9.5; the stored soldPrice below
    // confirms it.
    typeInto(form, "salePrice", QStringLiteral("9.500"));
    typeInto(form, "buyer", QStringLiteral("Auto Shala"));
    auto* sell = childOf<QPushButton>(form, "sell");
    // First attempt, with a buyer typed as free text only. It must stop at the partner field and
    // leave the stored car unsold.
    sell->click();
    drainEvents();
    EXPECT_EQ(childOf<PartnerPickerField>(form, "buyerPartner")->field()->errorText(), QStringLiteral("Required"))
        << "a typed buyer is no chosen partner";
    EXPECT_FALSE(storedCar(w, QStringLiteral("car-1"))->isDisposed);

    // Emptied first, since the same name was typed above: the text found there afterwards can only
    // come from choosing the partner.
    typeInto(form, "buyer", QString());
    choosePartner(childOf<PartnerPickerField>(form, "buyerPartner"), QStringLiteral("Auto Shala"));
    EXPECT_EQ(childOf<TextFormField>(form, "buyer")->text(), QStringLiteral("Auto Shala"));
    childOf<QPushButton>(form, "payment-later")->click();
    sell->click();
    // The sale finishes some time after the click. The assertion ends the test if the dialog never
    // closes, so the store is not read too early.
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    // The invoice number is left open in the pattern, as only its presence matters. The message is
    // looked up on the window because the dialog that started the sale is closed by now.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Invoice \\S+ written; the car is in the archive\\.$"))
                    .match(currentSnackBarText(&w.window))
                    .hasMatch())
        << currentSnackBarText(&w.window).toStdString();
    const FixedAsset sold = storedCar(w, QStringLiteral("car-1")).value();
    EXPECT_TRUE(sold.isDisposed);
    EXPECT_EQ(sold.soldPrice, 9500.0);
    EXPECT_EQ(sold.soldTo, QStringLiteral("Auto Shala"));
}

// Goes through two kinds of failure in one dialog: a price that is no number, caught at its field,
// and then a sale turned down because the stored car is already disposed. After both, the dialog
// must still be there for another try.
TEST(SellDialog, AFailedSaleKeepsTheDialogOpenWithTheError)
{
    RentWindow w;
    FixedAsset gone = rentCar();
    gone.isDisposed = true; // sold already in the store
    w.store(gone);
    w.store(customer("p1", "Auto Shala"));
    // The dialog gets a fresh car that is not disposed, while the store holds the sold one. It
    // works from an outdated copy, so the refusal has to come from the state in the store.
    auto* form = w.open<VehicleSaleForm>(showSellDialog(&w.window, rentCar()));
    ASSERT_TRUE(form);
    typeInto(form, "salePrice", QStringLiteral("abc"));
    choosePartner(childOf<PartnerPickerField>(form, "buyerPartner"), QStringLiteral("Auto Shala"));
    childOf<QPushButton>(form, "sell")->click();
    drainEvents();
    EXPECT_EQ(childOf<TextFormField>(form, "salePrice")->errorText(), QStringLiteral("Not a valid number"));
    typeInto(form, "salePrice", QStringLiteral("9000"));
    childOf<QPushButton>(form, "sell")->click();
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(form).isEmpty(); }));
    // Only the end of the message is compared; what stands before it is left open. It is looked up
    // on the form, which is still open, and not on the window.
    EXPECT_TRUE(currentSnackBarText(form).endsWith(QStringLiteral(" has been sold or disposed of already; it is not sold again.")))
        << currentSnackBarText(form).toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(w.closed, 0);
}

// One car goes through a whole service period: a first dialog with the default date, a second one
// on the stored period, and the button that ends it. Each step starts from what the one before it
// stored.
TEST(ServiceDialog, StartsThreeDaysAheadOrAtTheStoredDateAndStoresTheTrimmedReason)
{
    RentWindow w;
    w.store(rentCar());
    auto* form = w.open<VehicleServiceForm>(showServiceDialog(&w.window, rentCar()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->until(), QDate(2026, 3, 13)) << "10 March 14:07 plus 72 hours";
    EXPECT_FALSE(childOf<QPushButton>(form, "backOnRoad")) << "not in service";
    // The blanks around the word are there on purpose: the stored note must come back without
    // them.
    typeInto(form, "serviceReason", QStringLiteral("  brakes  "));
    childOf<QPushButton>(form, "save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    FixedAsset inService = storedCar(w, QStringLiteral("car-1")).value();
    EXPECT_EQ(inService.serviceUntil, QDate(2026, 3, 13));
    EXPECT_EQ(inService.serviceNote, QStringLiteral("brakes"));

    // A week later than the default of 13 March, so the date shown by the second dialog can only
    // come from the car.
    inService.serviceUntil = QDate(2026, 3, 20);
    w.store(inService);
    form = w.open<VehicleServiceForm>(showServiceDialog(&w.window, inService));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->until(), QDate(2026, 3, 20));
    EXPECT_EQ(childOf<TextFormField>(form, "serviceReason")->text(), QStringLiteral("brakes"));
    ASSERT_TRUE(childOf<QPushButton>(form, "backOnRoad"));
    childOf<QPushButton>(form, "backOnRoad")->click();
    // The count runs on over both dialogs of this window, so the second close makes it 2.
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 2; }));
    const FixedAsset back = storedCar(w, QStringLiteral("car-1")).value();
    // Ending the service clears the date and the reason together.
    EXPECT_FALSE(back.serviceUntil.has_value());
    EXPECT_TRUE(back.serviceNote.isEmpty());
}

TEST(VehicleEditor, ANewCarKeepsItsDefaultsAndStoresPlateAndVinInCapitals)
{
    Company company = rentCompany();
    // The class choices come from the company's settings and are expected in the same order. None
    // is selected at first, and a car saved that way has an empty class.
    company.rentalSettings.classes = {QStringLiteral("Mini"), QStringLiteral("SUV"), QStringLiteral("Premium")};
    RentWindow w(company);
    auto* editor = w.open<VehicleEditor>(showVehicleEditor(&w.window));
    ASSERT_TRUE(editor);
    EXPECT_EQ(childOf<QLabel>(editor, "dialogTitle")->text(), QStringLiteral("New vehicle"));
    QComboBox* classes = childOf<ChoiceField>(editor, "vehicleClass")->combo();
    QStringList offered;
    for (int i = 0; i < classes->count(); ++i)
        offered << classes->itemText(i);
    EXPECT_EQ(offered, company.rentalSettings.classes);
    EXPECT_EQ(classes->currentIndex(), -1);

    typeInto(editor, "makeModel", QStringLiteral(" Dacia Duster "));
    typeInto(editor, "plate", QStringLiteral(" 01-abc-12 "));
    EXPECT_EQ(childOf<TextFormField>(editor, "plate")->text(), QStringLiteral(" 01-ABC-12 ")) << "typed in capitals";
    // setText does not send textEdited as key presses do, so the VIN arrives here without being
    // typed. The stored value must still be trimmed and in capitals.
    childOf<TextFormField>(editor, "vin")->input()->setText(QStringLiteral(" kx7p2m9 "));
    // Both amounts are emptied to show that they are required: the save must report both fields
    // and leave the dialog open.
    typeInto(editor, "dailyRate", QString());
    typeInto(editor, "cost", QString());
    childOf<QPushButton>(editor, "save")->click();
    drainEvents();
    EXPECT_EQ(childOf<TextFormField>(editor, "dailyRate")->errorText(), QStringLiteral("Required"));
    EXPECT_EQ(childOf<TextFormField>(editor, "cost")->errorText(), QStringLiteral("Required"));
    EXPECT_EQ(w.closed, 0);

    typeInto(editor, "dailyRate", QStringLiteral("35"));
    typeInto(editor, "cost", QStringLiteral("16.500"));
    childOf<QPushButton>(editor, "save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    // The new car's id is not known here, so the list is read in place of a single car. A stream
    // without a value gives an empty list, which the size check then reports.
    const QList<FixedAsset> assets = w.container->read(assetsStreamProvider).valueOr({});
    ASSERT_EQ(assets.size(), 1);
    const FixedAsset& car = assets.first();
    EXPECT_EQ(car.name, QStringLiteral("Dacia Duster"));
    EXPECT_EQ(car.plate, QStringLiteral("01-ABC-12"));
    EXPECT_EQ(car.vin, QStringLiteral("KX7P2M9"));
    // From here on come values nobody typed: they are the editor's own defaults, with the
    // fixture's current day as the purchase date.
    EXPECT_EQ(car.fuelType, QStringLiteral("Benzinë"));
    EXPECT_EQ(car.gearbox, QStringLiteral("Manual"));
    EXPECT_EQ(car.seats, 5);
    EXPECT_EQ(car.usefulLifeYears, 5);
    EXPECT_EQ(car.account, QStringLiteral("0400"));
    EXPECT_EQ(car.category, AssetCategory(AssetCategory::vehicles));
    EXPECT_FALSE(car.odometer.has_value());
    EXPECT_EQ(car.purchaseDate, rentNow.date());
    EXPECT_DOUBLE_EQ(car.cost, 16500);
    EXPECT_DOUBLE_EQ(car.dailyRate, 35);
    EXPECT_TRUE(car.vehicleClass.isEmpty());
    EXPECT_FALSE(car.id.isEmpty());
}

// The car is given values that differ from the editor's defaults, such as account 0410 where a new
// car gets 0400. A save that rebuilt the car from defaults would therefore show up in the
// comparisons.
TEST(VehicleEditor, EditingKeepsTheBookFieldsAndTheServicePeriod)
{
    RentWindow w;
    FixedAsset car = rentCar();
    car.account = QStringLiteral("0410");
    car.residualValue = 1000;
    car.accumulated = 4200;
    car.depreciatedThrough = QDate(2026, 2, 1);
    car.serviceUntil = QDate(2026, 3, 12);
    car.serviceNote = QStringLiteral("Gomat");
    car.fuelType = QStringLiteral("Naftë");
    car.gearbox = QStringLiteral("Automatik");
    car.seats = 7;
    car.usefulLifeYears = 4;
    car.vehicleClass = QStringLiteral("SUV");
    car.isDisposed = true; // a stale sale is cleared by saving
    car.soldTo = QStringLiteral("Someone");
    car.soldPrice = 5;
    w.store(car);
    auto* editor = w.open<VehicleEditor>(showVehicleEditor(&w.window, car));
    ASSERT_TRUE(editor);
    EXPECT_EQ(childOf<QLabel>(editor, "dialogTitle")->text(), QStringLiteral("VW Golf · 01-car-1-KS"));
    EXPECT_EQ(childOf<TextFormField>(editor, "dailyRate")->text(), QStringLiteral("30,00"));
    // The odometer is shown as a bare whole number, while the rate has two decimals.
    EXPECT_EQ(childOf<TextFormField>(editor, "odometer")->text(), QStringLiteral("45000"));
    EXPECT_EQ(childOf<ChoiceField>(editor, "fuelType")->value(), QStringLiteral("Naftë"));
    EXPECT_EQ(childOf<ChoiceField>(editor, "vehicleClass")->value(), QStringLiteral("SUV"));
    // Neither text is a number, yet the save goes through, unlike an empty rate or cost. The seats
    // end up empty, and the useful life becomes 5, the default, not the 4 the car had before.
    typeInto(editor, "seats", QStringLiteral("many"));
    typeInto(editor, "usefulLife", QStringLiteral("x"));
    childOf<QPushButton>(editor, "save")->click();
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    const FixedAsset saved = storedCar(w, QStringLiteral("car-1")).value();
    EXPECT_EQ(saved.account, QStringLiteral("0410"));
    EXPECT_DOUBLE_EQ(saved.residualValue, 1000);
    EXPECT_DOUBLE_EQ(saved.accumulated, 4200);
    EXPECT_EQ(saved.depreciatedThrough, QDate(2026, 2, 1));
    EXPECT_EQ(saved.serviceUntil, QDate(2026, 3, 12));
    EXPECT_EQ(saved.serviceNote, QStringLiteral("Gomat"));
    EXPECT_EQ(saved.gearbox, QStringLiteral("Automatik"));
    EXPECT_FALSE(saved.isDisposed);
    EXPECT_FALSE(saved.soldPrice.has_value());
    EXPECT_TRUE(saved.soldTo.isEmpty());
    EXPECT_FALSE(saved.seats.has_value()) << "not a whole number";
    EXPECT_EQ(saved.usefulLifeYears, 5);
}
