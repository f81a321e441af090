#include "features/declarations/presentation/new_declaration_dialog.h"

#include "core/state/consumer_widget.h"
#include "routing/app_router.h"
#include "routing/router.h"

namespace merivane {

QCoro::Task<> showNewDeclarationDialog(QWidget* context)
{
    if (ProviderContainer* container = context ? providerContainerOf(context) : nullptr)
        container->read(goRouterProvider)->goNamed(toName(AppRoute::declarations));
    co_return;
}

} // namespace merivane
