/*
 * Runs the user's actions on documents as coroutines that lead from a question to a repository
 * call and a snack bar. Creating, renaming, moving and deleting await mayChangeDocuments first,
 * then a dialog, and only then write. The page can close while an action waits, so the widget is
 * held in a QPointer and tested before a message is shown on it. Arguments are taken by value
 * because a reference could dangle once the coroutine is suspended. Repository errors are caught
 * here and do not reach the caller.
 */
#include "features/documents/presentation/document_actions.h"

#include "core/async/errors.h"
#include "core/data/write_failure.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/downloads_saver.h"
#include "core/platform/url_launcher.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/documents/data/documents_repository.h"
#include "features/documents/domain/document_listing.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace merivane {

namespace {

std::shared_ptr<DocumentsRepository> repositoryOf(ProviderContainer* container)
{
    return container->read(documentsRepositoryProvider);
}

// A message for a page that has closed meanwhile is dropped; the action itself goes on.
void tell(const QPointer<QWidget>& context, const QString& message)
{
    if (context)
        showSnackBar(context, message);
}

QString couldNotOpen(const AppL10n& t, const QString& error)
{
    return t.translate("DocumentActions", "Could not open: %1").arg(error);
}

} // namespace

// The key alone decides: for the keys below the stored title is ignored and the text follows the
// user's language. Another key falls through to folder.title, untranslated. The match is
// case-sensitive, so "Tjera" would be taken for a company's own folder.
QString folderTitle(const AppL10n& t, const DocumentFolder& folder)
{
    const QString& key = folder.key;
    if (key == QLatin1String("tjera"))
        return t.translate("DocumentActions", "Other documents");
    if (key == QLatin1String("blerje"))
        return t.translate("DocumentActions", "Purchase invoices");
    if (key == QLatin1String("mjete"))
        return t.translate("DocumentActions", "Fixed-asset invoices");
    if (key == QLatin1String("shitje"))
        return t.translate("DocumentActions", "Sales invoices");
    if (key == QLatin1String("shpenzime"))
        return t.translate("DocumentActions", "Expense invoices");
    if (key == QLatin1String("z-raporti"))
        return t.translate("DocumentActions", "Sales from the Z report");
    return folder.title;
}

// A true answer also means that the widget was still alive when the guard replied. Callers build
// on this and go straight to providerContainerOf(context) without a null check of their own.
// Without a widget or a container the answer is false, so no change is made.
QCoro::Task<bool> mayChangeDocuments(QPointer<QWidget> context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    const ClientChangeGuard guard = container->read(clientChangeGuardProvider);
    auto asking = guard(context);
    const bool allowed = co_await std::move(asking);
    co_return allowed && context;
}

// Picks files without their contents and hands them to uploadDocuments, which reads each in its
// turn. The result is also empty when the page closed while the picker was open.
QCoro::Task<QList<BusinessDocument>> pickAndUploadDocuments(QPointer<QWidget> context, QString companyId, QString folder,
                                                            UploadProgress onProgress)
{
    if (!context)
        co_return {};
    // Read one by one as their uploads come: a long list never sits in memory whole.
    auto picking = FilePicker::pickUnread(context, {}, true);
    QList<PickedFile> files = co_await std::move(picking);
    if (files.isEmpty() || !context)
        co_return {};
    auto uploading = uploadDocuments(context, std::move(files), companyId, folder, onProgress);
    co_return co_await std::move(uploading);
}

