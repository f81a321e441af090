#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "core/utils/zip_archive.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cmath>

using namespace merivane;

namespace {

using Rows = QList<QList<QString>>;

// A workbook made of the given parts, so that each test shows exactly the XML it reads.
QByteArray workbookOf(const QList<std::pair<QString, QByteArray>>& parts)
{
    ZipWriter zip;
    for (const auto& [name, bytes] : parts)
        zip.add(name, bytes);
    return zip.finish();
}

const QByteArray workbookXml = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray relsXml = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="t" Target="worksheets/sheet1.xml"/></Relationships>)";

QByteArray oneSheetWorkbook(const QByteArray& sheetXml, const QByteArray& sharedStrings = {})
{
    QList<std::pair<QString, QByteArray>> parts {{"xl/workbook.xml", workbookXml}, {"xl/_rels/workbook.xml.rels", relsXml},
        {"xl/worksheets/sheet1.xml", sheetXml}};
    if (!sharedStrings.isEmpty())
        parts.append({"xl/sharedStrings.xml", sharedStrings});
    return workbookOf(parts);
}

TableReadFailure failureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const TableReadError& error) {
        return error.failure();
    }
    ADD_FAILURE() << "no TableReadError";
    return TableReadFailure::malformed;
}

} // namespace

TEST(TableReader, DelimitedTextSniffsTheSeparatorAndHonoursQuotes)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        ImportedTable table;
    };
    const QList<Case> cases {
        {"BOM, semicolons, CRLF", "\xEF\xBB\xBF Emri ;NUI\r\nAlfa;810000001\r\n\r\n", {{"Emri", "NUI"}, {{"Alfa", "810000001"}}}},
        {"both marks on the first line split on ;", "a,b;c\n1,5;2", {{"a,b", "c"}, {{"1,5", "2"}}}},
        {"tab without semicolon", "a\tb\n1\t2", {{"a", "b"}, {{"1", "2"}}}},
        {"comma by default, lone CR ends a row", "a,b\r1,2\r", {{"a", "b"}, {{"1", "2"}}}},
        {"quoted separator, line break and doubled quote", "h;i\n\"x;y\r\nz \"\"q\"\"\";2\n", {{"h", "i"}, {{"x;y\r\nz \"q\"", "2"}}}},
        {"cells are not trimmed, blank rows dropped", "h\n \n  v \n", {{"h"}, {{"  v "}}}},
        {"malformed UTF-8 becomes replacement characters", "h\n\xC3(", {{"h"}, {{QString(QChar(0xFFFD)) + "("}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readTable(c.bytes, "file.csv"), c.table);
    }
}

TEST(TableReader, DelimitedTextSavedAsUtf16IsRead)
{
    auto utf16 = [](const QString& text, bool bigEndian, bool bom) {
        QByteArray bytes;
        if (bom)
            bytes.append(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
        for (const QChar ch : text) {
            const char high = char(ch.unicode() >> 8);
            const char low = char(ch.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return bytes;
    };
    const QString text = QStringLiteral("Emri\tNUI\r\nÇelësi Đorđe\t810000001\r\n\"a\tb\"\t\r\n");
    const ImportedTable expected {{"Emri", "NUI"}, {{"Çelësi Đorđe", "810000001"}, {"a\tb", ""}}};
    struct Case {
        const char* name;
        bool bigEndian;
        bool bom;
    };
    for (const Case& c : {Case {"little-endian with BOM", false, true}, Case {"big-endian with BOM", true, true},
             Case {"little-endian without BOM", false, false}, Case {"big-endian without BOM", true, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readTable(utf16(text, c.bigEndian, c.bom), "Libri.txt"), expected);
    }
    // Cyrillic alone has no zero bytes; the separators and digits around it still show the pattern.
    EXPECT_EQ(readDelimitedText(utf16(QStringLiteral("Име;Број\nЂорђе;12\n"), false, false)),
        (Rows {{"Име", "Број"}, {"Ђорђе", "12"}}));
}

TEST(TableReader, ReadsOurOwnWorkbooksSheetAfterSheet)
{
    XlsxSheet first {"Një", {{QString("Emri"), std::monostate {}, QString(), QString("NUI")}, {QString(" A "), std::monostate {}, std::monostate {}, qint64(7)}, {}}, 1, {}, {}};
    XlsxSheet second {"Dy", {{QString("Emri"), QString("NUI")}, {0.125, true}}, 1, {}, {}};
    const QByteArray xlsx = buildXlsx({first, second});
    EXPECT_EQ(readXlsxSheets(xlsx), (QList<Rows> {{{"Emri", "", "", "NUI"}, {"A", "", "", "7"}}, {{"Emri", "NUI"}, {"0.125", "true"}}}));
    EXPECT_EQ(readTable(xlsx, "Libri.XLSX"), (ImportedTable {{"Emri", "", "", "NUI"}, {{"A", "", "", "7"}, {"Emri", "NUI"}, {"0.125", "true"}}}));
}

namespace {

// A device that cannot seek, as a pipe or a socket: what is written is kept.
class SequentialSink : public QIODevice {
public:
    QByteArray bytes;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        bytes.append(data, size);
        return size;
    }
};

// The sheets written by the streamed writer, to a buffer that can seek or to a device that cannot.
QByteArray streamedXlsx(const QList<XlsxSheet>& sheets, bool sequential)
{
    QList<XlsxSheetStream> streams;
    for (const XlsxSheet& sheet : sheets) {
        auto next = std::make_shared<qsizetype>(0);
        streams.append({sheet.name, sheet.headerRows, sheet.merges, sheet.colWidths, [&sheet, next](XlsxRow& row) {
                            if (*next >= sheet.rows.size())
                                return false;
                            row = sheet.rows.at((*next)++);
                            return true;
                        }});
    }
    if (sequential) {
        SequentialSink sink;
        sink.open(QIODevice::WriteOnly);
        writeStreamedXlsx(streams, sink);
        return sink.bytes;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeStreamedXlsx(streams, buffer);
    return bytes;
}

} // namespace

// Random sheets written and read back: every cell reads as the text the writer was given (trimmed,
// without the characters XML cannot hold), wherever it stands.
TEST(TableReader, ReadsBackRandomSheetsOfOurWriter)
{
    const QList<QString> pieces {"&", "<", ">", "\"", "'", "&amp;", "]]>", " ", "\t", "\r", "\n", "\r\n", "ë", "Ç", "Đ", "Ж",
        "中", "😀", QString(QChar(0x01)), QString(QChar(0xFFFF)), QString(QChar(0xD800)), "\u00A0", "x", "Klienti", "1,5", "=A1"};
    QRandomGenerator random(2026);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QList<XlsxSheet> sheets;
        QList<Rows> expected;
        for (int k = 0; k < 1 + random.bounded(3); ++k) {
            XlsxSheet sheet {QStringLiteral("S%1").arg(k), {}, int(random.bounded(2)), {}, {}};
            Rows rows;
            for (int r = 0; r < random.bounded(25); ++r) {
                XlsxRow row;
                QList<QString> texts;
                int lastWritten = -1;
                const int width = random.bounded(5) == 0 ? 700 + random.bounded(50) : random.bounded(12);
                for (int c = 0; c < width; ++c) {
                    XlsxCell cell;
                    QString text;
                    switch (c > 20 && c < width - 1 ? 0 : random.bounded(8)) {
                    case 0: break; // absent
                    case 1:
                    case 2: {
                        QString built;
                        for (int n = random.bounded(6); n > 0; --n)
                            built += pieces.at(random.bounded(int(pieces.size())));
                        cell = built;
                        // The control character, U+FFFF and the lone surrogate are dropped.
                        for (const QChar ch : built)
                            if (ch.unicode() != 0x01 && ch.unicode() != 0xFFFF && ch.unicode() != 0xD800)
                                text += ch;
                        if (!text.isEmpty())
                            lastWritten = c; // a blank text is still a cell, read as empty
                        text = text.trimmed();
                        break;
                    }
                    case 3: {
                        const qint64 whole = qint64(random.generate64() >> (1 + random.bounded(63))) * (random.bounded(2) ? 1 : -1);
                        cell = whole;
                        text = QString::number(whole);
                        break;
                    }
                    case 4: {
                        const double real = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-8, 22));
                        cell = real;
                        text = shortestDecimal(real);
                        break;
                    }
                    case 5:
                        cell = bool(random.bounded(2));
                        text = std::get<bool>(cell) ? "true" : "false";
                        break;
                    case 6: {
                        const QDate date = QDate(2000, 1, 1).addDays(random.bounded(20000));
                        cell = date;
                        text = date.toString(Qt::ISODate);
                        break;
                    }
                    default:
                        cell = QString();
                    }
                    if (!text.isEmpty())
                        lastWritten = c;
                    row.append(cell);
                    texts.append(text);
                }
                sheet.rows.append(row);
                if (lastWritten >= 0)
                    rows.append(texts.first(lastWritten + 1)); // a row without cells is not read

            }
            sheets.append(sheet);
            expected.append(rows);
        }
        // The streamed writer puts the texts in their cells instead of the shared table: the
        // same cells read back.
        for (const auto& [writer, bytes] : {std::pair {"buildXlsx", buildXlsx(sheets)}, std::pair {"streamed", streamedXlsx(sheets, false)},
                 std::pair {"streamed to a sequential device", streamedXlsx(sheets, true)}}) {
            SCOPED_TRACE(writer);
            const QList<Rows> read = readXlsxSheets(bytes);
            ASSERT_EQ(read.size(), expected.size());
            for (qsizetype k = 0; k < read.size(); ++k) {
                ASSERT_EQ(read[k].size(), expected[k].size()) << "sheet " << k;
                for (qsizetype r = 0; r < read[k].size(); ++r)
                    EXPECT_EQ(read[k][r], expected[k][r]) << "sheet " << k << " row " << r << ": "
                                                          << read[k][r].join(u'|').toStdString() << " instead of "
                                                          << expected[k][r].join(u'|').toStdString();
            }
        }
        // The same rows through the import table: the sheets one after another, blank rows
        // dropped, the first row as headers, the rest in the compact rows.
        Rows nonBlank;
        for (const Rows& rows : expected)
            for (const QList<QString>& row : rows)
                if (std::any_of(row.begin(), row.end(), [](const QString& cell) { return !cell.trimmed().isEmpty(); }))
                    nonBlank.append(row);
        const ImportedTable table = readTable(buildXlsx(sheets), QStringLiteral("random.xlsx"));
        ASSERT_EQ(table.rows.size(), std::max<qsizetype>(0, nonBlank.size() - 1));
        if (!nonBlank.isEmpty()) {
            EXPECT_EQ(table.headers, nonBlank.first());
        }
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            EXPECT_EQ(table.rows.at(r), nonBlank.at(r + 1)) << "row " << r;
            EXPECT_EQ(table.rows.cell(r, nonBlank.at(r + 1).size()), QString()) << "beyond the end of row " << r;
        }
    }
}

// A sheet that unpacks to megabytes is inflated on a thread of its own while the reader scans it:
// every row comes back whole and in its order across the chunk boundaries, and a damaged or
// too-large entry still fails, whether the reader or the inflater meets the fault first.
TEST(TableReader, LargeSheetsReadBackWholeAndInOrder)
{
    constexpr int rowCount = 40'000;
    QList<XlsxRow> rows;
    Rows expected;
    for (int r = 0; r < rowCount; ++r) {
        rows.append({QStringLiteral("Rreshti %1 ë").arg(r), qint64(r), QStringLiteral("F-%1").arg(r * 7)});
        expected.append({QStringLiteral("Rreshti %1 ë").arg(r), QString::number(r), QStringLiteral("F-%1").arg(r * 7)});
    }
    const XlsxSheet sheet {QStringLiteral("Të dhënat"), rows, 0, {}, {}};
    const QByteArray xlsx = buildXlsx({sheet});
    EXPECT_EQ(readXlsxSheets(xlsx), QList<Rows> {expected});
    // Streamed, the sheet's header is written over once its sizes are known (on a device that can
    // seek) or the sheet is held until then (on one that cannot).
    EXPECT_EQ(readXlsxSheets(streamedXlsx({sheet}, false)), QList<Rows> {expected});
    EXPECT_EQ(readXlsxSheets(streamedXlsx({sheet}, true)), QList<Rows> {expected});

    // Bytes flipped in the middle of the packed sheet: the inflater fails (or the reader meets
    // the garbage first), never a hang or a partial table.
    QByteArray damaged = xlsx;
    for (qsizetype at = damaged.size() / 2; at < damaged.size() / 2 + 64; ++at)
        damaged[at] = char(~damaged.at(at));
    const TableReadFailure failure = failureOf([&] { readTable(damaged, "a.xlsx"); });
    EXPECT_TRUE(failure == TableReadFailure::notZip || failure == TableReadFailure::malformed) << int(failure);
    TableReadLimits fewRows;
    fewRows.maxRows = 100; // the reader stops while the inflater is still ahead of it
    EXPECT_EQ(failureOf([&] { readTable(xlsx, "a.xlsx", fewRows); }), TableReadFailure::tooManyRows);
}

TEST(TableReader, ReadsWorkbooksOfOtherWriters)
{
    // Rich-text runs joined; inline strings; booleans; a prefixed namespace; cells without a
    // reference follow the cell before them; a second v is ignored.
    const QByteArray shared = R"(<x:sst xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:si><x:r><x:t>Nu</x:t></x:r><x:r><x:rPr><x:b/></x:rPr><x:t xml:space="preserve">mri </x:t></x:r><x:r><x:t>fiskal</x:t></x:r></x:si><x:si><x:t><![CDATA[a&b]]></x:t></x:si></x:sst>)";
    const QByteArray sheet = R"(<?xml version="1.0"?><x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>)"
                             R"(<x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>1</x:v></x:c><x:c r="D1" t="inlineStr"><x:is><x:t>in</x:t><x:t>line</x:t></x:is></x:c></x:row>)"
                             R"(<x:row><x:c r="B2" t="b"><x:v>1</x:v></x:c><x:c><x:f>1+1</x:f><x:v>2</x:v><x:v>9</x:v></x:c><x:c r="E2"><x:v>45292</x:v></x:c></x:row>)"
                             R"(</x:sheetData></x:worksheet>)";
    EXPECT_EQ(readXlsxSheets(oneSheetWorkbook(sheet, shared)), (QList<Rows> {{{"Numri fiskal", "a&b", "", "inline"}, {"", "true", "2", "", "45292"}}}));
}

// A cell's value is read the same whether it comes as one plain run or otherwise: trimmed, by
// type, the first value only, a later cell in the same column replacing an earlier one.
TEST(TableReader, CellValuesOfEveryTypeAndShape)
{
    const QByteArray shared = R"(<sst><si><t>a</t></si><si><t> b </t></si></sst>)";
    const QByteArray sheet = R"(<worksheet><sheetData><row>)"
                             R"(<c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v> 0 </v></c><c r="C1"><v> 2.5 </v></c><c r="D1" t="str"><v>x y</v></c>)"
                             R"(<c r="E1" t="b"><v>0</v></c><c r="F1" t="s"><v>&#49;</v></c><c r="G1"><v>1</v><v>2</v></c>)"
                             R"(<c r="H1" t="inlineStr"><v>5</v><is><t>z</t></is></c><c r="I1"><v><v>4</v></v></c><c r="J1"><v></v></c></row>)"
                             R"(<row><c r="B2"><v>1</v></c><c r="A2" t="s"><v>0</v></c><c><v>3</v></c></row>)"
                             R"(</sheetData></worksheet>)";
    EXPECT_EQ(readXlsxSheets(oneSheetWorkbook(sheet, shared)),
        (QList<Rows> {{{"b", "a", "2.5", "x y", "false", "b", "1", "z", "4", ""}, {"a", "3"}}}));
}

// The count a shared-strings part declares only sizes its storage: a false one (too small, absurd,
// not a number) reads the same strings, and an absurd one reserves no more than the cell limit.
TEST(TableReader, SharedStringsReadTheSameWhateverCountTheyDeclare)
{
    const QByteArray sheet = R"(<worksheet><sheetData><row><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row></sheetData></worksheet>)";
    for (const char* declared : {"", R"( uniqueCount="2")", R"( uniqueCount="0")", R"( uniqueCount="99999999999999999")",
             R"( uniqueCount="9999999999999999999999")", R"( uniqueCount="-3")", R"( uniqueCount="2x")"}) {
        SCOPED_TRACE(declared);
        const QByteArray shared = QByteArray("<sst") + declared + "><si><t>a</t></si><si><t> b</t></si></sst>";
        EXPECT_EQ(readXlsxSheets(oneSheetWorkbook(sheet, shared)), (QList<Rows> {{{"a", "b"}}}));
    }
}

TEST(TableReader, UnreadableAndHostileFilesFailWithAReason)
{
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489");
    const QByteArray laughs = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">]><worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&lol2;</t></is></c></row></sheetData></worksheet>)";
    const QByteArray goodSheet = R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>3</v></c></row></sheetData></worksheet>)";
    TableReadLimits small;
    small.maxEntryBytes = 1024 * 1024;
    small.maxRows = 2;
    // 20 MB of blanks inside a sheet deflate to about 20 KB: the shape of a ZIP bomb.
    const QByteArray bomb = oneSheetWorkbook("<worksheet><sheetData>" + QByteArray(20 * 1024 * 1024, ' ') + "</sheetData></worksheet>");
    const QByteArray manyRows = oneSheetWorkbook(R"(<worksheet><sheetData><row><c><v>1</v></c></row><row><c><v>2</v></c></row><row><c><v>3</v></c></row></sheetData></worksheet>)");

    struct Case {
        const char* name;
        QByteArray bytes;
        QString fileName;
        TableReadLimits limits;
        TableReadFailure failure;
    };
    const QList<Case> cases {
        {"no bytes", {}, "a.xlsx", {}, TableReadFailure::empty},
        {"no bytes as text", {}, "a.csv", {}, TableReadFailure::empty},
        {"a PNG named .xlsx", png, "a.xlsx", {}, TableReadFailure::notZip},
        {"a PNG named .csv", png, "a.csv", {}, TableReadFailure::notZip},
        {"a ZIP without a workbook", workbookOf({{"word/document.xml", "<w/>"}}), "a.xlsx", {}, TableReadFailure::notXlsx},
        {"no relationships", workbookOf({{"xl/workbook.xml", workbookXml}}), "a.xlsx", {}, TableReadFailure::malformed},
        {"billion laughs", oneSheetWorkbook(laughs), "a.xlsx", {}, TableReadFailure::forbiddenXml},
        {"broken XML", oneSheetWorkbook("<worksheet><sheetData></worksheet>"), "a.xlsx", {}, TableReadFailure::malformed},
        {"an undeclared entity", oneSheetWorkbook("<worksheet><sheetData>&lol;</sheetData></worksheet>"), "a.xlsx", {}, TableReadFailure::malformed},
        {"an empty sheet part", oneSheetWorkbook(" "), "a.xlsx", {}, TableReadFailure::malformed},
        {"a sheet cut short", oneSheetWorkbook(R"(<worksheet><sheetData><row><c r="A1"><v>1</v>)"), "a.xlsx", {}, TableReadFailure::malformed},
        {"shared string out of range", oneSheetWorkbook(goodSheet, "<sst><si><t>a</t></si></sst>"), "a.xlsx", {}, TableReadFailure::malformed},
        {"shared string of no number", oneSheetWorkbook(R"(<worksheet><sheetData><row><c t="s"><v>x</v></c></row></sheetData></worksheet>)", "<sst><si><t>a</t></si></sst>"), "a.xlsx", {}, TableReadFailure::malformed},
        {"ZIP bomb", bomb, "a.xlsx", small, TableReadFailure::tooLarge},
        {"too many rows", manyRows, "a.xlsx", small, TableReadFailure::tooManyRows},
        {"too many text rows", "a\nb\nc\n", "a.csv", small, TableReadFailure::tooManyRows},
        {"a column beyond the grid", oneSheetWorkbook(R"(<worksheet><sheetData><row><c r="ZZZZ1"><v>1</v></c></row></sheetData></worksheet>)"), "a.xlsx", {}, TableReadFailure::tooManyColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { readTable(c.bytes, c.fileName, c.limits); }), c.failure);
    }
    EXPECT_EQ(tableReadMessage(TableReadFailure::tooLarge, *lookupAppL10n("en")), "The file is too large to import.");
    EXPECT_EQ(tableReadMessage(TableReadFailure::tooLarge, *lookupAppL10n("sq")), "Skedari është shumë i madh për t'u importuar.");
}

