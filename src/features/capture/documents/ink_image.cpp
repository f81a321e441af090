/*
 * Turns a picture of ink on paper into PNG ink on transparency, and cuts a sheet bearing a stamp
 * and a signature into two. Bytes pass through decodeOrFail, which judges the header before any
 * pixels are decoded; cleanImage then measures the paper's brightness and turns each pixel's
 * darkness into alpha. The result is trimmed, scaled down and encoded. splitSheet continues from
 * the cleaned picture, cutting it at the widest empty band and scoring the halves to tell stamp
 * from signature. Apart from the reader's allocation limit, set once, no state is kept between
 * calls.
 */
#include "features/capture/documents/ink_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace merivane {

InkFormatError::InkFormatError()
    : AppException(QStringLiteral("not an image"))
{
}

InkTooLargeError::InkTooLargeError()
    : AppException(QStringLiteral("the picture is too large"))
{
}

namespace ink_detail {

namespace {

// Halves go away from zero: 127.5 becomes 128.
int roundHalfAway(double value) { return int(std::lround(value)); }

// Clamped before rounding, so a boosted channel cannot wrap: 240 × 1.25 = 300 becomes 255.
int clampToByte(double value) { return roundHalfAway(std::clamp(value, 0.0, 255.0)); }

bool isOpaque(QRgb pixel) { return qAlpha(pixel) > opaqueAlphaAbove; }

// Picks by index from ascending samples.
double atShare(const std::vector<double>& sorted, double share)
{
    // `sorted` must not be empty, which both callers check first: the upper bound would be -1,
    // below the lower one. With 10 samples a share of 0.8 picks index 8, the ninth darkest.
    const auto index = std::clamp<qint64>(qint64(std::floor(share * double(sorted.size()))), 0, qint64(sorted.size()) - 1);
    return sorted[size_t(index)];
}

double paperOf(const std::vector<double>& sorted) { return sorted.empty() ? 255 : atShare(sorted, paperPercentile); }

// The luminance at and below which a pixel is full ink. With paper 240 and a 5th percentile of 40
// it is 240 - 200 × 0.55 = 130. On a faint sheet with a 5th percentile of 220 the first term gives
// 229, so the least distance wins: 240 - 28 = 212.
double thresholdOf(const std::vector<double>& sorted, double paper)
{
    if (sorted.empty())
        return paper - thresholdWithoutSamples;
    const double p5 = atShare(sorted, inkPercentile);
    return std::min(paper - (paper - p5) * thresholdPosition, paper - leastThresholdDistance);
}

std::vector<double> sortedSamples(const QImage& image)
{
    std::vector<double> values = sample(image);
    std::sort(values.begin(), values.end());
    return values;
}

// The widest run of empty lines of one orientation, if it beats `best`. `opaque[i]` counts the
// opaque pixels of line i, each line `length` pixels long.
void findRun(const std::vector<int>& opaque, int length, bool columns, std::optional<Gap>& best)
{
    const int count = int(opaque.size());
    const double emptyAtMost = emptyLineShare * length;
    int start = -1;
    // The loop goes one step past the last line, so a run that reaches the end is closed as well.
    for (int line = 0; line <= count; ++line) {
        const bool empty = line < count && double(opaque[size_t(line)]) <= emptyAtMost;
        if (empty) {
            if (start < 0)
                start = line;
            continue;
        }
        if (start >= 0) {
            const int width = line - start;
            if (start > gapZoneFrom * count && line < gapZoneTo * count && (!best || width > best->width))
                best = Gap {start + width / 2, columns, width};
        }
        start = -1;
    }
}

QImage part(const QImage& image, const QRect& rect) { return image.copy(rect); }

} // namespace

// At least 1, or the sampling loops would not advance. 1,920,000 pixels for 40,000 samples give a
// step of 48.
int samplingStep(qint64 pixels, int samples) { return std::max(1, roundHalfAway(double(pixels) / samples)); }

// Only the longer side is set and the other follows the proportions: 4000 × 3000 at 1600 becomes
// 1600 × 1200. A picture is never enlarged.
QImage downscale(const QImage& image, int longestSide)
{
    if (longestSide >= std::max(image.width(), image.height()))
        return image;
    if (image.width() < image.height())
        return image.scaledToHeight(longestSide, Qt::SmoothTransformation);
    return image.scaledToWidth(longestSide, Qt::SmoothTransformation);
}

// The pixel loops read scan lines as QRgb, which holds only for this four-byte layout; every image
// goes through here before such a loop.
QImage toRgba(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The weights add up to 1, so the result stays on the 0 to 255 scale of the channels.
double luminance(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

std::vector<double> sample(const QImage& source)
{
    const QImage image = toRgba(source);
    const qint64 width = image.width();
    const qint64 pixels = width * image.height();
    std::vector<double> values;
    // Leaves before the loop, which divides by the width.
    if (pixels == 0)
        return values;
    const int step = samplingStep(pixels, levelSamples);
    values.reserve(size_t(pixels / step + 1));
    for (qint64 at = 0; at < pixels; at += step) {
        const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(int(at / width)))[at % width];
        // Colour under near-transparency says nothing about the paper: a transparent black pixel
        // would otherwise read as the darkest ink.
        values.push_back(qAlpha(pixel) < paperAlphaBelow ? 255.0 : luminance(pixel));
    }
    return values;
}

// This and inkThreshold each sample and sort the image anew; cleanImage sorts once and uses the
// same sums on the one list.
double paperLuminance(const QImage& image) { return paperOf(sortedSamples(image)); }

double inkThreshold(const QImage& image, double paper) { return thresholdOf(sortedSamples(image), paper); }

int alphaOf(double a) { return a <= clearedAlphaFraction ? 0 : roundHalfAway(a * 255); }

double saturation(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    // Pure black has no highest channel to divide by and counts as colourless. (200, 100, 150)
    // gives 100 / 200 = 0.5.
    return high == 0 ? 0 : double(high - low) / high;
}

// Counts the opaque pixels of every column and row in one pass, then lets findRun look at the
// columns first and the rows second, so columns win a tie.
std::optional<Gap> widestGap(const QImage& source)
{
    const QImage image = toRgba(source);
    const int width = image.width(), height = image.height();
    std::vector<int> byColumn(size_t(width), 0), byRow(size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (isOpaque(line[x])) {
                ++byColumn[size_t(x)];
                ++byRow[size_t(y)];
            }
    }
    std::optional<Gap> best;
    findRun(byColumn, height, true, best);
    findRun(byRow, width, false, best);
    // A band narrower than 3% of the side it crosses is no gap: in a picture 1000 wide it takes at
    // least 30 empty columns.
    if (!best || best->width < leastGapShare * (best->columns ? width : height))
        return std::nullopt;
    return best;
}

// Twice the ratio of the short side to the long one, plus the share of opaque samples, so at most
// 3. A 300 × 300 part half filled scores 2.5; a 600 × 200 part filled to a tenth scores about
// 0.77.
double stampScore(const QImage& source)
{
    if (source.width() == 0 || source.height() == 0)
        return 0;
    const QImage image = toRgba(source);
    const qint64 width = image.width();
    const qint64 pixels = width * image.height();
    const int step = samplingStep(pixels, scoreSamples);
    qint64 all = 0, opaque = 0;
    for (qint64 at = 0; at < pixels; at += step) {
        ++all;
        if (isOpaque(reinterpret_cast<const QRgb*>(image.constScanLine(int(at / width)))[at % width]))
            ++opaque;
    }
    const double fill = all == 0 ? 0 : double(opaque) / double(all);
    return squarenessWeight * std::min(image.width(), image.height()) / std::max(image.width(), image.height()) + fill;
}

// Replaces the colour in place and keeps each pixel's alpha, so the soft edge of the strokes
// survives. Fully transparent pixels stay as they are.
void darken(QImage& image)
{
    image = toRgba(image);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0)
                line[x] = (inkColour & 0x00FFFFFF) | (QRgb(qAlpha(line[x])) << 24);
    }
}

