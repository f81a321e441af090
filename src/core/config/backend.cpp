/*
 * Exposes the backend fixed at compile time as a provider value and gives backends their text
 * names.
 */
#include "core/config/backend.h"

namespace merivane {

QString toName(Backend backend)
{
    switch (backend) {
    case Backend::local:
        return QStringLiteral("local");
    case Backend::supabase:
        return QStringLiteral("supabase");
    }
    // A value outside the enum yields an empty name, so toText() gives "Backend." alone.
    return {};
}

QString toText(Backend backend)
{
    return QStringLiteral("Backend.") + toName(backend);
}

Backend backend()
{
#ifdef MERIVANE_BACKEND_LOCAL
    return Backend::local;
#else
    return Backend::supabase;
#endif
}

const Provider<Backend> backendProvider =
    Provider<Backend>("backendProvider", [](Ref&) { return backend(); }).keepAlive();

} // namespace merivane
