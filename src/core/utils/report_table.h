#pragma once
// The tabular form of the system's reports (cards, journals, logs), shown on screen and exported
// as an XLSX workbook or a CSV file; the PDF is rendered by the caller.
#include "core/utils/xlsx_writer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace merivane {

// How a column's values are shown and how wide it is by default.
enum class ColumnKind { text, number, money, date };
QString toName(ColumnKind kind);
// Counts and amounts: aligned right, and 13 characters wide by default.
inline bool isFigureColumn(ColumnKind kind) { return kind == ColumnKind::number || kind == ColumnKind::money; }
ColumnKind columnKindFromName(const QString& name); // text for an unknown name

struct ReportColumn {
    QString label;
    ColumnKind kind = ColumnKind::text;
    std::optional<double> width; // character units; 13 for number and money, 24 otherwise

    double effectiveWidth() const;
    bool operator==(const ReportColumn&) const = default;
};

// A cell: absent, a text, a count, an amount in euros, or a date (only the day is shown).
using ReportCell = std::variant<std::monostate, QString, qint64, double, QDate, QDateTime>;
using ReportRow = QList<ReportCell>;

struct ReportTable {
    QString title;
    QString subtitle; // empty: none
    QList<ReportColumn> columns;
    QList<ReportRow> rows; // one value per column, in column order
    std::optional<ReportRow> total;

    bool operator==(const ReportTable&) const = default;

    // The sheet "Raporti": title, subtitle when present, an empty row, the labels (all header
    // rows), then the data rows and the total; dates as "dd.MM.yyyy" texts.
    XlsxSheet toSheet() const;
    // Texts longer than a cell holds are cut and, given `cuts`, counted there.
    QByteArray toXlsx(XlsxCuts* cuts = nullptr) const;
    // UTF-8 with a byte-order mark, ";" between cells, CR LF between lines: the labels, the rows
    // and the total. Amounts have two decimals and a decimal comma ("1234,50").
    QByteArray toCsv() const;
};

// An amount with exactly two decimals and "." as the mark, rounded from the exact binary value
// with exact ties away from zero: 1234.5 gives "1234.50", 0.125 gives "0.13", 2.675 gives "2.67".
QString twoDecimals(double value);

// A CSV cell as written: quoted when it holds ";", a double quote or a line break; a text that a
// spreadsheet would run as a formula (starting with =, +, - or @) is prefixed with an apostrophe.
QString csvCell(const QString& text, bool isText);

} // namespace merivane
