#pragma once
// The functions of the PDF rasteriser module. The module carries the PDF library and everything it
// links (image codecs, colour management, cryptography), so the program loads them the first time
// it shows or prints a PDF instead of at every start.
#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace merivane {

struct PdfRasterApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // A document of `pdf`, or nullptr when the bytes are not a readable, unlocked PDF.
    void* (*open)(const QByteArray& pdf) = nullptr;
    void (*close)(void* document) = nullptr;
    int (*pageCount)(const void* document) = nullptr;
    QSizeF (*pageSize)(const void* document, int index) = nullptr; // in points; empty when no such page
    QImage (*render)(const void* document, int index, double dpi) = nullptr; // null when no such page
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_PDF_RASTER_ENTRY "merivane_pdf_raster_api"
extern "C" {
using MerivanePdfRasterEntry = const merivane::PdfRasterApi* (*)();
}
