#include "core/pdf/pdf_blocks.h"

#include "core/pdf/pdf_writer.h"

#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace merivane {

std::pair<PdfBlockPtr, PdfBlockPtr> PdfBlock::split(const PdfContext&, double, double) const { return {}; }

// A context may be copied and used on more than one thread: the copies share the cache, under a lock.
struct PdfContext::FontCache {
    QMutex mutex;
    PdfFonts fonts;
    struct Known {
        PdfTextStyle style;
        int dpi = 0; // of the device the font is made for, 0 for none
        QFont font;
        QHash<QString, std::shared_ptr<const PdfShapedLine>> lines; // null for text of more lines
    };
    std::vector<Known> fonts_;

    // The entry of a style, made on first use; the lock is held.
    Known& knownOf(const PdfFonts& current, const PdfTextStyle& style, QPaintDevice* device)
    {
        if (fonts.inter != current.inter || fonts.interBold != current.interBold || fonts.mono != current.mono
            || fonts.monoBold != current.monoBold) {
            fonts = current;
            fonts_.clear();
        }
        const int dpi = device ? device->logicalDpiY() : 0;
        for (Known& known : fonts_)
            if (known.dpi == dpi && known.style == style)
                return known;
        // Made for the device already: a text layout given the font and the device then shares the
        // font's resolved engine instead of making the font for the device anew, each time.
        const QFont font = current.fontOf(style);
        fonts_.push_back(Known {style, dpi, device ? QFont(font, device) : font, {}});
        return fonts_.back();
    }
};

std::shared_ptr<PdfContext::FontCache> PdfContext::newFontCache() { return std::make_shared<FontCache>(); }

QFont PdfContext::fontOf(const PdfTextStyle& style) const
{
    FontCache& cache = *fontCache_;
    const QMutexLocker lock(&cache.mutex);
    return cache.knownOf(fonts, style, device).font;
}

struct PdfShapedLine {
    QList<QGlyphRun> runs; // placed from the left end of the line at its top
    double width = 0;      // the glyphs' natural width, which must fit the line
    double advance = 0;    // where the next text would start: what the line's alignment places
    double height = 0;     // the line's height
};

namespace {

// The option every paragraph is laid out with.
QTextOption textOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Where a line begins: centred lines and lines taller than their font (a style's line height) get
// the difference above and below.
double lineTop(double natural, double styled) { return (styled - natural) / 2; }

} // namespace

std::shared_ptr<const PdfShapedLine> PdfContext::shapedLine(const PdfTextStyle& style, const QString& text) const
{
    FontCache& cache = *fontCache_;
    const QMutexLocker lock(&cache.mutex);
    FontCache::Known& known = cache.knownOf(fonts, style, device);
    if (const auto found = known.lines.constFind(text); found != known.lines.cend())
        return *found;
    // Laid out as a paragraph of its own, left-aligned on a line too long to wrap.
    QTextLayout layout(text, known.font, device);
    layout.setTextOption(textOption(Qt::AlignLeft));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    std::shared_ptr<PdfShapedLine> shaped;
    if (line.isValid()) {
        line.setLineWidth(1e6);
        const double natural = line.ascent() + line.descent();
        const double styled = std::max(natural, style.lineHeight * style.size);
        line.setPosition(QPointF(0, lineTop(natural, styled)));
        if (!layout.createLine().isValid()) {
            shaped = std::make_shared<PdfShapedLine>();
            shaped->runs = line.glyphRuns(0, int(text.size()));
            shaped->width = line.naturalTextWidth();
            shaped->advance = line.horizontalAdvance();
            shaped->height = styled;
        }
    }
    layout.endLayout();
    known.lines.insert(text, shaped);
    return shaped;
}

// ---- text

PdfText::PdfText(QString text, PdfTextStyle style, PdfAlign align)
    : PdfText(std::vector<PdfRun>{PdfRun{std::move(text), std::move(style)}}, align)
{
}

PdfText::PdfText(std::vector<PdfRun> runs, PdfAlign align) : runs_(std::move(runs)), align_(align)
{
    if (runs_.empty())
        runs_.push_back(PdfRun{QString(), PdfTextStyle{}});
    for (PdfRun& run : runs_)
        run.text = prepared(std::move(run.text), run.style);
    oneRun_ = runs_.size() == 1 && !runs_.front().text.contains(QLatin1Char('\n'));
}

QString PdfText::prepared(QString text, const PdfTextStyle& style)
{
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (style.upperCase)
        text = text.toUpper();
    // A letter typed as a base and a combining mark ("E" + U+0308) is laid out as its one
    // composed character ("Ë"): the fonts place the mark right, and a search of the file finds it.
    // (Text below U+0300, most of it, has nothing to compose.)
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x300; }))
        text = text.normalized(QString::NormalizationForm_C);
    return text;
}

