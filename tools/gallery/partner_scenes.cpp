#include "tools/gallery/partner_scenes.h"

#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_form_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/domain/demo_seed.h"
#include "features/partners/presentation/partner_editor.h"
#include "features/partners/presentation/partner_picker.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace merivane;

namespace {

class SceneCompany : public SelectedCompanyId {
public:
    explicit SceneCompany(QString id)
        : id_(std::move(id))
    {
    }
    std::optional<QString> build() override { return id_; }

private:
    QString id_;
};

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QDialog* shownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

QStringList partnerSceneNames()
{
    return {QStringLiteral("partner-editor"), QStringLiteral("partner-editor-weapons"), QStringLiteral("partner-picker"),
            QStringLiteral("partner-picker-empty"), QStringLiteral("partner-picker-create")};
}

int runPartnerScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!partnerSceneNames().contains(scene)) {
        std::fprintf(stderr, "unknown scene %s\n", qPrintable(scene));
        return 2;
    }
    QTemporaryDir dir;
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, lang);
    applyAppTheme(theme == QLatin1String("light") ? Brightness::light : Brightness::dark);

    const bool weapons = scene.contains(QLatin1String("weapons")) || scene.endsWith(QLatin1String("create"));
    const QString companyId = scene.endsWith(QLatin1String("empty")) ? QStringLiteral("gallery-empty") : DemoSeed::tradingCompanyId();
    Company company;
    company.id = companyId;
    company.name = QStringLiteral("Selvara");
    company.sector = weapons ? QStringLiteral("weapons") : QString();
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<SceneCompany>(companyId); }),
                                 selectedCompanyProvider.overrideWithValue(std::optional<Company>(company))});

    QWidget window;
    setProviderContainer(&window, &container);
    window.setObjectName(QStringLiteral("galleryBackdrop"));
    window.setAutoFillBackground(true);
    const QStringList dimensions = size.split(QLatin1Char('x'));
    window.resize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
    window.show();
    settle(50);

    if (scene.startsWith(QLatin1String("partner-editor"))) {
        std::optional<Partner> partner;
        if (!weapons) {
            for (const Partner& p : DemoSeed::partners())
                if (p.id == QLatin1String("p-rinora"))
                    partner = p;
        }
        QCoro::connect(showPartnerEditor(&window, partner), &window, [](const std::optional<Partner>&) {});
    } else {
        QCoro::connect(choosePartner(&window, true), &window, [](const std::optional<Partner>&) {});
    }
    settle(150);
    if (scene.endsWith(QLatin1String("create"))) {
        if (QDialog* dialog = shownDialog()) {
            auto* body = dialog->findChild<PartnerDialog*>();
            body->findChild<TextFormField*>(QStringLiteral("search"))->input()->setText(QStringLiteral("  Zana Shop "));
            body->startCreating();
            body->findChild<TextFormField*>(QStringLiteral("city"))->input()->setText(QString::fromUtf8("Gjilan"));
        }
        settle(150);
    }
    if (out.isEmpty())
        return QApplication::exec();
    const QPixmap shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height());
    if (!shot.save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
