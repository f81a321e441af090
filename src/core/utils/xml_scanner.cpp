#include "core/utils/xml_scanner.h"

#include "core/utils/table_read_error.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_set>

namespace merivane {

namespace {

// Byte classes for the hot loops.
enum : quint8 {
    textByte = 1,      // character data taken as it stands: printable ASCII but < & ], and tab and newline
    nameStartByte = 2, // ASCII that may begin a name
    nameByte = 4,      // ASCII that may continue a name
    valueByte = 8,     // attribute value bytes taken as they stand: printable ASCII but < &
    spaceByte = 16,
    literalByte = 32,  // CDATA bytes taken as they stand: printable ASCII, tab and newline
    plainValueByte = 64, // value bytes that cannot close the value: printable ASCII but < & " '
};

constexpr std::array<quint8, 256> byteClasses()
{
    std::array<quint8, 256> classes {};
    for (int b = 0x20; b < 0x7F; ++b) {
        classes[size_t(b)] |= literalByte;
        if (b != '<' && b != '&' && b != ']')
            classes[size_t(b)] |= textByte;
        if (b != '<' && b != '&')
            classes[size_t(b)] |= valueByte;
        if (b != '<' && b != '&' && b != '"' && b != '\'')
            classes[size_t(b)] |= plainValueByte;
        const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        if (letter || b == '_' || b == ':')
            classes[size_t(b)] |= nameStartByte | nameByte;
        if ((b >= '0' && b <= '9') || b == '-' || b == '.')
            classes[size_t(b)] |= nameByte;
    }
    classes[size_t('\t')] |= textByte | literalByte;
    classes[size_t('\n')] |= textByte | literalByte;
    for (const char b : {' ', '\t', '\n', '\r'})
        classes[size_t(uchar(b))] |= spaceByte;
    return classes;
}

constexpr std::array<quint8, 256> classes = byteClasses();

bool is(char c, quint8 byteClass)
{
    return classes[uchar(c)] & byteClass;
}

// The length of the UTF-8 sequence that starts at `p` (a byte of 0x80 or more): 0 when it is not a
// valid sequence of an XML character, -1 when `end` cuts it.
int sequenceLength(const char* p, const char* end)
{
    const auto lead = uchar(*p);
    int length = 0;
    quint32 code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i >= end)
            return -1;
        const auto next = uchar(p[i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF))
        return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF))
        return 0;
    return length;
}

// The first byte from `p` that is not of `byteClass`, or `end`.
Q_ALWAYS_INLINE const char* classEnd(const char* p, const char* end, quint8 byteClass)
{
    while (p < end && is(*p, byteClass))
        ++p;
    return p;
}

// The end of the run from `p` of bytes of `byteClass` and valid UTF-8 sequences: the first byte
// that is neither (or the start of a sequence that `end` cuts), or `end`.
const char* runEnd(const char* p, const char* end, quint8 byteClass)
{
    while (p < end) {
        if (is(*p, byteClass)) {
            ++p;
        } else if (uchar(*p) >= 0x80) {
            const int length = sequenceLength(p, end);
            if (length <= 0)
                break;
            p += length;
        } else {
            break;
        }
    }
    return p;
}

// Past the line end at `p` (its '\r'): "\r\n" and a lone "\r" are both one line end.
const char* pastLineEnd(const char* p, const char* end)
{
    return p + ((p + 1 < end && p[1] == '\n') ? 2 : 1);
}

bool isXmlCharacter(quint32 code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD)
        || (code >= 0x10000 && code <= 0x10FFFF);
}

