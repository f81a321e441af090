#pragma once
// The system's one spreadsheet format: a minimal Office Open XML workbook with text cells in a
// shared-string table (in their cells when streamed), numbers inline and three cell styles (plain,
// header, two-decimal number).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <variant>

namespace merivane {

// One cell value. Absent (monostate) and the empty text write no cell; a bool, date or date-time is
// written as its text form (dates are never turned into serial numbers).
using XlsxCell = std::variant<std::monostate, QString, qint64, double, bool, QDate, QDateTime>;
using XlsxRow = QList<XlsxCell>;

// One worksheet: its tab name, rows, how many leading rows are headers (bold, centred, wrapped),
// merged ranges in A1 notation ("A1:A3") and widths per 1-based column in character units.
struct XlsxSheet {
    QString name;
    QList<XlsxRow> rows;
    int headerRows = 0;
    QList<QString> merges;
    QMap<int, double> colWidths;

    bool operator==(const XlsxSheet&) const = default;
};

// A worksheet whose rows are made one at a time while it is written, for sheets too large to hold
// as XlsxRows: `nextRow` sets `row` to the next row and returns true, or returns false after the
// last one. The rest is as in XlsxSheet.
struct XlsxSheetStream {
    QString name;
    int headerRows = 0;
    QList<QString> merges;
    QMap<int, double> colWidths;
    std::function<bool(XlsxRow& row)> nextRow;
};

// The most characters (UTF-16 code units) one cell holds in spreadsheet programs; a longer text is
// cut there when written (never inside a surrogate pair).
inline constexpr int xlsxCellTextLimit = 32767;

// The texts a workbook cut to xlsxCellTextLimit: how many cells, and where the first one stands as
// the sheet's name, "!" and the cell ("Journal!B7").
struct XlsxCuts {
    int cells = 0;
    QString first;

    bool operator==(const XlsxCuts&) const = default;
};

// The bytes of an .xlsx file holding `sheets` in order. Sheet names are made valid for spreadsheet
// programs (at most 31 characters, none of []:*?/\, unique ignoring case); characters that XML 1.0
// cannot hold are dropped.
// Texts longer than a cell holds are cut and, given `cuts`, counted there.
QByteArray buildXlsx(const QList<XlsxSheet>& sheets, XlsxCuts* cuts = nullptr);
// The same for sheets whose rows are made while they are written, written to `device` as they are
// made: each text goes into its cell (no shared-string table is gathered), each sheet is deflated
// straight to the device, so memory holds one row and the deflater whatever the size of the sheet.
// Throws an AppException when the device refuses a write.
void writeStreamedXlsx(const QList<XlsxSheetStream>& sheets, QIODevice& device, XlsxCuts* cuts = nullptr);

// Column letters of a 1-based column number: 1 is A, 26 is Z, 27 is AA (bijective base 26).
QString xlsxColumnName(int column);

// The shortest decimal text that reads back as the same double ("0.125", "13", "-7.5", "1e+300").
QString shortestDecimal(double value);

// The tab names that `buildXlsx` writes for these requested names, in order.
QList<QString> validSheetNames(const QList<QString>& requested);

} // namespace merivane
