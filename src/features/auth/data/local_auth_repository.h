#pragma once
// LocalAuthRepository: the in-memory accounts of the demo build. One demo account exists at start,
// new sign-ups wait for the fixed demo code, and everything is forgotten when the program quits.
// Only the demo build contains it.
#include "features/auth/data/user_stream.h"
#include "features/auth/domain/auth_repository.h"

#include <QHash>
#include <QList>

namespace merivane {

// The demo account and sign-up code, settings of the demo build (MERIVANE_DEMO_EMAIL,
// MERIVANE_DEMO_PASSWORD and MERIVANE_DEMO_SIGNUP_CODE in CMake). The sign-in page fills in the
// account and the sign-up page shows the code.
struct DemoAuthSettings {
    QString email; // lower-case
    QString password;
    QString signUpCode;
};

DemoAuthSettings demoAuthSettings();

class LocalAuthRepository : public AuthRepository {
public:
    explicit LocalAuthRepository(DemoAuthSettings settings = demoAuthSettings());

    Stream<AppUserPtr> authStateChanges() override;
    QCoro::Task<AppUserPtr> signIn(QString email, QString password) override;
    QCoro::Task<AppUserPtr> signUp(QString email, QString name, QString password, QString phone) override;
    QCoro::Task<AppUserPtr> verifySignUpCode(QString code, QString email) override;
    QCoro::Task<> resendSignUpCode(QString email) override;
    QCoro::Task<> requestPasswordReset(QString email) override;
    QCoro::Task<> updatePassword(QString password) override;
    bool isRecovering() const override { return false; }
    void clearRecovery() override {}
    QCoro::Task<> updateCredentials(std::optional<QString> email, std::optional<QString> password) override;
    QCoro::Task<> updateName(QString name) override;
    QCoro::Task<> updateReminders(int reminderDays, bool reminderEmail) override;
    QCoro::Task<> updateFirmName(QString name) override;
    QCoro::Task<> sendWelcomeMail() override;
    QCoro::Task<> deleteOwnAccount() override;
    QCoro::Task<> signOut() override;
    void dispose() override;

private:
    struct Account {
        QString password;
        AppUserPtr user;
    };
    struct PendingSignUp {
        QString name;
        QString password;
    };

    void setCurrent(AppUserPtr user);
    // Replaces the current user, in the accounts too, by a changed copy.
    void replaceCurrent(AppUser changed);

    DemoAuthSettings settings_;
    QList<Account> accounts_;
    QHash<QString, PendingSignUp> pending_; // by trimmed, lower-cased e-mail
    AppUserPtr current_;
    UserStream users_;
};

} // namespace merivane
