/*
 * Builds the window in which the auth screen tests run: a router with the four auth screens and a
 * bare home page, a container with overridden providers, and a RouterView that shows the chosen
 * location. A test calls open() first and then click(), which works on the page the router
 * currently shows. The auth and prefs objects are not reset by open(), so a second page still
 * finds what the first one left in them.
 */
#include "auth_screens_fixture.h"

#include "features/auth/presentation/forgot_password_screen.h"
#include "features/auth/presentation/new_password_screen.h"
#include "features/auth/presentation/sign_in_screen.h"
#include "features/auth/presentation/sign_up_screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

namespace merivane::testing {

namespace {
QWidget* homePage(const RouterState&)
{
    auto* label = new QLabel(QStringLiteral("home"));
    label->setObjectName(QStringLiteral("home"));
    return label;
}
} // namespace

void AuthScreensTest::open(const QString& location, const QString& language, Backend backend)
{
    // A second page in the same test starts from a clean window and container.
    window.reset();
    // Handles what the old page left queued while its container and router still exist; the window
    // goes first because its widgets use both.
    drainEvents();
    container.reset();
    router.reset();
    GoRouter::Config config;
    config.initialLocation = location;
    config.routes = {
        RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), homePage),
        RouteNode::page(QStringLiteral("/sign-in"), QStringLiteral("signIn"),
                        [](const RouterState& s) { return new SignInScreen(s.queryParameter(QStringLiteral("email"))); }),
        RouteNode::page(QStringLiteral("/harrova"), QStringLiteral("forgotPassword"),
                        [](const RouterState& s) { return new ForgotPasswordScreen(s.queryParameter(QStringLiteral("email"))); }),
        RouteNode::page(QStringLiteral("/fjalekalimi"), QStringLiteral("newPassword"),
                        [](const RouterState&) { return new NewPasswordScreen(); }),
        RouteNode::page(QStringLiteral("/sign-up"), QStringLiteral("signUp"),
                        [](const RouterState& s) { return new SignUpScreen(s.queryParameter(QStringLiteral("verify"))); }),
    };
    router = std::make_shared<GoRouter>(config);
    container = std::make_unique<ProviderContainer>(std::vector<Override> {
        sharedPreferencesProvider.overrideWithValue(prefs.store()), authRepositoryProvider.overrideWithValue(auth),
        goRouterProvider.overrideWithValue(router), backendProvider.overrideWithValue(backend),
        appL10nProvider.overrideWithValue(lookupAppL10n(language))});
    window = std::make_unique<QWidget>();
    // Must happen before the RouterView is made, so that the container is in place when the first
    // screen is built.
    setProviderContainer(window.get(), container.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view = new RouterView(*router, window.get());
    layout->addWidget(view);
    window->resize(1000, 900);
    window->show();
    drainEvents();
}

void AuthScreensTest::click(const char* name)
{
    auto* button = view->currentPage()->findChild<QAbstractButton*>(QLatin1String(name));
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

} // namespace merivane::testing
