// Cleaning photos of stamps and signatures, read back from the PNGs the functions write.
#include "features/capture/documents/ink_image.h"

#include <QBuffer>
#include <QPainter>
#include <QtConcurrent>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::ink_detail;

namespace {

// With three equal channels the luminance is the level itself, so the tests can name luminances
// directly.
QRgb grey(int level) { return qRgb(level, level, level); }

// PNG loses nothing, so the pixels a test sets are exactly those the code under test decodes.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// JPEG has no alpha channel, hence the conversion. It also changes pixels slightly, so tests that
// use it check sizes, errors or repeatability, not colours.
QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
    return bytes;
}

// Naming the format makes this a check too: output that is not PNG leaves a null image of width 0.
// ARGB32 is not premultiplied, so faint pixels keep the colour that was stored.
QImage read(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes, "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// 100 × 100 pixels, each sampled: six rows of ink (600 pixels, so the 5th percentile is the ink),
// `probes` from the start of row 6, paper everywhere else (the 80th percentile).
QImage levelsImage(int paper, int ink, const QList<QRgb>& probes)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(grey(paper));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixel(x, y, grey(ink));
    // One probe per column, so at most 100 fit. They are few enough to leave both percentiles on
    // the plain paper and ink levels.
    for (int i = 0; i < probes.size(); ++i)
        image.setPixel(i, 6, probes[i]);
    return image;
}

// A cleaned sheet: opaque everywhere except the given columns and rows.
QImage sheetWithout(int width, int height, std::pair<int, int> emptyColumns, std::pair<int, int> emptyRows = {-1, -1})
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 255));
    // Both ranges are half-open: {40, 60} clears columns 40 to 59, and {-1, -1} clears none.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x >= emptyColumns.first && x < emptyColumns.second) || (y >= emptyRows.first && y < emptyRows.second))
                image.setPixel(x, y, 0);
    return image;
}

} // namespace

