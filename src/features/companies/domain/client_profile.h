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

struct ClientProfile {
    QList<ClientTrait> traits;
    int employeeCount = 0; // active employees
    int deviceCount = 0;   // active fiscal devices

    // The lists may hold rows of many companies; only the company's own rows count.
    static ClientProfile of(const Company& company, const QList<FiscalDevice>& devices, const QList<Employee>& employees,
                            const QList<Invoice>& invoices, const QList<RentContract>& leases);
    bool has(ClientTrait trait) const { return traits.contains(trait); }
    bool operator==(const ClientProfile&) const = default;
};

} // namespace merivane
