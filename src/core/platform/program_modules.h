#pragma once
// The program's own modules: libraries that carry a heavy dependency (the PDF library, Qt
// Multimedia, libzip) and are loaded the first time that dependency is needed instead of at every start.
// Each module exports one C function that returns its table of functions; the table's first member
// is its version.
#include <QString>

namespace merivane {

// Throws the AppException that says the module `name` could not be loaded.
[[noreturn]] void failToLoadModule(const QString& name);

// The table of the module `name` (looked for beside the application's library, beside the
// executable, then in this build's folder, where tests and tools run), or nullptr when no module
// with a table of `version` was found. A module once loaded stays loaded for the rest of the run.
const void* loadModuleTable(const QString& name, const char* entry, int version);

// The table `Api` of the module `name`, exported as `entry`: looked for on the first call only,
// then the same answer for the rest of the run; nullptr when it could not be loaded. `Api` names
// the version it expects in `currentVersion`. One module per table type.
template <class Api>
const Api* optionalModule(const QString& name, const char* entry)
{
    static const Api* const api = static_cast<const Api*>(loadModuleTable(name, entry, Api::currentVersion));
    return api;
}

// The same for a module the work in hand cannot do without: throws an AppException naming the
// module when it could not be loaded.
template <class Api>
const Api& requiredModule(const QString& name, const char* entry)
{
    const Api* api = optionalModule<Api>(name, entry);
    if (!api)
        failToLoadModule(name);
    return *api;
}

} // namespace merivane
