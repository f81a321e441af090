/*
 * Reads the system's local time and shares one clock through a provider that is kept alive.
 */
#include "core/config/clock.h"

namespace merivane {

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

const Provider<std::shared_ptr<const Clock>> clockProvider =
    Provider<std::shared_ptr<const Clock>>("clockProvider", [](Ref&) {
        return std::shared_ptr<const Clock>(std::make_shared<Clock>());
    }).keepAlive();

} // namespace merivane
