#pragma once
// The C library looks at the system's time-zone file again on every conversion of a local date and
// time while TZ is unset (a file status call each time): converting the dates of a large journal then
// costs more than the work itself. Naming the system's file in TZ once, before anything converts a
// date, lets it read the file once; the zone and its summer-time rules stay exactly the system's.
// A zone the user sets in TZ is kept as it is.
#include <QString>

namespace merivane {

// Names /etc/localtime in TZ (Linux; elsewhere nothing to do).
void pinSystemTimeZoneFile();

// Names `file` in TZ when TZ is unset and the file exists; tells whether it did.
bool pinTimeZoneFile(const QString& file);

} // namespace merivane
