/*
 * Builds the chain that tells the application who is signed in: the backend choice yields a
 * repository, the repository's stream yields users, and the last provider flattens the stream's
 * state to a plain pointer. Each provider watches the one before it, so a change at the start is
 * carried through to the end.
 */
#include "features/auth/data/auth_providers.h"

#include "core/async/errors.h"
#include "core/config/app_config.h"
#include "core/config/backend.h"
#include "core/supabase/auth_client.h"
#include "features/auth/data/supabase_auth_repository.h"

#ifdef MERIVANE_BACKEND_LOCAL
#include "features/auth/data/local_auth_repository.h"
#endif


namespace merivane {

const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider =
    Provider<std::shared_ptr<AuthRepository>>("authRepositoryProvider", [](Ref& ref) -> std::shared_ptr<AuthRepository> {
        std::shared_ptr<AuthRepository> repository;
        if (isHosted(ref.watch(backendProvider))) {
            // The password-reset mail leads back to the product's web address.
            repository = std::make_shared<SupabaseAuthRepository>(ref.watch(supabaseClientProvider),
                                                                  ref.watch(authClientProvider), AppConfig::webOrigin());
        } else {
#ifdef MERIVANE_BACKEND_LOCAL
            repository = std::make_shared<LocalAuthRepository>();
#else
            // The demo accounts are not part of a hosted build.
            fail(QStringLiteral("The demo backend is not part of this build"));
#endif
        }
        // The callback holds its own shared_ptr, so the repository still exists when dispose()
        // closes its stream.
        ref.onDispose([repository]() { repository->dispose(); });
        return repository;
    }).keepAlive();

const StreamProvider<AppUserPtr> authStateChangesProvider =
    StreamProvider<AppUserPtr>("authStateChangesProvider", [](Ref& ref) {
        return ref.watch(authRepositoryProvider)->authStateChanges();
    }).keepAlive();

const Provider<AppUserPtr> currentUserProvider =
    Provider<AppUserPtr>("currentUserProvider", [](Ref& ref) -> AppUserPtr {
        const AsyncValue<AppUserPtr> auth = ref.watch(authStateChangesProvider);
        // Two different nulls meet here: no pointer means that the stream has no value, a pointer
        // to a null user means signed out. Both come out as nullptr.
        const AppUserPtr* user = auth.valueOrNull();
        return user ? *user : nullptr;
    }).keepAlive();

} // namespace merivane
