/*
 * Shows a signed-in user one of three things: a progress bar while the staff check is pending, the
 * way back to the start page, or a bar with the user's e-mail above two tabs of staff work. build
 * picks the outcome from the watched providers and calls buildUi only when there are no tabs yet
 * or the language has changed; otherwise it refreshes the e-mail alone. buildUi replaces the whole
 * content under tabs_, so the pointers to the tab bar and the e-mail label are good only until its
 * next run.
 */
#include "features/staff/presentation/staff_console_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/staff_check.h"
#include "features/fiscal/presentation/fiscal_requests_admin_tab.h"
#include "features/staff/presentation/applications_admin_tab.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace merivane {

StaffConsoleScreen::StaffConsoleScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("staffConsoleScreen"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void StaffConsoleScreen::build(WidgetRef& ref)
{
    // All three providers are watched before the first return, so a change in any of them counts
    // whichever branch was taken last.
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const AsyncValue<bool> staff = ref.watch(isStaffProvider);
    // A pending check without an error leaves the page as it is. Tabs already open therefore stay
    // open while the check runs again, and an error falls through to the decision below.
    if (!staff.hasValue() || staff.isLoading()) {
        if (!staff.hasError()) {
            if (!waiting_ && !tabs_) {
                auto* progress = new QProgressBar;
                // A range of 0 to 0 turns the bar into a busy indicator, as the check has no
                // measurable progress.
                progress->setRange(0, 0);
                progress->setMaximumWidth(200);
                waiting_ = new QWidget(this);
                waiting_->setObjectName(QStringLiteral("staffWaiting"));
                auto* centre = new QVBoxLayout(waiting_);
                centre->addWidget(progress, 0, Qt::AlignCenter);
                layout_->addWidget(waiting_);
            }
            return;
        }
    }
    if (!staff.valueOr(false)) {
        // Not staff (or the check could not say): the console is not for this user.
        if (!left_) {
            // build can run again before the timer fires; the flag keeps it to one navigation. The
            // zero timer lets this build return before the route changes, and with the screen as
            // its context it does not fire once the screen is destroyed.
            left_ = true;
            QTimer::singleShot(0, this, [this] {
                if (ProviderContainer* container = providerContainerOf(this))
                    container->read(goRouterProvider)->goNamed(toName(AppRoute::home));
            });
        }
        return;
    }
    if (!tabs_ || language_ != l10n->localeName()) {
        language_ = l10n->localeName();
        buildUi();
    }
    // This has to come after buildUi, which creates the label.
    email_->setText(user ? user->email : QString());
    email_->setVisible(user != nullptr);
}

void StaffConsoleScreen::buildUi()
{
    const auto l10n = ref().read(appL10nProvider);
    const AppL10n& t = *l10n;
    const AppColors& c = AppTheme::of(this).colors();
    delete waiting_;
    waiting_ = nullptr;
    // The index must be read before tabs_ is deleted, because the tab bar is its descendant and
    // goes with it. On the first run there is no bar and the first tab is taken.
    const int selected = tabBar_ ? tabBar_->currentIndex() : 0;
    delete tabs_;
    tabs_ = new QWidget(this);
    auto* column = new QVBoxLayout(tabs_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("staffBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 10, 20, 10);
    row->setSpacing(12);
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("back"));
    back->setAutoRaise(true);
    back->setIcon(iconOf(AppIcon::arrowBack, c.onSurface, 20));
    back->setToolTip(t.translate("StaffConsoleScreen", "Back"));
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QToolButton::clicked, this, [this] {
        ProviderContainer* container = providerContainerOf(this);
        if (!container)
            return;
        const auto router = container->read(goRouterProvider);
        // With no earlier page to pop, the button leads to the start page instead.
        if (router->canPop())
            router->pop();
        else
            router->goNamed(toName(AppRoute::home));
    });
    row->addWidget(back);
    auto* product = new QLabel(QStringLiteral("MERIVANE"));
    QFont productFont = AppTheme::of(this).text().titleSmall.font();
    productFont.setWeight(QFont::ExtraBold);
    productFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
    product->setFont(productFont);
    row->addWidget(product);
    auto* badge = new QLabel(QStringLiteral("ADMIN"));
    badge->setObjectName(QStringLiteral("adminBadge"));
    QFont badgeFont = AppTheme::of(this).text().labelSmall.font();
    badgeFont.setWeight(QFont::ExtraBold);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    badge->setFont(badgeFont);
    badge->setStyleSheet(QStringLiteral("background: #F5B301; color: #2B2B2B; border-radius: 8px; padding: 3px 8px;"));
    row->addWidget(badge);
    row->addStretch(1);
    email_ = styledLabel(QString(), "bodySmall", "muted");
    email_->setObjectName(QStringLiteral("staffEmail"));
    row->addWidget(email_);
    column->addWidget(bar);

    tabBar_ = new QTabBar;
    tabBar_->setObjectName(QStringLiteral("staffTabs"));
    // The bar runs the width of the page with its two tabs whole at its left: it never shrinks to
    // a strip with scroll arrows.
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->setElideMode(Qt::ElideNone);
    tabBar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tabBar_->addTab(t.translate("StaffConsoleScreen", "Applications"));
    tabBar_->addTab(t.translate("StaffConsoleScreen", "Fiscalisation"));
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(16, 0, 16, 0);
    tabRow->addWidget(tabBar_, 1);
    column->addLayout(tabRow);

    auto* pages = new QStackedWidget;
    // The pages go in the same order as the tabs, because the tab's index is passed straight to
    // the stack.
    pages->addWidget(new ApplicationsAdminTab);
    pages->addWidget(new FiscalRequestsAdminTab);
    connect(tabBar_, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    // With the second tab open when the language changes, selected is 1, and both the new bar and
    // the new stack are put back to 1.
    tabBar_->setCurrentIndex(selected);
    pages->setCurrentIndex(selected);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the view, so only vertical scrolling is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new PageBody(pages, 1100));
    column->addWidget(scroll, 1);
    layout_->addWidget(tabs_);
}

} // namespace merivane
