#pragma once
// The providers from which every feature learns who is signed in. All three live for the whole run.
#include "core/state/providers.h"
#include "features/auth/domain/auth_repository.h"

namespace merivane {

// The repository of the build's backend: SupabaseAuthRepository on the hosted client, or the
// in-memory LocalAuthRepository of the demo build. Nothing else creates one.
extern const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;

// The signed-in user (null: signed out); loading until the repository delivers its first value.
extern const StreamProvider<AppUserPtr> authStateChangesProvider;

// The signed-in user, or null while loading and when signed out.
extern const Provider<AppUserPtr> currentUserProvider;

} // namespace merivane
