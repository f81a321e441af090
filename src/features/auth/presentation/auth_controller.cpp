/*
 * Runs the account actions of the pages against the repository and publishes their progress as
 * loading, done or error. The actions all go through run(), which turns an exception into a false
 * result and an error state. Sign-up and code verification also raise a separate fresh-sign-up
 * flag before they call the repository, take it back on failure and send the welcome mail on
 * success. That flag is cleared again when the signed-in user signs out.
 */
#include "features/auth/presentation/auth_controller.h"

#include "features/auth/data/auth_providers.h"

namespace merivane {

bool FreshSignUp::build()
{
    // Signing out ends the fresh sign-up: a later user of the same run is not led to the welcome
    // journey because somebody else signed up before him.
    auto wasSignedIn = std::make_shared<bool>(false);
    // The flag falls only on a change from a user to null. A null that arrives while a sign-up is
    // still under way finds wasSignedIn false and leaves the flag up.
    ref().listen(authStateChangesProvider, [this, wasSignedIn](const AsyncValue<AppUserPtr>& auth) {
        const AppUserPtr* user = auth.valueOrNull();
        // Two levels of null: no pointer means the stream has no value yet, a pointer to a null
        // user means signed out.
        if (!user || auth.isLoading())
            return;
        if (*wasSignedIn && !*user && state())
            setState(false);
        *wasSignedIn = bool(*user);
    });
    return false;
}

// Kept alive without listeners, because signUp() and verifySignUpCode() hold a reference to the
// notifier across their awaits.
const NotifierProvider<FreshSignUp> freshSignUpProvider = NotifierProvider<FreshSignUp>("freshSignUpProvider").keepAlive();

AsyncValue<Void> AuthController::build()
{
    return AsyncValue<Void>::data(Void {});
}

// The action is taken by value so that it lives in this coroutine's frame: a lambda that is itself
// a coroutine reads its captures from that object after each suspension.
QCoro::Task<bool> AuthController::run(std::function<QCoro::Task<>(std::shared_ptr<AuthRepository>)> action)
{
    auto repository = ref().read(authRepositoryProvider);
    // The provider stays while the action runs; a page closed meanwhile only loses the state.
    KeepAliveLink pin = ref().pin();
    // Held weakly, so that after the await it can be told whether the element still exists.
    std::weak_ptr<ProviderElement> self = ref().element();
    setState(AsyncValue<Void>::loading());
    std::exception_ptr failure;
    try {
        co_await action(repository);
    } catch (...) {
        failure = std::current_exception();
    }
    auto element = self.lock();
    // The element may have been disposed, or rebuilt with another notifier, during the await. The
    // result is then dropped, and the state is set through the element rather than through this
    // object.
    if (element && *element->alive && element->container && element->notifier.get() == this) {
        if (failure)
            element->container->setState(*element, std::make_shared<AsyncValue<Void>>(AsyncValue<Void>::error(failure)),
                                         failure);
        else
            element->container->setState(*element, std::make_shared<AsyncValue<Void>>(AsyncValue<Void>::data(Void {})));
    }
    // The caller learns success even when the state could no longer be set; the error itself
    // travels only in the state.
    co_return !failure;
}

namespace {
// The welcome mail is a courtesy: the account exists whether or not it was sent.
QCoro::Task<> sendWelcome(std::shared_ptr<AuthRepository> repository)
{
    try {
        co_await repository->sendWelcomeMail();
    } catch (...) {
        // Nothing is lost: the user is signed in and the journey goes on without the mail.
    }
}
} // namespace

QCoro::Task<bool> AuthController::signIn(QString email, QString password)
{
    co_return co_await run([email, password](std::shared_ptr<AuthRepository> repository) -> QCoro::Task<> {
        co_await repository->signIn(email, password);
    });
}

QCoro::Task<SignUpOutcome> AuthController::signUp(QString email, QString name, QString password, QString phone)
{
    // Set before the backend answers, so the router already finds it when the new user is emitted.
    FreshSignUp& fresh = ref().notifier(freshSignUpProvider);
    fresh.setValue(true);
    auto repository = ref().read(authRepositoryProvider);
    // The action's task carries no value, so the user comes back through this shared slot.
    auto user = std::make_shared<AppUserPtr>();
    const bool ok = co_await run([email, name, password, phone, user](std::shared_ptr<AuthRepository> r) -> QCoro::Task<> {
        *user = co_await r->signUp(email, name, password, phone);
    });
    if (!ok) {
        fresh.setValue(false);
        co_return SignUpOutcome::failed;
    }
    // The flag stays up while the code is awaited, since the sign-up is not over yet.
    if (!*user)
        co_return SignUpOutcome::needsCode;
    // Runs after run() has published success, so a failed mail changes neither the state nor the
    // outcome. The repository was read before the await, so ref() is not needed here.
    co_await sendWelcome(repository);
    co_return SignUpOutcome::signedIn;
}

QCoro::Task<bool> AuthController::verifySignUpCode(QString code, QString email)
{
    FreshSignUp& fresh = ref().notifier(freshSignUpProvider);
    // Raised again because a previous wrong code has lowered it.
    fresh.setValue(true);
    auto repository = ref().read(authRepositoryProvider);
    const bool ok = co_await run([code, email](std::shared_ptr<AuthRepository> r) -> QCoro::Task<> {
        co_await r->verifySignUpCode(code, email);
    });
    if (ok)
        co_await sendWelcome(repository);
    else
        fresh.setValue(false);
    co_return ok;
}

QCoro::Task<bool> AuthController::resendSignUpCode(QString email)
{
    // The lambda is no coroutine: it hands on the repository's own task, which run() awaits.
    co_return co_await run([email](std::shared_ptr<AuthRepository> r) { return r->resendSignUpCode(email); });
}

QCoro::Task<bool> AuthController::signOut()
{
    co_return co_await run([](std::shared_ptr<AuthRepository> r) { return r->signOut(); });
}

QCoro::Task<bool> AuthController::updateName(QString name)
{
    co_return co_await run([name](std::shared_ptr<AuthRepository> r) { return r->updateName(name); });
}

QCoro::Task<bool> AuthController::updateCredentials(std::optional<QString> email, std::optional<QString> password)
{
    co_return co_await run(
        [email, password](std::shared_ptr<AuthRepository> r) { return r->updateCredentials(email, password); });
}

QCoro::Task<bool> AuthController::updateReminders(int reminderDays, bool reminderEmail)
{
    co_return co_await run([reminderDays, reminderEmail](std::shared_ptr<AuthRepository> r) {
        return r->updateReminders(reminderDays, reminderEmail);
    });
}

QCoro::Task<bool> AuthController::updateFirmName(QString name)
{
    co_return co_await run([name](std::shared_ptr<AuthRepository> r) { return r->updateFirmName(name); });
}

QCoro::Task<bool> AuthController::deleteOwnAccount()
{
    co_return co_await run([](std::shared_ptr<AuthRepository> r) { return r->deleteOwnAccount(); });
}

// Not kept alive, unlike the flag above, which is why run() pins the provider while an action is
// pending.
const NotifierProvider<AuthController> authControllerProvider("authControllerProvider");

} // namespace merivane
