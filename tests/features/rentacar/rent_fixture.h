/*
 * Sets up a small working copy of the program for the rental screens. RentWindow overrides the
 * providers for the backend, clock, language, PDF service, till and file dialogs, starts the lists
 * the screens read, and shows a window that carries the container. Tests then put records in with
 * store, start a dialog with open, and read results back with rental or from the fakes. The free
 * functions build matching records, all for company c1, and operate the pickers. Results arrive
 * through the event loop, so the helpers run events until a condition holds.
 */
#pragma once
// A window over a test container for the rent-a-car dialogs: the in-memory store with one company
// and its rent-a-car settings, a fixed clock, a fake print service and a till whose receipts the
// test decides.
#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/utils/ui/pdf_service.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "support/closing_dialogs.h"
#include "support/fake_pdf_service.h"
#include "support/partner_choice.h"
#include "support/save_into_folder.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTimeEdit>
#include <QDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace merivane::test {

// Receipts answer `couponId`, or fail with `failure` when it is set.
class FakeTill : public FiscalService {
public:
    QString couponId = QStringLiteral("coupon-77");
    // Read at each call, so a test can change it between two receipts.
    QString failure;
    int receipts = 0;
    QCoro::Task<QString> fiscalize(CouponDocument, QString, std::optional<QList<FiscalPayment>>) override
    {
        // Counted before the failure check, so failed attempts are included.
        ++receipts;
        if (!failure.isEmpty())
            fail(failure);
        co_return couponId;
    }
    // The remaining operations exist to complete the interface; they finish at once with empty
    // results and are not counted.
    QCoro::Task<QString> cancel(CouponDocument, QString) override { co_return QString(); }
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon) override { co_return; }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override { co_return Row(); }
    QCoro::Task<> onboard(FiscalOnboarding) override { co_return; }
};

// The odd minute matters to day counts: a car picked up at 14:00 is already seven minutes into its
// next day.
inline const QDateTime rentNow(QDate(2026, 3, 10), QTime(14, 7));

// The id c1 also appears in the cars, contracts and partners below and in RentWindow::rental, so a
// change here has to be made there too.
inline Company rentCompany()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Qira Auto");
    c.city = QStringLiteral("Pejë");
    c.isVatRegistered = false;
    c.rentalSettings.locations = {QStringLiteral("Prishtinë, Aeroporti"), QStringLiteral("Prizren")};
    c.rentalSettings.extras = {{QStringLiteral("Ulëse fëmije"), 2, true}, {QStringLiteral("Zinxhirë"), 4.5, false}};
    c.rentalSettings.defaultDeposit = 150;
    c.rentalSettings.kmPerDay = 250;
    return c;
}

// The plate is built from the id, so car-1 gets 01-car-1-KS and cars with different ids have
// different plates. Pass std::nullopt as odometer for a car without a reading.
inline FixedAsset rentCar(const char* id = "car-1", const char* name = "VW Golf", double rate = 30, std::optional<int> odometer = 45000)
{
    FixedAsset car;
    car.id = QString::fromLatin1(id);
    car.companyId = QStringLiteral("c1");
    car.name = QString::fromUtf8(name);
    car.plate = QStringLiteral("01-%1-KS").arg(QString::fromLatin1(id));
    car.category = AssetCategory::vehicles;
    car.purchaseDate = QDate(2024, 3, 1);
    car.cost = 18000;
    car.dailyRate = rate;
    car.odometer = odometer;
    return car;
}

// Contract QV-2026-<id> of `car` to Arben Gashi at 30 a day, from `from` to `to`.
inline VehicleRental rentContract(const char* id, const char* car, RentalStatus status, QDateTime from, QDateTime to)
{
    // The handover and return values stay unset, so a test that needs a reading, fuel level or
    // return time adds it to the result.
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-%1").arg(QString::fromLatin1(id));
    r.assetId = QString::fromLatin1(car);
    r.partnerName = QStringLiteral("Arben Gashi");
    r.status = status;
    r.pickedAt = from;
    r.dueAt = to;
    r.dailyRate = 30;
    return r;
}

// Members are destroyed in reverse order, and that order is needed: the window goes first, then
// the subscriptions, then the container they belong to, and last the fakes. A new member that uses
// the container must be declared after it.
struct RentWindow {
    std::shared_ptr<FakePdfService> pdf = std::make_shared<FakePdfService>();
    std::shared_ptr<FakeTill> till = std::make_shared<FakeTill>();
    std::shared_ptr<merivane::testing::SaveIntoFolder> saves = std::make_shared<merivane::testing::SaveIntoFolder>();
    // Null unless the window was made with `liveCompany`.
    std::shared_ptr<LocalCompaniesRepository> companies;
    std::unique_ptr<ProviderContainer> container;
    std::vector<ProviderSubscription> lists;
    QWidget window;

