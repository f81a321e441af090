// What the rent-a-car screens cost on a large fleet: 200 cars and 5,000 rentals over two years
// (about a dozen past rentals a month per car, and the open and reserved ones of the current days).
// The dashboard and fleet board build the fleet status on every change; the reports page builds the
// month's table on every change of month or list.
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/vehicle_rental_codec.h"
#include "features/rentacar/domain/fleet_status.h"
#include "features/rentacar/domain/rent_report.h"
#include "features/rentacar/domain/rent_contracts.h"
#include "features/rentacar/presentation/customers_page.h"
#include "features/rentacar/presentation/fleet_board.h"
#include "features/rentacar/presentation/rent_calendar.h"
#include "features/rentacar/presentation/rent_dashboard.h"
#include "features/rentacar/presentation/reports_page.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int carCount = 200;
constexpr int rentalCount = 5'000;
// Every date below is derived from this moment and the page's clock is fixed to it, so results do
// not depend on the day the benchmark runs.
const QDateTime now(QDate(2026, 6, 18), QTime(10, 0));

// The ids car-0 to car-199 are what rentals() refers to. Names repeat after 37 cars, but ids and
// plates are unique, as in "01-012-KS".
QList<FixedAsset> fleet()
{
    QList<FixedAsset> cars;
    cars.reserve(carCount);
    for (int n = 0; n < carCount; ++n) {
        FixedAsset car;
        car.id = QStringLiteral("car-%1").arg(n);
        car.name = QStringLiteral("Veturë %1").arg(n % 37);
        car.plate = QStringLiteral("01-%1-KS").arg(n, 3, 10, QChar(u'0'));
        car.companyId = QStringLiteral("co-1");
        car.category = AssetCategory::vehicles;
        car.purchaseDate = QDate(2024, 1 + n % 12, 1);
        car.cost = 15000 + 100 * (n % 50);
        // Eight of the 200 cars have a service date equal to the current day; the others have
        // none.
        car.serviceUntil = n % 25 == 0 ? std::optional<QDate>(now.date()) : std::nullopt;
        cars.append(car);
    }
    return cars;
}

// Two years of closed rentals ending now, then the last few as open and reserved ones.
QList<VehicleRental> rentals()
{
    QList<VehicleRental> list;
    list.reserve(rentalCount);
    const QDateTime start = now.addDays(-730);
    for (int n = 0; n < rentalCount; ++n) {
        VehicleRental r;
        r.id = QStringLiteral("r-%1").arg(n);
        r.companyId = QStringLiteral("co-1");
        r.number = QStringLiteral("QV-%1").arg(n);
        r.partnerName = QStringLiteral("Klient %1").arg(n % 300);
        // Each car gets 25 rentals. Its next one starts 200 steps later, about 29 days, and none
        // lasts more than six days, so rentals of one car do not overlap.
        r.assetId = QStringLiteral("car-%1").arg(n % carCount);
        // Spreads the pickups evenly, one about every three and a half hours (12,614 seconds), the
        // last that long before now. The product reaches some 315 billion, so it needs 64 bits,
        // and multiplying before dividing keeps the steps even.
        r.pickedAt = start.addSecs(qint64(n) * 730 * 86400 / rentalCount);
        r.dueAt = r.pickedAt.addDays(1 + n % 6);
        r.dailyRate = 30 + n % 20;
        r.kmOut = 40000 + n;
        // The last 400 rentals, two for each car. As 200 is even, n and the car number are odd or
        // even together: even cars end with two open rentals, odd cars with two reserved ones.
        const bool recent = n >= rentalCount - 2 * carCount;
        r.status = !recent ? RentalStatus::closed : (n % 2 == 0 ? RentalStatus::open : RentalStatus::reserved);
        if (r.status == RentalStatus::closed) {
            r.returnedAt = r.dueAt;
            // Reads kmOut, which must be set above. Every closed rental drove 250 km; open and
            // reserved ones have no return data.
            r.kmIn = *r.kmOut + 250;
        }
        list.append(r);
    }
    return list;
}

// The texts are matched to fields by position, so their order must follow the members of
// AppL10nLike.
AppL10nLike labels()
{
    return AppL10nLike {"Raportet · qershor 2026", "Shfrytëzimi", "Vetura", "Ditë me qira", "Shfrytëzimi", "Të hyrat", "Km",
                        "Zhvlerësimi", "Rezultati", "Gjithsej"};
}

