#pragma once
// AuthRepository: the one interface through which the application signs users up, in and out and
// learns who is signed in. SupabaseAuthRepository works against the hosted service,
// LocalAuthRepository is the in-memory account store of the demo build.
//
// Sign-in, sign-up, code verification and resending, reset requests and password changes fail with
// AuthException; every other error (a failed table query, a failed server function) passes through
// unchanged.
#include "core/async/stream.h"
#include "features/auth/domain/app_user.h"
#include "features/auth/domain/auth_failure.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace merivane {

class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    // The signed-in user (null: signed out). A new listener first receives the current user when
    // one is known, then every later change.
    virtual Stream<AppUserPtr> authStateChanges() = 0;

    // Signs in and returns the user.
    virtual QCoro::Task<AppUserPtr> signIn(QString email, QString password) = 0;
    // Creates the account. Null when it must first be confirmed with the e-mailed code; the user
    // (then also signed in) when the account is active at once.
    virtual QCoro::Task<AppUserPtr> signUp(QString email, QString name, QString password, QString phone) = 0;
    // Confirms a pending sign-up with its code and signs the user in.
    virtual QCoro::Task<AppUserPtr> verifySignUpCode(QString code, QString email) = 0;
    virtual QCoro::Task<> resendSignUpCode(QString email) = 0;
    virtual QCoro::Task<> requestPasswordReset(QString email) = 0;
    // Sets the signed-in user's password and ends the recovery state.
    virtual QCoro::Task<> updatePassword(QString password) = 0;

    // True while the user is signed in through a password-recovery link and has not yet set a new
    // password. The router keeps such a user on the new-password page.
    virtual bool isRecovering() const = 0;
    virtual void clearRecovery() = 0;

    // Changes the login e-mail and/or the password; a blank value leaves that credential unchanged.
    virtual QCoro::Task<> updateCredentials(std::optional<QString> email, std::optional<QString> password) = 0;
    virtual QCoro::Task<> updateName(QString name) = 0;
    virtual QCoro::Task<> updateReminders(int reminderDays, bool reminderEmail) = 0;
    // Renames the signed-in user's firm.
    virtual QCoro::Task<> updateFirmName(QString name) = 0;
    // Asks the backend to send the welcome mail of a new account.
    virtual QCoro::Task<> sendWelcomeMail() = 0;
    // Deletes the signed-in account, then signs out.
    virtual QCoro::Task<> deleteOwnAccount() = 0;
    // Signs out; the user stream then delivers null.
    virtual QCoro::Task<> signOut() = 0;

    // Ends the user stream and stops listening to the backend; the repository is not used afterwards.
    virtual void dispose() = 0;
};

} // namespace merivane
