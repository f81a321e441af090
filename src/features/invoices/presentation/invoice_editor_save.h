#pragma once
// Saving from the invoice editor: Save stores the document as it is (a new one as a draft), Issue
// issues it after the stock check of a sale or the asset rule of a purchase; then the fixed assets
// of an asset purchase, the messages and the move to the document's detail page.
#include "features/invoices/domain/invoice_editor_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

namespace merivane {

enum class EditorSaveResult {
    invalid, // a required field is empty: the form shows its messages, nothing is stored
    stopped, // no company, the stock check said no, or the editor went away before storing
    failed,  // the controller could not store it (its error is in its state) or a fixed asset failed
    saved,
};

// Runs on the editor `screen` (its container, window and route); the state is not changed.
QCoro::Task<EditorSaveResult> saveFromEditor(QPointer<QWidget> screen, InvoiceEditorState state, bool issue);

} // namespace merivane
