#include "core/platform/local_time_zone.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

namespace merivane {

void pinSystemTimeZoneFile()
{
#if defined(Q_OS_LINUX)
    pinTimeZoneFile(QStringLiteral("/etc/localtime"));
#endif
}

bool pinTimeZoneFile(const QString& file)
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(file))
        return false;
    // The leading colon is the C library's form for "this file"; Qt reads ":/etc/localtime" as the
    // system zone too, so QTimeZone::systemTimeZone() keeps giving the zone's name.
    qputenv("TZ", QByteArray(":") + QFile::encodeName(file));
    tzset();
    return true;
}

} // namespace merivane
