#include "core/widgets/date_field.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::runEventsUntil;

// Tab used to walk into the month and the year, so the next typed digits changed the date.
TEST(DateField, TabLeavesTheFieldAndTypingAfterwardsChangesNothing)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* date = new DateField(QDate(2026, 3, 14), &window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(date);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    date->setFocus();
    ASSERT_TRUE(runEventsUntil([&] { return date->hasFocus(); }));

    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(date->date(), QDate(2026, 3, 14));
    EXPECT_EQ(next->text(), "12");
}

TEST(DateField, TakesATypedDateAndOpensTheCalendarWhenClicked)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* date = new DateField(QDate(2026, 3, 14), &window);
    layout->addWidget(date);
    window.resize(300, 80);
    window.show();
    EXPECT_EQ(date->displayFormat(), "dd.MM.yyyy");

    date->setFocus();
    date->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, "05");
    EXPECT_EQ(date->date(), QDate(2026, 3, 5));

    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(20, date->height() / 2));
    ASSERT_NE(date->calendarWidget(), nullptr);
    EXPECT_TRUE(runEventsUntil([&] { return date->calendarWidget()->isVisible(); }));
}