    // With `liveCompany` the company is stored in an in-memory companies list that the selected
    // company follows, so a saved change comes back to the screens as it does in the program.
    explicit RentWindow(Company company = rentCompany(), int width = 1280, const char* language = "en", QDateTime now = rentNow,
                        bool liveCompany = false)
    {
        // The overrides are complete before the container is built, as they are moved into it. The
        // fakes are shared with the members above, which lets a test change or inspect them
        // afterwards.
        std::vector<Override> overrides{backendProvider.overrideWithValue(Backend::local), merivane::testing::selectedCompanyAt(company.id),
                                        merivane::testing::fixedClockAt(now),
                                        appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(language))),
                                        pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf)),
                                        fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(till)),
                                        fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(saves))};
        if (liveCompany) {
            companies = std::make_shared<LocalCompaniesRepository>(QList<Company>{company});
            overrides.push_back(companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)));
            overrides.push_back(companiesStreamProvider.overrideWith([](Ref& ref) { return ref.watch(companiesRepositoryProvider)->watch(QString()); }));
        } else {
            // Here the company is a fixed value: a change saved by a screen does not come back.
            overrides.push_back(selectedCompanyProvider.overrideWithValue(std::optional<Company>(company)));
        }
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        // The screens keep these lists loaded while the dialogs are open.
        lists.push_back(container->listen(rentalsStreamProvider, [](const auto&) {}));
        lists.push_back(container->listen(assetsStreamProvider, [](const auto&) {}));
        lists.push_back(container->listen(partnersStreamProvider, [](const auto&) {}));
        lists.push_back(container->listen(fiscalDevicesStreamProvider, [](const auto&) {}));
        // Screens and dialogs below this window find their providers through it. The window gets a
        // plain pointer, so the container must outlive it.
        setProviderContainer(&window, container.get());
        // The window owns the layout; tests add their widgets through window.layout(), which would
        // be null without this line.
        new QVBoxLayout(&window);
        window.resize(width, 900);
        window.show();
        if (liveCompany)
            lists.push_back(container->listen(selectedCompanyProvider, [](const auto&) {}));
        // A dialog opened right after construction should find its data loaded. The wait covers
        // rentals, assets and fiscal devices and, with `liveCompany`, the selected company;
        // partners are not part of it.
        merivane::testing::runEventsUntil([&] {
            return container->read(rentalsStreamProvider).hasValue() && container->read(assetsStreamProvider).hasValue()
                && container->read(fiscalDevicesStreamProvider).hasValue() && (!liveCompany || container->read(selectedCompanyProvider));
        });
    }
    // Runs before the members are destroyed, so open dialogs close while their window and
    // container still exist.
    ~RentWindow() { merivane::testing::closeDialogs(); }

    // Waits for the write and then lets pending events run, so that the watching lists can take in
    // the change before the next step. An existing record with the same id is replaced.
    template <class T>
    void store(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, T item)
    {
        merivane::testing::await(container->read(repository)->upsert(std::move(item)));
        merivane::testing::drainEvents();
    }
    void store(const VehicleRental& r) { store(rentalsRepositoryProvider, r); }
    void store(const FixedAsset& car) { store(assetsRepositoryProvider, car); }
    void store(const Partner& partner) { store(partnersRepositoryProvider, partner); }

    // The list as the screens see it, empty while nothing has loaded; `rental` below asks the
    // repository itself instead.
    QList<VehicleRental> rentals() { return container->read(rentalsStreamProvider).valueOr({}); }
    std::optional<VehicleRental> rental(const QString& id)
    {
        return merivane::testing::await(container->read(rentalsRepositoryProvider)->getById(QStringLiteral("c1"), id));
    }

    // Runs a dialog's task in the window's life and waits until a widget of type W shows.
    template <class W>
    W* open(QCoro::Task<> task)
    {
        // The count goes up when the dialog's task ends, that is, when the dialog is done. Tying
        // the callback to the window keeps it from running after the window is gone.
        QCoro::connect(std::move(task), &window, [this] { ++closed; });
        W* found = nullptr;
        // Looks below the window, so it finds dialogs that have it as parent. The result stays
        // null when no such widget turns up, and callers check for that.
        merivane::testing::runEventsUntil([&] { return (found = window.findChild<W*>()) && found->isVisible(); });
        return found;
    }
    int closed = 0;
};

// The visible top-level dialog with this object name, if any.
inline QDialog* shownDialog(const char* name)
{
    // A closed dialog may exist until its deletion is processed, so visibility is checked along
    // with the name.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == QLatin1String(name))
            return dialog;
    return nullptr;
}

// Picks a moment in a date-and-time field through its two pickers; false when a picker did not show.
inline bool pickMoment(DateTimeField* field, const QDateTime& moment)
{
    // The field asks for the date first and opens the time picker after the date is accepted, so
    // the two are served in that order.
    field->open();
    if (!merivane::testing::runEventsUntil([] { return shownDialog("pickDateDialog"); }))
        return false;
    shownDialog("pickDateDialog")->findChild<QCalendarWidget*>()->setSelectedDate(moment.date());
    shownDialog("pickDateDialog")->accept();
    if (!merivane::testing::runEventsUntil([] { return shownDialog("pickTimeDialog"); }))
        return false;
    shownDialog("pickTimeDialog")->findChild<QTimeEdit*>()->setTime(moment.time());
    shownDialog("pickTimeDialog")->accept();
    // Waiting for the time picker to go as well as for the value keeps a following call from
    // meeting the old dialog.
    const bool done = merivane::testing::runEventsUntil([&] { return field->value() == moment && !shownDialog("pickTimeDialog"); });
    merivane::testing::drainEvents();
    return done;
}

using merivane::testing::choosePartner;

inline Partner customer(const char* id, const char* name, const char* phone = "", const char* idNumber = "", const char* licence = "")
{
    Partner p;
    p.id = QString::fromLatin1(id);
    p.companyId = QStringLiteral("c1");
    p.name = QString::fromUtf8(name);
    p.kind = PartnerKind::customer;
    // Names are read as UTF-8 because they may hold letters such as ë; phone, id number and
    // licence are read as Latin-1 and should be plain ASCII.
    p.phone = QString::fromLatin1(phone);
    p.idNumber = QString::fromLatin1(idNumber);
    p.licenseNumber = QString::fromLatin1(licence);
    return p;
}

} // namespace merivane::test
