#include "core/utils/xlsx_writer.h"

#include "core/utils/zip_archive.h"

#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace merivane {

namespace {

constexpr char declaration[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr char mainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char relNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char officeRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr int maxSheetNameLength = 31;

// XML 1.0 allows tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD and the planes
// above; anything else (other control characters, lone surrogates, U+FFFE/U+FFFF) makes a reader
// refuse the whole file, so such characters are left out.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withoutForbiddenChars(const QString& text)
{
    bool clean = true;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u >= 0xD800) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(ch);
            out.append(text.at(++i));
        } else if (!ch.isSurrogate() && isXmlChar(ch.unicode())) {
            out.append(ch);
        }
    }
    return out;
}

// Escapes a text for an attribute value or element content. A carriage return is written as a
// character reference because XML readers turn a literal one into a line feed.
void appendEscaped(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\r': out.append("&#13;"); break;
        default: out.append(c);
        }
    }
}

void appendInt(QByteArray& out, long long value)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end - buf);
}

QString textOf(const XlsxCell& cell)
{
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* date = std::get_if<QDate>(&cell))
        return date->toString(Qt::ISODate);
    if (const auto* moment = std::get_if<QDateTime>(&cell))
        return moment->toString(Qt::ISODate);
    return {};
}

bool isNumberCell(const XlsxCell& cell)
{
    if (const auto* real = std::get_if<double>(&cell))
        return std::isfinite(*real);
    return std::holds_alternative<qint64>(cell);
}

// The text cells of the workbook in order of first use: sheet by sheet, row by row, left to right.
class SharedStrings {
public:
    explicit SharedStrings(const QList<XlsxSheet>& sheets)
    {
        for (const XlsxSheet& sheet : sheets)
            for (const XlsxRow& row : sheet.rows)
                for (const XlsxCell& cell : row)
                    indexOf(cell, true);
    }

    // The index of a text cell, or -1 when the cell writes no shared string.
    int indexOf(const XlsxCell& cell, bool add = false)
    {
        if (std::holds_alternative<std::monostate>(cell) || isNumberCell(cell))
            return -1;
        const QString text = withoutForbiddenChars(cellText(cell));
        if (text.isEmpty())
            return -1;
        const auto found = index_.constFind(text);
        if (found != index_.cend())
            return found.value();
        if (!add)
            return -1;
        const int index = int(texts_.size());
        index_.insert(text, index);
        texts_.append(text);
        return index;
    }

    QByteArray xml() const
    {
        QByteArray out(declaration);
        out.append(R"(<sst xmlns=")").append(mainNs).append(R"(" count=")");
        appendInt(out, texts_.size());
        out.append(R"(" uniqueCount=")");
        appendInt(out, texts_.size());
        out.append(R"(">)");
        for (const QString& text : texts_) {
            out.append(R"(<si><t xml:space="preserve">)");
            appendEscaped(out, text);
            out.append("</t></si>");
        }
        out.append("</sst>");
        return out;
    }

private:
    static QString cellText(const XlsxCell& cell)
    {
        if (const auto* real = std::get_if<double>(&cell))
            return QString::number(*real); // a value no number cell can hold ("nan", "inf")
        return textOf(cell);
    }

    QHash<QString, int> index_;
    QList<QString> texts_;
};

// Writes one worksheet part piece by piece, a block of rows at a time, so that a large sheet never
// stands in memory as one text.
class SheetXml : public ZipPartSource {
public:
    SheetXml(const XlsxSheet& sheet, std::shared_ptr<SharedStrings> strings)
        : sheet_(sheet)
        , strings_(std::move(strings))
    {
    }

    void restart() override
    {
        nextRow_ = -1;
        done_ = false;
    }

