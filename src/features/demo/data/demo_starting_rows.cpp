/*
 * Pairs the repositories' starting-rows providers with functions that fill them from DemoSeed.
 * Nothing is generated while the list is built: an override is a lambda that runs later with the
 * container's Ref, reads that container's clock and passes the day on. DemoSeed works its rows out
 * from the date, so invoices, bank lines and journal agree as long as they are given the same day.
 */
#include "features/demo/data/demo_starting_rows.h"

#include "core/config/clock.h"
#include "features/agreements/data/tax_agreement_starting_rows.h"
#include "features/assets/data/asset_starting_rows.h"
#include "features/bank/data/bank_starting_rows.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/companies/data/company_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/fiscal/data/fiscal_starting_rows.h"
#include "features/invoices/data/invoice_starting_rows.h"
#include "features/ledger/data/journal_starting_rows.h"
#include "features/partners/data/partner_starting_rows.h"
#include "features/payroll/data/payroll_starting_rows.h"
#include "features/rent/data/rent_starting_rows.h"
#include "features/rentacar/data/rental_starting_rows.h"
#include "features/items/data/item_starting_rows.h"

namespace merivane {

namespace {
// The day comes through the container's clock and not straight from the system, so a container
// with a fixed clock gets the same rows on each run.
QDate today(Ref& ref)
{
    return ref.read(clockProvider)->today();
}
} // namespace

std::vector<Override> demoStartingRows()
{
    // Lambdas that ignore Ref serve rows that do not depend on the date. The leave requests take
    // the clock's full date and time, because one of them is stamped with the moment it was made.
    // The items are two lists joined into one.
    return {
        companiesStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::companies(today(ref)); }),
        partnersStartingRowsProvider.overrideWith([](Ref&) { return DemoSeed::partners(); }),
        itemsStartingRowsProvider.overrideWith([](Ref&) { return DemoSeed::items() + DemoSeed::tillGoods(); }),
        journalStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::journal(today(ref)); }),
        fiscalDevicesStartingRowsProvider.overrideWith([](Ref&) { return DemoSeed::fiscalDevices(); }),
        fiscalCouponsStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::fiscalCoupons(today(ref)); }),
        assetsStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::assets(today(ref)); }),
        employeesStartingRowsProvider.overrideWith([](Ref&) { return DemoSeed::employees(); }),
        payslipsStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::payslips(today(ref)); }),
        leavesStartingRowsProvider.overrideWith(
            [](Ref& ref) { return DemoSeed::leaves(ref.read(clockProvider)->now()); }),
        rentStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::rents(today(ref)); }),
        taxAgreementsStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::taxAgreements(today(ref)); }),
        invoicesStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::invoices(today(ref)); }),
        bankAccountsStartingRowsProvider.overrideWith([](Ref&) { return DemoSeed::bankAccounts(); }),
        bankTransactionsStartingRowsProvider.overrideWith(
            [](Ref& ref) { return DemoSeed::bankTransactions(today(ref)); }),
        rentalsStartingRowsProvider.overrideWith([](Ref& ref) { return DemoSeed::rentals(today(ref)); }),
    };
}

} // namespace merivane
