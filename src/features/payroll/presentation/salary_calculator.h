#pragma once
// The salary calculator: type a gross to see the net, or the agreed net to see the gross the
// contract must state, at a primary or a secondary employer. Nothing is stored.
#include "core/l10n/app_l10n.h"
#include "features/payroll/domain/salary_breakdown.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QLabel;

namespace merivane {

class TextFormField;

class SalaryCalculator : public QWidget {
    Q_OBJECT
public:
    // `today` decides the tax brackets.
    SalaryCalculator(std::shared_ptr<const AppL10n> l10n, QDate today, QWidget* parent = nullptr);

    // The answer for what is typed and chosen now; none for no amount above 0.
    std::optional<SalaryBreakdown> breakdown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    std::shared_ptr<const AppL10n> l10n_;
    QDate today_;
    QButtonGroup* mode_;
    QButtonGroup* employer_;
    QBoxLayout* employerRow_;
    TextFormField* amount_;
    QLabel* explanation_;
    QLabel* gross_;
    QLabel* grossLabel_;
    QLabel* pension_;
    QLabel* taxable_;
    QLabel* tax_;
    QLabel* net_;
    QLabel* netLabel_;
    QLabel* employerPension_;
    QLabel* employerCost_;
};

// Opens the calculator as a dialog (a bottom sheet in a compact window) at most 520 wide; it
// completes when the calculator is closed.
QCoro::Task<> showSalaryCalculator(QWidget* context);

} // namespace merivane
