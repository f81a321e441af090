#include "core/utils/ui/file_dialogs.h"

#include "core/state/consumer_widget.h"

#include <QCoro/QCoroSignal>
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
        auto* dialog = new QFileDialog(parent, QString(), folder + u'/' + proposedName, nameFilter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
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

private:
    // open() keeps the event loop running (no nested loop); the dialog is deleted once read.
    static QCoro::Task<QString> run(QFileDialog* dialog)
    {
        QPointer<QFileDialog> guard(dialog);
        dialog->open();
        const int result = co_await qCoro(dialog, &QDialog::finished);
        if (!guard)
            co_return QString();
        const QStringList files = dialog->selectedFiles();
        dialog->deleteLater();
        co_return result == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString();
    }
};

} // namespace

const Provider<std::shared_ptr<FileDialogs>> fileDialogsProvider = Provider<std::shared_ptr<FileDialogs>>(
    "fileDialogsProvider", [](Ref&) -> std::shared_ptr<FileDialogs> { return std::make_shared<PlatformFileDialogs>(); })
                                                                      .keepAlive();

std::shared_ptr<FileDialogs> fileDialogsFor(const QWidget* widget)
{
    if (ProviderContainer* container = widget ? providerContainerOf(widget) : nullptr)
        return container->read(fileDialogsProvider);
    return std::make_shared<PlatformFileDialogs>();
}

} // namespace merivane
