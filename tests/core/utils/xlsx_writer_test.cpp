/*
 * Each test builds a workbook in memory with buildXlsx, unpacks one part through partOf and
 * compares its XML text literally, so element order, attribute order and spacing are all part of
 * what is checked. The sheet helper supplies plain input, and tests that need column widths or
 * merges set those fields afterwards. Cell texts are checked in two places: the worksheet holds an
 * index, and xl/sharedStrings.xml holds the text at that index. Column letters, number texts and
 * sheet names are also tested directly through their own functions.
 */
#include "core/utils/xlsx_writer.h"
#include "core/utils/zip_archive.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The unpacked text of one part of a workbook.
QString partOf(const QByteArray& xlsx, const QString& name)
{
    // The reader hands the part over in chunks, so they are joined before decoding: a UTF-8
    // character may be split between two of them. EXPECT is used because ASSERT cannot return from
    // a function with a result; after a failed read the caller goes on with whatever bytes
    // arrived.
    ZipReader zip(xlsx, {});
    QByteArray bytes;
    EXPECT_TRUE(zip.read(name, [&](const QByteArray& chunk) { bytes.append(chunk); })) << name.toStdString();
    return QString::fromUtf8(bytes);
}

XlsxSheet sheet(const QString& name, QList<XlsxRow> rows, int headerRows = 0)
{
    return XlsxSheet {name, std::move(rows), headerRows, {}, {}};
}

const QString declaration = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");

} // namespace

TEST(XlsxWriter, PackageHasTheFixedPartsInOrderAndNumberedRelationships)
{
    const QByteArray xlsx = buildXlsx({sheet("Një", {{QString("a")}}), sheet("Dy", {{QString("b")}})});
    EXPECT_EQ(ZipReader(xlsx, {}).names(),
        (QList<QString> {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
            "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/sharedStrings.xml"}));

    // Sheets take the first ids in their own order, then styles and shared strings follow. With
    // two sheets that gives rId1 and rId2, then rId3 and rId4. The r:id values in workbook.xml
    // must match these, or a sheet name would open the wrong part.
    const QString rels = partOf(xlsx, "xl/_rels/workbook.xml.rels");
    const QString ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    EXPECT_TRUE(rels.contains(R"(<Relationship Id="rId1" Type=")" + ns + R"(worksheet" Target="worksheets/sheet1.xml"/>)"));
    EXPECT_TRUE(rels.contains(R"(<Relationship Id="rId2" Type=")" + ns + R"(worksheet" Target="worksheets/sheet2.xml"/>)"));
    EXPECT_TRUE(rels.contains(R"(<Relationship Id="rId3" Type=")" + ns + R"(styles" Target="styles.xml"/>)"));
    EXPECT_TRUE(rels.contains(R"(<Relationship Id="rId4" Type=")" + ns + R"(sharedStrings" Target="sharedStrings.xml"/>)"));

    const QString workbook = partOf(xlsx, "xl/workbook.xml");
    EXPECT_TRUE(workbook.startsWith(declaration + "<workbook xmlns="));
    EXPECT_TRUE(workbook.contains(R"(<sheets><sheet name="Një" sheetId="1" r:id="rId1"/><sheet name="Dy" sheetId="2" r:id="rId2"/></sheets>)"));
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "xl/styles.xml", "xl/sharedStrings.xml"}) {
        SCOPED_TRACE(part);
        const QString text = partOf(xlsx, part);
        EXPECT_TRUE(text.startsWith(declaration + "<"));
        // No line break may follow the declaration or stand between elements; each of these parts
        // is a single line.
        EXPECT_FALSE(text.contains('\n'));
    }
}

TEST(XlsxWriter, ColumnLettersAreBijectiveBase26)
{
    // There is no zero digit, so each change of length is a boundary worth testing: 702 = 26*26 +
    // 26 is ZZ and 703 = 676 + 26 + 1 is AAA. The last case is 24*676 + 6*26 + 4 = 16384, hence X,
    // F, D.
    for (const auto& [column, letters] : QList<std::pair<int, QString>> {
             {1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}})
        EXPECT_EQ(xlsxColumnName(column), letters) << column;
}

TEST(XlsxWriter, CellsTakeTheirReferenceTypeAndStyle)
{
    // Two header rows put style 1 on rows 1 and 2, even on the number 7. Below them numbers take
    // style 2 and texts the default style.
    XlsxSheet s = sheet("S", {{QString("Head"), qint64(7)}, {}, {std::monostate {}, QString("x"), qint64(5)},
                                 {2.0, qint64(2), QString(), -7.0, true}},
        2);
    const QString xml = partOf(buildXlsx({s}), "xl/worksheets/sheet1.xml");
    // A cell names its place only after a gap in its row; readers put one without a name right
    // after the cell before it. The default style (0) goes unsaid.
    EXPECT_TRUE(xml.contains(R"(<row r="1"><c t="s" s="1"><v>0</v></c><c s="1"><v>7</v></c></row>)"));
    EXPECT_TRUE(xml.contains(R"(<row r="2"></row>)")) << "an empty header row is still written";
    EXPECT_TRUE(xml.contains(R"(<row r="3"><c r="B3" t="s"><v>1</v></c><c s="2"><v>5</v></c></row>)"));
    // The null string in column C writes no cell, just like the monostate in row 3, so -7 must
    // name D4. The flag follows it directly and needs no reference; it is stored as a text, the
    // third in the table after "Head" and "x", hence index 2.
    EXPECT_TRUE(xml.contains(R"(<row r="4"><c s="2"><v>2</v></c><c s="2"><v>2</v></c>)"
                             R"(<c r="D4" s="2"><v>-7</v></c><c t="s"><v>2</v></c></row>)"));
}

