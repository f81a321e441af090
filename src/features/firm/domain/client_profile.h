#pragma once
// ClientProfile: what a client company is and does, in a few traits that the office shows beside
// each client (sector, fiscal till use, VAT, employees, leases, or nothing recorded yet).
#include <QList>

namespace merivane {

struct Company;
struct Employee;
struct FiscalDevice;
struct Invoice;
struct RentContract;

enum class ClientTrait { sefTill, sefOnly, pharmacy, weapons, rentACar, vat, noVat, employees, rent, empty };

// What a profile reads of one client's rows: a few counts, gathered row by row, so that an office
// of thousands of clients never keeps a copy of every client's rows to make their profiles.
struct ClientActivity {
    int invoices = 0;
    int issuedSales = 0; // sales that are not drafts
    int tillSales = 0;   // of those, the ones rung up on the fiscal till
    int openInvoices = 0; // issued or partly paid with something still owed
    int activeEmployees = 0;
    int activeDevices = 0;
    bool hasActiveLease = false;

    void add(const Invoice& invoice);
    void add(const Employee& employee);
    void add(const FiscalDevice& device);
    void add(const RentContract& lease);
    bool operator==(const ClientActivity&) const = default;
};

struct ClientProfile {
    QList<ClientTrait> traits;
    int employeeCount = 0; // active employees
    int deviceCount = 0;   // active fiscal devices

    // The lists may hold rows of many companies; only the company's own rows count.
    static ClientProfile of(const Company& company, const QList<FiscalDevice>& devices, const QList<Employee>& employees,
                            const QList<Invoice>& invoices, const QList<RentContract>& leases);
    // From the client's own activity already gathered.
    static ClientProfile of(const Company& company, const ClientActivity& activity);
    bool has(ClientTrait trait) const { return traits.contains(trait); }
    bool operator==(const ClientProfile&) const = default;
};

} // namespace merivane
