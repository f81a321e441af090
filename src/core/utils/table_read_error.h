#pragma once
// Why an imported file could not be read, and the limits that keep a hostile file from exhausting
// memory: what every import reports to the user instead of importing anything.
#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"

#include <QString>

namespace merivane {

enum class TableReadFailure {
    empty,          // a file without bytes
    notZip,         // not a ZIP archive (or a damaged one), or binary bytes under a text name
    notXlsx,        // a ZIP archive without a workbook
    tooLarge,       // the file or one of its parts unpacks beyond the limits
    tooManyEntries, // more parts than any workbook needs
    tooManyRows,
    tooManyColumns,
    forbiddenXml,   // a document type declaration or entity definitions
    malformed,      // broken XML, a missing part, a bad reference
};

QString toName(TableReadFailure failure);

// Limits for reading untrusted files. The defaults are far above any real import (Excel's own grid
// is 1,048,576 rows by 16,384 columns) and far below what would exhaust memory.
struct TableReadLimits {
    qint64 maxFileBytes = 64ll * 1024 * 1024;
    qint64 maxEntryBytes = 128ll * 1024 * 1024;
    qint64 maxTotalBytes = 256ll * 1024 * 1024;
    int maxEntries = 1000;
    int maxRows = 1'048'576;
    int maxColumns = 16'384;
    qint64 maxCells = 5'000'000;
};

// The error of an unreadable file. message() is an English description with the technical detail
// (for logs and callers); tableReadMessage gives the text for the user.
class TableReadError : public AppException {
public:
    TableReadError(TableReadFailure failure, const QString& detail);
    TableReadFailure failure() const { return failure_; }
    QString detail() const { return detail_; }

private:
    TableReadFailure failure_;
    QString detail_;
};

// What a user reads about a failure, in the language of `l10n`.
QString tableReadMessage(TableReadFailure failure, const AppL10n& l10n);

} // namespace merivane
