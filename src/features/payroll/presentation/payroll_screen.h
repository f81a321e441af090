#pragma once
// PayrollScreen: the selected company's payroll for one month: the payslips (or, before the run,
// previews of every active employee) with their totals and the wage declaration's figures, running
// or completing the month, the bank list of net salaries, the employee import, the salary
// calculator, the employee directory and the leave requests.
#include "core/state/consumer_widget.h"
#include "features/payroll/domain/payroll_month.h"

#include <QAbstractTableModel>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QFont>
#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppPill;
class EmployeesTable;
class LeavesSection;
class MonthStepper;
class PageHeader;

// The month's payslip rows and, last, the total row; formatted in data().
class PayslipTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Gross, PensionEmployee, IncomeTax, Net, PensionEmployer, EmployerCost, ColumnCount };
    enum Role { IsTotalRole = Qt::UserRole + 1, IsMarkedRole };
    struct Look {
        QColor previewTint;  // rows missing from a month already run
        QColor totalSurface; // the total row
        QFont figures;       // the monospaced face of the amounts
    };
    explicit PayslipTableModel(QObject* parent = nullptr);
    // Previews are marked only while `markPreviews` (the month has stored payslips).
    void setRows(QList<PayrollRow> rows, PayrollTotals totals, bool markPreviews, std::shared_ptr<const AppL10n> l10n, Look look);
    const QList<PayrollRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    double figure(int row, int column) const;
    QList<PayrollRow> rows_;
    PayrollTotals totals_;
    bool markPreviews_ = false;
    std::shared_ptr<const AppL10n> l10n_;
    Look look_;
};

class PayrollScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit PayrollScreen(QWidget* parent = nullptr);
    QDate month() const { return month_; }
    const PayrollMonth& shown() const { return shown_; }
    const PayslipTableModel& payslipModel() const { return *model_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(const AppL10n& t, bool hasCompany);
    void showMonthAction(const AppL10n& t, bool hasCompany, bool ready, bool busy);
    void showFigures(const AppL10n& t);
    void fitTable();
    void setMonth(QDate month);
    void runPayroll();
    void addToPayroll();
    void writeBankList();
    void importList();
    // The controller's error after a failed action, in a snack bar while the page is shown.
    void reportFailure();

    QDate month_;
    PayrollMonth shown_;
    QList<Employee> allEmployees_;
    std::shared_ptr<const AppL10n> l10n_;
    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QString headerKey_;
    MonthStepper* stepper_;
    QPushButton* run_;
    QPushButton* add_;
    AppPill* posted_;
    QLabel* streamError_;
    QPushButton* bankList_;
    QStackedWidget* body_;
    QWidget* employeesPart_;
    QVBoxLayout* employeesColumn_;
    PayslipTableModel* model_;
    QTableView* table_;
    QWidget* figures_ = nullptr;
    QWidget* empty_ = nullptr;
    EmployeesTable* directory_ = nullptr;
    LeavesSection* leaves_ = nullptr;
    QString shownLanguage_;
};

// The dialog that reads a list of employees from a spreadsheet or CSV file for the company
// `companyId`, every one of them belonging to it: the employees the user keeps, or nothing when
// it is closed. Storing them is the caller's.
QCoro::Task<std::optional<QList<Employee>>> askEmployeeImport(QWidget* context, std::shared_ptr<const AppL10n> l10n, QString companyId);

// A page's employee import: asks for the list, stores it for `companyId` and tells on `page` how
// many rows came in, or, after a failure, the payroll controller's error.
QCoro::Task<> importEmployeeList(QPointer<QWidget> page, std::shared_ptr<const AppL10n> l10n, QString companyId);

} // namespace merivane
