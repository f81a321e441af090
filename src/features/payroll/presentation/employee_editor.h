#pragma once
// The employee editor: identity, pay and the terms of the employment contract of one employee,
// saved through the payroll controller, and the printing of an employee's contract.
#include "core/l10n/app_l10n.h"
#include "core/utils/ui/pdf_service.h"
#include "features/payroll/domain/employee.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace merivane {

class AppToggleRow;
class FormSave;
class DateOnlyField;
class TextFormField;

class EmployeeEditor : public QWidget {
    Q_OBJECT
public:
    struct Setting {
        QString companyId;   // of the selected company when the form opened
        QString companyCity; // a new employee's place of signing
        QDateTime now;
        std::shared_ptr<const AppL10n> l10n;
    };
    // Stores the employee: nothing when it was stored, else the error's text.
    using Store = std::function<QCoro::Task<std::optional<QString>>(Employee)>;
    // Told once the employee is stored, with whether the contract is to be printed.
    using Saved = std::function<void(Employee, bool print)>;

    EmployeeEditor(std::optional<Employee> employee, Setting setting, Store store, Saved onSaved, QWidget* parent = nullptr);

    // The employee the form describes now.
    Employee draft() const;
    // Checks the form, stores it and tells onSaved; nothing happens while a save runs.
    void save(bool print);
    bool isSaving() const;

private:
    void setDraft(const Employee& employee);
    void arrangeTerms();
    bool validate();

    std::optional<Employee> employee_;
    Setting setting_;
    Store store_;
    Saved onSaved_;
    FormSave* formSave_;

    TextFormField* name_;
    TextFormField* personalNumber_;
    TextFormField* position_;
    TextFormField* gross_;
    TextFormField* iban_;
    TextFormField* address_;
    QComboBox* employer_;
    QComboBox* kind_;
    QLabel* taxNote_;
    AppToggleRow* active_ = nullptr;
    QComboBox* contractKind_;
    DateOnlyField* start_;
    DateOnlyField* end_;
    TextFormField* probation_;
    TextFormField* annualLeave_;
    QGridLayout* terms_;
    TextFormField* weeklyHours_;
    TextFormField* workHours_;
    TextFormField* breakMinutes_;
    DateOnlyField* signedOn_;
    TextFormField* signedIn_;
    QLabel* error_;
    QPushButton* savePrint_;
    QPushButton* save_;
};

// Opens the editor for `employee`, or for a new one, as a dialog (a bottom sheet in a compact
// window); completes when it closes. Nothing opens without a selected company. "Save and print
// the contract" prints once the form has closed.
QCoro::Task<> editEmployee(QWidget* context, std::optional<Employee> employee = std::nullopt);

// Prints the employee's contract for the selected company, warning first when the company names
// no representative to sign it; nothing without a selected company.
QCoro::Task<> printContract(QWidget* context, Employee employee);

// Hands an HR document (A4 whatever paper the print dialog proposes) to the print service under
// `fileName`; a failure shows in a snack bar on `context`.
QCoro::Task<> printHrDocument(QWidget* context, QString fileName, PdfLayout layout);

} // namespace merivane
