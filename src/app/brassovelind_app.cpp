#include "app/brassovelind_app.h"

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
    const QString languageCode = ref.watch(localeControllerProvider);
    applyAppTheme(brightnessFor(mode));
    const QString code = supportedLocales().contains(languageCode) ? languageCode : supportedLocales().first();
    QLocale::setDefault(QLocale(code));
    setLocale(QLocale(code));
    setWindowTitle(title());
}

} // namespace merivane
