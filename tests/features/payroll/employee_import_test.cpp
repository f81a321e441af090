// Reading an employee list and joining it to the stored employees.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/payroll/domain/employee_import.h"
#include "support/external_readers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;

using merivane::testing::pythonWith;

namespace {

const QString k2 = QStringLiteral("k2");

// A table as a CSV file with ";" reads it, header row first.
ImportedTable csv(const char* text)
{
    return readTable(QByteArray(text), QStringLiteral("punetoret.csv"));
}

QStringList namesOf(const QList<Employee>& employees)
{
    QStringList names;
    for (const Employee& employee : employees)
        names << employee.name;
    return names;
}

// The values are unlike those of a new employee: inactive, secondary, fixed term, 30 hours. A
// merge that reset a field would therefore show in a comparison of the whole employee.
Employee stored(const char* id, const char* name, const char* personalNumber)
{
    Employee employee;
    employee.id = QString::fromUtf8(id);
    employee.companyId = k2;
    employee.name = QString::fromUtf8(name);
    employee.personalNumber = QString::fromUtf8(personalNumber);
    employee.position = QStringLiteral("Shitës");
    employee.grossSalary = 400;
    employee.iban = QStringLiteral("XK050000000000000001");
    employee.startDate = QDateTime(QDate(2018, 4, 2), QTime(0, 0));
    employee.endDate = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    employee.isPrimaryEmployer = false;
    employee.isActive = false;
    employee.contractKind = ContractKind::fixed;
    employee.weeklyHours = 30;
    employee.annualLeaveDays = 24;
    employee.address = QStringLiteral("Rr. Nëna Terezë 5");
    return employee;
}

// The position and IBAN are not set, as for a row without those cells. The "new-" id shows after a
// merge whether a row became a new employee or took over a stored one.
Employee imported(const char* name, const char* personalNumber, double gross = 900)
{
    Employee employee;
    employee.id = QStringLiteral("new-") + QString::fromUtf8(name);
    employee.companyId = k2;
    employee.name = QString::fromUtf8(name);
    employee.personalNumber = QString::fromUtf8(personalNumber);
    employee.grossSalary = gross;
    return employee;
}

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(MERIVANE_PAYROLL_FIXTURES) + u'/' + QString::fromUtf8(name));
    // EXPECT is used because ASSERT cannot return from a function with a result. If the file does
    // not open, the caller gets empty bytes and its own checks fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(EmployeeImport, ReadsARowWithItsCellsCleanedAndTheRestAtTheirDefaults)
{
    // The cells are untidy on purpose: the personal number loses its blanks and hyphen, the salary
    // its grouping dot and euro sign, the IBAN its spaces, and "Ne" makes the employer secondary.
    const EmployeeImport::Result result = EmployeeImport::parse(
        csv("Punetori;Nr. personal;Roli;Bruto;Llogaria bankare;Fillimi;Primar\n"
            "Blerim Hoxha;45 678-901 23;Magazinier;2.345,60 €;XK05 1701 0000 1111 2222;15.09.2023;Ne\n"),
        k2);
    ASSERT_EQ(result.employees.size(), 1);
    EXPECT_EQ(result.skipped, 0);
    const Employee& e = result.employees.first();
    EXPECT_FALSE(e.id.isEmpty());
    EXPECT_EQ(e.companyId, k2);
    EXPECT_EQ(e.name, "Blerim Hoxha");
    EXPECT_EQ(e.personalNumber, "4567890123");
    EXPECT_EQ(e.position, "Magazinier");
    EXPECT_DOUBLE_EQ(e.grossSalary, 2345.6);
    EXPECT_EQ(e.iban, "XK051701000011112222");
    EXPECT_EQ(e.startDate, QDateTime(QDate(2023, 9, 15), QTime(0, 0)));
    EXPECT_FALSE(e.isPrimaryEmployer);
    // Everything the file does not hold is what a new employee gets.
    Employee defaults;
    // The fields that the row does hold are copied over, so the comparison at the end is about the
    // rest: a field the parser filled without a cell for it would make the two differ.
    defaults.id = e.id;
    defaults.companyId = e.companyId;
    defaults.name = e.name;
    defaults.personalNumber = e.personalNumber;
    defaults.position = e.position;
    defaults.grossSalary = e.grossSalary;
    defaults.iban = e.iban;
    defaults.startDate = e.startDate;
    defaults.isPrimaryEmployer = false;
    EXPECT_EQ(e, defaults);
}

