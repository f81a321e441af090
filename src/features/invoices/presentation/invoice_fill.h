#pragma once
// Filling the invoice editor from a supplier's file: the file is read by the invoice reader, what was
// read is shown for review, the new partner is stored on confirmation and the form is filled in one
// step; a plain purchase is then asked which kind of purchase it is.
#include "features/invoices/domain/invoice_draft.h"
#include "features/invoices/domain/invoice_editor_state.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

namespace merivane {

// Largest file read: 4 MiB.
inline constexpr qint64 readableFileBytes = 4 * 1024 * 1024;

// What was read, before the form takes it.
class DraftReviewDialog : public QDialog {
public:
    DraftReviewDialog(const InvoiceDraft& draft, const QList<InvoiceLine>& lines, const std::optional<Partner>& partner,
                      QWidget* parent = nullptr);
};

// The editor a fill works on: its state now, and a change applied to it (which redraws the form).
struct FillTarget {
    std::function<const InvoiceEditorState&()> state;
    std::function<void(const std::function<void(InvoiceEditorState&)>&)> update;
};

// The three kinds a purchase read from a file may be; the chosen one, none when closed.
QCoro::Task<std::optional<DocType>> askPurchaseKind(QPointer<QWidget> context);

// The review, the new partner and the fill of an already read draft (also of a draft handed over
// by the import hub). `companyId` is the company the new partner is stored for. Every step after a
// wait checks that `editor` is still shown.
QCoro::Task<> applyDraft(QPointer<QWidget> editor, FillTarget target, InvoiceDraft draft, QString companyId);

// The whole flow from the file picker: size check, reading (`reading` on the state meanwhile), the
// reader's failures as messages, then applyDraft.
QCoro::Task<> fillFromFile(QPointer<QWidget> editor, FillTarget target);

} // namespace merivane
