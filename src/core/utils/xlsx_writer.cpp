#include "core/utils/xlsx_writer.h"

#include "core/utils/zip_archive.h"

#include <QHash>
#include <QSet>
#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace merivane {

namespace {

constexpr char declaration[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr char mainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char relNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char officeRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr int maxSheetNameLength = 31;
// The XML handed to the deflater at a time: small enough that a streamed sheet holds next to
// nothing, large enough that a call costs nothing against the bytes it carries.
constexpr qsizetype chunkSize = 8 * 1024;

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

// Escapes UTF-8 text for an attribute value or element content. A carriage return is written as a
// character reference because XML readers turn a literal one into a line feed.
void appendEscaped(QByteArray& out, QByteArrayView utf8)
{
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '&' && *p != '<' && *p != '>' && *p != '"' && *p != '\r')
            ++p;
        out.append(run, p - run);
        if (p == end)
            break;
        switch (*p++) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        default: out.append("&#13;"); break;
        }
    }
}

void appendEscaped(QByteArray& out, const QString& text)
{
    appendEscaped(out, QByteArrayView(text.toUtf8()));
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

// The shortest decimal text that reads back as the same double, appended as ASCII.
void appendDecimal(QByteArray& out, double value)
{
    if (value == 0) {
        out.append('0'); // also for -0, which a spreadsheet shows as 0 anyway
        return;
    }
    char buf[64];
    const double magnitude = std::abs(value);
    // Fixed notation where spreadsheets show it that way; exponent form for the very large and small.
    const auto format = (magnitude >= 1e-6 && magnitude < 1e15) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto end = std::to_chars(buf, buf + sizeof buf, value, format).ptr;
    out.append(buf, end - buf);
}

// The text cells of the workbook in order of first use: sheet by sheet, row by row, left to right.
// A text is kept as a pointer to the cell's own string, which the caller's sheets hold until the
// workbook is written, so a workbook of many texts adds only a pointer and a slot per distinct text
// (a text the writer made or cleaned itself is kept here). They are found again through a small
// open-addressed table of their indexes, hashed again from the texts when it grows.
class SharedStrings {
public:
    SharedStrings()
        : slots_(1024, -1)
    {
    }

    // The index of `text`, added when it is new. `text` must outlive the table.
    int indexOf(const QString& text) { return indexOf(text, &text); }
    // The same for a text the caller does not keep: a new one is copied.
    int indexOfMade(const QString& text) { return indexOf(text, nullptr); }

    int size() const { return int(texts_.size()); }

    // The part's XML, handed to `out` piece by piece.
    void writeXml(const ZipPartSink& out) const
    {
        QByteArray chunk(declaration);
        chunk.append(R"(<sst xmlns=")").append(mainNs).append(R"(" count=")");
        appendInt(chunk, size());
        chunk.append(R"(" uniqueCount=")");
        appendInt(chunk, size());
        chunk.append(R"(">)");
        QStringEncoder encoder(QStringEncoder::Utf8);
        QByteArray utf8;
        for (const QString* text : texts_) {
            utf8.resize(text->size() * 3);
            utf8.resize(encoder.appendToBuffer(utf8.data(), *text) - utf8.constData());
            chunk.append(R"(<si><t xml:space="preserve">)");
            appendEscaped(chunk, QByteArrayView(utf8));
            chunk.append("</t></si>");
            if (chunk.size() >= chunkSize) {
                out(chunk);
                chunk.resize(0);
            }
        }
        chunk.append("</sst>");
        out(chunk);
    }

private:
    static size_t hashOf(QStringView text) { return qHash(text, 0); }

    int indexOf(QStringView text, const QString* kept)
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hashOf(text) & mask;; i = (i + 1) & mask) {
            const qint32 index = slots_[i];
            if (index < 0)
                return add(text, kept, i);
            if (*texts_[size_t(index)] == text)
                return index;
        }
    }

    int add(QStringView text, const QString* kept, size_t slot)
    {
        if (texts_.size() >= size_t(std::numeric_limits<qint32>::max()))
            throw AppException(QStringLiteral("The workbook has too many texts"));
        if (!kept)
            kept = &made_.emplace_back(text.toString());
        const qint32 index = qint32(texts_.size());
        texts_.push_back(kept);
        slots_[slot] = index;
        if (texts_.size() * 2 > slots_.size())
            grow();
        return index;
    }

    void grow()
    {
        std::vector<qint32> larger(slots_.size() * 2, -1);
        const size_t mask = larger.size() - 1;
        for (size_t index = 0; index < texts_.size(); ++index) {
            size_t i = hashOf(*texts_[index]) & mask;
            while (larger[i] >= 0)
                i = (i + 1) & mask;
            larger[i] = qint32(index);
        }
        slots_ = std::move(larger);
    }

    std::vector<const QString*> texts_;
    std::deque<QString> made_; // texts of no cell: dates, flags, cleaned or cut texts
    std::vector<qint32> slots_;
};

