// The client menu of one company in a large office: its entries and badges over 300,000 invoices
// and 5,000 employees of 300 clients, as the frame computes them on every build.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rentacar/domain/vehicle_rental.h"
#include "features/workspace/presentation/client_menu.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

struct Office {
    QList<Invoice> invoices;
    QList<Employee> employees;
    QList<VehicleRental> rentals;
};

// The lists are made on the first call and kept until the program ends. The benchmark function may
// be entered several times while the library settles the number of iterations, and none of those
// entries builds them again.
const Office& office()
{
    static const Office made = [] {
        Office o;
        o.invoices.reserve(300000);
        for (int i = 0; i < 300000; ++i) {
            Invoice invoice;
            // 300 is a multiple of both 3 and 5, so the client's number alone settles kind and
            // status: client-42 has 1,000 invoices, all of them issued purchases.
            invoice.companyId = QStringLiteral("client-%1").arg(i % 300);
            invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
            invoice.status = i % 5 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
            o.invoices.append(invoice);
        }
        for (int e = 0; e < 5000; ++e) {
            Employee employee;
            employee.companyId = QStringLiteral("client-%1").arg(e % 300);
            // 7 does not divide 300, so clients have active and inactive staff mixed: of the 17
            // employees of client-42, 3 are inactive.
            employee.isActive = e % 7 != 0;
            o.employees.append(employee);
        }
        for (int r = 0; r < 500; ++r) {
            VehicleRental rental;
            rental.status = r % 2 ? RentalStatus::open : RentalStatus::closed;
            o.rentals.append(rental);
        }
        return o;
    }();
    return made;
}

void BM_ClientMenuOfOneCompany(benchmark::State& state)
{
    const Office& o = office();
    const auto l10n = lookupAppL10n(QStringLiteral("sq"));
    Company company;
    company.id = QStringLiteral("client-42");
    company.modules = {CompanyModule::accounting, CompanyModule::rent};
    for (auto _ : state) {
        // The lists are passed as pointers into the static office, which outlives the loop, so
        // 300,000 invoices are not copied per pass.
        const QList<ClientTab> tabs = clientTabs(*l10n, company, ClientMenuLists {&o.invoices, &o.employees, &o.rentals});
        benchmark::DoNotOptimize(tabs);
    }
}
BENCHMARK(BM_ClientMenuOfOneCompany)->Unit(benchmark::kMillisecond);

} // namespace