void appendUtf8(std::string& out, quint32 code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

enum class Reference { ok, cut, bad };

// Decodes the entity or character reference at `p` (its '&') onto `out`; on success `p` is past
// its ';'. Only the predefined entities exist: there is no document type to declare others.
Reference reference(const char*& p, const char* end, std::string& out)
{
    constexpr qsizetype longest = 16; // "&#x0010FFFF;" and the entity names fit
    const char* limit = end - p > longest ? p + longest : end;
    const char* semicolon = static_cast<const char*>(std::memchr(p, ';', size_t(limit - p)));
    if (!semicolon)
        return limit == end ? Reference::cut : Reference::bad;
    const std::string_view name(p + 1, size_t(semicolon - p - 1));
    if (name.size() >= 2 && name.front() == '#') {
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return Reference::bad;
        quint32 code = 0;
        for (const char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return Reference::bad;
            code = code * (hex ? 16 : 10) + quint32(digit);
            if (code > 0x10FFFF)
                return Reference::bad;
        }
        if (!isXmlCharacter(code))
            return Reference::bad;
        appendUtf8(out, code);
    } else if (name == "amp") {
        out.push_back('&');
    } else if (name == "lt") {
        out.push_back('<');
    } else if (name == "gt") {
        out.push_back('>');
    } else if (name == "quot") {
        out.push_back('"');
    } else if (name == "apos") {
        out.push_back('\'');
    } else {
        return Reference::bad;
    }
    p = semicolon + 1;
    return Reference::ok;
}

bool startsWith(const char* p, const char* end, std::string_view text)
{
    return size_t(end - p) >= text.size() && std::memcmp(p, text.data(), text.size()) == 0;
}

// Whether the bytes from `p` to `end` could still become `text` as more arrive.
bool couldStart(const char* p, const char* end, std::string_view text)
{
    return size_t(end - p) < text.size() && std::memcmp(p, text.data(), size_t(end - p)) == 0;
}

const char* find(const char* from, const char* end, std::string_view text)
{
    const std::string_view haystack(from, size_t(end - from));
    const auto at = haystack.find(text);
    return at == std::string_view::npos ? nullptr : from + at;
}

// Whether the bytes are characters a document may hold: valid UTF-8, no control characters but
// tab and line ends.
bool legalCharacters(const char* p, const char* end)
{
    while (p < end) {
        const auto byte = uchar(*p);
        if (byte >= 0x80) {
            const int length = sequenceLength(p, end);
            if (length <= 0)
                return false;
            p += length;
        } else if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return false;
        } else {
            ++p;
        }
    }
    return true;
}

