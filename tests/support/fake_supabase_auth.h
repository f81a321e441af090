#pragma once
// FakeSupabaseAuth: the hosted project's auth interface ("/auth/v1") on a FakeSupabase: accounts
// with passwords, sign-up codes, sessions with rotating refresh tokens, password-reset mails with
// authorisation codes bound to a proof key, user updates and sign-out, answering as the service does
// (its messages and error codes included).
#include "support/fake_supabase.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace merivane::testing {

class FakeSupabaseAuth {
public:
    // The one-time code that every sign-up of the fake mails.
    static constexpr const char* signUpCode = "123456";

    explicit FakeSupabaseAuth(FakeSupabase& service);

    // An account; `confirmed` false means it still waits for its sign-up code.
    QString addUser(const QString& email, const QString& password, Row metadata = Row::object(), bool confirmed = true);
    // New sign-ups are active at once, without a code.
    void setAutoConfirm(bool autoConfirm) { autoConfirm_ = autoConfirm; }
    // Access tokens live this long (seconds).
    void setExpiresIn(int seconds) { expiresIn_ = seconds; }
    // Only the next session issued lives this long; later ones live the usual time again.
    void setNextExpiresIn(int seconds) { nextExpiresIn_ = seconds; }
    // The authorisation code in the link of the last password-reset mail.
    QString lastRecoveryCode() const { return lastRecoveryCode_; }
    QString passwordOf(const QString& email) const;
    // The new address a user asked for, waiting for its confirmation.
    QString pendingEmailOf(const QString& email) const;
    bool isAccessTokenValid(const QString& token) const { return accessTokens_.contains(token); }
    int sessionsIssued() const { return issued_; }

private:
    struct Account {
        QString id;
        QString email;
        QString password;
        Row metadata;
        bool confirmed = true;
        QString pendingEmail;
    };
    struct Flow {
        QString userId;
        QString challenge;
        bool recovery = false;
    };

    FakeReply signUp(const RecordedRequest& request);
    FakeReply verify(const RecordedRequest& request);
    FakeReply token(const RecordedRequest& request);
    FakeReply recover(const RecordedRequest& request);
    FakeReply updateUser(const RecordedRequest& request);
    FakeReply logout(const RecordedRequest& request);
    FakeReply sessionFor(const QString& userId);
    Row userJson(const Account& account) const;
    Account* accountByEmail(const QString& email);
    Account* accountByToken(const RecordedRequest& request);

    FakeSupabase& service_;
    QList<Account> accounts_;
    QHash<QString, QString> accessTokens_;  // token -> user id
    QHash<QString, QString> refreshTokens_; // token -> user id; each serves one refresh
    QHash<QString, Flow> flows_;            // authorisation code -> flow
    QString lastRecoveryCode_;
    bool autoConfirm_ = false;
    int expiresIn_ = 3600;
    std::optional<int> nextExpiresIn_;
    int issued_ = 0;
};

} // namespace merivane::testing
