#include "core/utils/table_reader.h"

#include "core/utils/zip_archive.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

namespace merivane {

namespace {

// ---- XML parts ---------------------------------------------------------------------------------

// Parses one part of the archive as it unpacks, chunk by chunk, so that a large sheet never stands
// in memory as one text. Elements are matched by local name, whatever prefix a writer gives the
// spreadsheet namespace. A document type declaration is refused outright: spreadsheets never need
// one, and its entities are how "billion laughs" files exhaust memory.
QStringView localName(QStringView qualified)
{
    const auto colon = qualified.lastIndexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

class XmlPartHandler {
public:
    virtual ~XmlPartHandler() = default;
    virtual void start(QStringView name, const QXmlStreamAttributes& attributes) = 0;
    virtual void end(QStringView name) = 0;
    virtual void text(QStringView text) = 0;
};

void parsePart(ZipReader& zip, const QString& name, XmlPartHandler& handler)
{
    QXmlStreamReader xml;
    xml.setNamespaceProcessing(false); // an undeclared prefix must not make the file unreadable
    bool ended = false;
    auto pump = [&]() {
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            switch (token) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                throw TableReadError(TableReadFailure::forbiddenXml, name);
            case QXmlStreamReader::StartElement:
                handler.start(localName(xml.name()), xml.attributes());
                break;
            case QXmlStreamReader::EndElement:
                handler.end(localName(xml.name()));
                break;
            case QXmlStreamReader::Characters:
                handler.text(xml.text());
                break;
            case QXmlStreamReader::EndDocument:
                ended = true;
                break;
            case QXmlStreamReader::Invalid:
                if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                    return; // wait for the next chunk
                throw TableReadError(TableReadFailure::malformed, name + QStringLiteral(": ") + xml.errorString());
            default:
                break;
            }
        }
    };
    // An absent part reads as an empty text, which no XML reader accepts.
    zip.read(name, [&](const QByteArray& chunk) {
        xml.addData(QByteArray(chunk.constData(), chunk.size()));
        pump();
    });
    if (!ended)
        throw TableReadError(TableReadFailure::malformed, name + QStringLiteral(": incomplete or missing part"));
}

// The value of the attribute written as `name` (no prefix), or of the first whose local name is.
QStringView attribute(const QXmlStreamAttributes& attributes, QStringView name, bool byLocalName = false)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName() == name || (byLocalName && localName(a.qualifiedName()) == name))
            return a.value();
    return {};
}

bool hasAttribute(const QXmlStreamAttributes& attributes, QStringView name, bool byLocalName = false)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName() == name || (byLocalName && localName(a.qualifiedName()) == name))
            return true;
    return false;
}

// xl/workbook.xml: the relationship id of every sheet, in order.
class WorkbookHandler : public XmlPartHandler {
public:
    QList<QString> sheetIds;

    void start(QStringView name, const QXmlStreamAttributes& attributes) override
    {
        if (name != u"sheet")
            return;
        if (!hasAttribute(attributes, u"id", true))
            throw TableReadError(TableReadFailure::malformed, QStringLiteral("a sheet without a relationship id"));
        sheetIds.append(attribute(attributes, u"id", true).toString());
    }
    void end(QStringView) override { }
    void text(QStringView) override { }
};

// xl/_rels/workbook.xml.rels: the target of each relationship id (the first one wins).
class RelationshipsHandler : public XmlPartHandler {
public:
    QHash<QString, QString> targets;

    void start(QStringView name, const QXmlStreamAttributes& attributes) override
    {
        if (name != u"Relationship" || !hasAttribute(attributes, u"Target"))
            return;
        const QString id = attribute(attributes, u"Id").toString();
        if (!targets.contains(id))
            targets.insert(id, attribute(attributes, u"Target").toString());
    }
    void end(QStringView) override { }
    void text(QStringView) override { }
};

// xl/sharedStrings.xml: one text per si, the t elements inside it joined (rich-text runs included).
class SharedStringsHandler : public XmlPartHandler {
public:
    QList<QString> strings;