// Whether [p, end) is the inside of an XML declaration after "<?xml": a version, then an
// optional encoding name, then an optional standalone of yes or no, in that order.
bool wellFormedDeclaration(const char* p, const char* end)
{
    const auto blanks = [&] {
        const char* from = p;
        while (p < end && is(*p, spaceByte))
            ++p;
        return p > from;
    };
    // ` name = "value"` with blanks before it; the value's bounds on success.
    const auto pseudoAttribute = [&](std::string_view name, std::string_view& value) {
        const char* from = p;
        if (!blanks() || !startsWith(p, end, name)) {
            p = from;
            return false;
        }
        p += name.size();
        blanks();
        if (p == end || *p != '=')
            return false;
        ++p;
        blanks();
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        const char quote = *p++;
        const char* close = static_cast<const char*>(std::memchr(p, quote, size_t(end - p)));
        if (!close)
            return false;
        value = std::string_view(p, size_t(close - p));
        p = close + 1;
        return true;
    };
    std::string_view value;
    if (!pseudoAttribute("version", value) || value.empty()
        || value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-") != std::string_view::npos)
        return false;
    const char* before = p;
    if (pseudoAttribute("encoding", value)) {
        const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        if (value.empty() || !letter(value.front()))
            return false;
        for (const char c : value)
            if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-')
                return false;
    } else if (p != before) {
        return false;
    }
    before = p;
    if (pseudoAttribute("standalone", value)) {
        if (value != "yes" && value != "no")
            return false;
    } else if (p != before) {
        return false;
    }
    blanks();
    return p == end;
}

// Whether the `length` bytes at `a` and `b` are the same: compared inline, as names are short.
Q_ALWAYS_INLINE bool sameBytes(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Names are never empty; most differ in length or first byte, which is checked inline.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

// Names are short and seldom prefixed: searched inline from the end.
Q_ALWAYS_INLINE std::string_view localNameOf(std::string_view qualified)
{
    for (size_t i = qualified.size(); i > 0; --i)
        if (qualified[i - 1] == ':')
            return qualified.substr(i);
    return qualified;
}

} // namespace

XmlScanner::XmlScanner(QString part, XmlPartHandler& handler)
    : part_(std::move(part))
    , handler_(handler)
{
}

void XmlScanner::fail(const char* what) const
{
    throw TableReadError(TableReadFailure::malformed, part_ + QStringLiteral(": ") + QString::fromLatin1(what));
}

void XmlScanner::feed(const char* data, qsizetype length)
{
    if (length <= 0)
        return;
    if (!pending_.empty() && waitFor_ == 0) {
        // A construct cut by the last chunk's end is mostly short: it is finished with the first
        // bytes of these, and once it is, the rest are scanned where they are instead of being
        // copied after it.
        constexpr qsizetype bridge = 4096;
        const qsizetype kept = qsizetype(pending_.size());
        const qsizetype taken = std::min(length, bridge);
        pending_.append(data, size_t(taken));
        const qsizetype used = scan(pending_.data(), pending_.data() + pending_.size(), false);
        offset_ += used;
        if (used >= kept) {
            // What is left of pending_ is the start of these bytes, scanned again below.
            pending_.clear();
            data += used - kept;
            length -= used - kept;
        } else {
            pending_.erase(0, size_t(used));
            data += taken;
            length -= taken;
            if (length == 0) {
                keepWaiting();
                return;
            }
        }
    }
    if (pending_.empty()) {
        // Scanned where the bytes are; only a cut construct at the end is kept.
        const qsizetype used = scan(data, data + length, false);
        pending_.assign(data + used, size_t(length - used));
        offset_ += used;
    } else {
        pending_.append(data, size_t(length));
        // A long construct cut again and again is tried once its bytes have doubled, so that the
        // scan stays linear however it is cut.
        if (qsizetype(pending_.size()) < waitFor_)
            return;
        const qsizetype used = scan(pending_.data(), pending_.data() + pending_.size(), false);
        pending_.erase(0, size_t(used));
        offset_ += used;
    }
    keepWaiting();
}

void XmlScanner::keepWaiting()
{
    constexpr qsizetype retryAtOnce = 64 * 1024;
    waitFor_ = qsizetype(pending_.size()) > retryAtOnce ? 2 * qsizetype(pending_.size()) : 0;
}

void XmlScanner::finish()
{
    const qsizetype used = scan(pending_.data(), pending_.data() + pending_.size(), true);
    offset_ += used;
    pending_.clear();
    if (!rootSeen_)
        fail("no element found");
    if (!openStarts_.empty())
        fail("unclosed element at the end");
}

qsizetype XmlScanner::scan(const char* begin, const char* end, bool last)
{
    const char* p = begin;
    if (atStart_) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (!last && couldStart(p, end, byteOrderMark))
            return 0;
        if (startsWith(p, end, byteOrderMark))
            p += byteOrderMark.size();
        declarationAt_ = offset_ + (p - begin);
        atStart_ = false;
    }
    // `p` itself is never handed out by reference, so that it stays in a register.
    while (p < end) {
        Step step = Step::done;
        if (*p != '<') {
            const char* at = p;
            step = textRun(at, end, last);
            p = at;
        } else if (p + 1 < end && p[1] == '/') {
            const char* after = endTag(p, end);
            if (after)
                p = after;
            else
                step = Step::needMore;
        } else if (p + 1 < end && is(p[1], nameStartByte)) {
            // Tags, by far the most markup, are told apart here; the rest is sorted out by markup().
            const char* after = startTag(p, end);
            if (after)
                p = after;
            else
                step = Step::needMore;
        } else {
            const char* at = p;
            step = markup(at, begin, end);
            p = at;
        }
        if (step == Step::needMore) {
            if (last)
                fail("unclosed token at the end");
            break;
        }
    }
    return p - begin;
}