// Works through the files one after another; those stored before a failure stay stored and are
// returned. With three files of which the second fails, onProgress gets (0, 3) and (1, 3), the
// third file is not tried, and the list returned holds one document. The client-change guard is
// not asked here.
QCoro::Task<QList<BusinessDocument>> uploadDocuments(QPointer<QWidget> context, QList<PickedFile> files, QString companyId,
                                                     QString folder, UploadProgress onProgress)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    QList<BusinessDocument> uploaded;
    if (!container || files.isEmpty())
        co_return uploaded;
    // What the loop needs from the container is taken before the first wait. Closing the page
    // therefore does not stop the batch; only the messages fall away. onProgress is still called
    // then, so a callback that touches the page has to check for itself that it exists.
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    const std::shared_ptr<DocumentsRepository> repository = repositoryOf(container);
    const AppUserPtr user = container->read(currentUserProvider);
    const int total = int(files.size());
    if (onProgress)
        onProgress(0, total);
    for (const PickedFile& chosen : files) {
        QString failure;
        // A pending file is read now, when its turn comes, and leaves memory with this turn.
        auto reading = readPendingFile(chosen, t);
        const PickedFile file = co_await std::move(reading);
        if (!file.isRead()) {
            failure = file.message.isEmpty() ? file.detail : file.message;
        } else {
            DocumentUpload upload;
            upload.id = newId();
            upload.bytes = file.bytes;
            upload.companyId = companyId;
            upload.folder = folder;
            upload.mime = mimeOfName(file.name);
            upload.name = file.name;
            upload.uploadedBy = user ? std::optional<QString>(user->id) : std::nullopt;
            upload.uploadedByName = user ? user->name : QString();
            try {
                auto storing = repository->upload(std::move(upload));
                // Appended only once the upload has finished, so the size of the list is the
                // number of files stored.
                uploaded.append(co_await std::move(storing));
            } catch (...) {
                // What was kept, not the service's words: the file and its record go together.
                failure = isServiceFailure(std::current_exception())
                    ? t->translate("DocumentActions", "%1 was not stored; nothing of it was kept.")
                          .arg(file.name)
                    : errorMessageOf(std::current_exception());
            }
        }
        // Null means that the file went well. The test is not for empty, so a failure whose text
        // is merely empty still ends the batch.
        if (!failure.isNull()) {
            tell(context, t->translate("DocumentActions", "Upload failed: %1").arg(failure));
            break;
        }
        if (onProgress)
            onProgress(int(uploaded.size()), total);
    }
    if (!uploaded.isEmpty() && context) {
        const QString count = t->translate("DocumentActions", "%n files uploaded", nullptr, uploaded.size());
        // After a failure the count waits its turn, so the failure stays readable.
        if (uploaded.size() < total)
            queueSnackBar(context, count, 4000);
        else
            showSnackBar(context, count);
    }
    co_return uploaded;
}

// `shown` is the caller's copy from before the dialog opened, so a clash is found only with the
// folders in that list. Dismissing the dialog or leaving the name blank ends the action without a
// message.
QCoro::Task<> createDocumentFolder(QPointer<QWidget> context, QString companyId, QList<DocumentFolder> shown)
{
    auto asking = mayChangeDocuments(context);
    if (!co_await std::move(asking))
        co_return;
    ProviderContainer* container = providerContainerOf(context);
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    Question question = questionDialog(context, *t, t->translate("DocumentActions", "New folder"), QString(),
                                       t->translate("DocumentActions", "Create"));
    question.dialog->setObjectName(QStringLiteral("newFolderDialog"));
    auto* field = new TextFormField(question.dialog);
    field->setObjectName(QStringLiteral("folderName"));
    field->setLabel(t->translate("DocumentActions", "Folder name"));
    question.body->addWidget(field);
    // The text is copied out at each change, so the answer can be read after the dialog has closed
    // without touching its field.
    auto name = std::make_shared<QString>();
    QObject::connect(field->input(), &QLineEdit::textChanged, question.dialog, [name](const QString& text) { *name = text; });
    QObject::connect(field, &TextFormField::submitted, question.dialog, &QDialog::accept);
    field->input()->setFocus();
    auto confirming = askToConfirm(context, question.dialog);
    const bool accepted = co_await std::move(confirming);
    // Trimmed here because newDocumentFolder expects it: " Rent " becomes "Rent", and a name of
    // spaces becomes an empty title that creates nothing.
    const QString title = name->trimmed();
    if (!accepted || title.isEmpty() || !context)
        co_return;
    const std::optional<DocumentFolder> folder = newDocumentFolder(shown, companyId, newId(), title);
    if (!folder) {
        tell(context, t->translate("DocumentActions", "A folder with that name already exists."));
        co_return;
    }
    try {
        auto adding = repositoryOf(container)->addFolder(*folder);
        co_await std::move(adding);
    } catch (...) {
        tell(context, errorMessageOf(std::current_exception()));
    }
}

