// What importing a large employee list costs: a table of 10,000 rows read into employees, and those
// employees joined to 5,000 stored ones (half of the rows are stored people, found by personal
// number or by name; the rest are new).
#include "features/payroll/domain/employee_import.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int rowCount = 10'000;
constexpr int storedCount = 5'000;
const QString company = QStringLiteral("co-bench");

QString personalNumberOf(int n)
{
    return QStringLiteral("%1").arg(1'000'000'000LL + n);
}

QString nameOf(int n)
{
    return QStringLiteral("Punëtori %1 Berisha").arg(n);
}

// Rows 0 to 4,999 are the stored people: even ones with their personal number, odd ones by name
// alone; rows from 5,000 on are new.
ImportedTable tableOf10000()
{
    ImportedTable table;
    table.headers = {"Emri dhe mbiemri", "Numri personal", "Pozita", "Paga bruto", "IBAN", "Data e fillimit"};
    for (int n = 0; n < rowCount; ++n) {
        const bool byName = n < storedCount && n % 2 == 1;
        table.rows.append({nameOf(n), byName ? QString() : personalNumberOf(n), QStringLiteral("Shitës"),
                           QStringLiteral("%1,50 €").arg(400 + n % 900), QStringLiteral("XK05 1212 0123 4567 %1").arg(n % 10'000, 4, 10, QChar(u'0')),
                           QStringLiteral("01.%1.2020").arg(1 + n % 12, 2, 10, QChar(u'0'))});
    }
    return table;
}

QList<Employee> stored5000()
{
    QList<Employee> stored;
    stored.reserve(storedCount);
    for (int n = 0; n < storedCount; ++n) {
        Employee employee;
        employee.id = QStringLiteral("e-%1").arg(n);
        employee.companyId = company;
        employee.name = nameOf(n);
        employee.personalNumber = n % 2 == 1 ? QString() : personalNumberOf(n);
        employee.grossSalary = 400;
        stored.append(employee);
    }
    return stored;
}

void BM_EmployeeImportParses10000Rows(benchmark::State& state)
{
    const ImportedTable table = tableOf10000();
    for (auto _ : state) {
        const EmployeeImport::Result result = EmployeeImport::parse(table, company);
        if (result.employees.size() != rowCount)
            state.SkipWithError("rows were skipped");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_EmployeeImportParses10000Rows)->Unit(benchmark::kMillisecond);

void BM_EmployeeImportMerges10000RowsWith5000Stored(benchmark::State& state)
{
    const QList<Employee> imported = EmployeeImport::parse(tableOf10000(), company).employees;
    const QList<Employee> stored = stored5000();
    for (auto _ : state) {
        const QList<Employee> merged = EmployeeImport::merge(stored, imported);
        if (merged[1].id != QStringLiteral("e-1") || merged[storedCount].id == QStringLiteral("e-0"))
            state.SkipWithError("the rows were not matched as expected");
        benchmark::DoNotOptimize(merged);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_EmployeeImportMerges10000RowsWith5000Stored)->Unit(benchmark::kMillisecond);

} // namespace
