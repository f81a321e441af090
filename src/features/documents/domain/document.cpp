/*
 * Holds the naming rules that tie documents, folders and stored files together. A folder title
 * becomes a key, documents name that key, and documentPath joins company, key, id and a cleaned
 * file name into the place where the bytes lie. The extension, taken from the text after the last
 * dot, also decides the media type. Everything here works on its arguments and fixed tables alone,
 * so the same input gives the same result, which repeated uploads under one id rely on.
 */
#include "features/documents/domain/document.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

QString extensionOfName(const QString& name)
{
    // "Raport.Maj.PDF" gives "pdf", since only the last dot counts. ".pdf" gives "pdf" too, and
    // "shenim." gives an empty text.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// QChar's own letter test would also accept letters such as "ë" or "ж"; keys and stored names must
// stay plain ASCII.
bool isAsciiLetterOrDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString BusinessDocument::extension() const
{
    return extensionOfName(name);
}

BusinessDocument BusinessDocument::copyWith(std::optional<QString> newFolder, std::optional<QString> newName,
                                            std::optional<QString> newNote) const
{
    // An absent value keeps the field, while a present but empty one overwrites it; that is how a
    // note is cleared.
    BusinessDocument copy = *this;
    if (newFolder)
        copy.folder = *newFolder;
    if (newName)
        copy.name = *newName;
    if (newNote)
        copy.note = *newNote;
    return copy;
}

// The list is built once and lives as long as the program, so the returned reference stays valid.
// Documents refer to these keys by text: changing one would leave the documents that name it
// without their folder, and "tjera" must go on matching defaultDocumentFolderKey.
const QList<DocumentFolder>& DocumentFolder::builtIn()
{
    static const QList<DocumentFolder> folders {
        {QString(), QString(), QStringLiteral("tjera"), QStringLiteral("Dokumente tjera"), 0},
        {QString(), QString(), QStringLiteral("blerje"), QStringLiteral("Faturat e blerjes"), 1},
        {QString(), QString(), QStringLiteral("mjete"), QStringLiteral("Faturat e mjeteve themelore"), 2},
        {QString(), QString(), QStringLiteral("shitje"), QStringLiteral("Faturat e shitjes"), 3},
        {QString(), QString(), QStringLiteral("shpenzime"), QStringLiteral("Faturat e shpenzimeve"), 4},
        {QString(), QString(), QStringLiteral("z-raporti"), QStringLiteral("Shitjet nga Z-raporti"), 5},
    };
    return folders;
}

bool DocumentFolder::isDefault() const
{
    // Only the key is compared, so a company's own row that carries a built-in key counts as built
    // in as well.
    for (const DocumentFolder& folder : builtIn()) {
        if (folder.key == key)
            return true;
    }
    return false;
}

// Only the own folders are sorted. The built-in ones come first in their fixed order whatever sort
// values the company uses.
QList<DocumentFolder> DocumentFolder::all(const QList<DocumentFolder>& custom)
{
    QList<DocumentFolder> own;
    for (const DocumentFolder& folder : custom) {
        if (!folder.isDefault())
            own.append(folder);
    }
    // Titles compare by character codes, as stored.
    std::stable_sort(own.begin(), own.end(), [](const DocumentFolder& a, const DocumentFolder& b) {
        if (a.sort != b.sort)
            return a.sort < b.sort;
        return QString::compare(a.title, b.title, Qt::CaseSensitive) < 0;
    });
    return builtIn() + own;
}

QString DocumentFolder::keyFrom(const QString& title)
{
    // "Zyrë & Çmime 2024" first becomes "zyre--cmime-2024", because "&" is dropped between two
    // blanks, and then "zyre-cmime-2024". Titles that differ only in case or in such characters
    // therefore share one key.
    QString key;
    for (const QChar ch : title.trimmed().toLower()) {
        if (ch == u'ë')
            key.append(u'e');
        else if (ch == u'ç')
            key.append(u'c');
        else if (isAsciiLetterOrDigit(ch))
            key.append(ch);
        else if (ch == u' ' || ch == u'-' || ch == u'_')
            key.append(u'-');
    }
    // One pass is not enough for longer runs: "---" becomes "--" and only then "-". Afterwards at
    // most one "-" is left at each end, so removing a single character there suffices.
    while (key.contains(QStringLiteral("--")))
        key.replace(QStringLiteral("--"), QStringLiteral("-"));
    if (key.startsWith(u'-'))
        key.remove(0, 1);
    if (key.endsWith(u'-'))
        key.chop(1);
    return key.isEmpty() ? QStringLiteral("dosje") : key;
}

QString DocumentNames::safeFileName(const QString& name)
{
    // " .Faturë  maj.pdf" is trimmed and folded to ".Fature__maj.pdf", joined to ".Fature_maj.pdf"
    // and ends as "Fature_maj.pdf". Slashes are dropped, so a name cannot add a level to the
    // storage path.
    QString safe;
    for (const QChar ch : name.trimmed()) {
        if (ch == u'ë')
            safe.append(u'e');
        else if (ch == u'ç')
            safe.append(u'c');
        else if (ch == u'Ë')
            safe.append(u'E');
        else if (ch == u'Ç')
            safe.append(u'C');
        else if (isAsciiLetterOrDigit(ch) || ch == u'.' || ch == u'_' || ch == u'-')
            safe.append(ch);
        else if (ch == u' ')
            safe.append(u'_');
    }
    while (safe.contains(QStringLiteral("__")))
        safe.replace(QStringLiteral("__"), QStringLiteral("_"));
    qsizetype lead = 0;
    while (lead < safe.size() && (safe[lead] == u'.' || safe[lead] == u'_' || safe[lead] == u'-'))
        ++lead;
    safe.remove(0, lead);
    if (safe.isEmpty())
        return QStringLiteral("file");
    if (safe.size() <= maxLength)
        return safe;
    // Long names keep their extension whole; an extension that alone would not fit leaves the
    // name's first characters instead.
    const qsizetype dot = safe.lastIndexOf(u'.');
    if (dot > 0) {
        const QString extension = safe.mid(dot);
        // The extension here includes its dot. A name of 130 characters ending in ".pdf" keeps its
        // first 116 and the 4 of ".pdf", which makes 120.
        if (extension.size() < maxLength)
            return safe.left(maxLength - extension.size()) + extension;
    }
    return safe.left(maxLength);
}

QString documentPath(const QString& companyId, const QString& folder, const QString& id, const QString& name)
{
    // The id in front keeps two files of the same name in one folder apart.
    return companyId + u'/' + folder + u'/' + id + u'-' + DocumentNames::safeFileName(name);
}

QString mimeOfName(const QString& name)
{
    static const QHash<QString, QString> types {
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")},
        {QStringLiteral("heic"), QStringLiteral("image/heic")},
        {QStringLiteral("svg"), QStringLiteral("image/svg+xml")},
        {QStringLiteral("xlsx"), QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
        {QStringLiteral("xls"), QStringLiteral("application/vnd.ms-excel")},
        {QStringLiteral("csv"), QStringLiteral("text/csv")},
        {QStringLiteral("docx"), QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {QStringLiteral("doc"), QStringLiteral("application/msword")},
        {QStringLiteral("txt"), QStringLiteral("text/plain")},
        {QStringLiteral("xml"), QStringLiteral("application/xml")},
        {QStringLiteral("json"), QStringLiteral("application/json")},
        {QStringLiteral("zip"), QStringLiteral("application/zip")},
    };
    // The lookup key is already lower-cased, so "Foto.JPG" finds "image/jpeg". A name without an
    // extension looks up an empty key and gets the fallback.
    return types.value(extensionOfName(name), QStringLiteral("application/octet-stream"));
}

QString formatFileSize(qint64 bytes)
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * 1024;
    constexpr qint64 gb = 1024 * 1024 * 1024;
    if (bytes < kb)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < mb)
        return QString::number(std::llround(double(bytes) / kb)) + QStringLiteral(" KB");
    // Whole kilobytes are rounded, not cut: 1536 bytes are 1.5 and show as "2 KB". Gigabytes are
    // taken out before the megabyte branches, which have no upper limit of their own.
    if (bytes >= gb)
        return QString::number(double(bytes) / gb, 'f', 1) + QStringLiteral(" GB");
    const double megabytes = double(bytes) / mb;
    // Below 10 MB one decimal still matters, so 2621440 bytes show as "2.5 MB"; from there on
    // whole megabytes are enough.
    if (megabytes < 10)
        return QString::number(megabytes, 'f', 1) + QStringLiteral(" MB");
    return QString::number(std::llround(megabytes)) + QStringLiteral(" MB");
}

} // namespace merivane
