#pragma once
// The program's own modules: libraries that carry a heavy dependency (the PDF library, Qt
// Multimedia, libzip) and are loaded the first time that dependency is needed instead of at every start.
// Each module exports one C function that returns its table of functions; the table's first member
// is its version.
#include <QString>

namespace merivane {

// The table of the module `name` (looked for beside the application's library, beside the
// executable, then in this build's folder, where tests and tools run), or nullptr when no module
// with a table of `version` was found. A module once loaded stays loaded for the rest of the run.
const void* loadModuleTable(const QString& name, const char* entry, int version);

} // namespace merivane
