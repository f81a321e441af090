#pragma once
// A company's stored files and their folders, and the rules for their names: the storage path, the
// storage form of a file name, the media type of a name and the size text.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// One stored file of a company: its record beside the file in the "documents" bucket.
struct BusinessDocument {
    QString id;       // also the prefix of its stored file name
    QString companyId;
    QString folder;   // key of its folder
    QString name;     // as picked at upload, changed by renaming
    QString path;     // object path in the bucket; fixed at upload
    qint64 size = 0;  // bytes
    QString mime;     // empty: none
    QString note;
    std::optional<QString> linkedInvoiceId;
    std::optional<QString> uploadedBy;
    QString uploadedByName;
    QDateTime createdAt;

    // The part of the name after its last ".", lower-cased; empty without one or when it ends the name.
    QString extension() const;
    // A copy with another folder, name or note; the path and everything else stay, so renaming or
    // moving a document never moves its file.
    BusinessDocument copyWith(std::optional<QString> folder, std::optional<QString> name = std::nullopt,
                              std::optional<QString> note = std::nullopt) const;
    bool operator==(const BusinessDocument&) const = default;
};

// A folder: one of the six built in (no id, no company) or a company's own.
struct DocumentFolder {
    QString id;
    QString companyId;
    QString key;   // what documents name in `folder`
    QString title; // shown for a company's own folder
    int sort = 0;  // position among the company's own folders

    // Whether the key is one of the six built-in keys.
    bool isDefault() const;
    bool operator==(const DocumentFolder&) const = default;

    // The six built-in folders in their fixed order: "tjera" (the default folder), "blerje", "mjete",
    // "shitje", "shpenzime", "z-raporti".
    static const QList<DocumentFolder>& builtIn();
    // The folders a page shows: the built-in ones, then the company's own by sort and then title,
    // leaving out any of its own that reuse a built-in key.
    static QList<DocumentFolder> all(const QList<DocumentFolder>& custom);
    // The key of a new folder: lower case, "ë"→"e", "ç"→"c", blanks "-" and "_" become "-", other
    // characters dropped, runs of "-" joined and one trimmed at each end; "dosje" when nothing is left.
    static QString keyFrom(const QString& title);
};

inline const QString defaultDocumentFolderKey = QStringLiteral("tjera");

namespace DocumentNames {
// The storage form of a file name: ASCII letters, digits, ".", "_" and "-" (with "ë" and "ç" folded),
// blanks as "_", runs of "_" joined, no leading ".", "_" or "-", at most 120 characters keeping the
// extension; "file" when nothing is left. Not the save-dialog safeFileName of core/utils.
QString safeFileName(const QString& name);
inline constexpr int maxLength = 120;
} // namespace DocumentNames

// "<company>/<folder>/<id>-<safe name>".
QString documentPath(const QString& companyId, const QString& folder, const QString& id, const QString& name);

// The media type of a file name by its extension; "application/octet-stream" for any other.
QString mimeOfName(const QString& name);

// "512 B", "2 KB", "2.5 MB", "12 MB", "1.5 GB".
QString formatFileSize(qint64 bytes);

} // namespace merivane
