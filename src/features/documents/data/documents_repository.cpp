/*
 * Keeps each company's documents and own folders, either on the hosted backend or in memory, and
 * publishes the chosen store and its live lists as providers. Records go through the two entity
 * repositories held by the base class, while the bytes are handled by each store's own upload,
 * delete_, download and openUrl. What ties a record to its bytes is the path, which is built once
 * at upload and then read back from the record. Both uploads store the bytes before the record,
 * and both reads refuse a path outside the document's company.
 */
#include "features/documents/data/documents_repository.h"

#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "core/platform/temporary_folder.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/documents/domain/documents_codec.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

namespace merivane {

Q_LOGGING_CATEGORY(documentsLog, "merivane.documents")

namespace {

// Both stores build their record here, so an upload gets the same id and path rules on either
// backend.
BusinessDocument newDocument(const DocumentUpload& upload, const QDateTime& now)
{
    BusinessDocument document;
    document.id = upload.id.isEmpty() ? newId() : upload.id;
    document.companyId = upload.companyId;
    document.folder = upload.folder;
    document.name = upload.name;
    // Uses document.id, not upload.id, which may be empty. Company "c1", folder "blerje", id "d7"
    // and name "Faturë 1.pdf" give "c1/blerje/d7-Fature_1.pdf", while document.name keeps the name
    // as picked.
    document.path = documentPath(upload.companyId, upload.folder, document.id, upload.name);
    document.size = upload.bytes.size();
    document.mime = upload.mime;
    document.uploadedBy = upload.uploadedBy;
    document.uploadedByName = upload.uploadedByName;
    document.createdAt = now;
    return document;
}

bool liesInOwnCompany(const BusinessDocument& document)
{
    // The slash belongs to the test: for company "co-1" it accepts "co-1/x" but not "co-10/x". An
    // empty company id is refused first, since the prefix would then be a bare "/".
    return !document.companyId.isEmpty() && document.path.startsWith(document.companyId + u'/');
}

} // namespace

// Called by download and openUrl before they reach for any bytes. Deleting uses liesInOwnCompany
// directly instead, because a record with a foreign path must still be removable.
void checkDocumentPath(const BusinessDocument& document)
{
    if (!liesInOwnCompany(document))
        fail(QStringLiteral("The file of \"%1\" is not stored with its company.").arg(document.name));
}

DocumentRecordsRepository::DocumentRecordsRepository(std::shared_ptr<EntityRepository<BusinessDocument>> documents,
                                                     std::shared_ptr<EntityRepository<DocumentFolder>> folders)
    : documents_(std::move(documents))
    , folders_(std::move(folders))
{
}

Stream<QList<BusinessDocument>> DocumentRecordsRepository::watch(QString companyId) { return documents_->watch(companyId); }

Stream<QList<DocumentFolder>> DocumentRecordsRepository::watchFolders(QString companyId) { return folders_->watch(companyId); }

QCoro::Task<> DocumentRecordsRepository::update(BusinessDocument document)
{
    // The coroutine can outlive this repository while it is suspended, so it holds its own
    // reference to the entity repository. Parameters are taken by value for the same reason.
    auto documents = documents_;
    co_await documents->upsert(std::move(document));
}

QCoro::Task<> DocumentRecordsRepository::addFolder(DocumentFolder folder)
{
    auto folders = folders_;
    co_await folders->upsert(std::move(folder));
}

QCoro::Task<> DocumentRecordsRepository::deleteFolder(DocumentFolder folder)
{
    auto folders = folders_;
    // Only the folder's row goes; no document record is rewritten here, so documents keep the key
    // they name.
    co_await folders->deleteIn(folder.companyId, folder.id);
}

void DocumentRecordsRepository::dispose()
{
    documents_->dispose();
    folders_->dispose();
}

// The base is constructed before the members, so its arguments copy client and clock; the moves
// into client_ and clock_ come afterwards and must not be pulled ahead of it.
SupabaseDocumentsRepository::SupabaseDocumentsRepository(std::shared_ptr<SupabaseClient> client, std::shared_ptr<const Clock> clock,
                                                         std::function<std::optional<QString>()> signedInUserId)
    : DocumentRecordsRepository(
          std::make_shared<SupabaseEntityRepository<BusinessDocument>>(client, std::make_shared<BusinessDocumentCodec>(clock)),
          std::make_shared<SupabaseEntityRepository<DocumentFolder>>(client, std::make_shared<DocumentFolderCodec>()))
    , client_(std::move(client))
    , clock_(std::move(clock))
    , signedInUserId_(std::move(signedInUserId))
{
}

// Runs in a fixed order: complete the uploader, build the record, store the file, store the
// record, and take the file back if the record fails. An error from the file upload itself ends
// the call before any record is written.
QCoro::Task<BusinessDocument> SupabaseDocumentsRepository::upload(DocumentUpload upload)
{
    auto client = client_;
    auto documents = documents_;
    // An uploader named by the caller wins. The function is optional and calling an empty
    // std::function throws, so it is tested first.
    if (!upload.uploadedBy && signedInUserId_)
        upload.uploadedBy = signedInUserId_();
    // The record is built whole before anything is sent, because the file needs its path and the
    // record must carry that same path.
    const BusinessDocument document = newDocument(upload, clock_->now());
    UploadOptions options;
    options.contentType = upload.mime.isEmpty() ? QStringLiteral("application/octet-stream") : upload.mime;
    options.cacheControlSeconds = cacheControlSeconds;
    // The file store is not part of a change set: the file goes first, under a path fixed by the
    // document's id, then its record. A path under a fresh id is never another document's; under an
    // id the caller fixed it may hold the bytes of this upload's own earlier attempt, which are
    // replaced, so an upload done again after a failure stores one file and one record.
    options.upsert = !upload.id.isEmpty();
    const StorageBucket files = client->storage(bucket);
    auto uploading = files.upload(document.path, upload.bytes, options);
    co_await std::move(uploading);
    // C++ does not allow co_await inside a catch handler, so the error is kept here and the
    // clean-up is awaited after the handler has ended.
    std::exception_ptr failure;
    try {
        auto storing = documents->upsert(document);
        co_await std::move(storing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The file must not stay without its record; a failed clean-up leaves the first error to report.
        try {
            auto removing = files.remove({document.path});
            co_await std::move(removing);
        } catch (...) {
            qCWarning(documentsLog) << "an uploaded file without its record could not be removed";
        }
        std::rethrow_exception(failure);
    }
    co_return document;
}

// The record goes first: if that fails, the exception leaves the file in place and the record
// still has something to point at.
QCoro::Task<> SupabaseDocumentsRepository::delete_(BusinessDocument document)
{
    auto client = client_;
    auto documents = documents_;
    auto deleting = documents->deleteIn(document.companyId, document.id);
    co_await std::move(deleting);
    // A record pointing outside its company loses only itself: another company's file is not ours to remove.
    if (!liesInOwnCompany(document)) {
        qCWarning(documentsLog) << "a deleted record's file lies outside its company and was left alone";
        co_return;
    }
    auto removing = client->storage(bucket).remove({document.path});
    co_await std::move(removing);
}

QCoro::Task<QByteArray> SupabaseDocumentsRepository::download(BusinessDocument document)
{
    // Inside a coroutine a refusal does not surface at the call itself but when the returned task
    // is awaited.
    checkDocumentPath(document);
    auto client = client_;
    auto downloading = client->storage(bucket).download(document.path);
    co_return co_await std::move(downloading);
}

QCoro::Task<QUrl> SupabaseDocumentsRepository::openUrl(BusinessDocument document)
{
    checkDocumentPath(document);
    auto client = client_;
    // The address works for signedUrlSeconds, 3600 seconds or one hour, so it is made anew for
    // each opening and is not meant to be stored.
    auto signing = client->storage(bucket).createSignedUrl(document.path, signedUrlSeconds);
    co_return co_await std::move(signing);
}

// As in the hosted store, the codec gets a copy of the clock before the member takes it over. The
// temporary folder may be empty; only openUrl needs it.
LocalDocumentsRepository::LocalDocumentsRepository(std::shared_ptr<const Clock> clock, QString temporaryFolder)
    : DocumentRecordsRepository(std::make_shared<LocalEntityRepository<BusinessDocument>>(std::make_shared<BusinessDocumentCodec>(clock)),
                                std::make_shared<LocalEntityRepository<DocumentFolder>>(std::make_shared<DocumentFolderCodec>()))
    , clock_(std::move(clock))
    , temporaryFolder_(std::move(temporaryFolder))
{
}

QCoro::Task<BusinessDocument> LocalDocumentsRepository::upload(DocumentUpload upload)
{
    auto files = files_;
    auto documents = documents_;
    const BusinessDocument document = newDocument(upload, clock_->now());
    // Inserting replaces the bytes already held at a path, so repeating an upload under the same
    // id, folder and name keeps one file.
    files->insert(document.path, upload.bytes);
    auto storing = documents->upsert(document);
    co_await std::move(storing);
    co_return document;
}

QCoro::Task<> LocalDocumentsRepository::delete_(BusinessDocument document)
{
    auto documents = documents_;
    auto stored = documents->getById(document.companyId, document.id);
    // The path is taken from the stored record, not from the caller's copy, which may be out of
    // date. When no record is found, no bytes are removed.
    const std::optional<BusinessDocument> own = co_await std::move(stored);
    // Only a record of this company gives its file up, as on the hosted store.
    if (own && liesInOwnCompany(*own))
        files_->remove(own->path);
    co_await documents->deleteIn(document.companyId, document.id);
}

QCoro::Task<QByteArray> LocalDocumentsRepository::download(BusinessDocument document)
{
    checkDocumentPath(document);
    // A path that holds nothing gives an empty byte array, not an error.
    co_return files_->value(document.path);
}

QCoro::Task<QUrl> LocalDocumentsRepository::openUrl(BusinessDocument document)
{
    checkDocumentPath(document);
    if (temporaryFolder_.isEmpty())
        fail(QStringLiteral("No temporary folder to open the file from."));
    // One folder per document keeps two files of the same name apart.
    const QString folder = QDir(temporaryFolder_).filePath(QStringLiteral("documents/") + DocumentNames::safeFileName(document.id));
    // mkpath also succeeds when the folder is already there, so opening a document a second time
    // passes.
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("The folder for opening files could not be made."));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a copy from an
    // earlier opening is replaced whole or left as it was.
    QSaveFile file(QDir(folder).filePath(DocumentNames::safeFileName(document.name)));
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    file.write(files_->value(document.path));
    // commit also fails when an earlier write failed, which is why the result of write is not
    // looked at separately.
    if (!file.commit())
        fail(file.errorString());
    co_return QUrl::fromLocalFile(file.fileName());
}

const Provider<std::shared_ptr<DocumentsRepository>> documentsRepositoryProvider =
    Provider<std::shared_ptr<DocumentsRepository>>("documentsRepositoryProvider", [](Ref& ref) {
        std::shared_ptr<DocumentsRepository> repository;
        const std::shared_ptr<const Clock> clock = ref.watch(clockProvider);
        if (isHosted(ref.watch(backendProvider))) {
            // Follows the signed-in user without rebuilding the store at each sign-in.
            auto userId = std::make_shared<std::optional<QString>>();
            ref.listen(
                currentUserProvider, [userId](const AppUserPtr& user) { *userId = user ? std::optional<QString>(user->id) : std::nullopt; },
                true);
            // The store gets a function that reads the shared value at each upload, so a file is
            // credited to whoever is signed in at that moment, or to nobody after a sign-out.
            repository = std::make_shared<SupabaseDocumentsRepository>(ref.watch(supabaseClientProvider), clock,
                                                                       [userId]() { return *userId; });
        } else
            repository = std::make_shared<LocalDocumentsRepository>(clock, appTemporaryFolder());
        ref.onDispose([repository]() { repository->dispose(); });
        return repository;
    }).keepAlive();

const StreamProvider<QList<BusinessDocument>> documentsStreamProvider =
    StreamProvider<QList<BusinessDocument>>("documentsStreamProvider", [](Ref& ref) {
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        // Without a company there is no id to ask the store with, so the repository is not even
        // reached.
        if (!companyId)
            return Stream<QList<BusinessDocument>>::value({});
        return ref.watch(documentsRepositoryProvider)->watch(*companyId);
    }).keepAlive();

const StreamProvider<QList<DocumentFolder>> documentFoldersStreamProvider =
    StreamProvider<QList<DocumentFolder>>("documentFoldersStreamProvider", [](Ref& ref) {
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        if (!companyId)
            return Stream<QList<DocumentFolder>>::value({});
        // Carries the company's own rows only; DocumentFolder::all puts the built-in folders in
        // front of them.
        return ref.watch(documentsRepositoryProvider)->watchFolders(*companyId);
    }).keepAlive();

} // namespace merivane
