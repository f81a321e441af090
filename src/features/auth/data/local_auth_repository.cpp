/*
 * Keeps accounts in a list and sign-ups that wait for their code in a hash. Signing up only stores
 * a pending entry; the right code turns it into an account and signs it in. Changes of the
 * signed-in user go through setCurrent, which keeps current_ and the stream in step. Users are
 * immutable shared objects, so an edit makes a new object that must replace the old one both in
 * the list and in current_.
 */
#include "features/auth/data/local_auth_repository.h"

#include "core/utils/formats.h"

namespace merivane {

DemoAuthSettings demoAuthSettings()
{
    // Lower-cased because signIn compares it with lower-cased input; a capital left here would
    // make the demo account unreachable.
    return {QStringLiteral(MERIVANE_DEMO_EMAIL).toLower(), QStringLiteral(MERIVANE_DEMO_PASSWORD),
            QStringLiteral(MERIVANE_DEMO_SIGNUP_CODE)};
}

namespace {
// Applied to typed addresses before they are compared or used as a key, so stray spaces and
// capitals still find the same account or pending sign-up.
QString normalized(const QString& email)
{
    return email.trimmed().toLower();
}

AppUserPtr newOffice(const QString& id, const QString& name, const QString& email)
{
    AppUser user;
    user.id = id;
    user.name = name;
    user.email = email;
    user.teamId = id; // a demo user is his own office
    return std::make_shared<const AppUser>(std::move(user));
}
} // namespace

LocalAuthRepository::LocalAuthRepository(DemoAuthSettings settings)
    : settings_(std::move(settings))
{
    accounts_.append(Account {settings_.password,
                              newOffice(QStringLiteral("user-demo"), QStringLiteral("Demo Developer"), settings_.email)});
    // Null is a real first value: without it the state would stay loading instead of signed out.
    users_.add(nullptr); // the demo backend starts signed out
}

void LocalAuthRepository::setCurrent(AppUserPtr user)
{
    current_ = std::move(user);
    users_.add(current_);
}

void LocalAuthRepository::replaceCurrent(AppUser changed)
{
    auto user = std::make_shared<const AppUser>(std::move(changed));
    // Accounts are matched by pointer with current_, so this loop must run before setCurrent. In
    // the other order no account would match, and the change would be gone at the next sign-in.
    for (Account& account : accounts_)
        if (account.user == current_)
            account.user = user;
    setCurrent(user);
}

Stream<AppUserPtr> LocalAuthRepository::authStateChanges()
{
    return users_.stream();
}

QCoro::Task<AppUserPtr> LocalAuthRepository::signIn(QString email, QString password)
{
    const QString wanted = normalized(email);
    for (const Account& account : accounts_) {
        if (account.user->email != wanted)
            continue;
        // signUp refuses an address that already has an account, so no second match is worth
        // looking for. A wrong password ends in the same failure as an unknown address.
        if (account.password != password)
            break;
        setCurrent(account.user);
        co_return account.user;
    }
    throw AuthException(AuthFailure::invalidCredentials);
}

QCoro::Task<AppUserPtr> LocalAuthRepository::signUp(QString email, QString name, QString password, QString phone)
{
    const QString key = normalized(email);
    for (const Account& account : accounts_)
        if (account.user->email == key)
            throw AuthException(AuthFailure::emailAlreadyUsed);
    // A second sign-up with the same address before the code is entered replaces the first one's
    // name and password. The null user returned below tells the caller that the code step comes
    // next.
    pending_.insert(key, PendingSignUp {name.trimmed(), password});
    co_return AppUserPtr();
}

QCoro::Task<AppUserPtr> LocalAuthRepository::verifySignUpCode(QString code, QString email)
{
    const QString key = normalized(email);
    const auto found = pending_.constFind(key);
    // A wrong code leaves the pending entry in place, so the user can try again.
    if (found == pending_.constEnd() || code.trimmed() != settings_.signUpCode)
        throw AuthException(AuthFailure::invalidCode);
    // Copied because erase destroys the entry that found points to.
    const PendingSignUp signUp = *found;
    pending_.erase(found);
    AppUserPtr user = newOffice(newId(), signUp.name, key);
    accounts_.append(Account {signUp.password, user});
    setCurrent(user);
    co_return user;
}

QCoro::Task<> LocalAuthRepository::resendSignUpCode(QString)
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::requestPasswordReset(QString)
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::updatePassword(QString)
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::updateCredentials(std::optional<QString>, std::optional<QString>)
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::updateName(QString name)
{
    if (current_)
        replaceCurrent(current_->copyWith(name.trimmed()));
    co_return;
}

QCoro::Task<> LocalAuthRepository::updateReminders(int reminderDays, bool reminderEmail)
{
    if (current_)
        replaceCurrent(current_->copyWith(std::nullopt, reminderEmail, reminderDays));
    co_return;
}

QCoro::Task<> LocalAuthRepository::updateFirmName(QString)
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::sendWelcomeMail()
{
    co_return;
}

QCoro::Task<> LocalAuthRepository::deleteOwnAccount()
{
    if (current_) {
        const QString id = current_->id;
        accounts_.removeIf([&id](const Account& account) { return account.user->id == id; });
    }
    // Runs even when nobody is signed in; then it only emits null once more.
    setCurrent(nullptr);
    co_return;
}

QCoro::Task<> LocalAuthRepository::signOut()
{
    setCurrent(nullptr);
    co_return;
}

void LocalAuthRepository::dispose()
{
    users_.close();
}

} // namespace merivane
