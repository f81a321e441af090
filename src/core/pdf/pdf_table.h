#pragma once
// Tables that flow row by row over pages: columns by shares or fixed widths, cell insets,
// alignment per column, fills per row or cell, rules along row edges, bold rows, wrapped text.
#include "core/pdf/pdf_blocks.h"

#include <optional>
#include <vector>

namespace merivane {

struct PdfColumn {
    double share = 1;
    double width = 0; // fixed width when > 0
    PdfAlign align = PdfAlign::left;
};

struct PdfCell {
    QString text;
    std::optional<PdfTextStyle> style; // else the row's
    std::optional<PdfAlign> align;     // else the column's
    std::optional<QColor> fill;
    PdfBlockPtr block; // drawn instead of the text when set
    int span = 1;      // columns the cell covers

    PdfCell() = default;
    PdfCell(QString value) : text(std::move(value)) {}
    PdfCell(const char* value) : text(QString::fromUtf8(value)) {}
};

struct PdfTableRow {
    std::vector<PdfCell> cells;
    std::optional<PdfTextStyle> style; // else the table's
    bool bold = false;
    std::optional<QColor> fill;
    std::optional<PdfLine> topRule, bottomRule;
};

struct PdfTable {
    std::vector<PdfColumn> columns;
    std::optional<PdfTableRow> head;
    std::vector<PdfTableRow> rows;
    // The head row again at the top of every page the table continues on.
    bool repeatHead = false;
    QMarginsF cellInsets{3, 3, 3, 3};
    PdfTextStyle style;
};

// The widths of the columns across `width`: fixed ones first, the rest shared by `share`.
std::vector<double> pdfColumnWidths(const std::vector<PdfColumn>& columns, double width);

// The head row (null without one) and the rows of a table as blocks, which the document flows;
// a row taller than a page splits between lines of its cells.
struct PdfTableBlocks {
    PdfBlockPtr head;
    std::vector<PdfBlockPtr> rows;
};
PdfTableBlocks pdfTableBlocks(const PdfTable& table);

} // namespace merivane
