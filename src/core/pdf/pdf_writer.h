#pragma once
// The kit's PDF writer: a paint device whose engine turns what QPainter draws into PDF pages.
// Paths, rectangles and lines become PDF path operators (alpha through graphics states), images
// are stored once however often they are drawn (alpha as a soft mask), clips and world transforms
// carry over, and text is written as glyph ids in fonts embedded as subsets: every run of glyphs
// in one string of glyphs, each glyph at the position the text layout gave it. Content, images
// and fonts are Flate-compressed.
#include <QByteArray>
#include <QPaintDevice>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

class QGlyphRun;
class QPainter;

namespace merivane {

class PdfPaintEngine;

class PdfWriter : public QPaintDevice {
public:
    // A writer of pages `pageSize` points large (the size can change until painting starts).
    explicit PdfWriter(QSizeF pageSize);
    ~PdfWriter() override;
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    void setPageSize(QSizeF pageSize);
    void setTitle(const QString& title);
    void setCreator(const QString& creator);
    // Ends the page being drawn and starts the next one (while a painter is active).
    void newPage();
    // The whole file, once the painter has ended. Throws an AppException when a font cannot be
    // embedded.
    QByteArray finish();

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<PdfPaintEngine> engine_;
};

// Draws `run` (glyphs laid out by QTextLayout, `text` the characters they stand for) at
// `position` when `painter` paints on a PdfWriter, with the painter's pen colour; returns false,
// drawing nothing, on any other device.
bool drawPdfGlyphRun(QPainter& painter, const QPointF& position, const QGlyphRun& run, const QString& text);

// Whether `device` is a PdfWriter.
bool isPdfWriter(const QPaintDevice* device);

} // namespace merivane
