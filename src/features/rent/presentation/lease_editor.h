#pragma once
// The lease editor: a new lease with its landlord picked among the suppliers, or an existing one
// whose landlord stays; the rent, the account, the months it runs, the withholding and, for an
// existing lease, whether it is still in force.
#include "features/partners/domain/partner.h"
#include "features/rent/domain/rent_contract.h"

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
class AppToggleRow;
class FormSave;
class DateOnlyField;
class PartnerPickerField;
class TextFormField;

class LeaseForm : public QWidget {
    Q_OBJECT
public:
    // `save` stores the lease and answers the error's message when it failed.
    LeaseForm(std::optional<RentContract> old, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
              std::function<QCoro::Task<std::optional<QString>>(RentContract)> save, std::function<void()> onSaved,
              QWidget* parent = nullptr);

    // A landlord chosen in the picker: its name and id, and the withholding of a private person.
    void choose(const Partner& partner);
    void save();
    RentContract draft() const;

    PartnerPickerField* picker() const { return picker_; }
    TextFormField* rent() const { return rent_; }
    TextFormField* account() const { return account_; }
    DateOnlyField* to() const { return to_; }
    AppToggleRow* withholding() const { return withholds_; }
    AppToggleRow* active() const { return active_; }
    QLabel* error() const { return error_; }

private:
    std::optional<RentContract> old_;
    QString companyId_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<std::optional<QString>>(RentContract)> save_;
    std::function<void()> onSaved_;
    QString partnerId_;
    QString partnerName_;
    QString id_;
    PartnerPickerField* picker_ = nullptr;
    TextFormField* premises_;
    TextFormField* rent_;
    TextFormField* account_;
    DateOnlyField* from_;
    DateOnlyField* to_;
    AppToggleRow* withholds_;
    AppToggleRow* active_ = nullptr;
    QLabel* error_;
    QPushButton* saveButton_;
    bool withholdValue_ = true;
    bool activeValue_ = true;
    FormSave* formSave_;
};

// Opens the editor for a new lease (none given) or the given one; ends when it closes. Does
// nothing while no company is selected.
QCoro::Task<> showLeaseEditor(QWidget* context, std::optional<RentContract> lease);

} // namespace merivane
