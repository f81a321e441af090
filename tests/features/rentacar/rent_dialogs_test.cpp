/*
 * Drives the return and handover dialogs through typed keys and button clicks, against an
 * in-memory store. A test stores the records it needs, opens a form through RentWindow, and reads
 * the previewed days, totals and notes from child widgets found by object name. Saving goes on
 * through the event loop, so a test that saves waits for the dialog's task to end or for an error
 * message before it looks at the result. The fixture's clock, 10 March 14:07, is the return moment
 * unless a test picks another.
 */
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/rentacar/presentation/rent_dialogs.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "rent_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// Searches the whole tree below `parent`, not just direct children. The result is null when no
// widget has both the name and the type, and tests use that to check that a line is absent.
template <class W = QWidget>
W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromUtf8(name));
}

// Real key events make the field react as it does to a user. Selecting all and pressing Backspace
// first removes a prefilled value, which the new text would otherwise be mixed with.
void type(QWidget* form, const char* name, const QString& text)
{
    QLineEdit* input = child<TextFormField>(form, name)->input();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
}

QStringList infoOf(QWidget* form)
{
    QStringList lines;
    for (QLabel* label : child<QWidget>(form, "returnInfo")->findChildren<QLabel*>(QStringLiteral("infoText")))
        lines << label->text();
    return lines;
}

// The total is the last line of the quote box, after the days and extras. Amounts contain no-break
// spaces, which are turned into plain ones so that tests can compare with ordinary strings.
QString totalOf(QWidget* form)
{
    const QList<QWidget*> lines = child<QWidget>(form, "quoteBox")->findChildren<QWidget*>(QStringLiteral("sumLine"));
    return lines.last()->findChild<QLabel*>(QStringLiteral("sumValue"))->text().replace(QChar(0xa0), QLatin1Char(' '));
}

// Out for three days from 8 March 14:00, due 11 March 14:00; the clock says 10 March 14:07.
VehicleRental outFor3Days()
{
    VehicleRental r;
    r.id = QStringLiteral("r1");
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-00005");
    r.assetId = QStringLiteral("car-1");
    r.partnerName = QStringLiteral("Arben Gashi");
    r.status = RentalStatus::open;
    r.pickedAt = QDateTime(QDate(2026, 3, 8), QTime(14, 0));
    r.dueAt = QDateTime(QDate(2026, 3, 11), QTime(14, 0));
    r.dailyRate = 30;
    r.kmOut = 10000;
    r.fuelOut = QStringLiteral("3/4");
    return r;
}

FiscalDevice device(const char* status)
{
    FiscalDevice d;
    d.id = QStringLiteral("fd-1");
    d.companyId = QStringLiteral("c1");
    d.status = QString::fromLatin1(status);
    return d;
}

// `r` goes to the dialog as given and is not stored here; a test that saves must store it first.
RentalReturnForm* openReturn(RentWindow& w, const VehicleRental& r)
{
    return w.open<RentalReturnForm>(showReturnDialog(&w.window, r, rentCar()));
}

} // namespace

