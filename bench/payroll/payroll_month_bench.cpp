// What the payroll page costs for a large company: deriving one month's rows, totals and wage
// figures from 2,000 employees and two years of their payslips, writing that month's bank list,
// and the salary calculator answering from the net 10,000 times.
#include "core/utils/xlsx_writer.h"
#include "features/payroll/domain/payroll_bank_list.h"
#include "features/payroll/domain/payroll_month.h"
#include "features/payroll/domain/salary_breakdown.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The payslips are computed from these same employees, so the two lists must be made together for
// the ids to match.
struct Books {
    QList<Employee> employees;
    QList<Payslip> payslips;
};

// 2,000 employees, every one paid for each month of 2024 and 2025 (48,000 payslips).
const Books& books()
{
    // A function-local static is built once, on the first call. The benchmarks call books() before
    // their timing loops, so making the 48,000 payslips is not measured, and both share the same
    // unchanging data.
    static const Books made = [] {
        Books b;
        for (int n = 0; n < 2'000; ++n) {
            Employee employee;
            employee.id = QStringLiteral("e-%1").arg(n);
            employee.companyId = QStringLiteral("co-bench");
            employee.name = QStringLiteral("Punëtori %1 Berisha").arg(n);
            employee.personalNumber = QStringLiteral("%1").arg(1'100'000'000LL + n);
            employee.iban = QStringLiteral("XK0512120000%1").arg(100'000 + n);
            // Salaries run from 350 to 1,849 and then repeat: employees 0 and 1,500 both earn 350.
            employee.grossSalary = 350 + n % 1'500;
            employee.isPrimaryEmployer = n % 6 != 0;
            b.employees.append(employee);
        }
        // The order is year, then month, then employee, so one month's 2,000 payslips lie next to
        // each other in the list.
        for (int year : {2024, 2025})
            for (int month = 1; month <= 12; ++month)
                for (const Employee& employee : b.employees)
                    b.payslips.append(Payslip::compute(employee, Payslip::idFor(employee.id, year, month), month, year));
        return b;
    }();
    return made;
}

void BM_PayrollMonthOf2000EmployeesWithTwoYears(benchmark::State& state)
{
    const Books& b = books();
    for (auto _ : state) {
        const PayrollMonth month = payrollMonthOf(b.employees, b.payslips, QDate(2025, 11, 1));
        benchmark::DoNotOptimize(month.totals);
    }
    // Items are all the payslips handed in, 48,000 per iteration, not just the 2,000 of November
    // 2025.
    state.SetItemsProcessed(state.iterations() * b.payslips.size());
}
BENCHMARK(BM_PayrollMonthOf2000EmployeesWithTwoYears)->Unit(benchmark::kMillisecond);

void BM_PayrollBankListOf2000(benchmark::State& state)
{
    const Books& b = books();
    // Derived before the loop, so the figure covers only making the sheet and writing the
    // workbook.
    const PayrollMonth month = payrollMonthOf(b.employees, b.payslips, QDate(2025, 11, 1));
    const BankListTexts texts {"Emri i plotë", "Numri personal", "Neto", "Shënim", "Pagat nëntor 2025", "Gjithsej"};
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray file = buildXlsx({bankListSheet(month.rows, b.employees, texts)});
        // Summed over the iterations because SetBytesProcessed expects the total of the whole run,
        // not the size of one file.
        bytes += file.size();
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PayrollBankListOf2000)->Unit(benchmark::kMillisecond);

void BM_SalaryFromNet10000Times(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        // The net runs from 200 to 3,199. As 3,000 is divisible by 4, net and flag repeat
        // together, giving 3,000 distinct inputs, each asked three or four times.
        for (int n = 0; n < 10'000; ++n)
            sum += SalaryBreakdown::fromNet(200 + n % 3'000, n % 4 != 0, QDate(2026, 1, 15)).gross;
        // Using the sum keeps the compiler from dropping the calls whose results feed it.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SalaryFromNet10000Times)->Unit(benchmark::kMillisecond);

} // namespace
