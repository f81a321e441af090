#include "core/utils/table_read_error.h"
#include "core/utils/xml_scanner.h"

#include <gtest/gtest.h>

#include <expat.h>

#include <optional>

using namespace merivane;

namespace {

// The events of a scan as one list: "<name a=v" for a start, "</name" for an end, "text:..." for
// the character data between them (pieces joined).
class Recorder : public XmlPartHandler {
public:
    QStringList events;

    void start(std::string_view name, XmlAttributes attributes) override
    {
        flush();
        QString event = QStringLiteral("<") + utf8(name);
        for (const XmlAttribute& a : attributes)
            event += QStringLiteral(" ") + utf8(a.name) + QStringLiteral("=") + utf8(a.value);
        events.append(event);
    }
    void end(std::string_view name) override
    {
        flush();
        events.append(QStringLiteral("</") + utf8(name));
    }
    void text(const char* text, qsizetype length) override { text_.append(text, length); }
    void flush()
    {
        if (!text_.isEmpty())
            events.append(QStringLiteral("text:") + QString::fromUtf8(text_));
        text_.clear();
    }

private:
    static QString utf8(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }
    QByteArray text_;
};

// The events of a scan fed in pieces of `piece` bytes (all at once when 0); nothing when the scan
// fails as malformed. Other failures reach the caller.
std::optional<QStringList> scanned(const QByteArray& document, qsizetype piece = 0)
{
    Recorder recorder;
    XmlScanner scanner(QStringLiteral("part"), recorder);
    try {
        const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, document.size());
        for (qsizetype at = 0; at < document.size(); at += step)
            scanner.feed(document.constData() + at, std::min(step, document.size() - at));
        scanner.finish();
    } catch (const TableReadError& error) {
        if (error.failure() != TableReadFailure::malformed)
            throw;
        return std::nullopt;
    }
    recorder.flush();
    return recorder.events;
}

std::string_view localName(std::string_view qualified)
{
    const auto colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// The same events as Expat reports them (the reference for well-formedness); nothing when Expat
// refuses the document.
std::optional<QStringList> expatEvents(const QByteArray& document)
{
    Recorder recorder;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &recorder);
    XML_SetElementHandler(
        parser,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            std::vector<XmlAttribute> list;
            for (const XML_Char** a = attributes; *a; a += 2)
                list.push_back({a[0], a[1]});
            static_cast<Recorder*>(self)->start(localName(name), list);
        },
        [](void* self, const XML_Char* name) { static_cast<Recorder*>(self)->end(localName(name)); });
    XML_SetCharacterDataHandler(parser, [](void* self, const XML_Char* text, int length) { static_cast<Recorder*>(self)->text(text, length); });
    const bool ok = XML_Parse(parser, document.constData(), int(document.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!ok)
        return std::nullopt;
    recorder.flush();
    return recorder.events;
}

} // namespace

// Every document is scanned as Expat reads it, whole and cut into pieces anywhere (every split in
// two, and byte by byte), so that no construct cut by a chunk's end is lost or misread.
TEST(XmlScanner, ReportsWhatExpatReportsHoweverTheBytesAreCut)
{
    const QList<QByteArray> documents {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<a x=\"1\" y='2'><b/>t&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#x1F600;</a>",
        "\xEF\xBB\xBF<a>after a byte order mark</a>",
        "<a><![CDATA[<b>&amp;\r\nx]]]]><![CDATA[>]]>a]b]]c</a>",
        "<a>one\r\ntwo\rthree\nfour\r</a>\r\n",
        "<a v=\"x&#10;y\tz\r\nw &amp; &lt;&#x20AC;\" w = 'say \"hi\"' ></a >",
        "<x:sst xmlns:x=\"urn:s\"><x:si><x:t xml:space=\"preserve\"> a </x:t></x:si><b r:id=\"rId3\"/></x:sst>",
        "<ëlement çelës=\"Ç ë ш 😀\">Ç ë ш 😀 ı</ëlement>",
        "<!-- before --><?app data?>\n<a><!-- x --><?p?>t<!----></a><!-- after -->\n",
        "<a>&#x9;&#10;&#13;&#xD7FF;&#xE000;&#xFFFD;&#x10FFFF;</a>",
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>1.5</v></c></row>",
        "<?xml version='1.0' encoding='utf-8' standalone='no' ?><a><?é q?></a>",
        "<ab><a b='x\"y' c=\"p'q\" d='' e='&amp;'>x</a><a/><abc></abc ></ab>",
        // Elements of plain text read whole, and the near misses that take the general path.
        "<leaf a=\"1\">plain text, > and all</leaf>",
        "<r><v>12</v><v></v><v t=\"s\" r=\"A1\">x y</v><x:v>3</x:v><v>a&amp;b</v><v>\xC3\xAB</v><v>a]b</v><v>l\r\n</v></r>",
        "<r><v>1</v ><vv>2</vv><v>3<w/></v><v>4<!-- c --></v><v>5</v\n></r>",
        // Elements holding one such element read whole, and the near misses that take the general path.
        "<r><c r=\"A1\" t=\"s\"><v>1</v></c><c><v></v></c><c><v/></c><c> <v>2</v></c><c><v>3</v> </c><c><v t=\"n\">4</v></c>"
        "<x:c><x:v>5</x:v></x:c><c><vv>6</vv></c><cc><v>7</v></cc><c><v>8</v><v>9</v></c><c><v>&amp;</v></c><c><v>a\r\n</v></c>"
        "<c><v>1</v ></c><c><v>2</v></c ><c><c><v>3</v></c></c></r>",
        // Start tags written plainly, and the near misses that take the general path.
        "<r a=\"1\" b='2' c=\"x>y\" d='\"'><s  a=\"1\"/><s a=\"1\"\tb=\"2\"/><s a=\"1\" /><s\ta=\"1\"/><sé a=\"1\"/><s aé=\"1\"/><s a=\"é\"/></r>",
    };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.toStdString());
        const auto expected = expatEvents(document);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(scanned(document), expected);
        EXPECT_EQ(scanned(document, 1), expected);
        for (qsizetype split = 1; split < document.size(); ++split) {
            Recorder recorder;
            XmlScanner scanner(QStringLiteral("part"), recorder);
            scanner.feed(document.constData(), split);
            scanner.feed(document.constData() + split, document.size() - split);
            scanner.finish();
            recorder.flush();
            ASSERT_EQ(recorder.events, *expected) << "split at " << split;
        }
    }
}

