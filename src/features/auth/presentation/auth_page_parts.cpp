/*
 * Builds the small widgets the authentication pages share and does their common look-ups: demo
 * settings, route changes and error texts. The password eye drives several fields from one
 * checkable action, whose checked state decides both the echo mode and the icon.
 */
#include "features/auth/presentation/auth_page_parts.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/actions/auth_controller.h"
#include "routing/app_router.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace merivane {

QPushButton* authTextButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setProperty("variant", "text");
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QAction* addPasswordEye(TextFormField* field, QList<TextFormField*> fields)
{
    // Hides all the fields at the start, matching the unchecked eye.
    for (TextFormField* f : fields)
        f->input()->setEchoMode(QLineEdit::Password);
    // Inside the input's own frame, so the password field is as wide as the fields above it.
    auto* eye = new QAction(field->input());
    eye->setObjectName(QStringLiteral("passwordEye"));
    eye->setCheckable(true);
    const QPointer<QLineEdit> input = field->input();
    const auto paint = [eye, input]() {
        const QColor colour = AppTheme::of(input).colors().onSurfaceVariant;
        // The icon shows what a click will do: the crossed-out eye while the text is visible, the
        // open eye while it is hidden.
        eye->setIcon(iconOf(eye->isChecked() ? AppIcon::visibilityOff : AppIcon::visibility, colour, 22));
    };
    // Needed once by hand, as toggled fires only on a change.
    paint();
    // The connection ends with the eye, which belongs to the input of `field`. The other fields
    // are held as plain pointers, so they must live as long as the eye can be toggled.
    QObject::connect(eye, &QAction::toggled, eye, [fields, paint](bool shown) {
        for (TextFormField* f : fields)
            f->input()->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        paint();
    });
    field->input()->addAction(eye, QLineEdit::TrailingPosition);
    return eye;
}

std::optional<DemoAuthSettings> demoAuthSettingsFor(Backend backend)
{
#ifdef MERIVANE_BACKEND_LOCAL
    // The demo settings are compiled in only with the local backend; other builds have no value to
    // give.
    if (backend == Backend::local)
        return demoAuthSettings();
#else
    Q_UNUSED(backend);
#endif
    return std::nullopt;
}

void openRoute(ConsumerWidget& page, AppRoute route, const QMap<QString, QString>& query)
{
    page.ref().read(goRouterProvider)->goNamed(toName(route), {}, query);
}


// Rethrowing is how the type of a stored exception is found. The pointer must hold an error, so an
// outcome without one must not be passed here.
QString passwordPageErrorText(const AppL10n& l10n, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AuthException&) {
        return authErrorMessage(l10n, error);
    } catch (...) {
        return errorMessageOf(error);
    }
}

} // namespace merivane
