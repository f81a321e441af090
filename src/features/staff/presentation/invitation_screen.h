#pragma once
// InvitationScreen: the page an invited accountant reaches from the invitation's e-mail
// ("/ftesa/<token>"), outside the shell. It shows who invites whom to which company and accepts the
// invitation: registering the account when there is none, signing in, then opening the company.
#include "core/state/consumer_widget.h"
#include "features/auth/domain/app_user.h"
#include "features/access/domain/accountant_invites.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class RaisedButton3D;
class TextFormField;

// "<inviter> has invited you (<email>) to work as the accountant of <company>.", the company's
// name without one trailing "." so that "… SH.P.K." does not end in two dots.
QString invitationSentence(const AppL10n& l10n, const InviteInfo& info);

class InvitationScreen : public ConsumerWidget {
    Q_OBJECT
public:
    enum class Shown { loading, failed, invalid, wrongUser, signedIn, signedOut };

    explicit InvitationScreen(QString token, QWidget* parent = nullptr);
    Shown shown() const { return shown_; }
    TextFormField* nameField() const { return name_; }
    TextFormField* passwordField() const { return password_; }
    QLabel* errorLabel() const { return error_; }
    bool isBusy() const { return busy_; }
    // Reads the invitation's data (once when the page opens; again from "Refresh" after a failure).
    QCoro::Task<> load();
    QCoro::Task<> accept();

protected:
    void build(WidgetRef& ref) override;

private:
    void showState(const AppL10n& t, const AppUserPtr& user);
    void setError(const QString& text);

    QString token_;
    bool started_ = false;
    bool loaded_ = false;
    QString loadFailure_;
    std::optional<InviteInfo> info_;
    // Once this page registered the account, a retry signs in instead of registering again.
    bool registered_ = false;
    bool busy_ = false;
    QString errorText_;
    QString shownKey_;
    Shown shown_ = Shown::loading;
    QVBoxLayout* body_;
    QWidget* content_ = nullptr;
    TextFormField* name_ = nullptr;
    TextFormField* password_ = nullptr;
    QLabel* error_ = nullptr;
    RaisedButton3D* accept_ = nullptr;
};

} // namespace merivane
