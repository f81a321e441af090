#pragma once
// HrDateField: a labelled date box of the payroll forms that is only picked, never typed: a click
// opens a calendar limited to the field's span; it shows "dd.MM.yyyy", or "—" (or a stand-in date
// of the form's choosing) while empty, and can offer a button that empties it.
#include "core/widgets/text_form_field.h"

#include <QCoro/QCoroTask>
#include <QDate>

#include <optional>

class QToolButton;

namespace merivane {

class HrDateField : public TextFormField {
    Q_OBJECT
public:
    HrDateField(const QString& label, QDate first, QDate last, bool clearable = false, QWidget* parent = nullptr);

    std::optional<QDate> date() const { return date_; }
    void setDate(std::optional<QDate> date);
    // Shown, and offered first by the calendar, while the field is empty.
    void setStandIn(std::optional<QDate> date);
    // Where the calendar opens while the field and its stand-in are empty.
    void setCalendarStart(std::optional<QDate> date) { calendarStart_ = date; }
    // What a choice in the calendar does: the date is set and `picked` is told.
    void choose(QDate date);
    // Opens the calendar; a cancelled calendar changes nothing.
    QCoro::Task<> pick();

Q_SIGNALS:
    void picked(QDate date);
    void cleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QDate first_, last_;
    std::optional<QDate> date_, standIn_, calendarStart_;
    QToolButton* clear_ = nullptr;
    bool picking_ = false;
};

} // namespace merivane
