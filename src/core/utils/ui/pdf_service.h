#pragma once
// Showing, printing and sharing the documents the PDF kit builds, behind one interface that
// tests override (pdfServiceProvider) with a fake recording what it was asked.
#include "core/pdf/pdf_style.h"
#include "core/state/providers.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace merivane {

// Builds a document's bytes for the page format the print dialog chose. A document that is
// always A4 ignores the format; one that follows the paper lays itself out on it.
using PdfLayout = std::function<QCoro::Task<QByteArray>(PdfPageSetup format)>;

class PdfService {
public:
    virtual ~PdfService() = default;
    // The print dialog with a preview of the document laid out for its paper. True when the
    // document went to the printer, false when the user cancelled (nothing is printed then). A
    // failing layout reaches the caller as its error, with no dialog left open.
    virtual QCoro::Task<bool> print(QWidget* parent, QString name, PdfLayout layout) = 0;
    // A window showing the pages, with print and save actions; returns when it closes.
    virtual QCoro::Task<> preview(QWidget* parent, QString name, QByteArray bytes) = 0;
    // Saves the document through the save dialog under `name` (cleaned, ".pdf" added): the path
    // written, or the empty text when cancelled. A failed write reaches the caller as an error.
    virtual QCoro::Task<QString> share(QWidget* parent, QString name, QByteArray bytes) = 0;
};

extern const Provider<std::shared_ptr<PdfService>> pdfServiceProvider;

// The PdfService of the widget's container (the platform's when it has none).
std::shared_ptr<PdfService> pdfServiceFor(const QWidget* widget);

// The platform's service; `printerFor` gives the printer the print dialog starts from (tests
// give one that writes a file), null for the system's default printer.
std::shared_ptr<PdfService> platformPdfService(std::function<std::unique_ptr<QPrinter>()> printerFor = {});

// A layout that always gives the same bytes, whatever the paper (documents that are A4 only).
PdfLayout fixedPdfLayout(QByteArray bytes);

} // namespace merivane