    bool nextChunk(QByteArray& out) override
    {
        if (done_)
            return false;
        out.clear();
        if (nextRow_ < 0) {
            appendHead(out);
            nextRow_ = 0;
        }
        while (nextRow_ < sheet_.rows.size() && out.size() < 64 * 1024) {
            appendRow(out, nextRow_);
            ++nextRow_;
        }
        if (nextRow_ >= sheet_.rows.size()) {
            appendTail(out);
            done_ = true;
        }
        return true;
    }

private:
    void appendHead(QByteArray& out) const
    {
        out.append(declaration).append(R"(<worksheet xmlns=")").append(mainNs).append(R"(">)");
        if (!sheet_.colWidths.isEmpty()) {
            out.append("<cols>");
            for (auto it = sheet_.colWidths.cbegin(); it != sheet_.colWidths.cend(); ++it) {
                QString width = shortestDecimal(it.value());
                if (!width.contains(u'.') && !width.contains(u'e'))
                    width += QStringLiteral(".0");
                out.append(R"(<col min=")");
                appendInt(out, it.key());
                out.append(R"(" max=")");
                appendInt(out, it.key());
                out.append(R"(" width=")").append(width.toLatin1()).append(R"(" customWidth="1"/>)");
            }
            out.append("</cols>");
        }
        out.append("<sheetData>");
    }

    void appendTail(QByteArray& out) const
    {
        out.append("</sheetData>");
        if (!sheet_.merges.isEmpty()) {
            out.append(R"(<mergeCells count=")");
            appendInt(out, sheet_.merges.size());
            out.append(R"(">)");
            for (const QString& range : sheet_.merges) {
                out.append(R"(<mergeCell ref=")");
                appendEscaped(out, withoutForbiddenChars(range));
                out.append(R"("/>)");
            }
            out.append("</mergeCells>");
        }
        out.append("</worksheet>");
    }

    const QByteArray& columnName(int column)
    {
        while (columnNames_.size() <= size_t(column))
            columnNames_.push_back(xlsxColumnName(int(columnNames_.size()) + 1).toLatin1());
        return columnNames_[column];
    }

    void appendRow(QByteArray& out, int index)
    {
        const XlsxRow& row = sheet_.rows.at(index);
        const bool header = index < sheet_.headerRows;
        QByteArray rowNumber;
        appendInt(rowNumber, index + 1);
        out.append(R"(<row r=")").append(rowNumber).append(R"(">)");
        for (int column = 0; column < row.size(); ++column) {
            const XlsxCell& cell = row.at(column);
            if (isNumberCell(cell)) {
                out.append(R"(<c r=")").append(columnName(column)).append(rowNumber);
                out.append(header ? R"(" s="1"><v>)" : R"(" s="2"><v>)");
                if (const auto* whole = std::get_if<qint64>(&cell))
                    appendInt(out, *whole);
                else
                    out.append(shortestDecimal(std::get<double>(cell)).toLatin1());
                out.append("</v></c>");
                continue;
            }
            const int shared = strings_->indexOf(cell);
            if (shared < 0)
                continue;
            out.append(R"(<c r=")").append(columnName(column)).append(rowNumber);
            out.append(header ? R"(" t="s" s="1"><v>)" : R"(" t="s" s="0"><v>)");
            appendInt(out, shared);
            out.append("</v></c>");
        }
        out.append("</row>");
    }

    const XlsxSheet& sheet_;
    std::shared_ptr<SharedStrings> strings_;
    std::vector<QByteArray> columnNames_;
    int nextRow_ = -1;
    bool done_ = false;
};

QByteArray contentTypesXml(int sheetCount)
{
    QByteArray out(declaration);
    out.append(R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
               R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
               R"(<Default Extension="xml" ContentType="application/xml"/>)"
               R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)");
    for (int k = 1; k <= sheetCount; ++k) {
        out.append(R"(<Override PartName="/xl/worksheets/sheet)");
        appendInt(out, k);
        out.append(R"(.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)");
    }
    out.append(R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
               R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
               R"(</Types>)");
    return out;
}

