#pragma once
// The fiscal screens of the gallery: the status card at each moment of a company's fiscalisation,
// the two request dialogs and the staff's review, over the demo requests repository.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runFiscalScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList fiscalSceneNames();
