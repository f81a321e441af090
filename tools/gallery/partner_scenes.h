#pragma once
// The partner screens of the gallery: the partner editor (a dialog in a wide window, a bottom
// sheet in a narrow one, with the buyer's documents of a weapons seller) and the partner picker's
// dialog in its search and create modes, over the demo partners.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runPartnerScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList partnerSceneNames();
