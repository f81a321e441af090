#include "core/widgets/session_end.h"

#include "core/widgets/unsaved_work.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace merivane {

namespace {

bool within(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

void closeWindowsBut(QWidget* keep)
{
    // The session's work goes with it, unasked: nothing may stay on screen to ask about it.
    dropAllUnsavedWork();
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only what is open: a hidden window is a part some page keeps for later, and holds
        // nothing the user sees. The main window and the windows it lies in stay.
        if (!widget->isWindow() || !widget->isVisible() || within(widget, keep) || widget->windowType() == Qt::Desktop)
            continue;
        windows.append(widget);
    }
    // The innermost first: a file picker over a sheet ends before the sheet, so the sheet's own
    // waiting code never resumes into a picker that is still there.
    std::stable_sort(windows.begin(), windows.end(), [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
        return a != b && within(b.data(), a.data());
    });
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window.data())) {
            // Rejected, never accepted: what waits on it goes on as after "Cancel" (every owner
            // keeps a dialog through a QPointer or DialogEnd, which also see it deleted).
            dialog->reject();
            if (window)
                window->deleteLater();
        } else {
            // A menu or a tip: closed; its owner keeps it for the next time.
            window->close();
        }
    }
}

} // namespace merivane
