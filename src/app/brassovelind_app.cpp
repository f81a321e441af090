#include "app/brassovelind_app.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QLocale>
#include <QStackedLayout>

namespace merivane {

BrassovelindApp::BrassovelindApp(QWidget* parent)
    : ConsumerWidget(parent)
{
    setWindowTitle(title());
    setObjectName(QStringLiteral("rootView"));
    resize(1280, 800);
    pages_ = new QStackedLayout(this);
    placeholder_ = new QLabel(title(), this);
    placeholder_->setObjectName(QStringLiteral("placeholderPage"));
    placeholder_->setAlignment(Qt::AlignCenter);
    QFont font = placeholder_->font();
    font.setPointSize(28);
    font.setBold(true);
    placeholder_->setFont(font);
    pages_->addWidget(placeholder_);
}

void BrassovelindApp::build(WidgetRef& ref)
{
    const ThemeMode mode = ref.watch(themeModeControllerProvider);
    const std::shared_ptr<const AppL10n> l10n = ref.watch(appL10nProvider);
    applyAppTheme(brightnessFor(mode));
    // Qt's own controls (date pickers, number fields) follow the UI language; Serbian texts are in
    // Latin script, so the controls use the Latin-script Serbian locale data too.
    const QLocale locale = l10n->localeName() == QLatin1String("sr")
        ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
        : QLocale(l10n->localeName());
    QLocale::setDefault(locale);
    setLocale(locale);
    setWindowTitle(title());
}

} // namespace merivane
