/*
 * Turns what a QPainter draws into the bytes of a PDF file. Drawing calls append operators to the
 * current page's content, while pictures, pages and finally fonts become numbered objects in one
 * buffer, whose offsets fill the cross-reference table. Fonts wait for finish(), when the glyphs
 * each face drew are known. The order is begin, drawing and newPage, end, then finish once. A
 * record of what the content has set saves repeated operators, and it has to follow the graphics
 * state that q saves and Q restores.
 */
#include "core/pdf/pdf_writer.h"

#include "core/async/errors.h"
#include "core/pdf/font_subset_api.h"
#include "core/platform/program_modules.h"

#include <QCryptographicHash>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTransform>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace merivane {

namespace {

// ---- numbers and strings of the file

// A number with at most `decimals` decimals and no trailing zeros ("12", "0.5", "-3.25").
void appendNumber(QByteArray& out, double value, int decimals = 3)
{
    // Indexed by `decimals`, which must therefore be from 0 to 6.
    static constexpr long long scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const long long scale = scales[decimals];
    // Rounded once to an integer, so that sign, whole part and fraction belong together: with 3
    // decimals 2.9996 becomes 3000 and is written as "3", and -0.0004 becomes 0 without a sign.
    long long scaled = std::llround(value * double(scale));
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, scaled / scale).ptr;
    out.append(buffer, end - buffer);
    long long fraction = scaled % scale;
    if (fraction == 0)
        return;
    char digits[8];
    int count = decimals;
    // Filled from the right so that the fraction keeps its leading zeros: 12.05 gives 12050, a
    // fraction of 50 and the digits "050", which are then cut to "05".
    for (int i = decimals - 1; i >= 0; --i) {
        digits[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    while (count > 0 && digits[count - 1] == '0')
        --count;
    out += '.';
    out.append(digits, count);
}

void appendInt(QByteArray& out, long long value)
{
    // Room for the longest value, 19 digits and a sign.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end - buffer);
}

// A glyph id as the two bytes of a literal string, escaped where a reader would take a byte for
// the string's end, an escape or a line end.
void appendGlyph(QByteArray& out, unsigned glyph)
{
    char bytes[4];
    int count = 0;
    // High byte first, as the Identity-H encoding of the fonts reads its two-byte codes. Glyph
    // 0x0128 takes three bytes here, since its low byte is an opening bracket and gets a
    // backslash.
    for (const char byte : {char((glyph >> 8) & 0xff), char(glyph & 0xff)}) {
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            bytes[count++] = '\\';
            bytes[count++] = byte;
            break;
        case '\r':
            bytes[count++] = '\\';
            bytes[count++] = 'r';
            break;
        case '\n':
            bytes[count++] = '\\';
            bytes[count++] = 'n';
            break;
        default:
            bytes[count++] = byte;
        }
    }
    out.append(bytes, count);
}

void appendHex4(QByteArray& out, unsigned value)
{
    // Only the low 16 bits are written; callers pass glyph ids or single UTF-16 units.
    static const char digits[] = "0123456789ABCDEF";
    const char text[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15], digits[value & 15]};
    out.append(text, 4);
}

// The key of the document's information that lists the characters no font could draw.
constexpr const char* unprintedKey = "/MerivaneUnprinted";

// A text string of the document's information: UTF-16BE with its byte order mark, in hex.
QByteArray textString(const QString& text)
{
    QByteArray out = "<FEFF";
    // A character beyond 16 bits is written as its two surrogates, as UTF-16 asks. The text "A"
    // gives <FEFF0041>.
    for (const QChar c : text)
        appendHex4(out, c.unicode());
    out += '>';
    return out;
}

QByteArray deflated(const QByteArray& data, int level)
{
    // The largest size the result can have; compress2 replaces it with the size it used, to which
    // the buffer is then cut.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
            uLong(data.size()), level)
        != Z_OK)
        fail(QStringLiteral("The PDF could not be compressed"));
    out.resize(qsizetype(size));
    return out;
}

// ---- OpenType tables

quint16 u16(const QByteArray& table, qsizetype at)
{
    // A read past the end gives 0, so a missing or short table looks like one filled with zeros
    // and the callers need no checks of their own. `at` must not be negative.
    if (at + 2 > table.size())
        return 0;
    return quint16((quint8(table[at]) << 8) | quint8(table[at + 1]));
}

qint16 s16(const QByteArray& table, qsizetype at) { return qint16(u16(table, at)); }

// The PostScript name of a font (name 6 of its naming table), limited to the characters a PDF
// name takes without escapes.
QByteArray postScriptName(const QByteArray& names)
{
    // The table starts with its count at byte 2 and the start of its strings at byte 4; records of
    // 12 bytes follow from byte 6.
    const int count = u16(names, 2);
    const int strings = u16(names, 4);
    QByteArray found;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        const int platform = u16(names, record), id = u16(names, record + 6);
        const int length = u16(names, record + 8), offset = u16(names, record + 10);
        // Other names are passed over, as are records whose string would reach past the table.
        if (id != 6 || strings + offset + length > names.size())
            continue;
        const QByteArray raw = names.mid(strings + offset, length);
        QByteArray name;
        // These platforms store UTF-16 with the high byte first, so each second byte is the ASCII
        // character: 00 49 00 6E gives "In".
        if (platform == 3 || platform == 0) {
            for (qsizetype c = 1; c < raw.size(); c += 2)
                name += raw[c];
        } else if (platform == 1) {
            name = raw;
        }
        if (!name.isEmpty()) {
            found = name;
            // A name for platform 3 ends the search; without one, the last name found is used.
            if (platform == 3)
                break;
        }
    }
    QByteArray clean;
    for (const char c : found)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            clean += c;
    // May be empty, in which case makeFace falls back on the family name.
    return clean;
}

// A font file made of the tables a PDF reader draws with, read back from the font Qt laid the
// text out with (whatever file it came from, its glyph ids are the ones in the text).
QByteArray fontFileOf(const QRawFont& font, bool cff)
{
    static const char* const trueType[] = {"cmap", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "OS/2", "post", "prep"};
    static const char* const compact[] = {"CFF ", "OS/2", "cmap", "head", "hhea", "hmtx", "maxp", "name", "post"};
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    // Tables the font lacks are left out, so the directory below counts only those that were
    // found.
    auto take = [&](const char* tag) {
        QByteArray table = font.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace_back(QByteArray(tag, 4), std::move(table));
    };
    if (cff)
        for (const char* tag : compact)
            take(tag);
    else
        for (const char* tag : trueType)
            take(tag);
    // The directory has to list its tables by ascending tag; pairs compare by their first member,
    // the tag.
    std::sort(tables.begin(), tables.end());

    QByteArray out;
    auto put16 = [&](unsigned v) {
        out += char(v >> 8);
        out += char(v);
    };
    auto put32 = [&](quint32 v) {
        put16(v >> 16);
        put16(v & 0xffff);
    };
    const unsigned count = unsigned(tables.size());
    unsigned power = 1, log = 0;
    // The largest power of two not above the count, for the search fields of the header. For 13
    // tables it is 8 with a logarithm of 3, and the fields are 128, 3 and 80.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    put32(cff ? 0x4F54544F : 0x00010000);
    put16(count);
    put16(power * 16);
    put16(log);
    put16(count * 16 - power * 16);
    // The first table follows the header of 12 bytes and one directory entry of 16 bytes per
    // table.
    quint32 offset = 12 + count * 16;
    for (const auto& [tag, table] : tables) {
        // The sum of the table's big-endian words, the last one padded with zeros.
        const auto* bytes = reinterpret_cast<const quint8*>(table.constData());
        const qsizetype size = table.size();
        quint32 sum = 0;
        for (qsizetype i = 0; i < size; i += 4) {
            quint32 word = 0;
            for (qsizetype k = i; k < i + 4; ++k)
                word = (word << 8) | (k < size ? bytes[k] : 0u);
            sum += word;
        }
        out += tag;
        put32(sum);
        put32(offset);
        put32(quint32(size));
        // Tables start at multiples of four, while the directory keeps their true size: a table of
        // 10 bytes is listed as 10 and moves the next one by 12.
        offset += quint32((size + 3) & ~qsizetype(3));
    }
    for (const auto& [tag, table] : tables) {
        out += table;
        // The padding has to match the step of `offset` above; the outer remainder adds nothing to
        // a table whose size is already a multiple of four.
        out.append((4 - table.size() % 4) % 4, '\0');
    }
    return out;
}

// ---- compact font format

// One INDEX of a CFF font: its items and the byte after it.
struct CffIndex {
    std::vector<QByteArray> items;
    qsizetype end = -1; // -1: not readable
};

CffIndex readCffIndex(const QByteArray& font, qsizetype at)
{
    CffIndex index;
    if (at + 2 > font.size())
        return index;
    const int count = u16(font, at);
    // An empty INDEX consists of its count alone, two bytes without offsets.
    if (count == 0) {
        index.end = at + 2;
        return index;
    }
    const int size = at + 3 <= font.size() ? quint8(font[at + 2]) : 0;
    if (size < 1 || size > 4)
        return index;
    // Offsets count from the byte before the items, so the first one is 1 and `data` is that byte.
    // With 2 items and one-byte offsets at position 100, the offsets fill 103 to 105, `data` is
    // 105 and the first item starts at 106.
    const qsizetype offsets = at + 3, data = offsets + qsizetype(count + 1) * size - 1;
    auto offset = [&](int i) {
        qint64 v = 0;
        for (int b = 0; b < size; ++b)
            v = (v << 8) | quint8(font[offsets + qsizetype(i) * size + b]);
        return v;
    };
    // Makes sure that the whole array of offsets lies in the font before offset() reads from it.
    if (data + 1 > font.size())
        return index;
    for (int i = 0; i < count; ++i) {
        const qint64 from = offset(i), to = offset(i + 1);
        // Offsets have to ascend and stay inside the font. One that does not makes the whole INDEX
        // unreadable, including the items already taken.
        if (from < 1 || to < from || data + to > font.size())
            return CffIndex{};
        index.items.push_back(font.mid(data + from, to - from));
    }
    index.end = data + offset(count);
    return index;
}

