/*
 * Derives a client's traits in two passes: it first counts the company's own invoices, active
 * employees, active devices and leases, then turns the counts and the company's own settings into
 * traits. The traits are appended in a fixed order, which equality of two profiles depends on.
 */
#include "features/companies/domain/client_profile.h"

#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

namespace {

// A sale rung up on the fiscal till carries the till's number prefix.
bool isTillNumber(const QString& number)
{
    // The match is case-sensitive and at the start only: "POS-12" counts, "pos-12" does not.
    return number.startsWith(QLatin1String("POS-")) || number.startsWith(QLatin1String("KTH-"));
}

} // namespace

ClientProfile ClientProfile::of(const Company& company, const QList<FiscalDevice>& devices, const QList<Employee>& employees,
                                const QList<Invoice>& invoices, const QList<RentContract>& leases)
{
    int invoiceCount = 0;
    int issuedSales = 0;
    int tillSales = 0;
    for (const Invoice& invoice : invoices) {
        if (invoice.companyId != company.id)
            continue;
        // Counted before the filter below, so a single draft or purchase already keeps the client
        // from being empty.
        ++invoiceCount;
        if (invoice.kind != InvoiceKind::sale || invoice.status == InvoiceStatus::draft)
            continue;
        // Till sales are counted among the issued ones, so tillSales never exceeds issuedSales and
        // equality means that each issued sale came from the till: 3 of 3 gives sefOnly, 3 of 5
        // gives sefTill.
        ++issuedSales;
        if (isTillNumber(invoice.number))
            ++tillSales;
    }
    ClientProfile profile;
    for (const Employee& employee : employees)
        if (employee.companyId == company.id && employee.isActive)
            ++profile.employeeCount;
    for (const FiscalDevice& device : devices)
        if (device.companyId == company.id && device.isActive())
            ++profile.deviceCount;
    const bool hasActiveLease = std::any_of(leases.begin(), leases.end(), [&company](const RentContract& lease) {
        return lease.companyId == company.id && lease.isActive;
    });

    QList<ClientTrait>& traits = profile.traits;
    if (company.isPharmacy())
        traits.append(ClientTrait::pharmacy);
    if (company.isWeapons())
        traits.append(ClientTrait::weapons);
    if (company.isRentACar())
        traits.append(ClientTrait::rentACar);
    // Devices without any sale yet count as a till-only business (0 till sales of 0 issued).
    if (profile.deviceCount > 0 || tillSales > 0)
        traits.append(tillSales == issuedSales ? ClientTrait::sefOnly : ClientTrait::sefTill);
    // One of the two is appended in every case, so the list of traits is never blank.
    traits.append(company.isVatRegistered ? ClientTrait::vat : ClientTrait::noVat);
    if (profile.employeeCount > 0)
        traits.append(ClientTrait::employees);
    if (hasActiveLease)
        traits.append(ClientTrait::rent);
    // Inactive employees and devices are not in these counts, so a client with only those is still
    // empty.
    if (invoiceCount == 0 && profile.employeeCount == 0 && profile.deviceCount == 0)
        traits.append(ClientTrait::empty);
    return profile;
}

} // namespace merivane
