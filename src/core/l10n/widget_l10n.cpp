/*
 * Finds a widget's texts through its provider container; a null widget takes the same "sq"
 * fallback as one without a container.
 */
#include "core/l10n/widget_l10n.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"

namespace merivane {

std::shared_ptr<const AppL10n> l10nFor(const QWidget* widget)
{
    if (ProviderContainer* container = widget ? providerContainerOf(widget) : nullptr)
        return container->read(appL10nProvider);
    return lookupAppL10n(QStringLiteral("sq"));
}

} // namespace merivane
