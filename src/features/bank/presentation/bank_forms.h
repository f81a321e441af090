#pragma once
// The bank page's forms, each shown in a form sheet: a statement line typed in, a new bank account,
// a till movement, and the choice of what a statement line is matched to. A form that stores
// closes only once its value is stored; a refused store keeps the form and its input, with the
// reason under it.
#include "features/bank/domain/bank_overview.h"
#include "features/bank/domain/bank_records.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace merivane {

class AppL10n;
class DateField;

// Stores a form's value; answers nothing once it is stored, else the text of why it was not.
template <class T>
using StoreAction = std::function<QCoro::Task<std::optional<QString>>(T)>;

// A form with a save button that asks its store and waits for the answer.
class StoringForm : public QWidget {
    Q_OBJECT
public:
    StoringForm(std::shared_ptr<const AppL10n> l10n, std::function<void()> onStored, std::function<void()> onCancel,
                QWidget* parent = nullptr);
    // The reason the last save was refused, or the empty text.
    QString errorText() const;

protected:
    // Adds the error line and the buttons under the fields.
    void addButtons();
    // Starts storing: the save button waits, then the form closes or shows the reason.
    void runStore(QCoro::Task<std::optional<QString>> storing);
    // What the save button does: checks the fields and, when they are good, calls runStore.
    virtual void save() = 0;

    std::shared_ptr<const AppL10n> l10n_;
    QPushButton* saveButton_ = nullptr;
    QLabel* error_ = nullptr;

private:
    std::function<void()> onStored_;
    std::function<void()> onCancel_;
};

// A statement line typed in for one account: date, signed amount, counterparty, description.
class AddLineForm : public StoringForm {
    Q_OBJECT
public:
    AddLineForm(BankAccount account, QDateTime now, std::shared_ptr<const AppL10n> l10n, StoreAction<BankTransaction> store,
                std::function<void()> onStored, std::function<void()> onCancel, QWidget* parent = nullptr);

protected:
    void save() override;

private:
    BankAccount account_;
    QDateTime now_;
    StoreAction<BankTransaction> store_;
    DateField* date_;
    QLineEdit* amount_;
    QLineEdit* counterparty_;
    QLineEdit* description_;
};

// A new bank account of the company: a bank of the country's list, a name, the IBAN and the
// opening balance.
class NewAccountForm : public StoringForm {
    Q_OBJECT
public:
    NewAccountForm(QString companyId, std::shared_ptr<const AppL10n> l10n, StoreAction<BankAccount> store,
                   std::function<void()> onStored, std::function<void()> onCancel, QWidget* parent = nullptr);

protected:
    void save() override;

private:
    QString companyId_;
    StoreAction<BankAccount> store_;
    QComboBox* bank_;
    QLineEdit* name_;
    QLineEdit* iban_;
    QLineEdit* openingBalance_;
};

// Money put into the till or taken out of it by hand.
class CashMovementForm : public StoringForm {
    Q_OBJECT
public:
    CashMovementForm(QString companyId, QDateTime now, QString cashier, std::shared_ptr<const AppL10n> l10n,
                     StoreAction<CashMovement> store, std::function<void()> onStored, std::function<void()> onCancel,
                     QWidget* parent = nullptr);

protected:
    void save() override;

private:
    QString companyId_;
    QDateTime now_;
    StoreAction<CashMovement> store_;
    QPushButton* deposit_;
    QPushButton* withdrawal_;
    DateField* date_;
    QLineEdit* amount_;
    QLineEdit* description_;
    QLineEdit* cashier_;
};

// What a statement line is matched to: an open invoice or a chart account's code.
using MatchChoice = std::variant<Invoice, QString>;

// The open invoices of the line's direction, then the chart accounts; a tap on a row chooses it.
class MatchSheet : public QWidget {
    Q_OBJECT
public:
    MatchSheet(const BankTransaction& line, const QList<MatchCandidate>& candidates, const QList<Account>& accounts,
               const AppL10n& l10n, std::function<void(MatchChoice)> onChosen, QWidget* parent = nullptr);
};

} // namespace merivane
