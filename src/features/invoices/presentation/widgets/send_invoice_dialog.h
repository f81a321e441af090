#pragma once
// The dialog that e-mails a sale invoice: the recipient, subject and message written from the
// invoice, the partner and the company; "Dërgo" sends the invoice PDF through the mail service,
// "Hap në aplikacionin e emailit" hands the texts to the user's mail program without the PDF.
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace merivane {

class AppL10n;
class TextFormField;

class SendInvoiceForm : public QWidget {
    Q_OBJECT
public:
    SendInvoiceForm(Company company, std::optional<FiscalCoupon> coupon, Invoice invoice, std::optional<Partner> partner,
                    std::shared_ptr<const AppL10n> l10n, std::function<void()> onSent, std::function<void()> onCancel,
                    QWidget* parent = nullptr);
    bool isSending() const { return sending_; }
    void send();
    void openMailApp();

private:
    QCoro::Task<> sending(QString to, QString subject, QString message);
    void setSending(bool sending);

    Company company_;
    std::optional<FiscalCoupon> coupon_;
    Invoice invoice_;
    std::optional<Partner> partner_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<void()> onSent_;
    bool sending_ = false;
    TextFormField* to_;
    TextFormField* subject_;
    QPlainTextEdit* message_;
    QPushButton* openMail_;
    QPushButton* send_;
};

// Opens the dialog over the window of `context`; completes when it closes.
QCoro::Task<> showSendInvoiceDialog(QWidget* context, Company company, std::optional<FiscalCoupon> coupon, Invoice invoice,
                                    std::optional<Partner> partner);

} // namespace merivane
