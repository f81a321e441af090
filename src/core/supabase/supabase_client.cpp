#include "core/supabase/supabase_client.h"

#include "core/async/errors.h"

namespace merivane {

namespace {
std::shared_ptr<SupabaseClient>& sharedClient()
{
    static std::shared_ptr<SupabaseClient> client;
    return client;
}
} // namespace

SupabaseClient::SupabaseClient(BackendSettings settings)
    : settings_(std::move(settings))
{
}

void SupabaseClient::initialize(BackendSettings settings)
{
    sharedClient() = std::make_shared<SupabaseClient>(std::move(settings));
}

std::shared_ptr<SupabaseClient> SupabaseClient::instance()
{
    if (!sharedClient())
        fail(QStringLiteral("The hosted backend's client has not been initialised"));
    return sharedClient();
}

const Provider<std::shared_ptr<SupabaseClient>> supabaseClientProvider =
    Provider<std::shared_ptr<SupabaseClient>>("supabaseClientProvider", [](Ref&) { return SupabaseClient::instance(); })
        .keepAlive();

} // namespace merivane
