/*
 * Lays an invoice out as a PDF and renders it to bytes. build gathers the data into one
 * InvoiceSheet and runs document and the rendering on a worker thread, then gives the bytes to the
 * waiting caller or fails with the worker's message. document decides only order, spacing and
 * margins; the content of each block comes from InvoiceSections.
 */
#include "features/invoices/documents/invoice_pdf.h"

#include "core/async/errors.h"
#include "core/pdf/pdf_document.h"
#include "features/invoices/documents/invoice_sections.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <variant>

namespace merivane {

PdfDocument InvoicePdf::document(const InvoiceSheet& sheet, QSizeF format)
{
    const InvoiceSections sections(sheet, InvoiceImages::of(sheet.company()), InvoiceMedium::pdf);
    const InvoiceLook& look = sections.look();
    PdfPageSetup setup;
    // A size with a width or height of zero or less counts as empty and falls back to A4.
    setup.size = format.isEmpty() ? InvoicePdf::a4 : format;
    // The margins run left, top, right, bottom; the band look gets 48 at the top instead of 42.
    setup.margins = QMarginsF(48, look.isBand() ? 48 : 42, 48, 36);
    PdfDocument doc(setup);
    doc.setTitle(sheet.title() + u' ' + sheet.invoice().number);
    if (look.isBand())
        doc.setPageBackground(sections.band());
    if (look.isMinimal()) {
        doc.add(sections.accentBar());
        doc.addGap(18);
    }
    doc.add(sections.header());
    doc.addGap(34);
    doc.add(sections.title());
    // Optional blocks come back null. Their gap is added inside the same check, so an absent block
    // leaves no hole in the page.
    if (PdfBlockPtr intro = sections.intro()) {
        doc.addGap(6);
        doc.add(std::move(intro));
    }
    doc.addGap(16);
    doc.add(sections.parties());
    doc.addGap(26);
    doc.addTable(sections.linesHead());
    doc.addTable(sections.linesBody());
    doc.addGap(12);
    doc.add(sections.totals());
    doc.addGap(22);
    if (PdfBlockPtr fiscal = sections.fiscal()) {
        doc.add(std::move(fiscal));
        doc.addGap(10);
    }
    for (PdfBlockPtr& note : sections.notes())
        doc.add(std::move(note));
    if (PdfBlockPtr footer = sections.footerText()) {
        doc.addGap(4);
        doc.add(std::move(footer));
    }
    // The sections are captured by value because the callback is kept in the document and outlives
    // this function's local.
    doc.setPageFooter([sections](int page, int count) {
        return std::make_shared<PdfStack>(std::vector<PdfBlockPtr>{
            pdfRule(PdfLine{0.6, QColor(221, 226, 222)}), pdfGap(4), sections.footerRow(page, count)});
    });
    if (sheet.company().invoiceDesign.showSignatures)
        doc.setLastPageBlock(sections.signatures());
    return doc;
}

QCoro::Task<QByteArray> InvoicePdf::build(Company company, Invoice invoice, std::shared_ptr<const AppL10n> l10n,
    std::optional<Partner> partner, std::optional<FiscalCoupon> coupon, QSizeF format)
{
    // The fonts are read (and registered once) here, so a missing font fails before any work
    // starts; the layout, the pictures and the painting run on a worker.
    loadPdfFonts();
    const InvoiceSheet sheet(std::move(invoice), std::move(company), std::move(partner), std::move(l10n), std::move(coupon));
    using Outcome = std::variant<QByteArray, QString>;
    // The worker gets its own copy of the sheet. Errors travel back as a string in the result, not
    // as an exception crossing threads, and are raised again after the wait.
    QFuture<Outcome> future = QtConcurrent::run([sheet, format]() -> Outcome {
        try {
            return InvoicePdf::document(sheet, format).render();
        } catch (...) {
            return errorMessageOf(std::current_exception());
        }
    });
    const Outcome outcome = co_await std::move(future);
    if (const auto* error = std::get_if<QString>(&outcome))
        fail(*error);
    co_return std::get<QByteArray>(outcome);
}

} // namespace merivane
