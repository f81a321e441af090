#pragma once
// InkImage: a photo or scan of a stamp or signature on paper made into a PNG of the ink alone (the
// paper transparent, the ink's edge soft, cut down to what is on it); one sheet bearing both split
// into the two; any picture brought to a storable size. Bytes in, bytes out, no state: every
// function is safe on any thread.
#include "core/async/errors.h"

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

namespace merivane {

// What every function that decodes throws for bytes that are no readable picture.
class InkFormatError : public AppException {
public:
    InkFormatError();
};

// What they throw for a picture whose header declares more pixels than they decode (see
// ink_detail::maxPixels and maxWholePixels); nothing of it is decoded.
class InkTooLargeError : public AppException {
public:
    InkTooLargeError();
};

// A rectangle inside an image: left column, top row, width and height.
struct ContentBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ContentBox&) const = default;
};

struct SheetSplit {
    QByteArray signature; // PNG, the ink darkened
    QByteArray stamp;     // PNG, its colours kept
};

class InkImage {
public:
    // The picture in 8-bit RGBA, or none for bytes that do not decode: an unknown format, a
    // truncated file, or one too large (decideDecoding). With `longestSide`, a larger picture comes
    // at most that long on its longer side, a JPEG decoded straight at that size.
    static std::optional<QImage> decode(const QByteArray& bytes, int longestSide = 0);
    // Scaled down to at most 720 on the longer side and written as PNG; nothing else changes.
    static QByteArray normalize(const QByteArray& bytes);
    // The ink on transparency as a four-channel PNG; without `keepColor` all ink is one dark grey.
    static QByteArray clean(const QByteArray& bytes, bool keepColor = true);
    static QImage cleanImage(const QImage& image, bool keepColor = true);
    // The sheet cleaned and cut at its widest empty band (else halved): the more compact, square
    // and dense part is the stamp, the other the signature.
    static SheetSplit splitSheet(const QByteArray& bytes);
    // The box around the opaque pixels with a margin, or none when no pixel is opaque.
    static std::optional<ContentBox> contentBox(const QImage& image);
};

// The steps of the cleaning, open to tests.
namespace ink_detail {

inline constexpr int workingSide = 1600;
inline constexpr int outputSide = 720;
inline constexpr int levelSamples = 40000;
inline constexpr int scoreSamples = 20000;
inline constexpr int paperAlphaBelow = 40; // a sampled pixel this transparent counts as white paper
inline constexpr int opaqueAlphaAbove = 40;
inline constexpr double paperPercentile = 0.8;
inline constexpr double inkPercentile = 0.05;
inline constexpr double thresholdPosition = 0.55;
inline constexpr double leastThresholdDistance = 28;
inline constexpr double thresholdWithoutSamples = 60;
inline constexpr double clearedAlphaFraction = 0.02;
inline constexpr QRgb inkColour = 0xFF181A1E;
inline constexpr double saturatedAbove = 0.18;
inline constexpr double boxMarginShare = 0.04;
inline constexpr int leastBoxMargin = 4;
inline constexpr double emptyLineShare = 0.004;
inline constexpr double gapZoneFrom = 0.12, gapZoneTo = 0.88;
inline constexpr double leastGapShare = 0.03;
inline constexpr double squarenessWeight = 2;
// The most pixels a header may declare at all; a JPEG up to this is decoded scaled down to what the
// step needs (its decoder scales while it decodes).
inline constexpr qint64 maxPixels = 100'000'000;
// The most pixels decoded whole: a format that cannot decode scaled, or a JPEG wanted at full size
// (160 MB in four bytes a pixel).
inline constexpr qint64 maxWholePixels = 40'000'000;

// How a picture is decoded, decided from its header alone: at which size, or not at all.
struct Decoding {
    enum class Verdict { decode, tooLarge };
    Verdict verdict = Verdict::decode;
    QSize scaledSize; // invalid: the picture's own size
};
// `declared`: the size the header gives (invalid when it gives none); `scalable`: whether the
// format decodes straight at a smaller size; `longestSide`: the size the step needs (0: whole).
Decoding decideDecoding(QSize declared, bool scalable, int longestSide);

struct Gap {
    int line = 0;
    bool columns = true; // a band of columns (left and right parts), else of rows (top and bottom)
    int width = 0;
    bool operator==(const Gap&) const = default;
};

// Unchanged when it already fits; else area-averaged so that the longer side is `longestSide`.
QImage downscale(const QImage& image, int longestSide);
// Four 8-bit channels, not premultiplied.
QImage toRgba(const QImage& image);
double luminance(QRgb pixel);
// Every n-th pixel in raster order, n = max(1, round(pixels / 40000)): its luminance, or 255 when
// it is nearly transparent.
std::vector<double> sample(const QImage& image);
double paperLuminance(const QImage& image);
double inkThreshold(const QImage& image, double paper);
double saturation(QRgb pixel);
// The alpha of an ink share `a` (0 to 1): none at or below 0.02, else a × 255 rounded.
int alphaOf(double a);
std::optional<Gap> widestGap(const QImage& image);
double stampScore(const QImage& image);
void darken(QImage& image);
QImage trim(const QImage& image);
int samplingStep(qint64 pixels, int samples);
QByteArray encodePng(const QImage& image);

} // namespace ink_detail

} // namespace merivane
