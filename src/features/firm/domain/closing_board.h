#pragma once
// ClosingBoard: for one month, where each client's month-end closing stands. Each step (books, VAT,
// payroll, submission) is derived from the client's tax books, declarations, employees and
// payslips, with the office's hand marks (PeriodClosing) laid over them; the stage places the client
// in one of the board's columns.
#include "features/books/domain/atk_book.h"
#include "features/companies/domain/company.h"
#include "features/declarations/domain/declaration.h"
#include "features/firm/domain/period_closing.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/payslip.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct CompanyClosing {
    Company company;
    QString month; // the month key the board was built for
    bool vatNeeded = false; // the client is VAT-registered
    bool payrollNeeded = false; // the client has an active employee
    bool booksDone = false;
    bool vatDone = false; // derived also when not needed, but then never counted
    bool payrollDone = false; // likewise
    bool submittedDone = false;
    ClosingStage stage = ClosingStage::processing;
    std::optional<PeriodClosing> stored;

    // Books and submission always, VAT and payroll when needed.
    int steps() const;
    int doneSteps() const;
    bool isComplete() const { return doneSteps() == steps(); }
    bool isStarted() const { return doneSteps() > 0; }

    bool operator==(const CompanyClosing&) const = default;
};

struct ClosingBoard {
    QList<CompanyClosing> companies; // by company name, compared code unit by code unit

    // One entry per company for the month key ("2025-06"). A key that is not a month still builds a
    // board: payslips then never count, and rows match only a period of exactly that text.
    static ClosingBoard build(const QList<AtkBook>& books, const QList<PeriodClosing>& closings,
                              const QList<Company>& companies, const QList<Declaration>& declarations,
                              const QList<Employee>& employees, const QList<Payslip>& payslips, const QString& monthKey);

    int steps() const;
    int done() const;
    // done / steps; 0 for an empty board.
    double fraction() const;
    int booksDone() const;
    int vatNeeded() const;
    int vatDone() const; // of those that need it
    int payrollNeeded() const;
    int payrollDone() const; // of those that need it
    int submittedDone() const;
    // The entries in that column, in board order.
    QList<CompanyClosing> inStage(ClosingStage stage) const;

    bool operator==(const ClosingBoard&) const = default;
};

} // namespace merivane
