// What one keystroke in the employee directory costs with 5,000 employees: the search and kind
// filter over the list and the net preview of every shown employee for the month.
#include "features/payroll/domain/employee_directory.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Employee> staff5000()
{
    QList<Employee> staff;
    staff.reserve(5'000);
    for (int n = 0; n < 5'000; ++n) {
        Employee employee;
        employee.id = QStringLiteral("e-%1").arg(n);
        employee.companyId = QStringLiteral("co-bench");
        employee.name = QStringLiteral("Punëtori %1 Krasniqi").arg(n);
        employee.position = n % 3 == 0 ? QStringLiteral("Shitës") : QStringLiteral("Magazinier");
        employee.personalNumber = QStringLiteral("%1").arg(1'100'000'000LL + n);
        employee.employmentType = n % 7 == 0 ? EmploymentType::partTime : EmploymentType::fullTime;
        employee.grossSalary = 350 + n % 1'200;
        employee.isPrimaryEmployer = n % 5 != 0;
        staff.append(employee);
    }
    return staff;
}

// One keystroke of the search as it is typed: the iterations go through the prefixes of
// "krasniqi 12" in turn, each one rebuild of the rows, so the figure is the cost of one keystroke.
void BM_EmployeeDirectoryRowsPerKeystrokeOf5000(benchmark::State& state)
{
    const QList<Employee> staff = staff5000();
    const QString typed = QStringLiteral("krasniqi 12");
    qsizetype shown = 0, length = 0;
    for (auto _ : state) {
        const QList<EmployeeRow> rows = directoryRows(staff, typed.left(length), std::nullopt, 10, 2025);
        length = (length + 1) % (typed.size() + 1);
        shown += rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rows"] = double(shown) / double(state.iterations());
}
BENCHMARK(BM_EmployeeDirectoryRowsPerKeystrokeOf5000)->Unit(benchmark::kMillisecond);

} // namespace
