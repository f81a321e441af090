#pragma once
// The question the assistant asks before a tool stores or sends anything: one summary per kind of
// action in the interface language, the notes that go with it, and the lines of an invoice.
#include "core/l10n/app_l10n.h"
#include "features/assistant/presentation/assistant_tools.h"

#include <QCoro/QCoroTask>
#include <QStringList>

class QWidget;

namespace merivane {

// The paragraphs of the question: the summary first, then its notes (a new customer, the
// declaration it replaces, a contact that will be kept), then an invoice's lines.
QStringList confirmationText(const ToolAction& action, const AppL10n& l10n);

// Shows the question over `over`: yes for "Do it", no for "Cancel" or Escape, closed when the
// question goes with its window before it is answered.
QCoro::Task<ConfirmAnswer> askToApprove(QWidget* over, ToolAction action, std::shared_ptr<const AppL10n> l10n);

} // namespace merivane
