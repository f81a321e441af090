/*
 * Turns a company's documents and folders into what a page lists, and prepares new folders,
 * renamed records and download names. Documents are sorted once by newestFirst, and
 * listedDocuments then filters that list by folder and by the text from documentQuery without
 * disturbing its order. The functions keep no state and store nothing; the changed values they
 * return are left for the caller to save.
 */
#include "features/documents/domain/document_listing.h"

#include <QHash>

#include <algorithm>

namespace merivane {

QList<BusinessDocument> newestFirst(QList<BusinessDocument> documents)
{
    // Instants are compared as numbers: a QDateTime comparison converts zones on every call.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(documents.size());
    for (qsizetype i = 0; i < documents.size(); ++i)
        order.append({documents.at(i).createdAt.toMSecsSinceEpoch(), i});
    // Documents with the same instant keep the order they came in, so the list does not jump
    // between refreshes.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<BusinessDocument> sorted;
    sorted.reserve(documents.size());
    for (const auto& [instant, index] : order)
        sorted.append(std::move(documents[index]));
    return sorted;
}

QString documentQuery(const QString& search)
{
    // A search of blanks only becomes empty, which listedDocuments takes as no search at all.
    return search.trimmed().toLower();
}

QList<BusinessDocument> listedDocuments(const QList<BusinessDocument>& newestFirst, const std::optional<QString>& folderKey,
                                        const QString& query)
{
    QList<BusinessDocument> listed;
    for (const BusinessDocument& document : newestFirst) {
        // No key means all folders; a key that is present must match exactly. The query then has
        // to occur in the name or in the note.
        if (folderKey && document.folder != *folderKey)
            continue;
        if (!query.isEmpty() && !document.name.contains(query, Qt::CaseInsensitive) && !document.note.contains(query, Qt::CaseInsensitive))
            continue;
        listed.append(document);
    }
    return listed;
}

QList<FolderSummary> folderSummaries(const QList<DocumentFolder>& folders, const QList<BusinessDocument>& documents)
{
    QList<FolderSummary> summaries;
    QHash<QString, qsizetype> byKey;
    for (const DocumentFolder& folder : folders) {
        // Stores positions, not pointers, because appending to the list can move its elements.
        byKey.insert(folder.key, summaries.size());
        summaries.append(FolderSummary {folder, 0, std::nullopt});
    }
    for (const BusinessDocument& document : documents) {
        const auto found = byKey.constFind(document.folder);
        // A document whose folder is not in the list is counted nowhere, so the counts can add up
        // to less than the number of documents.
        if (found == byKey.constEnd())
            continue;
        FolderSummary& summary = summaries[*found];
        ++summary.count;
        // Keeps the latest instant seen, so the documents may come in any order; a folder without
        // documents stays without a date.
        if (!summary.lastUpload || document.createdAt > *summary.lastUpload)
            summary.lastUpload = document.createdAt;
    }
    return summaries;
}

std::optional<DocumentFolder> folderWithKey(const QList<DocumentFolder>& folders, const QString& key)
{
    for (const DocumentFolder& folder : folders)
        if (folder.key == key)
            return folder;
    return std::nullopt;
}

std::optional<DocumentFolder> newDocumentFolder(const QList<DocumentFolder>& shown, const QString& companyId, const QString& id,
                                                const QString& title)
{
    const QString key = DocumentFolder::keyFrom(title);
    // Compares keys, not titles: with "Zyrë" shown, "zyre" is refused as well, since documents
    // could not tell the two apart.
    if (folderWithKey(shown, key))
        return std::nullopt;
    // With six built-in and two own folders shown, the new one gets 108 and goes behind those
    // numbered 106 and 107. After a deletion a number can come up again; the title then decides
    // the order.
    return DocumentFolder {id, companyId, key, title, int(shown.size()) + 100};
}

BusinessDocument renamedDocument(const BusinessDocument& document, const QString& name, const QString& note)
{
    const QString newName = name.trimmed();
    // A blank name keeps the old one, but a blank note clears the note.
    return document.copyWith(std::nullopt, newName.isEmpty() ? document.name : newName, note.trimmed());
}

DownloadName downloadNameOf(const BusinessDocument& document)
{
    const QString extension = document.extension();
    if (extension.isEmpty())
        return {document.name, QString()};
    // The 1 stands for the dot: "Fatura.PDF" has 10 characters, less 3 and 1 leaves "Fatura",
    // returned with "pdf".
    return {document.name.left(document.name.size() - extension.size() - 1), extension};
}

} // namespace merivane
