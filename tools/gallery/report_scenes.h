#pragma once
// Gallery scenes of the reports page's parts (the statement form editor, the statement data tab),
// shown before the page itself exists.
#include <QString>
#include <QStringList>

namespace merivane {

QStringList reportSceneNames();
// Shows the scene (or writes it to `out` as PNG and returns); 0 on success.
int runReportScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);

} // namespace merivane
