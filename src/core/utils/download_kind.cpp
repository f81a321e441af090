/*
 * Gives each download kind its short name, media type and label, and cleans proposed file names.
 * The short name is also the file extension and what downloadKindFromName compares against, so
 * changing it in toName changes all three.
 */
#include "core/utils/download_kind.h"

namespace merivane {

QString toName(DownloadKind kind)
{
    switch (kind) {
    case DownloadKind::xlsx: return QStringLiteral("xlsx");
    case DownloadKind::csv: return QStringLiteral("csv");
    case DownloadKind::pdf: return QStringLiteral("pdf");
    }
    return QStringLiteral("xlsx");
}

DownloadKind downloadKindFromName(const QString& name)
{
    // This list is written out by hand: a kind left out of it would be read back as xlsx.
    for (DownloadKind kind : {DownloadKind::xlsx, DownloadKind::csv, DownloadKind::pdf})
        if (toName(kind) == name)
            return kind;
    return DownloadKind::xlsx;
}

QString extensionOf(DownloadKind kind)
{
    return toName(kind);
}

QString mediaTypeOf(DownloadKind kind)
{
    switch (kind) {
    case DownloadKind::xlsx: return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    case DownloadKind::csv: return QStringLiteral("text/csv");
    case DownloadKind::pdf: return QStringLiteral("application/pdf");
    }
    return {};
}

QString typeNameOf(DownloadKind kind)
{
    switch (kind) {
    case DownloadKind::xlsx: return QStringLiteral("Excel");
    case DownloadKind::csv: return QStringLiteral("CSV");
    case DownloadKind::pdf: return QStringLiteral("PDF");
    }
    return {};
}

QString safeFileName(const QString& baseName)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(baseName.size());
    for (const QChar ch : baseName) {
        const bool control = ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format;
        name.append(control || refused.contains(ch) ? QChar(u'_') : ch);
    }
    // Runs after the replacement, so a leading tab has already become "_" and stays. "../../x" is
    // ".._.._x" here and ends as "_.._x".
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Removing dots can expose a blank: ". a" becomes " a", then "a".
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("export") : name;
}

} // namespace merivane
