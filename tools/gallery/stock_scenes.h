#pragma once
// The stock screens of the gallery: the expiry card of a pharmacy with expired, today's, 30-day and
// 31-day lots, one of them ticked, with and without the checked lots shown.
#include <QString>
#include <QStringList>

// Writes a PNG of the scene (or opens it in a window without `out`); the process's exit code.
int runStockScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);
QStringList stockSceneNames();
