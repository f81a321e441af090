// The PDF rasteriser module: poppler behind the function table of pdf_raster_api.h.
#include "core/utils/ui/pdf_raster_api.h"

#include <poppler-qt6.h>

#include <memory>

namespace merivane {
namespace {

// The handle must be one that openDocument returned and closeDocument has not yet deleted; nothing
// here checks it.
const Poppler::Document* documentOf(const void* handle) { return static_cast<const Poppler::Document*>(handle); }

void* openDocument(const QByteArray& pdf)
{
    // Exceptions are stopped at the module's edge and become the table's own failure value, null.
    try {
        std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
        if (!document || document->isLocked())
            return nullptr;
        document->setRenderHint(Poppler::Document::Antialiasing);
        document->setRenderHint(Poppler::Document::TextAntialiasing);
        // Ownership passes to the caller, who gives it back through closeDocument.
        return document.release();
    } catch (...) {
        return nullptr;
    }
}

void closeDocument(void* handle) { delete static_cast<Poppler::Document*>(handle); }

int pageCount(const void* handle) { return documentOf(handle)->numPages(); }

QSizeF pageSize(const void* handle, int index)
{
    const std::unique_ptr<Poppler::Page> page = documentOf(handle)->page(index);
    return page ? page->pageSizeF() : QSizeF();
}

QImage render(const void* handle, int index, double dpi)
{
    try {
        const std::unique_ptr<Poppler::Page> page = documentOf(handle)->page(index);
        // One dpi for both directions keeps the proportions: a page 612 points wide at 144 dpi is
        // 1224 pixels wide.
        return page ? page->renderToImage(dpi, dpi) : QImage();
    } catch (...) {
        return QImage();
    }
}

// Filled by position, so the order must follow the fields of PdfRasterApi.
const PdfRasterApi api {PdfRasterApi::currentVersion, openDocument, closeDocument, pageCount, pageSize, render};

} // namespace
} // namespace merivane

// C linkage keeps the symbol's name unmangled, so it equals the text of MERIVANE_PDF_RASTER_ENTRY;
// the two must change together.
extern "C" __attribute__((visibility("default"))) const merivane::PdfRasterApi* merivane_pdf_raster_api() { return &merivane::api; }
