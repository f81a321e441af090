/*
 * Shows the current language on a button and lets the user pick another. The constructor builds
 * the button and its menu once from choices(). Picking an entry only writes its locale to the
 * provider; build(), which watches that provider, then brings the text, tooltip, icon and check
 * marks into line. The provider thus holds the selection and the widgets mirror it.
 */
#include "core/widgets/language_menu.h"

#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace merivane {

QList<LanguageChoice> LanguageMenu::choices()
{
    return {{QStringLiteral("sq"), QStringLiteral("Shqip")},
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("sr"), QStringLiteral("Srpski")}};
}

QString LanguageMenu::nameOf(const QString& locale)
{
    for (const LanguageChoice& choice : choices())
        if (choice.locale == locale)
            return choice.name;
    return {};
}

LanguageMenu::LanguageMenu(QWidget* parent)
    : ConsumerWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("languageButton"));
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(button_);
    menu_ = new QMenu(button_);
    menu_->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu_);
    group->setExclusive(true);
    for (const LanguageChoice& choice : choices()) {
        QAction* action = menu_->addAction(choice.name);
        action->setObjectName(QStringLiteral("language:") + choice.locale);
        action->setCheckable(true);
        action->setData(choice.locale);
        group->addAction(action);
        // The locale is captured by value: `choice` refers into a temporary list that is gone once
        // the loop ends.
        connect(action, &QAction::triggered, this, [this, locale = choice.locale] {
            ref().notifier(localeControllerProvider).set(locale);
        });
    }
    button_->setMenu(menu_);
}

void LanguageMenu::build(WidgetRef& ref)
{
    const QString locale = ref.watch(localeControllerProvider);
    button_->setText(locale.toUpper());
    button_->setToolTip(nameOf(locale));
    button_->setIcon(iconOf(AppIcon::language, AppTheme::of(this).colors().onSurface, 18));
    // setChecked emits toggled but not triggered, so matching the marks to the provider does not
    // write the locale back to it.
    for (QAction* action : menu_->actions())
        action->setChecked(action->data().toString() == locale);
}

} // namespace merivane
