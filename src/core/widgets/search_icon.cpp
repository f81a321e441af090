/*
 * Marks the icon's action with an object name, by which a later call on the same field finds and
 * replaces it.
 */
#include "core/widgets/search_icon.h"

#include "core/theme/app_icons.h"

#include <QAction>
#include <QLineEdit>

namespace merivane {

void setSearchIcon(QLineEdit* field, const QColor& colour)
{
    const QString name = QStringLiteral("searchIcon");
    // `actions()` returns its list by value, so removing an action from the field does not disturb
    // this loop.
    for (QAction* action : field->actions()) {
        if (action->objectName() == name) {
            field->removeAction(action);
            action->deleteLater();
        }
    }
    QAction* icon = field->addAction(iconOf(AppIcon::search, colour, 18), QLineEdit::LeadingPosition);
    icon->setObjectName(name);
}

} // namespace merivane