// Writing a number must not change it: the two-decimal style shows 0.13, the cell keeps 0.125.
TEST(XlsxWriter, DoublesKeepTheirExactValue)
{
    // The expected text is the shortest one that reads back as the same double. 0.1 + 0.2 needs 17
    // digits because it is not the double nearest to 0.3, and 1e20 shows that exponent form is
    // accepted.
    const QList<std::pair<double, QString>> cases {{0.125, "0.125"}, {2.675, "2.675"}, {1234.5, "1234.5"}, {0.1 + 0.2, "0.30000000000000004"},
        {-0.01, "-0.01"}, {1e20, "1e+20"}, {123456789012.34, "123456789012.34"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortestDecimal(value), text);
        EXPECT_EQ(shortestDecimal(value).toDouble(), value);
    }
    const QString xml = partOf(buildXlsx({sheet("S", {{0.125}})}), "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.contains(R"(<row r="1"><c s="2"><v>0.125</v></c></row>)"));
}

TEST(XlsxWriter, ColumnsAndMergesAreWrittenAroundTheData)
{
    XlsxSheet s = sheet("S", {{QString("a")}});
    // The widths are given out of order on purpose: column 1 must still be written before column
    // 3. A whole width keeps one decimal, so 13 becomes 13.0.
    s.colWidths = {{3, 4.3}, {1, 13}};
    s.merges = {"A1:B1", "C1:C3"};
    const QString xml = partOf(buildXlsx({s}), "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.contains(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols>)"
                             R"(<col min="1" max="1" width="13.0" customWidth="1"/><col min="3" max="3" width="4.3" customWidth="1"/></cols><sheetData>)"));
    EXPECT_TRUE(xml.endsWith(R"(</sheetData><mergeCells count="2"><mergeCell ref="A1:B1"/><mergeCell ref="C1:C3"/></mergeCells></worksheet>)"));
    // Without widths or merges their elements are left out altogether, while sheetData stays even
    // with no rows.
    const QString plain = partOf(buildXlsx({sheet("S", {})}), "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(plain.endsWith(R"(main"><sheetData></sheetData></worksheet>)"));
}

TEST(XlsxWriter, SharedStringsAreStoredOnceAndEscaped)
{
    const QByteArray xlsx = buildXlsx({sheet("A", {{QString("same"), QString("&<>\"'")}}), sheet("B", {{QString("same")}})});
    EXPECT_TRUE(partOf(xlsx, "xl/sharedStrings.xml").endsWith(
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">)"
        R"(<si><t xml:space="preserve">same</t></si><si><t xml:space="preserve">&amp;&lt;&gt;&quot;'</t></si></sst>)"));
    // One table serves the whole workbook, so the second sheet points at index 0, which the first
    // sheet created.
    EXPECT_TRUE(partOf(xlsx, "xl/worksheets/sheet2.xml").contains(R"(<row r="1"><c t="s"><v>0</v></c></row>)"));
    // The table points at the cells' own texts; a text the writer makes (a date, a flag) is kept
    // by the table, and the same characters in a cell share its entry either way round.
    const QByteArray made = buildXlsx({sheet("M", {{QDate(2026, 3, 1), QString("true"), QString("2026-03-01"), true}})});
    // The date comes before its equal text and the text "true" before the flag, so both orders are
    // covered: four cells, two entries, indexes 0, 1, 0, 1.
    EXPECT_TRUE(partOf(made, "xl/sharedStrings.xml").contains(R"(uniqueCount="2"><si><t xml:space="preserve">2026-03-01</t></si>)"));
    EXPECT_TRUE(partOf(made, "xl/worksheets/sheet1.xml")
                    .contains(R"(<row r="1"><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>)"));
    EXPECT_TRUE(partOf(buildXlsx({sheet("E", {})}), "xl/sharedStrings.xml").contains(R"(count="0" uniqueCount="0"></sst>)"));
}

// A control character in a cell or a sheet name makes Excel and LibreOffice refuse the whole file.
TEST(XlsxWriter, CharactersXmlCannotHoldAreDroppedAndCarriageReturnsKept)
{
    // U+0001, U+FFFF and the unpaired surrogate must go, while the emoji, a valid surrogate pair,
    // must stay. The carriage return is written as &#13; because an XML parser turns a raw CR LF
    // into a single LF.
    const QString text = QString("a") + QChar(0x01) + "b" + QChar(0xFFFF) + "\r\n" + QChar(0xD800) + "c😀";
    const QByteArray xlsx = buildXlsx({sheet(QString("Ta") + QChar(0x07) + "b", {{text}})});
    EXPECT_TRUE(partOf(xlsx, "xl/sharedStrings.xml").contains(R"(<t xml:space="preserve">ab&#13;)" + QString("\n") + "c😀</t>"));
    EXPECT_TRUE(partOf(xlsx, "xl/workbook.xml").contains(R"(<sheet name="Tab")"));
}

TEST(XlsxWriter, SheetNamesAreMadeValidAndUnique)
{
    const QString longName = QString(40, u'x');
    // A name is cleaned first, cut to 31 characters, then compared without regard to case. The
    // suffix counts towards the limit: 27 x's plus the four characters of " (2)" make 31. The
    // empty name is sixth in the list, hence Sheet6, and the apostrophes around Q are removed.
    const QList<QString> names = validSheetNames({"Shitjet 2026/03", "a[b]:c*d?e\\f", longName, longName, "shitjet 2026_03", "", "'Q'"});
    EXPECT_EQ(names, (QList<QString> {"Shitjet 2026_03", "a_b__c_d_e_f", QString(31, u'x'), QString(27, u'x') + " (2)",
                         "shitjet 2026_03 (2)", "Sheet6", "Q"}));
}
