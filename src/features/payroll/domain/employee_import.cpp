#include "features/payroll/domain/employee_import.h"

#include "core/utils/formats.h"

#include <QHash>


namespace merivane {

namespace {

const QList<QString>& grossAliases()
{
    static const QList<QString> list = aliasesOf({"paga bruto", "bruto", "gross", "bruto plata", "paga", "salary", "plata"});
    return list;
}

// Where each column sits when the table has no name header: the template's order.
enum Position { namePos, personalNumberPos, positionPos, grossPos, ibanPos, startPos };

struct Columns {
    std::optional<int> name;
    std::optional<int> personalNumber;
    std::optional<int> position;
    std::optional<int> gross;
    std::optional<int> iban;
    std::optional<int> start;
    std::optional<int> primary;
};

// A net-pay header ("Paga neto", "Net salary") would pass the prefix rule of "paga" or "plata";
// the gross salary is never read from it.
bool isNetPayHeader(const QString& folded)
{
    return folded.contains(QStringLiteral("neto")) || folded.startsWith(QStringLiteral("net"));
}

// The gross salary column: a header equal to an alias wins over one that only begins with one
// (or is the beginning of one), so "Plata neto; Bruto plata" reads "Bruto plata".
std::optional<int> grossColumnOf(const ImportedTable& table)
{
    QList<QString> folded;
    for (const QString& alias : grossAliases())
        folded.append(ImportedTable::fold(alias));
    QList<QString> headers;
    for (const QString& header : table.headers) {
        const QString h = ImportedTable::fold(header);
        headers.append(h.isEmpty() || isNetPayHeader(h) ? QString() : h);
    }
    for (int i = 0; i < headers.size(); ++i)
        if (!headers[i].isEmpty() && folded.contains(headers[i]))
            return i;
    for (int i = 0; i < headers.size(); ++i) {
        const QString& header = headers[i];
        if (header.isEmpty())
            continue;
        for (const QString& alias : folded)
            if (header.startsWith(alias) || (header.size() >= 4 && alias.startsWith(header)))
                return i;
    }
    return std::nullopt;
}

Columns columnsOf(const ImportedTable& table)
{
    Columns columns;
    columns.name = table.column(aliasesOf({"emri", "emri dhe mbiemri", "name", "ime", "punetori", "employee", "ime i prezime"}));
    if (!columns.name)
        return {namePos, personalNumberPos, positionPos, grossPos, ibanPos, startPos, std::nullopt};
    columns.personalNumber = table.column(
        aliasesOf({"numri personal", "nr personal", "personal number", "jmbg", "licni broj", "nr. personal"}));
    columns.position = table.column(aliasesOf({"pozita", "position", "pozicija", "roli", "vendi i punes"}));
    columns.gross = grossColumnOf(table);
    columns.iban = table.column(aliasesOf({"iban", "llogaria bankare", "racun", "bank account"}));
    columns.start = table.column(aliasesOf({"data e fillimit", "fillimi", "start date", "start", "pocetak", "datum pocetka"}));
    columns.primary = table.column(aliasesOf({"punedhenes primar", "primar", "primary employer", "primary"}));
    return columns;
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar ch : text)
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    return digits;
}

// Empty, or anything but a plain no, is the primary employer.
bool isPrimaryEmployer(const QString& cell)
{
    static const QList<QString> no {QStringLiteral("jo"), QStringLiteral("no"), QStringLiteral("ne"), QStringLiteral("0"),
                                    QStringLiteral("false")};
    return !no.contains(cell.toLower());
}

// The salary as the payroll uses it, in cents: a third decimal could never balance an entry. A
// negative salary is a slip in the file, not a salary.
std::optional<double> grossOf(const QString& cell)
{
    const std::optional<double> value = parseImportedNumber(cell);
    if (!value || *value < 0)
        return std::nullopt;
    return cents(*value);
}

// The stored employee updated from the file: the file's name and salary, its other cells where
// they are filled, active again; everything the file does not hold (contract, primary employer,
// end date) stays as stored.
Employee mergedInto(const Employee& stored, const Employee& imported)
{
    Employee merged = stored;
    merged.name = imported.name;
    merged.grossSalary = imported.grossSalary;
    if (!imported.personalNumber.isEmpty())
        merged.personalNumber = imported.personalNumber;
    if (!imported.position.isEmpty())
        merged.position = imported.position;
    if (!imported.iban.isEmpty())
        merged.iban = imported.iban;
    if (imported.startDate)
        merged.startDate = imported.startDate;
    merged.isActive = true;
    return merged;
}

} // namespace

