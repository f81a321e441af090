#pragma once
// The kinds of file the system saves for the user, and the cleaning of the names it proposes.
#include <QString>

namespace merivane {

enum class DownloadKind { xlsx, csv, pdf };
QString toName(DownloadKind kind);
DownloadKind downloadKindFromName(const QString& name); // xlsx for an unknown name

// "xlsx", "csv", "pdf"
QString extensionOf(DownloadKind kind);
// "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "text/csv", "application/pdf"
QString mediaTypeOf(DownloadKind kind);
// The name a user knows the file type by, for a save dialog's filter: "Excel", "CSV", "PDF"
QString typeNameOf(DownloadKind kind);

// A base name that is safe to offer in a save dialog: path separators, characters that file
// systems refuse and control characters become "_", leading dots and surrounding blanks go, so a
// name built from user data ("../../x", "A/B 03/2026") can never point outside the chosen folder.
QString safeFileName(const QString& baseName);

} // namespace merivane
