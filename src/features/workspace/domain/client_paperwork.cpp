/*
 * Picks one client's records out of lists that hold every client's. Two functions return the
 * matching rows, newest period text first, and three count those that meet a condition. All of
 * them work on the lists passed in, leave these unchanged and keep no state, so an unknown company
 * simply gives an empty list or zero.
 */
#include "features/workspace/domain/client_paperwork.h"

#include <algorithm>

namespace merivane {

namespace {

// Periods compare as texts, character by character; equal periods keep the office list's order.
template <class T>
void byPeriodDescending(QList<T>& rows)
{
    // The comparison must stay strict: with >= equal periods would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(rows.begin(), rows.end(), [](const T& a, const T& b) { return a.period > b.period; });
}

// The condition is asked only about rows of the right company.
template <class T, class Keep>
int countOf(const QList<T>& rows, const QString& companyId, Keep keep)
{
    return int(std::count_if(rows.begin(), rows.end(), [&](const T& row) { return row.companyId == companyId && keep(row); }));
}

} // namespace

QList<Declaration> declarationHistory(const QList<Declaration>& office, const QString& companyId,
                                      std::optional<DeclarationType> type, const QString& search)
{
    const QString query = search.trimmed().toLower();
    const QString typeCode = type ? codeOf(*type) : QString();
    QList<Declaration> shown;
    for (const Declaration& declaration : office) {
        if (declaration.companyId != companyId)
            continue;
        // By the stored code, so a row of a form this program does not know never passes for a VAT return.
        if (type && declaration.code() != typeCode)
            continue;
        // With periods "2025-01", "2024-12" and "2025-03", a search for "2025" returns "2025-03"
        // and then "2025-01", provided no code contains it.
        if (!query.isEmpty() && !declaration.period.contains(query, Qt::CaseInsensitive) && !declaration.code().contains(query, Qt::CaseInsensitive))
            continue;
        shown.append(declaration);
    }
    byPeriodDescending(shown);
    return shown;
}

QList<AtkBook> booksOfClient(const QList<AtkBook>& office, const QString& companyId)
{
    QList<AtkBook> shown;
    for (const AtkBook& book : office)
        if (book.companyId == companyId)
            shown.append(book);
    byPeriodDescending(shown);
    return shown;
}

int issuedInvoicesOf(const QList<Invoice>& office, const QString& companyId)
{
    // Every status other than draft counts: ten invoices with three drafts give seven.
    return countOf(office, companyId, [](const Invoice& invoice) { return invoice.status != InvoiceStatus::draft; });
}

int activeEmployeesOf(const QList<Employee>& office, const QString& companyId)
{
    return countOf(office, companyId, [](const Employee& employee) { return employee.isActive; });
}

int activeRentsOf(const QList<RentContract>& office, const QString& companyId)
{
    return countOf(office, companyId, [](const RentContract& rent) { return rent.isActive; });
}

} // namespace merivane
