#pragma once
// The app's own temporary folder, where files are written to be opened by other programs: one
// folder of this run, readable by this user only, removed when the program ends.
#include <QString>

namespace merivane {

QString appTemporaryFolder();

} // namespace merivane