namespace {

// A part of `repeats` copies of `unit` between `head` and `tail`, produced in pieces so that the
// test never holds the unpacked part.
class RepeatedPart : public ZipPartSource {
public:
    RepeatedPart(QByteArray head, QByteArray unit, qint64 repeats, QByteArray tail)
        : head_(std::move(head))
        , tail_(std::move(tail))
        , repeats_(repeats)
    {
        for (int i = 0; i < 4096; ++i)
            block_.append(unit);
        unitsPerBlock_ = 4096;
    }
    void restart() override { step_ = 0; }
    bool nextChunk(QByteArray& out) override
    {
        const qint64 blocks = (repeats_ + unitsPerBlock_ - 1) / unitsPerBlock_;
        if (step_ == 0)
            out = head_;
        else if (step_ <= blocks)
            out = block_.left(block_.size() / unitsPerBlock_ * std::min<qint64>(unitsPerBlock_, repeats_ - (step_ - 1) * unitsPerBlock_));
        else if (step_ == blocks + 1)
            out = tail_;
        else
            return false;
        ++step_;
        return true;
    }

private:
    QByteArray head_;
    QByteArray tail_;
    QByteArray block_;
    qint64 repeats_;
    qint64 unitsPerBlock_ = 1;
    qint64 step_ = 0;
};

QByteArray workbookWithRepeats(QByteArray sheetUnit, qint64 sheetRepeats, QByteArray sharedUnit, qint64 sharedRepeats)
{
    ZipWriter zip;
    zip.add("xl/workbook.xml", workbookXml);
    zip.add("xl/_rels/workbook.xml.rels", relsXml);
    zip.add("xl/sharedStrings.xml", std::make_unique<RepeatedPart>("<sst>", sharedUnit, sharedRepeats, "</sst>"));
    zip.add("xl/worksheets/sheet1.xml",
        std::make_unique<RepeatedPart>("<worksheet><sheetData>", sheetUnit, sheetRepeats, "</sheetData></worksheet>"));
    return zip.finish();
}

} // namespace

