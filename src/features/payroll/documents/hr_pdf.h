#pragma once
// HrPdf: the two personnel documents of a company as A4 PDF files, in Albanian whatever the
// language of the interface: the employment contract of one employee, and the leave form of one
// request (the employee's request on page one, the employer's decision on page two).
#include "features/companies/domain/company.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/leave_request.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>

namespace merivane {

class HrPdf {
public:
    // The contract under the Labour Law: employer and employee, term, hours, pay and leave, then
    // (always from page two) termination, disputes, the applicable law and the signatures.
    // `today` counts the annual leave when the contract has neither a signing nor a start date.
    // Fails when a font cannot be loaded.
    static QCoro::Task<QByteArray> employmentContract(Company company, Employee employee, QDateTime today);
    // Exactly two framed pages; a note or remark too long for its page is cut with "…". The
    // employee gives the name and position printed, not the name kept on the request.
    static QCoro::Task<QByteArray> leave(Company company, Employee employee, LeaveRequest request);
};

// "Kontrata-Drita-Gashi.pdf" / "Pushimi-Drita-Gashi.pdf": every space of the name becomes "-",
// then the name is made safe as a file name (no path separators, ":" or control characters).
QString contractFileName(const QString& employeeName);
QString leaveFileName(const QString& employeeName);

} // namespace merivane