    void start(QStringView name, const QXmlStreamAttributes&) override
    {
        if (name == u"si") {
            inItem_ = true;
            current_.clear();
        } else if (name == u"t" && inItem_) {
            inText_ = true;
        }
    }
    void end(QStringView name) override
    {
        if (name == u"t") {
            inText_ = false;
        } else if (name == u"si" && inItem_) {
            strings.append(current_);
            inItem_ = false;
        }
    }
    void text(QStringView text) override
    {
        if (inText_)
            current_.append(text);
    }

private:
    bool inItem_ = false;
    bool inText_ = false;
    QString current_;
};

// A worksheet part: rows of trimmed cell texts, placed by each cell's reference; a cell without one
// follows the cell before it.
class SheetHandler : public XmlPartHandler {
public:
    SheetHandler(const QList<QString>& shared, const TableReadLimits& limits, qint64& cellCount)
        : shared_(shared)
        , limits_(limits)
        , cellCount_(cellCount)
    {
    }

    QList<QList<QString>> rows;

    void start(QStringView name, const QXmlStreamAttributes& attributes) override
    {
        if (name == u"row") {
            inRow_ = true;
            row_.clear();
            lastColumn_ = -1;
        } else if (name == u"c" && inRow_) {
            inCell_ = true;
            column_ = columnOf(attribute(attributes, u"r"));
            type_ = attribute(attributes, u"t").toString();
            value_.clear();
            inline_.clear();
            seenValue_ = false;
        } else if (inCell_ && name == u"v" && !seenValue_) {
            inValue_ = true;
        } else if (inCell_ && name == u"t") {
            inInlineText_ = true;
        }
    }

    void end(QStringView name) override
    {
        if (name == u"v" && inValue_) {
            inValue_ = false;
            seenValue_ = true;
        } else if (name == u"t") {
            inInlineText_ = false;
        } else if (name == u"c" && inCell_) {
            inCell_ = false;
            placeCell();
        } else if (name == u"row" && inRow_) {
            inRow_ = false;
            finishRow();
        }
    }

    void text(QStringView text) override
    {
        if (inValue_)
            value_.append(text);
        else if (inInlineText_)
            inline_.append(text);
    }

private:
    // Bijective base 26 over A-Z of the reference without its digits; -1 when there is no usable
    // reference, so the cell takes the next column.
    int columnOf(QStringView reference) const
    {
        if (reference.isEmpty())
            return -1;
        qint64 column = 0;
        for (const QChar ch : reference) {
            if (ch.isDigit())
                continue;
            if (ch < u'A' || ch > u'Z')
                return -1;
            column = column * 26 + (ch.unicode() - u'A' + 1);
            if (column > limits_.maxColumns)
                throw TableReadError(TableReadFailure::tooManyColumns, reference.toString());
        }
        return column == 0 ? -1 : int(column - 1);
    }

    QString cellText() const
    {
        if (type_ == u"s") {
            bool ok = false;
            const int index = value_.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= shared_.size())
                throw TableReadError(TableReadFailure::malformed, QStringLiteral("shared string %1").arg(value_));
            return shared_.at(index);
        }
        if (type_ == u"inlineStr")
            return inline_;
        if (type_ == u"b")
            return value_ == u"1" ? QStringLiteral("true") : QStringLiteral("false");
        return value_;
    }

    void placeCell()
    {
        const int column = column_ >= 0 ? column_ : lastColumn_ + 1;
        if (column >= limits_.maxColumns)
            throw TableReadError(TableReadFailure::tooManyColumns, QStringLiteral("column %1").arg(column + 1));
        if (++cellCount_ > limits_.maxCells)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("more than %1 cells").arg(limits_.maxCells));
        if (row_.size() <= column)
            row_.resize(column + 1);
        row_[column] = cellText().trimmed();
        lastColumn_ = column;
    }

    void finishRow()
    {
        if (row_.isEmpty())
            return;
        if (rows.size() >= limits_.maxRows)
            throw TableReadError(TableReadFailure::tooManyRows, QStringLiteral("more than %1 rows").arg(limits_.maxRows));
        rows.append(std::move(row_));
        row_ = {};
    }

    const QList<QString>& shared_;
    const TableReadLimits& limits_;
    qint64& cellCount_;
    QList<QString> row_;
    int lastColumn_ = -1;
    int column_ = -1;
    QString type_;
    QString value_;
    QString inline_;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    bool seenValue_ = false;
    bool inInlineText_ = false;
};