XmlScanner::Step XmlScanner::textRun(const char*& p, const char* end, bool last)
{
    if (openStarts_.empty()) {
        // Outside the root element only blanks may stand between the markup.
        while (p < end && is(*p, spaceByte))
            ++p;
        if (p < end && *p != '<')
            fail(rootSeen_ ? "junk after the root element" : "text before the root element");
        return Step::done;
    }
    while (p < end) {
        const char* run = p;
        p = runEnd(p, end, textByte);
        if (p > run)
            handler_.text(run, p - run);
        if (p == end)
            return Step::done;
        switch (*p) {
        case '<':
            return Step::done;
        case '&': {
            scratch_.clear();
            const Reference decoded = reference(p, end, scratch_);
            if (decoded == Reference::cut && !last)
                return Step::needMore;
            if (decoded != Reference::ok)
                fail(decoded == Reference::cut ? "unclosed reference" : "undefined entity or bad character reference");
            handler_.text(scratch_.data(), qsizetype(scratch_.size()));
            break;
        }
        case '\r':
            // A line end of "\r\n" or a lone "\r" is a "\n".
            if (p + 1 == end && !last)
                return Step::needMore;
            handler_.text("\n", 1);
            p = pastLineEnd(p, end);
            break;
        case ']':
            if (!last && couldStart(p, end, "]]>"))
                return Step::needMore;
            if (startsWith(p, end, "]]>"))
                fail("\"]]>\" in character data");
            handler_.text(p, 1);
            ++p;
            break;
        default:
            if (uchar(*p) >= 0x80 && sequenceLength(p, end) < 0 && !last)
                return Step::needMore;
            fail(uchar(*p) >= 0x80 ? "invalid UTF-8" : "illegal character");
        }
    }
    return Step::done;
}

// Character data of a CDATA section: checked and with its line ends normalised like any text.
void XmlScanner::literalText(const char* p, const char* end)
{
    while (p < end) {
        const char* run = p;
        p = runEnd(p, end, literalByte);
        if (p > run)
            handler_.text(run, p - run);
        if (p == end)
            return;
        if (*p != '\r')
            fail(uchar(*p) >= 0x80 ? "invalid UTF-8" : "illegal character");
        handler_.text("\n", 1);
        p = pastLineEnd(p, end);
    }
}

XmlScanner::Step XmlScanner::markup(const char*& p, const char* begin, const char* end)
{
    if (p + 1 == end)
        return Step::needMore;
    const char next = p[1];
    if (next == '/' || is(next, nameStartByte) || uchar(next) >= 0x80) {
        const char* after = next == '/' ? endTag(p, end) : startTag(p, end);
        if (!after)
            return Step::needMore;
        p = after;
        return Step::done;
    }
    if (next == '?') {
        const char* close = find(p + 2, end, "?>");
        if (!close)
            return Step::needMore;
        const char* name = p + 2;
        const char* q = name;
        while (q < close && (is(*q, nameByte) || uchar(*q) >= 0x80))
            ++q;
        if (q == name || (!is(*name, nameStartByte) && uchar(*name) < 0x80))
            fail("bad processing instruction");
        const std::string_view target(name, size_t(q - name));
        const bool declaration = target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l';
        if (declaration && (target != "xml" || offset_ + (p - begin) != declarationAt_))
            fail("XML declaration not at the start");
        if (q < close && !is(*q, spaceByte))
            fail("bad processing instruction");
        if (declaration ? !wellFormedDeclaration(q, close) : !legalCharacters(name, close))
            fail("bad processing instruction");
        p = close + 2;
        return Step::done;
    }
    if (next == '!') {
        for (const std::string_view opening : {std::string_view("<!--"), std::string_view("<![CDATA["), std::string_view("<!DOCTYPE")})
            if (couldStart(p, end, opening))
                return Step::needMore;
        if (startsWith(p, end, "<!DOCTYPE"))
            throw TableReadError(TableReadFailure::forbiddenXml, part_);
        if (startsWith(p, end, "<!--")) {
            const char* close = find(p + 4, end, "--");
            if (!close || close + 2 == end)
                return Step::needMore;
            if (close[2] != '>')
                fail("\"--\" in a comment");
            if (close > p + 4 && close[-1] == '-')
                fail("a comment ending in \"--->\"");
            if (!legalCharacters(p + 4, close))
                fail("illegal character in a comment");
            p = close + 3;
            return Step::done;
        }
        if (startsWith(p, end, "<![CDATA[")) {
            if (openStarts_.empty())
                fail("character data outside the root element");
            const char* close = find(p + 9, end, "]]>");
            if (!close)
                return Step::needMore;
            literalText(p + 9, close);
            p = close + 3;
            return Step::done;
        }
        fail("bad markup declaration");
    }
    fail("not well-formed");
}