// Writes an INDEX as readCffIndex reads it. The count has two bytes, so there can be at most 65535
// items.
QByteArray cffIndex(const std::vector<QByteArray>& items)
{
    QByteArray out;
    out += char(items.size() >> 8);
    out += char(items.size() & 0xff);
    if (items.empty())
        return out;
    // Starts at 1 like the offsets, so it ends as the last and largest of them and decides how
    // many bytes each needs. A single item of 255 bytes gives 256, which already takes two.
    quint32 total = 1;
    for (const QByteArray& item : items)
        total += quint32(item.size());
    const int size = total < 0x100 ? 1 : total < 0x10000 ? 2 : total < 0x1000000 ? 3 : 4;
    out += char(size);
    quint32 offset = 1;
    auto put = [&](quint32 v) {
        for (int b = size - 1; b >= 0; --b)
            out += char((v >> (8 * b)) & 0xff);
    };
    // One more offset than there are items, the last marking the end: items of 5 and 8 bytes give
    // 1, 6 and 14.
    put(offset);
    for (const QByteArray& item : items) {
        offset += quint32(item.size());
        put(offset);
    }
    for (const QByteArray& item : items)
        out += item;
    return out;
}

// The entries of a CFF DICT: each operator (12 x as 1200 + x) with its operands' bytes and values.
struct CffEntry {
    int op = 0;
    QByteArray bytes; // operands and operator as written
    std::vector<double> values;
};

// Operands stand before their operator in a DICT, so values gather in `entry` until a byte of 21
// or less, the operator, completes it. Operands at the end without an operator are dropped.
std::vector<CffEntry> readCffDict(const QByteArray& dict)
{
    std::vector<CffEntry> entries;
    CffEntry entry;
    qsizetype start = 0;
    for (qsizetype i = 0; i < dict.size();) {
        const int b = quint8(dict[i]);
        if (b <= 21) {
            // Byte 12 announces a two-byte operator: 12 30 becomes 1230.
            entry.op = b == 12 && i + 1 < dict.size() ? 1200 + quint8(dict[i + 1]) : b;
            i += b == 12 ? 2 : 1;
            entry.bytes = dict.mid(start, i - start);
            entries.push_back(std::move(entry));
            entry = CffEntry{};
            start = i;
        } else if (b == 28 && i + 2 < dict.size()) {
            entry.values.push_back(s16(dict, i + 1));
            i += 3;
        } else if (b == 29 && i + 4 < dict.size()) {
            entry.values.push_back(qint32((quint32(u16(dict, i + 1)) << 16) | u16(dict, i + 3)));
            i += 5;
        } else if (b == 30) {
            ++i;
            // A real is packed in half-bytes and ends at the first one that is 0xF; the loop stops
            // on that byte and the step after it passes over it.
            while (i < dict.size() && (quint8(dict[i]) & 0x0f) != 0x0f && (quint8(dict[i]) >> 4) != 0x0f)
                ++i;
            ++i;
            entry.values.push_back(0); // a real: only offsets and sizes are read, never reals
        } else if (b >= 32 && b <= 246) {
            // One-byte integers from -107 to 107, with byte 139 standing for 0.
            entry.values.push_back(b - 139);
            ++i;
        } else if (b >= 247 && b <= 250 && i + 1 < dict.size()) {
            // Two-byte integers that go on where the one-byte ones end: 247 0 is 108 and 250 255
            // is 1131. The next branch is its mirror, from -108 to -1131.
            entry.values.push_back((b - 247) * 256 + quint8(dict[i + 1]) + 108);
            i += 2;
        } else if (b >= 251 && b <= 254 && i + 1 < dict.size()) {
            entry.values.push_back(-(b - 251) * 256 - quint8(dict[i + 1]) - 108);
            i += 2;
        } else {
            // Reserved bytes and a number cut off by the end are skipped one byte at a time, so
            // the loop always moves on.
            ++i;
        }
    }
    return entries;
}

void putCffInt(QByteArray& out, qint32 value)
{
    // Always the five-byte form, even for small values, so that a DICT has the same length
    // whatever offsets it holds.
    out += char(29);
    for (int b = 3; b >= 0; --b)
        out += char((quint32(value) >> (8 * b)) & 0xff);
}

void putCffOp(QByteArray& out, int op)
{
    // The reverse of the numbering in readCffDict: 1230 is written as the bytes 12 and 30.
    if (op >= 1200) {
        out += char(12);
        out += char(op - 1200);
    } else {
        out += char(op);
    }
}

// A name-keyed CFF font turned CID-keyed with every glyph's CID its glyph id: a reader then
// needs neither the glyph names (a subset that keeps its glyph ids keeps the names of all the
// glyphs before the last one used) nor a map. Empty when the font is not one it can read.
QByteArray cidKeyedCff(const QByteArray& font)
{
    if (font.size() < 4)
        return {};
    // The third byte of the header is the header's size. Names, top DICTs, strings and global
    // subroutines follow without gaps, so each INDEX starts where the one before it ends.
    const CffIndex names = readCffIndex(font, quint8(font[2]));
    const CffIndex tops = readCffIndex(font, names.end);
    const CffIndex strings = readCffIndex(font, tops.end);
    const CffIndex globals = readCffIndex(font, strings.end);
    // Only a file with exactly one font is converted.
    if (globals.end < 0 || names.items.size() != 1 || tops.items.size() != 1)
        return {};
    const std::vector<CffEntry> top = readCffDict(tops.items.front());
    qsizetype charStringsAt = -1, privateSize = -1, privateAt = -1;
    QByteArray kept;
    // Operators whose operands are strings of the old string index, or that the new font sets.
    static const int dropped[] = {0, 1, 2, 3, 4, 15, 16, 17, 18, 1200, 1220, 1221, 1222, 1223, 1230, 1231, 1232, 1233,
        1234, 1235, 1236, 1237, 1238};
    // Picks out the two places needed below and copies every operator that still holds in the new
    // font.
    for (const CffEntry& e : top) {
        if (e.op == 17 && e.values.size() == 1)
            charStringsAt = qsizetype(e.values[0]);
        if (e.op == 18 && e.values.size() == 2) {
            privateSize = qsizetype(e.values[0]);
            privateAt = qsizetype(e.values[1]);
        }
        if (e.op == 1230)
            return {}; // CID-keyed already
        // Copied as the bytes the font has, because readCffDict does not decode reals and could
        // not write them again.
        if (std::find(std::begin(dropped), std::end(dropped), e.op) == std::end(dropped))
            kept += e.bytes;
    }
    const CffIndex charStrings = readCffIndex(font, charStringsAt);
    if (charStrings.end < 0 || charStrings.items.empty() || privateAt < 0 || privateSize < 0
        || privateAt + privateSize > font.size())
        return {};
    // The private DICT with the local subroutines it points at, which stay at the same distance.
    qsizetype privateEnd = privateAt + privateSize;
    // The offset of the local subroutines counts from the start of the private DICT, so copying
    // both as one stretch keeps it valid. A DICT of 40 bytes whose subroutines run from 40 to 300
    // is copied as 300 bytes.
    for (const CffEntry& e : readCffDict(font.mid(privateAt, privateSize)))
        if (e.op == 19 && e.values.size() == 1) {
            const CffIndex subrs = readCffIndex(font, privateAt + qsizetype(e.values[0]));
            if (subrs.end < 0)
                return {};
            privateEnd = std::max(privateEnd, subrs.end);
        }
    const QByteArray privateDict = font.mid(privateAt, privateEnd - privateAt);
    const int glyphs = int(charStrings.items.size());

    QByteArray charset;
    if (glyphs > 1) {
        // A charset of format 2 with a single range: it starts at CID 1, for glyph 1, and names
        // how many more follow, while glyph 0 is implied. For 500 glyphs the count is 498 and the
        // bytes are 2, 0, 1, 1 and 0xF2.
        charset += char(2);
        charset += char(0);
        charset += char(1);
        charset += char((glyphs - 2) >> 8);
        charset += char((glyphs - 2) & 0xff);
    } else {
        // With glyph 0 alone there is nothing to list, so format 0 without entries is enough.
        charset += char(0);
    }
    QByteArray select;
    // The table that assigns glyphs to font DICTs, in format 3: one range that starts at glyph 0
    // and uses DICT 0, closed by the number of glyphs.
    select += char(3);
    select += char(0);
    select += char(1);
    select += char(0);
    select += char(0);
    select += char(0);
    select += char(glyphs >> 8);
    select += char(glyphs & 0xff);

    const QByteArray header = font.left(3) + char(4);
    const QByteArray nameIndex = cffIndex(names.items);
    // A font's own strings are numbered after the 391 standard ones, so these two are 391 and 392
    // in the top DICT. They replace the old strings, which is why operators that refer to those
    // were dropped.
    const QByteArray stringIndex = cffIndex({QByteArray("Adobe"), QByteArray("Identity")});
    const QByteArray globalIndex = font.mid(strings.end, globals.end - strings.end);
    const QByteArray charStringIndex = font.mid(charStringsAt, charStrings.end - charStringsAt);

    // Every offset is written as a five-byte integer, so the sizes are known before the offsets.
    auto topDict = [&](qint32 charsetAt, qint32 selectAt, qint32 charStringsAt2, qint32 arrayAt) {
        QByteArray dict;
        // The operator 12 30 has to come first in the top DICT of a CID-keyed font, before the
        // entries kept from the old one.
        putCffInt(dict, 391);
        putCffInt(dict, 392);
        putCffInt(dict, 0);
        putCffOp(dict, 1230); // ROS: Adobe-Identity-0
        dict += kept;
        putCffInt(dict, glyphs);
        putCffOp(dict, 1234); // CIDCount
        putCffInt(dict, charsetAt);
        putCffOp(dict, 15);
        putCffInt(dict, selectAt);
        putCffOp(dict, 1237);
        putCffInt(dict, charStringsAt2);
        putCffOp(dict, 17);
        putCffInt(dict, arrayAt);
        putCffOp(dict, 1236);
        return dict;
    };
    // Built with zeros just for its length, which the real offsets do not change.
    const qsizetype topSize = cffIndex({topDict(0, 0, 0, 0)}).size();
    // Each offset is the sum of the parts before it, in the order in which the return statement
    // joins them; a change to one needs the same change to the other.
    const qint32 charsetAt = qint32(header.size() + nameIndex.size() + topSize + stringIndex.size() + globalIndex.size());
    const qint32 selectAt = charsetAt + qint32(charset.size());
    const qint32 charStringsAt2 = selectAt + qint32(select.size());
    const qint32 arrayAt = charStringsAt2 + qint32(charStringIndex.size());
    auto fontDict = [&](qint32 at) {
        QByteArray dict;
        // The size of the DICT alone; the subroutines copied behind it are found through its own
        // offset.
        putCffInt(dict, qint32(privateSize));
        putCffInt(dict, at);
        putCffOp(dict, 18);
        return dict;
    };
    const qint32 privateAt2 = arrayAt + qint32(cffIndex({fontDict(0)}).size());
    return header + nameIndex + cffIndex({topDict(charsetAt, selectAt, charStringsAt2, arrayAt)}) + stringIndex
        + globalIndex + charset + select + charStringIndex + cffIndex({fontDict(privateAt2)}) + privateDict;
}

