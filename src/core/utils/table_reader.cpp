#include "core/utils/table_reader.h"

#include "core/utils/xml_scanner.h"
#include "core/utils/zip_archive.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace merivane {

namespace {

// ---- XML parts ---------------------------------------------------------------------------------

// Parts are scanned over their UTF-8 bytes as they unpack, chunk by chunk, so that a large sheet
// never stands in memory as one text and only the values are ever decoded. Elements are matched by
// local name, whatever prefix a writer gives the spreadsheet namespace; a document type declaration
// is refused (see XmlScanner).
std::string_view localName(std::string_view qualified)
{
    const auto colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

void parsePart(ZipReader& zip, const QString& name, XmlPartHandler& handler)
{
    XmlScanner scanner(name, handler);
    const bool found = zip.read(name, [&](const QByteArray& chunk) { scanner.feed(chunk.constData(), chunk.size()); });
    if (!found)
        throw TableReadError(TableReadFailure::malformed, name + QStringLiteral(": missing part"));
    scanner.finish(); // an empty or unfinished part fails here
}

// Whether `bytes` are the literal `text`: compared inline, as it runs for every element of a sheet.
template <size_t size>
bool is(std::string_view bytes, const char (&text)[size])
{
    if (bytes.size() != size - 1)
        return false;
    for (size_t i = 0; i + 1 < size; ++i)
        if (bytes[i] != text[i])
            return false;
    return true;
}

// The value of the attribute written as `name` (no prefix), or of the first whose local name is;
// nothing when there is none.
template <size_t size>
std::optional<std::string_view> attribute(XmlAttributes attributes, const char (&name)[size], bool byLocalName = false)
{
    for (const XmlAttribute& a : attributes)
        if (is(a.name, name) || (byLocalName && is(localName(a.name), name)))
            return a.value;
    return std::nullopt;
}

QString decoded(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes without the blanks at either end.
Q_ALWAYS_INLINE std::string_view trimmedBytes(std::string_view bytes)
{
    while (!bytes.empty() && isXmlSpace(bytes.front()))
        bytes.remove_prefix(1);
    while (!bytes.empty() && isXmlSpace(bytes.back()))
        bytes.remove_suffix(1);
    return bytes;
}

// A cell's text: decoded and trimmed like QString::trimmed (which also drops Unicode blanks).
QString cellTextOf(std::string_view bytes)
{
    const std::string_view core = trimmedBytes(bytes);
    QString text = QString::fromUtf8(core.data(), qsizetype(core.size()));
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        return text.trimmed();
    return text;
}

// Texts of cells one after another (a row's, or the shared strings), grown by hand: it takes every
// cell of a sheet, and a QString would check for sharing and grow through a call each time.
class CellTexts {
public:
    qsizetype size() const { return size_; }
    QStringView view(qsizetype start, qsizetype length) const { return QStringView(data_.get() + start, length); }
    // `count` more characters at the end, for the caller to write.
    char16_t* extend(qsizetype count)
    {
        if (count > capacity_ - size_)
            grow(count);
        char16_t* at = data_.get() + size_;
        size_ += count;
        return at;
    }
    void truncate(qsizetype size) { size_ = size; }
    void append(QStringView text) { std::copy(text.utf16(), text.utf16() + text.size(), extend(text.size())); }
    void appendLatin1(std::string_view text)
    {
        char16_t* to = extend(qsizetype(text.size()));
        for (const char c : text)
            *to++ = char16_t(uchar(c));
    }
    void clear() { size_ = 0; } // keeps its capacity

private:
    void grow(qsizetype count)
    {
        const qsizetype capacity = std::max({size_ + count, 2 * capacity_, qsizetype(64)});
        auto* grown = static_cast<char16_t*>(std::realloc(data_.get(), size_t(capacity) * sizeof(char16_t)));
        if (!grown)
            throw std::bad_alloc();
        (void)data_.release(); // moved by realloc
        data_.reset(grown);
        capacity_ = capacity;
    }

    struct Free {
        void operator()(char16_t* p) const { std::free(p); }
    };
    std::unique_ptr<char16_t[], Free> data_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

// Appends a cell's text, decoded and trimmed as cellTextOf does, to `out`; ASCII, as numbers are,
// without making a string of its own.
void appendCellText(CellTexts& out, std::string_view bytes)
{
    const std::string_view core = trimmedBytes(bytes);
    // Widened in place, checked as it goes: cells are short, and most are ASCII.
    const qsizetype at = out.size();
    char16_t* to = out.extend(qsizetype(core.size()));
    for (const char c : core) {
        if (uchar(c) >= 0x80) {
            out.truncate(at);
            out.append(cellTextOf(core));
            return;
        }
        *to++ = char16_t(uchar(c));
    }
}

// The cells of one row while it is read: texts gathered in one buffer, shared strings referred to,
// handed on as views once the row is complete. Reused from row to row.
class RowCells {
public:
    struct Cell {
        QStringView shared; // a shared string, or else the range below of the buffer
        qsizetype start = 0;
        qsizetype length = 0;
        bool isShared = false;
    };

    qsizetype width() const { return width_; }
    // The cell of `column`, the row widened with empty cells up to it.
    Cell& at(qsizetype column)
    {
        if (qsizetype(cells_.size()) <= column)
            cells_.resize(size_t(column) + 1);
        for (; width_ <= column; ++width_)
            cells_[size_t(width_)] = Cell {};
        return cells_[size_t(column)];
    }
    CellTexts& buffer() { return buffer_; }
    // The texts of the cells, valid until the row is cleared.
    const std::vector<QStringView>& views()
    {
        views_.resize(size_t(width_));
        for (qsizetype c = 0; c < width_; ++c) {
            const Cell& cell = cells_[size_t(c)];
            views_[size_t(c)] = cell.isShared ? cell.shared : buffer_.view(cell.start, cell.length);
        }
        return views_;
    }
    void clear()
    {
        width_ = 0;
        buffer_.clear();
    }

private:
    std::vector<Cell> cells_;
    std::vector<QStringView> views_;
    qsizetype width_ = 0;
    CellTexts buffer_;
};

// Where the rows of a read go as they are read, one at a time: views of the row's cell texts,
// valid during the call.
using RowSink = std::function<void(const std::vector<QStringView>& cells)>;

// xl/workbook.xml: the relationship id of every sheet, in order.
class WorkbookHandler : public XmlPartHandler {
public:
    QList<QString> sheetIds;

    void start(std::string_view name, XmlAttributes attributes) override
    {
        if (!is(name, "sheet"))
            return;
        const auto id = attribute(attributes, "id", true);
        if (!id)
            throw TableReadError(TableReadFailure::malformed, QStringLiteral("a sheet without a relationship id"));
        sheetIds.append(decoded(*id));
    }
    void end(std::string_view) override { }
    void text(const char*, qsizetype) override { }
};

// xl/_rels/workbook.xml.rels: the target of each relationship id (the first one wins).
class RelationshipsHandler : public XmlPartHandler {
public:
    QHash<QString, QString> targets;

    void start(std::string_view name, XmlAttributes attributes) override
    {
        const auto target = attribute(attributes, "Target");
        if (!is(name, "Relationship") || !target)
            return;
        const auto id = attribute(attributes, "Id");
        const QString key = id ? decoded(*id) : QString();
        if (!targets.contains(key))
            targets.insert(key, decoded(*target));
    }
    void end(std::string_view) override { }
    void text(const char*, qsizetype) override { }
};

// Counts the values a workbook holds (shared strings and cells, the padding before a far cell
// included) against the cell limit, so a small file that would unpack into millions of values is
// refused as soon as it passes the limit.
class ValueBudget {
public:
    explicit ValueBudget(qint64 limit)
        : limit_(limit)
    {
    }
    qint64 limit() const { return limit_; }
    void spend(qint64 values)
    {
        used_ += values;
        if (used_ > limit_)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("more than %1 cells").arg(limit_));
    }

private:
    qint64 limit_;
    qint64 used_ = 0;
};

// The shared strings of a workbook, trimmed as the cells use them. They are kept one after another
// in a single text, 4 bytes apiece besides their characters, so that millions of tiny strings stay
// small.
class SharedStrings {
public:
    SharedStrings() { starts_.push_back(0); }

    qsizetype size() const { return qsizetype(starts_.size()) - 1; }
    // Room for `count` strings, so that the positions of many strings are not copied as they grow.
    void reserve(qint64 count) { starts_.reserve(size_t(count) + 1); }

    // Appends the text of UTF-8 `bytes`, trimmed as a cell's text.
    void append(std::string_view bytes)
    {
        appendCellText(texts_, bytes);
        if (quint64(texts_.size()) > 0xFFFFFFFFull)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("shared strings"));
        starts_.push_back(quint32(texts_.size()));
    }

    QStringView at(qsizetype index) const
    {
        const quint32 start = starts_[size_t(index)];
        return texts_.view(start, starts_[size_t(index) + 1] - start);
    }

private:
    CellTexts texts_;
    std::vector<quint32> starts_; // string i is texts_[starts_[i], starts_[i + 1])
};

// xl/sharedStrings.xml: one text per si, the t elements inside it joined (rich-text runs included).
class SharedStringsHandler final : public XmlPartHandler {
public:
    explicit SharedStringsHandler(ValueBudget& budget)
        : budget_(budget)
    {
    }

    SharedStrings strings;

    void start(std::string_view name, XmlAttributes attributes) override
    {
        if (is(name, "si")) {
            inItem_ = true;
            current_.clear();
        } else if (is(name, "t") && inItem_) {
            inText_ = true;
        } else if (is(name, "sst")) {
            reserveDeclared(attributes);
        }
    }
    void end(std::string_view name) override
    {
        if (is(name, "t")) {
            inText_ = false;
        } else if (is(name, "si") && inItem_) {
            budget_.spend(1);
            strings.append(current_);
            inItem_ = false;
        }
    }
    void text(const char* text, qsizetype length) override
    {
        if (inText_)
            current_.append(text, size_t(length));
    }
    // The events of a whole element in one call, dispatched without going through the vtable.
    void leaf(std::string_view name, XmlAttributes attributes, const char* text, qsizetype length) override
    {
        start(name, attributes);
        if (length > 0)
            this->text(text, length);
        end(name);
    }
    // A string of one plain run ("<si><t>text</t></si>"), likewise.
    void leafIn(std::string_view name, XmlAttributes attributes, std::string_view child, const char* text, qsizetype length) override
    {
        start(name, attributes);
        leaf(child, {}, text, length);
        end(name);
    }

private:
    // The count of strings the part declares; a false one reserves no more than the cell limit.
    Q_NEVER_INLINE void reserveDeclared(XmlAttributes attributes)
    {
        const auto count = attribute(attributes, "uniqueCount");
        if (!count)
            return;
        const char* const end = count->data() + count->size();
        quint64 declared = 0;
        const auto [stop, error] = std::from_chars(count->data(), end, declared);
        if (error != std::errc() || stop != end)
            return;
        strings.reserve(qint64(std::min(declared, quint64(budget_.limit()))));
    }

    ValueBudget& budget_;
    bool inItem_ = false;
    bool inText_ = false;
    std::string current_;
};

enum class CellType { number, shared, inlineText, boolean, other };

CellType cellTypeOf(std::optional<std::string_view> type)
{
    if (!type)
        return CellType::number;
    const std::string_view t = *type;
    if (is(t, "s"))
        return CellType::shared;
    if (is(t, "inlineStr"))
        return CellType::inlineText;
    if (is(t, "b"))
        return CellType::boolean;
    return CellType::other;
}

// A worksheet part: rows of trimmed cell texts, placed by each cell's reference; a cell without one
// follows the cell before it. Rows without cells are passed over.
class SheetHandler final : public XmlPartHandler {
public:
    SheetHandler(const SharedStrings& shared, const TableReadLimits& limits, ValueBudget& budget, const RowSink& sink)
        : shared_(shared)
        , limits_(limits)
        , budget_(budget)
        , sink_(sink)
    {
    }

    // Elements are told apart by their first byte before their name: a sheet holds millions.
    void start(std::string_view name, XmlAttributes attributes) override
    {
        if (name.size() == 1) {
            switch (name[0]) {
            case 'c':
                if (inRow_)
                    startCell(attributes);
                break;
            case 'v':
                if (inCell_ && !seenValue_)
                    inValue_ = true;
                break;
            case 't':
                if (inCell_)
                    inInlineText_ = true;
                break;
            default:
                break;
            }
        } else if (is(name, "row")) {
            inRow_ = true;
            keepPreparedText();
            row_.clear();
            lastColumn_ = -1;
        }
    }

    void end(std::string_view name) override
    {
        if (name.size() == 1) {
            switch (name[0]) {
            case 'v':
                if (inValue_) {
                    inValue_ = false;
                    seenValue_ = true;
                }
                break;
            case 'c':
                if (inCell_) {
                    inCell_ = false;
                    placeCell();
                }
                break;
            case 't':
                inInlineText_ = false;
                break;
            default:
                break;
            }
        } else if (is(name, "row") && inRow_) {
            inRow_ = false;
            finishRow();
        }
    }

    void text(const char* text, qsizetype length) override
    {
        if (inValue_)
            value_.append(text, size_t(length));
        else if (inInlineText_)
            inline_.append(text, size_t(length));
    }

    // The events of a whole element in one call (most often a cell's value), dispatched without
    // going through the vtable. A cell's first value, as most are, is taken straight to where the
    // cell will take it from: a shared string's index, or the row's buffer.
    void leaf(std::string_view name, XmlAttributes attributes, const char* text, qsizetype length) override
    {
        if (name.size() == 1 && name[0] == 'v' && inCell_ && !seenValue_ && !inValue_ && value_.empty()
            && prepareValue(std::string_view(text, size_t(length)))) {
            seenValue_ = true;
            return;
        }
        start(name, attributes);
        if (length > 0)
            this->text(text, length);
        end(name);
    }

    // A cell and its one value ("<c r="A1" t="s"><v>3</v></c>"), as most cells come, likewise.
    void leafIn(std::string_view name, XmlAttributes attributes, std::string_view child, const char* text, qsizetype length) override
    {
        start(name, attributes);
        leaf(child, {}, text, length);
        end(name);
    }

private:
    void startCell(XmlAttributes attributes)
    {
        // The reference and the type in one pass over the attributes, the first of each name.
        std::optional<std::string_view> reference;
        std::optional<std::string_view> type;
        for (const XmlAttribute& a : attributes) {
            if (a.name.size() != 1)
                continue;
            if (a.name[0] == 'r' && !reference)
                reference = a.value;
            else if (a.name[0] == 't' && !type)
                type = a.value;
        }
        inCell_ = true;
        prepared_ = Prepared::none;
        column_ = columnOf(reference);
        type_ = cellTypeOf(type);
        value_.clear();
        inline_.clear();
        seenValue_ = false;
    }

    // Bijective base 26 over A-Z of the reference without its digits; -1 when there is no usable
    // reference, so the cell takes the next column.
    int columnOf(std::optional<std::string_view> reference) const
    {
        if (!reference || reference->empty())
            return -1;
        qint64 column = 0;
        for (const char ch : *reference) {
            if (ch >= '0' && ch <= '9')
                continue;
            if (ch < 'A' || ch > 'Z')
                return -1;
            column = column * 26 + (ch - 'A' + 1);
            if (column > limits_.maxColumns)
                throw TableReadError(TableReadFailure::tooManyColumns, decoded(*reference));
        }
        return column == 0 ? -1 : int(column - 1);
    }

    // The shared string a value refers to; -1 when it refers to none.
    qint64 sharedIndexOf(std::string_view value) const
    {
        const std::string_view digits = trimmedBytes(value);
        qint64 index = digits.empty() ? -1 : 0;
        for (const char ch : digits) {
            if (ch < '0' || ch > '9' || index > shared_.size())
                return -1;
            index = index * 10 + (ch - '0');
        }
        return index < shared_.size() ? index : -1;
    }

    // Takes the cell's value (its first v) as setCellText would, before the cell ends; false when
    // it is left to setCellText (a type it does not take, a value that is in error).
    bool prepareValue(std::string_view value)
    {
        if (type_ == CellType::shared) {
            preparedIndex_ = sharedIndexOf(value);
            if (preparedIndex_ < 0)
                return false;
            prepared_ = Prepared::shared;
            return true;
        }
        if (type_ != CellType::number && type_ != CellType::other)
            return false;
        CellTexts& buffer = row_.buffer();
        preparedStart_ = buffer.size();
        appendCellText(buffer, value);
        preparedLength_ = buffer.size() - preparedStart_;
        prepared_ = Prepared::text;
        return true;
    }

    // A text prepared in the row's buffer goes back to value_ before the buffer is cleared (a row
    // inside the cell): prepared texts are ASCII and trimmed, so it comes out the same.
    void keepPreparedText()
    {
        if (prepared_ != Prepared::text)
            return;
        value_ = row_.buffer().view(preparedStart_, preparedLength_).toLatin1().toStdString();
        prepared_ = Prepared::none;
    }

    // Puts the cell's text into the row: a shared string by reference, any other text decoded into
    // the row's buffer.
    void setCellText(RowCells::Cell& cell)
    {
        if (prepared_ == Prepared::shared) {
            cell = {shared_.at(preparedIndex_), 0, 0, true};
            return;
        }
        if (prepared_ == Prepared::text) {
            cell = {QStringView(), preparedStart_, preparedLength_, false};
            return;
        }
        switch (type_) {
        case CellType::shared: {
            const qint64 index = sharedIndexOf(value_);
            if (index < 0)
                throw TableReadError(TableReadFailure::malformed, QStringLiteral("shared string %1").arg(QString::fromStdString(value_)));
            cell = {shared_.at(index), 0, 0, true};
            return;
        }
        case CellType::inlineText:
        case CellType::boolean:
        case CellType::number:
        case CellType::other:
            break;
        }
        CellTexts& buffer = row_.buffer();
        const qsizetype start = buffer.size();
        if (type_ == CellType::inlineText)
            appendCellText(buffer, inline_);
        else if (type_ == CellType::boolean)
            buffer.append(value_ == "1" ? QStringView(u"true") : QStringView(u"false"));
        else
            appendCellText(buffer, value_);
        cell = {QStringView(), start, buffer.size() - start, false};
    }

    void placeCell()
    {
        const int column = column_ >= 0 ? column_ : lastColumn_ + 1;
        if (column >= limits_.maxColumns)
            throw TableReadError(TableReadFailure::tooManyColumns, QStringLiteral("column %1").arg(column + 1));
        // A far cell pads its row with empty cells before it: they count like the cell itself, and
        // are counted before any is made.
        budget_.spend(1 + std::max<qint64>(0, column - row_.width()));
        setCellText(row_.at(column));
        prepared_ = Prepared::none;
        lastColumn_ = column;
    }

    void finishRow()
    {
        if (row_.width() == 0)
            return;
        if (rowCount_ >= limits_.maxRows)
            throw TableReadError(TableReadFailure::tooManyRows, QStringLiteral("more than %1 rows").arg(limits_.maxRows));
        ++rowCount_;
        sink_(row_.views());
        keepPreparedText();
        row_.clear();
    }

    const SharedStrings& shared_;
    const TableReadLimits& limits_;
    ValueBudget& budget_;
    const RowSink& sink_;
    RowCells row_;
    qsizetype rowCount_ = 0;
    int lastColumn_ = -1;
    int column_ = -1;
    CellType type_ = CellType::number;
    enum class Prepared { none, shared, text };
    Prepared prepared_ = Prepared::none; // the cell's value taken already (see prepareValue)
    qint64 preparedIndex_ = 0;
    qsizetype preparedStart_ = 0;
    qsizetype preparedLength_ = 0;
    std::string value_;
    std::string inline_;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    bool seenValue_ = false;
    bool inInlineText_ = false;
};

// ---- delimited text ------------------------------------------------------------------------------

QByteArrayView prefix(QByteArrayView bytes, qsizetype length)
{
    return bytes.first(std::min(length, bytes.size()));
}

// A NUL byte never occurs in UTF-8 text; it marks a binary file (an image, a document) that was
// given a text name.
bool looksBinary(QByteArrayView bytes)
{
    return prefix(bytes, 8192).contains('\0');
}

// Text saved as UTF-16 ("Unicode text" in spreadsheet programs), known by its byte-order mark or,
// without one, by its zero bytes: the high byte of every Latin character is zero, so they fall on
// the odd places (little-endian) or the even places (big-endian) and almost never on the other.
std::optional<QStringConverter::Encoding> utf16EncodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    const QByteArrayView sample = prefix(bytes, 8192);
    if (!sample.contains('\0'))
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i + 1 < sample.size(); i += 2) {
        evenZeros += sample[i] == '\0';
        oddZeros += sample[i + 1] == '\0';
    }
    const qsizetype pairs = sample.size() / 2;
    if (oddZeros * 4 >= pairs && evenZeros * 20 <= oddZeros)
        return QStringConverter::Utf16LE;
    if (evenZeros * 4 >= pairs && oddZeros * 20 <= evenZeros)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The file's text as UTF-8 without a byte-order mark; UTF-16 is converted.
QByteArray utf8TextOf(const QByteArray& bytes)
{
    if (const auto encoding = utf16EncodingOf(bytes)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Default); // drops a byte-order mark
        const QString text = decoder.decode(bytes);
        if (text.contains(QChar(u'\0')))
            throw TableReadError(TableReadFailure::notZip, QStringLiteral("binary content"));
        return text.toUtf8();
    }
    if (looksBinary(bytes))
        throw TableReadError(TableReadFailure::notZip, QStringLiteral("binary content"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    return bytes;
}

char separatorOf(QByteArrayView text)
{
    const qsizetype lineEnd = text.indexOf('\n');
    const QByteArrayView firstLine = prefix(text, lineEnd < 0 ? text.size() : lineEnd);
    if (firstLine.contains(';'))
        return ';';
    if (firstLine.contains('\t'))
        return '\t';
    return ',';
}

bool isBlank(const std::vector<QStringView>& row)
{
    for (const QStringView cell : row)
        for (const QChar ch : cell)
            if (!ch.isSpace())
                return false;
    return true;
}

QList<QString> textsOf(const std::vector<QStringView>& cells)
{
    QList<QString> texts;
    texts.reserve(qsizetype(cells.size()));
    for (const QStringView cell : cells)
        texts.append(cell.toString());
    return texts;
}

// Reads every worksheet of a workbook in workbook order: `sheetStarts` before each sheet's rows.
void readXlsx(const QByteArray& bytes, const TableReadLimits& limits, const std::function<void()>& sheetStarts, const RowSink& sink)
{
    ZipReader zip(bytes, limits);
    if (!zip.contains(QStringLiteral("xl/workbook.xml")))
        throw TableReadError(TableReadFailure::notXlsx, {});
    RelationshipsHandler relationships;
    parsePart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), relationships);
    ValueBudget budget(limits.maxCells);
    SharedStringsHandler shared(budget);
    if (zip.contains(QStringLiteral("xl/sharedStrings.xml")))
        parsePart(zip, QStringLiteral("xl/sharedStrings.xml"), shared);
    WorkbookHandler workbook;
    parsePart(zip, QStringLiteral("xl/workbook.xml"), workbook);