namespace {

Qt::Alignment qtAlignment(PdfAlign align)
{
    switch (align) {
    case PdfAlign::center:
        return Qt::AlignHCenter;
    case PdfAlign::right:
        return Qt::AlignRight;
    case PdfAlign::justify:
        return Qt::AlignJustify;
    case PdfAlign::left:
        break;
    }
    return Qt::AlignLeft;
}

double alignedX(PdfAlign align, double outer, double inner)
{
    switch (align) {
    case PdfAlign::center:
        return (outer - inner) / 2;
    case PdfAlign::right:
        return outer - inner;
    default:
        return 0;
    }
}

// A stretch of a paragraph in one run's style.
struct Span {
    int start = 0, length = 0;
    const PdfRun* run = nullptr;
};

// One paragraph (text between line breaks) with the runs that fall into it.
struct Paragraph {
    QString text;
    std::vector<Span> spans;
    const PdfRun* first = nullptr;
    double styledAdvance = 0; // the largest line height the runs ask for
    double lineGap = 0;       // the largest gap between lines the runs ask for
};

std::vector<Paragraph> paragraphsOf(const std::vector<PdfRun>& runs)
{
    std::vector<Paragraph> paragraphs(1);
    for (const PdfRun& run : runs) {
        // Most text is one run of one line: no splitting then.
        const QStringList pieces = run.text.contains(QLatin1Char('\n')) ? run.text.split(QLatin1Char('\n')) : QStringList{run.text};
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                paragraphs.emplace_back();
            Paragraph& p = paragraphs.back();
            if (!p.first)
                p.first = &run;
            p.styledAdvance = std::max(p.styledAdvance, run.style.lineHeight * run.style.size);
            p.lineGap = std::max(p.lineGap, run.style.lineGap);
            if (pieces[i].isEmpty())
                continue;
            p.spans.push_back(Span{int(p.text.size()), int(pieces[i].size()), &run});
            p.text += pieces[i];
        }
    }
    return paragraphs;
}

} // namespace

namespace {

// A shaped line that surely stays one line at `width`: its glyphs end short of the width by a
// quarter of the font's size, more than any glyph of these fonts reaches past its advance (the
// layout wraps a line whose last glyph would).
const PdfShapedLine* fittingLine(const std::shared_ptr<const PdfShapedLine>& line, const PdfTextStyle& style, double width)
{
    return line && line->width + style.size / 4 <= width ? line.get() : nullptr;
}

} // namespace

double PdfText::oneLineHeight(const PdfContext& context, const PdfTextStyle& style, const QString& text, double width)
{
    const auto line = context.shapedLine(style, text);
    const PdfShapedLine* fitting = fittingLine(line, style, width);
    return fitting ? fitting->height : -1;
}

bool PdfText::drawOneLine(const PdfContext& context, QPainter& painter, const QRectF& rect, const PdfTextStyle& style,
    const QString& text, PdfAlign align)
{
    // Justified text of one line is its last line, which stays left-aligned; trailing spaces count
    // differently when the layout aligns a line to the right or the centre.
    if (align == PdfAlign::justify || (align != PdfAlign::left && !text.isEmpty() && text.back().isSpace()) || !isPdfWriter(painter.device()))
        return false;
    const auto line = context.shapedLine(style, text);
    const PdfShapedLine* fitting = fittingLine(line, style, rect.width());
    if (!fitting)
        return false;
    painter.setPen(style.color);
    const QPointF origin(rect.left() + alignedX(align, rect.width(), fitting->advance), rect.top());
    for (const QGlyphRun& run : fitting->runs)
        drawPdfGlyphRun(painter, origin, run, text);
    return true;
}

