#pragma once
// Saving a file into the user's downloads folder without a dialog. The name comes from user data
// (a document's name can be anything), so only its last path component is kept, cleaned, and an
// existing file is never replaced: "name.ext", then "name (1).ext", "name (2).ext", ...
#include "core/state/providers.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace merivane {

class DownloadsSaver {
public:
    virtual ~DownloadsSaver() = default;
    // Writes the bytes as a new file and gives its path. `extension` without its dot; empty for a
    // name without one. A failure to write reaches the caller as an AppException.
    virtual QCoro::Task<QString> save(QByteArray bytes, QString baseName, QString extension) = 0;
};

// Writes into one folder, away from the UI thread: the user's downloads folder in the program, a
// temporary folder in tests.
class FolderDownloadsSaver : public DownloadsSaver {
public:
    explicit FolderDownloadsSaver(QString folder);
    QCoro::Task<QString> save(QByteArray bytes, QString baseName, QString extension) override;
    QString folder() const { return folder_; }

private:
    QString folder_;
};

// The file name that a download of `baseName` and `extension` starts from: the last component of
// the base name ("/" and "\" both separate) cleaned with safeFileName, and the extension reduced to
// its letters and digits. "../../x" with "pdf" gives "x.pdf".
QString downloadFileName(const QString& baseName, const QString& extension);

// Writes the bytes into `folder` under the first free name of "name.ext", "name (1).ext", ...
// and gives the path. The name is claimed by creating the file exclusively, so a file that appears
// meanwhile is never replaced either. Throws AppException when the folder cannot be written.
QString writeNewFile(const QString& folder, const QString& fileName, const QByteArray& bytes);

extern const Provider<std::shared_ptr<DownloadsSaver>> downloadsSaverProvider;

} // namespace merivane