// The end of the name that starts at `p`; `end` when the bytes end inside it. ASCII names, as
// nearly all are, take the first loop only.
Q_ALWAYS_INLINE const char* XmlScanner::nameEnd(const char* p, const char* end) const
{
    if (p < end && !is(*p, nameStartByte) && uchar(*p) < 0x80)
        fail("not well-formed (a bad name)");
    p = classEnd(p, end, nameByte);
    return p < end && uchar(*p) >= 0x80 ? nonAsciiNameEnd(p, end) : p;
}

const char* XmlScanner::nonAsciiNameEnd(const char* p, const char* end) const
{
    while (p < end) {
        if (is(*p, nameByte)) {
            ++p;
        } else if (uchar(*p) >= 0x80) {
            const int length = sequenceLength(p, end);
            if (length < 0)
                return end;
            if (length == 0)
                fail("invalid UTF-8");
            p += length;
        } else {
            break;
        }
    }
    return p;
}

// The attributes of a tag are kept in attributes_, which only grows when a tag has more than any
// before it.
Q_ALWAYS_INLINE void XmlScanner::addAttribute(std::string_view name, std::string_view value)
{
    if (attributeCount_ == attributes_.size())
        attributes_.push_back({name, value});
    else
        attributes_[attributeCount_] = {name, value};
    ++attributeCount_;
}

// The common start tag, read with fewer steps: an ASCII name, attributes written ` name="value"`
// (or with single quotes) whose values are plain ASCII, and its '>' or "/>" within the bytes. On
// anything else it returns false and the tag is read again by fullStartTag, which reads these the
// same way.
Q_ALWAYS_INLINE bool XmlScanner::plainStartTag(const char* p, const char* end, TagRead& tag)
{
    if (!is(p[1], nameStartByte))
        return false;
    const char* q = classEnd(p + 1, end, nameByte);
    if (q == end || uchar(*q) >= 0x80)
        return false;
    tag.name = std::string_view(p + 1, size_t(q - p - 1));
    attributeCount_ = 0;
    decodedValues_.clear();
    while (true) {
        if (*q == '>') {
            tag.after = q + 1;
            tag.empty = false;
            return true;
        }
        if (*q != ' ' || end - q < 2) {
            if (*q != '/' || end - q < 2 || q[1] != '>')
                return false;
            tag.after = q + 2;
            tag.empty = true;
            return true;
        }
        const char* attributeName = ++q;
        if (!is(*q, nameStartByte))
            return false;
        q = classEnd(q, end, nameByte);
        if (end - q < 3 || q[0] != '=' || (q[1] != '"' && q[1] != '\''))
            return false;
        const std::string_view attribute(attributeName, size_t(q - attributeName));
        const char quote = q[1];
        const char* value = q + 2;
        q = classEnd(value, end, plainValueByte);
        if (end - q < 2 || *q != quote)
            return false;
        addAttribute(attribute, std::string_view(value, size_t(q - value)));
        ++q;
    }
}