template <typename Visit> void PdfText::layOut(const PdfContext& context, double width, Visit visit) const
{
    const QTextOption option = textOption(qtAlignment(align_));
    int index = 0;
    for (const Paragraph& p : paragraphsOf(runs_)) {
        const PdfRun& base = p.first ? *p.first : runs_.front();
        QTextLayout layout(p.text, context.fontOf(base.style), context.device);
        layout.setTextOption(option);
        // A paragraph in its base style alone needs no formats (the layout's font is that style's).
        if (p.spans.size() > 1 || (p.spans.size() == 1 && p.spans.front().run != &base)) {
            QList<QTextLayout::FormatRange> formats;
            for (const Span& span : p.spans) {
                QTextLayout::FormatRange range;
                range.start = span.start;
                range.length = span.length;
                range.format.setFont(context.fontOf(span.run->style));
                range.format.setForeground(span.run->style.color);
                formats.append(range);
            }
            layout.setFormats(formats);
        }
        layout.setCacheEnabled(true);
        layout.beginLayout();
        bool first = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1.0));
            const double natural = line.ascent() + line.descent();
            const double styled = std::max(natural, p.styledAdvance);
            // The gap between lines goes above every line but a paragraph's first.
            const double gap = first ? 0 : p.lineGap;
            line.setPosition(QPointF(0, gap + lineTop(natural, styled)));
            visit(line, p, gap + styled, index++);
            first = false;
        }
        layout.endLayout();
    }
}

std::vector<double> PdfText::lineHeights(const PdfContext& context, double width) const
{
    std::vector<double> heights;
    layOut(context, width, [&](QTextLine&, const Paragraph&, double advance, int) { heights.push_back(advance); });
    return heights;
}

double PdfText::height(const PdfContext& context, double width) const
{
    if (oneRun_ && firstLine_ == 0 && lineCount_ != 0)
        if (const double h = oneLineHeight(context, runs_.front().style, runs_.front().text, width); h >= 0)
            return h;
    const std::vector<double> lines = lineHeights(context, width);
    const int end = lineCount_ < 0 ? int(lines.size()) : std::min(int(lines.size()), firstLine_ + lineCount_);
    double sum = 0;
    for (int i = firstLine_; i < end; ++i)
        sum += lines[size_t(i)];
    return sum;
}

double PdfText::naturalWidth(const PdfContext& context) const
{
    double widest = 0;
    layOut(context, 1e6, [&](QTextLine& line, const Paragraph&, double, int) {
        widest = std::max(widest, line.naturalTextWidth());
    });
    return widest;
}

void PdfText::draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const
{
    if (oneRun_ && firstLine_ == 0 && lineCount_ != 0 && drawOneLine(context, painter, rect, runs_.front().style, runs_.front().text, align_))
        return;
    double y = rect.top();
    const int end = lineCount_ < 0 ? std::numeric_limits<int>::max() : firstLine_ + lineCount_;
    const bool pdf = isPdfWriter(painter.device());
    layOut(context, rect.width(), [&](QTextLine& line, const Paragraph& p, double advance, int index) {
        if (index < firstLine_ || index >= end)
            return;
        const QPointF origin(rect.left(), y);
        y += advance;
        if (!pdf) {
            painter.setPen(p.first ? p.first->style.color : runs_.front().style.color);
            line.draw(&painter, origin);
            return;
        }
        // The glyphs of each run go to the PDF as the layout placed them, in the run's colour.
        const int lineEnd = line.textStart() + line.textLength();
        for (const Span& span : p.spans) {
            const int from = std::max(span.start, line.textStart());
            const int to = std::min(span.start + span.length, lineEnd);
            if (from >= to)
                continue;
            painter.setPen(span.run->style.color);
            const QString text = p.text.mid(from, to - from);
            for (const QGlyphRun& run : line.glyphRuns(from, to - from))
                drawPdfGlyphRun(painter, origin, run, text);
        }
    });
}

std::pair<PdfBlockPtr, PdfBlockPtr> PdfText::split(const PdfContext& context, double width, double available) const
{
    const std::vector<double> lines = lineHeights(context, width);
    const int end = lineCount_ < 0 ? int(lines.size()) : std::min(int(lines.size()), firstLine_ + lineCount_);
    int fitting = 0;
    double used = 0;
    for (int i = firstLine_; i < end && used + lines[size_t(i)] <= available + 0.01; ++i) {
        used += lines[size_t(i)];
        ++fitting;
    }
    if (fitting == 0 || firstLine_ + fitting >= end)
        return {};
    auto head = std::make_shared<PdfText>(*this);
    head->lineCount_ = fitting;
    auto rest = std::make_shared<PdfText>(*this);
    rest->firstLine_ = firstLine_ + fitting;
    rest->lineCount_ = lineCount_ < 0 ? -1 : lineCount_ - fitting;
    return {head, rest};
}

