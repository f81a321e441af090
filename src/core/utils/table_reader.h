#pragma once
// Reading imported spreadsheets and delimited text files into a header row and rows of cell texts,
// and the shared tools the import parsers use: column lookup by aliases, blocks, numbers and dates.
#include "core/utils/table_read_error.h"
#include "core/utils/text_rows.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace merivane {

// The header row and the later rows of an imported file. Rows may be shorter than the header; a
// missing cell counts as empty.
struct ImportedTable {
    QList<QString> headers;
    TextRows rows;

    bool operator==(const ImportedTable&) const = default;

    // The 0-based index of the first header that matches one of the aliases (equal, beginning with
    // the alias, or at least 4 characters long and a beginning of the alias; all folded).
    std::optional<int> column(const QList<QString>& aliases) const;
    // Several tables one below the other, split at rows that repeat a block header word.
    QList<ImportedTable> blocks() const;
    // The form used to compare headers: lower case, Albanian and Serbian letters reduced to a-z,
    // only a-z, 0-9 and "%" kept ("Nr. fiskal" gives "nrfiskal").
    static QString fold(const QString& text);
};

// The aliases of a column as the import parsers write them: UTF-8 literals ("çmimi", "njësia").
QList<QString> aliasesOf(std::initializer_list<const char*> texts);
// The trimmed text of a row's cell at `column`: empty without a column or past the row's end.
QString cellAt(const QList<QString>& row, std::optional<int> column);
// The key an imported row's name is matched by against the stored names: trimmed, lower case.
QString importedNameKey(const QString& name);

// Reads an .xlsx workbook (by the file name's extension) or delimited text into one table: the rows
// of all sheets one after another, blank rows dropped, the first row as headers.
// Throws TableReadError for a file that cannot be read or exceeds `limits`.
ImportedTable readTable(const QByteArray& bytes, const QString& fileName, const TableReadLimits& limits = {});

// The rows of every worksheet of a workbook, in workbook order; cells trimmed.
QList<QList<QList<QString>>> readXlsxSheets(const QByteArray& bytes, const TableReadLimits& limits = {});

// The rows of a delimited text file: UTF-8 with an optional byte-order mark; ";" when the first
// line holds one, else a tab when it holds one, else ","; double quotes around cells.
QList<QList<QString>> readDelimitedText(const QByteArray& bytes, const TableReadLimits& limits = {});

// The text of a delimited text file as readDelimitedText decodes it: UTF-16 (by its byte-order mark
// or its zero bytes) or UTF-8 (malformed sequences replaced), without a byte-order mark. Throws
// TableReadError for binary bytes.
QString decodedText(const QByteArray& bytes);

// A number as spreadsheets and their exports write it: "1.234,56 €", "1,234.56", "12,5", "1e3".
std::optional<double> parseImportedNumber(const QString& text);
// A date as "d.m.yyyy", "d/m/yy", ISO 8601 or a spreadsheet day number; impossible dates give none.
std::optional<QDate> parseImportedDate(const QString& text);
// A spreadsheet day number between 20000 and 80000 (the years 1954 to 2119) as a date.
std::optional<QDate> xlsxSerialDate(const QString& text);

} // namespace merivane
