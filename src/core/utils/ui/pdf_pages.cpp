/*
 * Opens a PDF through the rasteriser module's function table and draws its pages as images, on
 * request or straight onto a printer. PdfPages owns the opened document and passes it as an opaque
 * handle to every call, so the PDF library's types stay inside the module. Printing opens the
 * document, then fits, renders and draws one page per sheet.
 */
#include "core/utils/ui/pdf_pages.h"

#include "core/async/errors.h"
#include "core/platform/program_modules.h"
#include "core/utils/ui/pdf_raster_api.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace merivane {

namespace {

const PdfRasterApi& rasterApi()
{
    return requiredModule<PdfRasterApi>(QStringLiteral("MerivanePdfRaster"), MERIVANE_PDF_RASTER_ENTRY);
}

} // namespace

// unique_ptr<void> cannot delete by itself, and the document must be freed by the module that made
// it, so the deleter carries the table.
void PdfPages::Close::operator()(void* document) const
{
    if (api && document)
        api->close(document);
}

// `api_` must stay declared before `document_`: members are initialised in that order, and opening
// the document already uses the table.
PdfPages::PdfPages(const QByteArray& pdf)
    : api_(&rasterApi())
    , document_(api_->open(pdf), Close {api_})
{
    if (!document_)
        fail(QStringLiteral("The PDF could not be read"));
}

PdfPages::~PdfPages() = default;
// The moved-from object keeps its table but has no document, so its page functions must not be
// called afterwards.
PdfPages::PdfPages(PdfPages&&) noexcept = default;
PdfPages& PdfPages::operator=(PdfPages&&) noexcept = default;

int PdfPages::count() const { return api_->pageCount(document_.get()); }

QSizeF PdfPages::pageSize(int index) const { return api_->pageSize(document_.get(), index); }

QImage PdfPages::render(int index, double dpi) const { return api_->render(document_.get(), index, dpi); }

QRectF fittedPageRect(QSizeF page, const QRectF& paper)
{
    // Also keeps the division below from meeting a zero width or height.
    if (page.isEmpty() || paper.isEmpty())
        return paper;
    // The tighter direction wins: a 200 x 100 page on 100 x 100 paper gets scale 0.5, becomes 100
    // x 50 and starts 25 below the top.
    const double scale = std::min(paper.width() / page.width(), paper.height() / page.height());
    const QSizeF size = page * scale;
    return QRectF(paper.left() + (paper.width() - size.width()) / 2, paper.top() + (paper.height() - size.height()) / 2,
        size.width(), size.height());
}

void printPdfPages(QPagedPaintDevice& printer, const QByteArray& pdf)
{
    // Opened before the painter begins, so unreadable bytes throw before a print job is started.
    const PdfPages pages(pdf);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(QStringLiteral("The printer could not be started"));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pages go to the printer at its own resolution, but never above 300 dots per inch, which
    // keeps a long document's sheets small without visible loss.
    // A printer's device resolution is its printing resolution.
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    // Starts at zero because the painter's origin already lies at the corner of the printable
    // area; adding the margins again would shift the page.
    const QRectF area(0, 0, paper.width(), paper.height());
    for (int i = 0; i < pages.count(); ++i) {
        // begin() already provides the first sheet, so a new one is asked for only from the second
        // page on.
        if (i > 0 && !printer.newPage())
            fail(QStringLiteral("The printer refused a new page"));
        const QSizeF points = pages.pageSize(i);
        const QRectF target = fittedPageRect(points, area);
        // Pixels per inch of the page: 612 points are 8.5 inches, so a target 5100 pixels wide
        // gives 600 and is held to 300, while 425 pixels give 50 and are raised to 72. drawImage
        // scales the picture to the target either way.
        const double fit = points.width() > 0 ? target.width() / (points.width() / 72.0) : 72.0;
        painter.drawImage(target, pages.render(i, std::clamp(fit, 72.0, 300.0)));
    }
    painter.end();
}

} // namespace merivane
