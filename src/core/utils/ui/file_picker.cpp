/*
 * Takes files from a dialog or a drop and turns each into a PickedFile that holds either its bytes
 * or the reason it has none. Paths are gathered on the UI thread, looked at and read on a worker,
 * and given their translated messages once the coroutine is back on the calling thread. One entry
 * comes out for each path that goes in, in the same order, and the drop code relies on this to
 * merge refused files back in. Coroutines take their arguments by value and guard the parent
 * widget, since both the caller's variables and the widget may be gone when they resume.
 */
#include "core/utils/ui/file_picker.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/utils/ui/file_dialogs.h"

#include <QCoro/QCoroFuture>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

// Writes `*error` only when it returns no value, so the caller's text stays untouched on success.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() has no failure value of its own: after a read error it returns what it got so far,
    // so the error state must be checked before the bytes count as whole.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

QString limitText(qint64 limitBytes)
{
    // Four significant digits without trailing zeros: 52428800 bytes give "50" and 1572864 bytes
    // give "1.5".
    return QString::number(double(limitBytes) / double(megabyte), 'g', 4);
}

// Builds the filter in the form QFileDialog parses: {"CSV", "pdf"} becomes "Files (*.csv *.pdf)",
// with the first word translated. No extensions give an empty filter.
QString nameFilterOf(const QStringList& extensions, const AppL10n& l10n)
{
    if (extensions.isEmpty())
        return QString();
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension.toLower();
    return l10n.translate("FilePicker", "Files") + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

} // namespace

PickedFile readPickedFile(const QString& path, qint64 limitBytes, const ReadBytes& readBytes)
{
    const QFileInfo info(path);
    PickedFile file;
    file.name = info.fileName();
    // False for a folder as well as for a path that does not exist, so both end here before an
    // open is tried.
    if (!info.isFile()) {
        file.failure = PickedFileFailure::unreadable;
        file.detail = QStringLiteral("not a file");
        return file;
    }
    // A file of exactly the limit is still read. The test comes before the read so that a huge
    // file is never loaded just to be refused.
    if (info.size() > limitBytes) {
        file.failure = PickedFileFailure::tooLarge;
        return file;
    }
    // Only the built-in reader fills in `detail`; a `readBytes` that gives no value leaves it
    // empty.
    std::optional<QByteArray> bytes = readBytes ? readBytes(path) : readWholeFile(path, &file.detail);
    // A file that grew past the limit after its size was looked at is refused all the same.
    if (bytes && bytes->size() > limitBytes)
        file.failure = PickedFileFailure::tooLarge;
    else if (bytes)
        file.bytes = std::move(*bytes);
    else
        file.failure = PickedFileFailure::unreadable;
    return file;
}

