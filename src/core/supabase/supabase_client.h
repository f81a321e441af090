#pragma once
// SupabaseClient: the one client of the hosted backend for the whole run, created at start-up
// from the project address and publishable key of AppConfig.
#include "core/config/app_config.h"
#include "core/state/providers.h"

namespace merivane {

class SupabaseClient {
public:
    explicit SupabaseClient(BackendSettings settings);
    virtual ~SupabaseClient() = default;

    const BackendSettings& settings() const { return settings_; }

    // Start-up creates the client once; the provider hands it out.
    static void initialize(BackendSettings settings);
    static std::shared_ptr<SupabaseClient> instance();

private:
    BackendSettings settings_;
};

extern const Provider<std::shared_ptr<SupabaseClient>> supabaseClientProvider;

} // namespace merivane
