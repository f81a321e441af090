#include "features/auth/actions/auth_controller.h"

#include "features/auth/data/auth_providers.h"

namespace merivane {

bool FreshSignUp::build()
{
    // Signing out ends the fresh sign-up: a later user of the same run is not led to the welcome
    // journey because somebody else signed up before him.
    auto wasSignedIn = std::make_shared<bool>(false);
    ref().listen(authStateChangesProvider, [this, wasSignedIn](const AsyncValue<AppUserPtr>& auth) {
        const AppUserPtr* user = auth.valueOrNull();
        if (!user || auth.isLoading())
            return;
        if (*wasSignedIn && !*user && state())
            setState(false);
        *wasSignedIn = bool(*user);
    });
    return false;
}

const NotifierProvider<FreshSignUp> freshSignUpProvider = NotifierProvider<FreshSignUp>("freshSignUpProvider").keepAlive();

AsyncValue<Void> AuthController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> AuthController::run(std::function<QCoro::Task<>(std::shared_ptr<AuthRepository>)> action)
{
    auto repository = ref().read(authRepositoryProvider);
    // The provider stays while the action runs; a page closed meanwhile only loses the state.
    KeepAliveLink pin = ref().pin();
    std::weak_ptr<ProviderElement> self = ref().element();
    setState(AsyncValue<Void>::loading());
    std::exception_ptr failure;
    try {
        co_await action(repository);
    } catch (...) {
        failure = std::current_exception();
    }
    auto element = self.lock();
    if (element && *element->alive && element->container && element->notifier.get() == this) {
        if (failure)
            element->container->setState(*element, std::make_shared<AsyncValue<Void>>(AsyncValue<Void>::error(failure)),
                                         failure);
        else
            element->container->setState(*element, std::make_shared<AsyncValue<Void>>(AsyncValue<Void>::data(Void {})));
    }
    co_return !failure;
}

namespace {
// Each action is named before it is awaited: GCC 12 destroys a temporary function object inside a
// co_await expression too early, and with it the texts it captured.
using Action = std::function<QCoro::Task<>(std::shared_ptr<AuthRepository>)>;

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
    const Action action = [email, password](std::shared_ptr<AuthRepository> repository) -> QCoro::Task<> {
        co_await repository->signIn(email, password);
    };
    co_return co_await run(action);
}

QCoro::Task<SignUpOutcome> AuthController::signUp(QString email, QString name, QString password, QString phone)
{
    // Set before the backend answers, so the router already finds it when the new user is emitted.
    FreshSignUp& fresh = ref().notifier(freshSignUpProvider);
    fresh.setValue(true);
    auto repository = ref().read(authRepositoryProvider);
    auto user = std::make_shared<AppUserPtr>();
    const Action action = [email, name, password, phone, user](std::shared_ptr<AuthRepository> r) -> QCoro::Task<> {
        *user = co_await r->signUp(email, name, password, phone);
    };
    const bool ok = co_await run(action);
    if (!ok) {
        fresh.setValue(false);
        co_return SignUpOutcome::failed;
    }
    if (!*user)
        co_return SignUpOutcome::needsCode;
    co_await sendWelcome(repository);
    co_return SignUpOutcome::signedIn;
}

QCoro::Task<bool> AuthController::verifySignUpCode(QString code, QString email)
{
    FreshSignUp& fresh = ref().notifier(freshSignUpProvider);
    fresh.setValue(true);
    auto repository = ref().read(authRepositoryProvider);
    const Action action = [code, email](std::shared_ptr<AuthRepository> r) -> QCoro::Task<> {
        co_await r->verifySignUpCode(code, email);
    };
    const bool ok = co_await run(action);
    if (ok)
        co_await sendWelcome(repository);
    else
        fresh.setValue(false);
    co_return ok;
}

QCoro::Task<bool> AuthController::resendSignUpCode(QString email)
{
    const Action action = [email](std::shared_ptr<AuthRepository> r) { return r->resendSignUpCode(email); };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::signOut()
{
    const Action action = [](std::shared_ptr<AuthRepository> r) { return r->signOut(); };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::updateName(QString name)
{
    const Action action = [name](std::shared_ptr<AuthRepository> r) { return r->updateName(name); };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::updateCredentials(std::optional<QString> email, std::optional<QString> password)
{
    const Action action = [email, password](std::shared_ptr<AuthRepository> r) { return r->updateCredentials(email, password); };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::updateReminders(int reminderDays, bool reminderEmail)
{
    const Action action = [reminderDays, reminderEmail](std::shared_ptr<AuthRepository> r) {
        return r->updateReminders(reminderDays, reminderEmail);
    };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::updateFirmName(QString name)
{
    const Action action = [name](std::shared_ptr<AuthRepository> r) { return r->updateFirmName(name); };
    co_return co_await run(action);
}

QCoro::Task<bool> AuthController::deleteOwnAccount()
{
    const Action action = [](std::shared_ptr<AuthRepository> r) { return r->deleteOwnAccount(); };
    co_return co_await run(action);
}

const NotifierProvider<AuthController> authControllerProvider("authControllerProvider");

} // namespace merivane
