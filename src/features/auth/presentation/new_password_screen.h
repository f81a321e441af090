#pragma once
// NewPasswordScreen: ends a password reset. The user came back through the recovery link and is
// kept here by the router until he has chosen a new password.
#include "core/state/consumer_widget.h"

namespace merivane {

class AuthScaffold;
class RaisedButton3D;
class TextFormField;

class NewPasswordScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit NewPasswordScreen(QWidget* parent = nullptr);
    bool isSaving() const { return saving_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void save();
    void refresh();

    AuthScaffold* scaffold_;
    TextFormField* password_;
    TextFormField* repeat_;
    RaisedButton3D* save_;
    bool saving_ = false;
};

} // namespace merivane