// The rows of one sheet in order: the next one, or nullptr after the last. A row given stays
// where it is until the next call; a listed sheet's rows stay for the whole workbook.
using RowSource = std::function<const XlsxRow*()>;

// Writes one worksheet part in a single pass over its rows, straight into its sink, so that
// neither the rows nor the sheet's XML ever stand in memory whole. Texts go into `strings`, or
// without one into their cells (inline strings). With `strings` the rows must stay until the
// workbook is written: the table keeps pointers to their texts.
class SheetWriter {
public:
    SheetWriter(SharedStrings* strings, ZipPartSink out, QString sheetName = QString(), XlsxCuts* cuts = nullptr)
        : strings_(strings)
        , out_(std::move(out))
        , sheetName_(std::move(sheetName))
        , cuts_(cuts)
    {
        chunk_.reserve(chunkSize + 2 * 1024);
    }

    // `sheet` gives the layout (its own rows are not read), `nextRow` the rows.
    void write(const XlsxSheetStream& sheet, const RowSource& nextRow)
    {
        appendHead(sheet);
        int index = 0;
        for (const XlsxRow* row = nextRow(); row; row = nextRow(), ++index) {
            rowIndex_ = index;
            appendRow(*row, index, index < sheet.headerRows);
            if (chunk_.size() >= chunkSize) {
                out_(chunk_);
                chunk_.resize(0);
            }
        }
        appendTail(sheet);
        out_(chunk_);
        chunk_.resize(0);
    }

private:
    void appendHead(const XlsxSheetStream& sheet)
    {
        chunk_.append(declaration).append(R"(<worksheet xmlns=")").append(mainNs).append(R"(">)");
        if (!sheet.colWidths.isEmpty()) {
            chunk_.append("<cols>");
            for (auto it = sheet.colWidths.cbegin(); it != sheet.colWidths.cend(); ++it) {
                QString width = shortestDecimal(it.value());
                if (!width.contains(u'.') && !width.contains(u'e'))
                    width += QStringLiteral(".0");
                chunk_.append(R"(<col min=")");
                appendInt(chunk_, it.key());
                chunk_.append(R"(" max=")");
                appendInt(chunk_, it.key());
                chunk_.append(R"(" width=")").append(width.toLatin1()).append(R"(" customWidth="1"/>)");
            }
            chunk_.append("</cols>");
        }
        chunk_.append("<sheetData>");
    }

    void appendTail(const XlsxSheetStream& sheet)
    {
        chunk_.append("</sheetData>");
        if (!sheet.merges.isEmpty()) {
            chunk_.append(R"(<mergeCells count=")");
            appendInt(chunk_, sheet.merges.size());
            chunk_.append(R"(">)");
            for (const QString& range : sheet.merges) {
                chunk_.append(R"(<mergeCell ref=")");
                appendEscaped(chunk_, withoutForbiddenChars(range));
                chunk_.append(R"("/>)");
            }
            chunk_.append("</mergeCells>");
        }
        chunk_.append("</worksheet>");
    }

