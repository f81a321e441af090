/*
 * Gives out the version and build number compiled into the program.
 */
#include "core/platform/app_info.h"

namespace merivane {

AppInfo AppInfo::current()
{
    return AppInfo {QStringLiteral(MERIVANE_VERSION), QStringLiteral(MERIVANE_BUILD_NUMBER)};
}

} // namespace merivane
