#pragma once
// The kit's PDF writer: a paint device whose engine turns what QPainter draws into PDF pages.
// Paths, rectangles and lines become PDF path operators (alpha through graphics states), images
// are stored once however often they are drawn (alpha as a soft mask), clips and world transforms
// carry over, and text is written as glyph ids in fonts embedded as subsets: every run of glyphs
// in one string of glyphs, each glyph at the position the text layout gave it. Content, images
// and fonts are Flate-compressed.
#include <QByteArray>
#include <QDateTime>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QGlyphRun;
class QImage;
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
    // The moment the file says it was made; the moment `finish` runs when never set.
    void setCreationDate(const QDateTime& created);
    // Ends the page being drawn and starts the next one (while a painter is active).
    void newPage();
    // The characters of the text drawn so far that no font here has (neither the document's nor
    // a fallback face of the system), in code order: they show as empty boxes, or not at all.
    QString unprintedCharacters() const;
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

// Draws `image` into `rect` when `painter` paints on a PdfWriter, as drawImage would; `png` is the
// PNG file the image was read from, whose compressed data the picture keeps as it is where the
// file's kind allows, so its pixels are not compressed again. Returns false, drawing nothing, on
// any other device.
bool drawPdfPng(QPainter& painter, const QRectF& rect, const QImage& image, const QByteArray& png);

// A moment in the form PDF files date things: "D:20260615103000+02'00'", "D:20260615083000Z".
QString pdfDateOf(const QDateTime& moment);

// The characters that did not print in a file this writer made (its unprintedCharacters when it
// was finished), or the empty text.
QString unprintedCharactersOf(const QByteArray& pdf);

// Whether `device` is a PdfWriter.
bool isPdfWriter(const QPaintDevice* device);

} // namespace merivane
