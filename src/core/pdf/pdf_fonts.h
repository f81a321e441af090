#pragma once
// The typefaces of every document: Inter 400/700 and JetBrains Mono 400/600, read from the
// application's font assets on every build and embedded into the PDF as subsets.
#include "core/pdf/pdf_style.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <functional>

namespace merivane {

// Reads a font asset ("assets/fonts/Inter-400.ttf") and returns its bytes; throws, or returns no
// bytes, when it cannot.
using PdfFontSource = std::function<QByteArray(const QString& asset)>;

// Replaces where fonts come from (tests); an empty source restores the bundled fonts.
void setPdfFontSource(PdfFontSource source);

// The families registered for one document.
struct PdfFonts {
    QString inter, interBold, mono, monoBold;
    // The font of a style at 72 dots per inch (a point is one unit).
    QFont fontOf(const PdfTextStyle& style) const;
};

// Loads the four font assets through the current source. A font that cannot be read or is not a
// font throws an AppException naming the asset.
PdfFonts loadPdfFonts();

} // namespace merivane
