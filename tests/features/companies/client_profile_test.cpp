/*
 * Checks how ClientProfile::of turns a company and its devices, staff, invoices and leases into
 * traits and counts. Small builders make records that belong to company c1 unless told otherwise,
 * and the tests use c2 for rows that must be left out. A table compares whole trait lists, and a
 * last profile checks the counts.
 */
#include "features/firm/domain/client_profile.h"

#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// An empty sector adds no sector trait, which lets a case look at the other traits alone; the VAT
// flag gives either vat or noVat.
Company companyOf(const char* sector, bool vat)
{
    Company company;
    company.id = "c1";
    company.sector = sector;
    company.isVatRegistered = vat;
    return company;
}

// The start of the number decides the sort of sale in these cases: "POS-" and "KTH-" stand for the
// till, "F-" for an ordinary sale.
Invoice numberedSale(const char* number, InvoiceStatus status = InvoiceStatus::issued, const char* companyId = "c1")
{
    Invoice invoice;
    invoice.companyId = companyId;
    invoice.number = number;
    invoice.status = status;
    return invoice;
}

FiscalDevice device(const char* status, const char* companyId = "c1")
{
    FiscalDevice d;
    d.companyId = companyId;
    d.status = status;
    return d;
}

Employee employee(bool active, const char* companyId = "c1")
{
    Employee e;
    e.companyId = companyId;
    e.isActive = active;
    return e;
}

RentContract lease(bool active, const char* companyId = "c1")
{
    RentContract r;
    r.companyId = companyId;
    r.isActive = active;
    return r;
}

} // namespace

TEST(ClientProfile, TraitsFollowSectorTillVatStaffAndLeases)
{
    using T = ClientTrait;
    Invoice purchase = numberedSale("F-1");
    // Apart from its kind this equals an issued ordinary sale, so counting it by mistake would
    // turn sefOnly into sefTill in the weapons case.
    purchase.kind = InvoiceKind::purchase;
    struct Case {
        const char* name;
        Company company;
        QList<FiscalDevice> devices;
        QList<Employee> employees;
        QList<Invoice> invoices;
        QList<RentContract> leases;
        QList<ClientTrait> traits;
    };
    // The expected lists are compared in order: sector, till, VAT, employees, rent, empty. POS-1
    // with KTH-2 gives sefOnly, and POS-1 with an issued F-3 gives sefTill, but a draft F-2 beside
    // POS-1 leaves sefOnly. A draft still counts as a record, so its company does not get the
    // trait empty.
    const QList<Case> cases {
        {"a pharmacy with nothing yet", companyOf("pharmacy", false), {}, {}, {}, {}, {T::pharmacy, T::noVat, T::empty}},
        {"till sales only", companyOf("", true), {}, {}, {numberedSale("POS-1"), numberedSale("KTH-2")}, {}, {T::sefOnly, T::vat}},
        {"an ordinary sale beside the till", companyOf("", true), {}, {}, {numberedSale("POS-1"), numberedSale("F-3")}, {}, {T::sefTill, T::vat}},
        {"drafts are not issued sales but the company is not empty", companyOf("", true), {}, {},
         {numberedSale("F-1", InvoiceStatus::draft)}, {}, {T::vat}},
        {"an active device without sales", companyOf("rentacar", true), {device("active"), device("pending")}, {}, {}, {},
         {T::rentACar, T::sefOnly, T::vat}},
        {"a till sale beside a draft ordinary sale and a purchase", companyOf("weapons", false), {}, {},
         {numberedSale("POS-1"), numberedSale("F-2", InvoiceStatus::draft), purchase}, {}, {T::weapons, T::sefOnly, T::noVat}},
        {"active staff and an active lease", companyOf("", true), {}, {employee(true), employee(false)}, {}, {lease(false), lease(true)},
         {T::vat, T::employees, T::rent}},
        {"rows of other companies change nothing", companyOf("", false), {device("active", "c2")}, {employee(true, "c2")},
         {numberedSale("POS-1", InvoiceStatus::issued, "c2")}, {lease(true, "c2")}, {T::noVat, T::empty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClientProfile profile = ClientProfile::of(c.company, c.devices, c.employees, c.invoices, c.leases);
        EXPECT_EQ(profile.traits, c.traits);
    }
    // Of three employees two are active, and of two active devices one belongs to c2, so the
    // counts are 2 and 1. The device alone is enough for sefOnly, without any invoice.
    const ClientProfile staffed = ClientProfile::of(companyOf("", true), {device("active"), device("active", "c2")},
                                                    {employee(true), employee(true), employee(false)}, {}, {});
    EXPECT_EQ(staffed.employeeCount, 2);
    EXPECT_EQ(staffed.deviceCount, 1);
    EXPECT_TRUE(staffed.has(ClientTrait::sefOnly));
    EXPECT_FALSE(staffed.has(ClientTrait::empty));
}
