#pragma once
// The functions of the print module, which links Qt Print Support: the program loads it the first
// time it prints instead of at every start. The printer it makes is used through QPagedPaintDevice
// (QtGui); anything of QPrinter's own goes through this table.
#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace merivane {

struct PrintApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // A printer for the system's default printer, at its high resolution; the caller owns it.
    QPrinter* (*newPrinter)() = nullptr;
    void (*setDocName)(QPrinter& printer, const QString& name) = nullptr;
    // The print dialog with a preview of `printer`'s pages, a child of `parent`, not yet shown;
    // `paint` draws the document on the printer it is given (the preview's or the real one).
    QDialog* (*newPreviewDialog)(QPrinter* printer, QWidget* parent, std::function<void(QPrinter*)> paint) = nullptr;
    // Draws the preview's pages again (after the document was laid out anew).
    void (*updatePreview)(QDialog* dialog) = nullptr;
    // Zooms the preview so that a whole page is in view.
    void (*fitInView)(QDialog* dialog) = nullptr;
};

// The module's table, loaded on the first call. Throws an AppException when it cannot be loaded.
const PrintApi& printApi();

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_PRINT_ENTRY "merivane_print_api"