    const QByteArray& columnName(int column)
    {
        while (columnNames_.size() <= size_t(column))
            columnNames_.push_back(xlsxColumnName(int(columnNames_.size()) + 1).toLatin1());
        return columnNames_[size_t(column)];
    }

    // The text of a cell written as text, as UTF-8 in `utf8` (held in utf8_) and in text_; false
    // for a cell that writes nothing. `own` tells whether text_ is the cell's string unchanged.
    bool cellText(const XlsxCell& cell, int column, QByteArrayView& utf8, bool& own)
    {
        QString& text = text_;
        if (const auto* real = std::get_if<double>(&cell))
            text = QString::number(*real); // a value no number cell can hold ("nan", "inf")
        else
            text = textOf(cell);
        text = withoutForbiddenChars(text);
        if (text.isEmpty())
            return false;
        if (text.size() > xlsxCellTextLimit) {
            // Spreadsheet programs refuse or cut a longer cell on their own; cut it here, whole
            // characters only, and say where.
            qsizetype keep = xlsxCellTextLimit;
            if (text.at(keep - 1).isHighSurrogate())
                --keep;
            text.truncate(keep);
            if (cuts_ && cuts_->cells++ == 0)
                cuts_->first = sheetName_ + u'!' + QString::fromLatin1(columnName(column)) + QString::number(rowIndex_ + 1);
        }
        const auto* cellString = std::get_if<QString>(&cell);
        own = cellString && cellString->constData() == text.constData() && cellString->size() == text.size();
        if (strings_)
            return true; // the shared strings encode the text when they are written
        utf8_.resize(text.size() * 3);
        char* const end = encoder_.appendToBuffer(utf8_.data(), text);
        utf8 = QByteArrayView(utf8_.constData(), end - utf8_.constData());
        return true;
    }

    // A cell's start: its reference only where it does not follow the cell written before it in
    // the row (a reader places a cell without one right after the previous), then its style
    // (none for the default, 0).
    void beginCell(int column, int previous, QByteArrayView rowNumber)
    {
        if (column == previous + 1) {
            chunk_.append("<c");
            return;
        }
        chunk_.append(R"(<c r=")").append(columnName(column)).append(rowNumber).append('"');
    }

    void appendRow(const XlsxRow& row, int index, bool header)
    {
        char rowNumberText[16];
        const QByteArrayView rowNumber(rowNumberText, std::to_chars(rowNumberText, rowNumberText + sizeof rowNumberText, index + 1).ptr - rowNumberText);
        chunk_.append(R"(<row r=")").append(rowNumber).append(R"(">)");
        int previous = -1;
        for (int column = 0; column < row.size(); ++column) {
            const XlsxCell& cell = row.at(column);
            if (std::holds_alternative<std::monostate>(cell))
                continue;
            if (isNumberCell(cell)) {
                beginCell(column, previous, rowNumber);
                chunk_.append(header ? R"( s="1"><v>)" : R"( s="2"><v>)");
                if (const auto* whole = std::get_if<qint64>(&cell))
                    appendInt(chunk_, *whole);
                else
                    appendDecimal(chunk_, std::get<double>(cell));
                chunk_.append("</v></c>");
                previous = column;
                continue;
            }
            QByteArrayView utf8;
            bool own = false;
            if (!cellText(cell, column, utf8, own))
                continue;
            beginCell(column, previous, rowNumber);
            previous = column;
            if (!strings_) {
                chunk_.append(header ? R"( t="inlineStr" s="1"><is><t xml:space="preserve">)" : R"( t="inlineStr"><is><t xml:space="preserve">)");
                appendEscaped(chunk_, utf8);
                chunk_.append("</t></is></c>");
                continue;
            }
            chunk_.append(header ? R"( t="s" s="1"><v>)" : R"( t="s"><v>)");
            appendInt(chunk_, own ? strings_->indexOf(*std::get_if<QString>(&cell)) : strings_->indexOfMade(text_));
            chunk_.append("</v></c>");
        }
        chunk_.append("</row>");
    }