// Any start tag, its name and attributes read with every check; the bytes are left as they are.
XmlScanner::Step XmlScanner::fullStartTag(const char* p, const char* end, TagRead& tag)
{
    const char* q = nameEnd(p + 1, end);
    if (q == end)
        return Step::needMore;
    tag.name = std::string_view(p + 1, size_t(q - p - 1));
    attributeCount_ = 0;
    decodedValues_.clear();
    values_.clear();
    bool empty = false;
    while (true) {
        const char* blank = q;
        while (q < end && is(*q, spaceByte))
            ++q;
        if (q == end)
            return Step::needMore;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (q + 1 == end)
                return Step::needMore;
            if (q[1] != '>')
                fail("not well-formed");
            q += 2;
            empty = true;
            break;
        }
        if (q == blank)
            fail("not well-formed (no blank before an attribute)");
        const char* attributeName = q;
        q = nameEnd(q, end);
        if (q == end)
            return Step::needMore;
        if (q == attributeName)
            fail("not well-formed");
        const std::string_view attribute(attributeName, size_t(q - attributeName));
        while (q < end && is(*q, spaceByte))
            ++q;
        if (q == end)
            return Step::needMore;
        if (*q != '=')
            fail("not well-formed (an attribute without a value)");
        ++q;
        while (q < end && is(*q, spaceByte))
            ++q;
        if (q == end)
            return Step::needMore;
        const char quote = *q;
        if (quote != '"' && quote != '\'')
            fail("not well-formed (an unquoted attribute value)");
        const char* value = ++q;
        // Most values are plain: the bytes up to the closing quote are taken as they stand.
        const char* v = classEnd(value, end, plainValueByte);
        if (v == end)
            return Step::needMore;
        if (*v == quote) {
            addAttribute(attribute, std::string_view(value, size_t(v - value)));
            q = v + 1;
            continue;
        }
        const char* close = static_cast<const char*>(std::memchr(v, quote, size_t(end - v)));
        if (!close)
            return Step::needMore;
        while (v < close && is(*v, valueByte))
            ++v;
        if (v == close) {
            addAttribute(attribute, std::string_view(value, size_t(close - value)));
        } else {
            // Decoded into values_: references replaced, blanks made spaces, UTF-8 checked.
            const qsizetype start = qsizetype(values_.size());
            values_.append(value, size_t(v - value));
            while (v < close) {
                const char c = *v;
                if (is(c, valueByte)) {
                    values_.push_back(c);
                    ++v;
                } else if (c == '&') {
                    if (reference(v, close, values_) != Reference::ok)
                        fail("undefined entity or bad character reference");
                } else if (c == '\t' || c == '\n') {
                    values_.push_back(' ');
                    ++v;
                } else if (c == '\r') {
                    values_.push_back(' ');
                    v = pastLineEnd(v, close);
                } else if (uchar(c) >= 0x80) {
                    const int length = sequenceLength(v, close);
                    if (length <= 0)
                        fail("invalid UTF-8");
                    values_.append(v, size_t(length));
                    v += length;
                } else {
                    fail(c == '<' ? "\"<\" in an attribute value" : "illegal character");
                }
            }
            // Its view is made once all values are decoded, as values_ may move meanwhile.
            decodedValues_.push_back({attributeCount_, start, qsizetype(values_.size()) - start});
            addAttribute(attribute, {});
        }
        q = close + 1;
    }
    for (const DecodedValue& decoded : decodedValues_)
        attributes_[decoded.attribute].value = std::string_view(values_.data() + decoded.start, size_t(decoded.length));
    tag.after = q;
    tag.empty = empty;
    return Step::done;
}