// ---- rules and boxes

void drawPdfLine(QPainter& painter, const PdfLine& line, QPointF from, QPointF to)
{
    if (line.weight <= 0)
        return;
    QPen pen(line.color, line.weight);
    pen.setCapStyle(Qt::FlatCap);
    if (line.dashed)
        pen.setDashPattern({line.dash / line.weight, line.space / line.weight});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(from, to);
}

void PdfRule::draw(const PdfContext&, QPainter& painter, const QRectF& rect) const
{
    const double y = rect.top() + line_.weight / 2;
    drawPdfLine(painter, line_, QPointF(rect.left(), y), QPointF(rect.right(), y));
}

double PdfBox::height(const PdfContext& context, double width) const
{
    const double inner = child_ ? child_->height(context, width - style_.padding.left() - style_.padding.right()) : 0;
    return std::max(style_.minHeight, inner + style_.padding.top() + style_.padding.bottom());
}

void PdfBox::draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const
{
    const double inset = style_.border ? style_.border->weight / 2 : 0;
    const QRectF frame = rect.adjusted(inset, inset, -inset, -inset);
    if (style_.fill || style_.border) {
        if (style_.border) {
            QPen pen(style_.border->color, style_.border->weight);
            if (style_.border->dashed)
                pen.setDashPattern({style_.border->dash / style_.border->weight, style_.border->space / style_.border->weight});
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(style_.fill ? QBrush(*style_.fill) : QBrush(Qt::NoBrush));
        if (style_.radius > 0)
            painter.drawRoundedRect(frame, style_.radius, style_.radius);
        else
            painter.drawRect(frame);
        painter.setBrush(Qt::NoBrush);
    }
    if (child_)
        child_->draw(context, painter, rect.marginsRemoved(style_.padding));
}

// ---- paths, images, QR codes

PdfPath::PdfPath(QPainterPath path, QSizeF size, QColor fill, PdfAlign align)
    : path_(std::move(path)), size_(size), fill_(std::move(fill)), align_(align)
{
}

void PdfPath::draw(const PdfContext&, QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.translate(rect.left() + alignedX(align_, rect.width(), size_.width()), rect.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawPath(path_);
    painter.restore();
}

PdfImage::PdfImage(const QByteArray& bytes, QSizeF box, PdfAlign align)
    : image_(QImage::fromData(bytes)), png_(bytes.startsWith("\x89PNG") ? bytes : QByteArray()), box_(box), align_(align)
{
}

PdfImage::PdfImage(QImage image, QSizeF box, PdfAlign align)
    : image_(std::move(image)), box_(box), align_(align)
{
}

QSizeF PdfImage::scaledSize(double width) const
{
    const double boxWidth = box_.width() > 0 ? std::min(box_.width(), width) : width;
    if (image_.isNull() || image_.width() <= 0 || image_.height() <= 0)
        return QSizeF(0, box_.height());
    double scale = boxWidth / image_.width();
    if (box_.height() > 0)
        scale = std::min(scale, box_.height() / image_.height());
    return QSizeF(image_.width() * scale, image_.height() * scale);
}

double PdfImage::height(const PdfContext&, double width) const { return scaledSize(width).height(); }

void PdfImage::draw(const PdfContext&, QPainter& painter, const QRectF& rect) const
{
    if (image_.isNull())
        return;
    const QSizeF size = scaledSize(rect.width());
    const QRectF target(rect.left() + alignedX(align_, rect.width(), size.width()), rect.top(), size.width(), size.height());
    // Pictures larger than 300 dots per inch at their printed size are stored smaller.
    const QSize most(int(std::ceil(size.width() * 300 / 72)), int(std::ceil(size.height() * 300 / 72)));
    if (image_.width() > most.width() * 1.2 && most.width() > 0)
        painter.drawImage(target, image_.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else if (png_.isEmpty() || !drawPdfPng(painter, target, image_, png_))
        painter.drawImage(target, image_);
}

PdfQrCode::PdfQrCode(const QString& text, double size, QrLevel level, int quietModules, PdfAlign align, QColor color)
    : modules_(qrModules(text, level)), size_(size), quiet_(std::max(0, quietModules)), align_(align), color_(std::move(color))
{
}

void PdfQrCode::draw(const PdfContext&, QPainter& painter, const QRectF& rect) const
{
    const int n = int(modules_.size());
    const double module = size_ / (n + 2 * quiet_);
    const QPointF origin(rect.left() + alignedX(align_, rect.width(), size_) + quiet_ * module, rect.top() + quiet_ * module);
    QPainterPath dark;
    for (int y = 0; y < n; ++y) {
        // Runs of dark modules along a row become one rectangle.
        for (int x = 0; x < n;) {
            if (!modules_[size_t(y)][size_t(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < n && modules_[size_t(y)][size_t(end)])
                ++end;
            dark.addRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
            x = end;
        }
    }
    dark.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawPath(dark);
    painter.restore();
}

// ---- rows and stacks

std::vector<double> PdfRowBlock::widths(double width) const
{
    double fixed = gap_ * std::max<double>(0, double(cells_.size()) - 1);
    double shares = 0;
    for (const PdfRowCell& cell : cells_) {
        if (cell.width > 0)
            fixed += cell.width;
        else
            shares += cell.share;
    }
    const double left = std::max(0.0, width - fixed);
    std::vector<double> result;
    for (const PdfRowCell& cell : cells_)
        result.push_back(cell.width > 0 ? cell.width : (shares > 0 ? left * cell.share / shares : 0));
    return result;
}

double PdfRowBlock::height(const PdfContext& context, double width) const
{
    const std::vector<double> w = widths(width);
    double tallest = 0;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].block)
            tallest = std::max(tallest, cells_[i].block->height(context, w[i]));
    return tallest;
}

void PdfRowBlock::draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const
{
    const std::vector<double> w = widths(rect.width());
    double x = rect.left();
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (const PdfBlockPtr& block = cells_[i].block) {
            const double h = block->height(context, w[i]);
            double y = rect.top();
            if (cells_[i].vertical & Qt::AlignBottom)
                y = rect.bottom() - h;
            else if (cells_[i].vertical & Qt::AlignVCenter)
                y = rect.top() + (rect.height() - h) / 2;
            block->draw(context, painter, QRectF(x, y, w[i], h));
        }
        x += w[i] + gap_;
    }
}

double PdfStack::height(const PdfContext& context, double width) const
{
    double sum = 0;
    for (const PdfBlockPtr& block : blocks_)
        sum += block->height(context, width);
    return sum;
}

void PdfStack::draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const
{
    double y = rect.top();
    for (const PdfBlockPtr& block : blocks_) {
        const double h = block->height(context, rect.width());
        block->draw(context, painter, QRectF(rect.left(), y, rect.width(), h));
        y += h;
    }
}

std::pair<PdfBlockPtr, PdfBlockPtr> PdfStack::split(const PdfContext& context, double width, double available) const
{
    double used = 0;
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const double h = blocks_[i]->height(context, width);
        if (used + h <= available + 0.01) {
            used += h;
            continue;
        }
        std::vector<PdfBlockPtr> head(blocks_.begin(), blocks_.begin() + std::ptrdiff_t(i));
        std::vector<PdfBlockPtr> rest(blocks_.begin() + std::ptrdiff_t(i), blocks_.end());
        if (auto [first, second] = blocks_[i]->split(context, width, available - used); first) {
            head.push_back(first);
            rest.front() = second;
        }
        if (head.empty())
            return {};
        return {std::make_shared<PdfStack>(std::move(head)), std::make_shared<PdfStack>(std::move(rest))};
    }
    return {};
}

PdfBlockPtr pdfText(const QString& text, const PdfTextStyle& style, PdfAlign align)
{
    return std::make_shared<PdfText>(text, style, align);
}

PdfBlockPtr pdfGap(double height) { return std::make_shared<PdfGap>(height); }

PdfBlockPtr pdfRule(const PdfLine& line) { return std::make_shared<PdfRule>(line); }

PdfBlockPtr pdfStack(std::vector<PdfBlockPtr> blocks) { return std::make_shared<PdfStack>(std::move(blocks)); }

} // namespace merivane
