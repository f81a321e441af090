#pragma once
// The dialogs of the invoice page that ask before anything changes: recording a payment, how the
// customer paid for a fiscal receipt, the missing till, and why a sale is cancelled.
#include "features/bank_accounts/domain/bank_account.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QPushButton;

namespace merivane {

class AppL10n;
class DateOnlyField;
class TextFormField;

// One payment of an invoice: amount (starting with what is outstanding), date, the account it was
// paid through and a note. Saving records it through the invoices controller; the form closes only
// once it is recorded, and keeps what was typed when it is not.
class PaymentForm : public QWidget {
    Q_OBJECT
public:
    PaymentForm(Invoice invoice, QList<BankAccount> accounts, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                std::function<void()> onRecorded, std::function<void()> onCancel, QWidget* parent = nullptr);
    void save();
    // The id the payment is recorded under, fixed as the form opens: saving again after a failure
    // records this one payment, never a second.
    QString paymentId() const { return paymentId_; }

private:
    QCoro::Task<> recording(double amount, QDateTime date, QString method, std::optional<QString> accountId, QString reference);

    Invoice invoice_;
    bool refund_ = false; // paying back what a cancelled document holds
    QString paymentId_;
    QList<BankAccount> accounts_;
    QDateTime date_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<void()> onRecorded_;
    TextFormField* amount_;
    DateOnlyField* dateField_;
    QComboBox* account_;
    TextFormField* note_;
};

// The method a payment through `account` is recorded with: "cash" for a till, else "bank".
QString paymentMethodFor(const std::optional<BankAccount>& account);

// Opens the payment form; true once a payment was recorded.
QCoro::Task<bool> showPaymentDialog(QWidget* context, Invoice invoice);
// "Si pagoi blerësi?": "cash", "card", "other", or none when dismissed.
QCoro::Task<std::optional<QString>> askFiscalPaymentType(QWidget* context);
// Tells that the company has no registered till, with the way to the client's fiscal page.
QCoro::Task<> showNoTillMessage(QWidget* context, QString companyId);

} // namespace merivane
