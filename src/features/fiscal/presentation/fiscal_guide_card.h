#pragma once
// FiscalGuideCard: the four steps of putting a company's till into fiscal operation (the code
// from the tax authority's EDI portal, the unit number, the till's registration, the first
// receipt), each marked when done. It saves the code onto the company and shares the unit number
// with the fiscal page's registration form.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace merivane {

class ButtonSpinner;
struct AppColors;

class FiscalGuideCard : public QWidget {
    Q_OBJECT
public:
    // The unit field mirrors the registration form's: the page keeps the two in step. The texts are
    // given, since the card is made before the page puts it under its window.
    FiscalGuideCard(const AppL10n& t, std::function<void(const QString& code)> onGoToForm, QWidget* parent = nullptr);
    void setCompany(const Company& company, const std::optional<FiscalDevice>& device, bool hasCoupons);

    QLineEdit* codeField() const { return code_; }
    QLineEdit* unitField() const { return unit_; }
    bool isSaving() const { return saving_; }
    // "Accepted" or "Pending" of step 1 to 4.
    QString stepState(int step) const;
    QPushButton* goToFormButton() const { return goToForm_; }
    QPushButton* issueSaleButton() const { return issueSale_; }
    QLabel* errorLabel() const { return error_; }
    // Writes the typed code onto the company unless it is the company's already.
    QCoro::Task<> saveCode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTitle(QVBoxLayout* column, const AppL10n& l10n);
    QFrame* divider(const AppColors& colours);
    void addStep(QVBoxLayout* column, int number, const QString& title, const QString& hint, QWidget* body, QWidget* action);
    QWidget* makeCodeBody(const AppL10n& l10n, const AppColors& colours);
    void refreshSteps();

    Company company_;
    std::optional<FiscalDevice> device_;
    bool hasCoupons_ = false;
    bool hasCompany_ = false;
    bool saving_ = false;
    std::function<void(const QString&)> onGoToForm_;
    QLineEdit* code_;
    QToolButton* save_;
    ButtonSpinner* spinner_;
    QLineEdit* unit_;
    QPushButton* goToForm_;
    QPushButton* issueSale_;
    QLabel* error_;
    QList<QLabel*> circles_;
    QList<class AppPill*> pills_;
};

} // namespace merivane
