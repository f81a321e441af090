/*
 * Drives the rent-a-car settings page through its widgets and checks both what is stored and what
 * the page shows afterwards. A test opens the page in a window, types into fields found by object
 * name and clicks or presses Return to save. It then waits until the page has stopped saving
 * before it reads the settings from the selected company. Lists on the page are redrawn after a
 * save, so tests wait for the expected number of lines before they compare texts. Other tests
 * check the trial quote and the switch between one and two columns.
 */
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/rentacar/presentation/rent_settings_page.h"
#include "rent_fixture.h"

#include <QComboBox>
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

// The page becomes a child of the window, which deletes it unless a test does so first. Building
// it at once and draining events lets the tests look for widgets straight away.
RentSettingsPage* openSettings(RentWindow& w)
{
    auto* page = new RentSettingsPage(&w.window);
    w.window.layout()->addWidget(page);
    page->buildNow();
    drainEvents();
    return page;
}

// ASSERT_TRUE returns without a value and so compiles only in void functions. Here a wrong name is
// reported by EXPECT_TRUE and the caller receives a null pointer.
QLineEdit* input(QWidget* page, const char* name)
{
    auto* field = page->findChild<TextFormField*>(QLatin1String(name));
    EXPECT_TRUE(field) << name;
    return field ? field->input() : nullptr;
}

// Selecting the old text and pressing Backspace empties the field first, so an empty text leaves
// it blank.
void retype(QWidget* page, const char* name, const QString& text)
{
    QLineEdit* edit = input(page, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A missing button ends only this helper; the calling test runs on with the failure recorded.
void click(QWidget* page, const char* name)
{
    auto* button = page->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_TRUE(button) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// The settings as the company list holds them once every save of the page has ended.
RentSettings stored(RentWindow& w, RentSettingsPage* page)
{
    EXPECT_TRUE(runEventsUntil([&] { return !page->isSaving(); }));
    drainEvents();
    return w.container->read(selectedCompanyProvider)->rentalSettings;
}

QStringList texts(QWidget* page, const char* name)
{
    QStringList found;
    // Labels hidden within the page are left out. Non-breaking spaces become plain ones, so
    // expected texts such as "2,00 €" can be written with an ordinary space.
    for (QLabel* label : page->findChildren<QLabel*>(QLatin1String(name)))
        if (label->isVisibleTo(page))
            found << label->text().replace(QChar(0xa0), QLatin1Char(' '));
    return found;
}

} // namespace

TEST(RentSettingsPage, DepositAndKmAreSavedAsTypedAndFilledOnce)
{
    RentWindow w(rentCompany(), 1280, "en", rentNow, true);
    {
        RentSettingsPage* page = openSettings(w);
        EXPECT_EQ(input(page, "deposit")->text(), "150,00");
        EXPECT_EQ(input(page, "kmPerDay")->text(), "250");
        retype(page, "deposit", QStringLiteral("1.500,50"));
        click(page, "saveDefaults");
        EXPECT_DOUBLE_EQ(stored(w, page).defaultDeposit, 1500.5);
        EXPECT_EQ(input(page, "deposit")->text(), "1.500,50");

        retype(page, "kmPerDay", QString());
        // Return in the field saves as the button does, and it must keep the deposit stored by the
        // save before.
        QTest::keyClick(input(page, "kmPerDay"), Qt::Key_Return);
        EXPECT_EQ(stored(w, page).kmPerDay, 0) << "an empty km field is unlimited";
        EXPECT_DOUBLE_EQ(stored(w, page).defaultDeposit, 1500.5);
        // Only the page goes; the window and its stored company stay. The next page therefore has
        // to fill its fields from what was saved, and shows the unlimited km as "0".
        delete page;
    }
    RentSettingsPage* again = openSettings(w);
    EXPECT_EQ(input(again, "deposit")->text(), "1.500,50");
    EXPECT_EQ(input(again, "kmPerDay")->text(), "0");
}

TEST(RentSettingsPage, LocationsAndExtras)
{
    RentWindow w(rentCompany(), 1280, "en", rentNow, true);
    RentSettingsPage* page = openSettings(w);
    EXPECT_EQ(texts(page, "locationName"), (QStringList {"Prishtinë, Aeroporti", "Prizren"}));

    QTest::keyClicks(input(page, "locationInput"), QStringLiteral("Prizren"));
    QTest::keyClick(input(page, "locationInput"), Qt::Key_Return);
    // "Prizren" is one of the two places the company starts with, so nothing is added.
    EXPECT_EQ(stored(w, page).locations.size(), 2);
    EXPECT_EQ(input(page, "locationInput")->text(), "Prizren") << "a place stored already stays in the field";
    retype(page, "locationInput", QStringLiteral("prizren"));
    click(page, "addLocation");
    EXPECT_EQ(stored(w, page).locations, (QStringList {"Prishtinë, Aeroporti", "Prizren", "prizren"}));
    EXPECT_TRUE(input(page, "locationInput")->text().isEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return texts(page, "locationName").size() == 3; }));

    QTest::keyClicks(input(page, "extraName"), QStringLiteral("GPS"));
    // The chip starts as per day, so one click turns it to once per contract.
    click(page, "extraPerDay");
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("extraPerDay"))->text(), "Once per contract");
    click(page, "addExtra");
    const RentSettings s = stored(w, page);
    ASSERT_EQ(s.extras.size(), 3);
    EXPECT_EQ(s.extras.last(), (RentExtra {QStringLiteral("GPS"), 0, false})) << "an empty price is 0";
    ASSERT_TRUE(runEventsUntil([&] { return texts(page, "extraLine").size() == 3; }));
    EXPECT_EQ(texts(page, "extraLine"), (QStringList {"2,00 € · Per day", "4,50 € · Once per contract", "0,00 € · Once per contract"}));
    EXPECT_TRUE(input(page, "extraName")->text().isEmpty());
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("extraPerDay"))->isChecked()) << "the chip keeps its state";
}

