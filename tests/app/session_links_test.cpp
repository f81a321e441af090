/*
 * Opens the same password recovery link twice against a fake account service. The link passes
 * through DeepLinks to the auth client, which trades its code for a session; the router's callback
 * must not be called. The second opening has to end in a message on the window instead of a
 * session.
 */
#include "app/session_links.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/supabase/auth_client.h"
#include "core/widgets/snack_bar.h"
#include "routing/deep_links.h"
#include "support/fake_supabase.h"
#include "support/fake_supabase_auth.h"
#include "support/memory_session_store.h"
#include "support/test_support.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

TEST(SessionLinks, RecoveryLinkSignsInOnceAndAUsedOneIsToldToTheUser)
{
    FakeSupabase service;
    FakeSupabaseAuth accounts {service};
    accounts.addUser(QStringLiteral("arta@example.com"), QStringLiteral("pass word!"));
    auto keychain = std::make_shared<MemorySessionStore>();
    auto auth = std::make_shared<AuthClient>(std::make_shared<SupabaseTransport>(service.settings()), keychain);
    await(auth->initialize());
    // English is fixed here because the message is compared word for word below.
    ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget window;
    setProviderContainer(&window, &container);
    QStringList navigated;
    // Records each location that would reach the router, so an empty list shows that the link was
    // taken before it.
    DeepLinks links([&navigated](const QString& location) { navigated << location; });
    handSessionLinksTo(links, auth, &window);

    await(auth->resetPasswordForEmail(QStringLiteral("arta@example.com"), QStringLiteral("merivane://fjalekalimi")));
    const QUrl link(QStringLiteral("merivane://fjalekalimi?code=") + accounts.lastRecoveryCode());
    links.open(link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth->currentSession().has_value(); }, 10000));
    EXPECT_TRUE(navigated.isEmpty()) << "the router does not see the code";

    // Without signing out, the session of the first opening would still be there and the last
    // check could not tell whether the used code had made one.
    await(auth->signOut());
    links.open(link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !currentSnackBarText(&window).isEmpty(); }, 10000));
    EXPECT_EQ(currentSnackBarText(&window), "This link can no longer be used. Request a new one.");
    EXPECT_FALSE(auth->currentSession().has_value());
}
