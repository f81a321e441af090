#pragma once
// DateField: the app's date input ("dd.MM.yyyy"). A click opens the calendar, a typed date is
// taken as typed, and Tab leaves the field like any other instead of walking through its day,
// month and year, so typing after Tab never changes the date by surprise.
#include <QDateEdit>
#include <QLocale>

namespace merivane {

class DateField : public QDateEdit {
public:
    explicit DateField(QDate date = QDate(), QWidget* parent = nullptr);
    explicit DateField(QWidget* parent)
        : DateField(QDate(), parent)
    {
    }

protected:
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The locale a calendar names its months and days in for the app's language ("sq", "sr", else English).
QLocale calendarLocale(const QString& language);

} // namespace merivane
