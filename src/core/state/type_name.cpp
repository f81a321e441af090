/*
 * Turns a type's runtime name into readable text without "merivane::", falling back to the raw
 * name when it cannot be demangled.
 */
#include "core/state/providers.h"

#include <cstdlib>

namespace merivane::detail {

QString typeNameOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromUtf8(demangled) : QString::fromUtf8(type.name());
    std::free(demangled);
    return name.remove(QStringLiteral("merivane::"));
}

} // namespace merivane::detail
