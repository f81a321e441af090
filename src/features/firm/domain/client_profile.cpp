/*
 * Turns a client's rows into a short list of traits. Rows are first tallied into a ClientActivity,
 * one add call per row, and the second of() then reads only those tallies and the company's own
 * flags. The first of() does both steps for callers holding mixed lists, while a caller that
 * tallies rows itself can go straight to the second. Tallies only grow, so adding a row twice
 * counts it twice.
 */
#include "features/firm/domain/client_profile.h"

#include "features/companies/domain/company.h"
#include "features/firm/domain/company_directory.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

void ClientActivity::add(const Invoice& invoice)
{
    // Counted before the sale check below, so drafts and invoices that are not sales also raise
    // the total, and open ones of another kind still count as open.
    ++invoices;
    if (isOpenInvoice(invoice))
        ++openInvoices;
    if (invoice.kind != InvoiceKind::sale || invoice.status == InvoiceStatus::draft)
        return;
    ++issuedSales;
    // A sale rung up on the fiscal till carries the till's number prefix.
    if (pos_checkout::isTillNumber(invoice.number))
        ++tillSales;
}

void ClientActivity::add(const Employee& employee)
{
    if (employee.isActive)
        ++activeEmployees;
}

void ClientActivity::add(const FiscalDevice& device)
{
    if (device.isActive())
        ++activeDevices;
}

void ClientActivity::add(const RentContract& lease) { hasActiveLease = hasActiveLease || lease.isActive; }

ClientProfile ClientProfile::of(const Company& company, const QList<FiscalDevice>& devices, const QList<Employee>& employees,
                                const QList<Invoice>& invoices, const QList<RentContract>& leases)
{
    ClientActivity activity;
    // The row's type picks the matching add overload, so one lambda serves the four lists.
    const auto gather = [&](const auto& rows) {
        for (const auto& row : rows)
            if (row.companyId == company.id)
                activity.add(row);
    };
    gather(invoices);
    gather(employees);
    gather(devices);
    gather(leases);
    return of(company, activity);
}

ClientProfile ClientProfile::of(const Company& company, const ClientActivity& activity)
{
    ClientProfile profile;
    profile.employeeCount = activity.activeEmployees;
    profile.deviceCount = activity.activeDevices;
    QList<ClientTrait>& traits = profile.traits;
    if (company.isPharmacy())
        traits.append(ClientTrait::pharmacy);
    if (company.isWeapons())
        traits.append(ClientTrait::weapons);
    if (company.isRentACar())
        traits.append(ClientTrait::rentACar);
    // Devices without any sale yet count as a till-only business (0 till sales of 0 issued).
    if (profile.deviceCount > 0 || activity.tillSales > 0)
        traits.append(activity.tillSales == activity.issuedSales ? ClientTrait::sefOnly : ClientTrait::sefTill);
    traits.append(company.isVatRegistered ? ClientTrait::vat : ClientTrait::noVat);
    if (profile.employeeCount > 0)
        traits.append(ClientTrait::employees);
    if (activity.hasActiveLease)
        traits.append(ClientTrait::rent);
    // One draft invoice is enough to keep this trait away, since invoices counts drafts too.
    if (activity.invoices == 0 && profile.employeeCount == 0 && profile.deviceCount == 0)
        traits.append(ClientTrait::empty);
    return profile;
}

} // namespace merivane