TEST(EmployeeImport, OnlyAPlainNoMakesASecondaryEmployer)
{
    const EmployeeImport::Result result = EmployeeImport::parse(
        csv("Emri;Paga;Punëdhënës primar\nA;100;NO\nB;100;0\nC;100;nE\nD;100;jo\nE;100;FALSE\nF;100;yes\nG;100;x\nH;100;\n"
            "I;100;1\n"),
        k2);
    // One character for each employee: the name's letter for a secondary employer, a hyphen for a
    // primary one. Rows A to E say no in some spelling and case, while "yes", "x", an empty cell
    // and "1" all leave the employer primary.
    QString secondary;
    for (const Employee& e : result.employees)
        secondary += e.isPrimaryEmployer ? u'-' : e.name.at(0);
    EXPECT_EQ(secondary, "ABCDE----");
    // Without the column the employer is primary, the same as for an empty cell.
    const auto withoutColumn = EmployeeImport::parse(csv("Emri;Paga\nA;100\n"), k2);
    EXPECT_TRUE(withoutColumn.employees.first().isPrimaryEmployer);
}

TEST(EmployeeImport, FindsTheGrossSalaryButNeverInANetPayColumn)
{
    struct Case {
        const char* name;
        const char* text;
        double gross;
    };
    // Where a net and a gross column both appear, the net holds 500 and the gross 612, so a result
    // of 500 would show that the wrong column was taken.
    const Case cases[] = {
        {"an equal header beats an earlier net-pay header that begins with an alias", "Ime;Plata neto;Bruto plata\nAna;500;612\n", 612},
        {"a net header before the only gross header", "Emri;Paga neto;Paga bruto\nAna;500;612\n", 612},
        {"English net beginning", "Name;Net salary;Gross salary\nAna;500;612\n", 612},
        {"English headers", "Employee;Salary\nAna;700\n", 700},
        {"a header that only begins with an alias", "Emri;Paga mujore\nAna;455\n", 455},
        {"three decimals are rounded to cents", "Emri;Paga bruto\nAna;612,345\n", 612.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = EmployeeImport::parse(csv(c.text), k2);
        ASSERT_EQ(result.employees.size(), 1);
        EXPECT_DOUBLE_EQ(result.employees.first().grossSalary, c.gross);
    }
    // Only a net-pay column: no gross at all, so every row is skipped rather than paid net as gross.
    const auto netOnly = EmployeeImport::parse(csv("Emri;Paga neto\nAna;500\nBeni;600\n"), k2);
    EXPECT_TRUE(netOnly.employees.isEmpty());
    // The rows are counted as skipped, so the loss can be seen in the result and does not pass in
    // silence.
    EXPECT_EQ(netOnly.skipped, 2);
}

TEST(EmployeeImport, SkipsRowsWithoutANameOrAReadableGross)
{
    // Four rows drop out: one without a name, one with an empty salary, one with words for a
    // salary and one with a negative amount. Fisnik stays, with the blanks around the name
    // removed.
    const auto result = EmployeeImport::parse(
        csv("Emri;Paga bruto\nAna;500\n;600\nBeni;\nDea;pa pagë\nEla;-300\n  Fisnik  ;700\n"), k2);
    EXPECT_EQ(namesOf(result.employees), QStringList({"Ana", "Fisnik"}));
    EXPECT_EQ(result.skipped, 4);
}

TEST(EmployeeImport, ReadsAHeaderlessTableByPositionFromItsSecondRow)
{
    // The first row is taken as the header even though it holds a person, so Arben is not
    // imported. From the second row on, the columns mean name, personal number, position, gross,
    // IBAN and start date, and the "jo" in seventh place is ignored.
    const auto result = EmployeeImport::parse(
        csv("Arben Krasniqi;1112223334;Shofer;450;XK05 0000;01.01.2020\n"
            "Drita Berisha;555-666 7778;Kuzhiniere;520,50;XK05 1111;02.03.2021;jo\n"),
        k2);
    ASSERT_EQ(namesOf(result.employees), QStringList({"Drita Berisha"}));
    const Employee& e = result.employees.first();
    EXPECT_EQ(e.personalNumber, "5556667778");
    EXPECT_EQ(e.position, "Kuzhiniere");
    EXPECT_DOUBLE_EQ(e.grossSalary, 520.5);
    EXPECT_EQ(e.iban, "XK051111");
    EXPECT_EQ(e.startDate, QDateTime(QDate(2021, 3, 2), QTime(0, 0)));
    EXPECT_TRUE(e.isPrimaryEmployer) << "a headerless table has no primary-employer column";
}

TEST(EmployeeImport, ANameColumnWithoutAGrossColumnGivesNoEmployee)
{
    // The columns that are recognised do not make up for the missing salary: both rows are skipped
    // instead of giving employees with a gross of zero.
    const auto result = EmployeeImport::parse(csv("Emri;Pozita;IBAN\nAna;Shitëse;XK05\nBeni;Shofer;XK06\n"), k2);
    EXPECT_TRUE(result.employees.isEmpty());
    EXPECT_EQ(result.skipped, 2);
}

TEST(EmployeeImport, MergesByPersonalNumberAndByNameOnlyWhereOneSideHasNone)
{
    // The three stored employees cover the three outcomes: a match by number, a match by name
    // because the number is missing, and a namesake who must not match.
    const QList<Employee> storedList {stored("e1", "Blerim Hoxha", "4567890123"), stored("e2", "Arta Gashi", ""),
                                      stored("e3", "Driton Kelmendi", "1111111111")};
    const QList<Employee> merged = EmployeeImport::merge(
        storedList, {imported("Blerim H.", "4567890123", 950), imported("  ARTA gashi ", ""), imported("Driton Kelmendi", "2222222222"),
                     imported("Luan Berisha", "3333333333"), imported("Luan Berisha", "3333333333")});
    // The result has one employee for each imported row, in file order. Stored employees that no
    // row matches are not in it: Driton with 1111111111 is absent, so the caller must not take the
    // list for the full staff.
    ASSERT_EQ(merged.size(), 5);

    // The same personal number under another name: the stored employee, updated and active again,
    // keeps what the file does not say.
    Employee expected = storedList[0];
    expected.name = "Blerim H.";
    expected.grossSalary = 950;
    expected.isActive = true;
    EXPECT_EQ(merged[0], expected);

    EXPECT_EQ(merged[1].id, "e2") << "no personal number in the file: the name decides, case and outer blanks aside";
    EXPECT_EQ(merged[1].personalNumber, "");
    EXPECT_EQ(merged[1].position, "Shitës") << "an empty cell keeps the stored position";

    EXPECT_EQ(merged[2].id, "new-Driton Kelmendi") << "a namesake with another personal number is another person";
    EXPECT_EQ(merged[3].id, "new-Luan Berisha");
    EXPECT_EQ(merged[4].id, "new-Luan Berisha") << "rows of one file never match each other";
}

TEST(EmployeeImport, ANewPersonalNumberJoinsANamesakeStoredWithoutOne)
{
    // The number is missing on the stored side this time. The name joins the two, the stored id is
    // kept, and the number from the file fills the gap.
    const QList<Employee> merged = EmployeeImport::merge({stored("e2", "Arta Gashi", "")}, {imported("Arta Gashi", "9998887776")});
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].id, "e2");
    EXPECT_EQ(merged[0].personalNumber, "9998887776");
}

