#pragma once
// Small parts that the sign-in, password and sign-up pages share: their text buttons, the eye
// button of a password field, the demo build's account and the way they open another route.
#include "core/config/backend.h"
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/auth/data/local_auth_repository.h"
#include "routing/app_route.h"

#include <QMap>

#include <optional>

class QAction;
class QPushButton;

namespace merivane {

class TextFormField;

// A flat button with the accent-coloured label.
QPushButton* authTextButton(QWidget* parent = nullptr);

// An eye at the end of `field` that shows or hides `fields` (the field itself included) at once.
QAction* addPasswordEye(TextFormField* field, QList<TextFormField*> fields);

// The built-in account and sign-up code of the demo build; none with the hosted backend.
std::optional<DemoAuthSettings> demoAuthSettingsFor(Backend backend);

// Opens the route with the query through the router of the widget's container.
void openRoute(ConsumerWidget& page, AppRoute route, const QMap<QString, QString>& query = {});

// How an action of the password pages ended: no error, or the error. (QCoro cannot carry an
// exception_ptr as a task's value, so it travels inside this.)
struct ActionOutcome {
    std::exception_ptr error;
};

// The snack-bar text for a failed action of the password pages: the authentication message for an
// AuthException, the plain text of any other error.
QString passwordPageErrorText(const AppL10n& l10n, const std::exception_ptr& error);

} // namespace merivane