// An image without an opaque pixel comes back whole, since there is no box to cut to.
QImage trim(const QImage& image)
{
    const std::optional<ContentBox> box = InkImage::contentBox(image);
    return box ? part(image, QRect(box->left, box->top, box->width, box->height)) : image;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failed write gives empty bytes, not an exception.
    if (!writer.write(image))
        return {};
    return bytes;
}

Decoding decideDecoding(QSize declared, bool scalable, int longestSide)
{
    Decoding decoding;
    // Without a declared size the verdict stays `decode`; decodeOrFail then checks the size of the
    // decoded picture.
    if (!declared.isValid())
        return decoding;
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > maxPixels) {
        decoding.verdict = Decoding::Verdict::tooLarge;
        return decoding;
    }
    // A 12000 × 6000 picture has 72 million pixels. As a JPEG wanted at 1600 it is decoded at 1600
    // × 800; in a format that cannot scale it exceeds the 40 million and is refused.
    const bool larger = longestSide > 0 && std::max(declared.width(), declared.height()) > longestSide;
    if (larger && scalable) {
        // A very thin picture would lose its short side: 20000 × 5 at 1600 scales to a height of
        // 0, which is raised to 1.
        decoding.scaledSize = declared.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        return decoding;
    }
    if (pixels > maxWholePixels)
        decoding.verdict = Decoding::Verdict::tooLarge;
    return decoding;
}

} // namespace ink_detail

