#pragma once
// FakeAuthRepository: an AuthRepository whose answers a test chooses, and which records the calls it
// gets. Actions can be held until the test releases them, to see what happens in between.
#include "core/state/async_value.h"
#include "features/auth/data/user_stream.h"
#include "features/auth/domain/auth_repository.h"

#include <QStringList>

namespace merivane::testing {

class FakeAuthRepository : public AuthRepository {
public:
    FakeAuthRepository() { users.add(nullptr); }

    // What the actions answer: `failure` is thrown by every action but sendWelcomeMail, which throws
    // `welcomeFailure`; signUp returns `signUpUser` (null: a code is needed); signIn and
    // verifySignUpCode return `user` and emit it.
    std::exception_ptr failure;
    std::exception_ptr welcomeFailure;
    AppUserPtr user = std::make_shared<const AppUser>(AppUser {QStringLiteral("u1"), QStringLiteral("Arta"),
                                                               QStringLiteral("arta@example.com")});
    AppUserPtr signUpUser;
    bool recovering = false;
    bool holdActions = false; // actions wait for release() before they answer
    // Set: signIn refuses every other password as invalid credentials (after recording the call).
    std::optional<QString> password;
    // What each updateCredentials call was given, in order.
    QList<std::pair<std::optional<QString>, std::optional<QString>>> credentialUpdates;

    QStringList calls;
    UserStream users;

    void release() { gate_.add(true); }

    Stream<AppUserPtr> authStateChanges() override { return users.stream(); }
    QCoro::Task<AppUserPtr> signIn(QString email, QString typed) override
    {
        co_await answer(QStringLiteral("signIn ") + email);
        if (password && typed != *password)
            throw AuthException(AuthFailure::invalidCredentials);
        users.add(user);
        co_return user;
    }
    QCoro::Task<AppUserPtr> signUp(QString email, QString name, QString, QString phone) override
    {
        co_await answer(QStringLiteral("signUp %1 %2 %3").arg(email, name, phone));
        if (signUpUser)
            users.add(signUpUser);
        co_return signUpUser;
    }
    QCoro::Task<AppUserPtr> verifySignUpCode(QString code, QString email) override
    {
        co_await answer(QStringLiteral("verifySignUpCode %1 %2").arg(code, email));
        users.add(user);
        co_return user;
    }
    QCoro::Task<> resendSignUpCode(QString email) override { co_await answer(QStringLiteral("resendSignUpCode ") + email); }
    QCoro::Task<> requestPasswordReset(QString email) override
    {
        co_await answer(QStringLiteral("requestPasswordReset ") + email);
    }
    QCoro::Task<> updatePassword(QString) override
    {
        co_await answer(QStringLiteral("updatePassword"));
        recovering = false;
    }
    bool isRecovering() const override { return recovering; }
    void clearRecovery() override { recovering = false; }
    QCoro::Task<> updateCredentials(std::optional<QString> email, std::optional<QString> newPassword) override
    {
        credentialUpdates.append({email, newPassword});
        co_await answer(QStringLiteral("updateCredentials ") + email.value_or(QString()));
    }
    QCoro::Task<> updateName(QString name) override { co_await answer(QStringLiteral("updateName ") + name); }
    QCoro::Task<> updateReminders(int days, bool byEmail) override
    {
        co_await answer(QStringLiteral("updateReminders %1 %2").arg(days).arg(byEmail));
    }
    QCoro::Task<> updateFirmName(QString name) override { co_await answer(QStringLiteral("updateFirmName ") + name); }
    QCoro::Task<> sendWelcomeMail() override
    {
        calls << QStringLiteral("sendWelcomeMail");
        if (welcomeFailure)
            std::rethrow_exception(welcomeFailure);
        co_return;
    }
    QCoro::Task<> deleteOwnAccount() override
    {
        co_await answer(QStringLiteral("deleteOwnAccount"));
        users.add(nullptr);
    }
    QCoro::Task<> signOut() override
    {
        co_await answer(QStringLiteral("signOut"));
        users.add(nullptr);
    }
    void dispose() override
    {
        calls << QStringLiteral("dispose");
        users.close();
    }

private:
    QCoro::Task<> answer(QString call)
    {
        calls << call;
        if (holdActions)
            co_await firstValueOf(gate_.stream());
        if (failure)
            std::rethrow_exception(failure);
    }

    StreamController<bool> gate_ = StreamController<bool>::broadcast();
};

} // namespace merivane::testing
