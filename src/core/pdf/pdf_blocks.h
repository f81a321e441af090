#pragma once
// The blocks a document flows from top to bottom: text, gaps, rules, boxes, paths, images, QR
// codes, rows of blocks side by side and stacks that stay together. A block knows its height at a
// given width and draws itself into a rectangle of that width; one taller than a page can split.
#include "core/pdf/pdf_fonts.h"
#include "core/pdf/pdf_style.h"
#include "core/pdf/qr_matrix.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

namespace merivane {

// Text of one line in one style as the layout shaped it (defined where text is laid out).
struct PdfShapedLine;

// What blocks measure and draw with: the document's fonts on the device that lays text out.
struct PdfContext {
    PdfFonts fonts;
    QPaintDevice* device = nullptr;
    // The font of a style, made once per style: a font made anew for every piece of text is
    // resolved anew by the font database each time.
    QFont fontOf(const PdfTextStyle& style) const;
    // `text` (prepared as PdfText prepares its runs, no line break) in `style`, shaped once and
    // reused: the dates, names and amounts of a report recur from row to row, and each row is
    // measured before it is drawn. Null when the layout makes more than one line of it.
    std::shared_ptr<const PdfShapedLine> shapedLine(const PdfTextStyle& style, const QString& text) const;

private:
    struct FontCache;
    static std::shared_ptr<FontCache> newFontCache();
    std::shared_ptr<FontCache> fontCache_ = newFontCache();
};

class PdfBlock;
using PdfBlockPtr = std::shared_ptr<const PdfBlock>;

class PdfBlock {
public:
    virtual ~PdfBlock() = default;
    virtual double height(const PdfContext& context, double width) const = 0;
    virtual void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const = 0;
    // The part that fits into `available` and the rest, for a block taller than a page; both null
    // when it cannot split (it is then scaled or cut to the page by the document).
    virtual std::pair<PdfBlockPtr, PdfBlockPtr> split(const PdfContext& context, double width, double available) const;
};

// A run of text in one style; a paragraph is a list of runs that wrap together.
struct PdfRun {
    QString text;
    PdfTextStyle style;
};

enum class PdfAlign { left, center, right, justify };

// Wrapped text: one or more runs, "\n" starts a new line. Lines can be limited to a range, which
// is how a paragraph taller than a page continues on the next one.
class PdfText : public PdfBlock {
public:
    PdfText(QString text, PdfTextStyle style, PdfAlign align = PdfAlign::left);
    PdfText(std::vector<PdfRun> runs, PdfAlign align = PdfAlign::left);
    double height(const PdfContext& context, double width) const override;
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;
    std::pair<PdfBlockPtr, PdfBlockPtr> split(const PdfContext& context, double width, double available) const override;
    // The advance of each line laid out at `width` (all lines, whatever the range).
    std::vector<double> lineHeights(const PdfContext& context, double width) const;
    // The width the text takes on one line, without wrapping.
    double naturalWidth(const PdfContext& context) const;

