/*
 * Checks the shared rental widgets: the price box and the fields for a choice, a date and a date
 * with time. The price box is built from a rental and compared line by line as text. The fields
 * report a user's choice through a callback that the tests collect in a list, while setValue
 * changes what is shown without being a user's choice. Dialogs open through the event loop, so
 * each step waits for the dialog or the report before it goes on.
 */
#include "core/widgets/text_form_field.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "rent_fixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::runEventsUntil;

namespace {

// Joins label and amount of each line with " | ", so one list comparison covers order, texts and
// the absence of extra lines.
QStringList linesOf(QWidget* box)
{
    QStringList lines;
    for (QWidget* line : box->findChildren<QWidget*>(QStringLiteral("sumLine")))
        lines << line->findChild<QLabel*>(QStringLiteral("sumLabel"))->text() + QStringLiteral(" | ")
                     + line->findChild<QLabel*>(QStringLiteral("sumValue"))->text();
    return lines;
}

// Exactly 48 hours at 47.50, so the days line comes to 95.00 before a case changes anything.
VehicleRental twoDays()
{
    VehicleRental r;
    r.pickedAt = QDateTime(QDate(2026, 3, 10), QTime(10, 0));
    r.dueAt = QDateTime(QDate(2026, 3, 12), QTime(10, 0));
    r.dailyRate = 47.5;
    return r;
}

} // namespace

TEST(QuoteBox, ShowsOnlyTheLinesThatApply)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    const auto sq = lookupAppL10n(QStringLiteral("sq"));
    QWidget parent;
    struct Case {
        const char* name;
        std::function<void(VehicleRental&)> change;
        std::shared_ptr<const AppL10n> l10n;
        QStringList lines;
    };
    // The amounts put a non-breaking space before the euro sign. The expected texts must hold the
    // same character, or the comparison fails although both look alike.
    const QString nb = QStringLiteral("\u00a0€");
    const Case cases[] = {
        {"days and total only", [](VehicleRental&) {}, en,
         {"2 days × 47,50" + nb + " | 95,00" + nb, "Total | 95,00" + nb}},
        {"discount without a note", [](VehicleRental& r) { r.discountPercent = 10; }, en,
         {"2 days × 47,50" + nb + " | 95,00" + nb, "Discount 10 % | −9,50" + nb, "Total | 85,50" + nb}},
        {"discount with its note, items and return charges",
         [](VehicleRental& r) {
             // 95.00 less 10 % is 85.50; 4.00 for the items and 6.00 at return make 95.50. The
             // item's amount is already the sum for both pieces and is not multiplied again.
             r.discountPercent = 10;
             r.discountNote = QStringLiteral("Klient i rregullt");
             r.extrasItems = {{QStringLiteral("Ulëse fëmije · 2 × 2,00 €"), 4}};
             r.extras = 6;
             r.extrasNote = QStringLiteral("Karburant");
         },
         en,
         {"2 days × 47,50" + nb + " | 95,00" + nb, "Discount 10 % · Klient i rregullt | −9,50" + nb, "Ulëse fëmije · 2 × 2,00 € | 4,00" + nb,
          "Karburant | 6,00" + nb, "Total | 95,50" + nb}},
        {"return charges without a note, in Albanian", [](VehicleRental& r) { r.extras = 5; }, sq,
         {"2 ditë × 47,50" + nb + " | 95,00" + nb, "Shtesat | 5,00" + nb, "Gjithsej | 100,00" + nb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleRental r = twoDays();
        c.change(r);
        QWidget* box = quoteBox(*c.l10n, r, &parent);
        EXPECT_EQ(linesOf(box), c.lines);
        EXPECT_TRUE(box->findChild<QWidget*>(QStringLiteral("quoteDivider")));
        // Deleting the box takes it from the shared parent before the next case builds its own.
        delete box;
    }
}

TEST(RentFields, AChoiceOutsideTheOptionsSelectsNothingAndReportsNothing)
{
    QStringList reported;
    // "5/4" is not among the fuel levels, so the box stays on no entry and the value is an empty
    // string.
    ChoiceField field(QStringLiteral("Fuel"), [&](const QString& v) { reported << v; }, fuelLevels(), QStringLiteral("5/4"));
    EXPECT_EQ(field.combo()->currentIndex(), -1);
    EXPECT_EQ(field.value(), QString());
    field.setValue(QStringLiteral("3/4"));
    EXPECT_EQ(field.value(), QStringLiteral("3/4"));
    EXPECT_TRUE(reported.isEmpty());
    // Emitting activated stands for a user's pick. The report follows the index in the signal,
    // here "1/2", although the box itself still shows "3/4".
    field.combo()->activated(1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("1/2")});
}

