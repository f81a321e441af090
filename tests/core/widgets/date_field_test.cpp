#include "core/widgets/date_field.h"
#include "core/widgets/form_fields.h"
#include "core/widgets/text_form_field.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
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

// A field whose owner only notes the date (as a pricing rule's validity does) kept showing "—"
// after a pick: the field shows what was picked or cleared itself, then reports it.
TEST(DateOnlyField, ShowsAPickedOrClearedDateBeforeReportingIt)
{
    QWidget window;
    std::optional<QDate> noted;
    int picks = 0, clears = 0;
    auto* date = dateField(QStringLiteral("Valid from"), [&](std::optional<QDate> day) { noted = day; }, std::nullopt, &window, true);
    QObject::connect(date, &DateOnlyField::picked, &window, [&] { ++picks; });
    QObject::connect(date, &DateOnlyField::cleared, &window, [&] { ++clears; });
    EXPECT_EQ(date->field()->text(), QStringLiteral("—"));

    date->choose(QDate(2026, 5, 4));
    EXPECT_EQ(date->field()->text(), "04.05.2026");
    EXPECT_EQ(noted, QDate(2026, 5, 4));
    EXPECT_EQ(picks, 1);
    ASSERT_TRUE(date->clearButton()->isVisibleTo(date));

    date->clearButton()->click();
    EXPECT_EQ(date->field()->text(), QStringLiteral("—"));
    EXPECT_EQ(noted, std::nullopt);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(date->clearButton()->isVisibleTo(date));
}

// While empty the field shows its stand-in, and its calendar opens on the stand-in, else on the
// form's chosen start, brought into the field's span.
TEST(DateOnlyField, AnEmptyFieldShowsItsStandInAndOpensTheCalendarWithinItsSpan)
{
    QWidget window;
    window.show();
    auto* date = dateField(QStringLiteral("Signed on"), DateRange {QDate(2020, 1, 1), QDate(2030, 12, 31)}, &window);
    date->setCalendarStart(QDate(2019, 6, 1));
    const auto openedOn = [&]() -> QDate {
        // The field opens again once the last calendar's ending has reached it (from the event loop).
        const auto calendarOpen = [&] {
            date->open();
            return QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "pickDateDialog";
        };
        if (!runEventsUntil(calendarOpen))
            return {};
        QWidget* dialog = QApplication::activeModalWidget();
        const QDate day = dialog->findChild<QCalendarWidget*>("pickDate")->selectedDate();
        // Wait until the calendar is gone: its ending resumes the waiting code from the event loop,
        // which then frees the dialog. A wait left pending at the test's end would never finish.
        QPointer<QWidget> gone(dialog);
        static_cast<QDialog*>(dialog)->reject();
        runEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone.isNull();
        });
        return day;
    };
    EXPECT_EQ(openedOn(), QDate(2020, 1, 1)) << "a start before the span opens on its first day";

    date->setStandIn(QDate(2025, 10, 20));
    EXPECT_EQ(date->field()->text(), "20.10.2025");
    EXPECT_EQ(date->value(), std::nullopt);
    EXPECT_EQ(openedOn(), QDate(2025, 10, 20));
}
