/*
 * Joins two sources into one stream of users: the auth client says whose session it is, and the
 * profiles table supplies the rest. Auth events and successful sign-ins both load the profile
 * through loadAndEmit, which drops a result that was overtaken while it was being read. Profile
 * edits write the table first and then emit a changed copy of the user. The shared State holds the
 * stream, the emission counter, the session's user id and the recovery flag; coroutines keep their
 * own pointer to it across awaits.
 */
#include "features/auth/data/supabase_auth_repository.h"

#include "core/async/errors.h"
#include "core/utils/whole_number.h"
#include "features/auth/data/supabase_auth_errors.h"

namespace merivane {

namespace {
using Json = nlohmann::ordered_json;

// Must name each column that load reads: one left out looks like a missing value there and
// silently becomes its default.
const QString profileColumns = QStringLiteral("name,team_id,reminder_email,reminder_days,role,company_id,agent_code");

AuthException mapped(const SupabaseAuthError& error)
{
    return authExceptionOf(error);
}

// A profile column: its value, none when it is missing or null; a value of another kind fails the
// read and names the column.
template <class T>
std::optional<T> columnOf(const Json& row, const char* column)
{
    auto it = row.find(column);
    if (it == row.end() || it->is_null())
        return std::nullopt;
    // The kind is tested before the value is taken, so a mismatch reaches the fail below. A number
    // 3 in the name column gives "profiles.name: unexpected value 3".
    if constexpr (std::is_same_v<T, QString>) {
        if (it->is_string())
            return QString::fromStdString(it->get<std::string>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            return it->get<bool>();
    } else {
        if (const auto whole = wholeOf<T>(*it))
            return *whole;
    }
    fail(QStringLiteral("profiles.%1: unexpected value %2").arg(QLatin1String(column), QString::fromStdString(it->dump())));
}

// The user on the stream when it is still the one with this id: a change written for a user who
// signed out meanwhile must not sign him in again on the stream.
template <class State>
AppUserPtr stillSignedIn(const State& state, const QString& userId)
{
    const AppUserPtr now = state.users.latest();
    return now && now->id == userId ? now : nullptr;
}

// Turns an HTTP status of 400 or more into an error. The text is the "error" string of a JSON body
// when there is one, else for example "delete-account: HTTP 500". The parameters are taken by
// value because they must outlive the suspension.
QCoro::Task<> failOnError(QCoro::Task<FunctionResponse> call, QString function)
{
    const FunctionResponse response = co_await std::move(call);
    if (response.status >= 400) {
        const Json body = response.json();
        QString message;
        if (body.is_object() && body.contains("error") && body["error"].is_string())
            message = QString::fromStdString(body["error"].get<std::string>());
        fail(message.isEmpty() ? QStringLiteral("%1: HTTP %2").arg(function).arg(response.status) : message);
    }
}
} // namespace

// The event listener captures shared pointers to the state and the client, not this, so a profile
// read still running when the repository is destroyed keeps what it uses.
SupabaseAuthRepository::SupabaseAuthRepository(std::shared_ptr<SupabaseClient> client, std::shared_ptr<AuthClient> auth,
                                               QString passwordResetRedirect)
    : client_(std::move(client))
    , auth_(std::move(auth))
    , passwordResetRedirect_(std::move(passwordResetRedirect))
    , state_(std::make_shared<State>())
{
    // The client tells a new listener the current state first (with a session kept from an earlier
    // run), so a user who stayed signed in is emitted without signing in again.
    events_ = auth_->onAuthStateChange().listen(
        [state = state_, rest = client_](const AuthEvent& event) { handle(state, rest, event); });
}

// authRepositoryProvider also calls dispose(), so it can run twice on one repository and has to
// tolerate that.
SupabaseAuthRepository::~SupabaseAuthRepository()
{
    dispose();
}

// Users must be emitted through here and not by users.add alone: loadAndEmit relies on the counter
// to notice that something was emitted during its read.
void SupabaseAuthRepository::State::emitUser(AppUserPtr user)
{
    ++emissions;
    users.add(std::move(user));
}

QCoro::Task<> SupabaseAuthRepository::handle(std::shared_ptr<State> state, std::shared_ptr<SupabaseClient> client,
                                             AuthEvent event)
{
    // Only the recovery event sets the flag; signing in through the same link does not clear it.
    if (event.change == AuthChange::passwordRecovery)
        state->recovering = true;
    if (!event.session) {
        // Cleared before null is emitted, so that a profile read still under way no longer matches
        // the session and cannot bring the user back.
        state->sessionUserId.clear();
        state->emitUser(nullptr);
        co_return;
    }
    // Set before the load, because loadAndEmit emits only a user whose id equals this one.
    state->sessionUserId = event.session->user.id;
    // The listener does not await this task, so a failed profile read has no caller to go to and
    // is logged here.
    try {
        co_await loadAndEmit(state, client, event.session->user);
    } catch (const std::exception& e) {
        // The stream keeps its last value; the next event reads the profile again.
        qWarning("profile of the signed-in user not read: %s", e.what());
    }
}

QCoro::Task<AppUserPtr> SupabaseAuthRepository::loadAndEmit(std::shared_ptr<State> state, std::shared_ptr<SupabaseClient> client,
                                                            AuthUser authUser)
{
    // If the counter is 4 here and 5 after the read, something newer is on the stream and the
    // loaded user is only returned. So when the event and signedIn both load after one sign-in,
    // the first to finish emits and the other stays silent. The id check covers a change of
    // session that has not emitted yet: a read for the earlier user is dropped although the
    // counter still matches.
    const quint64 emittedBefore = state->emissions;
    AppUserPtr user = co_await load(std::move(client), std::move(authUser));
    if (state->emissions == emittedBefore && state->sessionUserId == user->id)
        state->emitUser(user);
    co_return user;
}

// Sets the session's user id itself, so the emission does not depend on the auth event having
// arrived first. Errors of the profile read reach the caller, unlike in handle.
QCoro::Task<AppUserPtr> SupabaseAuthRepository::signedIn(AuthUser authUser)
{
    state_->sessionUserId = authUser.id;
    return loadAndEmit(state_, client_, std::move(authUser));
}

QCoro::Task<AppUserPtr> SupabaseAuthRepository::load(std::shared_ptr<SupabaseClient> client, AuthUser authUser)
{
    const QList<Json> rows = co_await client->from(QStringLiteral("profiles"))
                                 .select(profileColumns)
                                 .eq(QStringLiteral("id"), Json(authUser.id.toStdString()))
                                 .fetch();
    // A user without a profile row is not an error. He gets the name from his sign-up metadata, no
    // team or company, reminder mails on, 3 reminder days and the role "accountant".
    const Json row = rows.isEmpty() ? Json::object() : rows.first();
    AppUser user;
    user.id = authUser.id;
    user.email = authUser.email;
    QString metadataName;
    if (auto it = authUser.userMetadata.find("name"); it != authUser.userMetadata.end() && it->is_string())
        metadataName = QString::fromStdString(it->get<std::string>());
    // Only a missing or null name falls back to the metadata; an empty string in the column stays
    // empty.
    user.name = columnOf<QString>(row, "name").value_or(metadataName);
    user.teamId = columnOf<QString>(row, "team_id");
    user.reminderEmail = columnOf<bool>(row, "reminder_email").value_or(true);
    user.reminderDays = columnOf<int>(row, "reminder_days").value_or(3);
    user.role = columnOf<QString>(row, "role").value_or(QStringLiteral("accountant"));
    user.companyId = columnOf<QString>(row, "company_id");
    user.agentCode = columnOf<QString>(row, "agent_code").value_or(QString());
    co_return std::make_shared<const AppUser>(std::move(user));
}

Stream<AppUserPtr> SupabaseAuthRepository::authStateChanges()
{
    return state_->users.stream();
}

QCoro::Task<AppUserPtr> SupabaseAuthRepository::signIn(QString email, QString password)
{
    // Optional because it is filled inside the try and used after it. The profile load stays
    // outside, so this catch maps only errors of the sign-in request.
    std::optional<AuthSession> session;
    try {
        session = co_await auth_->signInWithPassword(email.trimmed(), password);
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
    co_return co_await signedIn(session->user);
}

QCoro::Task<AppUserPtr> SupabaseAuthRepository::signUp(QString email, QString name, QString password, QString phone)
{
    // The name stored here is what load falls back to while the profile has none.
    Json metadata = Json::object();
    metadata["name"] = name.trimmed().toStdString();
    metadata["phone"] = phone.trimmed().toStdString();
    AuthClient::SignUpAnswer answer;
    try {
        answer = co_await auth_->signUp(email.trimmed(), password, metadata);
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
    if (!answer.user)
        throw AuthException(AuthFailure::unknown);
    // The service answers a sign-up for a registered e-mail with a user without identities.
    if (answer.user->identityCount && *answer.user->identityCount == 0)
        throw AuthException(AuthFailure::emailAlreadyUsed);
    if (!answer.session)
        co_return AppUserPtr(); // the service mailed a code; the caller shows the code step
    co_return co_await signedIn(answer.session->user);
}

QCoro::Task<AppUserPtr> SupabaseAuthRepository::verifySignUpCode(QString code, QString email)
{
    AuthClient::SignUpAnswer answer;
    try {
        answer = co_await auth_->verifySignUpCode(email.trimmed(), code.trimmed());
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
    // An accepted request that brings no user is reported as a wrong code, since there is nobody
    // to sign in.
    if (!answer.user)
        throw AuthException(AuthFailure::invalidCode);
    co_return co_await signedIn(*answer.user);
}

QCoro::Task<> SupabaseAuthRepository::resendSignUpCode(QString email)
{
    try {
        co_await auth_->resendSignUpCode(email.trimmed());
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
}

QCoro::Task<> SupabaseAuthRepository::requestPasswordReset(QString email)
{
    try {
        co_await auth_->resetPasswordForEmail(email.trimmed(), passwordResetRedirect_);
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
}

QCoro::Task<> SupabaseAuthRepository::updatePassword(QString password)
{
    // The local pointer keeps the state alive across the await. The flag is cleared only after the
    // service took the new password; a failed attempt leaves the recovery open for another try.
    auto state = state_;
    try {
        co_await auth_->updateUser(std::nullopt, password);
    } catch (const SupabaseAuthError& e) {
        throw mapped(e);
    }
    state->recovering = false;
}

QCoro::Task<> SupabaseAuthRepository::updateCredentials(std::optional<QString> email, std::optional<QString> password)
{
    // Blank input means no change: an e-mail of spaces and an empty password both become nullopt.
    // The password is not trimmed, since spaces may belong to it.
    const QString trimmed = email.value_or(QString()).trimmed();
    const std::optional<QString> newEmail = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    const std::optional<QString> newPassword = password && !password->isEmpty() ? password : std::nullopt;
    auto client = client_;
    const AuthUser user = co_await auth_->updateUser(newEmail, newPassword);
    // The address is copied to the profile only after the auth service accepted the update; when
    // that throws, the table is left untouched.
    if (newEmail) {
        Json changes = Json::object();
        changes["email"] = newEmail->toStdString();
        co_await client->from(QStringLiteral("profiles")).eq(QStringLiteral("id"), Json(user.id.toStdString())).update(changes);
    }
}

QCoro::Task<> SupabaseAuthRepository::updateName(QString name)
{
    // This snapshot supplies the id for the write. After the await the latest user is read again
    // and the copy is made from that one, so another edit emitted in the meantime is not undone.
    const AppUserPtr user = state_->users.latest();
    if (!user)
        co_return;
    const QString trimmed = name.trimmed();
    Json changes = Json::object();
    changes["name"] = trimmed.toStdString();
    auto state = state_;
    co_await client_->from(QStringLiteral("profiles")).eq(QStringLiteral("id"), Json(user->id.toStdString())).update(changes);
    if (const AppUserPtr now = stillSignedIn(*state, user->id))
        state->emitUser(std::make_shared<const AppUser>(now->copyWith(trimmed)));
}

QCoro::Task<> SupabaseAuthRepository::updateReminders(int reminderDays, bool reminderEmail)
{
    const AppUserPtr user = state_->users.latest();
    if (!user)
        co_return;
    Json changes = Json::object();
    changes["reminder_email"] = reminderEmail;
    changes["reminder_days"] = reminderDays;
    auto state = state_;
    co_await client_->from(QStringLiteral("profiles")).eq(QStringLiteral("id"), Json(user->id.toStdString())).update(changes);
    // The copy carries only the two reminder values; nullopt stands in the place of the name.
    if (const AppUserPtr now = stillSignedIn(*state, user->id))
        state->emitUser(std::make_shared<const AppUser>(now->copyWith(std::nullopt, reminderEmail, reminderDays)));
}

QCoro::Task<> SupabaseAuthRepository::updateFirmName(QString name)
{
    const AppUserPtr user = state_->users.latest();
    const QString trimmed = name.trimmed();
    // Without a team there is no firms row to address, and a blank name must not overwrite the
    // existing one. Nothing is emitted afterwards, because load reads no firm name into the user.
    if (!user || !user->teamId || trimmed.isEmpty())
        co_return;
    Json changes = Json::object();
    changes["name"] = trimmed.toStdString();
    co_await client_->from(QStringLiteral("firms")).eq(QStringLiteral("id"), Json(user->teamId->toStdString())).update(changes);
}

QCoro::Task<> SupabaseAuthRepository::sendWelcomeMail()
{
    co_await failOnError(client_->invokeFunction(QStringLiteral("notify-signup")), QStringLiteral("notify-signup"));
}

QCoro::Task<> SupabaseAuthRepository::deleteOwnAccount()
{
    auto auth = auth_;
    // The account goes first and the session second: when the function fails, the exception skips
    // signOut and the user stays signed in.
    co_await failOnError(client_->invokeFunction(QStringLiteral("delete-account")), QStringLiteral("delete-account"));
    co_await auth->signOut();
}

QCoro::Task<> SupabaseAuthRepository::signOut()
{
    // Emits nothing itself; the null user reaches the stream through handle, when an event without
    // a session arrives.
    co_await auth_->signOut();
}

void SupabaseAuthRepository::dispose()
{
    // Cancelled before the stream is closed, so no new event is handled on a closed stream.
    events_.cancel();
    state_->users.close();
}

} // namespace merivane