using namespace ink_detail;

namespace {

// A JPEG cut short still decodes (its missing rows grey), so its end marker is looked for first.
bool endsLikeJpeg(const QByteArray& bytes)
{
    const qsizetype end = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
    return end >= 0;
}

// The picture at most `longestSide` long (0: whole), or InkFormatError / InkTooLargeError.
QImage decodeOrFail(const QByteArray& bytes, int longestSide)
{
    // Enough for the largest picture decoded whole (40 megapixels in four bytes each) with a copy,
    // set once for the whole program before any reader runs.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(512); });
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, so a photo taken sideways stands upright. A
    // quarter turn swaps the sides but leaves the longer one's length, so the size limit still
    // fits.
    reader.setAutoTransform(true);
    // The format is recognised from the content, as no file name is given; it is empty when no
    // reader knows the bytes.
    const QByteArray format = reader.format();
    if (format.isEmpty())
        throw InkFormatError();
    // Decided from the header, before a single pixel is decoded: a few bytes may declare a huge picture.
    const Decoding decoding = decideDecoding(reader.size(), format == "jpeg", longestSide);
    if (decoding.verdict == Decoding::Verdict::tooLarge)
        throw InkTooLargeError();
    if (format == "jpeg" && !endsLikeJpeg(bytes))
        throw InkFormatError();
    if (decoding.scaledSize.isValid())
        reader.setScaledSize(decoding.scaledSize);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw InkFormatError();
    // A header that gave no size is judged by what came out.
    if (qint64(image.width()) * image.height() > maxWholePixels)
        throw InkTooLargeError();
    return toRgba(image);
}

} // namespace

// The form of decodeOrFail that does not throw its own errors: both the format and the size error
// become an empty result. Other exceptions pass through.
std::optional<QImage> InkImage::decode(const QByteArray& bytes, int longestSide)
{
    try {
        return decodeOrFail(bytes, longestSide);
    } catch (const AppException&) {
        return std::nullopt;
    }
}

QByteArray InkImage::normalize(const QByteArray& bytes)
{
    // The reader scales only JPEGs while decoding, so downscale brings the other formats to size.
    return encodePng(downscale(decodeOrFail(bytes, outputSide), outputSide));
}

QByteArray InkImage::clean(const QByteArray& bytes, bool keepColor)
{
    return encodePng(cleanImage(decodeOrFail(bytes, workingSide), keepColor));
}

