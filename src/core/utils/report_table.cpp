/*
 * Turns a report table into an xlsx workbook or CSV text. Both write the column labels, the rows
 * and then the optional total; only the workbook puts the title and subtitle above them. toXlsx
 * builds its sheet with toSheet, where numbers stay numbers, while toCsv turns every cell into
 * text with csvTextOf and then escapes it with csvCell.
 */
#include "core/utils/report_table.h"

#include "core/utils/formats.h"

#include <charconv>
#include <cmath>

namespace merivane {

namespace {

XlsxCell sheetCellOf(const ReportCell& cell)
{
    return std::visit(
        [](const auto& value) -> XlsxCell {
            using T = std::decay_t<decltype(value)>;
            // Dates enter the sheet as dd.MM.yyyy text; every other alternative keeps its own
            // type.
            if constexpr (std::is_same_v<T, QDate> || std::is_same_v<T, QDateTime>)
                return formatDate(value);
            else
                return value;
        },
        cell);
}

XlsxRow sheetRowOf(const ReportRow& row)
{
    XlsxRow out;
    out.reserve(row.size());
    for (const ReportCell& cell : row)
        out.append(sheetCellOf(cell));
    return out;
}

QString csvTextOf(const ReportCell& cell)
{
    // Doubles get a decimal comma and no grouping, so 1234.5 gives "1234,50". The last branch
    // takes both date types.
    return std::visit(
        [](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, QString>)
                return value;
            else if constexpr (std::is_same_v<T, qint64>)
                return QString::number(value);
            else if constexpr (std::is_same_v<T, double>)
                return twoDecimals(value).replace(u'.', u',');
            else
                return formatDate(value);
        },
        cell);
}

void appendCsvLine(QString& out, const ReportRow& row)
{
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            out.append(u';');
        // The flag comes from the cell's type, not its content: a double shown as "-5,00" gets no
        // apostrophe, a string "-5,00" does.
        out.append(csvCell(csvTextOf(row.at(i)), std::holds_alternative<QString>(row.at(i))));
    }
}

} // namespace

QString toName(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::text: return QStringLiteral("text");
    case ColumnKind::number: return QStringLiteral("number");
    case ColumnKind::money: return QStringLiteral("money");
    case ColumnKind::date: return QStringLiteral("date");
    }
    return QStringLiteral("text");
}

ColumnKind columnKindFromName(const QString& name)
{
    for (ColumnKind kind : {ColumnKind::text, ColumnKind::number, ColumnKind::money, ColumnKind::date})
        if (toName(kind) == name)
            return kind;
    return ColumnKind::text;
}

double ReportColumn::effectiveWidth() const
{
    // An explicit width wins, even one of 0.
    if (width)
        return *width;
    return isFigureColumn(kind) ? 13.0 : 24.0;
}

XlsxSheet ReportTable::toSheet() const
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Raporti");
    sheet.rows.append(XlsxRow {title});
    if (!subtitle.isEmpty())
        sheet.rows.append(XlsxRow {subtitle});
    sheet.rows.append(XlsxRow {});
    XlsxRow labels;
    for (const ReportColumn& column : columns)
        labels.append(column.label);
    sheet.rows.append(labels);
    // Counted once the labels are in and before any data: 3 rows (title, blank, labels), or 4 with
    // a subtitle. Rows added above the labels are counted by themselves.
    sheet.headerRows = int(sheet.rows.size());
    for (const ReportRow& row : rows)
        sheet.rows.append(sheetRowOf(row));
    if (total)
        sheet.rows.append(sheetRowOf(*total));
    // Column widths are keyed from 1, while `columns` is indexed from 0.
    for (int i = 0; i < columns.size(); ++i)
        sheet.colWidths.insert(i + 1, columns.at(i).effectiveWidth());
    return sheet;
}

QByteArray ReportTable::toXlsx(XlsxCuts* cuts) const
{
    return buildXlsx({toSheet()}, cuts);
}

QByteArray ReportTable::toCsv() const
{
    QString text;
    ReportRow labels;
    for (const ReportColumn& column : columns)
        labels.append(column.label);
    appendCsvLine(text, labels);
    for (const ReportRow& row : rows) {
        // The break goes before each line, so the text has none after its last line.
        text.append(QStringLiteral("\r\n"));
        appendCsvLine(text, row);
    }
    if (total) {
        text.append(QStringLiteral("\r\n"));
        appendCsvLine(text, *total);
    }
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding, so letters such
    // as "ë" display correctly.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString twoDecimals(double value)
{
    // A double that is exactly halfway between two cents has at most three binary fraction digits
    // (x * 8 is whole), so those few values are rounded by hand in integers; every other value is
    // rounded correctly by to_chars, which works from the exact binary value.
    const double eighths = value * 8;
    // The bound keeps value * 1000 well inside a long long. NaN and infinities fail the comparison
    // and go to to_chars.
    if (std::abs(value) < 1e12 && eighths == std::floor(eighths)) {
        const long long thousandths = std::llround(value * 1000);
        // Integer division truncates towards zero, so adding 5 with the value's sign rounds halves
        // away from zero: 0.125 gives 125, 130, then 13 ("0.13"), and -0.125 gives "-0.13".
        // to_chars would round that tie to the even "0.12".
        const long long roundedCents = (thousandths + (thousandths < 0 ? -5 : 5)) / 10;
        const long long magnitude = std::llabs(roundedCents);
        return QStringLiteral("%1%2.%3").arg(roundedCents < 0 ? QStringLiteral("-") : QString())
            .arg(magnitude / 100)
            .arg(magnitude % 100, 2, 10, QChar(u'0'));
    }
    // The largest double has 309 integer digits, so sign, point and two decimals still fit.
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2).ptr;
    QString text = QString::fromLatin1(buf, end - buf);
    // A small negative such as -0.001 rounds to "-0.00"; the sign is dropped.
    if (text == u"-0.00")
        text.remove(0, 1);
    return text;
}

QString csvCell(const QString& text, bool isText)
{
    QString cell = text;
    // A text that begins like a formula would be run by the spreadsheet program that opens the
    // file; the apostrophe makes it show as the text it is. Numbers and dates are never touched.
    if (isText && !cell.isEmpty() && QStringLiteral("=+-@").contains(cell.at(0)))
        cell.prepend(u'\'');
    // Quoting follows the apostrophe so that it lands inside the quotes: the text =a;b becomes
    // "'=a;b". Inner quotes are doubled before the outer pair is added, which must stay single.
    if (cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r'))
        cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return cell;
}

} // namespace merivane
