/*
 * Builds page set-ups and derives text styles. The page factories start from the struct's defaults
 * and change only what differs. Each style method works on a copy, so calls chain and a base style
 * shared by several texts keeps its values.
 */
#include "core/pdf/pdf_style.h"

namespace merivane {

PdfPageSetup PdfPageSetup::a4(bool landscape)
{
    PdfPageSetup setup;
    setup.landscape = landscape;
    return setup;
}

PdfPageSetup PdfPageSetup::letter(bool landscape)
{
    PdfPageSetup setup;
    setup.size = QSizeF(612, 792);
    setup.landscape = landscape;
    return setup;
}

PdfPageSetup PdfPageSetup::roll(double width)
{
    PdfPageSetup setup;
    setup.size = QSizeF(width, 0);
    setup.margins = QMarginsF(8, 8, 8, 8);
    return setup;
}

QSizeF PdfPageSetup::pageSize() const
{
    // A roll is never turned, since swapping (width, 0) would leave a page of width 0.
    if (unbounded() || !landscape)
        return size;
    return size.transposed();
}

double PdfPageSetup::contentWidth() const { return pageSize().width() - margins.left() - margins.right(); }

PdfTextStyle PdfTextStyle::withSize(double points) const
{
    PdfTextStyle s = *this;
    s.size = points;
    return s;
}

PdfTextStyle PdfTextStyle::withWeight(int value) const
{
    PdfTextStyle s = *this;
    s.weight = value;
    return s;
}

// These weights pass the thresholds in PdfFonts::fontOf, 550 for mono and 600 for Inter.
PdfTextStyle PdfTextStyle::bold() const { return withWeight(family == PdfFamily::mono ? 600 : 700); }

PdfTextStyle PdfTextStyle::withColor(const QColor& value) const
{
    PdfTextStyle s = *this;
    s.color = value;
    return s;
}

PdfTextStyle PdfTextStyle::withLetterSpacing(double value) const
{
    PdfTextStyle s = *this;
    s.letterSpacing = value;
    return s;
}

PdfTextStyle PdfTextStyle::upper() const
{
    PdfTextStyle s = *this;
    s.upperCase = true;
    return s;
}

} // namespace merivane