// ---- delimited text ------------------------------------------------------------------------------

QChar separatorOf(const QString& text)
{
    const qsizetype lineEnd = text.indexOf(u'\n');
    const QStringView firstLine = QStringView(text).left(lineEnd < 0 ? text.size() : lineEnd);
    if (firstLine.contains(u';'))
        return u';';
    if (firstLine.contains(u'\t'))
        return u'\t';
    return u',';
}

// A NUL byte never occurs in UTF-8 text; it marks a binary file (an image, a document) that was
// given a text name.
bool looksBinary(const QByteArray& bytes)
{
    return bytes.left(8192).contains('\0');
}

bool isBlank(const QList<QString>& row)
{
    for (const QString& cell : row)
        for (const QChar ch : cell)
            if (!ch.isSpace())
                return false;
    return true;
}

} // namespace

QList<QList<QList<QString>>> readXlsxSheets(const QByteArray& bytes, const TableReadLimits& limits)
{
    ZipReader zip(bytes, limits);
    if (!zip.contains(QStringLiteral("xl/workbook.xml")))
        throw TableReadError(TableReadFailure::notXlsx, {});
    RelationshipsHandler relationships;
    parsePart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), relationships);
    SharedStringsHandler shared;
    if (zip.contains(QStringLiteral("xl/sharedStrings.xml")))
        parsePart(zip, QStringLiteral("xl/sharedStrings.xml"), shared);
    WorkbookHandler workbook;
    parsePart(zip, QStringLiteral("xl/workbook.xml"), workbook);

    QList<QList<QList<QString>>> sheets;
    qint64 cellCount = 0;
    for (const QString& id : workbook.sheetIds) {
        const auto target = relationships.targets.constFind(id);
        if (target == relationships.targets.cend() || target->isEmpty())
            continue;
        const QString part = target->startsWith(u'/') ? target->mid(1) : QStringLiteral("xl/") + *target;
        SheetHandler sheet(shared.strings, limits, cellCount);
        parsePart(zip, part, sheet);
        sheets.append(std::move(sheet.rows));
    }
    return sheets;
}