TEST(RentFields, PickingADateAndCancellingTheTimeKeepsTheHour)
{
    RentWindow w;
    QList<QDateTime> reported;
    auto* field = new DateTimeField(QStringLiteral("Handover"), [&](const QDateTime& at) { reported << at; },
                                    QDateTime(QDate(2026, 3, 10), QTime(14, 45)), &w.window);
    w.window.layout()->addWidget(field);
    merivane::testing::drainEvents();
    EXPECT_EQ(field->field()->text(), QStringLiteral("10.03.2026 14:45"));

    // A cancelled date changes nothing.
    QTest::mouseClick(field->field()->input(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickDateDialog"); }));
    QDialog* dates = shownDialog("pickDateDialog");
    EXPECT_EQ(dates->findChild<QCalendarWidget*>()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(dates->findChild<QCalendarWidget*>()->maximumDate(), QDate(2100, 1, 1));
    dates->reject();
    merivane::testing::drainEvents();
    // Only an accepted date leads on to the time dialog.
    EXPECT_FALSE(shownDialog("pickTimeDialog"));
    EXPECT_TRUE(reported.isEmpty());

    // A picked date with a cancelled time keeps 14:45 on the new day.
    QTest::mouseClick(field->field()->input(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickDateDialog"); }));
    shownDialog("pickDateDialog")->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2026, 3, 20));
    shownDialog("pickDateDialog")->accept();
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickTimeDialog"); }));
    shownDialog("pickTimeDialog")->reject();
    ASSERT_TRUE(runEventsUntil([&] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported.last(), QDateTime(QDate(2026, 3, 20), QTime(14, 45)));

    // A picked time has no seconds.
    QTest::mouseClick(field->field()->input(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickDateDialog"); }));
    // The day is accepted as the dialog offers it. It is 10 March again, not the 20 March reported
    // before, because a report does not change the field's value; that takes a setValue call,
    // which this test does not make.
    shownDialog("pickDateDialog")->accept();
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickTimeDialog"); }));
    // The 15 seconds are set on purpose and must be missing from the reported time.
    shownDialog("pickTimeDialog")->findChild<QTimeEdit*>()->setTime(QTime(9, 30, 15));
    shownDialog("pickTimeDialog")->accept();
    ASSERT_TRUE(runEventsUntil([&] { return reported.size() == 2; }));
    EXPECT_EQ(reported.last(), QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
}

TEST(RentFields, AClearableDateFieldWithoutADateShowsADashAndNoClearButton)
{
    RentWindow w;
    QList<std::optional<QDate>> reported;
    // The last argument makes the field clearable. Clearing is reported as an empty optional, so
    // the callback takes one.
    auto* field = dateField(QStringLiteral("Until"), [&](std::optional<QDate> d) { reported << d; }, std::nullopt, &w.window, true);
    w.window.layout()->addWidget(field);
    merivane::testing::drainEvents();
    EXPECT_EQ(field->field()->text(), QStringLiteral("—"));
    EXPECT_FALSE(field->clearButton()->isVisible());
    field->setValue(QDate(2026, 3, 12));
    EXPECT_EQ(field->field()->text(), QStringLiteral("12.03.2026"));
    EXPECT_TRUE(field->clearButton()->isVisible());
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported[0].has_value());

    // Without a date the picker starts on today.
    field->setValue(std::nullopt);
    // Opens the picker from code instead of by a click on the field.
    field->open();
    ASSERT_TRUE(runEventsUntil([] { return shownDialog("pickDateDialog"); }));
    EXPECT_EQ(shownDialog("pickDateDialog")->findChild<QCalendarWidget*>()->selectedDate(), rentNow.date());
    shownDialog("pickDateDialog")->accept();
    ASSERT_TRUE(runEventsUntil([&] { return reported.size() == 2; }));
    EXPECT_EQ(reported[1], rentNow.date());
}
