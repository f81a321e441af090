/*
 * Sends short runs of integers through StreamController and Stream and compares what the listeners
 * saw with an expected list. Events are added first, then drainEvents or await runs the event loop
 * so that they are delivered, and the comparison comes last. Recorder writes values, errors and
 * the end into one list of strings, so a single comparison checks order as well as content. The
 * subscription returned by listen is kept in a local variable, because destroying it cancels the
 * delivery.
 */
#include "core/async/stream.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {
// The callbacks capture the Recorder's address, so it has to outlive the subscription and must not
// move. The tests declare it before the subscription, which is therefore destroyed first.
struct Recorder {
    QStringList events;
    StreamListener<int> listener(const QString& tag = {})
    {
        return {[this, tag](const int& v) { events << tag + QString::number(v); },
                [this, tag](std::exception_ptr e) { events << tag + QStringLiteral("error:") + errorMessageOf(e); },
                [this, tag]() { events << tag + QStringLiteral("done"); }};
    }
};
} // namespace

TEST(StreamController, BroadcastDeliversOnALaterTurnInOrder)
{
    auto controller = StreamController<int>::broadcast();
    Recorder r;
    auto sub = controller.stream().listen(r.listener());
    controller.add(1);
    controller.add(2);
    controller.addError(std::make_exception_ptr(AppException(QStringLiteral("boom"))));
    controller.add(3);
    controller.close();
    // Checked before draining: a controller that called its listener straight from add would fail
    // here, though the final list would look the same.
    EXPECT_TRUE(r.events.isEmpty()) << "nothing is delivered in the same turn";
    drainEvents();
    EXPECT_EQ(r.events, (QStringList {"1", "2", "error:boom", "3", "done"})) << "an error keeps the stream open";
}

TEST(StreamController, BroadcastSendsEachEventToListenersPresentWhenAdded)
{
    auto controller = StreamController<int>::broadcast();
    Recorder early, late;
    auto a = controller.stream().listen(early.listener());
    // Delivery happens after both listeners are registered, yet `late` must miss this value: the
    // receivers are fixed when an event is added, not when it is delivered.
    controller.add(1);
    auto b = controller.stream().listen(late.listener());
    controller.add(2);
    drainEvents();
    EXPECT_EQ(early.events, (QStringList {"1", "2"}));
    EXPECT_EQ(late.events, (QStringList {"2"}));
}

TEST(StreamController, NoDeliveryAfterCancelEvenOfQueuedEvents)
{
    auto controller = StreamController<int>::broadcast();
    Recorder r;
    auto sub = controller.stream().listen(r.listener());
    controller.add(1);
    // The value 1 is already queued here and 2 comes after the cancel; neither may arrive.
    sub.cancel();
    controller.add(2);
    drainEvents();
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_FALSE(controller.hasListener());
}

TEST(StreamController, CancelDuringDeliveryStopsTheRest)
{
    auto controller = StreamController<int>::broadcast();
    QStringList seen;
    // Declared before listen is called, so that the lambda can refer to it and cancel its own
    // subscription.
    Subscription sub;
    sub = controller.stream().listen([&](const int& v) {
        seen << QString::number(v);
        if (v == 2)
            sub.cancel();
    });
    // All four values are queued before the first delivery, so 3 and 4 are pending when 2 cancels.
    for (int v : {1, 2, 3, 4})
        controller.add(v);
    drainEvents();
    EXPECT_EQ(seen, (QStringList {"1", "2"}));
}

TEST(StreamController, DestroyingTheSubscriptionCancels)
{
    auto controller = StreamController<int>::broadcast();
    Recorder r;
    {
        auto sub = controller.stream().listen(r.listener());
        controller.add(1);
    }
    // The subscription went out of scope with the value 1 still queued.
    drainEvents();
    EXPECT_TRUE(r.events.isEmpty());
}

TEST(StreamController, SingleListenerBuffersUntilListenedAndStartsWorkThen)
{
    // The default constructor gives the single-listener kind, which keeps early values, unlike
    // broadcast().
    StreamController<int> controller;
    bool started = false;
    controller.setOnListen([&] { started = true; });
    controller.add(1);
    controller.add(2);
    EXPECT_FALSE(started);
    Recorder r;
    auto sub = controller.stream().listen(r.listener());
    // Holds before any drain, so the hook runs inside listen itself.
    EXPECT_TRUE(started);
    controller.add(3);
    drainEvents();
    EXPECT_EQ(r.events, (QStringList {"1", "2", "3"}));
}

TEST(StreamController, SingleListenerRefusesASecondListener)
{
    StreamController<int> controller;
    Recorder first, second;
    auto a = controller.stream().listen(first.listener());
    auto b = controller.stream().listen(second.listener());
    drainEvents();
    ASSERT_EQ(second.events.size(), 1);
    EXPECT_TRUE(second.events.first().startsWith("error:"));
}

TEST(Stream, MapAndWhereTransformValuesAndPassErrors)
{
    auto controller = StreamController<int>::broadcast();
    QStringList seen;
    auto sub = controller.stream()
                   .where([](int v) { return v % 2 == 0; })
                   .map([](int v) { return QString::number(v * 10); })
                   .listen([&](const QString& v) { seen << v; },
                           [&](std::exception_ptr e) { seen << "error:" + errorMessageOf(e); });
    controller.add(1);
    controller.add(2);
    controller.addError(std::make_exception_ptr(AppException(QStringLiteral("x"))));
    controller.add(4);
    drainEvents();
    // 1 is filtered out, 2 becomes "20" and 4 becomes "40". The error skips both functions and
    // keeps its place between them.
    EXPECT_EQ(seen, (QStringList {"20", "error:x", "40"}));
}

TEST(Stream, MapTurnsAThrowingMapperIntoAnErrorEvent)
{
    auto controller = StreamController<int>::broadcast();
    QStringList seen;
    auto sub = controller.stream()
                   .map([](int v) -> int {
                       if (v == 2)
                           throw AppException(QStringLiteral("bad"));
                       return v;
                   })
                   .listen([&](const int& v) { seen << QString::number(v); },
                           [&](std::exception_ptr e) { seen << "error:" + errorMessageOf(e); });
    // Only the value 2 is lost to the exception; 3 is still mapped, so a throw does not end the
    // stream.
    for (int v : {1, 2, 3})
        controller.add(v);
    drainEvents();
    EXPECT_EQ(seen, (QStringList {"1", "error:bad", "3"}));
}

TEST(Stream, FromTaskDeliversTheResultThenDone)
{
    Recorder r;
    bool started = false;
    auto stream = Stream<int>::fromTask([&]() -> QCoro::Task<int> {
        started = true;
        co_return 7;
    });
    EXPECT_FALSE(started) << "the work starts when the stream is listened to";
    auto sub = stream.listen(r.listener());
    drainEvents();
    EXPECT_EQ(r.events, (QStringList {"7", "done"}));
}

TEST(Stream, ACoroutineAwaitsTheFirstValue)
{
    auto controller = StreamController<int>::broadcast();
    // A broadcast controller keeps nothing for later listeners, so the task must already be
    // listening before 5 is added. The 6 is ignored.
    auto task = firstValueOf(controller.stream());
    controller.add(5);
    controller.add(6);
    EXPECT_EQ(merivane::testing::await(std::move(task)), 5);
}

TEST(Stream, AwaitingAStreamThatFailsRethrows)
{
    auto stream = Stream<int>::error(std::make_exception_ptr(AppException(QStringLiteral("nope"))));
    EXPECT_THROW(merivane::testing::await(firstValueOf(stream)), AppException);
}
