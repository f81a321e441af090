#include "core/platform/temporary_folder.h"

#include <QDir>
#include <QTemporaryDir>

namespace merivane {

QString appTemporaryFolder()
{
    // QTemporaryDir makes a fresh folder with a random name and owner-only permissions, so no other
    // user of the machine can place or swap files in it.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("merivane-XXXXXX")));
    return folder.isValid() ? folder.path() : QString();
}

} // namespace merivane
