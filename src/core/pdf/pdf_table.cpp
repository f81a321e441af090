/*
 * Turns the description of a table into blocks, one for the head and one per row, that can be
 * measured, drawn and split. pdfTableBlocks first flattens the cells of all rows into one
 * Geometry, and each row block then refers to its stretch of it by a start and a count. Measuring,
 * drawing and splitting each work out the column widths again from the width they are given, so
 * they agree only when they get the same width. Splitting a row yields two rows that hold their
 * own cells.
 */
#include "core/pdf/pdf_table.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace merivane {

std::vector<double> pdfColumnWidths(const std::vector<PdfColumn>& columns, double width)
{
    double fixed = 0, shares = 0;
    for (const PdfColumn& c : columns) {
        if (c.width > 0)
            fixed += c.width;
        else
            shares += c.share;
    }
    // Fixed columns wider than the table leave 0 to share, not a negative width. With a width of
    // 300, one fixed column of 100 and shares of 1 and 3, the result is 100, 50 and 150.
    const double left = std::max(0.0, width - fixed);
    std::vector<double> widths;
    widths.reserve(columns.size());
    for (const PdfColumn& c : columns)
        widths.push_back(c.width > 0 ? c.width : (shares > 0 ? left * c.share / shares : 0));
    return widths;
}

namespace {

// A cell of a row: a block, or text in one of the table's styles, which is laid out as the row is
// measured and drawn (a table of thousands of rows makes no block per cell).
struct PlacedCell {
    PdfBlockPtr content;
    QString text; // prepared; used when `content` is null and `style` >= 0
    std::optional<QColor> fill;
    int first = 0, span = 1;
    // Index into Geometry::styles. With -1 and no content the cell is empty: it has no height of
    // its own and draws only its fill.
    int style = -1;
    PdfAlign align = PdfAlign::left;

    bool isText() const { return !content && style >= 0; }
};

// What the rows of a table share: its columns, insets, the text styles its cells use and the
// cells of all its rows, one after another (a row is a stretch of them).
struct Geometry {
    std::vector<PdfColumn> columns;
    QMarginsF insets;
    std::vector<PdfTextStyle> styles;
    std::vector<PlacedCell> cells;
};

class TableRowBlock : public PdfBlock {
public:
    // A row of the table: its cells are the geometry's from `begin`, `count` of them.
    TableRowBlock(std::shared_ptr<const Geometry> geometry, size_t begin, size_t count, std::optional<QColor> fill,
        std::optional<PdfLine> top, std::optional<PdfLine> bottom)
        : geometry_(std::move(geometry)), begin_(begin), count_(count), fill_(std::move(fill)), top_(std::move(top)),
          bottom_(std::move(bottom))
    {
    }
    // A part of a split row, which holds its own cells.
    TableRowBlock(std::shared_ptr<const Geometry> geometry, std::vector<PlacedCell> cells, std::optional<QColor> fill,
        std::optional<PdfLine> top, std::optional<PdfLine> bottom)
        : geometry_(std::move(geometry)), own_(std::move(cells)), count_(own_.size()), owned_(true), fill_(std::move(fill)),
          top_(std::move(top)), bottom_(std::move(bottom))
    {
    }