const FontSubsetApi* subsetApi()
{
    // The result is null when the module is not there, which writeFont turns into an error.
    return optionalModule<FontSubsetApi>(QStringLiteral("MerivaneFontSubset"), MERIVANE_FONT_SUBSET_ENTRY);
}

// One face of the document: the glyphs drawn with it, and the characters they stand for.
struct Face {
    QRawFont font; // at any size: the tables are the same
    QByteArray name;
    // True when the outlines are CFF; decides the tables copied, the conversion to CIDs and the
    // type of the embedded font.
    bool cff = false;
    double unitsPerEm = 1000;
    std::vector<double> widths; // per glyph, in thousandths of the size
    // `used` marks the glyphs to embed. `looked` marks those whose characters were searched for,
    // found or not, so that the search is not repeated.
    std::vector<bool> used, looked;
    std::vector<QString> text;
    // Kept for the measures that writeFont puts into the font's descriptor.
    QByteArray head, hhea, os2;
};

} // namespace

// ---- PNG files

// What a PDF reader needs of a PNG file to draw it from the file's own compressed data.
struct PngData {
    int width = 0;
    int height = 0;
    bool gray = false;
    QByteArray data; // the IDAT chunks' bytes, one zlib stream
};

quint32 bigEndian32(const char* p)
{
    // The bytes go through uchar, or values above 127 would be extended with their sign. Four
    // readable bytes are required at `p`.
    return quint32(uchar(p[0])) << 24 | quint32(uchar(p[1])) << 16 | quint32(uchar(p[2])) << 8 | quint32(uchar(p[3]));
}

// The data of a PNG file of 8-bit gray or RGB, not interlaced and without transparency, or nothing
// for any other file (palettes, alpha, 16 bits, interlacing or damage).
std::optional<PngData> pngDataOf(const QByteArray& png)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // The signature and the first chunk: 4 bytes of length, 4 of type, 13 of header data and 4 of
    // checksum make 25.
    if (png.size() < 8 + 25 || std::memcmp(png.constData(), signature, 8) != 0)
        return std::nullopt;
    PngData file;
    bool header = false;
    // A chunk has 12 bytes around its data, so at least that many must remain.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = bigEndian32(png.constData() + at);
        const QByteArrayView type(png.constData() + at + 4, 4);
        const char* data = png.constData() + at + 8;
        // Compared with what is left instead of added to `at`; the loop's condition keeps the
        // difference from being negative.
        if (length > quint32(png.size() - at - 12))
            return std::nullopt;
        if (type == "IHDR") {
            if (length != 13)
                return std::nullopt;
            const int depth = uchar(data[8]), colourType = uchar(data[9]), interlace = uchar(data[12]);
            file.width = int(bigEndian32(data));
            file.height = int(bigEndian32(data + 4));
            // A width or height above the range of int turns negative here and is refused with the
            // zeros.
            if (depth != 8 || (colourType != 0 && colourType != 2) || interlace != 0 || file.width <= 0 || file.height <= 0)
                return std::nullopt;
            file.gray = colourType == 0;
            header = true;
        } else if (!header || type == "tRNS") {
            // The header has to come first. A tRNS chunk makes part of the picture transparent,
            // which the pixel data alone would not show.
            return std::nullopt;
        } else if (type == "IDAT") {
            // The compressed stream may be cut anywhere between chunks, so the pieces are joined
            // in file order.
            file.data.append(data, qsizetype(length));
        } else if (type == "IEND") {
            // Only a file that reaches its end chunk counts; one cut off earlier leaves the loop
            // and gives nothing.
            return file.data.isEmpty() ? std::nullopt : std::optional<PngData>(std::move(file));
        }
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

// ---- the engine

class PdfPaintEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass transforms, clips, opacity and gradients on to
    // this engine instead of emulating them.
    explicit PdfPaintEngine(QSizeF page) : QPaintEngine(AllFeatures), page_(page) {}

    // startPage writes the height into the page's flip and finishPage writes the size as its box,
    // so the size has to stay the same while a page is open.
    QSizeF page_;
    QString title_, creator_;
    QDateTime creationDate_;

    bool begin(QPaintDevice*) override
    {
        // One engine writes one file, so a second begin is refused.
        if (begun_)
            return false;
        begun_ = true;
        // The second line is a comment of bytes above 127, by which programs recognise the file as
        // binary.
        out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        // Object 0 is reserved by the format as the head of the free list, so real objects start
        // at 1.
        offsets_.assign(1, 0);
        // The numbers are taken now, as each page refers to the page tree and the resources long
        // before finish() writes them.
        catalog_ = newObject();
        pages_ = newObject();
        resources_ = newObject();
        startPage();
        return true;
    }

    bool end() override
    {
        // Closes the last page only; the fonts and the tables of the file are left to finish(),
        // which checks `ended_`.
        finishPage();
        ended_ = true;
        return true;
    }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Pens, brushes and the rest are only remembered here and written when something is drawn
        // with them. A clip is the exception: it changes the content at once.
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen_ = state.pen();
        if (flags & DirtyBrush)
            brush_ = state.brush();
        if (flags & DirtyTransform)
            transform_ = state.transform();
        if (flags & DirtyOpacity)
            opacity_ = state.opacity();
        if (flags & DirtyHints)
            smooth_ = state.renderHints().testFlag(QPainter::SmoothPixmapTransform);
        if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
            updateClip();
    }

    void drawPath(const QPainterPath& path) override
    {
        const bool fill = brushVisible(), stroke = penVisible();
        if (path.isEmpty() || (!fill && !stroke))
            return;
        // Has to come before setUp: under a turned matrix it opens a q, and the colours and widths
        // must be set inside it, because unplace() restores the record together with the Q.
        const Placement at = place();
        setUp(fill, stroke);
        appendPath(path, at);
        paintPath(fill, stroke, path.fillRule() == Qt::OddEvenFill);
        unplace(at);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        const bool fill = brushVisible(), stroke = penVisible();
        if (count <= 0 || (!fill && !stroke))
            return;
        // All rectangles go into one path that is painted once, so the state is set up a single
        // time for them.
        const Placement at = place();
        setUp(fill, stroke);
        for (int i = 0; i < count; ++i) {
            const QRectF& r = rects[i];
            appendPoint(QPointF(r.x(), r.y()), at);
            appendNumber(content_, r.width());
            content_ += ' ';
            appendNumber(content_, r.height());
            content_ += " re\n";
        }
        paintPath(fill, stroke, false);
        unplace(at);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        if (count <= 0 || !penVisible())
            return;
        const Placement at = place();
        setUp(false, true);
        for (int i = 0; i < count; ++i) {
            appendPoint(lines[i].p1(), at);
            content_ += "m ";
            appendPoint(lines[i].p2(), at);
            content_ += "l\n";
        }
        // One stroke operator draws all the lines gathered in the path.
        content_ += "S\n";
        unplace(at);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const bool polyline = mode == PolylineMode;
        const bool fill = !polyline && brushVisible(), stroke = penVisible();
        if (count <= 1 || (!fill && !stroke))
            return;
        const Placement at = place();
        setUp(fill, stroke);
        for (int i = 0; i < count; ++i) {
            appendPoint(points[i], at);
            content_ += i == 0 ? "m\n" : "l\n";
        }
        // A polygon is closed back to its first point; a polyline stays open and is never filled.
        if (!polyline)
            content_ += "h\n";
        paintPath(fill, stroke, mode == OddEvenMode);
        unplace(at);
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        if (pixmap.isNull())
            return;
        const QImage image = pixmap.toImage();
        const double w = image.width(), h = image.height();
        // The first tile starts before the edge by the offset within one tile: with an offset of
        // 10 it begins 10 units above or to the left, and the part outside `rect` is cut away
        // below.
        for (double y = rect.top() - std::fmod(offset.y(), h); y < rect.bottom(); y += h)
            for (double x = rect.left() - std::fmod(offset.x(), w); x < rect.right(); x += w) {
                const QRectF tile = QRectF(x, y, w, h).intersected(rect);
                // Moving the visible part back by the tile's corner gives the matching part of the
                // image.
                if (!tile.isEmpty())
                    drawImage(tile, image, tile.translated(-x, -y), Qt::AutoColor);
            }
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        if (image.isNull() || rect.isEmpty())
            return;
        const QRect whole = image.rect();
        // Widened to whole pixels, then limited to the image, so a source outside the image draws
        // nothing.
        const QRect area = source.toAlignedRect().intersected(whole);
        if (area.isEmpty())
            return;
        // The whole image is passed on without a copy, because a copy has a new cache key and
        // would have to be hashed again to be recognised.
        drawPicture(rect, imageIndexOf(area == whole ? image : image.copy(area)));
    }

    // The whole of `image`, read from the PNG file `png`, whose data becomes the picture's as it
    // is when the file allows.
    void drawPng(const QRectF& rect, const QImage& image, const QByteArray& png)
    {
        if (image.isNull() || rect.isEmpty())
            return;
        // -1 means that the file's data cannot be used as it is, so the picture is written from
        // its decoded pixels.
        const int index = pngIndexOf(image, png);
        drawPicture(rect, index >= 0 ? index : imageIndexOf(image));
    }

    void drawPicture(const QRectF& rect, int index)
    {
        const Placement at = place();
        // Set before the q, so it stays in force after the Q and the record remains right. The
        // value 1 leaves only the painter's opacity.
        setFillAlpha(1.0);
        content_ += "q ";
        appendNumber(content_, rect.width());
        content_ += " 0 0 ";
        // A picture fills the unit square with its top at 1, and the page counts downwards, so the
        // height is negative and the origin is the lower left corner. A rectangle of 100 by 50 at
        // (10, 20) gives "100 0 0 -50 10 70 cm".
        appendNumber(content_, -rect.height());
        content_ += ' ';
        appendPoint(QPointF(rect.left(), rect.bottom()), at);
        content_ += "cm /I";
        appendInt(content_, index);
        content_ += " Do Q\n";
        unplace(at);
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // Composed, as the kit's text blocks are: one character per letter with its mark.
        const QString text = item.text().normalized(QString::NormalizationForm_C);
        if (text.isEmpty())
            return;
        // Laid out again because a QTextItem offers its text and font but no glyph ids.
        QTextLayout layout(text, item.font(), paintDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough that the whole text stays on one line.
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
        if (!line.isValid())
            return;
        // The item's origin is on the baseline; the layout's top is a line's ascent above it.
        for (const QGlyphRun& run : line.glyphRuns())
            drawGlyphRun(origin - QPointF(0, line.ascent()), run, text);
    }

    void drawGlyphRun(const QPointF& position, const QGlyphRun& run, const QString& text)
    {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Each glyph needs its position; a run without glyphs, or with lists of different lengths,
        // draws nothing.
        if (glyphs.isEmpty() || positions.size() != glyphs.size())
            return;
        const QRawFont raw = run.rawFont();
        const double size = raw.pixelSize();
        if (size <= 0)
            return;
        // A face without outlines (coloured pictures of emoji) cannot be embedded: its characters
        // do not print, and are told as such.
        const bool outlined = hasOutlines(raw);
        // Noted before the return below, so the characters of a face without outlines are reported
        // as not printed.
        noteCharacters(raw, text, outlined);
        if (!outlined)
            return;
        const int faceIndex = faceIndexOf(raw);
        // The reference stays valid to the end of the run, because no other face is added before
        // then.
        Face& face = faces_[size_t(faceIndex)];
        bool unknown = false;
        for (const quint32 glyph : glyphs) {
            if (glyph >= face.used.size())
                continue;
            face.used[glyph] = true;
            unknown = unknown || !face.looked[glyph];
        }
        // Searches only when the run has a glyph not looked up before, so repeated text costs no
        // further search.
        if (unknown)
            learnCharacters(face, glyphs, text);

        const QColor color = pen_.style() == Qt::NoPen ? pen_.color() : pen_.brush().color();
        // Glyphs are painted as filled shapes, so the pen's colour becomes the fill colour.
        setFillColor(color);
        if (!inText_) {
            content_ += "BT\n";
            inText_ = true;
            // A new text object forgets the old line position, so its first run has to set a full
            // matrix.
            textLine_.reset();
        }
        // The font is text state, which outlasts the text object.
        if (faceIndex != written_.face || size != written_.fontSize) {
            // Operators cannot stand inside a glyph array, so it is closed before the font
            // changes.
            closeArray();
            content_ += "/F";
            appendInt(content_, faceIndex);
            content_ += ' ';
            appendNumber(content_, size);
            content_ += " Tf\n";
            written_.face = faceIndex;
            written_.fontSize = size;
        }
        // Widths and the numbers in a glyph array count thousandths of the font size; this turns
        // them into points.
        const double unit = size / 1000;
        // The layout's advances differ from the widths of the font by its rounding to a 64th of a
        // point, and by letter spacing: a character spacing of the typical difference (the
        // median, which the wide spaces of justified text do not move) takes most of it.
        {
            std::vector<double>& gaps = gaps_; // reused: a run is drawn for every cell of a table
            gaps.clear();
            // Only the glyphs on the run's first line are compared; a step to another line is no
            // spacing.
            for (qsizetype i = 1; i < glyphs.size() && std::abs(positions[i].y() - positions[0].y()) <= 0.001; ++i) {
                const quint32 previous = glyphs[i - 1];
                gaps.push_back(positions[i].x() - positions[i - 1].x() - (previous < face.widths.size() ? face.widths[previous] : 0) * unit);
            }
            if (!gaps.empty()) {
                // The middle value without a full sort: gaps of 0.01, 0.02 and 4.00 give 0.02, so
                // one wide space does not count.
                std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
                const double typical = gaps[gaps.size() / 2];
                // Differences up to 0.004 leave the spacing as it is. New values go in steps of
                // 0.005, so 0.0132 becomes 0.015; the rounded value is recorded, because the
                // positions below have to be computed with what the reader sees.
                if (std::abs(typical - written_.spacing) > 0.004) {
                    closeArray();
                    written_.spacing = std::round(typical / 0.005) * 0.005;
                    appendNumber(content_, written_.spacing);
                    content_ += " Tc\n";
                }
            }
        }

        // Upright runs are placed in page coordinates, others in the painter's own. An upright run
        // moves from the start of the previous one (the same offsets recur from row to row, which
        // compresses well); a turned or scaled run sets its whole matrix.
        const bool plain = transform_.type() <= QTransform::TxTranslate;
        const QPointF offset = plain ? QPointF(transform_.dx(), transform_.dy()) : QPointF();
        // Begins a glyph array at `at` and returns where the reader will really start, which may
        // differ from `at` by the rounding.
        auto startAt = [&](QPointF at) {
            closeArray();
            if (plain) {
                if (textLine_) {
                    // The step is taken from the rounded start of the previous run and textLine_
                    // moves by the rounded step, as the reader does, so rounding errors do not add
                    // up from run to run.
                    const double dx = std::round((at.x() - textLine_->x()) * 100) / 100;
                    const double dy = std::round((at.y() - textLine_->y()) * 100) / 100;
                    appendNumber(content_, dx, 2);
                    content_ += ' ';
                    // The text matrix points upwards while the page counts downwards, hence the
                    // sign: from (40, 100) to (40, 114) is written as "0 -14 Td".
                    appendNumber(content_, -dy, 2);
                    content_ += " Td [(";
                    *textLine_ += QPointF(dx, dy);
                    arrayOpen_ = true;
                    return *textLine_;
                }
                const QPointF rounded(std::round(at.x() * 100) / 100, std::round(at.y() * 100) / 100);
                // The -1 turns the glyphs upright again, since the page's own matrix mirrors them.
                content_ += "1 0 0 -1 ";
                appendNumber(content_, rounded.x(), 2);
                content_ += ' ';
                appendNumber(content_, rounded.y(), 2);
                textLine_ = rounded;
            } else {
                // The painter's matrix with its second pair negated, for the same mirroring; six
                // decimals keep long runs from drifting.
                appendNumber(content_, transform_.m11(), 6);
                content_ += ' ';
                appendNumber(content_, transform_.m12(), 6);
                content_ += ' ';
                appendNumber(content_, -transform_.m21(), 6);
                content_ += ' ';
                appendNumber(content_, -transform_.m22(), 6);
                content_ += ' ';
                const QPointF mapped = transform_.map(at);
                appendNumber(content_, mapped.x());
                content_ += ' ';
                appendNumber(content_, mapped.y());
                // After a full matrix there is no upright start to move from, so the next upright
                // run sets its own.
                textLine_.reset();
            }
            content_ += " Tm [(";
            arrayOpen_ = true;
            return plain ? *textLine_ : at;
        };
        // Each glyph goes where the layout put it: the reader advances by the glyph's width and
        // the character spacing, and a number in the array moves the next glyph when it would
        // land more than 0.035 points away (a hundredth of a millimetre: the layout's own
        // positions are rounded to a 64th of a point).
        auto moveTo = [&](double& x, double target) {
            if (std::abs(x - target) <= 0.035)
                return;
            // A positive number moves the next glyph to the left. At size 10 a unit is 0.01, so x
            // = 100.5 with a target of 100 gives 50, and x becomes 100.
            const long long adjust = std::llround((x - target) / unit);
            if (adjust == 0)
                return;
            content_ += ')';
            appendInt(content_, adjust);
            content_ += '(';
            x -= double(adjust) * unit;
        };
        double x = 0, y = 0;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF p = position + positions[i] + offset;
            // The first glyph, and each one at another height, starts a new array; glyphs on the
            // same line only need a correction.
            if (i == 0 || std::abs(p.y() - y) > 0.001) {
                const QPointF start = startAt(p);
                x = start.x();
                y = p.y();
                moveTo(x, p.x());
            } else {
                moveTo(x, p.x());
            }
            const quint32 glyph = glyphs[i];
            appendGlyph(content_, glyph);
            // Follows the reader's own advance, with the same rounded width that writeFont lists
            // for the glyph, so small differences add up here until moveTo corrects them.
            x += (glyph < face.widths.size() ? face.widths[glyph] : 0) * unit + written_.spacing;
        }
        // The array is closed but the text object stays open, so the next run can go on with a
        // short step.
        closeArray();
    }

    // ---- pages and the file

    void newPage()
    {
        // Has no effect before painting has begun or after it has ended.
        if (!begun_ || ended_)
            return;
        finishPage();
        startPage();
    }

    QByteArray finish()
    {
        if (!ended_)
            fail(QStringLiteral("The PDF was not finished"));
        // Written first, because the resources below refer to them. A face's place in faces_ is
        // the number in its /F name, so the order must be kept.
        std::vector<int> fontObjects;
        for (Face& face : faces_)
            fontObjects.push_back(writeFont(face));

        // One dictionary serves all pages, which is why the names of fonts, pictures and alphas
        // are unique across the document.
        beginObject(resources_);
        out_ += "<< /ProcSet [/PDF /Text /ImageB /ImageC]";
        // A dictionary of the objects by the names the pages use for them: the prefix and a number.
        const auto namedObjects = [this](const char* dictionary, const char* prefix, const std::vector<int>& objects) {
            if (objects.empty())
                return;
            out_ += dictionary;
            for (size_t i = 0; i < objects.size(); ++i) {
                out_ += prefix;
                appendInt(out_, qint64(i));
                out_ += ' ';
                appendReference(out_, objects[i]);
            }
            out_ += " >>";
        };
        namedObjects("\n/Font <<", " /F", fontObjects);
        namedObjects("\n/XObject <<", " /I", images_);
        if (!alphas_.isEmpty()) {
            out_ += "\n/ExtGState <<";
            // Keys from 256 are stroke alphas, the others fill alphas. A half-transparent fill of
            // 128 gives "/a128 << /ca 0.502 >>".
            for (auto it = alphas_.cbegin(); it != alphas_.cend(); ++it) {
                const bool stroke = it.key() >= 256;
                const int alpha = it.key() % 256;
                out_ += stroke ? " /A" : " /a";
                appendInt(out_, alpha);
                out_ += stroke ? " << /CA " : " << /ca ";
                appendNumber(out_, alpha / 255.0, 4);
                out_ += " >>";
            }
            out_ += " >>";
        }
        out_ += " >>\n";
        endObject();

        beginObject(pages_);
        out_ += "<< /Type /Pages /Count ";
        appendInt(out_, qint64(pageObjects_.size()));
        out_ += " /Kids [";
        for (size_t i = 0; i < pageObjects_.size(); ++i) {
            out_ += i % 10 == 0 ? "\n" : " ";
            appendReference(out_, pageObjects_[i]);
        }
        out_ += "] >>\n";
        endObject();

        const int info = newObject();
        beginObject(info);
        out_ += "<< /Producer " + textString(QStringLiteral("Merivane"));
        if (!title_.isEmpty())
            out_ += " /Title " + textString(title_);
        if (!creator_.isEmpty())
            out_ += " /Creator " + textString(creator_);
        // The characters no font here could draw, for the program to tell whoever opens the file.
        if (const QString unprinted = unprintedCharacters(); !unprinted.isEmpty())
            out_ += " " + QByteArray(unprintedKey) + ' ' + textString(unprinted);
        // Without a date set, the present moment is used, so the same document written twice
        // differs in its bytes and in the id hashed from them.
        const QDateTime created = creationDate_.isValid() ? creationDate_ : QDateTime::currentDateTime();
        // Readers parse a date from a plain literal string, which this ASCII text fits.
        out_ += " /CreationDate (" + pdfDateOf(created).toLatin1() + ')';
        out_ += " >>\n";
        endObject();

        beginObject(catalog_);
        out_ += "<< /Type /Catalog /Pages ";
        appendReference(out_, pages_);
        out_ += " >>\n";
        endObject();

        // Every number handed out by newObject() must have been written by now; the offset of one
        // that was not would still be 0.
        const qsizetype xref = out_.size();
        out_ += "xref\n0 ";
        appendInt(out_, qint64(offsets_.size()));
        out_ += "\n0000000000 65535 f \n";
        for (size_t i = 1; i < offsets_.size(); ++i) {
            char entry[24];
            // An entry is exactly 20 bytes, line end included, because readers find an object's
            // entry by multiplying its number.
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[i]));
            out_.append(entry, 20);
        }
        // Hashed from all that has been written so far, so files with the same content get the
        // same id.
        const QByteArray id = QCryptographicHash::hash(out_, QCryptographicHash::Md5).toHex();
        out_ += "trailer\n<< /Size ";
        appendInt(out_, qint64(offsets_.size()));
        out_ += " /Root ";
        appendReference(out_, catalog_);
        out_ += " /Info ";
        appendReference(out_, info);
        out_ += " /ID [<" + id + "> <" + id + ">] >>\nstartxref\n";
        appendInt(out_, xref);
        out_ += "\n%%EOF\n";
        // Hands the buffer over and leaves it empty, so only the first call returns a whole file.
        return std::exchange(out_, {});
    }