    // A run's text as laid out: line ends as "\n", upper case when the style asks, accents composed.
    static QString prepared(QString text, const PdfTextStyle& style);
    // Text in one style (prepared, no line break) that stays one line at `width`, measured and
    // drawn as a PdfText of it would be, without one: the height it takes, or -1 when it would
    // wrap there or might (then a PdfText of it lays it out).
    static double oneLineHeight(const PdfContext& context, const PdfTextStyle& style, const QString& text, double width);
    // Draws such text into `rect`; false, drawing nothing, when it is not one line at the rect's
    // width or the painter paints on no PdfWriter.
    static bool drawOneLine(const PdfContext& context, QPainter& painter, const QRectF& rect, const PdfTextStyle& style,
        const QString& text, PdfAlign align);

private:
    std::vector<PdfRun> runs_;
    PdfAlign align_;
    int firstLine_ = 0;
    int lineCount_ = -1; // -1: to the end
    bool oneRun_ = false; // one run without a line break
    template <typename Visit> void layOut(const PdfContext& context, double width, Visit visit) const;
};

// Empty space of a fixed height.
class PdfGap : public PdfBlock {
public:
    explicit PdfGap(double height) : height_(height) {}
    double height(const PdfContext&, double) const override { return height_; }
    void draw(const PdfContext&, QPainter&, const QRectF&) const override {}

private:
    double height_;
};

// A horizontal rule across the width, solid or dashed.
struct PdfLine {
    double weight = 0.5;
    QColor color{213, 214, 210};
    bool dashed = false;
    double dash = 3, space = 2; // lengths of a dash and of the space after it
};

class PdfRule : public PdfBlock {
public:
    explicit PdfRule(PdfLine line) : line_(std::move(line)) {}
    double height(const PdfContext&, double) const override { return line_.weight; }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;

private:
    PdfLine line_;
};

// Draws a horizontal line from `from` to `to` along `y` (its middle).
void drawPdfLine(QPainter& painter, const PdfLine& line, QPointF from, QPointF to);

// A frame or filled box around a block, with padding and optional rounded corners. Without a
// child it is a bar of `minHeight`.
struct PdfBoxStyle {
    std::optional<QColor> fill;
    std::optional<PdfLine> border;
    double radius = 0;
    QMarginsF padding;
    double minHeight = 0;
};

class PdfBox : public PdfBlock {
public:
    PdfBox(PdfBlockPtr child, PdfBoxStyle style) : child_(std::move(child)), style_(std::move(style)) {}
    double height(const PdfContext& context, double width) const override;
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;

private:
    PdfBlockPtr child_;
    PdfBoxStyle style_;
};

// A filled vector path, given in its own coordinates and drawn at `size` (aligned in the width).
class PdfPath : public PdfBlock {
public:
    PdfPath(QPainterPath path, QSizeF size, QColor fill, PdfAlign align = PdfAlign::left);
    double height(const PdfContext&, double) const override { return size_.height(); }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;

private:
    QPainterPath path_;
    QSizeF size_;
    QColor fill_;
    PdfAlign align_;
};

// A PNG or JPEG scaled into a box of at most `box` (a width of 0 takes the block's width), keeping
// its aspect ratio. Bytes that are no image give an empty block of the box's height.
class PdfImage : public PdfBlock {
public:
    PdfImage(const QByteArray& bytes, QSizeF box, PdfAlign align = PdfAlign::left);
    // A picture already decoded (by a caller that checks its size first).
    PdfImage(QImage image, QSizeF box, PdfAlign align = PdfAlign::left);
    double height(const PdfContext& context, double width) const override;
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;
    bool isNull() const { return image_.isNull(); }

private:
    QImage image_;
    QByteArray png_; // the file the image was read from, when it is a PNG
    QSizeF box_;
    PdfAlign align_;
    QSizeF scaledSize(double width) const;
};

// A QR code of `text`, `size` points square, drawn as vector modules with a quiet zone of
// `quietModules` modules inside that square. Text a QR code cannot hold throws when built.
class PdfQrCode : public PdfBlock {
public:
    PdfQrCode(const QString& text, double size, QrLevel level = QrLevel::medium, int quietModules = 2,
        PdfAlign align = PdfAlign::left, QColor color = Qt::black);
    double height(const PdfContext&, double) const override { return size_; }
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;

private:
    std::vector<std::vector<bool>> modules_;
    double size_;
    int quiet_;
    PdfAlign align_;
    QColor color_;
};

// Blocks side by side. Each cell has a fixed width or a share of the width left after the fixed
// ones and the gaps. The row is as tall as its tallest cell.
struct PdfRowCell {
    PdfBlockPtr block; // may be null for an empty stretch
    double share = 1;
    double width = 0; // fixed width when > 0
    Qt::Alignment vertical = Qt::AlignTop;
};

class PdfRowBlock : public PdfBlock {
public:
    explicit PdfRowBlock(std::vector<PdfRowCell> cells, double gap = 0) : cells_(std::move(cells)), gap_(gap) {}
    double height(const PdfContext& context, double width) const override;
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;
    std::vector<double> widths(double width) const;

private:
    std::vector<PdfRowCell> cells_;
    double gap_;
};

// Blocks one under the other that move to the next page together; one taller than a page splits
// between its blocks (and inside the first one that does not fit).
class PdfStack : public PdfBlock {
public:
    explicit PdfStack(std::vector<PdfBlockPtr> blocks) : blocks_(std::move(blocks)) {}
    double height(const PdfContext& context, double width) const override;
    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override;
    std::pair<PdfBlockPtr, PdfBlockPtr> split(const PdfContext& context, double width, double available) const override;

private:
    std::vector<PdfBlockPtr> blocks_;
};

// Shorthands that build the shared pointers.
PdfBlockPtr pdfText(const QString& text, const PdfTextStyle& style, PdfAlign align = PdfAlign::left);
PdfBlockPtr pdfGap(double height);
PdfBlockPtr pdfRule(const PdfLine& line);
// The blocks one under another, kept together on one page.
PdfBlockPtr pdfStack(std::vector<PdfBlockPtr> blocks);

} // namespace merivane
