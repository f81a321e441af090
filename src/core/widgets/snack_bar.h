#pragma once
// A short message floating at the bottom of the window for a few seconds.
#include <QString>

class QWidget;

namespace merivane {

// Shows `message` over the bottom of the window holding `context`; a newer message replaces it.
void showSnackBar(QWidget* context, const QString& message);
// The message shown in the window of `context` now, or the empty text.
QString currentSnackBarText(const QWidget* context);

} // namespace merivane
