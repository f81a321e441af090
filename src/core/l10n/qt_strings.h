#pragma once
// The Qt texts the program's windows show (standard buttons, the file chooser, the print preview and
// print dialog, the menus of text fields), listed so that the program's catalogues translate them
// into the languages Qt ships no translation of: Albanian and Serbian (Latin script).
#include <QList>
#include <QString>

#include <utility>

namespace merivane {

// Every (context, English text) pair of the list.
QList<std::pair<QString, QString>> qtStringsCatalogue();

} // namespace merivane
