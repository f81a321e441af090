#pragma once
// The invite accountant dialog: asks for an outside accountant's e-mail and sends him an
// invitation to keep the company's books. Opened from the client settings, and by staff right
// after approving a company that named no accountant (then worded as a question).
#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QDialog>

class QLabel;
class QPushButton;

namespace merivane {

class TextFormField;

// The address as typed (never trimmed): one "@", no white space anywhere, something before the
// "@", and after it a point that is neither its first nor its last character.
bool isInvitableEmail(const QString& text);

class InviteAccountantDialog : public QDialog {
    Q_OBJECT
public:
    InviteAccountantDialog(QString companyId, const QString& companyName, bool afterApproval, QWidget* parent = nullptr);

    TextFormField* emailField() const { return email_; }
    QPushButton* sendButton() const { return send_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* errorLabel() const { return error_; }
    bool isBusy() const { return busy_; }
    QCoro::Task<> send();

private:
    void setBusy(bool busy);

    QString companyId_;
    ProviderContainer* container_;
    QPointer<QWidget> caller_;
    bool busy_ = false;
    TextFormField* email_;
    QLabel* error_;
    QPushButton* close_;
    QPushButton* send_;
};

// Opens the dialog over the context's window: true when an invitation was sent, false when it was
// closed any other way.
QCoro::Task<bool> showInviteAccountantDialog(QWidget* context, QString companyId, QString companyName, bool afterApproval = false);

} // namespace merivane
