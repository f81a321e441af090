#pragma once
// Other programs that read what we write (python3 with openpyxl, LibreOffice), found on this
// machine, and a way to run them. A test without its reader is skipped, unless the environment
// sets MERIVANE_REQUIRE_READERS (CI installs every reader): there it fails instead of going unseen.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace merivane::testing {

// A python3 that can import `module`, or an empty text.
QString pythonWith(const char* module);

// LibreOffice's program, or an empty text.
QString officeProgram();

// Runs `program` and gives its standard output; a non-zero exit or a time-out fails the test with
// the program's error output.
QByteArray runReader(const QString& program, const QStringList& arguments, int timeoutMs = 300000);

} // namespace merivane::testing

#define SKIP_WITHOUT_READER(reader)                                                                 \
    do {                                                                                            \
        if (qEnvironmentVariableIsSet("MERIVANE_REQUIRE_READERS"))                                  \
            FAIL() << reader << " not found";                                                       \
        GTEST_SKIP() << reader << " not found";                                                     \
    } while (false)
