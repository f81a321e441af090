#include "app/brassovelind_app.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/qt_translations.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/menu_placement.h"
#include "core/widgets/unsaved_work.h"
#include "features/auth/presentation/session_end_watcher.h"
#include "routing/app_router.h"
#include "routing/router_view.h"

#include <QCloseEvent>
#include <QLocale>
#include <QPointer>
#include <QStackedLayout>

namespace merivane {

BrassovelindApp::BrassovelindApp(QWidget* parent)
    : ConsumerWidget(parent)
{
    setWindowTitle(title());
    setObjectName(QStringLiteral("rootView"));
    resize(1280, 800);
    pages_ = new QStackedLayout(this);
    // The window keeps the size the user gave it: a page that needs more scrolls or lays itself
    // out anew, it never makes the window grow.
    pages_->setSizeConstraint(QLayout::SetNoConstraint);
    keepMenusInside(this);
}

void BrassovelindApp::restoreKeptGeometry()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const QByteArray kept = container->read(preferencesServiceProvider)->readWindowGeometry();
    // Qt places a kept geometry on the screens there are now: a window last shown on a screen
    // that is gone comes back on one that is there.
    if (!kept.isEmpty())
        restoreGeometry(kept);
}

void BrassovelindApp::closeEvent(QCloseEvent* event)
{
    QPointer<BrassovelindApp> self(this);
    if (!leaveOrAsk(this, [self] {
            if (self)
                self->close();
        })) {
        event->ignore();
        return;
    }
    if (ProviderContainer* container = providerContainerOf(this))
        container->read(preferencesServiceProvider)->writeWindowGeometry(saveGeometry());
    ConsumerWidget::closeEvent(event);
}

void BrassovelindApp::build(WidgetRef& ref)
{
    const ThemeMode mode = ref.watch(themeModeControllerProvider);
    const std::shared_ptr<const AppL10n> l10n = ref.watch(appL10nProvider);
    applyAppTheme(brightnessFor(mode));
    // Qt's own controls (date pickers, number fields) follow the UI language.
    const QLocale locale = localeOf(l10n->localeName());
    QLocale::setDefault(locale);
    setLocale(locale);
    // Their texts too, where Qt ships them in this language.
    if (qtLanguage_ != l10n->localeName()) {
        qtLanguage_ = l10n->localeName();
        useQtTranslations(locale);
    }
    setWindowTitle(title());

    // Nothing of a session stays open after it ends.
    if (!sessionEnd_)
        sessionEnd_ = new SessionEndWatcher(this, ref.container());
    // The router is made once per run; should it ever be replaced, its view goes with it.
    std::shared_ptr<GoRouter> router = ref.watch(goRouterProvider);
    if (router != router_) {
        if (routerView_)
            routerView_->deleteLater();
        router_ = std::move(router);
        routerView_ = new RouterView(*router_, this);
        pages_->addWidget(routerView_);
        pages_->setCurrentWidget(routerView_);
    }
}

} // namespace merivane