QByteArray packageRelsXml()
{
    QByteArray out(declaration);
    out.append(R"(<Relationships xmlns=")").append(relNs).append(R"(">)");
    out.append(R"(<Relationship Id="rId1" Type=")").append(officeRelNs);
    out.append(R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    return out;
}

QByteArray workbookXml(const QList<QString>& names)
{
    QByteArray out(declaration);
    out.append(R"(<workbook xmlns=")").append(mainNs).append(R"(" xmlns:r=")").append(officeRelNs);
    out.append(R"("><sheets>)");
    for (int k = 1; k <= names.size(); ++k) {
        out.append(R"(<sheet name=")");
        appendEscaped(out, names.at(k - 1));
        out.append(R"(" sheetId=")");
        appendInt(out, k);
        out.append(R"(" r:id="rId)");
        appendInt(out, k);
        out.append(R"("/>)");
    }
    out.append("</sheets></workbook>");
    return out;
}

QByteArray workbookRelsXml(int sheetCount)
{
    QByteArray out(declaration);
    out.append(R"(<Relationships xmlns=")").append(relNs).append(R"(">)");
    auto relationship = [&](int id, const char* type, const QByteArray& target) {
        out.append(R"(<Relationship Id="rId)");
        appendInt(out, id);
        out.append(R"(" Type=")").append(officeRelNs).append('/').append(type);
        out.append(R"(" Target=")").append(target).append(R"("/>)");
    };
    for (int k = 1; k <= sheetCount; ++k)
        relationship(k, "worksheet", "worksheets/sheet" + QByteArray::number(k) + ".xml");
    relationship(sheetCount + 1, "styles", "styles.xml");
    relationship(sheetCount + 2, "sharedStrings", "sharedStrings.xml");
    out.append("</Relationships>");
    return out;
}

QByteArray stylesXml()
{
    QByteArray out(declaration);
    out.append(R"(<styleSheet xmlns=")").append(mainNs).append(R"(">)");
    out.append(R"(<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font>)"
               R"(<font><b/><sz val="11"/><name val="Calibri"/></font></fonts>)"
               R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
               R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
               R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
               R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
               R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
               R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1">)"
               R"(<alignment horizontal="center" vertical="center" wrapText="1"/></xf>)"
               R"(<xf numFmtId="2" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
               R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
               R"(</styleSheet>)");
    return out;
}

// Cuts a name to at most `length` UTF-16 units without splitting a surrogate pair.
QString cutTo(const QString& name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

} // namespace

QString xlsxColumnName(int column)
{
    QString letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

QString shortestDecimal(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0, which a spreadsheet shows as 0 anyway
    char buf[64];
    const double magnitude = std::abs(value);
    // Fixed notation where spreadsheets show it that way; exponent form for the very large and small.
    const auto format = (magnitude >= 1e-6 && magnitude < 1e15) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto end = std::to_chars(buf, buf + sizeof buf, value, format).ptr;
    return QString::fromLatin1(buf, end - buf);
}

QList<QString> validSheetNames(const QList<QString>& requested)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QList<QString> names;
    QSet<QString> taken;
    for (int k = 0; k < requested.size(); ++k) {
        QString name;
        for (const QChar ch : withoutForbiddenChars(requested.at(k))) {
            if (ch.unicode() < 0x20)
                continue; // tabs and line breaks have no place on a tab
            name.append(forbidden.contains(ch) ? QChar(u'_') : ch);
        }
        // A leading or trailing apostrophe would clash with the quoting of sheet names in formulas.
        while (name.startsWith(u'\''))
            name.remove(0, 1);
        while (name.endsWith(u'\''))
            name.chop(1);
        name = cutTo(name.trimmed(), maxSheetNameLength);
        if (name.isEmpty())
            name = QStringLiteral("Sheet%1").arg(k + 1);
        const QString base = name;
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            name = cutTo(base, maxSheetNameLength - suffix.size()) + suffix;
        }
        taken.insert(name.toCaseFolded());
        names.append(name);
    }
    return names;
}

QByteArray buildXlsx(const QList<XlsxSheet>& sheets)
{
    QList<QString> requested;
    for (const XlsxSheet& sheet : sheets)
        requested.append(sheet.name);
    const int count = int(sheets.size());
    auto strings = std::make_shared<SharedStrings>(sheets);

    ZipWriter zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypesXml(count));
    zip.add(QStringLiteral("_rels/.rels"), packageRelsXml());
    zip.add(QStringLiteral("xl/workbook.xml"), workbookXml(validSheetNames(requested)));
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelsXml(count));
    zip.add(QStringLiteral("xl/styles.xml"), stylesXml());
    zip.add(QStringLiteral("xl/sharedStrings.xml"), strings->xml());
    for (int k = 0; k < count; ++k)
        zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1), std::make_unique<SheetXml>(sheets.at(k), strings));
    return zip.finish();
}

} // namespace merivane
