#pragma once
// The words of the book checks: each finding's message in the user's language, the legal
// provision behind each kind (Albanian in every language) and the counted phrases of the card.
#include "core/l10n/app_l10n.h"
#include "features/compliance/domain/compliance_checks.h"
#include "routing/app_route.h"

#include <QString>

namespace merivane {

// The finding's message: its ref, its amount as money (0,00 € when it has none) and its count
// put into the kind's text.
QString issueText(const AppL10n& l10n, const ComplianceIssue& issue);

// The law or regulation a kind of finding rests on; the same Albanian text in every language.
QString legalReferenceOf(IssueKind kind);

// The page on which a kind of finding is put right.
AppRoute fixRouteOf(IssueKind kind);

// "1 warning" / "<n> warnings": every finding counts, whatever its severity.
QString findingsPhrase(const AppL10n& l10n, qint64 n);

} // namespace merivane