private:
    // How the painter's coordinates reach the page. Under a mere shift, dx and dy are added to
    // each point; when `wrapped`, the matrix stands in the content between q and Q and the points
    // stay as they are.
    struct Placement {
        bool wrapped = false;
        double dx = 0, dy = 0;
    };

    bool begun_ = false, ended_ = false;
    // The file so far, and the operators of the open page, which finishPage compresses into the
    // file.
    QByteArray out_, content_;
    // Start of each object in out_, by its number; 0 until beginObject is called for it.
    std::vector<qint64> offsets_;
    int catalog_ = 0, pages_ = 0, resources_ = 0;
    std::vector<int> pageObjects_;

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
    // Whether pictures are to be smoothed. It becomes part of a picture's dictionary and therefore
    // of the keys under which pictures are found again.
    bool smooth_ = false;
    // An open text object, and where its current line starts on the page
    // (none after a turned or scaled run).
    bool inText_ = false;
    bool arrayOpen_ = false; // a glyph array is open
    std::optional<QPointF> textLine_;
    std::optional<QPainterPath> clip_; // in page coordinates
    // True while the q that holds the clip still waits for its Q.
    bool clipOpen_ = false;

    // What the content stream has set, so each operator is written only when it changes: a
    // page starts with the defaults, and restoring a graphics state restores what was set when it
    // was saved.
    struct Written {
        QRgb fill = 0, stroke = 0;
        // Separate flags, because 0 is also the value of black.
        bool fillSet = false, strokeSet = false;
        int fillAlpha = 255, strokeAlpha = 255;
        // No pen has this width, so the first stroke on a page writes its own; the -1 values below
        // work the same way.
        double width = -1;
        int cap = -1, join = -1;
        double miter = -1;
        // The format's default, spelled just as setUp builds it for a solid line, so solid lines
        // write no dash at all.
        QByteArray dash = "[] 0 d";
        double spacing = 0; // character spacing
        int face = -1;
        double fontSize = -1;
    } written_, writtenAtClip_, writtenAtPlace_;

    // The characters the text asked for and those a face with outlines drew; the rest has no
    // font here and does not print.
    QSet<char32_t> asked_, printed_;
    QHash<QByteArray, bool> outlined_; // by family and style
    std::vector<std::pair<QRawFont, bool>> recentOutlines_;
    std::vector<double> gaps_;

    bool hasOutlines(const QRawFont& raw)
    {
        // The faces of the last runs, known without naming them: most runs are in a face just seen.
        for (const auto& [known, outlined] : recentOutlines_)
            if (known == raw)
                return outlined;
        const bool outlined = outlinesOf(raw);
        // The list is searched from one end to the other for each run, so it is kept to eight; the
        // entry added first goes first.
        if (recentOutlines_.size() >= 8)
            recentOutlines_.erase(recentOutlines_.begin());
        recentOutlines_.emplace_back(raw, outlined);
        return outlined;
    }

    bool outlinesOf(const QRawFont& raw)
    {
        // Asked once per family and style, as reading a font table copies it.
        const QByteArray key = raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8();
        if (const auto found = outlined_.constFind(key); found != outlined_.cend())
            return *found;
        const bool outlined = !raw.fontTable("glyf").isEmpty() || !raw.fontTable("CFF ").isEmpty();
        outlined_.insert(key, outlined);
        return outlined;
    }

    // `text` is the text of the run's line piece: a piece drawn in several faces (a fallback face
    // for the characters the first lacks) gives each run all of it, and each face marks what it has.
    void noteCharacters(const QRawFont& raw, const QString& text, bool outlined)
    {
        for (qsizetype i = 0; i < text.size();) {
            char32_t c = text[i].unicode();
            qsizetype length = 1;
            // A surrogate pair is one character and takes two steps in the text.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                length = 2;
            }
            i += length;
            // Spaces and control characters leave no mark on the page, so they never count as
            // missing. Characters already printed need no second look.
            if (printed_.contains(c) || QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control
                || QChar::category(c) == QChar::Other_Format)
                continue;
            asked_.insert(c);
            // A character stays in asked_ even when another face draws it later;
            // unprintedCharacters() subtracts the printed ones at the end.
            if (outlined && raw.supportsCharacter(c))
                printed_.insert(c);
        }
    }

public:
    QString unprintedCharacters() const
    {
        std::vector<char32_t> missing;
        for (const char32_t c : asked_)
            if (!printed_.contains(c))
                missing.push_back(c);
        // Sorted because a set has no fixed order, so the same document always gives the same
        // text.
        std::sort(missing.begin(), missing.end());
        QString text;
        for (const char32_t c : missing)
            text += QString::fromUcs4(&c, 1);
        return text;
    }

