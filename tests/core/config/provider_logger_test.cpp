/*
 * Redirects Qt's log output while two providers fail to build, and checks that the observer given
 * to the container logs one line for each.
 */
#include "core/observers/provider_logger.h"
#include "core/preferences/preferences_providers.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Outside the test because qInstallMessageHandler takes a plain function, which cannot carry
// state.
QStringList logged;
void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    logged << QString::fromUtf8(context.category) + "|" + message;
}
class Broken : public Notifier<int> {
public:
    int build() override { throw AppException(QStringLiteral("cannot build")); }
};
const NotifierProvider<Broken> unnamedBrokenProvider;
} // namespace

TEST(ProviderLogger, LogsNameFollowedByFailedUnderItsCategory)
{
    logged.clear();
    const auto previous = qInstallMessageHandler(capture);
    {
        // The inner scope destroys the container while the capture is still installed, so anything
        // logged then would be counted too.
        ProviderContainer container({}, {std::make_shared<ProviderLogger>()});
        EXPECT_THROW(container.read(unnamedBrokenProvider), AppException);
        EXPECT_THROW(container.read(sharedPreferencesProvider), AppException);
    }
    // Restored before the assertions, since a failing ASSERT_EQ leaves the test at once.
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged[0].startsWith("merivane.providers|NotifierProvider<(anonymous namespace)::Broken> failed"))
        << qPrintable(logged[0]);
    EXPECT_TRUE(logged[0].contains("cannot build"));
    EXPECT_TRUE(logged[1].startsWith("merivane.providers|sharedPreferencesProvider failed"));
    EXPECT_EQ(unnamedBrokenProvider.name(), "NotifierProvider<(anonymous namespace)::Broken>");
}
