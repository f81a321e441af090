/*
 * Opens the partner editor or the partner picker above a backdrop window and hands the result to
 * showOrWrite. The scene name drives it all: its prefix picks the dialog, and the words in it pick
 * the company, the sector and the text typed in. Preferences, demo rows and company reach the
 * dialogs through one provider container, which must be set on the window before they open.
 */
#include "tools/gallery/partner_scenes.h"

#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_form_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/data/demo_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/partners/presentation/partner_editor.h"
#include "features/partners/presentation/partner_picker.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace merivane;

QStringList partnerSceneNames()
{
    return {QStringLiteral("partner-editor"), QStringLiteral("partner-editor-weapons"), QStringLiteral("partner-picker"),
            QStringLiteral("partner-picker-empty"), QStringLiteral("partner-picker-create")};
}

int runPartnerScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!isKnownScene(partnerSceneNames(), scene))
        return 2;
    // Declared first so that it is destroyed last, after the store, the container and the window.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);

    // The create scene counts as a weapons seller too: "partner-editor-weapons" and
    // "partner-picker-create" give true, the other three false.
    const bool weapons = scene.contains(QLatin1String("weapons")) || scene.endsWith(QLatin1String("create"));
    const QString companyId = scene.endsWith(QLatin1String("empty")) ? QStringLiteral("gallery-empty") : DemoSeed::tradingCompanyId();
    Company company;
    company.id = companyId;
    company.name = QStringLiteral("Selvara");
    company.sector = weapons ? QStringLiteral("weapons") : QString();
    std::vector<Override> overrides = demoStartingRows();
    overrides.insert(overrides.end(), {sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                       selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<SceneCompany>(companyId); }),
                                       selectedCompanyProvider.overrideWithValue(std::optional<Company>(company))});
    // The window keeps the container's address, so the container is declared before it and
    // outlives it.
    ProviderContainer container(std::move(overrides));

    QWidget window;
    setProviderContainer(&window, &container);
    makeBackdrop(window);
    resizeTo(window, size);
    window.show();
    settle(50);

    if (scene.startsWith(QLatin1String("partner-editor"))) {
        std::optional<Partner> partner;
        if (!weapons) {
            for (const Partner& p : DemoSeed::partners())
                if (p.id == QLatin1String("p-rinora"))
                    partner = p;
        }
        // The task is not awaited: the empty callback lets this function run on and take the shot
        // while the dialog is still open.
        QCoro::connect(showPartnerEditor(&window, partner), &window, [](const std::optional<Partner>&) {});
    } else {
        QCoro::connect(choosePartner(&window, true), &window, [](const std::optional<Partner>&) {});
    }
    settle(150);
    if (scene.endsWith(QLatin1String("create"))) {
        if (QDialog* dialog = shownDialog()) {
            auto* body = dialog->findChild<PartnerDialog*>();
            // The search text goes in before startCreating(), and the city field is looked up
            // after it, once the create mode has begun.
            body->findChild<TextFormField*>(QStringLiteral("search"))->input()->setText(QStringLiteral("  Zana Shop "));
            body->startCreating();
            body->findChild<TextFormField*>(QStringLiteral("city"))->input()->setText(QString::fromUtf8("Gjilan"));
        }
        settle(150);
    }
    return showOrWrite(window, out, SceneShot::screen);
}
