#pragma once
// Messages at the bottom of the window that stay for a chosen time, and messages that wait for the
// ones before them (see snack_bar.h).
#include <QString>
#include <QStringList>

class QWidget;

namespace merivane {

// showSnackBar for `durationMs`; it replaces the message shown and the messages waiting behind it.
void showSnackBarFor(QWidget* context, const QString& message, int durationMs);
// Shows `message` for `durationMs` once the message shown now and those queued before it are done.
void queueSnackBar(QWidget* context, const QString& message, int durationMs);
// The messages waiting behind the one shown now, in the order they will show.
QStringList queuedSnackBarTexts(const QWidget* context);

} // namespace merivane
