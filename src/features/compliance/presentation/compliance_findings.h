#pragma once
// The findings of the book checks as a screen shows them: over the selected company's records,
// watched, so that the screen rebuilds when one of them changes.
#include "core/state/consumer_widget.h"
#include "features/compliance/domain/compliance_checks.h"

#include <optional>

namespace merivane {

// ComplianceChecks::run over the records as they have arrived (a list still loading or failed
// counts as empty); none without a company. Every list is watched, with a company or without.
QList<ComplianceIssue> watchComplianceFindings(WidgetRef& ref, const std::optional<Company>& company, const QDateTime& now);

} // namespace merivane