TEST(EmployeeImport, ReadsTheListsOtherSpreadsheetProgramsWrite)
{
    // The three files hold the same list, so one set of expectations covers them all. That
    // includes dates and amounts, which a workbook and a CSV file store in different ways.
    for (const char* name : {"employees_openpyxl.xlsx", "employees_libreoffice.xlsx", "employees_libreoffice.csv"}) {
        SCOPED_TRACE(name);
        const auto result = EmployeeImport::parse(readTable(fixture(name), QString::fromUtf8(name)), k2);
        ASSERT_EQ(namesOf(result.employees), QStringList({"Valbona Morina", "Gëzim Rexhepi", "Ërmira Shala"}));
        EXPECT_EQ(result.skipped, 2);
        const Employee& first = result.employees[0];
        EXPECT_EQ(first.personalNumber, "1234567890");
        EXPECT_DOUBLE_EQ(first.grossSalary, 1234.5);
        EXPECT_EQ(first.iban, "XK051212012345678906");
        EXPECT_EQ(first.startDate, QDateTime(QDate(2021, 3, 1), QTime(0, 0)));
        EXPECT_TRUE(first.isPrimaryEmployer);
        const Employee& second = result.employees[1];
        EXPECT_EQ(second.personalNumber, "1122334455");
        EXPECT_DOUBLE_EQ(second.grossSalary, 480);
        EXPECT_EQ(second.startDate, QDateTime(QDate(2019, 11, 15), QTime(0, 0)));
        EXPECT_FALSE(second.isPrimaryEmployer);
        // The third employee's amount has to come out in whole cents from each of the files.
        EXPECT_DOUBLE_EQ(result.employees[2].grossSalary, 612.35);
    }
}

