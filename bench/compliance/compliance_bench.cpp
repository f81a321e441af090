// What one run of the book checks costs on a large company: 100,000 invoices of 10 lines (sales
// and purchases, some paid in cash), 5,000 partners, 50,000 journal entries of 4 lines, 2,000
// assets and 500 employees. The company dashboard runs the checks twice per build.
#include "features/compliance/domain/compliance_checks.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Fills its lists from the loop index alone, so each run of the program checks the same books. The
// different moduli mix the cases, and payslips stays empty, so the 500 employees have none.
struct LargeBooks {
    QList<FixedAsset> assets;
    Company company;
    QList<Employee> employees;
    QList<Invoice> invoices;
    QList<JournalEntry> journal;
    QList<Partner> partners;
    QList<Payslip> payslips;
    // A fixed clock keeps date-based checks from shifting with the day the benchmark runs. The
    // invoice dates below run from 1 January 2025 to 1 December 2026, all before it.
    QDateTime now {QDate(2026, 12, 14), QTime(10, 0)};

    LargeBooks()
    {
        company.id = "c1";
        company.nui = "811111111";
        company.fiscalNumber = "600000001";
        company.isVatRegistered = false; // every VAT rule and the turnover window run
        company.sector = "pharmacy";
        for (int n = 0; n < 5'000; ++n) {
            Partner partner;
            partner.id = QStringLiteral("p-%1").arg(n);
            partner.name = QStringLiteral("Partner %1").arg(n);
            partner.country = n % 10 == 0 ? QStringLiteral("Shqipëri") : QStringLiteral("Kosovë");
            // Seven and ten share no factor, so this flag and the country combine in every way:
            // partner 70 has both, 10 only the country, 7 only the flag, 1 neither.
            partner.isIndividual = n % 7 == 0;
            partners.append(partner);
        }
        invoices.reserve(100'000);
        for (int n = 0; n < 100'000; ++n) {
            Invoice invoice;
            invoice.id = QStringLiteral("i-%1").arg(n);
            invoice.kind = n % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
            // Every fiftieth invoice takes its successor's number, which makes both a duplicate
            // and a gap: invoices 100 and 101 are both sales numbered S-101, and no invoice is
            // S-100.
            invoice.number = QStringLiteral("S-%1").arg(n + (n % 50 == 0 ? 1 : 0));
            invoice.supplierNumber = invoice.kind == InvoiceKind::purchase ? QStringLiteral("F-%1").arg(n % 40'000) : QString();
            // The modulus must not exceed the number of partners made above, or some ids would
            // match no partner. Each partner gets 20 invoices.
            invoice.partnerId = QStringLiteral("p-%1").arg(n % 5'000);
            invoice.partnerName = QStringLiteral("Partner %1").arg(n % 5'000);
            invoice.date = QDateTime(QDate(2025, 1, 1).addDays(n % 700), QTime(9, 0));
            invoice.status = InvoiceStatus::issued;
            for (int l = 0; l < 10; ++l) {
                InvoiceLine line;
                line.quantity = 1 + l;
                line.unitPrice = 3.5 + (n % 17);
                line.vatRate = l % 2 ? VatRate::standard : VatRate::exempt;
                line.account = l == 0 ? QStringLiteral("5750") : QStringLiteral("5500");
                // Only the second line can expire. Against the fixed clock, remainders 0 to 346
                // are past their date, 347 falls on 14 December 2026 itself, and the rest lie
                // ahead.
                if (l == 1)
                    line.expiryDate = QDate(2026, 1, 1).addDays(n % 500);
                invoice.lines.append(line);
            }
            if (n % 5 == 0)
                invoice.payments.append(Payment {QString(), invoice.date, 350.0 + n % 100, QStringLiteral("cash"), std::nullopt, QString()});
            invoices.append(invoice);
        }
        for (int n = 0; n < 50'000; ++n) {
            JournalEntry entry;
            entry.description = QStringLiteral("Entry %1").arg(n);
            const double amount = 10.0 + n % 300;
            // Both sides add up to twice the amount, except that every thousandth entry is a cent
            // apart: entry 1000 has 220 against 220.01.
            entry.lines = {JournalLine {"5500", amount, 0, {}, {}}, JournalLine {"5300", amount, 0, {}, {}},
                           JournalLine {"2000", 0, amount, {}, {}}, JournalLine {"1000", 0, amount + (n % 1000 == 0 ? 0.01 : 0.0), {}, {}}};
            journal.append(entry);
        }
        for (int n = 0; n < 2'000; ++n) {
            FixedAsset asset;
            asset.id = QStringLiteral("a-%1").arg(n);
            asset.name = QStringLiteral("Asset %1").arg(n);
            asset.cost = 1000 + n;
            asset.purchaseDate = QDate(2024, 1, 1).addDays(n % 600);
            assets.append(asset);
        }
        for (int n = 0; n < 500; ++n) {
            Employee employee;
            employee.name = QStringLiteral("Employee %1").arg(n);
            employee.grossSalary = 400 + n;
            employees.append(employee);
        }
    }
};

void BM_ComplianceChecksOnALargeCompany(benchmark::State& state)
{
    // Static, so the books are built once even when the library calls this function again to
    // settle its iteration count; building them is not timed.
    static const LargeBooks books;
    for (auto _ : state) {
        const auto issues = ComplianceChecks::run(books.assets, books.company, books.employees, books.invoices, books.journal,
                                                  books.partners, books.payslips, {}, {}, books.now);
        benchmark::DoNotOptimize(issues.size());
    }
}
BENCHMARK(BM_ComplianceChecksOnALargeCompany)->Unit(benchmark::kMillisecond);

} // namespace
