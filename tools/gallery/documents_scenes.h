#pragma once
// The documents page of the gallery, over the demo store with a few files of each type: the folder
// grid, a folder, a search result and an upload in progress.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runDocumentsScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList documentsSceneNames();
