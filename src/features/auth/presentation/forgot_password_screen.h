#pragma once
// ForgotPasswordScreen: asks for the account's e-mail and sends the link for a new password; then
// says the link is on its way, whether or not an account exists for that address.
#include "core/state/consumer_widget.h"

#include <optional>

class QLabel;

namespace merivane {

class AuthScaffold;
class RaisedButton3D;
class TextFormField;

class ForgotPasswordScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // `email` prefills the field.
    explicit ForgotPasswordScreen(std::optional<QString> email = std::nullopt, QWidget* parent = nullptr);
    bool isSending() const { return sending_; }
    bool isSent() const { return sent_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void send();
    void refresh();

    AuthScaffold* scaffold_;
    QWidget* formBody_;
    QWidget* sentBody_;
    TextFormField* email_;
    RaisedButton3D* send_;
    RaisedButton3D* back_;
    RaisedButton3D* sentBack_;
    QString sentTo_;
    bool sending_ = false;
    bool sent_ = false;
};

} // namespace merivane
