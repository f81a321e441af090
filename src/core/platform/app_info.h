#pragma once
// What the program knows about itself: its version and the build number, both fixed when the build
// is configured (the project version and MERIVANE_BUILD_NUMBER), never read from a file at run time.
#include <QString>

namespace merivane {

struct AppInfo {
    QString version;     // "0.1.0"
    QString buildNumber; // "0" unless the build was configured with another number

    // The program's own values.
    static AppInfo current();
};

} // namespace merivane
