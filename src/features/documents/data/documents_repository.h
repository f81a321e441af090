#pragma once
// The document store: each company's files with their records and its own folders. Hosted: the
// tables "documents" and "document_folders" and the storage bucket "documents"; in memory, with the
// files' bytes, for the demo backend.
#include "core/async/stream.h"
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/documents/domain/document.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace merivane {

class Clock;
class SupabaseClient;

// One file to store: its bytes, where it goes and who uploads it.
struct DocumentUpload {
    // Fixed by the caller before the first attempt (empty: a new id for each attempt). Uploading
    // again under the same id after a failure stores one file and one record.
    QString id;
    QByteArray bytes;
    QString companyId;
    QString folder; // key
    QString mime;
    QString name;   // as picked
    std::optional<QString> uploadedBy;
    QString uploadedByName;
};

class DocumentsRepository {
public:
    virtual ~DocumentsRepository() = default;
    // The company's documents, live, in no particular order.
    virtual Stream<QList<BusinessDocument>> watch(QString companyId) = 0;
    // The company's own folders, live (the built-in ones have no rows).
    virtual Stream<QList<DocumentFolder>> watchFolders(QString companyId) = 0;
    // Stores the file under a new id and its record; the file is never left behind without one.
    virtual QCoro::Task<BusinessDocument> upload(DocumentUpload upload) = 0;
    // Stores a changed record (folder, name, note); the file stays where it lies.
    virtual QCoro::Task<> update(BusinessDocument document) = 0;
    // Removes the record, only within its company, and the file.
    virtual QCoro::Task<> delete_(BusinessDocument document) = 0;
    virtual QCoro::Task<QByteArray> download(BusinessDocument document) = 0;
    // An address the system can open the file at.
    virtual QCoro::Task<QUrl> openUrl(BusinessDocument document) = 0;
    virtual QCoro::Task<> addFolder(DocumentFolder folder) = 0;
    // Removes the folder's row, only within its company.
    virtual QCoro::Task<> deleteFolder(DocumentFolder folder) = 0;
    virtual void dispose() = 0;
};

// A path that does not lie below the document's own company is refused, so a record can never reach
// another company's files (the path comes from a row, which its company's users can write).
void checkDocumentPath(const BusinessDocument& document);

// What both stores do alike: the records of documents and of folders, kept through one entity
// repository each. The files are each store's own.
class DocumentRecordsRepository : public DocumentsRepository {
public:
    Stream<QList<BusinessDocument>> watch(QString companyId) override;
    Stream<QList<DocumentFolder>> watchFolders(QString companyId) override;
    QCoro::Task<> update(BusinessDocument document) override;
    QCoro::Task<> addFolder(DocumentFolder folder) override;
    QCoro::Task<> deleteFolder(DocumentFolder folder) override;
    void dispose() override;

protected:
    DocumentRecordsRepository(std::shared_ptr<EntityRepository<BusinessDocument>> documents,
                              std::shared_ptr<EntityRepository<DocumentFolder>> folders);

    std::shared_ptr<EntityRepository<BusinessDocument>> documents_;
    std::shared_ptr<EntityRepository<DocumentFolder>> folders_;
};

class SupabaseDocumentsRepository : public DocumentRecordsRepository {
public:
    static constexpr int signedUrlSeconds = 3600;
    static constexpr int cacheControlSeconds = 3600;
    static inline const QString bucket = QStringLiteral("documents");

    // `signedInUserId` names the uploader of a file whose upload names none.
    SupabaseDocumentsRepository(std::shared_ptr<SupabaseClient> client, std::shared_ptr<const Clock> clock,
                                std::function<std::optional<QString>()> signedInUserId = {});
    QCoro::Task<BusinessDocument> upload(DocumentUpload upload) override;
    QCoro::Task<> delete_(BusinessDocument document) override;
    QCoro::Task<QByteArray> download(BusinessDocument document) override;
    QCoro::Task<QUrl> openUrl(BusinessDocument document) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    std::shared_ptr<const Clock> clock_;
    std::function<std::optional<QString>()> signedInUserId_;
};

// The demo backend's store: records in two in-memory tables that start empty, file contents in a
// map from path to bytes. Opening writes the bytes into a file of their own below
// `temporaryFolder` and gives its address, since the system cannot open bytes held in memory.
class LocalDocumentsRepository : public DocumentRecordsRepository {
public:
    LocalDocumentsRepository(std::shared_ptr<const Clock> clock, QString temporaryFolder);
    QCoro::Task<BusinessDocument> upload(DocumentUpload upload) override;
    QCoro::Task<> delete_(BusinessDocument document) override;
    QCoro::Task<QByteArray> download(BusinessDocument document) override;
    QCoro::Task<QUrl> openUrl(BusinessDocument document) override;

    bool holdsFile(const QString& path) const { return files_->contains(path); }

private:
    std::shared_ptr<const Clock> clock_;
    QString temporaryFolder_;
    std::shared_ptr<QHash<QString, QByteArray>> files_ = std::make_shared<QHash<QString, QByteArray>>();
};

// The hosted store on the hosted backend, else the in-memory one; disposed with the provider.
extern const Provider<std::shared_ptr<DocumentsRepository>> documentsRepositoryProvider;
// The selected company's documents (one empty list without a selected company).
extern const StreamProvider<QList<BusinessDocument>> documentsStreamProvider;
// The selected company's own folders (one empty list without a selected company).
extern const StreamProvider<QList<DocumentFolder>> documentFoldersStreamProvider;

} // namespace merivane
