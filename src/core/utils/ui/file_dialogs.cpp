/*
 * Turns Qt's file dialogs into awaitable calls. Each choose method builds a QFileDialog in the
 * right mode and passes it to one shared helper, which opens it, suspends until it ends and
 * answers the selected paths, or nothing after a cancel. The base class builds its many-files
 * answer from the single-file one, so an implementation that can only pick one file need not
 * override it. Widgets reach the implementation through their container's provider.
 */
#include "core/utils/ui/file_dialogs.h"

#include "core/state/consumer_widget.h"
#include "core/widgets/dialog_end.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace merivane {

namespace {

class PlatformFileDialogs : public FileDialogs {
public:
    QCoro::Task<QString> chooseSaveLocation(QWidget* parent, QString proposedName, QString nameFilter) override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // A path that ends in a file name makes the dialog start in that folder with the name
        // filled in.
        auto* dialog = new QFileDialog(parent, QString(), folder + u'/' + proposedName, nameFilter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user type the name of a file that does not exist yet.
        dialog->setFileMode(QFileDialog::AnyFile);
        co_return co_await run(dialog);
    }

    QCoro::Task<QString> chooseFileToOpen(QWidget* parent, QString nameFilter) override
    {
        auto* dialog = new QFileDialog(parent, QString(), QString(), nameFilter);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        co_return co_await run(dialog);
    }

    QCoro::Task<QStringList> chooseFilesToOpen(QWidget* parent, QString nameFilter) override
    {
        auto* dialog = new QFileDialog(parent, QString(), QString(), nameFilter);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFiles);
        auto choosing = runForAll(dialog);
        co_return co_await std::move(choosing);
    }

private:
    static QCoro::Task<QString> run(QFileDialog* dialog)
    {
        auto choosing = runForAll(dialog);
        const QStringList files = co_await std::move(choosing);
        // These modes select at most one file, so the first path is the whole choice.
        co_return files.isEmpty() ? QString() : files.constFirst();
    }

    // open() keeps the event loop running (no nested loop); the dialog is deleted once read.
    static QCoro::Task<QStringList> runForAll(QFileDialog* dialog)
    {
        // The parent may be destroyed while the dialog is open and takes its child dialog with it;
        // the raw pointer would then dangle.
        QPointer<QFileDialog> guard(dialog);
        dialog->open();
        DialogEnd ending(dialog);
        const std::optional<int> result = co_await ending;
        if (!guard)
            co_return QStringList();
        const QStringList files = dialog->selectedFiles();
        dialog->deleteLater();
        // A dialog can hold a selection even when cancelled, so the result decides. A result
        // without a value compares unequal to Accepted and counts as a cancel.
        co_return result == QDialog::Accepted ? files : QStringList();
    }
};

} // namespace

QCoro::Task<QStringList> FileDialogs::chooseFilesToOpen(QWidget* parent, QString nameFilter)
{
    auto choosing = chooseFileToOpen(parent, std::move(nameFilter));
    const QString path = co_await std::move(choosing);
    co_return path.isEmpty() ? QStringList() : QStringList {path};
}

const Provider<std::shared_ptr<FileDialogs>> fileDialogsProvider = Provider<std::shared_ptr<FileDialogs>>(
    "fileDialogsProvider", [](Ref&) -> std::shared_ptr<FileDialogs> { return std::make_shared<PlatformFileDialogs>(); })
                                                                      .keepAlive();

std::shared_ptr<FileDialogs> fileDialogsFor(const QWidget* widget)
{
    // A null widget or one without a container gets a fresh instance, which behaves the same
    // because the class holds no state.
    if (ProviderContainer* container = widget ? providerContainerOf(widget) : nullptr)
        return container->read(fileDialogsProvider);
    return std::make_shared<PlatformFileDialogs>();
}

} // namespace merivane