// Alpha rises along a smooth curve from the paper's brightness down to the threshold. With paper
// 240 and threshold 130 the span is 110: luminance 185 gives e = 0.5 and alpha 128, 130 or darker
// gives 255, and 235 falls under the 0.02 cut and is cleared.
QImage InkImage::cleanImage(const QImage& image, bool keepColor)
{
    const QImage copy = toRgba(downscale(image, workingSide));
    const std::vector<double> levels = sortedSamples(copy);
    const double paper = paperOf(levels);
    const double threshold = thresholdOf(levels, paper);
    const double span = paper - threshold; // at least 28: the threshold lies that far below the paper

    QImage ink(copy.size(), QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb pixel = from[x];
            const double e = std::clamp((paper - luminance(pixel)) / span, 0.0, 1.0);
            const int alpha = alphaOf(e * e * (3 - 2 * e));
            if (alpha == 0) {
                // Must be written: a new QImage starts with undefined pixels.
                to[x] = 0;
                continue;
            }
            // Coloured ink is strengthened in red and blue and slightly weakened in green: (100,
            // 60, 160) has a saturation of 0.625 and becomes (125, 57, 200). Greyish ink keeps its
            // channels.
            if (!keepColor)
                to[x] = (inkColour & 0x00FFFFFF) | (QRgb(alpha) << 24);
            else if (saturation(pixel) > saturatedAbove)
                to[x] = qRgba(clampToByte(qRed(pixel) * 1.25), clampToByte(qGreen(pixel) * 0.95), clampToByte(qBlue(pixel) * 1.25), alpha);
            else
                to[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
        }
    }
    // Trimmed before scaling, so the 720 pixels are spent on the ink and not on blank sheet.
    // Smooth scaling may return another pixel format, hence the last conversion.
    return toRgba(downscale(trim(ink), outputSide));
}

SheetSplit InkImage::splitSheet(const QByteArray& bytes)
{
    const QImage sheet = cleanImage(decodeOrFail(bytes, workingSide));
    const int width = sheet.width(), height = sheet.height();
    QRect first, second;
    if (const std::optional<Gap> gap = widestGap(sheet)) {
        first = gap->columns ? QRect(0, 0, gap->line, height) : QRect(0, 0, width, gap->line);
        second = gap->columns ? QRect(gap->line, 0, width - gap->line, height) : QRect(0, gap->line, width, height - gap->line);
    } else if (width >= height) {
        first = QRect(0, 0, width / 2, height);
        // The second half takes the odd column: 701 splits into 350 and 351.
        second = QRect(width / 2, 0, width - width / 2, height);
    } else {
        first = QRect(0, 0, width, height / 2);
        second = QRect(0, height / 2, width, height - height / 2);
    }
    // Trimmed before scoring, so the score measures the shape of the ink and not that of the half
    // sheet.
    QImage one = trim(part(sheet, first));
    QImage other = trim(part(sheet, second));
    // With equal scores the left or upper part is the stamp.
    const bool firstIsStamp = stampScore(one) >= stampScore(other);
    QImage stamp = firstIsStamp ? std::move(one) : std::move(other);
    QImage signature = firstIsStamp ? std::move(other) : std::move(one);
    darken(signature);
    return {encodePng(signature), encodePng(stamp)};
}

std::optional<ContentBox> InkImage::contentBox(const QImage& source)
{
    const QImage image = toRgba(source);
    // The bounds start inside out, so the first opaque pixel sets all four; maxX still at -1
    // afterwards means there was none.
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isOpaque(line[x])) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    }
    if (maxX < 0)
        return std::nullopt;
    // Ink over columns 100 to 300 and rows 50 to 150 gets a margin of 200 × 0.04 = 8. The box then
    // covers columns 92 to 308 and rows 42 to 158, which is 217 × 117, as both ends are included.
    // Near an edge the margin is cut off.
    const int margin = std::max(leastBoxMargin, roundHalfAway(boxMarginShare * std::max(maxX - minX, maxY - minY)));
    const int left = std::max(0, minX - margin), top = std::max(0, minY - margin);
    const int right = std::min(maxX + margin, image.width() - 1), bottom = std::min(maxY + margin, image.height() - 1);
    return ContentBox {left, top, right - left + 1, bottom - top + 1};
}

} // namespace merivane
