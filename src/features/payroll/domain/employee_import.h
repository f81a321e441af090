#pragma once
// EmployeeImport: a company's employee list brought in as a spreadsheet or CSV file, how each
// imported employee joins the stored ones, and the template workbook offered for it.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/payroll/domain/employee.h"

#include <QList>
#include <QString>

namespace merivane {

class EmployeeImport {
public:
    struct Result {
        QList<Employee> employees; // new employees of the company, in row order
        int skipped = 0;           // rows without a name or a readable gross salary

        bool operator==(const Result&) const = default;
    };

    // One employee per data row. Columns are found by their headers in Albanian, English or
    // Serbian; without a name header every column is taken by its place in the template. A table
    // whose name column is found but no gross salary column gives no employee. Never fails on a cell.
    static Result parse(const ImportedTable& table, const QString& companyId);

    // What each imported employee is stored as, in order: merged into the stored employee it stands
    // for (the same personal number; else the same name, only where one of the two has no personal
    // number), or as it is. Imported rows never match each other, so the same new person twice is
    // two employees.
    static QList<Employee> merge(const QList<Employee>& stored, const QList<Employee>& imported);

    // The template: one sheet "Punetoret" with the headers the parser finds and one sample row.
    static XlsxSheet templateSheet();
    static QString templateName() { return QStringLiteral("Punetoret-shablloni"); }
};

} // namespace merivane
