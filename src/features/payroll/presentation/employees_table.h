#pragma once
// EmployeesTable: the payroll page's employee directory: a heading with the number of employees,
// a search field and kind chips, and a table of the employees that pass them with their net pay in
// the page's month. Each row opens the employee; its menu prints the contract or asks for leave.
#include "core/state/consumer_widget.h"
#include "core/widgets/row_models.h"
#include "features/payroll/domain/employee_directory.h"

#include <QDate>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QLineEdit;
class QMenu;
class QTableView;

namespace merivane {

class AppL10n;
class FilterChips;
class SectionTitle;

// The directory's rows, formatted in data(); the rows are finished values made by directoryRows.
class EmployeesTableModel : public RowTableModel<EmployeeRow> {
    Q_OBJECT
public:
    enum Column { Number, Name, Position, Kind, Status, Gross, Net, Start, ContractEnds, Actions, ColumnCount };
    enum Role {
        PersonalNumberRole = Qt::UserRole + 1, // Name: the personal number, "" when there is none
        InitialRole,                            // Name: the avatar's letter, "?" for an empty name
        ActiveRole,                             // Status: whether the employee is active
    };

    explicit EmployeesTableModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// Paints the number muted, the avatar with name and personal number, the status pill, the figures
// in the monospaced face and the edit and menu buttons of the last column.
class EmployeesTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int rowHeight = 56;
    static constexpr int buttonSize = 32;
    // Where the edit and the menu button sit in a cell of the last column.
    static QRect editButtonIn(const QRect& cell);
    static QRect menuButtonIn(const QRect& cell);
};

class EmployeesTable : public ConsumerWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const Employee&)> onEdit;
        std::function<void(const Employee&)> onPrintContract;
        std::function<void(const Employee&)> onLeaveRequest;
    };

    EmployeesTable(QList<Employee> employees, QDate month, Actions actions, QWidget* parent = nullptr);

    // New lists and months keep the search and the kind filter.
    void setEmployees(QList<Employee> employees);
    void setMonth(QDate month);

    const EmployeesTableModel& model() const { return *model_; }
    std::optional<EmploymentType> kindFilter() const { return kind_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fitToWidth();
    void setKind(const QString& value);
    void openMenu(const Employee& employee, const QPoint& at);

    QList<Employee> employees_;
    QDate month_;
    Actions actions_;
    std::optional<EmploymentType> kind_;
    std::shared_ptr<const AppL10n> l10n_;
    SectionTitle* title_ = nullptr;
    QLineEdit* search_ = nullptr;
    FilterChips* chips_ = nullptr;
    EmployeesTableModel* model_ = nullptr;
    QTableView* view_ = nullptr;
};

// "Full time (40 h)", "Part time" or "Intern" in the user's language.
QString employmentTypeLabel(const AppL10n& l10n, EmploymentType type);

} // namespace merivane
