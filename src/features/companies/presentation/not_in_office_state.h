#pragma once
// The page of a company id that is not among the office's companies (a stale or foreign link):
// the sentence and a button back to the directory.
#include "core/l10n/app_l10n.h"

class QWidget;

namespace merivane {

class EmptyState;

// Named "notInOffice"; its button ("toCompanies") goes to the companies page through the router of
// the container that `context` belongs to at the time of the press.
EmptyState* notInOfficeState(const AppL10n& t, QWidget* context);

} // namespace merivane
