// The print module: Qt Print Support's printer and print preview dialog behind the function table of
// print_api.h.
#include "core/utils/ui/print_api.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace merivane {
namespace {

QPrinter* newPrinter() { return new QPrinter(QPrinter::HighResolution); }

void setDocName(QPrinter& printer, const QString& name) { printer.setDocName(name); }

// `printer` stays the caller's and must outlive the dialog. `paint` moves into a connection owned
// by the dialog, so whatever it captures lives until the dialog is destroyed.
QDialog* newPreviewDialog(QPrinter* printer, QWidget* parent, std::function<void(QPrinter*)> paint)
{
    auto* dialog = new QPrintPreviewDialog(printer, parent);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [paint = std::move(paint)](QPrinter* target) { paint(target); });
    return dialog;
}

void updatePreview(QDialog* dialog)
{
    // The preview widget is an inner child of Qt's dialog, so it is looked up by type; without one
    // the call does nothing.
    if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
        widget->updatePreview();
}

void fitInView(QDialog* dialog)
{
    if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
        widget->fitInView();
}

// The values follow PrintApi's member order. The last two share one type, so swapping them would
// still compile.
const PrintApi api {PrintApi::currentVersion, &newPrinter, &setDocName, &newPreviewDialog, &updatePreview, &fitInView};

} // namespace
} // namespace merivane

extern "C" __attribute__((visibility("default"))) const merivane::PrintApi* merivane_print_api() { return &merivane::api; }
