// Phone capture against the in-process fake of the hosted service: tokens, the link, the watched
// row, the end of a capture and the phone's upload.
#include "core/supabase/supabase_client.h"
#include "features/capture/data/capture_repository.h"
#include "support/fake_supabase.h"
#include "support/manual_timers.h"
#include "support/test_support.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::FakeReply;
using merivane::testing::FakeSupabase;
using merivane::testing::runEventsUntil;

namespace {

// Member order matters here: client is built from fake.settings(), and captures comes last so that
// it goes first, while the user and the timers it works with still exist. Its user callback holds
// this, so a Service must stay where it was built.
struct Service {
    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
    StreamController<Void> ticks = StreamController<Void>::broadcast();
    merivane::testing::ManualTimers timers; // the watch's debounce, fired by hand
    std::optional<QString> user = QStringLiteral("u-1");
    std::shared_ptr<SupabaseCaptureRepository> captures;

    explicit Service(QString origin = QStringLiteral("https://app.example"))
    {
        fake.defineTable(QStringLiteral("captures"));
        // The token is the key, so the two putPhoto calls for "tok" in the watch test are two
        // states of one row.
        fake.setPrimaryKey(QStringLiteral("captures"), {QStringLiteral("token")});
        client = std::make_shared<SupabaseClient>(fake.settings());
        // The callback owns a copy of the controller instead of reaching through this. Copies have
        // to share their listeners: the watch test adds to service.ticks and expects the
        // repository to hear it.
        auto ticksStream = ticks;
        // The user is read at each call, not stored, so resetting service.user takes effect on the
        // next start().
        captures = std::make_shared<SupabaseCaptureRepository>(
            client, [this] { return user; }, origin, [ticksStream] { return ticksStream.stream(); }, timers.starter());
    }
    // An empty base64 makes the row of a capture whose photo has not come yet.
    void putPhoto(const QString& token, const QByteArray& base64)
    {
        Row row = Row::object();
        row["token"] = token.toStdString();
        row["user_id"] = "u-1";
        row["kind"] = "stamp";
        row["image_base64"] = base64.toStdString();
        fake.putRow(QStringLiteral("captures"), row);
    }
};

} // namespace

