#pragma once
// The agreement form: the terms of a new or existing instalment agreement, a live preview of its
// plan, and the save that recomputes the plan keeping the paid instalments by number.
#include "features/agreements/domain/tax_agreement.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace merivane {

class AppL10n;
class FormSave;
class DateOnlyField;
class TextFormField;

class AgreementForm : public QWidget {
    Q_OBJECT
public:
    // `store` writes the agreement and answers the error's message when it failed.
    AgreementForm(std::optional<TaxAgreement> old, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
                  std::function<QCoro::Task<std::optional<QString>>(TaxAgreement)> store, std::function<void()> onSaved,
                  QWidget* parent = nullptr);

    TextFormField* total() const { return total_; }
    TextFormField* downPercent() const { return down_; }
    TextFormField* count() const { return count_; }
    DateOnlyField* signedOn() const { return signedOn_; }
    DateOnlyField* firstDue() const { return firstDue_; }
    QLabel* preview() const { return preview_; }
    void save();

private:
    void refreshPreview();

    std::optional<TaxAgreement> old_;
    QString companyId_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<std::optional<QString>>(TaxAgreement)> store_;
    std::function<void()> onSaved_;
    TextFormField* number_;
    TextFormField* tax_;
    TextFormField* total_;
    DateOnlyField* signedOn_;
    TextFormField* down_;
    TextFormField* count_;
    DateOnlyField* firstDue_;
    QLabel* preview_;
    TextFormField* note_;
    QPushButton* saveButton_;
    bool firstDuePicked_ = false;
    FormSave* formSave_;
};

// Opens the form for a new agreement (none given) or for the given one; ends when it closes.
// Does nothing while no company is selected.
QCoro::Task<> showAgreementDialog(QWidget* context, std::optional<TaxAgreement> agreement);

} // namespace merivane
