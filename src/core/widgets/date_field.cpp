/*
 * Adapts QDateEdit so that it acts as one field: Tab leaves it, and a left press it receives
 * outside the arrow is replayed on the arrow to open the calendar.
 */
#include "core/widgets/date_field.h"

#include <QCalendarWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace merivane {

// An invalid date, which is also the default argument, becomes 1 January 2000.
DateField::DateField(QDate date, QWidget* parent)
    : QDateEdit(date.isValid() ? date : QDate(2000, 1, 1), parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setCursor(Qt::PointingHandCursor);
}

// QDateTimeEdit moves between its sections on Tab; the field as a whole is one stop.
bool DateField::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DateField::mousePressEvent(QMouseEvent* event)
{
    QDateEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled() || isReadOnly())
        return;
    // A calendar already on show is left alone.
    if (QCalendarWidget* calendar = calendarWidget(); calendar && calendar->isVisible())
        return;
    // A click on the text opens the calendar as a click on its button does.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect button = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    // A press on the arrow was handled by the base class above; replaying it would handle it
    // twice.
    if (button.isEmpty() || button.contains(event->position().toPoint()))
        return;
    const QPointF at = button.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Calling the base method directly keeps this override from running again for the made-up
    // press.
    QDateEdit::mousePressEvent(&press);
}

QLocale calendarLocale(const QString& language)
{
    if (language == QLatin1String("sq"))
        return QLocale(QLocale::Albanian, QLocale::Albania);
    // The script is named because Serbian otherwise defaults to Cyrillic.
    if (language == QLatin1String("sr"))
        return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace merivane