// Selects the company id that fleet() and rentals() put on every record.
class BenchCompany : public SelectedCompanyId {
public:
    std::optional<QString> build() override { return QStringLiteral("co-1"); }
};

// A window over the in-memory store holding the fleet and its rentals, with both lists loaded.
struct RentPage {
    // Members are destroyed in reverse order: the window with its page first, then the
    // subscriptions, then the container both of them use. Keep the container first.
    std::unique_ptr<ProviderContainer> container;
    std::vector<ProviderSubscription> lists;
    QWidget window;

    RentPage()
    {
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            backendProvider.overrideWithValue(Backend::local), clockProvider.overrideWithValue(std::make_shared<FixedClock>(now)),
            appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sq"))),
            selectedCompanyIdProvider.overrideWith([] { return std::make_shared<BenchCompany>(); }),
            assetsRepositoryProvider.overrideWithValue(
                std::make_shared<LocalEntityRepository<FixedAsset>>(std::make_shared<FixedAssetCodec>(), fleet())),
            rentalsRepositoryProvider.overrideWithValue(
                std::make_shared<LocalEntityRepository<VehicleRental>>(std::make_shared<VehicleRentalCodec>(), rentals()))});
        // The handles are stored so that both streams stay listened to for as long as the page
        // lives.
        lists.push_back(container->listen(assetsStreamProvider, [](const auto&) {}));
        lists.push_back(container->listen(rentalsStreamProvider, [](const auto&) {}));
        // While a list is loading it counts as empty. The loop handles events until both sizes
        // match exactly, so the constants must equal what fleet() and rentals() make, or it does
        // not end.
        while (container->read(assetsStreamProvider).valueOr({}).size() != carCount
               || container->read(rentalsStreamProvider).valueOr({}).size() != rentalCount)
            QCoreApplication::processEvents();
        // Attached before any page is added, so a page placed in the window can find the container
        // through its parent.
        setProviderContainer(&window, container.get());
        new QVBoxLayout(&window);
        window.resize(1280, 900);
    }
};

} // namespace

// Each rebuild recomputes the fleet's statuses and makes every card again.
template <class Page>
static void buildPage(benchmark::State& state, std::function<Page*()> make)
{
    // The lists are loaded before the page is made, so loading is not timed. The window is not
    // shown either, so the figures cover building, not painting.
    RentPage page;
    Page* shown = make();
    // Adding the page to the layout makes the window its parent, which then deletes it.
    page.window.layout()->addWidget(shown);
    for (auto _ : state) {
        shown->buildNow();
        // Work the rebuild posts to the event loop is handled within the same iteration instead of
        // spilling over into the next.
        QCoreApplication::processEvents();
    }
}

