#pragma once
// What the documents page does with files and folders: uploading several files, new and deleted
// folders, choosing a folder, renaming, moving, deleting, opening and downloading a file. Each
// action works in the container of `context` and reports in its window's snack bar.
#include "core/utils/ui/file_picker.h"
#include "features/documents/domain/document.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace merivane {

class AppL10n;

// (done, total) while files are uploaded one after another.
using UploadProgress = std::function<void(int done, int total)>;

// The built-in folders under their title in the user's language; a company's own under its title.
QString folderTitle(const AppL10n& l10n, const DocumentFolder& folder);

// Asks the client-change guard of the container: may the client's data be changed?
QCoro::Task<bool> mayChangeDocuments(QPointer<QWidget> context);

// Lets the user pick any number of files and uploads them into the folder, in the picked order; the
// first failure stops the batch with "Upload failed: <error>". Gives the documents uploaded, after
// "<k> files uploaded" when there is at least one. A cancelled picker shows nothing.
QCoro::Task<QList<BusinessDocument>> pickAndUploadDocuments(QPointer<QWidget> context, QString companyId, QString folder,
                                                            UploadProgress onProgress);
// The same for files already read (dropped on the page).
QCoro::Task<QList<BusinessDocument>> uploadDocuments(QPointer<QWidget> context, QList<PickedFile> files, QString companyId,
                                                     QString folder, UploadProgress onProgress);

// Asks for a name and adds the company's folder, unless a folder shown has its key.
QCoro::Task<> createDocumentFolder(QPointer<QWidget> context, QString companyId, QList<DocumentFolder> shown);
// After asking, moves the folder's documents to "tjera" one by one and deletes the folder. True
// only when it was deleted; a built-in folder never is.
QCoro::Task<bool> deleteDocumentFolder(QPointer<QWidget> context, DocumentFolder folder, QList<BusinessDocument> documents);
// The key of the folder chosen from the list, or none when the list is dismissed.
QCoro::Task<std::optional<QString>> chooseDocumentFolder(QPointer<QWidget> context, QList<DocumentFolder> folders,
                                                         std::optional<QString> current = std::nullopt);

QCoro::Task<> renameDocument(QPointer<QWidget> context, BusinessDocument document);
QCoro::Task<> moveDocument(QPointer<QWidget> context, BusinessDocument document, QList<DocumentFolder> folders);
// True when the document was deleted, after asking.
QCoro::Task<bool> deleteDocument(QPointer<QWidget> context, BusinessDocument document);
// Hands the file to the system's viewer.
QCoro::Task<> openDocument(QPointer<QWidget> context, BusinessDocument document);
// Writes the file into the downloads folder as a new file, never over one that is there.
QCoro::Task<> downloadDocument(QPointer<QWidget> context, BusinessDocument document);

} // namespace merivane
