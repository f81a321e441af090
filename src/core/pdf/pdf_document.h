#pragma once
// A document of flowing blocks over pages: blocks move whole to the next page when they do not
// fit, tables flow row by row (the head row repeated on every page when asked), a forced break
// starts a new page, and a footer on every page shows a left text and "n/N". Layout runs once to
// count the pages, then again while drawing, so nothing but the blocks is held in memory.
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace merivane {

class PdfDocument {
public:
    explicit PdfDocument(PdfPageSetup setup = PdfPageSetup::a4());

    void setTitle(const QString& title) { title_ = title; }
    void setCreator(const QString& creator) { creator_ = creator; }
    // The moment the file says it was made; the moment of rendering when never set.
    void setCreationDate(const QDateTime& created) { created_ = created; }
    // Every page ends with `gap` of space and a line: `leftText` at the left, "n/N" at the right.
    void setFooter(const QString& leftText, const PdfTextStyle& style, double gap = 8);
    // A footer block of the caller's instead: made for each page with its number and the page
    // count, drawn at the bottom of the content area; every page's footer has the height of the
    // first page's.
    void setPageFooter(std::function<PdfBlockPtr(int page, int pageCount)> footer);
    // A block drawn on the last page only, right above the footer (signatures); when the last
    // page has no room left for it, it goes on a page of its own.
    void setLastPageBlock(PdfBlockPtr block) { lastPageBlock_ = std::move(block); }
    // A block drawn behind every page's content from the top-left corner of the paper across its
    // whole width, outside the margins (a coloured band).
    void setPageBackground(PdfBlockPtr block) { pageBackground_ = std::move(block); }

    void add(PdfBlockPtr block);
    void addGap(double height);
    // Blocks that move to the next page together.
    void addTogether(std::vector<PdfBlockPtr> blocks);
    // The next block starts a new page (nothing happens at the top of an empty page).
    void pageBreak();
    void addTable(const PdfTable& table);

    const PdfPageSetup& setup() const { return setup_; }
    double contentWidth() const { return setup_.contentWidth(); }

    // Loads the fonts, lays the blocks out and draws them. Throws an AppException when a font
    // cannot be loaded (no bytes are produced then).
    QByteArray render() const;
    // The number of pages of the last render.
    int pageCount() const { return pages_; }

private:
    struct Entry {
        PdfBlockPtr block;
        PdfBlockPtr head; // drawn first on a page the entry starts
        bool pageBreak = false;
    };
    PdfPageSetup setup_;
    QString title_, creator_ = QStringLiteral("Merivane");
    QDateTime created_;
    QString footerText_;
    PdfTextStyle footerStyle_;
    double footerGap_ = 8;
    bool footer_ = false;
    std::function<PdfBlockPtr(int, int)> pageFooter_;
    PdfBlockPtr lastPageBlock_, pageBackground_;
    std::vector<Entry> entries_;
    mutable int pages_ = 0;
};

} // namespace merivane
