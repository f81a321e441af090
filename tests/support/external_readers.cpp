/*
 * Finds outside reader programs and runs one to its end: a test first asks for a program's path,
 * then hands that path to runReader.
 */
#include "support/external_readers.h"

#include <QProcess>
#include <QStandardPaths>

namespace merivane::testing {

QString pythonWith(const char* module)
{
    // The fixed path gets its turn when PATH holds no python3, or when the one found there fails
    // to import the module.
    for (const QString& python : {QStandardPaths::findExecutable(QStringLiteral("python3")), QStringLiteral("/usr/bin/python3")}) {
        if (python.isEmpty())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + QString::fromLatin1(module)});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

QString officeProgram()
{
    for (const char* name : {"soffice", "libreoffice"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty())
            return path;
    return {};
}

QByteArray runReader(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    // An EXPECT does not end the function, so the caller still gets whatever output there was
    // after a failed run.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace merivane::testing
