#pragma once
// Save dialogs that answer a path in a temporary folder under the name the program offers, and
// keep the names offered.
#include "core/utils/ui/file_dialogs.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace merivane::testing {

class SaveIntoFolder : public FileDialogs {
public:
    QTemporaryDir dir;
    QStringList offered;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        offered << proposedName;
        QString path = dir.filePath(proposedName);
        co_return path;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
    // The bytes saved under `name`; empty when nothing was.
    QByteArray saved(const QString& name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace merivane::testing