    for (const QString& id : workbook.sheetIds) {
        const auto target = relationships.targets.constFind(id);
        if (target == relationships.targets.cend() || target->isEmpty())
            continue;
        const QString part = target->startsWith(u'/') ? target->mid(1) : QStringLiteral("xl/") + *target;
        sheetStarts();
        SheetHandler sheet(shared.strings, limits, budget, sink);
        parsePart(zip, part, sheet);
    }
}

void readDelimited(const QByteArray& bytes, const TableReadLimits& limits, const RowSink& sink)
{
    if (bytes.size() > limits.maxFileBytes)
        throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("file of %1 bytes").arg(bytes.size()));
    const QByteArray text = utf8TextOf(bytes);
    const char separator = separatorOf(text);

    // Cells are gathered as UTF-8 and decoded one by one (malformed sequences become U+FFFD; the
    // bytes that end a cell are ASCII, so no sequence spans two cells).
    qsizetype rowCount = 0;
    RowCells row;
    std::string cell;
    bool inQuotes = false;
    qint64 cells = 0;
    auto endCell = [&]() {
        if (row.width() >= limits.maxColumns)
            throw TableReadError(TableReadFailure::tooManyColumns, QStringLiteral("row %1").arg(rowCount + 1));
        if (++cells > limits.maxCells)
            throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("more than %1 cells").arg(limits.maxCells));
        RowCells::Cell& made = row.at(row.width());
        CellTexts& buffer = row.buffer();
        made.start = buffer.size();
        if (std::all_of(cell.begin(), cell.end(), [](char c) { return uchar(c) < 0x80; }))
            buffer.appendLatin1(cell);
        else
            buffer.append(QString::fromUtf8(cell.data(), qsizetype(cell.size())));
        made.length = buffer.size() - made.start;
        cell.clear();
    };
    auto endRow = [&]() {
        endCell();
        if (rowCount >= limits.maxRows)
            throw TableReadError(TableReadFailure::tooManyRows, QStringLiteral("more than %1 rows").arg(limits.maxRows));
        ++rowCount;
        sink(row.views());
        row.clear();
    };
    // The bytes that change the state outside quotes; a run of other bytes is copied at once.
    bool special[256] = {};
    special[uchar('"')] = special[uchar('\n')] = special[uchar('\r')] = special[uchar(separator)] = true;
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p < end) {
        if (inQuotes) {
            const char* quote = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
            if (!quote) {
                cell.append(p, size_t(end - p));
                p = end;
                break;
            }
            cell.append(p, size_t(quote - p));
            p = quote + 1;
            if (p < end && *p == '"') {
                cell.push_back('"');
                ++p;
            } else {
                inQuotes = false;
            }
            continue;
        }
        const char* run = p;
        while (p < end && !special[uchar(*p)])
            ++p;
        cell.append(run, size_t(p - run));
        if (p == end)
            break;
        const char ch = *p++;
        if (ch == '"') {
            inQuotes = true;
        } else if (ch == separator) {
            endCell();
        } else if (ch == '\n') {
            endRow();
        } else { // '\r', alone or before '\n'
            if (p < end && *p == '\n')
                ++p;
            endRow();
        }
    }
    if (!cell.empty() || row.width() > 0)
        endRow();
}

} // namespace

