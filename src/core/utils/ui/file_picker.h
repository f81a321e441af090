#pragma once
// Files the user hands to the app, picked in the platform's dialog or dropped on a widget. Both ways
// end in one reader, which reads away from the UI thread and refuses a file over the caller's size
// limit without reading it.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace merivane {

class AppL10n;

enum class PickedFileFailure {
    none,
    tooLarge,     // over the caller's limit; not read
    unreadable,   // could not be opened or read
    refusedKind,  // dropped with an extension the caller does not take
};

// One file the user chose: its name (without folder) and bytes, or why it was not read. A pending
// file (FilePicker::pickUnread) is not read yet: it keeps its path and is read by readPendingFile
// when its turn comes, so a long list of files never sits in memory at once.
struct PickedFile {
    QString name;
    QByteArray bytes;
    PickedFileFailure failure = PickedFileFailure::none;
    QString message; // the failure in the user's language; empty for a file read
    QString detail;  // the system's reason why an unreadable file was not read
    QString path;    // where a pending file is
    qint64 limitBytes = 0; // the limit a pending file is read under
    bool pending = false;
    bool isRead() const { return failure == PickedFileFailure::none && !pending; }
};

inline constexpr qint64 megabyte = 1024 * 1024;

// Reads the bytes of one path; QFile unless a test counts the reads.
using ReadBytes = std::function<std::optional<QByteArray>(const QString& path)>;

// Reads one file unless it is larger than `limitBytes`. Runs on any thread; `message` stays empty.
PickedFile readPickedFile(const QString& path, qint64 limitBytes, const ReadBytes& readBytes = {});

// The message of a file that was not read, in the user's language:
// "<name> is larger than <limit> MB."
QString pickedFileMessage(const PickedFile& file, qint64 limitBytes, const AppL10n& l10n);

// Reads the files on a worker thread, in order, each with its message when it failed.
QCoro::Task<QList<PickedFile>> readPickedFiles(QStringList paths, qint64 limitBytes,
                                               std::shared_ptr<const AppL10n> l10n, ReadBytes readBytes = {});

// A pending file read now, on a worker thread, under its limit (with its message when it fails);
// any other file is given back as it is.
QCoro::Task<PickedFile> readPendingFile(PickedFile file, std::shared_ptr<const AppL10n> l10n, ReadBytes readBytes = {});

// Emits dragActiveChanged while local files are dragged over the widget it filters, and hands the
// dropped files, read, to its callback. Made by FilePicker::acceptDrops.
class FileDropFilter : public QObject {
    Q_OBJECT
public:
    using OnFiles = std::function<void(QList<PickedFile>)>;
    FileDropFilter(QWidget* widget, QStringList extensions, qint64 limitBytes, OnFiles onFiles);
    bool isDragActive() const { return dragActive_; }

    // The files a drop would hand over, in order: the local files only (web addresses and other
    // links are left out), those of another extension marked refusedKind, unread.
    struct DroppedPath {
        QString path;
        bool isAccepted = true;
    };
    QList<DroppedPath> droppedPaths(const QMimeData* mime) const;

Q_SIGNALS:
    void dragActiveChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setDragActive(bool active);
    void deliver(const QList<DroppedPath>& paths);
    static QCoro::Task<QList<PickedFile>> readDropped(QList<DroppedPath> paths, qint64 limitBytes,
                                                      std::shared_ptr<const AppL10n> l10n);

    QWidget* widget_;
    QStringList extensions_;
    qint64 limitBytes_;
    OnFiles onFiles_;
    bool dragActive_ = false;
};

class FilePicker {
public:
    // Opens the platform's dialog for files of the given extensions ("csv", "pdf"; none for any
    // file), one or several, and answers the chosen files in order, read; nothing when cancelled.
    static QCoro::Task<QList<PickedFile>> pick(QWidget* parent, QStringList extensions, bool multiple,
                                               qint64 limitBytes = 50 * megabyte);
    // The same choice, with the files not read yet: each is pending (read by readPendingFile), or
    // refused up front by its size or for not being a file, with its message.
    static QCoro::Task<QList<PickedFile>> pickUnread(QWidget* parent, QStringList extensions, bool multiple,
                                                     qint64 limitBytes = 50 * megabyte);

    // Lets files be dropped on the widget under the same rules; `onFiles` receives each drop's
    // files, read, those refused by extension or size with their message.
    static FileDropFilter* acceptDrops(QWidget* widget, QStringList extensions, qint64 limitBytes,
                                       FileDropFilter::OnFiles onFiles);
};

} // namespace merivane