private:
    std::vector<Face> faces_;
    // The last faces with their index, so that most runs need no key built from font tables.
    std::vector<std::pair<QRawFont, int>> recentFaces_;
    QHash<QByteArray, int> faceKeys_;
    // A picture's place here is the number in its /I name.
    std::vector<int> images_; // the object of each picture
    // Finds the same QImage again without touching its pixels; the digest below finds equal
    // pictures held in different images.
    QHash<qint64, int> imageByCacheKey_;
    QHash<QByteArray, int> imageByDigest_;
    // Only the keys count. They are sorted, so the dictionary written from them does not depend on
    // the order of drawing.
    QMap<int, bool> alphas_; // alpha, plus 256 for strokes

    // -- objects

    int newObject()
    {
        offsets_.push_back(0);
        return int(offsets_.size()) - 1;
    }
    void beginObject(int number)
    {
        // Objects cannot be nested: what a dictionary refers to is written, or at least numbered,
        // before the dictionary is opened.
        offsets_[size_t(number)] = out_.size();
        appendInt(out_, number);
        out_ += " 0 obj\n";
    }
    void endObject() { out_ += "endobj\n"; }
    static void appendReference(QByteArray& out, int number)
    {
        appendInt(out, number);
        out += " 0 R";
    }
    // A Flate-compressed stream object: `dictionary` holds the entries besides /Length and
    // /Filter. Pictures are compressed at zlib's default level: the best level takes many times longer on a
    // photograph for next to nothing.
    int writeStream(const QByteArray& dictionary, const QByteArray& data, int level = Z_BEST_COMPRESSION)
    {
        return writeDeflatedStream(dictionary, deflated(data, level));
    }
    // The same for data already Flate-compressed.
    int writeDeflatedStream(const QByteArray& dictionary, const QByteArray& body)
    {
        const int number = newObject();
        beginObject(number);
        out_ += "<< ";
        out_ += dictionary;
        out_ += " /Filter /FlateDecode";
        out_ += " /Length ";
        // Counts the compressed data only, without the line end before "endstream".
        appendInt(out_, body.size());
        out_ += " >>\nstream\n";
        out_ += body;
        out_ += "\nendstream\n";
        endObject();
        return number;
    }

    // -- pages

    void startPage()
    {
        content_.clear();
        content_.reserve(64 * 1024);
        // Turns the page so that y runs down from the top edge, as in Qt: a height of 842 gives "1
        // 0 0 -1 0 842 cm".
        content_ += "1 0 0 -1 0 ";
        appendNumber(content_, page_.height());
        content_ += " cm\n";
        // Each page starts with the format's defaults; with the old record, operators the new page
        // needs would be left out.
        written_ = Written{};
        clipOpen_ = false;
        // QPainter does not report an unchanged clip again, so one that is still set is opened
        // anew on each page.
        if (clip_)
            openClip();
    }

    void finishPage()
    {
        // The text object was opened inside the clip's q, so it has to end before the Q.
        endText();
        if (clipOpen_)
            content_ += "Q\n";
        clipOpen_ = false;
        // Page contents at zlib's default level: the best level takes a fifth longer on a page of
        // text for a file a fiftieth smaller.
        const int contents = writeStream(QByteArray(), content_, Z_DEFAULT_COMPRESSION);
        content_.clear();
        const int page = newObject();
        beginObject(page);
        out_ += "<< /Type /Page /Parent ";
        appendReference(out_, pages_);
        out_ += " /MediaBox [0 0 ";
        appendNumber(out_, page_.width(), 2);
        out_ += ' ';
        appendNumber(out_, page_.height(), 2);
        out_ += "] /Resources ";
        appendReference(out_, resources_);
        out_ += " /Contents ";
        appendReference(out_, contents);
        out_ += " >>\n";
        endObject();
        pageObjects_.push_back(page);
    }

    // -- clipping

    void updateClip()
    {
        QPainter* p = painter();
        std::optional<QPainterPath> clip;
        // The painter is asked for its complete clip, mapped to page coordinates, so it stays
        // right when the transform changes afterwards.
        if (p && p->hasClipping())
            clip = p->combinedTransform().map(p->clipPath());
        if (clip == clip_)
            return;
        clip_ = std::move(clip);
        // Neither q nor Q may stand inside a text object.
        endText();
        if (clipOpen_) {
            content_ += "Q\n";
            clipOpen_ = false;
            // The Q takes colours, widths and font back to what they were before the clip, and the
            // record has to go back with them.
            written_ = writtenAtClip_;
        }
        if (clip_)
            openClip();
    }

    void openClip()
    {
        writtenAtClip_ = written_;
        content_ += "q\n";
        appendPath(*clip_, Placement{});
        // The W operator makes the path the clip, and n ends the path without painting it.
        content_ += clip_->fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
        clipOpen_ = true;
    }

    // -- drawing state

    void closeArray()
    {
        // Can be called at any time, as it does nothing unless an array is open; endText works the
        // same way for the text object.
        if (!arrayOpen_)
            return;
        content_ += ")] TJ\n";
        arrayOpen_ = false;
    }

    void endText()
    {
        if (!inText_)
            return;
        closeArray();
        content_ += "ET\n";
        inText_ = false;
    }

    Placement place()
    {
        // Paths, matrices and pictures are not allowed inside a text object.
        endText();
        // A mere shift needs no operators: it is added to each point, which also keeps the text of
        // the page short.
        if (transform_.type() <= QTransform::TxTranslate)
            return Placement{false, transform_.dx(), transform_.dy()};
        // Saved together with the q, for unplace() to restore with the Q.
        writtenAtPlace_ = written_;
        content_ += "q ";
        // An error in these factors grows with the coordinate: 0.001 too much moves a point at 800
        // by 0.8, hence six decimals.
        appendNumber(content_, transform_.m11(), 6);
        content_ += ' ';
        appendNumber(content_, transform_.m12(), 6);
        content_ += ' ';
        appendNumber(content_, transform_.m21(), 6);
        content_ += ' ';
        appendNumber(content_, transform_.m22(), 6);
        content_ += ' ';
        appendNumber(content_, transform_.dx());
        content_ += ' ';
        appendNumber(content_, transform_.dy());
        content_ += " cm\n";
        return Placement{true, 0, 0};
    }

    void unplace(const Placement& at)
    {
        if (!at.wrapped)
            return;
        content_ += "Q\n";
        written_ = writtenAtPlace_;
    }

    bool penVisible() const { return pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::NoBrush; }
    bool brushVisible() const { return brush_.style() != Qt::NoBrush; }

    static QColor colorOf(const QBrush& brush)
    {
        // A gradient is drawn in the colour of its first stop.
        if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
            return gradient->stops().constFirst().second;
        return brush.color();
    }

    // Colour and painter opacity multiply, on a scale of 0 to 255: one half of each gives 63.75,
    // rounded to 64.
    int alphaOf(const QColor& color) const { return std::clamp(int(std::lround(color.alphaF() * opacity_ * 255)), 0, 255); }

    void appendColor(const QColor& color)
    {
        appendNumber(content_, color.redF(), 3);
        content_ += ' ';
        appendNumber(content_, color.greenF(), 3);
        content_ += ' ';
        appendNumber(content_, color.blueF(), 3);
    }

    void setFillAlpha(double alpha)
    {
        const int value = std::clamp(int(std::lround(alpha * opacity_ * 255)), 0, 255);
        if (value == written_.fillAlpha)
            return;
        closeArray();
        // Notes the value, so that finish() defines the name written here.
        alphas_.insert(value, true);
        content_ += "/a";
        appendInt(content_, value);
        content_ += " gs\n";
        written_.fillAlpha = value;
    }

    void setFillColor(const QColor& color)
    {
        // The alpha is left out of the comparison, as it is set by an operator of its own.
        const QRgb rgb = color.rgb() & 0xffffff;
        if (!written_.fillSet || written_.fill != rgb) {
            closeArray();
            appendColor(color);
            content_ += " rg\n";
            written_.fill = rgb;
            written_.fillSet = true;
        }
        setFillAlpha(color.alphaF());
    }

    void setUp(bool fill, bool stroke)
    {
        // Needs place() to have ended the text already, since the operators below are written
        // without closing an array.
        if (fill)
            setFillColor(colorOf(brush_));
        if (!stroke)
            return;
        const QColor color = colorOf(pen_.brush());
        const QRgb rgb = color.rgb() & 0xffffff;
        if (!written_.strokeSet || written_.stroke != rgb) {
            appendColor(color);
            content_ += " RG\n";
            written_.stroke = rgb;
            written_.strokeSet = true;
        }
        if (const int alpha = alphaOf(color); alpha != written_.strokeAlpha) {
            // The 256 keeps a stroke alpha apart from the fill alpha of the same value.
            alphas_.insert(256 + alpha, true);
            content_ += "/A";
            appendInt(content_, alpha);
            content_ += " gs\n";
            written_.strokeAlpha = alpha;
        }
        const double width = pen_.widthF();
        if (width != written_.width) {
            appendNumber(content_, width);
            content_ += " w\n";
            written_.width = width;
        }
        // The format's numbers: 0 for flat ends, 1 for round and 2 for square. The joins below are
        // 0 for mitred, 1 for round and 2 for bevelled.
        const int cap = pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0;
        if (cap != written_.cap) {
            appendInt(content_, cap);
            content_ += " J\n";
            written_.cap = cap;
        }
        const int join = pen_.joinStyle() == Qt::RoundJoin ? 1 : pen_.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (join != written_.join) {
            appendInt(content_, join);
            content_ += " j\n";
            written_.join = join;
        }
        // The limit matters only for mitred joins, and the format allows no value under 1. The
        // record keeps the pen's own value, so the next comparison is with the pen and not with
        // the raised limit.
        if (join == 0 && pen_.miterLimit() != written_.miter) {
            appendNumber(content_, std::max(1.0, pen_.miterLimit()));
            content_ += " M\n";
            written_.miter = pen_.miterLimit();
        }
        // Built as the complete operator first and then compared as text with the last one
        // written.
        QByteArray dash = "[";
        if (pen_.style() != Qt::SolidLine) {
            // A dash pattern is given in pen widths.
            const double scale = width > 0 ? width : 1;
            // A pattern of 4 and 2 with a pen 0.5 wide gives "[2 1] 0 d".
            const QList<qreal> pattern = pen_.dashPattern();
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                if (i > 0)
                    dash += ' ';
                appendNumber(dash, pattern[i] * scale);
            }
            dash += "] ";
            appendNumber(dash, pen_.dashOffset() * scale);
        } else {
            dash += "] 0";
        }
        dash += " d";
        if (dash != written_.dash) {
            content_ += dash;
            content_ += '\n';
            written_.dash = dash;
        }
    }

    // A point on the page to a hundredth of a point; one under a turned or scaled matrix, which
    // may enlarge it, to a ten-thousandth of its unit.
    void appendPoint(const QPointF& point, const Placement& at)
    {
        const int decimals = at.wrapped ? 4 : 2;
        appendNumber(content_, point.x() + at.dx, decimals);
        content_ += ' ';
        appendNumber(content_, point.y() + at.dy, decimals);
        content_ += ' ';
    }

    // A closed rectangle that starts at element `i` (a move, then four lines back to its start,
    // the first one across) as the one operator that draws the same outline in the same turn:
    // "x y w h re", a fifth of the text. Its sides are the differences of its rounded corners, so
    // it covers the same hundredths as the lines would.
    bool appendRectangle(const QPainterPath& path, int i, const Placement& at)
    {
        // Five elements are needed, the move and four lines; fewer cannot be a closed rectangle.
        if (i + 4 >= path.elementCount())
            return false;
        QPointF p[5];
        for (int k = 0; k < 5; ++k) {
            const QPainterPath::Element e = path.elementAt(i + k);
            if (e.type != (k == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
                return false;
            p[k] = e;
        }
        // The comparison is exact: sides must run across, down, across and back. A rectangle that
        // starts downwards or is slightly turned is written as lines.
        if (p[4] != p[0] || p[1].y() != p[0].y() || p[2].x() != p[1].x() || p[3].y() != p[2].y() || p[3].x() != p[0].x())
            return false;
        const double scale = at.wrapped ? 1e4 : 1e2;
        const auto rounded = [&](double value) { return std::round(value * scale) / scale; };
        const double left = rounded(p[0].x() + at.dx), top = rounded(p[0].y() + at.dy);
        const int decimals = at.wrapped ? 4 : 2;
        appendNumber(content_, left, decimals);
        content_ += ' ';
        appendNumber(content_, top, decimals);
        content_ += ' ';
        // The difference of the rounded corners, not the rounded width: from 10.004 to 20.006
        // gives 10 and 20.01, so a width of 10.01, where the width alone would round to 10.
        appendNumber(content_, rounded(p[1].x() + at.dx) - left, decimals);
        content_ += ' ';
        appendNumber(content_, rounded(p[2].y() + at.dy) - top, decimals);
        content_ += " re\n";
        return true;
    }

    void appendPath(const QPainterPath& path, const Placement& at)
    {
        QPointF start, last;
        bool open = false;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                // A path that comes back to its start is closed, so a stroke joins at that corner
                // instead of ending in two caps.
                if (open && last == start)
                    content_ += "h\n";
                if (appendRectangle(path, i, at)) {
                    start = last = e;
                    // The rectangle operator closes itself, so no closing operator may follow.
                    open = false;
                    // Passes over the four lines just written; the loop's own step passes over the
                    // move.
                    i += 4;
                    break;
                }
                appendPoint(e, at);
                content_ += "m\n";
                start = last = e;
                open = false;
                break;
            case QPainterPath::LineToElement:
                appendPoint(e, at);
                content_ += "l\n";
                last = e;
                open = true;
                break;
            case QPainterPath::CurveToElement:
                // A curve takes three elements, two control points and its end; a path that breaks
                // off within one ends here.
                if (i + 2 >= path.elementCount())
                    return;
                appendPoint(e, at);
                appendPoint(path.elementAt(i + 1), at);
                last = path.elementAt(i + 2);
                appendPoint(last, at);
                content_ += "c\n";
                open = true;
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
        }
        // The last outline has no move after it, so it is closed here.
        if (open && last == start)
            content_ += "h\n";
    }

    void paintPath(bool fill, bool stroke, bool evenOdd)
    {
        // Callers have made sure that at least one of the two is wanted. The star selects the
        // even-odd rule.
        if (fill && stroke)
            content_ += evenOdd ? "B*\n" : "B\n";
        else if (fill)
            content_ += evenOdd ? "f*\n" : "f\n";
        else
            content_ += "S\n";
    }

    // -- images

    // The picture of a PNG file stored as the file has it, its rows' filters undone by the
    // reader (predictor 15): nothing is decoded or compressed again. Only files of 8-bit gray or
    // RGB, not interlaced, without transparency, whose size is the image's, qualify; -1 for any
    // other.
    int pngIndexOf(const QImage& image, const QByteArray& png)
    {
        // The key is doubled to leave its lowest bit for the smoothing, since the same image with
        // and without it needs two objects.
        const qint64 cacheKey = image.cacheKey() * 2 + (smooth_ ? 1 : 0);
        if (const auto found = imageByCacheKey_.constFind(cacheKey); found != imageByCacheKey_.constEnd())
            return *found;
        // Transparency needs a mask of its own, which imageIndexOf writes.
        if (image.hasAlphaChannel())
            return -1;
        const std::optional<PngData> file = pngDataOf(png);
        // A file whose size differs from the image's is not passed on, as the two may not show the
        // same picture.
        if (!file || file->width != image.width() || file->height != image.height())
            return -1;
        // The prefix keeps the hashes of files apart from those of pixels, whose keys begin with
        // the width.
        QByteArray digest = "png" + QByteArray(smooth_ ? "s" : "n");
        for (const size_t seed : {size_t(0), size_t(1)}) {
            const size_t hash = qHash(QByteArrayView(png), seed);
            digest.append(reinterpret_cast<const char*>(&hash), qsizetype(sizeof hash));
        }
        if (const auto found = imageByDigest_.constFind(digest); found != imageByDigest_.constEnd()) {
            // Remembers this image's key too, so the file need not be hashed again for it.
            imageByCacheKey_.insert(cacheKey, *found);
            return *found;
        }
        const int colours = file->gray ? 1 : 3;
        QByteArray dictionary = "/Type /XObject /Subtype /Image /Width ";
        appendInt(dictionary, file->width);
        dictionary += " /Height ";
        appendInt(dictionary, file->height);
        dictionary += file->gray ? " /BitsPerComponent 8 /ColorSpace /DeviceGray" : " /BitsPerComponent 8 /ColorSpace /DeviceRGB";
        if (smooth_)
            dictionary += " /Interpolate true";
        // The reader needs the length of a row to undo the filters: 100 pixels of RGB are 300
        // bytes, after one byte that names the row's filter.
        dictionary += " /DecodeParms << /Predictor 15 /Colors ";
        appendInt(dictionary, colours);
        dictionary += " /BitsPerComponent 8 /Columns ";
        appendInt(dictionary, file->width);
        dictionary += " >>";
        const int object = writeDeflatedStream(dictionary, file->data);
        // Taken before the object is added, so it is the object's own place in the list.
        const int index = int(images_.size());
        images_.push_back(object);
        imageByCacheKey_.insert(cacheKey, index);
        imageByDigest_.insert(digest, index);
        return index;
    }

    int imageIndexOf(const QImage& image)
    {
        const qint64 cacheKey = image.cacheKey() * 2 + (smooth_ ? 1 : 0);
        if (const auto found = imageByCacheKey_.constFind(cacheKey); found != imageByCacheKey_.constEnd())
            return *found;
        const int width = image.width(), height = image.height();
        bool alpha = false;
        QImage pixels;
        if (image.hasAlphaChannel()) {
            // A format with a fixed order of bytes, so red, green, blue and alpha can be read by
            // position.
            pixels = image.convertToFormat(QImage::Format_RGBA8888);
            // The first pixel that is not opaque ends the search. An image that has an alpha
            // channel but is opaque throughout gets no mask.
            for (int y = 0; y < height && !alpha; ++y) {
                const uchar* row = pixels.constScanLine(y);
                for (int x = 0; x < width; ++x)
                    if (row[x * 4 + 3] != 255) {
                        alpha = true;
                        break;
                    }
            }
        } else {
            pixels = image.convertToFormat(QImage::Format_RGBA8888);
        }
        // A gray image is stored with one byte per pixel instead of three.
        const bool gray = image.allGray();
        // Sized exactly for the loop below, which has to write each byte, as nothing clears them
        // beforehand.
        QByteArray colour(qsizetype(width) * height * (gray ? 1 : 3), Qt::Uninitialized);
        QByteArray mask(alpha ? qsizetype(width) * height : 0, Qt::Uninitialized);
        char* c = colour.data();
        char* m = mask.data();
        for (int y = 0; y < height; ++y) {
            const uchar* p = pixels.constScanLine(y);
            for (int x = 0; x < width; ++x, p += 4) {
                *c++ = char(p[0]);
                // In a gray image the three colours are equal, so the red byte stands for all of
                // them.
                if (!gray) {
                    *c++ = char(p[1]);
                    *c++ = char(p[2]);
                }
                if (alpha)
                    *m++ = char(p[3]);
            }
        }
        // Another image with the same pixels is the same picture. Its key is its shape and two
        // differently seeded hashes of its pixels: 128 bits that cost a fraction of a digest, which
        // took as long as the picture's compression.
        QByteArray digest = QByteArray::number(width) + 'x' + QByteArray::number(height) + (gray ? "g" : "c") + (smooth_ ? "s" : "n");
        for (const size_t seed : {size_t(0), size_t(1)}) {
            // The mask is hashed too, or images that differ only in their transparency would be
            // taken for one.
            for (const QByteArray* bytes : {&colour, &mask}) {
                const size_t hash = qHash(QByteArrayView(*bytes), seed);
                digest.append(reinterpret_cast<const char*>(&hash), qsizetype(sizeof hash));
            }
        }
        if (const auto found = imageByDigest_.constFind(digest); found != imageByDigest_.constEnd()) {
            imageByCacheKey_.insert(cacheKey, *found);
            return *found;
        }
        QByteArray size = "/Width ";
        appendInt(size, width);
        size += " /Height ";
        appendInt(size, height);
        size += " /BitsPerComponent 8";
        if (smooth_)
            size += " /Interpolate true";
        int maskObject = 0;
        // The mask is written first, because the picture refers to it and objects cannot be
        // nested.
        if (alpha)
            maskObject = writeStream("/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray", mask, Z_DEFAULT_COMPRESSION);
        QByteArray dictionary = "/Type /XObject /Subtype /Image " + size + (gray ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB");
        // 0 means no mask, as newObject() never gives out that number.
        if (maskObject) {
            dictionary += " /SMask ";
            appendReference(dictionary, maskObject);
        }
        const int object = writeStream(dictionary, colour, Z_DEFAULT_COMPRESSION);
        const int index = int(images_.size());
        images_.push_back(object);
        imageByCacheKey_.insert(cacheKey, index);
        imageByDigest_.insert(digest, index);
        return index;
    }

    // -- fonts

    int faceIndexOf(const QRawFont& font)
    {
        // A font in another size is another QRawFont, so one face can have several entries in this
        // list.
        for (const auto& [known, index] : recentFaces_)
            if (known == font)
                return index;
        const QByteArray head = font.fontTable("head");
        // The checksum and dates of the font's header tell files of the same family apart.
        const QByteArray key = font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n'
            + QByteArray::number(font.weight()) + '\n' + QByteArray::number(int(font.style())) + '\n' + head.left(36);
        // The key leaves out the size, so text of all sizes shares one face and the font is
        // embedded once.
        int index = faceKeys_.value(key, -1);
        if (index < 0) {
            index = int(faces_.size());
            faceKeys_.insert(key, index);
            faces_.push_back(makeFace(font, head));
        }
        // Kept to 32 so that the search stays short; the face itself remains in faces_.
        if (recentFaces_.size() >= 32)
            recentFaces_.erase(recentFaces_.begin());
        recentFaces_.emplace_back(font, index);
        return index;
    }

    static Face makeFace(const QRawFont& font, const QByteArray& head)
    {
        Face face;
        face.font = font;
        face.head = head;
        face.hhea = font.fontTable("hhea");
        face.os2 = font.fontTable("OS/2");
        // drawGlyphRun lets only faces with one of the two kinds of outlines through, so without
        // "glyf" it is CFF.
        face.cff = font.fontTable("glyf").isEmpty();
        face.name = postScriptName(font.fontTable("name"));
        // A font file needs some name in the PDF, and a space would end it.
        if (face.name.isEmpty())
            face.name = font.familyName().toLatin1().replace(' ', "");
        // At least 16, so a missing header table does not lead to a division by zero.
        face.unitsPerEm = std::max<int>(16, u16(head, 18));
        // Without this table the count is 0 and the arrays stay empty, which the size checks on
        // each glyph allow for.
        const int glyphCount = u16(font.fontTable("maxp"), 4);
        const QByteArray metrics = font.fontTable("hmtx");
        const int advances = u16(face.hhea, 34);
        face.widths.resize(size_t(glyphCount));
        double advance = 0;
        for (int g = 0; g < glyphCount; ++g) {
            // Fonts may store fewer advances than glyphs; the rest repeat the last one, which is
            // why `advance` lives outside the loop. An advance of 1229 at 2048 units per em gives
            // a width of 600.1.
            if (g < advances)
                advance = u16(metrics, qsizetype(g) * 4);
            // Rounded as written in the file, so positions follow what a reader computes.
            face.widths[size_t(g)] = std::round(advance * 1000 / face.unitsPerEm * 100) / 100;
        }
        face.used.assign(size_t(glyphCount), false);
        face.looked.assign(size_t(glyphCount), false);
        face.text.resize(size_t(glyphCount));
        return face;
    }

    // The characters the glyphs of a run stand for, found by looking up the run's characters in
    // the font: copy and search bring the text back out of the file.
    static void learnCharacters(Face& face, const QList<quint32>& glyphs, const QString& text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const int length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            quint32 glyph = 0;
            int count = 1;
            // Looked up one character at a time, so the glyph is known to belong to it. Glyph 0
            // stands for a missing character, and a glyph keeps the first character found for it.
            if (face.font.glyphIndexesForChars(text.constData() + i, length, &glyph, &count) && count >= 1 && glyph > 0
                && glyph < face.text.size() && face.text[glyph].isEmpty())
                face.text[glyph] = text.mid(i, length);
            i += length;
        }
        // Glyphs for which no character was found, such as ligatures, are marked as well, or each
        // run with them would search again.
        for (const quint32 glyph : glyphs)
            if (glyph < face.looked.size())
                face.looked[glyph] = true;
    }

    int writeFont(Face& face)
    {
        // Ascending ids: the width list below joins neighbours, and the name tag is hashed from
        // this order.
        std::vector<unsigned> glyphs;
        for (size_t g = 0; g < face.used.size(); ++g)
            if (face.used[g])
                glyphs.push_back(unsigned(g));
        const FontSubsetApi* api = subsetApi();
        if (!api)
            fail(QStringLiteral("Font %1 could not be loaded: the font module (MerivaneFontSubset) is missing")
                     .arg(QString::fromLatin1(face.name)));
        // The subset has to keep the glyph ids of the font, because the page contents already use
        // them.
        const QByteArray file = fontFileOf(face.font, face.cff);
        QByteArray subset;
        // A lambda without captures, so it can be passed as a plain function; the target comes
        // through `context`. Appending lets the data arrive in several pieces.
        const auto sink = [](void* context, const char* data, std::size_t size) {
            static_cast<QByteArray*>(context)->append(data, qsizetype(size));
        };
        if (!api->subset(file.constData(), size_t(file.size()), glyphs.data(), glyphs.size(), face.cff, sink, &subset))
            fail(QStringLiteral("Font %1 could not be loaded: it cannot be embedded").arg(QString::fromLatin1(face.name)));
        // A CFF subset has to become CID-keyed, so that its glyph ids can serve as character ids;
        // TrueType gets a map for that below.
        if (face.cff) {
            subset = cidKeyedCff(subset);
            if (subset.isEmpty())
                fail(QStringLiteral("Font %1 could not be loaded: it cannot be embedded").arg(QString::fromLatin1(face.name)));
        }

        // A subset is named by a tag of six capitals that follows from its glyphs.
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(face.name);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(glyphs.data()), qsizetype(glyphs.size() * sizeof(unsigned))));
        const QByteArray digest = hash.result();
        QByteArray name;
        // Each of the first six bytes of the digest is reduced to one of 26 letters, so the same
        // glyphs of a face always give the same tag.
        for (int i = 0; i < 6; ++i)
            name += char('A' + quint8(digest[i]) % 26);
        name += '+' + face.name;

        // From the font's own units to the thousandths that the descriptor uses.
        const double scale = 1000.0 / face.unitsPerEm;
        const int fontFile = face.cff ? writeStream("/Subtype /CIDFontType0C", subset)
                                      : writeStream("/Length1 " + QByteArray::number(subset.size()), subset);

        const int descriptor = newObject();
        beginObject(descriptor);
        out_ += "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
        // The four corners of the font's bounding box, stored as signed numbers from byte 36 of
        // its header.
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                out_ += ' ';
            appendNumber(out_, std::round(s16(face.head, 36 + i * 2) * scale), 0);
        }
        const int os2Version = u16(face.os2, 0);
        // The height of capitals exists from version 2 of this table; for older or shorter ones it
        // is taken as 0.7 of the ascent.
        const double capHeight = os2Version >= 2 && face.os2.size() >= 90 ? s16(face.os2, 88) : s16(face.hhea, 4) * 0.7;
        out_ += "] /ItalicAngle 0 /Ascent ";
        appendNumber(out_, std::round(s16(face.hhea, 4) * scale), 0);
        out_ += " /Descent ";
        appendNumber(out_, std::round(s16(face.hhea, 6) * scale), 0);
        out_ += " /CapHeight ";
        appendNumber(out_, std::round(capHeight * scale), 0);
        out_ += " /StemV 80 ";
        out_ += face.cff ? "/FontFile3 " : "/FontFile2 ";
        appendReference(out_, fontFile);
        out_ += " >>\n";
        endObject();

        const int cidFont = newObject();
        beginObject(cidFont);
        out_ += face.cff ? "<< /Type /Font /Subtype /CIDFontType0" : "<< /Type /Font /Subtype /CIDFontType2";
        out_ += " /BaseFont /" + name
            + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
        appendReference(out_, descriptor);
        // Only TrueType needs this entry; in the converted CFF font the ids are the glyphs' own.
        if (!face.cff)
            out_ += " /CIDToGIDMap /Identity";
        out_ += " /DW 1000 /W [";
        // Neighbouring glyphs share one list after the first id: glyphs 5, 6, 7 and 12 give a list
        // of three widths at 5 and a list of one at 12.
        for (size_t i = 0; i < glyphs.size();) {
            size_t end = i + 1;
            while (end < glyphs.size() && glyphs[end] == glyphs[end - 1] + 1)
                ++end;
            out_ += '\n';
            appendInt(out_, glyphs[i]);
            out_ += " [";
            for (size_t k = i; k < end; ++k) {
                if (k > i)
                    out_ += ' ';
                appendNumber(out_, face.widths[glyphs[k]], 2);
            }
            out_ += ']';
            i = end;
        }
        out_ += "] >>\n";
        endObject();

        // The map from glyphs back to characters, which readers use for copying and searching.
        QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<unsigned> mapped;
        // A glyph without a known character still prints but has no entry in the map.
        for (const unsigned g : glyphs)
            if (!face.text[g].isEmpty())
                mapped.push_back(g);
        // The format allows at most 100 entries in a block, so 250 glyphs make blocks of 100, 100
        // and 50.
        for (size_t i = 0; i < mapped.size(); i += 100) {
            const size_t end = std::min(mapped.size(), i + 100);
            appendInt(map, qint64(end - i));
            map += " beginbfchar\n";
            for (size_t k = i; k < end; ++k) {
                map += '<';
                appendHex4(map, mapped[k]);
                map += "> <";
                // A character beyond 16 bits gives two units here, eight hex digits.
                for (const QChar c : face.text[mapped[k]])
                    appendHex4(map, c.unicode());
                map += ">\n";
            }
            map += "endbfchar\n";
        }
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        const int toUnicode = writeStream(QByteArray(), map);

        // The object the pages name. Identity-H takes each two-byte code as the glyph's id, just
        // as appendGlyph wrote it.
        const int type0 = newObject();
        beginObject(type0);
        out_ += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
        appendReference(out_, cidFont);
        out_ += "] /ToUnicode ";
        appendReference(out_, toUnicode);
        out_ += " >>\n";
        endObject();
        return type0;
    }
};

