/*
 * Joins the parts of the hosted backend behind one shared object: table queries, procedures,
 * server functions, storage and realtime channels all work over the same transport, and so with
 * the same token. initialize() must run before instance(), which otherwise fails. The object has
 * to be owned by a shared_ptr, because most calls pass shared_from_this() on to keep the client
 * alive while a request is under way. Procedure calls turn an error status into an exception,
 * while server functions hand status and body back to the caller.
 */
#include "core/supabase/supabase_client.h"

#include "core/async/errors.h"

#include <QUrl>

namespace merivane {

namespace {
// The static lives inside the function, so it is built on first use and does not depend on the
// initialisation order of other files. It holds null until initialize() runs.
std::shared_ptr<SupabaseClient>& sharedClient()
{
    static std::shared_ptr<SupabaseClient> client;
    return client;
}

QCoro::Task<Row> callProcedure(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    const HttpResponse response = co_await client->transport()->send(std::move(request));
    if (!response.isSuccess())
        throwQueryError(response.status, response.body);
    // A procedure that returns nothing may answer with an empty body, which is not valid JSON; it
    // has to be caught before parsing and becomes a null Row.
    if (response.body.trimmed().isEmpty())
        co_return Row();
    auto parsed = Row::parse(response.body.constBegin(), response.body.constEnd(), nullptr, false);
    // This exception carries a success status, because the request itself went through and only
    // its body was unusable.
    if (parsed.is_discarded())
        throw SupabaseHttpException(response.status, QStringLiteral("The procedure's answer is not JSON"));
    co_return parsed;
}

HttpRequest functionRequest(const QString& name)
{
    HttpRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/functions/v1/") + QString::fromLatin1(QUrl::toPercentEncoding(name));
    // Server functions may call other services (AI models, the tax authority) and take longer.
    request.timeoutMs = 120000;
    return request;
}

// The status is deliberately left unchecked: a 400 comes back as a FunctionResponse with its body.
// Only a failure thrown by the transport reaches the caller as an exception.
QCoro::Task<FunctionResponse> callFunction(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    const HttpResponse response = co_await client->transport()->send(std::move(request));
    co_return FunctionResponse {response.status, response.body};
}
} // namespace

Row FunctionResponse::json() const
{
    auto parsed = Row::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? Row() : parsed;
}

// The realtime client is built from transport_, so transport_ must stay declared before realtime_
// in the class.
SupabaseClient::SupabaseClient(BackendSettings settings)
    : transport_(std::make_shared<SupabaseTransport>(std::move(settings)))
    , realtime_(std::make_unique<RealtimeClient>(transport_))
{
}

SupabaseClient::~SupabaseClient() = default;

void SupabaseClient::initialize(BackendSettings settings)
{
    // A second call replaces the shared client; holders of the earlier pointer keep using the
    // earlier client.
    sharedClient() = std::make_shared<SupabaseClient>(std::move(settings));
}

std::shared_ptr<SupabaseClient> SupabaseClient::instance()
{
    if (!sharedClient())
        fail(QStringLiteral("The hosted backend's client has not been initialised"));
    return sharedClient();
}

void SupabaseClient::setAccessTokenSource(std::shared_ptr<AccessTokenSource> source)
{
    transport_->setAccessTokenSource(std::move(source));
    // Must follow the line above: the channels are sent the transport's current token, which comes
    // from the new source only once it is set.
    accessTokenChanged();
}

void SupabaseClient::accessTokenChanged()
{
    realtime_->setAuth();
}

TableQuery SupabaseClient::from(const QString& table)
{
    return TableQuery(shared_from_this(), table);
}

QCoro::Task<Row> SupabaseClient::rpc(const QString& function, Row params)
{
    HttpRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/rest/v1/rpc/") + QString::fromLatin1(QUrl::toPercentEncoding(function));
    request.headers = {{"Content-Profile", "public"}, {"Content-Type", "application/json"}};
    // Null parameters are sent as an empty object, so the body is always a JSON object of named
    // parameters or whatever non-null value the caller passed.
    request.body = jsonBody(params.is_null() ? Row::object() : params);
    return callProcedure(shared_from_this(), std::move(request));
}

QCoro::Task<FunctionResponse> SupabaseClient::invokeFunction(const QString& name, Row body)
{
    HttpRequest request = functionRequest(name);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = jsonBody(body);
    return callFunction(shared_from_this(), std::move(request));
}

QCoro::Task<FunctionResponse> SupabaseClient::invokeFunction(const QString& name)
{
    return callFunction(shared_from_this(), functionRequest(name));
}

StorageBucket SupabaseClient::storage(const QString& bucket)
{
    return StorageBucket(shared_from_this(), bucket);
}

std::shared_ptr<RealtimeChannel> SupabaseClient::channel(const QString& name)
{
    return realtime_->channel(name);
}

QCoro::Task<> SupabaseClient::removeChannel(std::shared_ptr<RealtimeChannel> channel)
{
    auto self = shared_from_this(); // the realtime client lives as long as this client
    co_await realtime_->removeChannel(std::move(channel));
}

const Provider<std::shared_ptr<SupabaseClient>> supabaseClientProvider =
    Provider<std::shared_ptr<SupabaseClient>>("supabaseClientProvider", [](Ref&) { return SupabaseClient::instance(); })
        .keepAlive();

} // namespace merivane
