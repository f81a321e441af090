#include "features/auth/presentation/auth_page_parts.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/presentation/auth_controller.h"
#include "routing/app_router.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace merivane {

QPushButton* authTextButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setProperty("variant", "text");
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* addPasswordEye(TextFormField* field, QList<TextFormField*> fields)
{
    for (TextFormField* f : fields)
        f->input()->setEchoMode(QLineEdit::Password);
    auto* eye = new QToolButton(field);
    eye->setObjectName(QStringLiteral("passwordEye"));
    eye->setCheckable(true);
    eye->setCursor(Qt::PointingHandCursor);
    eye->setFocusPolicy(Qt::NoFocus);
    const auto paint = [eye]() {
        const QColor colour = AppTheme::of(eye).colors().onSurfaceVariant;
        eye->setIcon(iconOf(eye->isChecked() ? AppIcon::visibilityOff : AppIcon::visibility, colour, 22));
        eye->setIconSize(QSize(22, 22));
    };
    paint();
    QObject::connect(eye, &QToolButton::toggled, eye, [fields, paint](bool shown) {
        for (TextFormField* f : fields)
            f->input()->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        paint();
    });
    field->addTrailing(eye);
    return eye;
}

std::optional<DemoAuthSettings> demoAuthSettingsFor(Backend backend)
{
#ifdef MERIVANE_BACKEND_LOCAL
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
