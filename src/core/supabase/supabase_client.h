#pragma once
// SupabaseClient: the one client of the hosted backend for the whole run, created at start-up from
// the project address and publishable key of AppConfig. It reaches the project's tables and remote
// procedures, server functions, storage buckets and realtime channels; the authentication side plugs
// its access tokens into the transport (setAccessTokenSource) and tells the client when they change.
#include "core/config/app_config.h"
#include "core/state/providers.h"
#include "core/supabase/realtime_client.h"
#include "core/supabase/storage_bucket.h"
#include "core/supabase/supabase_errors.h"
#include "core/supabase/supabase_transport.h"
#include "core/supabase/table_query.h"

namespace merivane {

// What a server function answered: its status and body, whatever they are.
struct FunctionResponse {
    int status = 0;
    QByteArray body;
    // The body as JSON; null when it is empty or not JSON.
    Row json() const;
};

class SupabaseClient : public std::enable_shared_from_this<SupabaseClient> {
public:
    explicit SupabaseClient(BackendSettings settings);
    virtual ~SupabaseClient();

    const BackendSettings& settings() const { return transport_->settings(); }

    // Start-up creates the client once; the provider hands it out.
    static void initialize(BackendSettings settings);
    static std::shared_ptr<SupabaseClient> instance();

    // The HTTP side shared by every service of the project (also used by the authentication requests).
    std::shared_ptr<SupabaseTransport> transport() const { return transport_; }
    void setAccessTokenSource(std::shared_ptr<AccessTokenSource> source);
    // The signed-in user's token changed (sign-in, refresh, sign-out): joined channels get the new one.
    void accessTokenChanged();

    TableQuery from(const QString& table);
    // Calls a remote procedure with named JSON parameters; returns what it returned (null for none).
    QCoro::Task<Row> rpc(const QString& function, Row params = Row::object());
    // Calls a server function with a JSON body (POST). Never throws for the status; throws
    // SupabaseHttpException when no answer came.
    QCoro::Task<FunctionResponse> invokeFunction(const QString& name, Row body);
    // Calls a server function that takes no body (a POST without content).
    QCoro::Task<FunctionResponse> invokeFunction(const QString& name);
    StorageBucket storage(const QString& bucket);

    // A new realtime channel (topic "realtime:" + name); register listeners, then subscribe().
    std::shared_ptr<RealtimeChannel> channel(const QString& name);
    // Leaves the channel and forgets it; the connection closes with its last channel.
    QCoro::Task<> removeChannel(std::shared_ptr<RealtimeChannel> channel);
    RealtimeClient& realtime() { return *realtime_; }

private:
    std::shared_ptr<SupabaseTransport> transport_;
    std::unique_ptr<RealtimeClient> realtime_;
};

extern const Provider<std::shared_ptr<SupabaseClient>> supabaseClientProvider;

} // namespace merivane