// The threshold is paper − max(28, 0.55 × (paper − ink)): 220 − 0.55 × 160 = 132, but 200 − 28 =
// 172, because 0.55 × 10 is below the floor. With t = (paper − luminance) / (paper − threshold),
// held to 0..1, the alphas follow t² × (3 − 2t). Luminance 198 on paper 220 gives t = 22 / 88 =
// 0.25, then 0.15625, then 40 of 255.
TEST(InkImage, InkAlphaFollowsTheLevelsOfPaperAndInk)
{
    struct Probe {
        int luminance;
        int alpha;
    };
    struct Case {
        const char* name;
        int paper, ink;
        double threshold;
        QList<Probe> probes;
    };
    // The probes cover both ends of the curve as well as its middle. Paper and anything lighter is
    // clear, the threshold and anything darker is opaque, and 216 gives about 0.006, which is
    // under the cut and becomes 0.
    const Case cases[] = {
        {"paper 220, p5 60: 0.55 of the way", 220, 60, 132, {{198, 40}, {154, 215}, {216, 0}, {132, 255}, {100, 255}, {220, 0}, {240, 0}}},
        {"paper 200, p5 190: the 28 floor wins", 200, 190, 172, {{199, 0}, {190, 74}, {172, 255}, {150, 255}}},
        {"paper 240, p5 40", 240, 40, 130, {{185, 128}, {230, 6}, {130, 255}, {240, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QRgb> probes;
        for (const Probe& probe : c.probes)
            probes.append(grey(probe.luminance));
        const QImage image = levelsImage(c.paper, c.ink, probes);
        const double paper = paperLuminance(image);
        EXPECT_NEAR(paper, c.paper, 1e-9);
        EXPECT_NEAR(inkThreshold(image, paper), c.threshold, 1e-9);
        // Read back from the PNG: the ink rows and their margin stay, so the probes keep their places.
        const QImage cleaned = read(InkImage::clean(png(image)));
        // The ink rows span the full width, so trimming must leave all 100 columns; otherwise the
        // pixel reads below would hit the wrong probe.
        ASSERT_EQ(cleaned.width(), 100);
        for (int i = 0; i < c.probes.size(); ++i) {
            SCOPED_TRACE(c.probes[i].luminance);
            const QRgb pixel = cleaned.pixel(i, 6);
            EXPECT_EQ(qAlpha(pixel), c.probes[i].alpha);
            if (c.probes[i].alpha == 0)
                EXPECT_EQ(pixel, 0u) << "cleared pixels are (0, 0, 0, 0)";
            else
                EXPECT_EQ(qRed(pixel), c.probes[i].luminance) << "a grey keeps its own colour";
        }
    }
}

TEST(InkImage, ColoursAreKeptStrengthenedOrMadeDark)
{
    // The sources are darker than the threshold of 132 that paper 220 and ink 60 give, so alpha is
    // 255 throughout and only the colour differs.
    struct Case {
        const char* name;
        QRgb source;
        bool keepColor;
        QRgb result;
    };
    const Case cases[] = {
        {"saturated blue is strengthened", qRgb(40, 60, 150), true, qRgba(50, 57, 188, 255)},
        {"a greyish blue (saturation 0.09) keeps its colour", qRgb(100, 100, 110), true, qRgba(100, 100, 110, 255)},
        {"without colour all ink is dark grey", qRgb(40, 60, 150), false, qRgba(24, 26, 30, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The single probe sits at column 0 of row 6, just under the ink rows.
        const QImage cleaned = read(InkImage::clean(png(levelsImage(220, 60, {c.source})), c.keepColor));
        EXPECT_EQ(cleaned.pixel(0, 6), c.result);
    }
    // Saturation is (max − min) / max, here 10 / 110. Black has a maximum of 0 and must give 0,
    // not a division by zero.
    EXPECT_NEAR(saturation(qRgb(100, 100, 110)), 0.0909, 1e-4);
    EXPECT_EQ(saturation(qRgb(0, 0, 0)), 0);
}

// The cut at 0.02 is inclusive. Without it 0.02 × 255 = 5.1 would come out as 5, the value the
// first opacity above the cut gets.
TEST(InkImage, AlphaAtTheCutIsCleared)
{
    EXPECT_EQ(alphaOf(0.02), 0);
    EXPECT_EQ(alphaOf(0.0201), 5);
    EXPECT_EQ(alphaOf(0.15625), 40);
    EXPECT_EQ(alphaOf(1), 255);
}

TEST(InkImage, SamplingStepFollowsTheSize)
{
    // An image with no more pixels than the wanted samples is read whole. 1600 × 1200 is 1,920,000
    // pixels: a step of 48 leaves 40,000 of them and a step of 96 leaves 20,000.
    EXPECT_EQ(samplingStep(100 * 100, levelSamples), 1);
    EXPECT_EQ(samplingStep(1600 * 1200, levelSamples), 48);
    EXPECT_EQ(samplingStep(1600 * 1200, scoreSamples), 96);
    QImage small(100, 100, QImage::Format_ARGB32);
    small.fill(grey(10));
    EXPECT_EQ(sample(small).size(), 10000u);
    // The colour is nearly black, so reading 255 shows that alpha is looked at before colour.
    // Otherwise cleared areas, which are stored as zeros, would count as ink.
    small.fill(qRgba(10, 10, 10, 39));
    EXPECT_EQ(sample(small).front(), 255) << "a nearly transparent pixel counts as paper";
}

TEST(InkImage, BlankPageBecomesTransparentAtStorableSize)
{
    // With no ink, both levels are 255 and the floor of 28 puts the threshold at 227, so white
    // stays fully clear. There is no content to trim to, so the whole page is scaled by 720 /
    // 1500, and 900 rows become 432.
    QImage white(1500, 900, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QImage cleaned = read(InkImage::clean(png(white)));
    EXPECT_EQ(cleaned.width(), 720);
    EXPECT_NEAR(cleaned.height(), 432, 1);
    // Stops both loops at the first wrong pixel, giving one failure instead of one for each pixel.
    bool allClear = true;
    for (int y = 0; y < cleaned.height() && allClear; ++y)
        for (int x = 0; x < cleaned.width() && allClear; ++x)
            allClear = cleaned.pixel(x, y) == 0;
    EXPECT_TRUE(allClear);
}

TEST(InkImage, ContentBoxHasAMarginInsideTheImage)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(0);
    // An empty image has no box, and trim() then returns it at full size, so callers never get an
    // image without pixels.
    EXPECT_EQ(InkImage::contentBox(image), std::nullopt);
    EXPECT_EQ(trim(image).size(), image.size());
    EXPECT_DOUBLE_EQ(stampScore(image), 1.0) << "2 × 100 / 200 and nothing filled";

    // Alpha 41 is the lowest that counts as content. The marks span columns 50 to 150 and rows 40
    // to 60; with a margin of 4 that is 46 to 154 and 36 to 64, so 109 × 29 with both ends
    // included.
    image.setPixel(50, 40, qRgba(0, 0, 0, 41));
    image.setPixel(150, 60, qRgba(0, 0, 0, 255));
    image.setPixel(199, 99, qRgba(0, 0, 0, 40)); // not opaque
    // margin max(4, round(0.04 × 100)) = 4
    EXPECT_EQ(InkImage::contentBox(image), (ContentBox {46, 36, 109, 29}));
    // The content now starts at column 1 and row 1, so a margin of 6 would begin at −5 and is cut
    // to 0. The far ends are 150 + 6 and 60 + 6, which gives 157 × 67.
    image.setPixel(1, 1, qRgba(0, 0, 0, 255));
    // margin round(0.04 × 149) = 6, clipped at the edges
    EXPECT_EQ(InkImage::contentBox(image), (ContentBox {0, 0, 157, 67}));
}

// A gap holds its middle, whether it runs through columns, and its width: columns 40 to 59 give
// 50, true, 20. Rows 30 to 48 give 39, since (30 + 49) / 2 is rounded down.
TEST(InkImage, WidestGapLiesInsideTheZoneAndIsWideEnough)
{
    struct Case {
        const char* name;
        QImage sheet;
        std::optional<Gap> gap;
    };
    // A band that touches the 12 % or 88 % line is refused, however wide it is. The 3 % is
    // measured along the band's own direction: 29 empty rows would be plenty for a width of 100,
    // but a height of 1000 asks for 30.
    const Case cases[] = {
        {"a band of columns", sheetWithout(100, 100, {40, 60}), Gap {50, true, 20}},
        {"a band of rows", sheetWithout(100, 100, {-1, -1}, {30, 49}), Gap {39, false, 19}},
        {"equal widths: columns first", sheetWithout(100, 100, {40, 60}, {30, 50}), Gap {50, true, 20}},
        {"starting exactly at 12 %", sheetWithout(100, 100, {12, 30}), std::nullopt},
        {"ending exactly at 88 %", sheetWithout(100, 100, {70, 88}), std::nullopt},
        {"narrower than 3 %", sheetWithout(100, 100, {50, 52}), std::nullopt},
        {"the widest row band is too narrow for its height", sheetWithout(100, 1000, {50, 52}, {400, 429}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widestGap(c.sheet), c.gap);
    }
    // A column holding 0.4 % of its length in ink still counts as empty; one pixel more does not.
    QImage tall = sheetWithout(100, 250, {40, 60});
    // One pixel in a column of 250 is exactly 0.4 %, so a speck of dust does not close the gap.
    tall.setPixel(45, 0, qRgba(0, 0, 0, 255));
    EXPECT_EQ(widestGap(tall), (Gap {50, true, 20}));
    tall.setPixel(45, 1, qRgba(0, 0, 0, 255));
    // With 0.8 % column 45 is no longer empty and splits the band into 40 to 44 and 46 to 59. The
    // wider part wins: 14 columns around (46 + 60) / 2 = 53.
    EXPECT_EQ(widestGap(tall), (Gap {53, true, 14}));
}

TEST(InkImage, SplitSheetTellsTheStampFromTheSignature)
{
    QImage sheet(700, 350, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        // The smoothing makes the partly covered pixels that the check of the soft edge at the end
        // depends on.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 60, 170));
        // The disc covers columns 50 to 250 and the line starts at 430, so a wide empty band lies
        // well inside the zone and decides the cut.
        painter.drawEllipse(QPoint(150, 175), 100, 100);
        painter.setPen(QPen(QColor(20, 20, 20), 3));
        painter.drawLine(430, 220, 660, 130);
    }
    const SheetSplit split = InkImage::splitSheet(png(sheet));
    const QImage stamp = read(split.stamp);
    const QImage signature = read(split.signature);
    // 8 is the margin, 0.04 × 200, on both sides. The tolerance leaves room for the smoothed rim.
    EXPECT_NEAR(stamp.width(), 200 + 2 * 8, 4) << "the round mark with its margin";
    const QRgb centre = stamp.pixel(stamp.width() / 2, stamp.height() / 2);
    EXPECT_GT(qBlue(centre), qRed(centre)) << "the stamp keeps its colour";
    EXPECT_GT(signature.width(), signature.height());
    QSet<int> alphas;
    for (int y = 0; y < signature.height(); ++y)
        for (int x = 0; x < signature.width(); ++x)
            if (const QRgb pixel = signature.pixel(x, y); qAlpha(pixel) > 0) {
                // The mask drops the alpha. 0x181A1E is (24, 26, 30), the dark grey of cleaning
                // without colour, so the signature varies in opacity only.
                ASSERT_EQ(pixel & 0x00FFFFFF, 0x00181A1Eu);
                alphas.insert(qAlpha(pixel));
            }
    EXPECT_GT(alphas.size(), 2) << "the signature keeps its soft edge";
}

TEST(InkImage, SplitWithoutAGapHalvesTheSheetAndPrefersTheFirstPart)
{
    // After a cut in the middle both marks have the same place and size in their halves: 260 − 200
    // = 60 and 400 − 300 = 100. Their scores are therefore equal and only the order can decide.
    struct Case {
        const char* name;
        QSize size;
        QRect first, second; // two equal marks at the same place in their halves
    };
    const Case cases[] = {
        {"square: left and right halves", {400, 400}, {60, 160, 80, 80}, {260, 160, 80, 80}},
        {"portrait: top and bottom halves", {300, 600}, {110, 100, 80, 80}, {110, 400, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage sheet(c.size, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        // A thin line along one edge keeps every band across the cut from being empty: no gap.
        QPainter painter(&sheet);
        painter.fillRect(c.first, QColor(200, 20, 20));
        painter.fillRect(c.second, QColor(20, 20, 200));
        const bool landscape = c.size.width() >= c.size.height();
        // Two pixels across at most 400 are at least 0.5 %, over the 0.4 % that still counts as
        // empty. The line also runs the full length of the sheet, so trimming cannot move the
        // middle.
        painter.fillRect(landscape ? QRect(0, 0, c.size.width(), 2) : QRect(0, 0, 2, c.size.height()), Qt::black);
        // Painting must be finished before the image is read or copied; the painter would
        // otherwise still be active on it.
        painter.end();
        // widestGap() goes by opacity, so it needs the cleaned image. splitSheet() below starts
        // from the raw sheet and cleans it itself.
        const QImage cleaned = InkImage::cleanImage(sheet);
        EXPECT_EQ(widestGap(cleaned), std::nullopt);
        const QImage stamp = read(InkImage::splitSheet(png(sheet)).stamp);
        int red = 0, blue = 0;
        for (int y = 0; y < stamp.height(); ++y)
            for (int x = 0; x < stamp.width(); ++x) {
                // Each comparison adds 0 or 1. The limits leave room for the strengthened colours
                // and keep the black line out of both counts.
                red += qRed(stamp.pixel(x, y)) > 200 && qBlue(stamp.pixel(x, y)) < 60;
                blue += qBlue(stamp.pixel(x, y)) > 200 && qRed(stamp.pixel(x, y)) < 60;
            }
        // The exact count shows that the mark came through whole and was not scaled.
        EXPECT_EQ(red, 80 * 80) << "equal scores: the first part is the stamp";
        EXPECT_EQ(blue, 0);
    }
}

TEST(InkImage, NormalizeOnlyScalesAndReencodes)
{
    QImage small(300, 200, QImage::Format_ARGB32);
    // A half transparent green would be changed by cleaning; here alpha, colour and size all come
    // back as they were.
    small.fill(qRgba(10, 200, 30, 128));
    const QImage kept = read(InkImage::normalize(png(small)));
    EXPECT_EQ(kept.size(), QSize(300, 200));
    EXPECT_EQ(kept.pixel(5, 5), qRgba(10, 200, 30, 128));
    QImage large(1440, 2880, QImage::Format_RGB32);
    large.fill(Qt::red);
    // The longer side is brought to 720, so both sides shrink to a quarter. Images that already
    // fit, like the one above, are not enlarged.
    EXPECT_EQ(read(InkImage::normalize(jpeg(large))).size(), QSize(360, 720));
}

TEST(InkImage, BadInputIsNoImage)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QByteArray whole = jpeg(photo);
    QByteArray noise(4096, Qt::Uninitialized);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a truncated JPEG", whole.left(whole.size() / 2)},
        {"random bytes", noise},
        {"nothing", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // decode() reports bad input by returning nothing, while the functions built on it throw.
        EXPECT_EQ(InkImage::decode(c.bytes), std::nullopt);
        EXPECT_THROW(InkImage::clean(c.bytes), InkFormatError);
        EXPECT_THROW(InkImage::normalize(c.bytes), InkFormatError);
        EXPECT_THROW(InkImage::splitSheet(c.bytes), InkFormatError);
    }
    // EXPECT_THROW cannot look at the message, so the call is made once more. That it throws at
    // all was already checked in the loop.
    try {
        InkImage::clean(noise);
    } catch (const InkFormatError& error) {
        EXPECT_EQ(error.message(), "not an image");
    }
    // Proves that the uncut file decodes, so the failure of its first half is due to the cut.
    EXPECT_TRUE(InkImage::decode(whole).has_value());
}

// A small JPEG whose frame header (SOF0) is made to declare `width` × `height`: a few kilobytes
// that ask the decoder for a huge picture.
QByteArray jpegDeclaring(int width, int height)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray bytes = jpeg(small);
    // After the marker come two bytes of length and one of precision, so the height starts at
    // offset 5 and the width at offset 7.
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("FFC0"));
    EXPECT_GE(frame, 0);
    // Both sizes are stored high byte first in 16 bits: 10000 is 0x2710 and becomes 0x27, 0x10.
    // Values above 65535 would be cut off.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

TEST(InkImage, TheHeaderDecidesTheSizeOfTheDecodingBeforeAnyPixel)
{
    using ink_detail::decideDecoding;
    using Verdict = ink_detail::Decoding::Verdict;
    // A side of 0 asks for the whole picture. An empty scaled size in the result means that no
    // reduction is requested.
    struct Case {
        const char* name;
        QSize declared;
        bool jpeg;
        int side;
        Verdict verdict;
        QSize scaled;
    };
    // 6000 × 4000 is within the budget for whole decoding and 10000 × 10000 is not, unless a JPEG
    // can be reduced while decoding. 12000 × 3000 at side 720 is scaled by 0.06 to 720 × 180.
    // 60000 × 60000 is refused even though it could be reduced, and a missing size is no reason to
    // refuse.
    const Case cases[] = {
        {"a large JPEG comes at the size the step needs", {10000, 10000}, true, 1600, Verdict::decode, {1600, 1600}},
        {"a long one keeps its shape", {12000, 3000}, true, 720, Verdict::decode, {720, 180}},
        {"a small JPEG comes whole", {800, 600}, true, 1600, Verdict::decode, {}},
        {"a JPEG wanted whole within the budget", {6000, 4000}, true, 0, Verdict::decode, {}},
        {"a JPEG wanted whole beyond it", {10000, 10000}, true, 0, Verdict::tooLarge, {}},
        {"a picture that cannot be decoded smaller, within the budget", {6000, 4000}, false, 1600, Verdict::decode, {}},
        {"one beyond it", {10000, 10000}, false, 1600, Verdict::tooLarge, {}},
        {"more than any picture taken", {60000, 60000}, true, 1600, Verdict::tooLarge, {}},
        {"no size in the header", {}, false, 1600, Verdict::decode, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ink_detail::Decoding decoding = decideDecoding(c.declared, c.jpeg, c.side);
        EXPECT_EQ(decoding.verdict, c.verdict);
        EXPECT_EQ(decoding.scaledSize, c.scaled);
    }
}

TEST(InkImage, AHugeDeclaredPictureIsDecodedSmallOrRefusedAsTooLarge)
{
    // 1.6 KB that declare 100 megapixels: decoded at the cleaning's working size, never whole.
    const QByteArray declaring = jpegDeclaring(10000, 10000);
    ASSERT_LT(declaring.size(), 4096);
    const std::optional<QImage> working = InkImage::decode(declaring, ink_detail::workingSide);
    ASSERT_TRUE(working.has_value());
    EXPECT_EQ(working->size(), QSize(1600, 1600));
    // The same bytes passed one step earlier; only the missing side makes the difference.
    EXPECT_EQ(InkImage::decode(declaring), std::nullopt) << "whole it would be too large";
    EXPECT_LE(read(InkImage::normalize(declaring)).width(), ink_detail::outputSide);

    // (a PNG gives its size only with more than its header, so only JPEG headers are tried here)
    for (const QByteArray& huge : {jpegDeclaring(20000, 20000), jpegDeclaring(12000, 9000)}) {
        // These are beyond what even a reduced JPEG may declare: 12000 × 9000 is 108 megapixels,
        // just above the 100 accepted before. They get an error of their own, apart from the one
        // for bytes that are no image.
        EXPECT_EQ(InkImage::decode(huge, ink_detail::workingSide), std::nullopt);
        EXPECT_THROW(InkImage::clean(huge), InkTooLargeError);
        EXPECT_THROW(InkImage::splitSheet(huge), InkTooLargeError);
    }
}

TEST(InkImage, CleaningOnManyThreadsGivesTheSameBytes)
{
    QList<QByteArray> sources;
    for (int i = 0; i < 4; ++i) {
        // Size, colour and shape differ from picture to picture, so a result mixed up between
        // threads cannot match by chance.
        QImage image(600 + 40 * i, 400, QImage::Format_RGB32);
        image.fill(QColor(235, 232, 225));
        QPainter painter(&image);
        painter.setPen(QPen(QColor(20 + 30 * i, 40, 120), 4));
        painter.drawEllipse(QPoint(200 + 20 * i, 200), 90, 60 + 10 * i);
        painter.end();
        sources.append(jpeg(image));
    }
    // The expected bytes are made first, on this thread alone, before anything runs in parallel.
    QList<QByteArray> oneByOne;
    for (const QByteArray& source : sources)
        oneByOne.append(InkImage::clean(source));
    QList<QFuture<QByteArray>> running;
    for (const QByteArray& source : sources)
        running.append(QtConcurrent::run([source] { return InkImage::clean(source); }));
    // result() waits for its thread. Comparing the encoded bytes is stricter than comparing
    // pixels, as it covers the PNG writing too.
    for (int i = 0; i < running.size(); ++i)
        EXPECT_EQ(running[i].result(), oneByOne[i]);
}