TEST(RentSettingsPage, RulesAndTheirLines)
{
    Company company = rentCompany();
    PriceRule sold;
    sold.name = QStringLiteral("Vetura e shitur");
    sold.percentOff = 5;
    // No car with this id is stored, so the rule's line has no title to show and uses the id.
    sold.vehicleId = QStringLiteral("car-9");
    company.rentalSettings.rules = {sold};
    RentWindow w(company, 1280, "en", rentNow, true);
    w.store(rentCar());
    RentSettingsPage* page = openSettings(w);
    ASSERT_TRUE(runEventsUntil([&] { return texts(page, "ruleLine").size() == 1; }));
    EXPECT_EQ(texts(page, "ruleLine"), (QStringList {"Discount in %: 5 % · car-9"})) << "a sold car's rule shows the car's id";

    QTest::keyClicks(input(page, "ruleName"), QStringLiteral("Vera 2027"));
    QComboBox* kind = page->findChild<ChoiceField*>(QStringLiteral("ruleKind"))->combo();
    kind->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it by hand.
    kind->activated(1);
    EXPECT_TRUE(input(page, "rulePrice")->isVisibleTo(page));
    EXPECT_FALSE(input(page, "rulePercent")->isVisibleTo(page));
    QTest::keyClicks(input(page, "rulePrice"), QStringLiteral("45"));
    QComboBox* car = page->findChild<ChoiceField*>(QStringLiteral("ruleVehicle"))->combo();
    // One entry for all vehicles plus the one stored car.
    ASSERT_EQ(car->count(), 2);
    EXPECT_EQ(car->itemText(0), "All vehicles");
    car->setCurrentIndex(1);
    car->activated(1);
    click(page, "addRule");
    const RentSettings s = stored(w, page);
    ASSERT_EQ(s.rules.size(), 2);
    EXPECT_EQ(s.rules[1].vehicleId, "car-1");
    EXPECT_DOUBLE_EQ(s.rules[1].dailyRate, 45);
    // The minimum was never typed; 7 is what the form starts with.
    EXPECT_EQ(s.rules[1].minDays, 7);
    EXPECT_TRUE(input(page, "ruleName")->text().isEmpty());
    EXPECT_EQ(input(page, "ruleMinDays")->text(), "7") << "the rest of the form stays for the next rule";
    ASSERT_TRUE(runEventsUntil([&] { return texts(page, "ruleLine").size() == 2; }));
    EXPECT_EQ(texts(page, "ruleLine")[1], "Seasonal price: 45,00 €/day · VW Golf · 01-car-1-KS · Min. days 7");
}

// Each save used to start from the settings last delivered by the company list, so a second change
// made before the list caught up wrote the first one back out.
TEST(RentSettingsPage, QuickChangesAreAllKept)
{
    Company company = rentCompany();
    PriceRule a;
    a.name = QStringLiteral("A");
    PriceRule b;
    b.name = QStringLiteral("B");
    company.rentalSettings.rules = {a, b};
    RentWindow w(company, 1280, "en", rentNow, true);
    RentSettingsPage* page = openSettings(w);
    QList<AppSwitch*> switches = page->findChildren<AppSwitch*>(QStringLiteral("ruleActive"));
    ASSERT_EQ(switches.size(), 2);
    QTest::mouseClick(switches[0], Qt::LeftButton);
    // The switches are looked up again because the first click may have made the page replace
    // them. No events are drained between the clicks, so the second change does not wait for the
    // first to be saved.
    switches = page->findChildren<AppSwitch*>(QStringLiteral("ruleActive"));
    QTest::mouseClick(switches[1], Qt::LeftButton);
    RentSettings s = stored(w, page);
    EXPECT_FALSE(s.rules[0].active);
    EXPECT_FALSE(s.rules[1].active);

    QTest::keyClicks(input(page, "locationInput"), QStringLiteral("Gjakova"));
    QTest::keyClick(input(page, "locationInput"), Qt::Key_Return);
    QTest::keyClicks(input(page, "extraName"), QStringLiteral("GPS"));
    QTest::keyClicks(input(page, "extraPrice"), QStringLiteral("3"));
    click(page, "addExtra");
    s = stored(w, page);
    EXPECT_TRUE(s.locations.contains(QStringLiteral("Gjakova")));
    // Two extras come with the company, and GPS is the third.
    EXPECT_EQ(s.extras.size(), 3);
    EXPECT_EQ(page->settings(), s);
}

