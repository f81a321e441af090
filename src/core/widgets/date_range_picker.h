#pragma once
// Choosing a period of days: two linked month calendars (one, full width, in a compact window),
// a first click for the start and a second for the end, days outside the allowed span disabled.
#include <QCoro/QCoroTask>
#include <QDate>

#include <optional>
#include <utility>

class QWidget;

namespace merivane {

// Opens the picker over `parent` with `initial` selected (start, end); only days in [first,
// last] can be chosen. Gives the chosen start and end (start never after end), or none when the
// user cancels or presses Escape.
QCoro::Task<std::optional<std::pair<QDate, QDate>>> showDateRangePicker(
    QWidget* parent, std::pair<QDate, QDate> initial, QDate first, QDate last);

} // namespace merivane
