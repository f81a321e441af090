#pragma once
// ProviderLogger: logs every failed provider as "<name> failed" to the developer log.
#include "core/state/provider_container.h"

#include <QLoggingCategory>

namespace merivane {

Q_DECLARE_LOGGING_CATEGORY(lcProviders)

class ProviderLogger : public ProviderObserver {
public:
    void providerDidFail(const QString& providerName, std::exception_ptr error) override;
};

} // namespace merivane
