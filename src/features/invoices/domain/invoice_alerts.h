#pragma once
// InvoiceAlerts: the one line a company wants to see about its tax position: for a VAT-registered
// company what the month's return comes to, for any other how far the year's sales stand from the
// turnover at which VAT registration becomes compulsory.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"

#include <optional>

namespace merivane {

// Turnover of a calendar year at which an unregistered business must register for VAT (reaching it counts).
inline constexpr double vatRegistrationThreshold = 30000.0;

namespace InvoiceAlerts {

// The gross of the year's sales that count for tax (neither draft nor cancelled, of a type that
// posts), so a delivery note and its invoice, or till sales and their summary invoice, count once.
// Credit notes and returns lower it.
double yearTurnover(const QList<Invoice>& invoices, int year);
// An unregistered company whose turnover in the year of `date` has reached the threshold.
bool isWarning(const Company& company, const QList<Invoice>& invoices, const QDate& date);
// The line in the language of `l10n`: a registered company's VAT of the month of `date` (none when
// the month has no sale or purchase), else the year's turnover against the threshold.
std::optional<QString> text(const AppL10n& l10n, const Company& company, const QList<Invoice>& invoices, const QDate& date);

} // namespace InvoiceAlerts

} // namespace merivane
