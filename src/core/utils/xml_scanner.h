#pragma once
// A streaming XML scanner for the parts of a workbook: elements, attributes and character data
// of UTF-8 documents, fed in chunks as they unpack. It checks what makes a document well formed
// (one root, matched tags, legal names and characters, valid UTF-8, attribute syntax, no duplicate
// attribute, only the predefined entities and character references) and refuses any document type
// declaration outright: workbook parts never need one, and its entities are how "billion laughs"
// files exhaust memory. Line ends are normalised to "\n" as XML requires, entities and character
// references are replaced, attribute values have their blanks normalised to spaces.
#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merivane {

struct XmlAttribute {
    std::string_view name;  // as written, prefix included
    std::string_view value; // UTF-8, entities replaced
};
using XmlAttributes = std::span<const XmlAttribute>;

// What a scan reports, in document order. Element names are local names (without the prefix of
// their namespace). Views are valid during the call only. Character data may arrive in several
// pieces; an exception thrown by a handler stops the scan and reaches the caller of feed/finish.
class XmlPartHandler {
public:
    virtual ~XmlPartHandler() = default;
    virtual void start(std::string_view name, XmlAttributes attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(const char* text, qsizetype length) = 0;
    // An element that holds nothing but character data, reported in one call where the scanner
    // sees it whole (an empty element, or a plain text followed at once by its end tag): the same
    // as start, text (unless empty) and end, which is what it does unless a handler reads such
    // elements more directly. The scanner decides when to use it; a handler may not rely on it.
    virtual void leaf(std::string_view name, XmlAttributes attributes, const char* text, qsizetype length)
    {
        start(name, attributes);
        if (length > 0)
            this->text(text, length);
        end(name);
    }
    // An element that holds one such element without attributes and nothing else (a cell and its
    // value, a shared string and its text), reported in one call where the scanner sees it whole:
    // the same as start, leaf of `child` and end, which is what it does unless a handler reads
    // such elements more directly. The scanner decides when to use it; a handler may not rely on it.
    virtual void leafIn(std::string_view name, XmlAttributes attributes, std::string_view child, const char* text, qsizetype length)
    {
        start(name, attributes);
        leaf(child, {}, text, length);
        end(name);
    }
};

class XmlScanner {
public:
    // `part` names the document in errors.
    XmlScanner(QString part, XmlPartHandler& handler);

    // Scans the next bytes. Throws TableReadError: malformed for a document that is not well
    // formed, forbiddenXml for a document type declaration.
    void feed(const char* data, qsizetype length);
    // The end of the document: throws malformed when it is empty or cut short.
    void finish();

private:
    enum class Step { done, needMore };

    // Scans what it can of [begin, end); returns how many bytes it consumed. A construct cut by
    // the end of the bytes stays unconsumed unless `last`.
    qsizetype scan(const char* begin, const char* end, bool last);
    // Sets how many pending bytes to gather before a cut construct is tried again.
    void keepWaiting();
    // A start tag as read: its qualified name, the first byte after it, and whether it is empty.
    struct TagRead {
        std::string_view name;
        const char* after = nullptr;
        bool empty = false;
    };
    // The tag at `p` read and reported: the first byte after it, or nullptr when `end` cuts it.
    const char* startTag(const char* p, const char* end);
    bool plainStartTag(const char* p, const char* end, TagRead& tag);
    Step fullStartTag(const char* p, const char* end, TagRead& tag);
    const char* endTag(const char* p, const char* end);
    Step markup(const char*& p, const char* begin, const char* end);
    Step textRun(const char*& p, const char* end, bool last);
    void literalText(const char* p, const char* end);
    const char* nameEnd(const char* p, const char* end) const;
    const char* nonAsciiNameEnd(const char* p, const char* end) const;
    void addAttribute(std::string_view name, std::string_view value);
    void checkDuplicates(XmlAttributes attributes) const;
    [[noreturn]] void fail(const char* what) const;

    QString part_;
    XmlPartHandler& handler_;
    std::string pending_;     // bytes not scanned yet: the start of a construct cut by a chunk's end
    qsizetype waitFor_ = 0;   // how many pending bytes to gather before trying a cut construct again
    qint64 offset_ = 0;       // of the first pending byte in the document
    qint64 declarationAt_ = 0; // where an XML declaration may stand (after a byte order mark)
    // The qualified name of the innermost open element.
    std::string_view openName() const { return {open_.data() + openStarts_.back(), openLength_ - openStarts_.back()}; }

    std::string open_;        // the qualified names of the open elements, one after another, in its first openLength_ bytes
    size_t openLength_ = 0;
    std::vector<quint32> openStarts_;
    std::vector<XmlAttribute> attributes_; // the first attributeCount_ are the current tag's
    size_t attributeCount_ = 0;
    std::string values_;      // attribute values with entities or blanks replaced
    struct DecodedValue {
        size_t attribute;
        qsizetype start; // in values_
        qsizetype length;
    };
    std::vector<DecodedValue> decodedValues_; // the attributes whose values are in values_
    std::string scratch_;
    bool atStart_ = true;     // nothing scanned yet (a byte order mark or the XML declaration may come)
    bool rootSeen_ = false;
};

} // namespace merivane
