#include "core/pdf/pdf_table.h"

#include <QPainter>

#include <algorithm>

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
    const double left = std::max(0.0, width - fixed);
    std::vector<double> widths;
    widths.reserve(columns.size());
    for (const PdfColumn& c : columns)
        widths.push_back(c.width > 0 ? c.width : (shares > 0 ? left * c.share / shares : 0));
    return widths;
}

namespace {

struct Geometry {
    std::vector<PdfColumn> columns;
    QMarginsF insets;
};

struct PlacedCell {
    PdfBlockPtr content;
    std::optional<QColor> fill;
    int first = 0, span = 1;
};

class TableRowBlock : public PdfBlock {
public:
    TableRowBlock(std::shared_ptr<const Geometry> geometry, std::vector<PlacedCell> cells, std::optional<QColor> fill,
        std::optional<PdfLine> top, std::optional<PdfLine> bottom)
        : geometry_(std::move(geometry)), cells_(std::move(cells)), fill_(std::move(fill)), top_(std::move(top)),
          bottom_(std::move(bottom))
    {
    }

    double height(const PdfContext& context, double width) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, width);
        double tallest = 0;
        for (const PlacedCell& cell : cells_)
            if (cell.content)
                tallest = std::max(tallest, cell.content->height(context, innerWidth(columns, cell)));
        return tallest + geometry_->insets.top() + geometry_->insets.bottom();
    }

    void draw(const PdfContext& context, QPainter& painter, const QRectF& rect) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, rect.width());
        if (fill_)
            painter.fillRect(rect, *fill_);
        for (const PlacedCell& cell : cells_) {
            const QRectF box = cellRect(columns, cell, rect);
            if (cell.fill)
                painter.fillRect(box, *cell.fill);
            if (cell.content)
                cell.content->draw(context, painter, box.marginsRemoved(geometry_->insets));
        }
        if (top_)
            drawPdfLine(painter, *top_, QPointF(rect.left(), rect.top() + top_->weight / 2),
                QPointF(rect.right(), rect.top() + top_->weight / 2));
        if (bottom_)
            drawPdfLine(painter, *bottom_, QPointF(rect.left(), rect.bottom() - bottom_->weight / 2),
                QPointF(rect.right(), rect.bottom() - bottom_->weight / 2));
    }

    std::pair<PdfBlockPtr, PdfBlockPtr> split(const PdfContext& context, double width, double available) const override
    {
        const std::vector<double> columns = pdfColumnWidths(geometry_->columns, width);
        const double inner = available - geometry_->insets.top() - geometry_->insets.bottom();
        std::vector<PlacedCell> head = cells_, rest = cells_;
        bool moved = false;
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (!cells_[i].content)
                continue;
            const double w = innerWidth(columns, cells_[i]);
            if (cells_[i].content->height(context, w) <= inner + 0.01) {
                rest[i].content = nullptr;
                moved = true;
                continue;
            }
            auto [first, second] = cells_[i].content->split(context, w, inner);
            head[i].content = first;
            rest[i].content = second ? second : cells_[i].content;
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
    std::vector<PlacedCell> cells_;
    std::optional<QColor> fill_;
    std::optional<PdfLine> top_, bottom_;

    double outerWidth(const std::vector<double>& columns, const PlacedCell& cell) const
    {
        double w = 0;
        for (int i = cell.first; i < cell.first + cell.span && i < int(columns.size()); ++i)
            w += columns[size_t(i)];
        return w;
    }
    double innerWidth(const std::vector<double>& columns, const PlacedCell& cell) const
    {
        return std::max(1.0, outerWidth(columns, cell) - geometry_->insets.left() - geometry_->insets.right());
    }
    QRectF cellRect(const std::vector<double>& columns, const PlacedCell& cell, const QRectF& row) const
    {
        double x = row.left();
        for (int i = 0; i < cell.first && i < int(columns.size()); ++i)
            x += columns[size_t(i)];
        return QRectF(x, row.top(), outerWidth(columns, cell), row.height());
    }
};

} // namespace

namespace {

PdfBlockPtr rowBlock(const std::shared_ptr<const Geometry>& geometry, const PdfTable& table, const PdfTableRow& row)
{
    PdfTextStyle rowStyle = row.style.value_or(table.style);
    if (row.bold)
        rowStyle = rowStyle.bold();
    std::vector<PlacedCell> cells;
    int column = 0;
    for (const PdfCell& cell : row.cells) {
        if (column >= int(table.columns.size()))
            break;
        PlacedCell placed;
        placed.first = column;
        placed.span = std::clamp(cell.span, 1, int(table.columns.size()) - column);
        placed.fill = cell.fill;
        if (cell.block) {
            placed.content = cell.block;
        } else if (!cell.text.isEmpty()) {
            PdfTextStyle style = cell.style.value_or(rowStyle);
            if (row.bold && cell.style)
                style = style.bold();
            placed.content = std::make_shared<PdfText>(
                cell.text, style, cell.align.value_or(table.columns[size_t(column)].align));
        }
        cells.push_back(std::move(placed));
        column += cells.back().span;
    }
    return std::make_shared<TableRowBlock>(geometry, std::move(cells), row.fill, row.topRule, row.bottomRule);
}

} // namespace

PdfTableBlocks pdfTableBlocks(const PdfTable& table)
{
    const auto geometry = std::make_shared<const Geometry>(Geometry{table.columns, table.cellInsets});
    PdfTableBlocks blocks;
    if (table.head)
        blocks.head = rowBlock(geometry, table, *table.head);
    blocks.rows.reserve(table.rows.size());
    for (const PdfTableRow& row : table.rows)
        blocks.rows.push_back(rowBlock(geometry, table, row));
    return blocks;
}

} // namespace merivane
