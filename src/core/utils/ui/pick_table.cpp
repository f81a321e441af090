#include "core/utils/ui/pick_table.h"

#include "core/l10n/widget_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/utils/ui/file_picker.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include "core/widgets/text_style.h"

#include <QMessageBox>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

// Reads and parses the file on a worker thread, through the reader of every picked file; a file
// larger than any import is refused before its bytes are read.
ImportedTable readFile(const QString& path)
{
    const TableReadLimits limits;
    PickedFile picked = readPickedFile(path, limits.maxFileBytes);
    if (picked.failure == PickedFileFailure::tooLarge)
        throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("file of %1 bytes").arg(QFileInfo(path).size()));
    if (!picked.isRead())
        throw AppException(picked.detail);
    return readTable(picked.bytes, picked.name, limits);
}

// QtConcurrent passes only QException subclasses across threads (anything else arrives as an
// anonymous QUnhandledException), so the worker hands its failure back as a value.
struct ReadOutcome {
    std::optional<ImportedTable> table;
    std::exception_ptr error;
};

ReadOutcome readFileOutcome(const QString& path)
{
    try {
        return {readFile(path), nullptr};
    } catch (...) {
        return {std::nullopt, std::current_exception()};
    }
}

} // namespace

QString readErrorText(const std::exception_ptr& error, const AppL10n& l10n)
{
    const QString prefix = l10n.translate("PickTable", "The file could not be read. ");
    try {
        std::rethrow_exception(error);
    } catch (const TableReadError& e) {
        return prefix + tableReadMessage(e.failure(), l10n);
    } catch (...) {
        return prefix + errorMessageOf(std::current_exception());
    }
}

QCoro::Task<std::optional<ImportedTable>> pickTable(QWidget* parent, ShowMessage showMessage)
{
    QPointer<QWidget> guard(parent);
    const auto l10n = l10nFor(parent);
    const QString filter = l10n->translate("PickTable", "Spreadsheets") + QStringLiteral(" (*.xlsx *.csv *.txt)");
    const QString path = co_await fileDialogsFor(parent)->chooseFileToOpen(parent, filter);
    if (path.isEmpty() || (parent && !guard))
        co_return std::nullopt;
    auto reading = QtConcurrent::run(&readFileOutcome, path);
    ReadOutcome outcome = co_await std::move(reading);
    const std::exception_ptr error = outcome.error;
    if (!error)
        co_return std::move(outcome.table);
    const QString message = readErrorText(error, *l10n);
    if (showMessage) {
        showMessage(message);
    } else if (!parent || guard) {
        plainMessageBox(QMessageBox::Warning, QString(), message, guard)->open();
    }
    co_return std::nullopt;
}

} // namespace merivane