// A built-in folder, or one without an id, gives false before anything is asked: built-in folders
// have no row to delete. A refusal, a dismissed dialog and a failed write give false as well, with
// no message about the failure from here.
QCoro::Task<bool> deleteDocumentFolder(QPointer<QWidget> context, DocumentFolder folder, QList<BusinessDocument> documents)
{
    if (folder.isDefault() || folder.id.isEmpty())
        co_return false;
    auto asking = mayChangeDocuments(context);
    if (!co_await std::move(asking))
        co_return false;
    ProviderContainer* container = providerContainerOf(context);
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    const QString message = t->translate("DocumentActions", "Delete the folder \"%1\"? Its files move to \"Other documents\".")
                                .arg(folder.title);
    Question question = questionDialog(context, *t, t->translate("DocumentActions", "Delete folder"), message,
                                       t->translate("DocumentActions", "Delete"));
    question.dialog->setObjectName(QStringLiteral("deleteFolderDialog"));
    makeDestructive(question.buttons.proceed);
    auto confirming = askToConfirm(context, question.dialog);
    if (!co_await std::move(confirming))
        co_return false;
    const std::shared_ptr<DocumentsRepository> repository = repositoryOf(container);
    // The files move first, so a failure half-way leaves the folder with the files not yet moved.
    try {
        // The list may hold files of other folders, which are passed over, but it has to hold
        // every file of this one: a file left with the deleted key would count on no folder card.
        // If the second of three moves fails, the first file stays in the default folder, the
        // other two keep theirs, and deleteFolder is not reached.
        for (const BusinessDocument& document : documents) {
            if (document.folder != folder.key)
                continue;
            auto moving = repository->update(document.copyWith(defaultDocumentFolderKey));
            co_await std::move(moving);
        }
        auto deleting = repository->deleteFolder(folder);
        co_await std::move(deleting);
    } catch (...) {
        co_return false;
    }
    co_return true;
}

// Builds one button for each folder; a click stores its key and accepts the dialog. Nothing is
// written here, so the guard is left to moveDocument, which makes the change.
QCoro::Task<std::optional<QString>> chooseDocumentFolder(QPointer<QWidget> context, QList<DocumentFolder> folders,
                                                         std::optional<QString> current)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("chooseFolderDialog"));
    const QString heading = t->translate("DocumentActions", "Which folder?");
    dialog->setWindowTitle(heading);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(16, 20, 16, 12);
    layout->setSpacing(2);
    auto* title = styledLabel(heading, "titleLarge", nullptr, dialog);
    title->setContentsMargins(8, 0, 8, 10);
    layout->addWidget(title);
    // Shared with the click handlers, so it outlives the dialog. It stays empty unless a folder
    // was clicked.
    auto chosen = std::make_shared<std::optional<QString>>();
    const AppColors& c = AppTheme::of(context).colors();
    for (const DocumentFolder& folder : folders) {
        const bool isCurrent = current && *current == folder.key;
        auto* entry = new QPushButton(iconOf(isCurrent ? AppIcon::folder : AppIcon::folderOpen, isCurrent ? c.primary : c.onSurfaceVariant, 20),
                                      folderTitle(*t, folder), dialog);
        entry->setObjectName(QStringLiteral("folder-") + folder.key);
        entry->setProperty("variant", QStringLiteral("text"));
        entry->setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
        // Qt makes push buttons in a dialog auto-default, so without this Enter could choose a
        // folder that nobody pointed at.
        entry->setAutoDefault(false);
        const QString key = folder.key;
        QObject::connect(entry, &QPushButton::clicked, dialog, [dialog, chosen, key] {
            *chosen = key;
            dialog->accept();
        });
        layout->addWidget(entry);
    }
    // At most 360, and 32 less than a narrow widget: a context 300 wide gives 268.
    dialog->setMinimumWidth(qMin(360, context->width() - 32));
    auto confirming = askToConfirm(context, dialog);
    const bool accepted = co_await std::move(confirming);
    if (!accepted)
        co_return std::nullopt;
    co_return *chosen;
}

QCoro::Task<> renameDocument(QPointer<QWidget> context, BusinessDocument document)
{
    auto asking = mayChangeDocuments(context);
    if (!co_await std::move(asking))
        co_return;
    ProviderContainer* container = providerContainerOf(context);
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    Question question = questionDialog(context, *t, t->translate("DocumentActions", "Rename"), QString(), t->translate("DocumentActions", "Save"));
    question.dialog->setObjectName(QStringLiteral("renameDialog"));
    auto* nameField = new TextFormField(question.dialog);
    nameField->setObjectName(QStringLiteral("fileName"));
    nameField->setLabel(t->translate("DocumentActions", "File name"));
    nameField->setText(document.name);
    question.body->addWidget(nameField);
    auto* noteLabel = styledLabel(t->translate("DocumentActions", "Note"), "labelMedium", nullptr, question.dialog);
    question.body->addWidget(noteLabel);
    auto* noteField = new QPlainTextEdit(document.note, question.dialog);
    noteField->setObjectName(QStringLiteral("note"));
    noteField->setTabChangesFocus(true);
    noteField->setFixedHeight(noteField->fontMetrics().lineSpacing() * 2 + 20);
    question.body->addWidget(noteField);
    // Starts with the stored values because the fields are filled before their signals are
    // connected. Starting empty would turn a Save without edits into a cleared note, since
    // renamedDocument takes an empty note as a wish to remove it.
    auto answer = std::make_shared<std::pair<QString, QString>>(document.name, document.note);
    QObject::connect(nameField->input(), &QLineEdit::textChanged, question.dialog, [answer](const QString& text) { answer->first = text; });
    QObject::connect(noteField, &QPlainTextEdit::textChanged, question.dialog, [answer, noteField] { answer->second = noteField->toPlainText(); });
    nameField->input()->setFocus();
    nameField->input()->selectAll();
    auto confirming = askToConfirm(context, question.dialog);
    if (!co_await std::move(confirming))
        co_return;
    try {
        auto storing = repositoryOf(container)->update(renamedDocument(document, answer->first, answer->second));
        co_await std::move(storing);
    } catch (...) {
        // Renaming reports nothing on failure: the list keeps showing the stored name.
    }
}

