/*
 * Queues blocks as entries and turns them into PDF bytes on request. Adding stores an entry, so
 * sizes and page positions are worked out only in the rendering call, which builds fresh fonts,
 * context and writer each time. There one flow routine decides every page change and rectangle and
 * hands them to two callbacks: the first pass notes just the page number, the second paints. Both
 * passes must take the same decisions, or the printed page count would be wrong. Footer space is
 * therefore fixed before either pass starts.
 */
#include "core/pdf/pdf_document.h"

#include "core/async/errors.h"

#include "core/pdf/pdf_writer.h"

#include <QPainter>

#include <functional>

namespace merivane {

PdfDocument::PdfDocument(PdfPageSetup setup) : setup_(std::move(setup)) {}

void PdfDocument::setFooter(const QString& leftText, const PdfTextStyle& style, double gap)
{
    // The two kinds of footer exclude each other: each setter switches the other kind off, so the
    // later call wins.
    footer_ = true;
    pageFooter_ = nullptr;
    footerText_ = leftText;
    footerStyle_ = style;
    footerGap_ = gap;
}

void PdfDocument::setPageFooter(std::function<PdfBlockPtr(int page, int pageCount)> footer)
{
    footer_ = false;
    pageFooter_ = std::move(footer);
}

void PdfDocument::add(PdfBlockPtr block)
{
    if (block)
        entries_.push_back(Entry{std::move(block), nullptr, false});
}

void PdfDocument::addGap(double height) { add(pdfGap(height)); }

void PdfDocument::addTogether(std::vector<PdfBlockPtr> blocks) { add(std::make_shared<PdfStack>(std::move(blocks))); }

void PdfDocument::pageBreak() { entries_.push_back(Entry{nullptr, nullptr, true}); }

void PdfDocument::addTable(const PdfTable& table)
{
    PdfTableBlocks blocks = pdfTableBlocks(table);
    if (blocks.head)
        add(blocks.head);
    // Every row shares this one head block and places it only when the row itself starts a page
    // through overflow. The head's first appearance is the separate entry added above.
    const PdfBlockPtr repeated = table.repeatHead ? blocks.head : nullptr;
    entries_.reserve(entries_.size() + blocks.rows.size());
    for (PdfBlockPtr& row : blocks.rows)
        entries_.push_back(Entry{std::move(row), repeated, false});
}

QByteArray PdfDocument::render() const
{
    PdfContext context;
    context.fonts = loadPdfFonts();

    // The page's height is known once the first pass has measured a roll.
    PdfWriter writer(setup_.pageSize());
    writer.setTitle(title_);
    writer.setCreator(creator_);
    writer.setCreationDate(created_);
    // Measuring needs the device, so it is set before the first height is asked for, well before a
    // painter exists.
    context.device = &writer;

    const double width = setup_.contentWidth();
    const QMarginsF& margins = setup_.margins;
    const PdfText footerLeft(footerText_, footerStyle_);
    const double footerLine = footer_ ? PdfText(QStringLiteral("0/0"), footerStyle_).height(context, width) : 0;
    // The page count is unknown here, so the callback is asked for a sample footer as page 1 of 1.
    // It runs once more than there are pages.
    const double customFooterHeight = pageFooter_ ? pageFooter_(1, 1)->height(context, width) : 0;
    const double footerHeight = footer_ ? footerGap_ + footerLine : customFooterHeight;
    const double lastBlockHeight = lastPageBlock_ ? lastPageBlock_->height(context, width) : 0;

    // Heights of whole entries, measured in the first pass and reused in the second.
    std::vector<double> heights(entries_.size(), -1);
    // Only an entry's original block is cached, with -1 meaning not measured yet. The remainder of
    // a split is a different object under the same index and must be measured itself.
    auto heightOf = [&](size_t index, const PdfBlockPtr& block) {
        if (block != entries_[index].block)
            return block->height(context, width);
        if (heights[index] < 0)
            heights[index] = block->height(context, width);
        return heights[index];
    };

    // Flows the entries over pages of `pageHeight` (0: one page as tall as the content), calling
    // `startPage` for each page and `place` for each block at its rectangle (clipped when cut).
    using Place = std::function<void(const PdfBlock&, const QRectF&, bool clipped)>;
    auto flow = [&](double pageHeight, const std::function<void(int)>& startPage, const Place& place) {
        const bool unbounded = pageHeight <= 0;
        const double top = margins.top();
        const double bottom = unbounded ? std::numeric_limits<double>::max() : pageHeight - margins.bottom() - footerHeight;
        double y = top;
        int page = 0;
        bool empty = true;
        auto newPage = [&](const PdfBlockPtr& head) {
            startPage(++page);
            y = top;
            // A repeated head does not count as content: the page stays "empty" until a block of
            // an entry is placed.
            empty = true;
            if (head) {
                const double h = head->height(context, width);
                place(*head, QRectF(margins.left(), y, width, h), false);
                y += h;
            }
        };
        newPage(nullptr);
        bool breakPending = false; // a forced break takes effect at the next block, so none ends blank
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.pageBreak) {
                // Breaks in a row collapse into one, and a break on a page without content is
                // dropped.
                breakPending = breakPending || !empty;
                continue;
            }
            if (std::exchange(breakPending, false))
                newPage(nullptr);
            PdfBlockPtr block = entry.block;
            while (block) {
                const double h = heightOf(i, block);
                if (y + h <= bottom + 0.01) {
                    place(*block, QRectF(margins.left(), y, width, h), false);
                    y += h;
                    empty = false;
                    break;
                }
                const double headHeight = entry.head ? entry.head->height(context, width) : 0;
                // The block would fit on a fresh page below its head, so it moves whole. With 700
                // points between top and bottom and a head of 20, a block of 300 moves, while one
                // of 690 goes on to be split. The 0.01 tolerance matches the fit test above, so a
                // moved block is accepted on the next turn of the loop.
                if (h <= bottom - top - headHeight + 0.01) {
                    newPage(entry.head);
                    continue;
                }
                // Taller than a page: what fits here, the rest on the pages after.
                auto [first, rest] = block->split(context, width, bottom - y);
                if (first) {
                    place(*first, QRectF(margins.left(), y, width, first->height(context, width)), false);
                    empty = false;
                    newPage(entry.head);
                    block = rest;
                    continue;
                }
                // Nothing could be split off in the space left, so the block gets a full page
                // first. If this page is already empty, another would not help, and the block is
                // cut off at the bottom instead, which also ends the loop.
                if (!empty) {
                    newPage(entry.head);
                    continue;
                }
                place(*block, QRectF(margins.left(), y, width, bottom - y), true);
                y = bottom;
                empty = false;
                block = nullptr;
            }
        }
        if (lastPageBlock_) {
            if (!unbounded && y + lastBlockHeight > bottom + 0.01 && !empty)
                newPage(nullptr);
            // On a page of fixed height the block sits against the bottom limit, whatever space is
            // left above it: with the limit at 780 and a height of 80 it starts at 700. On a roll
            // it follows the content directly.
            const double at = unbounded ? y : bottom - lastBlockHeight;
            place(*lastPageBlock_, QRectF(margins.left(), at, width, lastBlockHeight), false);
            y = at + lastBlockHeight;
        }
        return unbounded ? y + margins.bottom() + footerHeight : pageHeight;
    };

    // Pass one counts the pages (and the height of a roll).
    const double boundedHeight = setup_.unbounded() ? 0 : setup_.pageSize().height();
    int pageCount = 0;
    const double measuredHeight = flow(boundedHeight, [&](int page) { pageCount = page; }, [](auto&&...) {});
    // A roll's height is rounded up to a hundredth, 300.123 to 300.13, so the second pass, which
    // treats it as a fixed height, still has room for everything measured.
    const QSizeF page(setup_.pageSize().width(), boundedHeight > 0 ? boundedHeight : std::ceil(measuredHeight * 100) / 100);

    writer.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&writer))
        fail(QStringLiteral("The PDF could not be started"));
    const QImage background = setup_.backgroundImage.isEmpty() ? QImage() : QImage::fromData(setup_.backgroundImage);
    auto finishPage = [&](int number) {
        if (pageFooter_) {
            const PdfBlockPtr footer = pageFooter_(number, pageCount);
            const double h = footer->height(context, width);
            footer->draw(context, painter, QRectF(margins.left(), page.height() - margins.bottom() - h, width, h));
            return;
        }
        if (!footer_)
            return;
        const double y = page.height() - margins.bottom() - footerLine;
        const QString count = QStringLiteral("%1/%2").arg(number).arg(pageCount);
        const PdfText right(count, footerStyle_, PdfAlign::right);
        const double rightWidth = right.naturalWidth(context) + 1;
        // The left text gets what the count leaves over, less 12 points of space: at a width of
        // 500 and a count 20 wide, 500 - 21 - 12 = 467. It never drops below 1.
        footerLeft.draw(context, painter, QRectF(margins.left(), y, std::max(1.0, width - rightWidth - 12), footerLine));
        right.draw(context, painter, QRectF(margins.left(), y, width, footerLine));
    };
    int current = 0;
    auto startPage = [&](int number) {
        // A page's footer is drawn when the next page begins, while the painter is still on the
        // old one. Page 1 needs no new page because starting the painter opened it, and the last
        // footer is drawn after the flow ends.
        if (current > 0) {
            finishPage(current);
            writer.newPage();
        }
        current = number;
        if (setup_.background)
            painter.fillRect(QRectF(QPointF(0, 0), page), *setup_.background);
        if (!background.isNull())
            painter.drawImage(QRectF(QPointF(0, 0), page), background);
        // Painted after the colour and the image, so it covers them, and before any content.
        if (pageBackground_)
            pageBackground_->draw(context, painter, QRectF(0, 0, page.width(), pageBackground_->height(context, page.width())));
    };
    auto place = [&](const PdfBlock& block, const QRectF& rect, bool clipped) {
        if (clipped) {
            // Saving and restoring the painter keeps the clip from affecting the blocks and footer
            // drawn later.
            painter.save();
            painter.setClipRect(rect);
        }
        block.draw(context, painter, rect);
        if (clipped)
            painter.restore();
    };
    flow(boundedHeight > 0 ? boundedHeight : page.height(), startPage, place);
    finishPage(current);
    painter.end();
    QByteArray bytes = writer.finish();
    // Set only once rendering has succeeded, so a failed attempt leaves the previous count.
    pages_ = current;
    return bytes;
}

} // namespace merivane