// ---- the device

PdfWriter::PdfWriter(QSizeF pageSize) : engine_(std::make_unique<PdfPaintEngine>(pageSize)) {}

// Defined where PdfPaintEngine is complete, which the owning pointer needs in order to delete it.
PdfWriter::~PdfWriter() = default;

void PdfWriter::setPageSize(QSizeF pageSize) { engine_->page_ = pageSize; }

// Like the creator and the date, it is read only in finish(), so it can be set at any time before
// that.
void PdfWriter::setTitle(const QString& title) { engine_->title_ = title; }

void PdfWriter::setCreator(const QString& creator) { engine_->creator_ = creator; }

void PdfWriter::setCreationDate(const QDateTime& created) { engine_->creationDate_ = created; }

QString PdfWriter::unprintedCharacters() const { return engine_->unprintedCharacters(); }

QString unprintedCharactersOf(const QByteArray& pdf)
{
    // The information dictionary stands near the end, after the pages and the fonts.
    const QByteArray marker = QByteArray(unprintedKey) + QByteArrayLiteral(" <FEFF");
    // Searched from the end, so an equal sequence of bytes earlier in the file is not taken for
    // the entry.
    const qsizetype at = pdf.lastIndexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    const qsizetype end = pdf.indexOf('>', start);
    if (end < 0)
        return {};
    const QByteArray hex = QByteArray::fromHex(pdf.mid(start, end - start));
    QString text;
    // Two bytes make one UTF-16 unit. Surrogates follow each other as they were written, so pairs
    // come together again.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        text += QChar(char16_t((uchar(hex[i]) << 8) | uchar(hex[i + 1])));
    return text;
}

