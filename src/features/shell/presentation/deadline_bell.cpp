/*
 * Counts the near deadlines of all the firm's companies and shows the number on a bell button. The
 * constructor creates the button and badge once; build then recomputes the count from the watched
 * providers and restyles both whenever one of them changes. A click goes to the deadlines page by
 * route name.
 */
#include "features/shell/presentation/deadline_bell.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/shell/domain/near_deadlines.h"
#include "features/shell/presentation/nav_item.h"
#include "routing/app_router.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

QString nearDeadlinesText(const AppL10n& l10n, int count)
{
    // Zero has a sentence of its own; other counts go through the plural forms, where the
    // translation picks the form and %n becomes the number.
    if (count == 0)
        return l10n.translate("DeadlineBell", "No deadline in the next days");
    return l10n.translate("DeadlineBell", "%n deadlines in the next 5 days", nullptr, count);
}

DeadlineBell::DeadlineBell(QWidget* parent)
    : ConsumerWidget(parent)
    , button_(new QToolButton(this))
    , badge_(new QLabel(this))
{
    setObjectName(QStringLiteral("deadlineBell"));
    setFixedSize(44, 44);
    button_->setObjectName(QStringLiteral("deadlineBellButton"));
    button_->setGeometry(2, 2, 40, 40);
    button_->setIconSize(QSize(22, 22));
    button_->setCursor(Qt::PointingHandCursor);
    badge_->setObjectName(QStringLiteral("deadlineBadge"));
    badge_->setAlignment(Qt::AlignCenter);
    // The badge lies over the button, so it lets the mouse through; otherwise a click on the
    // number would not reach the bell.
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge_->hide();
    // The container is looked up at the click, and without one the click does nothing.
    connect(button_, &QToolButton::clicked, this, [this] {
        if (ProviderContainer* container = providerContainerOf(this))
            container->read(goRouterProvider)->goNamed(toName(AppRoute::deadlines));
    });
}

void DeadlineBell::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // Lists still loading or failed count as empty.
    const QList<Employee> employees = ref.watch(firmEmployeesProvider).valueOr({});
    const QList<RentContract> leases = ref.watch(firmRentsProvider).valueOr({});
    const QList<TaxAgreement> agreements = ref.watch(firmTaxAgreementsProvider).valueOr({});
    QList<ClientDeadlineFacts> clients;
    const QList<Company> companies = ref.watch(firmCompaniesProvider);
    for (const Company& c : companies)
        clients << deadlineFactsOf(c, employees, leases);
    // The clock is read, not watched: the passing of time alone does not rebuild the bell, only a
    // change in a watched provider does.
    count_ = nearDeadlineCount(clients, agreementDeadlines(agreements), ref.read(clockProvider)->now());

    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    button_->setIcon(iconOf(AppIcon::notificationsNone, c.onSurfaceVariant, 22));
    button_->setToolTip(nearDeadlinesText(*l10n, count_));
    badge_->setText(QString::number(count_));
    badge_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; font-size: 10px;"
                                         " font-weight: 700; padding: 0 4px; }")
                              .arg(c.error.name(), c.onError.name()));
    badge_->adjustSize();
    // At least 16 wide, and a longer number grows to the left: in the 44 wide bell a width of 16
    // starts at 26 and a width of 24 at 18, both ending at 42.
    const int w = qMax(16, badge_->sizeHint().width());
    badge_->setGeometry(width() - w - 2, 4, w, 16);
    badge_->setVisible(count_ > 0);
    badge_->raise();
}

} // namespace merivane
