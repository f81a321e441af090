#pragma once
// Ends every open dialog at a test's end without keeping anything: a form with changes asks first,
// and its question is answered "Discard". Code waiting on a dialog goes on from the event loop, so
// the loop runs until each dialog is gone; a dialog left for the window's destructor would leave
// that waiting code suspended for good.
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace merivane::testing {

// The visible dialog no other visible dialog stands on.
inline QDialog* topDialog()
{
    QList<QDialog*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            open << dialog;
    for (QDialog* dialog : open) {
        bool below = false;
        for (QDialog* other : open)
            for (QWidget* up = other->parentWidget(); up && !below; up = up->parentWidget())
                below = up == dialog;
        if (!below)
            return dialog;
    }
    return nullptr;
}

inline void closeDialogs()
{
    for (int round = 0; round < 8 && topDialog(); ++round) {
        QPointer<QDialog> dialog = topDialog();
        if (auto* discard = dialog->findChild<QPushButton*>(QStringLiteral("discard")); discard && dialog->objectName() == QLatin1String("unsavedChanges"))
            discard->click();
        else
            dialog->reject();
        // Until it is gone, or a question has come over it.
        runEventsUntil([&dialog] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !dialog || !dialog->isVisible() || topDialog() != dialog;
        });
    }
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace merivane::testing