QList<QList<QString>> readDelimitedText(const QByteArray& bytes, const TableReadLimits& limits)
{
    if (bytes.size() > limits.maxFileBytes)
        throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("file of %1 bytes").arg(bytes.size()));
    if (looksBinary(bytes))
        throw TableReadError(TableReadFailure::notZip, QStringLiteral("binary content"));
    QString text = QString::fromUtf8(bytes); // malformed sequences become U+FFFD
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QChar separator = separatorOf(text);

    QList<QList<QString>> rows;
    QList<QString> row;
    QString cell;
    bool inQuotes = false;
    qint64 cells = 0;
    auto endCell = [&]() {
        if (row.size() >= limits.maxColumns)
            throw TableReadError(TableReadFailure::tooManyColumns, QStringLiteral("row %1").arg(rows.size() + 1));
        if (++cells > limits.maxCells)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("more than %1 cells").arg(limits.maxCells));
        row.append(cell);
        cell.clear();
    };
    auto endRow = [&]() {
        endCell();
        if (rows.size() >= limits.maxRows)
            throw TableReadError(TableReadFailure::tooManyRows, QStringLiteral("more than %1 rows").arg(limits.maxRows));
        rows.append(row);
        row.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (inQuotes) {
            if (ch == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    cell.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell.append(ch);
            }
        } else if (ch == u'"') {
            inQuotes = true;
        } else if (ch == separator) {
            endCell();
        } else if (ch == u'\n') {
            endRow();
        } else if (ch == u'\r') {
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            cell.append(ch);
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

ImportedTable readTable(const QByteArray& bytes, const QString& fileName, const TableReadLimits& limits)
{
    if (bytes.isEmpty())
        throw TableReadError(TableReadFailure::empty, fileName);
    QList<QList<QString>> all;
    if (fileName.toLower().endsWith(QStringLiteral(".xlsx"))) {
        for (QList<QList<QString>>& sheet : readXlsxSheets(bytes, limits))
            all.append(std::move(sheet));
    } else {
        all = readDelimitedText(bytes, limits);
    }
    ImportedTable table;
    bool first = true;
    for (QList<QString>& row : all) {
        if (isBlank(row))
            continue;
        if (first) {
            for (const QString& cell : row)
                table.headers.append(cell.trimmed());
            first = false;
        } else {
            table.rows.append(std::move(row));
        }
    }
    return table;
}

QString ImportedTable::fold(const QString& text)
{
    QString lower = text.toLower();
    lower.replace(u'ë', u'e').replace(u'ç', u'c').replace(u'č', u'c').replace(u'ć', u'c');
    lower.replace(u'š', u's').replace(u'ž', u'z').replace(QStringLiteral("đ"), QStringLiteral("dj"));
    QString folded;
    folded.reserve(lower.size());
    for (const QChar ch : lower)
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'%')
            folded.append(ch);
    return folded;
}

std::optional<int> ImportedTable::column(const QList<QString>& aliases) const
{
    QList<QString> folded;
    for (const QString& alias : aliases)
        folded.append(fold(alias));
    for (int i = 0; i < headers.size(); ++i) {
        const QString header = fold(headers.at(i));
        if (header.isEmpty())
            continue;
        for (const QString& alias : folded)
            if (header == alias || header.startsWith(alias) || (header.size() >= 4 && alias.startsWith(header)))
                return i;
    }
    return std::nullopt;
}

QList<ImportedTable> ImportedTable::blocks() const
{
    static const QList<QString> blockWords = [] {
        QList<QString> words;
        for (const char* w : {"Emri i biznesit", "Emri tregtar", "Numri fiskal", "Nr. fiskal", "Numri TVSH", "Nr. TVSH", "NUI"})
            words.append(fold(QString::fromUtf8(w)));
        return words;
    }();
    QList<ImportedTable> result;
    ImportedTable current {headers, {}};
    for (const QList<QString>& row : rows) {
        bool startsBlock = false;
        for (const QString& cell : row)
            if (blockWords.contains(fold(cell))) {
                startsBlock = true;
                break;
            }
        if (!startsBlock) {
            current.rows.append(row);
            continue;
        }
        result.append(current);
        current = {};
        for (const QString& cell : row)
            current.headers.append(cell.trimmed());
    }
    result.append(current);
    return result;
}

std::optional<double> parseImportedNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar ch : text)
        if (ch != u'€' && !ch.isSpace())
            s.append(ch);
    if (s.isEmpty())
        return std::nullopt;
    const qsizetype lastDot = s.lastIndexOf(u'.');
    const qsizetype lastComma = s.lastIndexOf(u',');
    if (lastComma >= 0 && lastDot < lastComma) {
        s.remove(u'.');
        s.replace(u',', u'.');
    } else {
        s.remove(u',');
    }
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDate> parseImportedDate(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression dayMonthYear(QStringLiteral(R"(^(\d{1,2})[./](\d{1,2})[./](\d{2,4})$)"));
    if (const auto m = dayMonthYear.match(s); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years pivot like the spreadsheet programs: 00-69 are 2000-2069, 70-99 are 1970-1999.
        if (m.captured(3).size() == 2)
            year += year < 70 ? 2000 : 1900;
        // An impossible day or month is not a date: rolling 31.02 into March would book it in the
        // wrong month.
        const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    static const QRegularExpression iso(
        QStringLiteral(R"(^([+-]?\d{4,6})-(\d{2})-(\d{2})([T ]\d{2}(:\d{2}(:\d{2}([.,]\d+)?)?)?(Z|[+-]\d{2}(:?\d{2})?)?)?$)"));
    if (const auto m = iso.match(s); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    return xlsxSerialDate(s);
}

std::optional<QDate> xlsxSerialDate(const QString& text)
{
    bool ok = false;
    const double serial = text.trimmed().toDouble(&ok);
    if (!ok || !(serial >= 20000 && serial <= 80000))
        return std::nullopt;
    return QDate(1899, 12, 30).addDays(qint64(std::floor(serial)));
}

} // namespace merivane
