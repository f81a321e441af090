/*
 * Turns a provider's failure into one warning in the "merivane.providers" category, its text drawn
 * from the exception by errorMessageOf.
 */
#include "core/observers/provider_logger.h"

#include "core/async/errors.h"

namespace merivane {

Q_LOGGING_CATEGORY(lcProviders, "merivane.providers")

void ProviderLogger::providerDidFail(const QString& providerName, std::exception_ptr error)
{
    qCWarning(lcProviders).noquote() << providerName + QStringLiteral(" failed") << "-" << errorMessageOf(error);
}

} // namespace merivane
