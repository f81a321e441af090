#pragma once
// The sections of the printed invoice as blocks of the PDF kit: header, title, parties, lines,
// totals, fiscal receipt, notes, signatures and the page's footer row, in the company's design.
// The invoice PDF flows them over pages; the on-screen paper stacks them on one page.
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_table.h"
#include "features/invoices/domain/invoice_sheet.h"

#include <QColor>
#include <QImage>

namespace merivane {

// The colours of a design and the layout it is drawn in.
struct InvoiceLook {
    QColor accent, ink, muted, headline;
    QString layout; // "classic", "band" or "minimal"; any other stored layout draws as classic

    static InvoiceLook of(const InvoiceDesign& design);
    // The ink blended 38 % of the way towards white: each channel × 0.62 + 255 × 0.38, rounded.
    static QColor mutedOf(QColor ink);
    bool isBand() const { return layout == QLatin1String("band"); }
    bool isMinimal() const { return layout == QLatin1String("minimal"); }
};

// The shares of the lines table's columns: position 0.55, description 4.4, quantity 1.25, unit 1.0,
// unit price 1.5, every further column 1.25 and the line total 1.8.
QList<double> invoiceColumnFlexes(int columnCount);

// The company's pictures, decoded within the image limits; a null image where there is none or the
// stored bytes are no picture (the name or an empty box stands in its place).
struct InvoiceImages {
    QImage logo, stamp, signature;
    static InvoiceImages of(const Company& company);
    // One stored picture decoded; null for none or for bytes that are no picture.
    static QImage pictureOf(const std::optional<QByteArray>& bytes);
};

// The two places the sections are drawn, where their spacing differs.
enum class InvoiceMedium { pdf, paper };

class InvoiceSections {
public:
    InvoiceSections(InvoiceSheet sheet, InvoiceImages images, InvoiceMedium medium);

    const InvoiceSheet& sheet() const { return sheet_; }
    const InvoiceLook& look() const { return look_; }
    // The logo is printed: the design shows it and the company's logo is a picture.
    bool showsLogo() const;

    PdfTextStyle head() const;
    PdfTextStyle cell() const;
    PdfTextStyle small() const;

    PdfBlockPtr accentBar() const; // the 56 × 2.5 bar of "minimal"
    PdfBlockPtr band() const; // the 22-high band of "band"
    PdfBlockPtr header() const;
    PdfBlockPtr title() const;
    PdfBlockPtr intro() const; // null without an introduction
    PdfBlockPtr parties() const;
    PdfTable linesHead() const;
    PdfTable linesBody() const;
    PdfBlockPtr totals() const;
    PdfBlockPtr fiscal() const; // null without a coupon
    std::vector<PdfBlockPtr> notes() const;
    PdfBlockPtr footerText() const; // null without the company's footer
    PdfBlockPtr signatures() const;
    PdfBlockPtr footerRow(int page, int pageCount) const;

private:
    InvoiceSheet sheet_;
    InvoiceImages images_;
    InvoiceMedium medium_;
    InvoiceLook look_;
    std::vector<PdfColumn> lineColumns() const;
};

} // namespace merivane
