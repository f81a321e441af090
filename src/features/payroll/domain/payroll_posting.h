#pragma once
// The posting rule of a company's payroll month.
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/posting.h"
#include "features/payroll/domain/payslip.h"

#include <QList>
#include <QString>

namespace merivane::Posting {

// The payroll of one company's month ("je-pay-<year>-<month>-<company>", dated the month's last
// day) from its payslips, which must not be empty: gross pay and the employer's pension as
// expenses against net pay, wage tax, both pensions and any deductions withheld from pay.
JournalEntry forPayroll(const QList<Payslip>& payslips, const QString& companyId,
                        const AccountMapping& map = AccountMapping::empty());

} // namespace merivane::Posting