QCoro::Task<> moveDocument(QPointer<QWidget> context, BusinessDocument document, QList<DocumentFolder> folders)
{
    auto asking = mayChangeDocuments(context);
    if (!co_await std::move(asking))
        co_return;
    auto choosing = chooseDocumentFolder(context, folders, document.folder);
    const std::optional<QString> folder = co_await std::move(choosing);
    // Choosing the folder the document already lies in is no change and saves a write. The widget
    // is checked again because the page may have closed while the list was open, and the container
    // is looked up from it next.
    if (!folder || *folder == document.folder || !context)
        co_return;
    ProviderContainer* container = providerContainerOf(context);
    try {
        auto storing = repositoryOf(container)->update(document.copyWith(*folder));
        co_await std::move(storing);
    } catch (...) {
        // Moving reports nothing on failure: the list keeps showing the stored folder.
    }
}

// False covers a refusal by the guard, a dismissed dialog and a failed deletion alike; only
// success is reported in the snack bar.
QCoro::Task<bool> deleteDocument(QPointer<QWidget> context, BusinessDocument document)
{
    auto asking = mayChangeDocuments(context);
    if (!co_await std::move(asking))
        co_return false;
    ProviderContainer* container = providerContainerOf(context);
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    const QString message = t->translate("DocumentActions", "Delete \"%1\"? The file is removed for good.")
                                .arg(document.name);
    Question question = questionDialog(context, *t, t->translate("DocumentActions", "Delete"), message, t->translate("DocumentActions", "Delete"));
    question.dialog->setObjectName(QStringLiteral("deleteDocumentDialog"));
    makeDestructive(question.buttons.proceed);
    auto confirming = askToConfirm(context, question.dialog);
    if (!co_await std::move(confirming))
        co_return false;
    try {
        auto deleting = repositoryOf(container)->delete_(document);
        co_await std::move(deleting);
    } catch (...) {
        co_return false;
    }
    tell(context, t->translate("DocumentActions", "Deleted"));
    co_return true;
}

// Asks the repository for the address at each opening and passes it to the system. A thrown error
// and a launcher that returns false both end in `failure`, so one message serves either case, and
// success shows nothing. The guard is not asked, since no data is changed.
QCoro::Task<> openDocument(QPointer<QWidget> context, BusinessDocument document)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    QString failure;
    try {
        auto addressing = repositoryOf(container)->openUrl(document);
        const QUrl address = co_await std::move(addressing);
        if (!container->read(urlLauncherProvider)->open(address))
            failure = t->translate("DocumentActions", "the system did not open the file");
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    if (!failure.isEmpty())
        tell(context, couldNotOpen(*t, failure));
}

// Fetches the whole file first and only then calls the saver, so a download that breaks off saves
// nothing. The name comes from the document's record and not from an address. Success shows no
// message from here, and a failure is worded like one of openDocument.
QCoro::Task<> downloadDocument(QPointer<QWidget> context, BusinessDocument document)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::shared_ptr<const AppL10n> t = container->read(appL10nProvider);
    try {
        auto reading = repositoryOf(container)->download(document);
        const QByteArray bytes = co_await std::move(reading);
        const DownloadName name = downloadNameOf(document);
        auto saving = container->read(downloadsSaverProvider)->save(bytes, name.baseName, name.extension);
        co_await std::move(saving);
    } catch (...) {
        tell(context, couldNotOpen(*t, errorMessageOf(std::current_exception())));
    }
}

} // namespace merivane
