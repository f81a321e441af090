#pragma once
// The rent-a-car dialogs of the gallery over the demo fleet and rentals: the rental editor as a
// reservation, handing a car over and with a car that is taken, the handover dialog and the return
// dialog with a reading over the km limit; and the archive of sold cars.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runRentScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList rentSceneNames();