    double height(const PdfContext& context, double width) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, width);
        double tallest = 0;
        for (const PlacedCell& cell : cells())
            tallest = std::max(tallest, cellHeight(context, cell, innerWidth(columns, cell)));
        // A row of empty cells still gets the height of its insets.
        return tallest + geometry_->insets.top() + geometry_->insets.bottom();
    }

    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, rect.width());
        // Later drawing covers earlier: the row's fill, then each cell's fill and content, and the
        // rules last.
        if (fill_)
            painter.fillRect(rect, *fill_);
        for (const PlacedCell& cell : cells()) {
            const QRectF box = cellRect(columns, cell, rect);
            if (cell.fill)
                painter.fillRect(box, *cell.fill);
            const QRectF inner = box.marginsRemoved(geometry_->insets);
            // When drawOneLine returns false the text is laid out as a full block; cellHeight
            // makes the same choice, so the row has the height that is drawn.
            if (cell.content)
                cell.content->draw(context, painter, inner);
            else if (cell.isText() && !PdfText::drawOneLine(context, painter, inner, styleOf(cell), cell.text, cell.align))
                textOf(cell).draw(context, painter, inner);
        }
        // The line's centre lies half its weight inside the row, so the rule does not reach into
        // the row above.
        if (top_)
            drawPdfLine(painter, *top_, QPointF(rect.left(), rect.top() + top_->weight / 2),
                QPointF(rect.right(), rect.top() + top_->weight / 2));
        if (bottom_)
            drawPdfLine(painter, *bottom_, QPointF(rect.left(), rect.bottom() - bottom_->weight / 2),
                QPointF(rect.right(), rect.bottom() - bottom_->weight / 2));
    }

    // Divides the row at `available`: each cell that fits goes whole into the first part, and the
    // others are split at the same height. Two null blocks mean that no cell could put anything
    // into the first part, so the row cannot be divided here.
    std::pair<PdfBlockPtr, PdfBlockPtr> split(const PdfContext& context, double width, double available) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, width);
        const double inner = available - geometry_->insets.top() - geometry_->insets.bottom();
        const std::span<const PlacedCell> mine = cells();
        std::vector<PlacedCell> head(mine.begin(), mine.end()), rest = head;
        bool moved = false;
        for (size_t i = 0; i < mine.size(); ++i) {
            // The text of a cell that splits becomes a block, its lines shared between the parts.
            const PdfBlockPtr content = mine[i].isText() ? std::make_shared<PdfText>(textOf(mine[i])) : mine[i].content;
            if (!content)
                continue;
            const double w = innerWidth(columns, mine[i]);
            // The tolerance keeps a cell that exactly fills the room from being split over a
            // rounding error.
            if (content->height(context, w) <= inner + 0.01) {
                head[i].content = content;
                // Content and style are both cleared, or the second part would draw the cell's
                // text again.
                rest[i].content = nullptr;
                rest[i].style = -1;
                moved = true;
                continue;
            }
            auto [first, second] = content->split(context, w, inner);
            // `first` may be null; without its style the cell is then empty in the first part
            // instead of drawing its whole text there.
            head[i].content = first;
            head[i].style = -1;
            rest[i].content = second ? second : content;
            moved = moved || first;
        }
        if (!moved)
            return {};
        // The rule along the top edge stays with the first part, the one along the bottom with the last.
        return {std::make_shared<TableRowBlock>(geometry_, std::move(head), fill_, top_, std::nullopt),
            std::make_shared<TableRowBlock>(geometry_, std::move(rest), fill_, std::nullopt, bottom_)};
    }

private:
    std::shared_ptr<const Geometry> geometry_;
    // Must stay declared before count_: the constructor for split parts takes count_ from
    // own_.size(), and members are initialised in order of declaration.
    std::vector<PlacedCell> own_;
    size_t begin_ = 0, count_ = 0;
    bool owned_ = false;
    std::optional<QColor> fill_;
    std::optional<PdfLine> top_, bottom_;

    std::span<const PlacedCell> cells() const
    {
        return owned_ ? std::span<const PlacedCell>(own_) : std::span<const PlacedCell>(geometry_->cells).subspan(begin_, count_);
    }
    // Only for cells where isText() holds; a style of -1 would index far outside the array.
    const PdfTextStyle& styleOf(const PlacedCell& cell) const { return geometry_->styles[size_t(cell.style)]; }
    PdfText textOf(const PlacedCell& cell) const { return PdfText(cell.text, styleOf(cell), cell.align); }

    double cellHeight(const PdfContext& context, const PlacedCell& cell, double width) const
    {
        if (cell.content)
            return cell.content->height(context, width);
        if (!cell.isText())
            return 0;
        // A negative result means that the text is not handled as one line and has to be measured
        // as a block.
        const double h = PdfText::oneLineHeight(context, styleOf(cell), cell.text, width);
        return h >= 0 ? h : textOf(cell).height(context, width);
    }
    double outerWidth(const std::vector<double>& columns, const PlacedCell& cell) const
    {
        double w = 0;
        for (int i = cell.first; i < cell.first + cell.span && i < int(columns.size()); ++i)
            w += columns[size_t(i)];
        return w;
    }
    double innerWidth(const std::vector<double>& columns, const PlacedCell& cell) const
    {
        // At least one point, so that text is never laid out across a width of zero or less: a
        // column of 4 with insets of 3 on both sides gives 1, not -2.
        return std::max(1.0, outerWidth(columns, cell) - geometry_->insets.left() - geometry_->insets.right());
    }
    QRectF cellRect(const std::vector<double>& columns, const PlacedCell& cell, const QRectF& row) const
    {
        double x = row.left();
        for (int i = 0; i < cell.first && i < int(columns.size()); ++i)
            x += columns[size_t(i)];
        // The box takes the row's full height, so a cell's fill reaches the bottom even when its
        // neighbour is taller.
        return QRectF(x, row.top(), outerWidth(columns, cell), row.height());
    }
};