static void BM_FleetBoardOf200CarsAnd5000Rentals(benchmark::State& state)
{
    buildPage<FleetBoard>(state, [] { return new FleetBoard; });
}
BENCHMARK(BM_FleetBoardOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

static void BM_RentDashboardOf200CarsAnd5000Rentals(benchmark::State& state)
{
    buildPage<RentDashboard>(state, [] { return new RentDashboard({}); });
}
BENCHMARK(BM_RentDashboardOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

static void BM_FleetStatusOf200CarsAnd5000Rentals(benchmark::State& state)
{
    // Both lists are made before the loop and only read in it, so each iteration computes the same
    // statuses from scratch.
    const QList<FixedAsset> cars = fleet();
    const QList<VehicleRental> all = rentals();
    for (auto _ : state)
        benchmark::DoNotOptimize(FleetStatus::of(cars, all, now));
}
BENCHMARK(BM_FleetStatusOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

// Times the raw table over the whole fleet, without the choice of cars and the percent texts that
// shownTable() adds.
static void BM_RentReportTableOf200CarsAnd5000Rentals(benchmark::State& state)
{
    const QList<FixedAsset> cars = fleet();
    const QList<VehicleRental> all = rentals();
    for (auto _ : state)
        benchmark::DoNotOptimize(RentReport::table(labels(), cars, all, 2026, 5, now));
}
BENCHMARK(BM_RentReportTableOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

// The calendar's full-size timeline over the whole fleet for 35 days, painted into an image.
static void BM_PaintTheTimelineOf200CarsFor35Days(benchmark::State& state)
{
    const QList<FleetStatus> statuses = FleetStatus::of(fleet(), rentals(), now);
    // The range starts two days before the current day, so it runs from 16 June to 20 July 2026.
    RentTimeline timeline(statuses, rentals(), now.date().addDays(-2), 35, false, now, lookupAppL10n(QStringLiteral("sq")));
    // The width must be set before the image is made, because the image takes its size from the
    // timeline.
    timeline.setAvailableWidth(1180);
    QImage image(timeline.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Cleared each time so that every iteration paints onto an empty image; clearing is part
        // of the time.
        image.fill(Qt::transparent);
        // Paints the widget straight into the image, without a window on screen.
        timeline.render(&image);
    }
}
BENCHMARK(BM_PaintTheTimelineOf200CarsFor35Days)->Unit(benchmark::kMillisecond);

// Filtering and searching the contracts of 10,000 rentals, as every keystroke does.
static void BM_ContractsOf10000RentalsFilteredAndSearched(benchmark::State& state)
{
    QList<VehicleRental> all = rentals();
    const QList<VehicleRental> more = rentals();
    // Taken from a second list because appending to a list while looping over it would invalidate
    // the loop. Each r is a copy, so its id can get the suffix that keeps all 10,000 ids distinct.
    for (VehicleRental r : more) {
        r.id += QStringLiteral("-b");
        all.append(r);
    }
    QHash<QString, FixedAsset> cars;
    for (const FixedAsset& car : fleet())
        cars.insert(car.id, car);
    for (auto _ : state) {
        // One iteration covers both filters, each with its count and its list, so the time is that
        // of two searches.
        for (const char* filter : {"live", "closed"}) {
            benchmark::DoNotOptimize(rent_contracts::countFor(all, QLatin1String(filter)));
            // The text "01-12" begins the plates 01-120-KS to 01-129-KS: ten cars with 50 rentals
            // each in the doubled list.
            benchmark::DoNotOptimize(rent_contracts::shown(all, cars, QLatin1String(filter), QStringLiteral("01-12")));
        }
    }
}
BENCHMARK(BM_ContractsOf10000RentalsFilteredAndSearched)->Unit(benchmark::kMillisecond);

// The table as the reports page shows and exports it: the month's cars, the figures and the
// utilisation as percent texts.
static ReportTable shownTable(const QList<FixedAsset>& cars, const QList<VehicleRental>& all)
{
    // The order matters: the cars are chosen first, then the figures computed for them, and only
    // then is the utilisation turned into text.
    return RentReport::withPercents(RentReport::table(labels(), RentReport::carsOf(cars, 2026, 5), all, 2026, 5, now));
}

static void BM_RentReportShownTableOf200CarsAnd5000Rentals(benchmark::State& state)
{
    const QList<FixedAsset> cars = fleet();
    const QList<VehicleRental> all = rentals();
    for (auto _ : state)
        benchmark::DoNotOptimize(shownTable(cars, all));
}
BENCHMARK(BM_RentReportShownTableOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

static void BM_RentReportXlsxOf200Cars(benchmark::State& state)
{
    // The table is finished before the loop, so only writing the file content is timed; the CSV
    // benchmark below does the same.
    const ReportTable table = shownTable(fleet(), rentals());
    for (auto _ : state)
        benchmark::DoNotOptimize(table.toXlsx());
}
BENCHMARK(BM_RentReportXlsxOf200Cars)->Unit(benchmark::kMillisecond);

static void BM_RentReportCsvOf200Cars(benchmark::State& state)
{
    const ReportTable table = shownTable(fleet(), rentals());
    for (auto _ : state)
        benchmark::DoNotOptimize(table.toCsv());
}
BENCHMARK(BM_RentReportCsvOf200Cars)->Unit(benchmark::kMillisecond);

// The reports page rebuilds its table and grid on every change of month or list.
static void BM_ReportsPageOf200CarsAnd5000Rentals(benchmark::State& state)
{
    buildPage<ReportsPage>(state, [] { return new ReportsPage; });
}
BENCHMARK(BM_ReportsPageOf200CarsAnd5000Rentals)->Unit(benchmark::kMillisecond);

// The customers page groups 5,000 rentals into their 300 customers on every change.
static void BM_CustomersPageOf5000Rentals(benchmark::State& state)
{
    // The 300 names repeat over the 5,000 rentals, so each customer has 16 or 17 of them.
    buildPage<CustomersPage>(state, [] { return new CustomersPage; });
}
BENCHMARK(BM_CustomersPageOf5000Rentals)->Unit(benchmark::kMillisecond);