QString pdfDateOf(const QDateTime& moment)
{
    // "D:YYYYMMDDHHmmSS" and the offset from UTC as +HH'mm' (or Z), as the format defines dates.
    const int offset = moment.offsetFromUtc();
    // The moment's own local time, to which the offset belongs.
    QString text = QStringLiteral("D:") + moment.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (offset == 0)
        return text + u'Z';
    // The sign is written separately, so the division works on the amount: an offset of -12600
    // seconds is 210 minutes and gives -03'30'.
    const int minutes = std::abs(offset) / 60;
    return text + (offset < 0 ? u'-' : u'+') + QStringLiteral("%1'%2'").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void PdfWriter::newPage() { engine_->newPage(); }

QByteArray PdfWriter::finish() { return engine_->finish(); }

QPaintEngine* PdfWriter::paintEngine() const { return engine_.get(); }

int PdfWriter::metric(PaintDeviceMetric metric) const
{
    const QSizeF page = engine_->page_;
    switch (metric) {
    case PdmWidth:
        return std::max(1, int(std::lround(page.width())));
    case PdmHeight:
        // At least 1, even for a height of 0.
        return std::max(1, int(std::lround(page.height())));
    case PdmWidthMM:
        // From points to millimetres: 595.28 points are 210 mm.
        return int(std::lround(page.width() * 25.4 / 72));
    case PdmHeightMM:
        return int(std::lround(page.height() * 25.4 / 72));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // At 72 dots per inch one unit of the painter is one point, so coordinates and font sizes
        // need no conversion.
        return 72;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

// False for null too, as the cast then yields null.
bool isPdfWriter(const QPaintDevice* device) { return dynamic_cast<const PdfWriter*>(device) != nullptr; }

namespace {

// The PDF writer's engine, its state brought up to the painter's, when `painter` paints on a
// PdfWriter; null on any other device.
PdfPaintEngine* pdfEngineOf(QPainter& painter)
{
    auto* writer = dynamic_cast<PdfWriter*>(painter.device());
    // Also null when the painter is not painting through the writer's own engine.
    if (!writer || painter.paintEngine() != writer->paintEngine())
        return nullptr;
    auto* engine = static_cast<PdfPaintEngine*>(writer->paintEngine());
    // These calls go round QPainter's drawing functions, which would otherwise bring the engine's
    // pen, transform and clip up to date first.
    engine->syncState();
    return engine;
}

} // namespace

bool drawPdfPng(QPainter& painter, const QRectF& rect, const QImage& image, const QByteArray& png)
{
    PdfPaintEngine* engine = pdfEngineOf(painter);
    if (engine)
        engine->drawPng(rect, image, png);
    // False tells the caller that nothing was drawn, so it can draw the image in the usual way.
    return engine != nullptr;
}

bool drawPdfGlyphRun(QPainter& painter, const QPointF& position, const QGlyphRun& run, const QString& text)
{
    PdfPaintEngine* engine = pdfEngineOf(painter);
    if (engine)
        engine->drawGlyphRun(position, run, text);
    // As above, false means that the run was not drawn and is left to the caller.
    return engine != nullptr;
}

} // namespace merivane
