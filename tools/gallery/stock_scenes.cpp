/*
 * Shows the expiry card over one made-up purchase on a fixed day, so the real date does not change
 * what it shows. runStockScene() first overrides the preferences, backend, company and clock, then
 * stores the purchase and one ticked lot, and only after that builds the card in a window tied to
 * the same container. Both scenes share this data; the checked one also presses a button on the
 * card before the shot.
 */
#include "tools/gallery/stock_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/stock/presentation/expiry_card.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

const QString pharmacy = QStringLiteral("gallery-pharmacy");
// The clock and the lots' expiry dates both count from this day: -45 gives 17 April 2026, 30 gives
// 1 July and 31 gives 2 July.
const QDate stockDay(2026, 6, 1);

InvoiceLine lot(const char* id, const char* description, int daysLeft, double quantity, const char* batch)
{
    InvoiceLine line;
    line.id = id;
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unit = QStringLiteral("kuti");
    line.batch = QString::fromUtf8(batch);
    line.expiryDate = stockDay.addDays(daysLeft);
    return line;
}

Invoice purchase()
{
    Invoice invoice;
    invoice.id = QStringLiteral("gallery-purchase");
    invoice.companyId = pharmacy;
    invoice.kind = InvoiceKind::purchase;
    invoice.status = InvoiceStatus::issued;
    invoice.number = QStringLiteral("FB-2026-014");
    invoice.partnerName = QStringLiteral("Medika Distribution");
    invoice.lines = {lot("l1", "Amoxicillin 500 mg, 16 kapsula", -45, 3, "A2291"), lot("l2", "Ibuprofen 400 mg", 0, 12, "IB-77"),
                     lot("l3", "Paracetamol sirup 120 ml", 30, 1.25, ""), lot("l4", "Vitamina C 1000 mg", 31, 20, "VC-03"),
                     lot("l5", "Omeprazol 20 mg", 12, 6, "OM-118")};
    return invoice;
}

} // namespace

QStringList stockSceneNames() { return {QStringLiteral("expiry-card"), QStringLiteral("expiry-card-checked")}; }

int runStockScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!isKnownScene(stockSceneNames(), scene))
        return 2;
    // Declared first so that it is destroyed last: the folder is deleted with it, after the
    // window, the container and the store are gone.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<SceneCompany>(pharmacy); }),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(QDateTime(stockDay, QTime(9, 30)))))});
    const Invoice bought = purchase();
    // Waits for the write to finish, so the card finds the purchase when it first reads. The tick
    // below is stored as invoice id, colon, line id: "gallery-purchase:l5".
    QCoro::waitFor(container.read(invoicesRepositoryProvider)->upsert(bought));
    // One lot is ticked already: the omeprazole, whose shelf was checked.
    QCoro::waitFor(container.read(preferencesServiceProvider)->writeExpiryChecked(pharmacy, {bought.id + QStringLiteral(":l5")}));

    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* card = new ExpiryCard;
    layout->addWidget(card);
    layout->addStretch(1);
    resizeTo(window, size);
    window.show();
    settle(200);
    // The button is looked up by its object name; without it the card is shot as it stands. The
    // second settle lets the click take effect.
    if (scene.endsWith(QLatin1String("checked"))) {
        if (auto* flip = card->findChild<QPushButton*>(QStringLiteral("showChecked")))
            flip->click();
        settle(200);
    }
    return showOrWrite(window, out, SceneShot::window);
}