const char* XmlScanner::startTag(const char* p, const char* end)
{
    TagRead tag;
    if (!plainStartTag(p, end, tag)) {
        // Read apart, so that the plain path's tag is never taken by address and stays in registers.
        TagRead full;
        if (fullStartTag(p, end, full) == Step::needMore)
            return nullptr;
        tag = full;
    }
    const std::string_view name = tag.name;
    const char* const q = tag.after;
    const XmlAttributes attributes(attributes_.data(), attributeCount_);
    if (attributeCount_ == 2) {
        if (sameName(attributes[0].name, attributes[1].name))
            fail("duplicate attribute");
    } else if (attributeCount_ > 2) {
        checkDuplicates(attributes);
    }
    if (openStarts_.empty()) {
        if (rootSeen_)
            fail("junk after the root element");
        rootSeen_ = true;
    }
    if (tag.empty) {
        handler_.leaf(localNameOf(name), attributes, q, 0);
        return q;
    }
    // Most elements that hold text hold a plain run of it, their end tag straight after: such an
    // element is reported whole without ever being opened. Any other content (markup, references,
    // line ends, non-ASCII, an end tag cut by the chunk's end or written otherwise) takes the
    // general path, which reports the same events.
    const char* textEnd = classEnd(q, end, textByte);
    const size_t length = name.size();
    if (end - textEnd > qsizetype(length + 2) && textEnd[0] == '<' && textEnd[1] == '/' && textEnd[length + 2] == '>'
        && sameBytes(textEnd + 2, name.data(), length)) {
        handler_.leaf(localNameOf(name), attributes, q, textEnd - q);
        return textEnd + length + 3;
    }
    // So is an element whose only content is such an element written plainly, without attributes:
    // "<c r="A1"><v>1</v></c>" in one call instead of three events and a name kept open.
    if (textEnd == q && end - q > 2 && q[0] == '<' && is(q[1], nameStartByte)) {
        const char* childEnd = classEnd(q + 1, end, nameByte);
        if (childEnd < end && *childEnd == '>') {
            const std::string_view child(q + 1, size_t(childEnd - q - 1));
            const char* const text = childEnd + 1;
            const char* const close = classEnd(text, end, textByte);
            const size_t childLength = child.size();
            // "</child></name>" straight after the text, within the bytes.
            if (end - close > qsizetype(childLength + length + 5) && close[0] == '<' && close[1] == '/'
                && sameBytes(close + 2, child.data(), childLength) && close[childLength + 2] == '>' && close[childLength + 3] == '<'
                && close[childLength + 4] == '/' && sameBytes(close + childLength + 5, name.data(), length)
                && close[childLength + length + 5] == '>') {
                handler_.leafIn(localNameOf(name), attributes, localNameOf(child), text, close - text);
                return close + childLength + length + 6;
            }
        }
    }
    // Copied byte by byte: names are short, and open_ only grows with the depth of the document.
    if (open_.size() < openLength_ + name.size())
        open_.resize(2 * (openLength_ + name.size()));
    openStarts_.push_back(quint32(openLength_));
    for (const char c : name)
        open_[openLength_++] = c;
    handler_.start(localNameOf(name), attributes);
    return q;
}

void XmlScanner::checkDuplicates(XmlAttributes attributes) const
{
    const size_t count = attributes.size();
    if (count <= 16) {
        for (size_t a = 1; a < count; ++a)
            for (size_t b = 0; b < a; ++b)
                if (sameName(attributes[a].name, attributes[b].name))
                    fail("duplicate attribute");
        return;
    }
    std::unordered_set<std::string_view> names;
    for (const XmlAttribute& attribute : attributes)
        if (!names.insert(attribute.name).second)
            fail("duplicate attribute");
}

const char* XmlScanner::endTag(const char* p, const char* end)
{
    if (!openStarts_.empty()) {
        // Most end tags are the open element's name and '>' at once: the name was checked when the
        // element opened, and '>' cannot continue it. Anything else takes the full path below.
        const std::string_view open = openName();
        const char* name = p + 2;
        const size_t length = open.size();
        if (end - name > qsizetype(length) && name[length] == '>' && sameBytes(name, open.data(), length)) {
            openLength_ = openStarts_.back();
            openStarts_.pop_back();
            handler_.end(localNameOf(std::string_view(name, length)));
            return name + length + 1;
        }
    }
    const char* q = nameEnd(p + 2, end);
    if (q == end)
        return nullptr;
    const std::string_view name(p + 2, size_t(q - p - 2));
    while (q < end && is(*q, spaceByte))
        ++q;
    if (q == end)
        return nullptr;
    if (*q != '>')
        fail("not well-formed");
    if (openStarts_.empty() || openName() != name)
        fail("mismatched tag");
    openLength_ = openStarts_.back();
    openStarts_.pop_back();
    handler_.end(localNameOf(name));
    return q + 1;
}

} // namespace merivane
