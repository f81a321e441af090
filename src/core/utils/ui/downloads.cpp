#include "core/utils/ui/downloads.h"

#include "core/l10n/widget_l10n.h"
#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/snack_bar.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

// Builds the bytes on a worker thread; the dialog appears only when that takes a while. Gives
// nothing when the user cancels.
QCoro::Task<std::optional<QByteArray>> buildWithProgress(QWidget* parent, std::function<QByteArray()> build)
{
    QFuture<QByteArray> future = QtConcurrent::run(std::move(build));
    const auto l10n = l10nFor(parent);
    QPointer<QProgressDialog> progress = new QProgressDialog(
        l10n->translate("Downloads", "Preparing the file…"), l10n->cancel(), 0, 0, parent);
    progress->setObjectName(QStringLiteral("downloadProgress"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(400);
    progress->setAutoClose(false);
    bool cancelled = false;
    const QMetaObject::Connection noteCancel =
        QObject::connect(progress, &QProgressDialog::canceled, progress, [&cancelled] { cancelled = true; });
    // The watcher lives on the heap and goes with deleteLater: this coroutine resumes inside the
    // watcher's own finished() emission, and destroying an object while it emits corrupts the heap.
    auto* watcher = new QFutureWatcher<QByteArray>();
    watcher->setFuture(future);
    const QMetaObject::Connection wakeOnCancel =
        QObject::connect(progress, &QProgressDialog::canceled, watcher, [watcher] { Q_EMIT watcher->finished(); });
    if (!future.isFinished())
        co_await qCoro(watcher, &QFutureWatcher<QByteArray>::finished);
    watcher->disconnect();
    watcher->deleteLater();
    // Only our own connections go: a bare disconnect() would also cut Qt's own listeners of the
    // dialog's destroyed() (the style sheet's and accessibility's caches), which then keep its
    // address after it is freed and read it on the next change of the application's style sheet.
    QObject::disconnect(noteCancel);
    QObject::disconnect(wakeOnCancel);
    if (progress)
        progress->deleteLater();
    if (cancelled)
        co_return std::nullopt; // the worker finishes on its own; its result is dropped
    co_return future.result();
}

} // namespace

QCoro::Task<QString> downloadFile(QWidget* parent, QByteArray bytes, DownloadKind kind, QString baseName)
{
    QPointer<QWidget> guard(parent);
    const QString proposed = safeFileName(baseName) + u'.' + extensionOf(kind);
    const QString filter = QStringLiteral("%1 (*.%2)").arg(typeNameOf(kind), extensionOf(kind));
    QString path = co_await fileDialogsFor(parent)->chooseSaveLocation(parent, proposed, filter);
    if (path.isEmpty())
        co_return QString();
    if (!path.endsWith(u'.' + extensionOf(kind), Qt::CaseInsensitive))
        path += u'.' + extensionOf(kind);
    // QSaveFile writes beside the target and renames at the end, so a failed write never leaves
    // half a file in place of an older good one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppException(file.errorString());
    co_return path;
}

QString xlsxCutsNotice(const AppL10n& t, const XlsxCuts& cuts)
{
    if (cuts.cells == 0)
        return {};
    if (cuts.cells == 1)
        return t.translate("Downloads", "Cell %1 held more than 32,767 characters, the most a cell holds: its text was cut there.")
            .arg(cuts.first);
    return t.translate("Downloads", "%1 cells held more than 32,767 characters, the most a cell holds (the first: %2): their texts were cut there.")
        .arg(cuts.cells)
        .arg(cuts.first);
}

namespace {
QString savedNotice(const AppL10n& t, const QString& fileName, const XlsxCuts& cuts)
{
    const QString saved = t.translate("Downloads", "Downloaded ") + fileName;
    const QString cut = xlsxCutsNotice(t, cuts);
    return cut.isEmpty() ? saved : saved + QStringLiteral(". ") + cut;
}
} // namespace

QCoro::Task<QString> downloadTable(QWidget* parent, ReportTable table, QString baseName, DownloadKind kind, PdfRenderer pdf)
{
    if (kind == DownloadKind::pdf && !pdf)
        throw AppException(QStringLiteral("downloadTable: a pdf download needs a renderer"));
    QPointer<QWidget> guard(parent);
    std::optional<QByteArray> bytes;
    // Filled on the worker; read here only after the worker is done.
    const auto cuts = std::make_shared<XlsxCuts>();
    if (kind == DownloadKind::pdf) {
        bytes = co_await pdf();
    } else {
        // A named function object, not a temporary inside the co_await: GCC 12 destroys such
        // temporaries twice.
        std::function<QByteArray()> build = [table = std::move(table), kind, cuts] {
            return kind == DownloadKind::xlsx ? table.toXlsx(cuts.get()) : table.toCsv();
        };
        auto building = buildWithProgress(parent, std::move(build));
        bytes = co_await std::move(building);
    }
    if (!bytes || (parent && !guard))
        co_return QString();
    auto saving = downloadFile(guard, std::move(*bytes), kind, std::move(baseName));
    const QString path = co_await std::move(saving);
    if (guard && !path.isEmpty())
        showSnackBar(guard, savedNotice(*l10nFor(guard), QFileInfo(path).fileName(), *cuts));
    co_return path;
}

QCoro::Task<> saveWithNotice(QWidget* context, std::function<QCoro::Task<QString>()> save, QString fileName,
                             std::shared_ptr<const XlsxCuts> cuts)
{
    QPointer<QWidget> caller(context);
    const auto l10n = l10nFor(context);
    try {
        auto saving = save();
        const QString path = co_await std::move(saving);
        if (caller && !path.isEmpty())
            showSnackBar(caller, savedNotice(*l10n, fileName, cuts ? *cuts : XlsxCuts {}));
    } catch (...) {
        if (caller)
            showSnackBar(caller, l10n->translate("Downloads", "The file could not be saved. ")
                                     + errorMessageOf(std::current_exception()));
    }
}

QCoro::Task<> downloadSheet(QWidget* context, XlsxSheet sheet, QString baseName)
{
    const auto cuts = std::make_shared<XlsxCuts>();
    const std::function<QCoro::Task<QString>()> save = [context, sheet, baseName, cuts]() {
        *cuts = {};
        return downloadFile(context, buildXlsx({sheet}, cuts.get()), DownloadKind::xlsx, baseName);
    };
    auto saving = saveWithNotice(context, save, baseName + QStringLiteral(".xlsx"), cuts);
    co_await std::move(saving);
}

} // namespace merivane