// The index of `style` among the table's styles, added when new.
int styleIndex(Geometry& geometry, const PdfTextStyle& style)
{
    // Searched from the end, where the styles of the latest rows are. Equal styles share one
    // entry, so the list stays short however many rows there are.
    for (size_t i = geometry.styles.size(); i-- > 0;)
        if (geometry.styles[i] == style)
            return int(i);
    geometry.styles.push_back(style);
    return int(geometry.styles.size() - 1);
}

// Appends the cells of `row` to the geometry's; returns how many.
size_t appendCells(Geometry& geometry, const PdfTable& table, const PdfTableRow& row)
{
    PdfTextStyle rowStyle = row.style.value_or(table.style);
    if (row.bold)
        rowStyle = rowStyle.bold();
    const int rowStyleIndex = styleIndex(geometry, rowStyle);
    const size_t begin = geometry.cells.size();
    int column = 0;
    for (const PdfCell& cell : row.cells) {
        // Cells beyond the last column are dropped, which is why the number returned can be
        // smaller than row.cells.size().
        if (column >= int(table.columns.size()))
            break;
        PlacedCell& placed = geometry.cells.emplace_back();
        placed.first = column;
        // A span is cut at the table's edge: in a table of 4 columns, a cell at column 2 with a
        // span of 5 covers 2. Since `column` is below the column count, the upper limit is at
        // least 1.
        placed.span = std::clamp(cell.span, 1, int(table.columns.size()) - column);
        placed.fill = cell.fill;
        if (cell.block) {
            placed.content = cell.block;
        } else if (!cell.text.isEmpty()) {
            int style = rowStyleIndex;
            // A cell's own style replaces the row's, but a bold row still makes it bold.
            if (cell.style)
                style = styleIndex(geometry, row.bold ? cell.style->bold() : *cell.style);
            placed.style = style;
            placed.align = cell.align.value_or(table.columns[size_t(column)].align);
            // Prepared once here, with the style it is drawn in, because the text is measured and
            // drawn from this copy.
            placed.text = PdfText::prepared(cell.text, geometry.styles[size_t(style)]);
        }
        column += placed.span;
    }
    return geometry.cells.size() - begin;
}

} // namespace

PdfTableBlocks pdfTableBlocks(const PdfTable& table)
{
    // The cells of every row go into one array first; the rows then share it.
    auto geometry = std::make_shared<Geometry>(Geometry{table.columns, table.cellInsets, {}, {}});
    // Only a size to reserve; appendCells may add fewer cells when spans use up the columns.
    size_t cellCount = table.head ? table.head->cells.size() : 0;
    for (const PdfTableRow& row : table.rows)
        cellCount += std::min(row.cells.size(), table.columns.size());
    geometry->cells.reserve(cellCount);
    const size_t headCount = table.head ? appendCells(*geometry, table, *table.head) : 0;
    std::vector<size_t> counts;
    counts.reserve(table.rows.size());
    // The rows are appended after the head and in table order, the order in which `begin` walks
    // over them below.
    for (const PdfTableRow& row : table.rows)
        counts.push_back(appendCells(*geometry, table, row));

    // From here the geometry is read-only. Each row and each part of a split row shares its
    // ownership, so the cells live as long as the last of them.
    const std::shared_ptr<const Geometry> shared = std::move(geometry);
    PdfTableBlocks blocks;
    size_t begin = 0;
    if (table.head) {
        blocks.head = std::make_shared<TableRowBlock>(shared, begin, headCount, table.head->fill, table.head->topRule, table.head->bottomRule);
        begin += headCount;
    }
    blocks.rows.reserve(table.rows.size());
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const PdfTableRow& row = table.rows[r];
        blocks.rows.push_back(std::make_shared<TableRowBlock>(shared, begin, counts[r], row.fill, row.topRule, row.bottomRule));
        begin += counts[r];
    }
    return blocks;
}

} // namespace merivane
