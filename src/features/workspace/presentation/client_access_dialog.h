#pragma once
// The client access dialog: gives the owner of a client company a login of his own (his e-mail and
// a password, typed or generated), changes it or removes it. Nothing is saved or removed before the
// company's current access is known, so an existing login is never overwritten blindly. After a
// save that stored a generated password the dialog stays open on its done state: the e-mail and the
// password to hand to the owner, with a copy button, until "Done". The password is never logged.
#include "core/state/provider_container.h"
#include "features/access/data/client_access_repository.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>
#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class FormSave;
class TextFormField;
class Validators;
struct AppColors;

// The characters of generated passwords: Latin letters and the digits 2 to 9, without those that
// read alike (I, O, i, l, o, 0, 1).
inline constexpr const char* clientPasswordAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789";
inline constexpr int clientPasswordLength = 12;
// A password of 12 characters, each drawn uniformly from the alphabet by the system's secure source.
QString newClientPassword();

class ClientAccessDialog : public QDialog {
    Q_OBJECT
public:
    ClientAccessDialog(Company company, QWidget* parent = nullptr);

    TextFormField* emailField() const { return email_; }
    TextFormField* passwordField() const { return password_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* removeButton() const { return remove_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* errorLabel() const { return error_; }
    // The done state: shown after a save that stored a generated password.
    QWidget* donePanel() const { return done_; }
    QLabel* doneEmail() const { return doneEmail_; }
    QLabel* donePassword() const { return donePassword_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* doneButton() const { return doneButton_; }
    bool isBusy() const;

private:
    void addHeading(QVBoxLayout* column, const AppL10n& l10n, const AppColors& colours);
    QWidget* makeStatusBox();
    void addCredentials(QVBoxLayout* column, const AppL10n& l10n, const std::shared_ptr<Validators>& validators);
    QHBoxLayout* makeActions(const AppL10n& l10n, const AppColors& colours);
    QWidget* makeDoneBox(const std::shared_ptr<const AppL10n>& l10n, const AppColors& colours);
    void showAccess(const AsyncValue<std::optional<ClientAccess>>& value);
    void refreshButtons();
    void setShowPassword(bool show);
    void setError(const QString& text);
    void showDone(const QString& email, const QString& password);
    QCoro::Task<> save();
    QCoro::Task<> remove();

    Company company_;
    ProviderContainer* container_;
    ProviderSubscription access_;
    bool known_ = false;          // the access has loaded (present or none)
    std::optional<ClientAccess> current_;
    bool prefilled_ = false;
    FormSave* formSave_;
    bool showPassword_ = false;
    QWidget* statusBox_;
    QLabel* statusIcon_;
    QLabel* status_;
    TextFormField* email_;
    TextFormField* password_;
    QToolButton* eye_;
    QLabel* error_;
    QPushButton* remove_;
    QPushButton* cancel_;
    QPushButton* save_;
    QPushButton* generate_;
    std::optional<QString> generated_; // the last password the dialog made, while the field holds it
    QWidget* done_;
    QLabel* doneEmail_;
    QLabel* donePassword_;
    QPushButton* copy_;
    QPushButton* doneButton_;
};

// Opens the dialog over the context's window; completes when it closes.
QCoro::Task<> showClientAccessDialog(QWidget* context, Company company);

} // namespace merivane