QList<QList<QList<QString>>> readXlsxSheets(const QByteArray& bytes, const TableReadLimits& limits)
{
    QList<QList<QList<QString>>> sheets;
    readXlsx(bytes, limits, [&] { sheets.append(QList<QList<QString>>()); },
             [&](const std::vector<QStringView>& cells) { sheets.last().append(textsOf(cells)); });
    return sheets;
}

QList<QList<QString>> readDelimitedText(const QByteArray& bytes, const TableReadLimits& limits)
{
    QList<QList<QString>> rows;
    readDelimited(bytes, limits, [&](const std::vector<QStringView>& cells) { rows.append(textsOf(cells)); });
    return rows;
}

ImportedTable readTable(const QByteArray& bytes, const QString& fileName, const TableReadLimits& limits)
{
    if (bytes.isEmpty())
        throw TableReadError(TableReadFailure::empty, fileName);
    // Rows go straight into the compact table as they are read: the rows of all sheets one after
    // another, blank rows dropped, the first row as headers.
    ImportedTable table;
    bool first = true;
    const RowSink sink = [&](const std::vector<QStringView>& cells) {
        if (isBlank(cells))
            return;
        if (first) {
            for (const QStringView cell : cells)
                table.headers.append(cell.trimmed().toString());
            first = false;
        } else {
            for (const QStringView cell : cells)
                table.rows.appendCell(cell);
            table.rows.endRow();
        }
    };
    if (fileName.toLower().endsWith(QStringLiteral(".xlsx")))
        readXlsx(bytes, limits, [] {}, sink);
    else
        readDelimited(bytes, limits, sink);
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

QList<QString> aliasesOf(std::initializer_list<const char*> texts)
{
    QList<QString> list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QString cellAt(const QList<QString>& row, std::optional<int> column)
{
    if (!column || *column < 0 || *column >= row.size())
        return {};
    return row.at(*column).trimmed();
}

QString importedNameKey(const QString& name)
{
    return name.trimmed().toLower();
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

QString decodedText(const QByteArray& bytes)
{
    return QString::fromUtf8(utf8TextOf(bytes));
}

std::optional<QDate> parseImportedDate(const QString& text)
{
    // No book, invoice or asset of a business today carries an earlier date.
    constexpr int firstImportedYear = 1900;
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression dayMonthYear(QStringLiteral(R"(^(\d{1,2})[./](\d{1,2})[./](\d{2}|\d{4})$)"));
    if (const auto m = dayMonthYear.match(s); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years pivot like the spreadsheet programs: 00-69 are 2000-2069, 70-99 are 1970-1999.
        // A year of three digits ("026") or before 1900 ("0024") is a typing slip, not a date.
        if (m.captured(3).size() == 2)
            year += year < 70 ? 2000 : 1900;
        else if (year < firstImportedYear)
            return std::nullopt;
        // An impossible day or month is not a date: rolling 31.02 into March would book it in the
        // wrong month.
        const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    static const QRegularExpression iso(
        QStringLiteral(R"(^([+-]?\d{4,6})-(\d{2})-(\d{2})([T ]\d{2}(:\d{2}(:\d{2}([.,]\d+)?)?)?(Z|[+-]\d{2}(:?\d{2})?)?)?$)"));
    if (const auto m = iso.match(s); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return date.isValid() && date.year() >= firstImportedYear ? std::optional<QDate>(date) : std::nullopt;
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
