#pragma once
// The leave request and decision forms of the payroll page, and saving and printing a request.
// Both forms open as a dialog (a bottom sheet in a compact window) at most 560 wide; a failed
// save or delete keeps the form open with its input and says why.
#include "core/l10n/app_l10n.h"
#include "features/payroll/domain/employee.h"
#include "features/payroll/domain/leave_request.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace merivane {

class FormSave;
class DateOnlyField;
class ProviderContainer;

// "Annual leave", "Sick leave", … in the user's language.
QString leaveKindLabel(const AppL10n& l10n, LeaveKind kind);
// "Pending", "Approved", "Approved with changes", "Rejected".
QString leaveStatusLabel(const AppL10n& l10n, LeaveStatus status);
// "3 working days".
QString workingDaysText(const AppL10n& l10n, int count);

// What a leave form hands back when it closes: the stored request and whether to print it.
struct LeaveFormOutcome {
    LeaveRequest request;
    bool print = false;
};

class LeaveRequestForm : public QWidget {
    Q_OBJECT
public:
    // Stores the request: it, or nothing with the error's text.
    using Store = std::function<QCoro::Task<std::pair<std::optional<LeaveRequest>, QString>>(Employee, QDateTime from, LeaveKind,
                                                                                              QString note, QDateTime to)>;
    LeaveRequestForm(QList<Employee> employees, std::optional<Employee> employee, QList<LeaveRequest> requests, QDateTime now,
                     std::shared_ptr<const AppL10n> l10n, Store store, std::function<void(LeaveFormOutcome)> onSaved,
                     QWidget* parent = nullptr);

    Employee employee() const;
    QDateTime from() const;
    QDateTime to() const;
    void save(bool print);

private:
    void refresh();

    QList<Employee> employees_;
    QList<LeaveRequest> requests_;
    std::shared_ptr<const AppL10n> l10n_;
    Store store_;
    std::function<void(LeaveFormOutcome)> onSaved_;
    FormSave* formSave_;
    QComboBox* employee_;
    QComboBox* kind_;
    DateOnlyField* from_;
    DateOnlyField* to_;
    QLabel* summary_;
    QPlainTextEdit* reason_;
    QLabel* error_;
    QPushButton* savePrint_;
    QPushButton* save_;
};

class LeaveDecisionForm : public QWidget {
    Q_OBJECT
public:
    // Stores the decided request (true) or deletes it (false): nothing, or the error's text.
    using Store = std::function<QCoro::Task<std::optional<QString>>(LeaveRequest, bool keep)>;
    LeaveDecisionForm(LeaveRequest request, QDateTime now, std::shared_ptr<const AppL10n> l10n, Store store,
                      std::function<void(std::optional<LeaveFormOutcome>)> onDone, QWidget* parent = nullptr);

    // The request as the chosen decision leaves it, decided now.
    LeaveRequest decided() const;
    void save(bool print);
    // Asks first; a refused question changes nothing.
    QCoro::Task<> delete_();

private:
    void refresh();
    QCoro::Task<> store(LeaveRequest request, bool keep, bool print);

    LeaveRequest request_;
    QDateTime now_;
    std::shared_ptr<const AppL10n> l10n_;
    Store store_;
    std::function<void(std::optional<LeaveFormOutcome>)> onDone_;
    FormSave* formSave_;
    QButtonGroup* decision_;
    QWidget* otherDates_;
    DateOnlyField* from_;
    DateOnlyField* to_;
    QLabel* otherDays_;
    QPlainTextEdit* remark_;
    QLabel* error_;
};

// Opens the request form for `employee` (else the first active employee by name); nothing opens
// without a selected company or an active employee.
QCoro::Task<> showLeaveRequestDialog(QWidget* context, std::optional<Employee> employee = std::nullopt);
// Opens the decision form of `request`; "Save and print" prints once it has closed.
QCoro::Task<> showLeaveDecisionDialog(QWidget* context, LeaveRequest request);
// Builds a new pending request, requested now, and stores it through the payroll controller: the
// stored request, or nothing when storing failed (the controller holds the error).
QCoro::Task<std::optional<LeaveRequest>> saveLeaveRequest(ProviderContainer* container, QString companyId, Employee employee,
                                                          QDateTime from, LeaveKind kind, QString note, QDateTime to);
// Prints the request and its decision for the selected company as "Pushimi-<name>.pdf"; a request
// whose employee is gone prints with an employee made from the request.
QCoro::Task<> printLeave(QWidget* context, LeaveRequest request, std::optional<Employee> employee);

} // namespace merivane
