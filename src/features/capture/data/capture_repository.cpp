/*
 * Carries a photo from a phone to the signed-in user's session by way of a row in the captures
 * table. start inserts a row under a random token, link puts that token into an address for the
 * phone, uploadCapture sends the photo with the token to a server function, and watch delivers the
 * decoded image once the row holds one; finish deletes the row. The local variant hands out tokens
 * but never delivers a photo. The provider picks between the two by the configured backend.
 */
#include "features/capture/data/capture_repository.h"

#include "core/config/app_config.h"
#include "core/config/backend.h"
#include "core/data/row.h"
#include "core/supabase/auth_client.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"

#include <QRandomGenerator>
#include <QTimer>

namespace merivane {

namespace {

const QString capturesTable = QStringLiteral("captures");

// A tick every `everyMs` while listened to; the timer goes with the subscription.
Stream<Void> ticksEvery(int everyMs)
{
    return Stream<Void>([everyMs](StreamListener<Void> listener) {
        StreamController<Void> out;
        Subscription subscription = out.stream().listen(std::move(listener));
        auto timer = std::make_shared<QTimer>();
        timer->setInterval(everyMs);
        QObject::connect(timer.get(), &QTimer::timeout, [out]() mutable { out.add(Void {}); });
        timer->start();
        // This closure also keeps the timer alive: when the lambda returns, it holds the remaining
        // shared pointer to it.
        out.setOnCancel([timer]() { timer->stop(); });
        return subscription;
    });
}

// The photo of a row: none while it is empty. The text is untrusted: strict base64 only, and no
// more than the photo limit.
std::optional<QByteArray> photoOf(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    // Checked on the text, so an oversized one is never decoded. Base64 turns every 3 bytes, or a
    // started group of 3, into 4 characters: a limit of 10 bytes would allow 10 / 3 * 4 + 4 = 16
    // characters, just what 10 bytes need.
    if (text->size() > CaptureRepository::maxPhotoBytes / 3 * 4 + 4)
        throw AppException(QStringLiteral("The photo is too large."));
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The result converts to false when decoding stopped at an error; text that decodes to no
    // bytes is refused as well.
    if (!decoded || decoded.decoded.isEmpty())
        throw AppException(QStringLiteral("The photo could not be read."));
    return decoded.decoded;
}

} // namespace

// Draws from the system's random source, because the token is all that an upload gives to identify
// its capture. bounded excludes its argument, so the index stays within the alphabet.
QString CaptureRepository::newToken()
{
    const QString alphabet = QString::fromLatin1(tokenAlphabet);
    QString token;
    token.reserve(tokenLength);
    for (int i = 0; i < tokenLength; ++i)
        token.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    return token;
}

// An empty `ticks` is replaced by a timer stream with the interval pollEveryMs; passing one lets
// the caller decide when refreshes happen.
SupabaseCaptureRepository::SupabaseCaptureRepository(std::shared_ptr<SupabaseClient> client, CaptureUserSource userId, QString origin,
                                                     CaptureTicks ticks, StartTimer startTimer)
    : client_(std::move(client))
    , userId_(std::move(userId))
    , origin_(std::move(origin))
    , ticks_(ticks ? std::move(ticks) : CaptureTicks([] { return ticksEvery(pollEveryMs); }))
    , startTimer_(std::move(startTimer))
{
}

QCoro::Task<QString> SupabaseCaptureRepository::start(QString kind)
{
    const std::optional<QString> user = userId_();
    if (!user)
        throw AppException(QStringLiteral("Sign in to use the phone."));
    const QString token = newToken();
    Row row = Row::object();
    row["token"] = token.toStdString();
    row["user_id"] = user->toStdString();
    row["kind"] = kind.toStdString();
    // The token is returned only after the insert has finished, so the row exists before anyone
    // can be given the link.
    co_await client_->from(capturesTable).insert(row);
    co_return token;
}

std::optional<QString> SupabaseCaptureRepository::link(const QString& token, const QString& kind) const
{
    if (origin_.isEmpty())
        return std::nullopt;
    QString origin = origin_;
    // Trailing slashes are cut, however many there are, because the path added below begins with
    // its own.
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin + QStringLiteral("/#/capture/") + token + QStringLiteral("?kind=") + kind;
}

Stream<QByteArray> SupabaseCaptureRepository::watch(QString token)
{
    // The fetch holds the client and the token rather than `this`, so it does not depend on the
    // repository object.
    auto client = client_;
    std::function<QCoro::Task<std::optional<QByteArray>>()> fetch = [client, token]() -> QCoro::Task<std::optional<QByteArray>> {
        const QList<Row> rows = co_await client->from(capturesTable)
                                    .select(QStringLiteral("image_base64"))
                                    .eq(QStringLiteral("token"), jsonOf(token))
                                    .limit(1)
                                    .fetch();
        if (rows.isEmpty())
            co_return std::nullopt;
        const Row& value = rows.first()["image_base64"];
        // A null image, as in a row still waiting for its upload, becomes none; unusable text
        // makes photoOf throw.
        co_return photoOf(value.is_string() ? std::optional<QString>(qstringOf(value.get<std::string>())) : std::nullopt);
    };
    WatchQueryOptions options;
    options.filterColumn = QStringLiteral("token");
    options.filterValue = jsonOf(token);
    options.refresh = ticks_();
    options.startTimer = startTimer_;
    // The filter has to precede the map, which dereferences the optional: results without a photo
    // are dropped, so waiting produces no events.
    return watchQuery<std::optional<QByteArray>>(client_, fetch, {capturesTable}, std::move(options))
        .where([](const std::optional<QByteArray>& photo) { return photo.has_value(); })
        .map([](const std::optional<QByteArray>& photo) { return *photo; });
}

QCoro::Task<> SupabaseCaptureRepository::finish(QString token)
{
    // Only the signed-in user's own row: a token alone never deletes another user's capture.
    TableQuery query = client_->from(capturesTable);
    query.eq(QStringLiteral("token"), jsonOf(token));
    if (const std::optional<QString> user = userId_())
        query.eq(QStringLiteral("user_id"), jsonOf(*user));
    co_await query.delete_();
}

QCoro::Task<QString> LocalCaptureRepository::start(QString)
{
    co_return newToken();
}

Stream<QByteArray> LocalCaptureRepository::watch(QString)
{
    // Nothing is ever added to this controller, so a listener gets a valid subscription but no
    // photo.
    return Stream<QByteArray>([](StreamListener<QByteArray> listener) {
        StreamController<QByteArray> out;
        return out.stream().listen(std::move(listener));
    });
}

QCoro::Task<> LocalCaptureRepository::finish(QString)
{
    co_return;
}

CaptureUploadException::CaptureUploadException(const QString& error, bool expired)
    : AppException(error)
    , expired_(expired)
{
}

// The arguments are taken by value so that they live in the coroutine while it waits for the
// answer.
QCoro::Task<> uploadCapture(std::shared_ptr<SupabaseClient> client, QByteArray bytes, QString token)
{
    Row body = Row::object();
    body["token"] = token.toStdString();
    body["image_base64"] = bytes.toBase64().toStdString();
    body["media_type"] = "image/jpeg";
    const FunctionResponse response = co_await client->invokeFunction(QStringLiteral("capture-upload"), std::move(body));
    if (response.status == 200)
        co_return;
    const Row answer = response.json();
    // Prefers the server's own message. An answer without a text under "error" falls back to the
    // status, as in "HTTP 500".
    const bool hasText = answer.is_object() && answer.contains("error") && answer["error"].is_string();
    const QString error = hasText ? qstringOf(answer["error"].get<std::string>()) : QStringLiteral("HTTP %1").arg(response.status);
    // 404 and 410 are flagged as expired, which lets the caller tell a capture that is gone from
    // other failures.
    throw CaptureUploadException(error, response.status == 404 || response.status == 410);
}

const Provider<std::shared_ptr<CaptureRepository>> captureRepositoryProvider =
    Provider<std::shared_ptr<CaptureRepository>>("captureRepositoryProvider", [](Ref& ref) -> std::shared_ptr<CaptureRepository> {
        if (!isHosted(ref.watch(backendProvider)))
            return std::make_shared<LocalCaptureRepository>();
        const std::shared_ptr<AuthClient> auth = ref.watch(authClientProvider);
        // Held weakly so that the repository does not keep the auth client alive. The session is
        // looked up on every call, so signing in or out after the repository was created is
        // noticed.
        std::weak_ptr<AuthClient> weakAuth = auth;
        CaptureUserSource userId = [weakAuth]() -> std::optional<QString> {
            const auto client = weakAuth.lock();
            if (!client || !client->currentSession())
                return std::nullopt;
            return client->currentSession()->user.id;
        };
        return std::make_shared<SupabaseCaptureRepository>(ref.watch(supabaseClientProvider), std::move(userId), AppConfig::captureOrigin());
    }).keepAlive();

} // namespace merivane
