#pragma once
// DraftFill: the pure steps of filling the invoice editor from a supplier's file: finding the
// partner the read document names, and counting its lines in words.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice_draft.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/partners/domain/partner.h"

#include <optional>

namespace merivane {

namespace DraftFill {

// The partner of `partners` (archived ones left out) that the read partner is: first by VAT number
// or NUI (blanks and letter case aside), then by name; none without a read partner or a match.
std::optional<Partner> matchPartner(const std::optional<DraftPartner>& read, const QList<Partner>& partners);
// "7 rreshta", "1 line", "22 stavke": a count of lines in the language of `l10n`.
QString lineCount(const AppL10n& l10n, int count);
// The partner stored for a read partner that matched none: a customer on a sale, a supplier on a
// purchase, with the document's term (30 days without one).
Partner newPartner(const DraftPartner& read, const InvoiceDraft& draft, InvoiceKind kind, const QString& companyId, const QString& id);
// Fills the editor from a reviewed draft in one step: a new form generation; the partner found or
// made (else the form's stays); the number (a sale's own when read, a purchase's supplier number
// always); the date; the term from the document, else the new partner's; reverse charge on a
// purchase only; the read lines when there are any; the note when read.
void fill(InvoiceEditorState& state, const InvoiceDraft& draft, const QList<InvoiceLine>& lines, const std::optional<Partner>& partner);
// The file name sent for reading: the base name with path separators and control characters as "_".
QString sentFileName(const QString& pickedName);

} // namespace DraftFill

} // namespace merivane