TEST(RentSettingsPage, TestQuote)
{
    {
        RentWindow w;
        RentSettingsPage* page = openSettings(w);
        auto* car = page->findChild<ChoiceField*>(QStringLiteral("testVehicle"));
        ASSERT_TRUE(car);
        // No car is stored in this window, so there is nothing to choose and nothing to price.
        EXPECT_EQ(car->combo()->count(), 0);
        EXPECT_TRUE(page->findChild<DateTimeField*>(QStringLiteral("testHandover")));
        EXPECT_TRUE(page->findChild<DateTimeField*>(QStringLiteral("testReturn")));
        EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("quoteBox"))) << "no car, no quote";
    }
    Company company = rentCompany();
    PriceRule summer;
    summer.name = QStringLiteral("Vera");
    summer.kind = PriceRuleKind::seasonal;
    summer.dailyRate = 25;
    summer.vehicleId = QStringLiteral("car-2");
    company.rentalSettings.rules = {summer};
    RentWindow w(company);
    w.store(rentCar("car-1", "VW Golf", 30));
    w.store(rentCar("car-2", "Audi", 50));
    RentSettingsPage* page = openSettings(w);
    ASSERT_TRUE(runEventsUntil([&] { return page->findChild<QWidget*>(QStringLiteral("quoteBox")); }));
    EXPECT_EQ(page->findChild<DateTimeField*>(QStringLiteral("testHandover"))->value(), rentNow);
    // The trial period starts at the fixed clock and lasts 72 hours, which the quote below counts
    // as 3 days.
    EXPECT_EQ(page->findChild<DateTimeField*>(QStringLiteral("testReturn"))->value(), rentNow.addSecs(72 * 3600));
    // The first car by title is the Audi, whose seasonal rule sets the rate.
    const auto quoteTexts = [&] {
        // The box is found afresh on each call, since choosing another car may replace it.
        QStringList found;
        for (QLabel* label : page->findChild<QWidget*>(QStringLiteral("quoteBox"))->findChildren<QLabel*>())
            found << label->text().replace(QChar(0xa0), QLatin1Char(' '));
        return found.join(QLatin1Char('|'));
    };
    EXPECT_TRUE(quoteTexts().contains(QStringLiteral("3 days × 25,00 €"))) << quoteTexts().toStdString();
    EXPECT_EQ(texts(page, "testRate"), (QStringList {"Rate: Vera"}));
    QComboBox* car = page->findChild<ChoiceField*>(QStringLiteral("testVehicle"))->combo();
    ASSERT_EQ(car->count(), 2);
    // Index 1 is the Golf. The rule is bound to car-2, so the Golf keeps its own rate of 30 and no
    // rule name is shown.
    car->setCurrentIndex(1);
    car->activated(1);
    drainEvents();
    EXPECT_TRUE(quoteTexts().contains(QStringLiteral("3 days × 30,00 €"))) << quoteTexts().toStdString();
    EXPECT_TRUE(texts(page, "testRate").isEmpty());
}

TEST(RentSettingsPage, TwoColumnsFrom1100Pixels)
{
    // 1099 and 1100 lie on either side of the threshold; 759 checks a much narrower window.
    for (int width : {1099, 1100, 759}) {
        SCOPED_TRACE(width);
        RentWindow w(rentCompany(), width);
        RentSettingsPage* page = openSettings(w);
        const QWidget* settings = page->findChild<QWidget*>(QStringLiteral("settingsCard"));
        const QWidget* extras = page->findChild<QWidget*>(QStringLiteral("extrasCard"));
        const QWidget* rules = page->findChild<QWidget*>(QStringLiteral("rulesCard"));
        const QWidget* quote = page->findChild<QWidget*>(QStringLiteral("testQuoteCard"));
        EXPECT_EQ(page->isWide(), width >= 1100);
        if (width >= 1100) {
            // Positions are mapped to the page because x() and y() are relative to a widget's own
            // parent.
            EXPECT_GT(rules->mapTo(page, QPoint()).x(), settings->mapTo(page, QPoint()).x());
            EXPECT_EQ(rules->mapTo(page, QPoint()).y(), settings->mapTo(page, QPoint()).y());
            // The rules column is about twice as wide as the settings column, with a tolerance for
            // spacing and rounding.
            EXPECT_NEAR(double(rules->width()) / settings->width(), 2.0, 0.1);
        } else {
            EXPECT_EQ(rules->mapTo(page, QPoint()).x(), settings->mapTo(page, QPoint()).x());
            EXPECT_GT(rules->mapTo(page, QPoint()).y(), extras->mapTo(page, QPoint()).y());
            EXPECT_GT(quote->mapTo(page, QPoint()).y(), rules->mapTo(page, QPoint()).y());
        }
    }
}
