#pragma once
// The payroll's texts about how wage tax is withheld, in the user's language: the employee editor
// and the salary calculator describe the brackets with the same words.
#include <QString>

namespace merivane {

class AppL10n;

// "Primary (brackets 0 / 8 / 10 %)": the main job, taxed by brackets.
QString primaryEmployerLabel(const AppL10n& l10n);
// "Secondary (flat 10 %)": a second job, 10 % on everything.
QString secondaryEmployerLabel(const AppL10n& l10n);
// One line on what is withheld at a primary or a secondary employer.
QString employerTaxNote(const AppL10n& l10n, bool isPrimaryEmployer);

// The calculator's closing note: the laws behind the rates, the current brackets and the older ones.
QString salaryLawNote(const AppL10n& l10n);

} // namespace merivane
