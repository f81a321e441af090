#pragma once
// The texts for a widget: the AppL10n of the container it lives under, Albanian when it has none.
#include "core/l10n/app_l10n.h"

#include <memory>

class QWidget;

namespace merivane {

std::shared_ptr<const AppL10n> l10nFor(const QWidget* widget);

} // namespace merivane
