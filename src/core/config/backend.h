#pragma once
// The data backend of this build: the in-memory demo backend or the hosted service.
#include "core/state/providers.h"

namespace merivane {

// The order matters: every value after `local` selects the hosted implementations.
enum class Backend { local, supabase };

QString toName(Backend backend);
// "Backend." followed by the value's name.
QString toText(Backend backend);
// True when repositories should use the hosted implementation.
inline bool isHosted(Backend backend) { return static_cast<int>(backend) > 0; }

// The backend chosen when the program was built (the CMake option MERIVANE_BACKEND).
Backend backend();

extern const Provider<Backend> backendProvider;

} // namespace merivane
