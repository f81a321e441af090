#pragma once
// SignUpScreen: creates an account in two steps on one page: the details (name, e-mail, phone,
// password), then the six-digit code the backend e-mailed. The sign-in page also opens it at the
// code step to finish an account that was never confirmed.
#include "core/state/async_value.h"
#include "core/state/consumer_widget.h"

#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace merivane {

class AuthScaffold;
class RaisedButton3D;
class TextFormField;

class SignUpScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // Seconds before another code may be asked for.
    static constexpr int resendWaitSeconds = 30;

    // `verify`: an e-mail whose code is awaited; the page then opens at the code step.
    explicit SignUpScreen(std::optional<QString> verify = std::nullopt, QWidget* parent = nullptr);

    const std::optional<QString>& pendingEmail() const { return pendingEmail_; }
    int countdown() const { return countdown_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void submitDetails();
    void verify();
    void resendCode();
    void useDifferentEmail();
    void startCountdown();
    void tick();
    void onAuthState(const AsyncValue<Void>& state);
    void refresh();

    AuthScaffold* scaffold_;
    QWidget* detailsBody_;
    QWidget* codeBody_;
    TextFormField* name_;
    TextFormField* email_;
    TextFormField* phone_;
    TextFormField* password_;
    RaisedButton3D* create_;
    RaisedButton3D* toSignIn_;
    TextFormField* code_;
    QLabel* demoCode_;
    RaisedButton3D* verify_;
    QPushButton* resend_;
    QPushButton* otherEmail_;
    QTimer* timer_;

    std::optional<QString> pendingEmail_;
    int countdown_ = 0;
    bool loading_ = false;
};

} // namespace merivane