    SharedStrings* strings_;
    ZipPartSink out_;
    QString sheetName_;
    XlsxCuts* cuts_;
    int rowIndex_ = 0;
    QByteArray chunk_;
    QString text_;
    QByteArray utf8_;
    QStringEncoder encoder_ {QStringEncoder::Utf8};
    std::vector<QByteArray> columnNames_;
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
    QByteArray text;
    appendDecimal(text, value);
    return QString::fromLatin1(text);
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

namespace {

QList<QString> requestedNames(const QList<XlsxSheetStream>& sheets)
{
    QList<QString> requested;
    for (const XlsxSheetStream& sheet : sheets)
        requested.append(sheet.name);
    return requested;
}

void addFixedParts(ZipWriter& zip, const QList<XlsxSheetStream>& sheets)
{
    const int count = int(sheets.size());
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypesXml(count));
    zip.add(QStringLiteral("_rels/.rels"), packageRelsXml());
    zip.add(QStringLiteral("xl/workbook.xml"), workbookXml(validSheetNames(requestedNames(sheets))));
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelsXml(count));
    zip.add(QStringLiteral("xl/styles.xml"), stylesXml());
}

QString sheetPartName(int index) { return QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1); }

} // namespace

QByteArray buildXlsx(const QList<XlsxSheet>& sheets, XlsxCuts* cuts)
{
    QList<XlsxSheetStream> layouts;
    for (const XlsxSheet& sheet : sheets)
        layouts.append({sheet.name, sheet.headerRows, sheet.merges, sheet.colWidths, nullptr});

    // Each sheet is deflated straight into the archive as its rows are read; the shared strings are
    // known only then and follow the sheets, so no part is held apart from the archive. The rows
    // are read where they stand, so the shared strings can point at their texts.
    SharedStrings strings;
    const QList<QString> names = validSheetNames(requestedNames(layouts));
    ZipWriter zip;
    addFixedParts(zip, layouts);
    for (int k = 0; k < int(sheets.size()); ++k) {
        const QList<XlsxRow>& rows = sheets.at(k).rows;
        qsizetype next = 0;
        zip.add(sheetPartName(k), [&](const ZipPartSink& sink) {
            SheetWriter(&strings, sink, names.at(k), cuts).write(layouts.at(k), [&]() -> const XlsxRow* {
                return next < rows.size() ? &rows.at(next++) : nullptr;
            });
        });
    }
    zip.add(QStringLiteral("xl/sharedStrings.xml"), [&strings](const ZipPartSink& sink) { strings.writeXml(sink); });
    return zip.finish();
}

void writeStreamedXlsx(const QList<XlsxSheetStream>& sheets, QIODevice& device, XlsxCuts* cuts)
{
    const QList<QString> names = validSheetNames(requestedNames(sheets));
    ZipWriter zip(&device);
    addFixedParts(zip, sheets);
    // The package keeps its shared-string part, empty: every text is in its cell.
    const SharedStrings none;
    zip.add(QStringLiteral("xl/sharedStrings.xml"), [&none](const ZipPartSink& sink) { none.writeXml(sink); });
    for (int k = 0; k < int(sheets.size()); ++k) {
        const XlsxSheetStream& sheet = sheets.at(k);
        XlsxRow row;
        zip.add(sheetPartName(k), [&](const ZipPartSink& sink) {
            SheetWriter(nullptr, sink, names.at(k), cuts).write(sheet, [&]() -> const XlsxRow* {
                return sheet.nextRow && sheet.nextRow(row) ? &row : nullptr;
            });
        });
    }
    zip.finish();
}

} // namespace merivane