// Small files that would unpack into millions of values are refused under the default limits:
// shared strings count as they are read, and the empty cells before a far cell count as cells.
TEST(TableReader, SmallFilesOfMillionsOfValuesAreRefusedUnderDefaultLimits)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QList<Case> cases {
        {"20 million empty shared strings", workbookWithRepeats({}, 0, "<si/>", 20'000'000)},
        {"10,000 rows with one cell at XFD", workbookWithRepeats(R"(<row><c r="XFD1"><v>1</v></c></row>)", 10'000, {}, 0)},
        {"shared strings and cells together pass the limit",
            workbookWithRepeats(R"(<row><c r="XFD1"><v>1</v></c></row>)", 1, "<si><t>x</t></si>", 4'990'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 1024 * 1024); // a hundredth of what it unpacks to, or less
        EXPECT_EQ(failureOf([&] { readTable(c.bytes, "a.xlsx"); }), TableReadFailure::tooLarge);
    }
    // Just below the limit everything is read: 10,000 far cells pad 100 rows.
    const QByteArray below = workbookWithRepeats(R"(<row><c r="XFD1"><v>1</v></c></row>)", 100, {}, 0);
    const QList<QList<QString>> rows = readXlsxSheets(below).at(0);
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(rows.at(99).size(), 16384);
    EXPECT_EQ(rows.at(99).at(16383), "1");
}

TEST(TextRows, KeepsEveryCellOfRowsOfAnyShape)
{
    // Cells of every length around the size of the blocks the characters are kept in, empty cells,
    // empty rows and cells far longer than a block, in a random order.
    const QList<int> lengths {0, 1, 7, 32767, 32768, 32769, 70000};
    QRandomGenerator random(7);
    Rows rows;
    for (int r = 0; r < 60; ++r) {
        QList<QString> row;
        for (int c = random.bounded(6); c > 0; --c) {
            const int length = random.bounded(4) == 0 ? lengths.at(random.bounded(int(lengths.size()))) : random.bounded(20);
            row.append(QString(length, QChar(u'a' + (r + c) % 26)) + (length ? QStringLiteral("ë") : QString()));
        }
        rows.append(row);
    }
    const TextRows kept(rows);
    ASSERT_EQ(kept.size(), rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(kept.at(r), rows.at(r)) << "row " << r;
        EXPECT_EQ(kept.width(r), rows.at(r).size());
        EXPECT_EQ(kept.cell(r, rows.at(r).size()), QString());
    }
    EXPECT_EQ(kept, TextRows(rows));
    Rows changed = rows;
    changed.last().append(QStringLiteral("x"));
    EXPECT_NE(kept, TextRows(changed));
}

TEST(ImportedTable, ColumnsAreFoundByFoldedAliasesInHeaderOrder)
{
    const ImportedTable table {{"", "Numri", "NUI i biznesit", "Çmimi (€)", "TVSH %", "Nr", "Đorđe"}, {}};
    EXPECT_EQ(table.column({"NUI"}), 2);
    EXPECT_EQ(table.column({"Numri fiskal"}), 1) << "a header of at least 4 characters that begins the alias";
    EXPECT_EQ(table.column({"Nr. fiskal"}), std::nullopt) << "Nr is too short to match by beginning";
    EXPECT_EQ(table.column({"cmimi"}), 3);
    EXPECT_EQ(table.column({"tvsh%"}), 4);
    EXPECT_EQ(table.column({"Dj", "NUI"}), 2) << "the header order wins over the alias order";
    EXPECT_EQ(ImportedTable::fold("Nr. fiskal"), "nrfiskal");
    EXPECT_EQ(ImportedTable::fold("Đorđe ŠĆŽČ"), "djordjesczc");
}

TEST(ImportedTable, BlocksSplitAtRepeatedHeaderRows)
{
    const ImportedTable table {{"Emri", "Vlera"}, {{"a", "1"}, {" NUI ", "Vlera"}, {"b", "2"}, {"Nr. fiskal"}}};
    EXPECT_EQ(table.blocks(), (QList<ImportedTable> {{{"Emri", "Vlera"}, {{"a", "1"}}}, {{"NUI", "Vlera"}, {{"b", "2"}}}, {{"Nr. fiskal"}, {}}}));
    const ImportedTable plain {{"x"}, {{"1"}}};
    EXPECT_EQ(plain.blocks(), QList<ImportedTable> {plain});
}

TEST(ImportedValues, NumbersAsSpreadsheetsWriteThem)
{
    const QList<std::pair<QString, std::optional<double>>> cases {{"1.234,56 €", 1234.56}, {"1,234.56", 1234.56},
        {"12,5", 12.5}, {"1.234", 1.234}, {" -7 ", -7.0}, {"1e3", 1000.0}, {"1\u00A0000,5", 1000.5}, {"word", std::nullopt},
        {"", std::nullopt}, {"€", std::nullopt}, {"1.2.3", std::nullopt}, {"NaN", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseImportedNumber(text), value) << text.toStdString();
}

TEST(ImportedValues, DatesAreValidatedNotRolledOver)
{
    const QList<std::pair<QString, std::optional<QDate>>> cases {
        {"5/3/26", QDate(2026, 3, 5)},
        {"05.03.2026", QDate(2026, 3, 5)},
        {"1.1.75", QDate(1975, 1, 1)},
        {"31.12.69", QDate(2069, 12, 31)},
        {"2026-03-05T23:30:00Z", QDate(2026, 3, 5)},
        {"2026-03-05", QDate(2026, 3, 5)},
        {"45292", QDate(2024, 1, 1)},
        {"45292.75", QDate(2024, 1, 1)},
        {"19999", std::nullopt},
        {"80001", std::nullopt},
        {"31.02.2026", std::nullopt},
        {"1.13.2026", std::nullopt},
        {"0.1.2026", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"5/3", std::nullopt},
        {"", std::nullopt},
        {"5/3/026", std::nullopt},
        {"15.03.0024", std::nullopt},
        {"1.1.0999", std::nullopt},
        {"31.12.1899", std::nullopt},
        {"1.1.1900", QDate(1900, 1, 1)},
        {"0024-03-15", std::nullopt},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(parseImportedDate(text), date) << text.toStdString();
    EXPECT_EQ(xlsxSerialDate("20000"), QDate(1954, 10, 3));
    EXPECT_EQ(xlsxSerialDate("abc"), std::nullopt);
}

// Spreadsheet programs hold at most 32,767 characters in a cell: both writers cut a longer text
// there, never between the two halves of a letter outside the basic plane, count the cells cut and
// name the first; a text of exactly the limit stays whole.
TEST(TableReader, TextsLongerThanACellHoldsAreCutThereByBothWriters)
{
    const QString straddling = QString(xlsxCellTextLimit - 1, u'a') + QStringLiteral("😀") + QString(100, u'b');
    const QString exact = QString(xlsxCellTextLimit, u'c');
    const QString longer = QString(xlsxCellTextLimit + 5, u'd');
    const QList<XlsxSheet> sheets {{"Ditari", {{QString("x"), QString("y")}, {QString("z"), straddling}, {exact, longer}}, 0, {}, {}}};
    const Rows expected {{"x", "y"}, {"z", QString(xlsxCellTextLimit - 1, u'a')}, {exact, QString(xlsxCellTextLimit, u'd')}};

    XlsxCuts built;
    EXPECT_EQ(readXlsxSheets(buildXlsx(sheets, &built)).value(0), expected);
    EXPECT_EQ(built, (XlsxCuts {2, "Ditari!B2"}));

    XlsxCuts streamed;
    qsizetype next = 0;
    const QList<XlsxSheetStream> streams {{"Ditari", 0, {}, {}, [&](XlsxRow& row) {
                                               if (next >= sheets[0].rows.size())
                                                   return false;
                                               row = sheets[0].rows.at(next++);
                                               return true;
                                           }}};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeStreamedXlsx(streams, buffer, &streamed);
    EXPECT_EQ(readXlsxSheets(bytes).value(0), expected);
    EXPECT_EQ(streamed, built);

    XlsxCuts none;
    buildXlsx({{"S", {{exact}}, 0, {}, {}}}, &none);
    EXPECT_EQ(none, XlsxCuts {});
}
