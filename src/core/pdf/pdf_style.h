#pragma once
// Page set-up and text styles of the PDF kit. Every length is in points (1/72 inch).
#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace merivane {

struct PdfPageSetup {
    // The page in portrait; `landscape` turns it. A height of 0 makes one page whose height
    // follows the content (the till's roll of paper).
    QSizeF size{595.28, 841.89};
    bool landscape = false;
    QMarginsF margins{40, 40, 40, 40}; // left, top, right, bottom
    std::optional<QColor> background;  // a colour over the whole page, under everything
    QByteArray backgroundImage;        // PNG or JPEG stretched over the whole page; empty for none

    static PdfPageSetup a4(bool landscape = false);
    static PdfPageSetup letter(bool landscape = false);
    // A roll `width` points wide whose one page grows with its content.
    static PdfPageSetup roll(double width);

    bool unbounded() const { return size.height() <= 0; }
    // The page as printed, landscape applied (height 0 for a roll).
    QSizeF pageSize() const;
    double contentWidth() const;
};

enum class PdfFamily { inter, mono };

struct PdfTextStyle {
    PdfFamily family = PdfFamily::inter;
    double size = 10;
    // Inter comes in 400 and 700, JetBrains Mono in 400 and 600; other weights take the nearest.
    int weight = 400;
    QColor color{30, 33, 36};
    double letterSpacing = 0; // extra space after every character
    double lineHeight = 0;    // line advance as a multiple of `size`; 0 takes the font's own
    double lineGap = 0;       // points added between the lines of a paragraph (not after its last)
    bool upperCase = false;

    PdfTextStyle withSize(double points) const;
    PdfTextStyle withWeight(int value) const;
    PdfTextStyle bold() const;
    PdfTextStyle withColor(const QColor& value) const;
    PdfTextStyle withLetterSpacing(double value) const;
    PdfTextStyle upper() const;
    bool operator==(const PdfTextStyle&) const = default;
};

} // namespace merivane
