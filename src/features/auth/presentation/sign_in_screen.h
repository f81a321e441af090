#pragma once
// SignInScreen: e-mail and password in, a link to the password reset and to sign-up, and in the
// demo build a button that fills in the built-in account. The router leaves the page once the
// user is signed in; the page itself never navigates after a sign-in.
#include "core/state/async_value.h"
#include "core/state/consumer_widget.h"

#include <optional>

class QPushButton;

namespace merivane {

class AuthScaffold;
class RaisedButton3D;
class TextFormField;

class SignInScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // `email` prefills the e-mail field.
    explicit SignInScreen(std::optional<QString> email = std::nullopt, QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    void submit();
    void openPasswordReset();
    void fillDemoAccount();
    void onAuthState(const AsyncValue<Void>& state);
    void setLoading(bool loading);

    AuthScaffold* scaffold_;
    TextFormField* email_;
    TextFormField* password_;
    QPushButton* forgot_;
    QPushButton* fillDemo_;
    RaisedButton3D* signIn_;
    RaisedButton3D* toSignUp_;
    bool loading_ = false;
};

} // namespace merivane
