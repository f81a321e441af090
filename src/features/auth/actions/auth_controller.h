#pragma once
// AuthController: the authentication actions of the pages (sign-in, sign-up and its code, sign-out,
// account changes), each leaving loading, done or the error as its state; FreshSignUp: whether the
// signed-in user has just created his account, which leads him to the welcome journey.
#include "core/l10n/app_l10n.h"
#include "core/state/providers.h"
#include "features/auth/domain/auth_repository.h"

namespace merivane {

// True from the start of a sign-up or code verification until that fails, the welcome journey ends
// (setValue(false)) or the user signs out.
class FreshSignUp : public Notifier<bool> {
public:
    bool build() override;
    void setValue(bool value) { setState(value); }
};

extern const NotifierProvider<FreshSignUp> freshSignUpProvider;

// The state carries no data: done (idle or the last action succeeded), loading, or the last error.
// Actions never throw: they return whether they worked and leave any error in the state.
class AuthController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    QCoro::Task<bool> signIn(QString email, QString password);
    QCoro::Task<SignUpOutcome> signUp(QString email, QString name, QString password, QString phone);
    QCoro::Task<bool> verifySignUpCode(QString code, QString email);
    QCoro::Task<bool> resendSignUpCode(QString email);
    QCoro::Task<bool> signOut();
    QCoro::Task<bool> updateName(QString name);
    QCoro::Task<bool> updateCredentials(std::optional<QString> email, std::optional<QString> password);
    QCoro::Task<bool> updateReminders(int reminderDays, bool reminderEmail);
    QCoro::Task<bool> updateFirmName(QString name);
    QCoro::Task<bool> deleteOwnAccount();

private:
    // Runs one action against the repository: loading, then done or the error while this
    // controller's provider still exists; says whether the action worked.
    QCoro::Task<bool> run(std::function<QCoro::Task<>(std::shared_ptr<AuthRepository>)> action);
};

// Disposed when no page watches it any more, so a new page starts idle.
extern const NotifierProvider<AuthController> authControllerProvider;

// The text for an error of an authentication action in the user's language: the failure's own
// text, the backend's message for an unknown failure that has one, else the general "something
// went wrong".
QString authErrorMessage(const AppL10n& l10n, const std::exception_ptr& error);

} // namespace merivane
