#pragma once
// The small building blocks of the dense forms (the rent-a-car dialogs, the invoice filters and
// dialogs): a drop-down of fixed texts, date-and-time and date fields with their pickers, one line
// of a money summary, a form's scroll and its rows of fields. They keep no working state: the
// caller stores what they report and sets it back.

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QToolButton;

namespace merivane {

class TextFormField;

// A dense drop-down under a label, one entry per option; a value that is no option selects
// nothing. Choosing an entry reports its text; setting the value reports nothing.
class ChoiceField : public QWidget {
    Q_OBJECT
public:
    ChoiceField(const QString& label, std::function<void(const QString&)> onChanged, const QStringList& options, const QString& value,
                QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;
    QComboBox* combo() const { return combo_; }

private:
    QComboBox* combo_;
};

ChoiceField* choiceField(const QString& label, std::function<void(const QString&)> onChanged, const QStringList& options,
                         const QString& value, QWidget* parent);

// The first and last day a date picker offers; by default 1 January 2000 to 1 January 2100.
struct DateRange {
    QDate first {2000, 1, 1};
    QDate last {2100, 1, 1};

    bool operator==(const DateRange&) const = default;
};

// A date picker, then a time picker. Nothing when the date is cancelled or `context` is gone
// when it closes; a cancelled time keeps the hour and minute of `initial` on the picked day.
// Dates run over the default DateRange; seconds are always zero.
QCoro::Task<std::optional<QDateTime>> pickDateTime(QWidget* context, QDateTime initial);
// The date picker alone, offering the days of `range` (the picker opens on `initial` brought into
// the range).
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial, DateRange range = {});

// A read-only field showing "dd.MM.yyyy HH:mm"; a click (or Enter, Space) picks a new moment.
class DateTimeField : public QWidget {
    Q_OBJECT
public:
    DateTimeField(const QString& label, std::function<void(const QDateTime&)> onChanged, const QDateTime& value,
                  QWidget* parent = nullptr);
    void setValue(const QDateTime& value);
    QDateTime value() const { return value_; }
    TextFormField* field() const { return field_; }
    // Opens the pickers, as a click does.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> picking();
    std::function<void(const QDateTime&)> onChanged_;
    QDateTime value_;
    TextFormField* field_;
    bool open_ = false;
};

DateTimeField* dateTimeField(const QString& label, std::function<void(const QDateTime&)> onChanged, const QDateTime& value,
                             QWidget* parent);

// The app's labelled date field: read-only, showing "dd.MM.yyyy", or "—" (or a stand-in date of the
// form's choosing) without a date; a click, Space or Enter picks a date in the calendar (pickDate).
// A clearable field with a date has a close button that empties it. A date picked or cleared is
// shown at once, then reported to `onChanged` (which may be empty) and by `picked` or `cleared`.
class DateOnlyField : public QWidget {
    Q_OBJECT
public:
    DateOnlyField(const QString& label, std::function<void(std::optional<QDate>)> onChanged, std::optional<QDate> value,
                  bool clearable = false, QWidget* parent = nullptr);
    void setValue(std::optional<QDate> value);
    // Shown, and offered first by the calendar, while the field is empty.
    void setStandIn(std::optional<QDate> date);
    // Where the calendar opens while the field and its stand-in are empty (else on today).
    void setCalendarStart(std::optional<QDate> date) { calendarStart_ = date; }
    // What a choice in the calendar does: the date is shown, then reported.
    void choose(QDate date);
    // The days the picker offers (the default DateRange until set).
    void setRange(DateRange range) { range_ = range; }
    DateRange range() const { return range_; }
    // Without a date the field shows nothing and a calendar icon at its end, instead of "—".
    void showCalendarWhenEmpty();
    QToolButton* calendarIcon() const { return calendar_; }
    std::optional<QDate> value() const { return value_; }
    TextFormField* field() const { return field_; }
    QToolButton* clearButton() const { return clear_; }
    void open();

Q_SIGNALS:
    void picked(QDate date);
    void cleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> picking();
    void refresh();
    std::function<void(std::optional<QDate>)> onChanged_;
    std::optional<QDate> value_, standIn_, calendarStart_;
    bool clearable_;
    TextFormField* field_;
    QToolButton* clear_;
    QToolButton* calendar_ = nullptr;
    DateRange range_;
    bool open_ = false;
};

DateOnlyField* dateField(const QString& label, std::function<void(std::optional<QDate>)> onChanged, std::optional<QDate> value,
                         QWidget* parent, bool clearable = false);
// An empty date field offering the days of `range`, which tells its choices by `picked` and `cleared`.
DateOnlyField* dateField(const QString& label, DateRange range, QWidget* parent, bool clearable = false);

// A label taking the width and an amount at the right in the monospaced figures.
QWidget* sumLine(const QString& label, const QString& value, QWidget* parent, bool strong = false);

// A frameless vertical scroll around a long form's fields, as tall as they are while the window
// allows, so a dialog that grows past the window scrolls instead of squeezing its fields.
QWidget* formScroll(QWidget* body, QWidget* parent);

// Fields side by side in a form row, sharing its width and aligned at their tops.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> widgets);

} // namespace merivane
