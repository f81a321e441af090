/*
 * Puts together an empty-state page with a single outlined button and connects that button to the
 * router.
 */
#include "features/companies/presentation/not_in_office_state.h"

#include "core/state/consumer_widget.h"
#include "core/widgets/empty_state.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QPointer>
#include <QPushButton>

namespace merivane {

EmptyState* notInOfficeState(const AppL10n& t, QWidget* context)
{
    auto* companies = new QPushButton(t.translate("NotInOfficeState", "Companies"));
    companies->setObjectName(QStringLiteral("toCompanies"));
    companies->setProperty("variant", QStringLiteral("outlined"));
    companies->setCursor(Qt::PointingHandCursor);
    // The guarded pointer turns null once the context widget is destroyed, so a later press does
    // nothing and touches no dead widget; a context without a container ends the same way. The
    // button itself is the connection's context, so the lambda goes away with it.
    QObject::connect(companies, &QPushButton::clicked, companies, [guard = QPointer<QWidget>(context)] {
        if (ProviderContainer* container = guard ? providerContainerOf(guard) : nullptr)
            container->read(goRouterProvider)->goNamed(toName(AppRoute::companies));
    });
    auto* empty = new EmptyState(AppIcon::business,
                                 t.translate("NotInOfficeState", "This client is not in your office."),
                                 QString(), companies);
    empty->setObjectName(QStringLiteral("notInOffice"));
    return empty;
}

} // namespace merivane
