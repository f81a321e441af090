/*
 * Shows the rent-a-car pages and dialogs over the demo consulting company's cars and rentals. The
 * container's streams are listened to first, the window is shown and given time, and only then are
 * the rentals and cars read, because the dialogs are handed plain values picked from those lists.
 * The scene name then selects a dialog, a scrolled page or the archive. Some scenes alter a copy
 * of a car or rental, or fill in fields, to reach a state worth showing. All paths meet again at
 * one last pause and showOrWrite.
 */
#include "tools/gallery/rent_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/state/consumer_widget.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_form_field.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/data/demo_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/presentation/archive_list.h"
#include "features/rentacar/presentation/rent_dialogs.h"
#include "features/rentacar/presentation/contracts_list.h"
#include "features/rentacar/presentation/customers_page.h"
#include "features/rentacar/presentation/rent_settings_page.h"
#include "features/rentacar/presentation/reports_page.h"
#include "features/rentacar/presentation/fleet_board.h"
#include "features/rentacar/presentation/rent_calendar.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "features/rentacar/presentation/vehicle_dialogs.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

// runRentScene ends in a plain else that opens the return dialog, so a name added here that meets
// none of its tests would show that dialog.
QStringList rentSceneNames()
{
    return {QStringLiteral("rental-editor-reserve"), QStringLiteral("rental-editor-handover"), QStringLiteral("rental-editor-clash"),
            QStringLiteral("rental-handover"), QStringLiteral("rental-return"), QStringLiteral("rent-archive"),
            QStringLiteral("vehicle-sell"), QStringLiteral("vehicle-service"), QStringLiteral("vehicle-editor"), QStringLiteral("rent-fleet"),
            QStringLiteral("rent-calendar"), QStringLiteral("rent-contracts"), QStringLiteral("rent-customers"), QStringLiteral("rent-reports"),
            QStringLiteral("rent-settings")};
}

int runRentScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!isKnownScene(rentSceneNames(), scene))
        return 2;
    // Declared first so that it goes last, after the store, container and window.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);

    // The real date, not a fixed one: the reservation's start and the service's end are counted
    // from it, so those pictures change with the day.
    const QDate today = QDate::currentDate();
    const QString companyId = DemoSeed::consultingCompanyId();
    std::optional<Company> company;
    for (const Company& c : DemoSeed::companies(today))
        if (c.id == companyId)
            company = c;
    std::vector<Override> overrides = demoStartingRows();
    overrides.insert(overrides.end(), {sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                       selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<SceneCompany>(companyId); }),
                                       selectedCompanyProvider.overrideWithValue(company)});
    ProviderContainer container(std::move(overrides));
    // The subscriptions are held until the function returns, so the four streams stay listened to
    // while the scene is up. Being declared after the container, they are released before it.
    std::vector<ProviderSubscription> lists;
    lists.push_back(container.listen(rentalsStreamProvider, [](const auto&) {}));
    lists.push_back(container.listen(assetsStreamProvider, [](const auto&) {}));
    lists.push_back(container.listen(partnersStreamProvider, [](const auto&) {}));
    lists.push_back(container.listen(fiscalDevicesStreamProvider, [](const auto&) {}));

    QWidget window;
    setProviderContainer(&window, &container);
    makeBackdrop(window);
    resizeTo(window, size);
    window.show();
    settle(100);

    // Read after the pause above, which gives the streams time to deliver. A stream with no value
    // yet gives an empty list here, and the lookups below then fall back to blank values.
    const QList<VehicleRental> rentals = container.read(rentalsStreamProvider).valueOr({});
    const QList<FixedAsset> assets = container.read(assetsStreamProvider).valueOr({});
    // Returns a copy, so callers may change the car freely. An id that is not in the list gives a
    // default FixedAsset rather than an error.
    auto carOf = [&](const QString& id) {
        for (const FixedAsset& car : assets)
            if (car.id == id)
                return car;
        return FixedAsset();
    };
    // Takes the first rental with the status, in the stream's order, and gives a default one when
    // there is none.
    auto rentalWith = [&](RentalStatus status) {
        for (const VehicleRental& r : rentals)
            if (r.status == status)
                return r;
        return VehicleRental();
    };

    if (scene.startsWith(QLatin1String("rental-editor"))) {
        RentalEditorOpening opening;
        if (scene.endsWith(QLatin1String("reserve"))) {
            opening.reserve = true;
            // The start is three days ahead: on 10 May the reservation opens for 13 May.
            opening.startOn = today.addDays(3);
            opening.vehicle = carOf(QStringLiteral("veh-2"));
        } else if (scene.endsWith(QLatin1String("clash"))) {
            // Picks the car of a rental that is still open, so the editor starts with one that is
            // already taken.
            opening.vehicle = carOf(rentalWith(RentalStatus::open).assetId);
        } else {
            opening.vehicle = carOf(QStringLiteral("veh-3"));
        }
        QCoro::connect(showRentalEditor(&window, opening), &window, [] {});
    } else if (scene == QLatin1String("vehicle-sell")) {
        QCoro::connect(showSellDialog(&window, carOf(QStringLiteral("veh-2"))), &window, [] {});
        // The form can be found under the window only after the dialog has been built, hence the
        // pause before the search.
        settle(150);
        if (auto* form = window.findChild<VehicleSaleForm*>()) {
            QLineEdit* input = form->findChild<TextFormField*>(QStringLiteral("salePrice"))->input();
            input->setText(QStringLiteral("9.500,00"));
            // setText() does not emit textEdited, which Qt keeps for the user's typing, so it is
            // emitted by hand for handlers that listen to it.
            Q_EMIT input->textEdited(input->text());
        }
    } else if (scene == QLatin1String("vehicle-service")) {
        // A copy is put into service until four days from today; the car in the list is not
        // changed.
        FixedAsset car = carOf(QStringLiteral("veh-2"));
        car.serviceUntil = today.addDays(4);
        car.serviceNote = QStringLiteral("Ndërrimi i vajit dhe i frenave");
        QCoro::connect(showServiceDialog(&window, car), &window, [] {});
    } else if (scene == QLatin1String("vehicle-editor")) {
        QCoro::connect(showVehicleEditor(&window, carOf(QStringLiteral("veh-3"))), &window, [] {});
    } else if (scene == QLatin1String("rent-fleet") || scene == QLatin1String("rent-calendar") || scene == QLatin1String("rent-contracts")
               || scene == QLatin1String("rent-customers") || scene == QLatin1String("rent-reports") || scene == QLatin1String("rent-settings")) {
        auto* scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The outer condition lets six names in and the last else stands for "rent-contracts". A
        // page added to that condition needs its own test here, or the contracts list appears in
        // its place.
        QWidget* page = nullptr;
        if (scene == QLatin1String("rent-fleet"))
            page = new FleetBoard;
        else if (scene == QLatin1String("rent-calendar"))
            page = new RentCalendar;
        else if (scene == QLatin1String("rent-customers"))
            page = new CustomersPage;
        else if (scene == QLatin1String("rent-reports"))
            page = new ReportsPage;
        else if (scene == QLatin1String("rent-settings"))
            page = new RentSettingsPage;
        else
            page = new ContractsList;
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(page);
        // Keeps a short page at the top by taking the height left over.
        column->addStretch(1);
        scroll->setWidget(holder);
        // The window is already visible, and Qt does not by itself show a child added to a visible
        // parent. Adding the scroll area to the window's layout does, so no show() call is needed.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(scroll);
        // The later tabs fill in over a few turns of the event loop.
        settle(1200);
    } else if (scene == QLatin1String("rent-archive")) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(new ArchiveList(&window));
    } else if (scene == QLatin1String("rental-handover")) {
        // The dialog gets the rental and its car as a pair, the car being looked up by the
        // rental's assetId.
        const VehicleRental reserved = rentalWith(RentalStatus::reserved);
        QCoro::connect(showHandoverDialog(&window, reserved, carOf(reserved.assetId)), &window, [] {});
    } else {
        // This local hides the output path of the same name until the branch ends; showOrWrite
        // below sees the path again. It is a copy, so the discount, extras and deposit do not
        // touch the rental in the list.
        VehicleRental out = rentalWith(RentalStatus::open);
        out.discountPercent = 10;
        out.discountNote = QStringLiteral("Klient i rregullt");
        out.extrasItems = {{QStringLiteral("Ulëse fëmije"), 6}};
        out.deposit = 150;
        QCoro::connect(showReturnDialog(&window, out, carOf(out.assetId)), &window, [] {});
        settle(150);
        if (auto* form = window.findChild<RentalReturnForm*>()) {
            // Always 150 km over the limit: a car that left at 42000 with a limit of 1000 comes
            // back at 43150. A missing reading or limit counts as 0.
            const QString reading = QString::number(out.kmOut.value_or(0) + out.kmLimit.value_or(0) + 150);
            // The pairs must all deduce to one type, a character pointer with a QString, or the
            // braced list does not compile.
            for (const auto& [name, text] : {std::pair{"kmIn", reading}, std::pair{"extras", QStringLiteral("20")},
                                             std::pair{"extrasNote", QStringLiteral("Karburant")}}) {
                QLineEdit* input = form->findChild<TextFormField*>(QLatin1String(name))->input();
                input->setText(text);
                Q_EMIT input->textEdited(text);
            }
        }
    }
    settle(200);
    return showOrWrite(window, out, SceneShot::screen);
}
