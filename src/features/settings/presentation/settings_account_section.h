#pragma once
// The Account section of the settings: the sign-in e-mail and password (a change asks for the
// current password first, so nobody at an unlocked computer can take the account over), signing
// out, the privacy and terms pages with the program's version, and deleting the whole account
// after the password is typed once more.
#include "core/state/consumer_widget.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;

namespace merivane {

class AppCard;
class SectionTitle;
class TextFormField;

// Tells in a snack bar why the last account action failed (the error the authentication
// controller keeps); the form keeps what was typed.
void showAuthFailure(QWidget* context);

class AccountSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AccountSection(QWidget* parent = nullptr);

    // The sign-in e-mail field, which the settings screen fills once with the user's e-mail.
    TextFormField* signInEmail() const { return email_; }
    TextFormField* newPassword() const { return newPassword_; }
    // Shown only while the e-mail or the password would change.
    TextFormField* currentPassword() const { return currentPassword_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* signOutButton() const { return signOut_; }
    QPushButton* deleteButton() const { return delete_; }

    // Checks the form, then the current password when something would change, then updates the
    // credentials; "Account updated" when that worked.
    QCoro::Task<bool> save();
    // Asks for the password in the deletion dialog, checks it and deletes the account.
    QCoro::Task<> deleteAccount();

protected:
    void build(WidgetRef& ref) override;

private:
    // The e-mail to set (trimmed), or none when it is the signed-in user's own.
    std::optional<QString> emailToSet() const;
    std::optional<QString> passwordToSet() const;
    void showCurrentPasswordWhenNeeded();
    QWidget* linkRow(const char* name);

    SectionTitle* accountTitle_;
    QLabel* accountHint_;
    TextFormField* email_;
    TextFormField* newPassword_;
    TextFormField* currentPassword_;
    QPushButton* save_;
    QPushButton* signOut_;
    SectionTitle* aboutTitle_;
    QLabel* aboutText_;
    QWidget* privacyRow_;
    QWidget* termsRow_;
    QLabel* version_;
    SectionTitle* dangerTitle_;
    QLabel* dangerText_;
    QPushButton* delete_;
    QString userEmail_;
};

} // namespace merivane