EmployeeImport::Result EmployeeImport::parse(const ImportedTable& table, const QString& companyId)
{
    const Columns columns = columnsOf(table);
    Result result;
    for (const QList<QString>& row : table.rows) {
        const QString name = cellAt(row, columns.name);
        const std::optional<double> gross = grossOf(cellAt(row, columns.gross));
        if (name.isEmpty() || !gross) {
            ++result.skipped;
            continue;
        }
        Employee employee;
        employee.id = newId();
        employee.companyId = companyId;
        employee.name = name;
        employee.personalNumber = digitsOf(cellAt(row, columns.personalNumber));
        employee.position = cellAt(row, columns.position);
        employee.grossSalary = *gross;
        if (const std::optional<QDate> start = parseImportedDate(cellAt(row, columns.start)))
            employee.startDate = localMidnight(*start);
        employee.iban = cellAt(row, columns.iban).remove(u' ');
        employee.isPrimaryEmployer = isPrimaryEmployer(cellAt(row, columns.primary));
        result.employees.append(employee);
    }
    return result;
}

// Both lookups are indexes built once, so a file of thousands of rows against thousands of stored
// employees stays linear.
QList<Employee> EmployeeImport::merge(const QList<Employee>& stored, const QList<Employee>& imported)
{
    QHash<QString, qsizetype> byNumber;
    QHash<QString, qsizetype> byName;
    QHash<QString, qsizetype> byNameWithoutNumber;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const Employee& employee = stored[i];
        const QString key = importedNameKey(employee.name);
        if (!employee.personalNumber.isEmpty() && !byNumber.contains(employee.personalNumber))
            byNumber.insert(employee.personalNumber, i);
        if (!byName.contains(key))
            byName.insert(key, i);
        if (employee.personalNumber.isEmpty() && !byNameWithoutNumber.contains(key))
            byNameWithoutNumber.insert(key, i);
    }
    QList<Employee> result;
    result.reserve(imported.size());
    for (const Employee& employee : imported) {
        std::optional<qsizetype> match;
        if (!employee.personalNumber.isEmpty()) {
            if (const auto found = byNumber.constFind(employee.personalNumber); found != byNumber.cend())
                match = *found;
        }
        if (!match) {
            // Two people may share a name; only a side without a personal number lets the name decide.
            const QHash<QString, qsizetype>& names = employee.personalNumber.isEmpty() ? byName : byNameWithoutNumber;
            if (const auto found = names.constFind(importedNameKey(employee.name)); found != names.cend())
                match = *found;
        }
        result.append(match ? mergedInto(stored[*match], employee) : employee);
    }
    return result;
}

XlsxSheet EmployeeImport::templateSheet()
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Punetoret");
    sheet.headerRows = 1;
    sheet.rows = {
        {QStringLiteral("Emri dhe mbiemri"), QStringLiteral("Numri personal"), QStringLiteral("Pozita"), QStringLiteral("Paga bruto"),
         QStringLiteral("IBAN"), QStringLiteral("Data e fillimit")},
        {QStringLiteral("Arta Krasniqi"), QStringLiteral("1234567890"), QStringLiteral("Menaxhere"), qint64(850),
         QStringLiteral("XK051212012345678906"), QStringLiteral("01.02.2024")},
    };
    sheet.colWidths = {{1, 26}, {2, 16}, {3, 20}, {4, 12}, {5, 28}, {6, 14}};
    return sheet;
}

} // namespace merivane