TEST(XmlScanner, RefusesWhatIsNotWellFormedAndAnyDocumentType)
{
    const QList<QByteArray> malformed {
        "", " ", "<a>", "<a></b>", "<a/><b/>", "text<a/>", "<a/>junk", "<a x=1/>", "<a x='1' x='2'/>", "<a x='1'y='2'/>",
        "<a>&lol;</a>", "<a>&amp</a>", "<a>&#0;</a>", "<a>&#xD800;</a>", "<a>&#x110000;</a>", "<a>\x01</a>", "<a>\xC3(</a>",
        "<a>\xED\xA0\x80</a>", "<a>\xC0\xAF</a>", "<a>\xC3</a>", "<a>]]></a>", "<a b='<'/>", "<a b='&lol;'/>",
        "<a><?xml version='1.0'?></a>", " <?xml version='1.0'?><a/>", "<a><!-- a -- b --></a>", "<1a/>", "<a></a", "<a",
        "<a><![CDATA[x</a>", "<![CDATA[x]]><a/>", "<a><!ELEMENT a></a>", "<a>x</a><!-- cut",
        "<?xml encoding='UTF-8'?><a/>", "<?xml version='1.0' standalone='maybe'?><a/>", "<?xml version=\"1:0\"?><a/>",
        "<a><!-- \x01 --></a>", "<a><!-- \xC3( --></a>", "<a><?p \xFF?></a>", "<a><!----></a><!----->",
        "<ab></a>", "<a></ab>", "<a:b></a>", "<a></a:a>", "<a b='x\"/>", "<a b='x\"' c='\x01'/>",
        "<v>1</v><v>2</v>", "<v/><v>2</v>", "<a><v>1</w></a>", "<a><v>1</vx></a>", "<a><v>1</v</a>", "<a><x:v>1</v></a>",
        "<a><v>1</v></b>", "<a><v a='1' a='2'>1</v></a>", "<a><v>\x01</v></a>",
        "<a><c><v>1</v></cc></a>", "<a><c><v>1</w></c></a>", "<a><c><v>1</v></c><c><v>2</v></c>", "<c><v>1</v></c><c><v>2</v></c>",
        "<a x=\"1'/>", "<a x=>", "<a x=\"1\"/ >", "<a x=\"\x01\"/>", "<a x=\"1\" y=\"2\" x=\"3\"/>", "<a x=\"1\"y=\"2\"/>", "<a x/>",
    };
    for (const QByteArray& document : malformed) {
        SCOPED_TRACE(document.toStdString());
        EXPECT_FALSE(expatEvents(document).has_value());
        EXPECT_FALSE(scanned(document).has_value());
        EXPECT_FALSE(scanned(document, 1).has_value());
    }

    for (const QByteArray& document : {QByteArray("<!DOCTYPE a><a/>"),
             QByteArray("<?xml version=\"1.0\"?><!DOCTYPE z [<!ENTITY l \"lol\">]><a>&l;</a>")}) {
        for (const qsizetype piece : {0, 1}) {
            try {
                scanned(document, piece);
                ADD_FAILURE() << "a document type was accepted";
            } catch (const TableReadError& error) {
                EXPECT_EQ(error.failure(), TableReadFailure::forbiddenXml);
            }
        }
    }
}

// A tag or a text far longer than the pieces it arrives in is read whole and once.
TEST(XmlScanner, ReadsConstructsLongerThanManyChunks)
{
    const QByteArray value(300'000, 'v');
    const QByteArray text = QByteArray(200'000, 't') + "&amp;" + QByteArray(100'000, 'u');
    const QByteArray document = "<a long=\"" + value + "\"><!--" + QByteArray(150'000, '-').replace("--", "- ") + "-->" + text + "</a>";
    // Pieces shorter than the bytes a cut construct is first given to finish, and longer.
    for (const qsizetype piece : {1000, 5000}) {
        const auto events = scanned(document, piece);
        ASSERT_TRUE(events.has_value());
        EXPECT_EQ(*events, expatEvents(document).value());
    }
}