TEST(EmployeeImport, TheTemplateReadsBackAsOneEmployee)
{
    const QByteArray bytes = buildXlsx({EmployeeImport::templateSheet()});
    // The template goes through the same reader and parser as a user's file, so a heading that the
    // parser no longer recognises would fail here.
    const auto result = EmployeeImport::parse(readTable(bytes, EmployeeImport::templateName() + ".xlsx"), k2);
    ASSERT_EQ(result.employees.size(), 1);
    EXPECT_EQ(result.skipped, 0);
    const Employee& e = result.employees.first();
    EXPECT_EQ(e.position, "Menaxhere");
    EXPECT_DOUBLE_EQ(e.grossSalary, 850);
    // The example number and IBAN are checked by length: ten digits, and the twenty characters of
    // a Kosovo IBAN.
    EXPECT_EQ(e.personalNumber.size(), 10);
    EXPECT_TRUE(e.iban.startsWith("XK"));
    EXPECT_EQ(e.iban.size(), 20);
    EXPECT_EQ(e.startDate, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));

    const QString python = pythonWith("openpyxl");
    // The reading back above needs no Python, so it is tested on every machine; the rest checks
    // the workbook with a different reader.
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    // The directory and the workbook in it are removed when this object goes out of scope, so it
    // must outlive the Python process.
    QTemporaryDir dir;
    const QString path = dir.filePath(EmployeeImport::templateName() + ".xlsx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before the process starts, because buffered bytes may not be on disk until then and
    // Python would open an incomplete file.
    file.close();
    // Prints the sheet title, the values of the first row and the widths of the columns that have
    // a custom one, as a JSON object on standard output.
    const char* script = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"name": ws.title, "heads": [c.value for c in ws[1]],
                  "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}}))
)";
    QProcess process;
    // With -c, the argument after the script becomes sys.argv[1], so the path needs no quoting
    // inside the script.
    process.start(python, {"-c", script, path});
    // Waits up to a minute; a script error gives a non-zero exit code, and the message then
    // carries what Python wrote to its error output.
    ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(out["name"].toString(), "Punetoret");
    // An array compares in order, so this fixes the sequence of the headings as well as their
    // wording.
    EXPECT_EQ(out["heads"].toArray(),
              (QJsonArray {"Emri dhe mbiemri", "Numri personal", "Pozita", "Paga bruto", "IBAN", "Data e fillimit"}));
    // The widths are keyed by column letter and the whole object is compared, so a missing or
    // additional custom width fails too.
    EXPECT_EQ(out["widths"].toObject(), (QJsonObject {{"A", 26.0}, {"B", 16.0}, {"C", 20.0}, {"D", 12.0}, {"E", 28.0}, {"F", 14.0}}));
}
