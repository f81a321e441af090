#pragma once
// What the documents page shows of a company's files: the folder cards with their counts, the files
// of a folder or of a search, and the records that renaming, moving and new folders make.
#include "features/documents/domain/document.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Newest upload first; documents uploaded at the same moment keep their order.
QList<BusinessDocument> newestFirst(QList<BusinessDocument> documents);

// The search text as it is matched: trimmed and lower-cased.
QString documentQuery(const QString& search);

// Of documents already newest first: those in the open folder (all without one) whose lower-cased
// name or note holds the query (every one for an empty query).
QList<BusinessDocument> listedDocuments(const QList<BusinessDocument>& newestFirst, const std::optional<QString>& folderKey,
                                        const QString& query);

// One folder card: how many of the company's documents lie in the folder and the newest upload.
struct FolderSummary {
    DocumentFolder folder;
    int count = 0;
    std::optional<QDateTime> lastUpload;
    bool operator==(const FolderSummary&) const = default;
};

// A card per folder in the folders' order. A document whose key names no folder counts nowhere.
QList<FolderSummary> folderSummaries(const QList<DocumentFolder>& folders, const QList<BusinessDocument>& documents);

// The folder of the list with this key, if any.
std::optional<DocumentFolder> folderWithKey(const QList<DocumentFolder>& folders, const QString& key);

// A company's new folder named `title` (already trimmed) among the folders shown: its key from the
// title, sorted after them (the first one of a company gets 106). None when a folder shown has the key.
std::optional<DocumentFolder> newDocumentFolder(const QList<DocumentFolder>& shown, const QString& companyId, const QString& id,
                                                const QString& title);

// The document renamed: an empty name (after trimming) keeps the old one; the trimmed note always
// replaces the old, an empty one clearing it.
BusinessDocument renamedDocument(const BusinessDocument& document, const QString& name, const QString& note);

// The name a download is saved under: the name without its last "." and extension, and the
// extension lower-cased ("SCAN.JPG" → "SCAN" and "jpg"; "README" → "README" and none).
struct DownloadName {
    QString baseName;
    QString extension;
    bool operator==(const DownloadName&) const = default;
};
DownloadName downloadNameOf(const BusinessDocument& document);

} // namespace merivane
