#pragma once
// The till staff of a company: the list of its cashiers with a switch that retires or reinstates
// each, and the editor that adds or changes one (picked from payroll or typed, with a new PIN).
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/payroll/domain/employee.h"
#include "features/pos/domain/pos_cashier.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace merivane {

class TextFormField;

QCoro::Task<> showCashiersDialog(QWidget* context, Company company);
QCoro::Task<> showCashierEditor(QWidget* context, Company company, std::optional<PosCashier> cashier = std::nullopt);

// The list inside the cashiers dialog, following the selected company's cashiers.
class CashiersList : public ConsumerWidget {
    Q_OBJECT
public:
    CashiersList(Company company, std::function<void()> onClose, QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    Company company_;
    QVBoxLayout* rows_;
    QWidget* content_ = nullptr;
    QList<PosCashier> shown_;
    QString shownLanguage_;
    bool built_ = false;
};

// The editor's form: the employee picker (when there are employees), the name and the PIN. It
// answers the cashier to store; the typed PIN lives only in its field.
class CashierForm : public QWidget {
    Q_OBJECT
public:
    CashierForm(Company company, std::optional<PosCashier> cashier, QList<Employee> employees, std::shared_ptr<const AppL10n> l10n,
                std::function<void(PosCashier)> onSave, std::function<void()> onCancel, QWidget* parent = nullptr);
    ~CashierForm() override;

private:
    void pickEmployee(int index);
    void save();

    Company company_;
    std::optional<PosCashier> cashier_;
    QList<Employee> employees_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<void(PosCashier)> onSave_;
    std::optional<QString> employeeId_;
    QComboBox* employee_ = nullptr;
    TextFormField* name_;
    TextFormField* pin_;
};

} // namespace merivane
