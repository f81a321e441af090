#pragma once
// Gallery scenes of the office's shared views: trait pills, module picker, applications card and
// the closing sheet.
#include <QStringList>

namespace merivane {

QStringList officeSceneNames();
int runOfficeScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);

} // namespace merivane