TEST(CaptureRepository, TokensAreLongRandomAndReadable)
{
    QSet<QString> seen;
    const QString alphabet = QString::fromLatin1(CaptureRepository::tokenAlphabet);
    // 26 + 26 letters and 10 digits make 62; without the five lookalikes tested below, 57 remain.
    EXPECT_EQ(alphabet.size(), 57);
    for (int i = 0; i < 10'000; ++i) {
        const QString token = CaptureRepository::newToken();
        ASSERT_EQ(token.size(), 14);
        for (QChar c : token)
            ASSERT_TRUE(alphabet.contains(c)) << qPrintable(token);
        for (const char* lookalike : {"I", "O", "l", "0", "1"})
            ASSERT_FALSE(token.contains(QLatin1String(lookalike)));
        seen.insert(token);
    }
    // 57^14 is about 3.8e24, so two equal tokens among 10,000 would mean a broken generator, not
    // bad luck.
    EXPECT_EQ(seen.size(), 10'000);
}

TEST(CaptureRepository, LinkNeedsAnOrigin)
{
    Service hosted;
    // Token and kind stand behind the '#', the part of an address that a browser does not send
    // with its page request.
    EXPECT_EQ(hosted.captures->link("AbCdEfGhJkMnPq", "signature"), "https://app.example/#/capture/AbCdEfGhJkMnPq?kind=signature");
    // A null origin is a valid setup: the repository is still built, and link() answers with
    // nothing instead of half an address. The local repository answers the same way.
    Service withoutOrigin {QString()};
    EXPECT_EQ(withoutOrigin.captures->link("AbCdEfGhJkMnPq", "signature"), std::nullopt);
    EXPECT_EQ(LocalCaptureRepository().link("AbCdEfGhJkMnPq", "stamp"), std::nullopt);
}

TEST(CaptureRepository, StartsWithTheUserAndFinishesOnlyHisRow)
{
    Service service;
    const QString token = await(service.captures->start(QStringLiteral("both")));
    const QList<Row> rows = service.fake.rows(QStringLiteral("captures"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["token"], token.toStdString());
    EXPECT_EQ(rows[0]["user_id"], "u-1");
    EXPECT_EQ(rows[0]["kind"], "both");

    // Forgets the insert made by start(), so the single request counted below is the one from
    // finish().
    service.fake.clearRequests();
    await(service.captures->finish(token));
    EXPECT_TRUE(service.fake.rows(QStringLiteral("captures")).isEmpty());
    const QList<merivane::testing::RecordedRequest> requests = service.fake.requests();
    ASSERT_EQ(requests.size(), 1);
    // The table held one row, so its being empty does not show how the row was chosen. Only the
    // query proves that both the token and the user narrow the request.
    EXPECT_TRUE(requests[0].query.contains({QStringLiteral("token"), QStringLiteral("eq.") + token}));
    EXPECT_TRUE(requests[0].query.contains({QStringLiteral("user_id"), QStringLiteral("eq.u-1")}));

    // The refusal travels through the returned task, which is why await() stands inside
    // EXPECT_THROW.
    service.user.reset();
    EXPECT_THROW(await(service.captures->start(QStringLiteral("stamp"))), AppException) << "no capture without a signed-in user";
}

// Each look is one GET, and four are made: at once, after the join, after the row's change and
// after the tick. The photos seen after them number 0, 0, 1 and 2, so an unchanged photo is
// emitted again. timers.started keeps the fired timers, hence the counts 1, 2 and 3.
TEST(CaptureRepository, WatchEmitsThePhotoOnceItIsThereAndOnEveryLook)
{
    Service service;
    service.putPhoto("tok", "");
    QList<QByteArray> photos;
    auto subscription = service.captures->watch(QStringLiteral("tok")).listen([&](const QByteArray& photo) { photos.append(photo); });
    const auto looks = [&] { return service.fake.count("GET", "/rest/v1/captures"); };
    // A look at once, and one more scheduled by the channel's join.
    ASSERT_TRUE(runEventsUntil([&] { return looks() == 1 && service.timers.started.size() == 1; }));
    EXPECT_TRUE(service.fake.listensTo(QStringLiteral("captures")));
    service.timers.fireAll();
    ASSERT_TRUE(runEventsUntil([&] { return looks() == 2; }));
    // A counted GET may still have its answer on the way. Draining the events lets a wrong
    // emission arrive before the list is checked.
    merivane::testing::drainEvents();
    EXPECT_TRUE(photos.isEmpty()) << "an empty row emits nothing";

    // The phone's photo arrives; the row's change schedules a look 150 ms later.
    service.putPhoto("tok", QByteArray("stamp photo").toBase64());
    // The timer must have been started before fireAll(), or there is nothing new to fire and the
    // look never comes.
    ASSERT_TRUE(runEventsUntil([&] { return service.timers.started.size() == 2; }));
    service.timers.fireAll();
    ASSERT_TRUE(runEventsUntil([&] { return photos.size() == 1; }));
    EXPECT_EQ(photos[0], "stamp photo");

    // The 4-second tick looks again, and again finds the photo.
    service.ticks.add(Void {});
    // The tick passes through the same debounce as a row change: it starts a third timer and does
    // not look by itself.
    ASSERT_TRUE(runEventsUntil([&] { return service.timers.started.size() == 3; }));
    service.timers.fireAll();
    ASSERT_TRUE(runEventsUntil([&] { return photos.size() == 2; }));
    EXPECT_EQ(photos[1], "stamp photo");
}

TEST(CaptureRepository, UploadTellsWhyThePhoneCouldNotSend)
{
    // The message and the expiry are decided separately: the message comes from the JSON "error"
    // if there is one, else from the status, while 404 and 410 alone mean expired. So 404 with
    // "not found" keeps its text and is expired, and 410 with an empty object reads "HTTP 410".
    struct Case {
        const char* name;
        FakeReply reply;
        std::optional<QString> error; // none: sent
        bool expired;
    };
    const Case cases[] = {
        {"accepted", FakeReply::json(200, Row::object()), std::nullopt, false},
        {"refused with a reason", FakeReply::json(400, Row {{"error", "bad token"}}), QStringLiteral("bad token"), false},
        {"a gateway page", FakeReply {502, "<html>Bad gateway</html>", "text/html"}, QStringLiteral("HTTP 502"), false},
        {"unknown code", FakeReply::json(404, Row {{"error", "not found"}}), QStringLiteral("not found"), true},
        {"out of date", FakeReply::json(410, Row::object()), QStringLiteral("HTTP 410"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Service service;
        Row received;
        // The handler writes to locals by reference, which works because await() below does not
        // return before the answer has been handled.
        service.fake.setFunction(QStringLiteral("capture-upload"), [&](const merivane::testing::RecordedRequest& request) {
            received = request.json();
            return c.reply;
        });
        try {
            await(uploadCapture(service.client, QByteArray("\x89PNG photo"), QStringLiteral("AbCdEfGhJkMnPq")));
            // Reached only when nothing was thrown, so a case that expects an error fails here if
            // the upload goes through quietly.
            EXPECT_FALSE(c.error.has_value());
        } catch (const CaptureUploadException& refused) {
            ASSERT_TRUE(c.error.has_value());
            EXPECT_EQ(refused.message(), *c.error);
            EXPECT_EQ(refused.expired(), c.expired);
        }
        // Checked for refused uploads too, since the request is the same whatever the answer. The
        // count of three catches a field added by accident.
        ASSERT_TRUE(received.is_object());
        EXPECT_EQ(received.size(), 3u);
        EXPECT_EQ(received["token"], "AbCdEfGhJkMnPq");
        EXPECT_EQ(received["image_base64"], QByteArray("\x89PNG photo").toBase64().toStdString());
        EXPECT_EQ(received["media_type"], "image/jpeg") << "declared as JPEG whatever the file";
    }
}
