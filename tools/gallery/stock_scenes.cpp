#include "tools/gallery/stock_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/stock/presentation/expiry_card.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace merivane;

namespace {

const QString pharmacy = QStringLiteral("gallery-pharmacy");
const QDate today(2026, 6, 1);

class ScenePharmacy : public SelectedCompanyId {
public:
    std::optional<QString> build() override { return pharmacy; }
};

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

InvoiceLine lot(const char* id, const char* description, int daysLeft, double quantity, const char* batch)
{
    InvoiceLine line;
    line.id = id;
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unit = QStringLiteral("kuti");
    line.batch = QString::fromUtf8(batch);
    line.expiryDate = today.addDays(daysLeft);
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
    if (!stockSceneNames().contains(scene)) {
        std::fprintf(stderr, "unknown scene %s\n", qPrintable(scene));
        return 2;
    }
    QTemporaryDir dir;
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, lang);
    applyAppTheme(theme == QLatin1String("light") ? Brightness::light : Brightness::dark);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<ScenePharmacy>(); }),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30)))))});
    const Invoice bought = purchase();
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
    const QStringList dimensions = size.split(QLatin1Char('x'));
    window.resize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
    window.show();
    settle(200);
    if (scene.endsWith(QLatin1String("checked"))) {
        if (auto* flip = card->findChild<QPushButton*>(QStringLiteral("showChecked")))
            flip->click();
        settle(200);
    }
    if (out.isEmpty())
        return QApplication::exec();
    if (!window.grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
