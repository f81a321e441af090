#pragma once
// Gallery scenes of the payroll page's parts, shown before the page itself exists.
#include <QString>
#include <QStringList>

namespace merivane {

QStringList payrollSceneNames();
// Shows the scene (or writes it to `out` as PNG and returns); 0 on success.
int runPayrollScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out);

} // namespace merivane
