/*
 * Finds a module's library on disk, loads it and checks its function table before handing it out.
 * loadModuleTable tries the folders in the order moduleFolders lists them and takes the first
 * library whose table has the wanted version. A library that fails the check is unloaded and the
 * search goes on.
 */
#include "core/platform/program_modules.h"

#include "core/async/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace merivane {

namespace {

// The folder of the binary that holds this code: the application's library when installed, so
// the modules are looked for beside it.
QString folderOfThisCode()
{
#if defined(Q_OS_UNIX)
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void*>(&folderOfThisCode), &info) != 0 && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QString();
}

QStringList moduleFolders()
{
    QStringList folders {folderOfThisCode()};
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
#ifdef MERIVANE_MODULE_BUILD_DIR
    folders << QStringLiteral(MERIVANE_MODULE_BUILD_DIR);
#endif
    // An own folder that could not be found arrives as an empty string, which QDir would take for
    // the current directory.
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

} // namespace

const void* loadModuleTable(const QString& name, const char* entry, int version)
{
    using Entry = const void* (*)();
    for (const QString& folder : moduleFolders()) {
        QLibrary library(QDir(folder).filePath(name));
        if (!library.load())
            continue;
        const auto function = reinterpret_cast<Entry>(library.resolve(entry));
        const void* table = function ? function() : nullptr;
        // The version is read through an int pointer while the table's type is unknown here, so it
        // must stay the first member of every table. QLibrary's destructor does not unload, which
        // keeps the returned table valid.
        if (table && *static_cast<const int*>(table) == version)
            return table;
        library.unload();
    }
    return nullptr;
}

void failToLoadModule(const QString& name)
{
    fail(QStringLiteral("The module %1 could not be loaded").arg(name));
}

} // namespace merivane