QString pickedFileMessage(const PickedFile& file, qint64 limitBytes, const AppL10n& l10n)
{
    switch (file.failure) {
    case PickedFileFailure::none:
        return QString();
    case PickedFileFailure::tooLarge:
        // Both values go in with one arg() call. With two chained calls, a file name that contains
        // "%2" would have the limit put into it.
        return l10n.translate("FilePicker", "%1 is larger than %2 MB.")
            .arg(file.name, limitText(limitBytes));
    case PickedFileFailure::unreadable:
        return l10n.translate("FilePicker", "%1 could not be read.").arg(file.name);
    case PickedFileFailure::refusedKind:
        return l10n.translate("FilePicker", "%1: this kind of file is not accepted here.")
            .arg(file.name);
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new failure is not handled.
    return QString();
}

QCoro::Task<QList<PickedFile>> readPickedFiles(QStringList paths, qint64 limitBytes,
                                               std::shared_ptr<const AppL10n> l10n, ReadBytes readBytes)
{
    // Only QStrings and bytes cross to the worker; the messages are written back on this thread.
    auto reading = QtConcurrent::run([paths, limitBytes, readBytes] {
        // One worker task reads the files one after another, which keeps the results in the order
        // of the paths and has a single read going at a time.
        QList<PickedFile> files;
        files.reserve(paths.size());
        for (const QString& path : paths)
            files.append(readPickedFile(path, limitBytes, readBytes));
        return files;
    });
    QList<PickedFile> files = co_await std::move(reading);
    for (PickedFile& file : files)
        file.message = pickedFileMessage(file, limitBytes, *l10n);
    co_return files;
}

QCoro::Task<PickedFile> readPendingFile(PickedFile file, std::shared_ptr<const AppL10n> l10n, ReadBytes readBytes)
{
    // A file that was refused or already read has nothing left to do and keeps its message.
    if (!file.pending)
        co_return file;
    const QString path = file.path;
    const qint64 limitBytes = file.limitBytes;
    auto reading = QtConcurrent::run([path, limitBytes, readBytes] { return readPickedFile(path, limitBytes, readBytes); });
    // This is a new PickedFile, not the pending one filled in: `pending` is false and `path` is
    // empty in it, so isRead() depends on the failure alone.
    PickedFile read = co_await std::move(reading);
    read.message = pickedFileMessage(read, limitBytes, *l10n);
    co_return read;
}

namespace {

// The paths the user chooses in the dialog; none when he cancels or the parent went meanwhile.
QCoro::Task<QStringList> choosePaths(QWidget* parent, QStringList extensions, bool multiple)
{
    // The dialog can stay open for any length of time, and the parent may be destroyed before it
    // ends.
    QPointer<QWidget> guard(parent);
    const std::shared_ptr<const AppL10n> l10n = l10nFor(parent);
    const std::shared_ptr<FileDialogs> dialogs = fileDialogsFor(parent);
    const QString filter = nameFilterOf(extensions, *l10n);
    QStringList paths;
    if (multiple) {
        auto choosing = dialogs->chooseFilesToOpen(parent, filter);
        paths = co_await std::move(choosing);
    } else {
        auto choosing = dialogs->chooseFileToOpen(parent, filter);
        const QString path = co_await std::move(choosing);
        // Without this test a cancelled dialog would give a list holding one empty path, which
        // callers would report as an unreadable file.
        if (!path.isEmpty())
            paths << path;
    }
    // A null parent from the start is allowed and keeps its paths; only a parent that existed and
    // has gone drops them.
    if (parent && !guard)
        co_return QStringList();
    co_return paths;
}

} // namespace

QCoro::Task<QList<PickedFile>> FilePicker::pickUnread(QWidget* parent, QStringList extensions, bool multiple, qint64 limitBytes)
{
    // Fetched before the first suspension, while the parent still exists; the shared pointer keeps
    // the translations usable afterwards.
    const std::shared_ptr<const AppL10n> l10n = l10nFor(parent);
    // No paths when the user chose none or the parent went away meanwhile.
    auto choosing = choosePaths(parent, std::move(extensions), multiple);
    const QStringList paths = co_await std::move(choosing);
    if (paths.isEmpty())
        co_return QList<PickedFile>();
    // Only the sizes are looked at here (away from the UI thread: a folder on the network can be slow).
    auto looking = QtConcurrent::run([paths, limitBytes] {
        QList<PickedFile> files;
        files.reserve(paths.size());
        for (const QString& path : paths) {
            const QFileInfo info(path);
            PickedFile file;
            file.name = info.fileName();
            file.path = path;
            // The limit travels with the file because readPendingFile takes none and must apply
            // the same one later, when the file may have grown.
            file.limitBytes = limitBytes;
            if (!info.isFile()) {
                file.failure = PickedFileFailure::unreadable;
                file.detail = QStringLiteral("not a file");
            } else if (info.size() > limitBytes) {
                file.failure = PickedFileFailure::tooLarge;
            } else {
                file.pending = true;
            }
            files.append(file);
        }
        return files;
    });
    QList<PickedFile> files = co_await std::move(looking);
    // Pending files carry no failure yet, so their message comes out empty here.
    for (PickedFile& file : files)
        file.message = pickedFileMessage(file, limitBytes, *l10n);
    co_return files;
}

QCoro::Task<QList<PickedFile>> FilePicker::pick(QWidget* parent, QStringList extensions, bool multiple, qint64 limitBytes)
{
    const std::shared_ptr<const AppL10n> l10n = l10nFor(parent);
    // No paths when the user chose none or the parent went away meanwhile.
    auto choosing = choosePaths(parent, std::move(extensions), multiple);
    const QStringList paths = co_await std::move(choosing);
    if (paths.isEmpty())
        co_return QList<PickedFile>();
    auto reading = readPickedFiles(paths, limitBytes, l10n);
    co_return co_await std::move(reading);
}

FileDropFilter* FilePicker::acceptDrops(QWidget* widget, QStringList extensions, qint64 limitBytes,
                                        FileDropFilter::OnFiles onFiles)
{
    // The filter is a child of the widget and is destroyed with it, so the caller must not delete
    // it while Qt still owns it.
    return new FileDropFilter(widget, std::move(extensions), limitBytes, std::move(onFiles));
}

FileDropFilter::FileDropFilter(QWidget* widget, QStringList extensions, qint64 limitBytes, OnFiles onFiles)
    : QObject(widget)
    , widget_(widget)
    , limitBytes_(limitBytes)
    , onFiles_(std::move(onFiles))
{
    // Stored in lower case because droppedPaths lowers each suffix before comparing; "PDF" then
    // matches both "a.pdf" and "A.PDF".
    for (const QString& extension : extensions)
        extensions_ << extension.toLower();
    // Without this Qt sends the widget no drag or drop events, and the event filter would have
    // nothing to see.
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

QList<FileDropFilter::DroppedPath> FileDropFilter::droppedPaths(const QMimeData* mime) const
{
    QList<DroppedPath> paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // suffix() is the part after the last dot: "archive.tar.gz" is tested as "gz". An empty
        // extension list takes every local file.
        const bool accepted = extensions_.isEmpty() || extensions_.contains(QFileInfo(path).suffix().toLower());
        paths.append({path, accepted});
    }
    return paths;
}

void FileDropFilter::setDragActive(bool active)
{
    // DragMove arrives many times during one drag; the signal goes out only when the state
    // changes.
    if (dragActive_ == active)
        return;
    dragActive_ = active;
    Q_EMIT dragActiveChanged(active);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves both
        // cases.
        auto* drag = static_cast<QDropEvent*>(event);
        // Files with a refused extension still count here. The drop is then let through, and the
        // user gets a message for each instead of a drag that just does not land.
        if (droppedPaths(drag->mimeData()).isEmpty()) {
            drag->ignore();
            return true;
        }
        // The files are only read, so the source is told of a copy; after a move it might remove
        // its own files.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        setDragActive(true);
        // Returning true ends the handling here: the widget's own drag and drop handlers do not
        // run.
        return true;
    }
    case QEvent::DragLeave:
        setDragActive(false);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drop ends the drag without a DragLeave, so the highlight state has to be cleared here
        // too.
        setDragActive(false);
        QList<DroppedPath> paths = droppedPaths(drop->mimeData());
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        // The source needs its answer before this handler returns, while the reading goes on long
        // after; failures therefore reach the user through the files' messages and not through the
        // drop.
        drop->accept();
        deliver(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FileDropFilter::deliver(const QList<DroppedPath>& paths)
{
    auto reading = readDropped(paths, limitBytes_, l10nFor(widget_));
    // With `this` as the context, the callback is not run once the filter, and with it the widget,
    // has been destroyed, so the captured pointer stays valid inside it.
    QCoro::connect(std::move(reading), this, [this](QList<PickedFile> files) {
        if (onFiles_)
            onFiles_(std::move(files));
    });
}

QCoro::Task<QList<PickedFile>> FileDropFilter::readDropped(QList<DroppedPath> paths, qint64 limitBytes,
                                                          std::shared_ptr<const AppL10n> l10n)
{
    // Static and fed with copies, so it touches no member after a suspension. For a.csv, b.exe and
    // c.csv with only "csv" taken, `readable` is {a.csv, c.csv}; the loop below then puts out a,
    // the refused b, and c.
    QStringList readable;
    for (const DroppedPath& dropped : paths) {
        if (dropped.isAccepted)
            readable << dropped.path;
    }
    auto reading = readPickedFiles(readable, limitBytes, l10n);
    const QList<PickedFile> read = co_await std::move(reading);
    // The refused files keep their place among the others, so the caller reports them in order.
    QList<PickedFile> files;
    qsizetype next = 0;
    for (const DroppedPath& dropped : paths) {
        if (dropped.isAccepted) {
            // In range because readPickedFiles answers one entry for each readable path, failed
            // ones included.
            files.append(read.at(next++));
        } else {
            PickedFile refused;
            refused.name = QFileInfo(dropped.path).fileName();
            refused.failure = PickedFileFailure::refusedKind;
            refused.message = pickedFileMessage(refused, limitBytes, *l10n);
            files.append(refused);
        }
    }
    co_return files;
}

} // namespace merivane
