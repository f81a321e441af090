#pragma once
// SupabaseAuthRepository: the auth repository of the hosted service. It turns every change of the
// service's sign-in state into an AppUser (read from "profiles") on its user stream, remembers
// whether the user came in through a password-recovery link, and turns the service's auth errors
// into AuthException.
#include "core/supabase/auth_client.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/user_stream.h"
#include "features/auth/domain/auth_repository.h"

namespace merivane {

class SupabaseAuthRepository : public AuthRepository {
public:
    // `passwordResetRedirect`: where the link of a password-reset mail leads back to.
    SupabaseAuthRepository(std::shared_ptr<SupabaseClient> client, std::shared_ptr<AuthClient> auth,
                           QString passwordResetRedirect);
    ~SupabaseAuthRepository() override;

    Stream<AppUserPtr> authStateChanges() override;
    QCoro::Task<AppUserPtr> signIn(QString email, QString password) override;
    QCoro::Task<AppUserPtr> signUp(QString email, QString name, QString password, QString phone) override;
    QCoro::Task<AppUserPtr> verifySignUpCode(QString code, QString email) override;
    QCoro::Task<> resendSignUpCode(QString email) override;
    QCoro::Task<> requestPasswordReset(QString email) override;
    QCoro::Task<> updatePassword(QString password) override;
    bool isRecovering() const override { return state_->recovering; }
    void clearRecovery() override { state_->recovering = false; }
    QCoro::Task<> updateCredentials(std::optional<QString> email, std::optional<QString> password) override;
    QCoro::Task<> updateName(QString name) override;
    QCoro::Task<> updateReminders(int reminderDays, bool reminderEmail) override;
    QCoro::Task<> updateFirmName(QString name) override;
    QCoro::Task<> sendWelcomeMail() override;
    QCoro::Task<> deleteOwnAccount() override;
    QCoro::Task<> signOut() override;
    void dispose() override;

private:
    // What the event handlers share with the repository; they hold it, so a late answer after
    // dispose() finds a closed stream instead of a destroyed repository.
    struct State {
        UserStream users;
        bool recovering = false;
        // Who the service has signed in now (empty when nobody), and how many users were emitted.
        // A profile read emits its user only when that user is still the signed-in one and nothing
        // was emitted since the read began, so a slow read can never bring back a user who has
        // signed out, nor replace a newer value with an older one.
        QString sessionUserId;
        quint64 emissions = 0;

        void emitUser(AppUserPtr user);
    };

    static QCoro::Task<AppUserPtr> load(std::shared_ptr<SupabaseClient> client, AuthUser user);
    static QCoro::Task<> handle(std::shared_ptr<State> state, std::shared_ptr<SupabaseClient> client, AuthEvent event);
    // Loads the user's profile and emits it while it is still current (see State).
    static QCoro::Task<AppUserPtr> loadAndEmit(std::shared_ptr<State> state, std::shared_ptr<SupabaseClient> client,
                                               AuthUser user);
    // An operation signed the user in: the session is the service's current one.
    QCoro::Task<AppUserPtr> signedIn(AuthUser user);

    std::shared_ptr<SupabaseClient> client_;
    std::shared_ptr<AuthClient> auth_;
    QString passwordResetRedirect_;
    std::shared_ptr<State> state_;
    Subscription events_;
};

} // namespace merivane
