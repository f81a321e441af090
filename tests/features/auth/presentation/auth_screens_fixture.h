#pragma once
// The sign-in, password and sign-up pages in a window of their own: a router with just their
// routes and a home page, a fake auth repository, and the container that ties them together.
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/auth/actions/auth_controller.h"
#include "routing/app_router.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace merivane::testing {

class AuthScreensTest : public ::testing::Test {
protected:
    // Opens `location` in a window shown in `language`, with the given backend.
    void open(const QString& location, const QString& language = QStringLiteral("en"), Backend backend = Backend::local);

    template <class W = QWidget>
    W* page() const
    {
        return qobject_cast<W*>(view->currentPage());
    }
    TextFormField* field(const char* name) const { return view->currentPage()->findChild<TextFormField*>(QLatin1String(name)); }
    void type(const char* name, const QString& text)
    {
        QLineEdit* input = field(name)->input();
        input->setFocus();
        QTest::keyClicks(input, text);
    }
    void click(const char* name);
    QString location() const { return router->location(); }

    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    TemporaryPreferences prefs;
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<QWidget> window;
    RouterView* view = nullptr;
};

} // namespace merivane::testing
