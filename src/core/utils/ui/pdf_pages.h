#pragma once
// The pages of a PDF as pictures, for the preview window and for printers: a PDF made for one
// paper is printed on another scaled to fit, never cropped.
#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

class QPagedPaintDevice;

namespace merivane {

struct PdfRasterApi;

// Pages are drawn by the PDF rasteriser module, loaded the first time a PDF is opened.
class PdfPages {
public:
    // Throws an AppException when the bytes are not a readable PDF, or when the rasteriser module
    // cannot be loaded.
    explicit PdfPages(const QByteArray& pdf);
    ~PdfPages();
    PdfPages(PdfPages&&) noexcept;
    PdfPages& operator=(PdfPages&&) noexcept;

    int count() const;
    QSizeF pageSize(int index) const; // in points
    QImage render(int index, double dpi) const;

private:
    struct Close {
        const PdfRasterApi* api = nullptr;
        void operator()(void* document) const;
    };
    const PdfRasterApi* api_ = nullptr;
    std::unique_ptr<void, Close> document_;
};

// The rectangle a page of `page` points takes on a paper area, scaled to fit whole and centred.
QRectF fittedPageRect(QSizeF page, const QRectF& paper);

// Draws every page of `pdf` on its own sheet of `printer` (a QPrinter; begun and ended here), each
// scaled to fit the printable area. Throws an AppException for bytes that are not a PDF or a printer
// that cannot start.
void printPdfPages(QPagedPaintDevice& printer, const QByteArray& pdf);

} // namespace merivane