TEST(ReturnDialog, ThePreviewCountsDaysToTheReturnAndWarnsOverTheLimit)
{
    RentWindow w;
    VehicleRental r = outFor3Days();
    // The limit covers the whole rental, not one day.
    r.kmLimit = 600;
    RentalReturnForm* form = openReturn(w, r);
    ASSERT_TRUE(form);
    EXPECT_EQ(child<QLabel>(form, "dialogTitle")->text(), QStringLiteral("Return the car · VW Golf · 01-car-1-KS"));
    EXPECT_EQ(child<ChoiceField>(form, "fuelIn")->value(), QStringLiteral("3/4"));
    EXPECT_EQ(child<TextFormField>(form, "kmIn")->findChild<QLabel*>(QStringLiteral("fieldLine"))->text(), QStringLiteral("Km at handover 10000"));
    EXPECT_TRUE(child<QPushButton>(form, "paymentCash")->isChecked());

    auto daysLine = [&] {
        return child<QWidget>(form, "quoteBox")->findChild<QLabel*>(QStringLiteral("sumLabel"))->text().replace(QChar(0xa0), QLatin1Char(' '));
    };
    // From 8 March 14:00 to 10 March 14:07 is two days and seven minutes, and a started day counts
    // in full.
    EXPECT_EQ(daysLine(), QStringLiteral("3 days × 30,00 €")) << "returned now, within the third day";
    struct Case {
        const char* name;
        QDateTime returned;
        QString days;
    };
    // 16:00 on 11 March is three days and two hours after the pickup, so a fourth day is charged;
    // 13:00 is one hour short of three days and stays at three.
    for (const Case& c : {Case{"two hours late", QDateTime(QDate(2026, 3, 11), QTime(16, 0)), "4 days × 30,00 €"},
                          Case{"an hour early in the third day", QDateTime(QDate(2026, 3, 11), QTime(13, 0)), "3 days × 30,00 €"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pickMoment(child<DateTimeField>(form, "returnTime"), c.returned));
        EXPECT_EQ(daysLine(), c.days);
        // The first seven characters are just the count, such as "4 days ", which leaves the
        // formatting of the amounts out of the comparison.
        EXPECT_TRUE(infoOf(form).value(0).contains(c.days.left(7))) << infoOf(form).value(0).toStdString();
    }

    // 10650 less the 10000 at handover is 650 km, 50 more than the limit of 600.
    type(form, "kmIn", QStringLiteral("10650"));
    EXPECT_EQ(child<QLabel>(form, "overLimit")->text(), QStringLiteral("50 km over the limit"));
    EXPECT_TRUE(child<QLabel>(form, "overLimit")->isVisible());
    type(form, "kmIn", QStringLiteral("9000"));
    EXPECT_FALSE(child<QLabel>(form, "overLimit")->isVisible()) << "a reading below the handover";
}

TEST(ReturnDialog, TheAnnouncedTotalIsTheSale)
{
    RentWindow w;
    w.store(rentCar());
    VehicleRental r = outFor3Days();
    r.pickedAt = QDateTime(QDate(2026, 3, 8), QTime(14, 30));
    // The return at 14:07 falls 23 minutes before the due time, so two days are charged.
    r.dueAt = QDateTime(QDate(2026, 3, 10), QTime(14, 30)); // two days, returned on time at 14:07
    r.dailyRate = 47.5;
    r.discountPercent = 10;
    r.extrasItems = {{QStringLiteral("Ulëse fëmije"), 6}};
    r.paymentMethod = QStringLiteral("card");
    w.store(r);
    RentalReturnForm* form = openReturn(w, r);
    ASSERT_TRUE(form);
    EXPECT_TRUE(child<QPushButton>(form, "paymentCard")->isChecked());
    type(form, "extras", QStringLiteral("4"));
    EXPECT_EQ(child<TextFormField>(form, "extras")->text(), QStringLiteral("4"));
    // Two days at 47,50 are 95,00, less 10 percent 85,50. The listed extra of 6 and the typed 4
    // are added in full, as the discount does not touch extras: 95,50.
    EXPECT_EQ(totalOf(form), QStringLiteral("95,50 €"));
    EXPECT_EQ(infoOf(form).value(0).replace(QChar(0xa0), QLatin1Char(' ')),
              QStringLiteral("A paid sales invoice is written for 95,50 € (2 days × 47,50 €, plus extras)."));
    EXPECT_EQ(infoOf(form).size(), 2) << "no fiscal device, no deposit";

    QTest::mouseClick(child<QPushButton>(form, "save"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    const VehicleRental closed = w.rental(QStringLiteral("r1")).value();
    EXPECT_EQ(closed.status, RentalStatus::closed);
    ASSERT_TRUE(closed.invoiceId);
    // The invoice is read back from its repository, so the check covers what was stored and not
    // what the dialog displayed.
    const std::optional<Invoice> sale = merivane::testing::await(w.container->read(invoicesRepositoryProvider)->getById(QStringLiteral("c1"), *closed.invoiceId));
    ASSERT_TRUE(sale);
    EXPECT_NEAR(sale->gross(), 95.50, 0.005);
    EXPECT_EQ(currentSnackBarText(&w.window), QStringLiteral("Contract QV-2026-00005 closed; the sale is in the books, no fiscal device."));
}

TEST(ReturnDialog, OutcomesOfTheTill)
{
    struct Case {
        const char* name;
        const char* deviceStatus; // empty: no device
        QString failure;
        double deposit;
        bool fiscalLine;
        QString message;
    };
    // The till is used only with an active device. When the receipt fails the sale stays, so in
    // all three cases the rental ends closed and has an invoice; just the message differs.
    const Case cases[] = {
        {"device not active", "pending", {}, 0, false, "Contract QV-2026-00005 closed; the sale is in the books, no fiscal device."},
        {"coupon issued", "active", {}, 150, true, "Contract QV-2026-00005 closed, coupon coupon-77."},
        {"receipt failed after the sale was stored", "active", "SEF down", 0, true,
         "Contract QV-2026-00005 closed; the sale is saved, but the fiscal receipt failed: SEF down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RentWindow w;
        w.store(rentCar());
        w.store(fiscalDevicesRepositoryProvider, device(c.deviceStatus));
        // The failure has to be set before the save, because the fake till looks at it when the
        // receipt is asked for.
        w.till->failure = c.failure;
        VehicleRental r = outFor3Days();
        r.deposit = c.deposit;
        w.store(r);
        RentalReturnForm* form = openReturn(w, r);
        ASSERT_TRUE(form);
        EXPECT_EQ(child<QWidget>(form, "infoFiscal") != nullptr, c.fiscalLine);
        EXPECT_EQ(child<QWidget>(form, "infoDeposit") != nullptr, c.deposit > 0);
        QTest::mouseClick(child<QPushButton>(form, "save"), Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
        EXPECT_EQ(currentSnackBarText(&w.window), c.message);
        const VehicleRental closed = w.rental(QStringLiteral("r1")).value();
        EXPECT_EQ(closed.status, RentalStatus::closed);
        EXPECT_TRUE(closed.invoiceId.has_value());
    }
}

TEST(ReturnDialog, AFailedCloseKeepsTheDialogOpenWithTheError)
{
    RentWindow w;
    w.store(rentCar());
    VehicleRental r = outFor3Days();
    // The store holds a closed rental while the form is opened from an open copy, as if the
    // contract had been closed elsewhere in the meantime. The refusal therefore comes on saving,
    // not on opening.
    r.status = RentalStatus::closed; // closed already in the store
    w.store(r);
    RentalReturnForm* form = openReturn(w, outFor3Days());
    ASSERT_TRUE(form);
    QTest::mouseClick(child<QPushButton>(form, "save"), Qt::LeftButton);
    // The error appears on the form itself, while the messages after a successful close appear on
    // the window behind it.
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(form).isEmpty(); }));
    EXPECT_TRUE(currentSnackBarText(form).contains(QStringLiteral("not open")));
    EXPECT_TRUE(form->isVisible());
    // The dialog's task has not ended, so the user can still correct or cancel.
    EXPECT_EQ(w.closed, 0);
}

TEST(HandoverDialog, StartsFromTheOdometerAndPrintsTheOpenedRental)
{
    RentWindow w;
    w.store(rentCar());
    VehicleRental r = outFor3Days();
    r.status = RentalStatus::reserved;
    // With no reading and no fuel level on the rental, the form falls back to the car's odometer,
    // 45000, and to a full tank. The deposit is the rental's own 100, not the company default of
    // 150.
    r.kmOut.reset();
    r.fuelOut.clear();
    r.deposit = 100;
    w.store(r);
    HandoverForm* form = w.open<HandoverForm>(showHandoverDialog(&w.window, r, rentCar()));
    ASSERT_TRUE(form);
    EXPECT_EQ(child<TextFormField>(form, "kmOut")->text(), QStringLiteral("45000"));
    EXPECT_EQ(child<ChoiceField>(form, "fuelOut")->value(), QStringLiteral("4/4"));
    EXPECT_EQ(child<TextFormField>(form, "deposit")->text(), QStringLiteral("100,00"));
    EXPECT_EQ(child<DateTimeField>(form, "handoverTime")->value(), rentNow);
    type(form, "kmOut", QStringLiteral("45120"));
    auto* save = child<QPushButton>(form, "save");
    // Two clicks in a row stand for a double click: the rental must be opened once and a single
    // contract printed, which the size check below confirms.
    save->click();
    save->click();
    ASSERT_TRUE(runEventsUntil([&] { return w.closed == 1; }));
    const VehicleRental opened = w.rental(QStringLiteral("r1")).value();
    EXPECT_EQ(opened.status, RentalStatus::open);
    EXPECT_EQ(opened.kmOut, 45120);
    EXPECT_EQ(opened.fuelOut, QStringLiteral("4/4"));
    ASSERT_EQ(w.pdf->printed.size(), 1);
    EXPECT_EQ(w.pdf->printed[0].name, QStringLiteral("Kontrata-QV-2026-00005.pdf"));
}
