#pragma once
// What the client page lists of one client out of the office-wide lists: its declarations as the
// history shows them, its produced books, and the counts its cards and lines show.
#include "features/books/domain/atk_book.h"
#include "features/declarations/domain/declaration.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

#include <optional>

namespace merivane {

// The client's declarations of the type (every type when none) that the search finds, by period
// text descending ("2025-T1" before "2025-03": the letter sorts after the digits). The search,
// trimmed and lower-cased, is found in the period, or else in the form's code; a blank search
// finds everything.
QList<Declaration> declarationHistory(const QList<Declaration>& office, const QString& companyId,
                                      std::optional<DeclarationType> type, const QString& search);

// The client's books by period text descending.
QList<AtkBook> booksOfClient(const QList<AtkBook>& office, const QString& companyId);

// The client's invoices that are not drafts, sales and purchases, cancelled ones included.
int issuedInvoicesOf(const QList<Invoice>& office, const QString& companyId);
int activeEmployeesOf(const QList<Employee>& office, const QString& companyId);
int activeRentsOf(const QList<RentContract>& office, const QString& companyId);

} // namespace merivane
