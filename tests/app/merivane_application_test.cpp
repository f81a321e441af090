#include "app/merivane_application.h"
#include "core/async/errors.h"
#include "support/test_support.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace merivane;

namespace {
QStringList* capturedLog = nullptr;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedLog)
        capturedLog->append(message);
}
} // namespace

// A slot that throws (a reply of the wrong shape, a failed write) once ended the whole program.
// The test programs run inside the application object the program uses.
TEST(MerivaneApplication, AnErrorThrownInASlotIsLoggedAndTheEventLoopGoesOn)
{
    ASSERT_NE(qobject_cast<MerivaneApplication*>(qApp), nullptr);
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    bool later = false;
    QTimer::singleShot(0, qApp, [] { fail(QStringLiteral("the answer was not an object")); });
    QTimer::singleShot(0, qApp, [&later] { later = true; });
    const bool ran = merivane::testing::runEventsUntil([&later] { return later; });
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    EXPECT_TRUE(ran);
    EXPECT_EQ(log.filter(QStringLiteral("the answer was not an object")).size(), 1) << log.join(u'\n').toStdString();
}
