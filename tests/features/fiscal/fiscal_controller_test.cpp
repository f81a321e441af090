/*
 * Checks how the fiscal controller turns service calls into a loading, done or failed state. A
 * scripted service replaces the real one in the container; it notes a call as a line of text and
 * then parks it on a gate. A test starts an action, looks at the state while the call waits,
 * answers it, and reads the task's bool and the state again. An answer must follow the call it
 * ends, and waiting calls are answered oldest first.
 */
#include "features/fiscal/actions/fiscal_controller.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// A fiscal service whose calls wait until the test answers them, in order, with a message to fail
// with or nothing to succeed.
class ScriptedFiscalService : public FiscalService {
public:
    QStringList calls;

    // Ends the oldest waiting call: with this failure, or successfully when it is empty.
    void answer(const QString& failure)
    {
        ASSERT_FALSE(waiting_.isEmpty()) << "no call waits";
        waiting_.takeFirst().add(failure);
    }

    QCoro::Task<QString> fiscalize(CouponDocument sale, QString paymentType, std::optional<QList<FiscalPayment>>) override
    {
        // Noted before the wait, so the list shows the order in which calls started, even for
        // those that fail later.
        calls << QStringLiteral("fiscalize ") + sale.invoiceId + u' ' + paymentType;
        co_await answered();
        co_return QStringLiteral("fc-1");
    }
    QCoro::Task<QString> cancel(CouponDocument sale, QString reason) override
    {
        calls << QStringLiteral("cancel ") + sale.invoiceId + u' ' + reason;
        co_await answered();
        co_return QStringLiteral("fc-2");
    }
    // Refunds and checks end at once and are not noted, since no test here starts one.
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon coupon) override
    {
        calls << QStringLiteral("retry ") + coupon.id;
        co_await answered();
    }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override { co_return Row::object(); }
    QCoro::Task<> onboard(FiscalOnboarding request) override
    {
        calls << QStringLiteral("onboard ") + request.companyId;
        co_await answered();
    }

private:
    // Parks the calling method until answer() picks its gate. The exception leaves through the
    // caller's co_await, so a failed fiscalize never reaches its "fc-1". Empty text means success,
    // so a failure needs some text.
    QCoro::Task<> answered()
    {
        StreamController<QString> gate;
        // The list gets a copy of the gate while the coroutine listens on its own one, so this
        // relies on both copies feeding the same stream.
        waiting_.append(gate);
        Stream<QString> next = gate.stream();
        const QString failure = co_await firstValueOf(std::move(next));
        if (!failure.isEmpty())
            throw FiscalException(failure);
    }

    QList<StreamController<QString>> waiting_;
};

class FiscalControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedFiscalService> service = std::make_shared<ScriptedFiscalService>();
    // Declared after the service because members are initialised in order and the override needs a
    // finished service.
    ProviderContainer container {{fiscalServiceProvider.overrideWithValue(service)}};

    AsyncValue<Void> state() { return container.read(fiscalControllerProvider); }
};

CouponDocument invoiceOf(const QString& id)
{
    CouponDocument sale;
    sale.invoiceId = id;
    return sale;
}

} // namespace

TEST_F(FiscalControllerTest, AFailureIsTheStatesErrorAndTheNextSuccessClearsIt)
{
    // Held to the end so the controller is watched throughout; the unwatched case has its own test
    // below.
    auto screen = container.listen(fiscalControllerProvider, [](const auto&) {});
    EXPECT_FALSE(state().isLoading()) << "a new controller is done";
    EXPECT_FALSE(state().hasError());

    FiscalController& controller = container.notifier(fiscalControllerProvider);
    QCoro::Task<bool> fiscalized = controller.fiscalize(invoiceOf("s1"), QStringLiteral("card"));
    // No events have run yet, so the action must set loading and reach the service before its
    // first suspension. The answer below needs that too.
    EXPECT_TRUE(state().isLoading());
    service->answer(QStringLiteral("SEF unreachable"));
    // The caller sees a failure as false, not as an exception; the text is found in the state
    // only.
    EXPECT_FALSE(await(std::move(fiscalized)));
    EXPECT_EQ(state().errorMessage(), QStringLiteral("SEF unreachable"));

    FiscalCoupon coupon;
    coupon.id = QStringLiteral("fc-9");
    QCoro::Task<bool> retried = controller.retry(coupon);
    service->answer(QString());
    EXPECT_TRUE(await(std::move(retried)));
    EXPECT_FALSE(state().hasError());
    EXPECT_FALSE(state().isLoading());
    EXPECT_EQ(service->calls, (QStringList {"fiscalize s1 card", "retry fc-9"}));
}

// A dialog that starts a cancel and closes before the server answers drops its task; the cancel
// still reaches the service and the screen still learns how it went.
TEST_F(FiscalControllerTest, AnActionWhoseCallerWentAwayStillCompletesAndSetsTheState)
{
    auto screen = container.listen(fiscalControllerProvider, [](const auto&) {});
    {
        // This scope ends the dialog's subscription and its task while the call still waits; only
        // the screen's subscription outlives it.
        auto dialog = container.listen(fiscalControllerProvider, [](const auto&) {});
        QCoro::Task<bool> dropped = container.notifier(fiscalControllerProvider).cancel(invoiceOf("s1"), QStringLiteral("gabim"));
    }
    ASSERT_TRUE(state().isLoading());
    service->answer(QStringLiteral("too late to cancel"));
    // The task is gone, so there is nothing to await and the event loop runs until the state
    // changes.
    ASSERT_TRUE(runEventsUntil([&] { return !state().isLoading(); }));
    EXPECT_EQ(state().errorMessage(), QStringLiteral("too late to cancel"));
    EXPECT_EQ(service->calls, QStringList {"cancel s1 gabim"});
}

TEST_F(FiscalControllerTest, AnUnwatchedControllerIsHeldUntilItsActionEnds)
{
    FiscalOnboarding request;
    request.companyId = QStringLiteral("c1");
    QCoro::Task<bool> onboarded = container.notifier(fiscalControllerProvider).onboard(request);
    // With no listener, this is the moment at which an idle controller could be disposed of. The
    // action in flight must keep it, so that the answer still ends the task with true.
    drainEvents();
    service->answer(QString());
    EXPECT_TRUE(await(std::move(onboarded)));
    EXPECT_EQ(service->calls, QStringList {"onboard c1"});
}

TEST_F(FiscalControllerTest, OverlappingActionsEachSetTheirOutcomeAsTheyEnd)
{
    auto screen = container.listen(fiscalControllerProvider, [](const auto&) {});
    FiscalController& controller = container.notifier(fiscalControllerProvider);
    QCoro::Task<bool> first = controller.fiscalize(invoiceOf("s1"), QStringLiteral("cash"));
    QCoro::Task<bool> second = controller.fiscalize(invoiceOf("s2"), QStringLiteral("cash"));
    // Answers s1, the older call. The state follows whichever action ended last: done after s1,
    // then the error of s2.
    service->answer(QString());
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_FALSE(state().isLoading()) << "the first to end sets done, though the second still runs";
    service->answer(QStringLiteral("duplicate"));
    EXPECT_FALSE(await(std::move(second)));
    EXPECT_EQ(state().errorMessage(), QStringLiteral("duplicate"));
}
