#pragma once
// LayoutProbe: looks over a shown window's widgets for what a user would see as a broken screen: a
// text cut without an ellipsis, a widget reaching past what holds it where no scroll bar can reach
// it, siblings of one layout drawn over each other, a table whose columns leave most of it empty, a
// figure cut in a table, a cut cell without its whole text in a tooltip, a table of figures that
// scrolls sideways in a desktop window (1280 px wide and more), a floating button over something the
// user needs, and a window that changed the size it was given.
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace merivane::testing {

struct LayoutFault {
    QString kind;   // cut, past, scroll, overlap, columns, cell, tip, sideways, covered, window
    QString widget; // where: the nearest named ancestors and the widget, with its text
    QString detail;

    QString toString() const { return kind + QStringLiteral(": ") + widget + QStringLiteral(" — ") + detail; }
};

// A place where the design cuts or overlaps on purpose: the fault's kind and a part of its widget
// description.
struct LayoutAllowance {
    const char* kind;
    const char* widget;
    const char* why;
};

// The faults of `window`, which was given `size`. Scroll areas are moved to the end of their range
// and back while the floating button's cover is checked.
QList<LayoutFault> layoutFaults(QWidget* window, QSize size);

// Whether `fault` matches one of `allowed`.
bool isAllowed(const LayoutFault& fault, const QList<LayoutAllowance>& allowed);

// "Page > QLabel#title 'Kartelat'": the widget's class, object name and text after its nearest
// ancestors of the program's own classes.
QString describeWidget(const QWidget* widget);

} // namespace merivane::testing
