/*
 * Checks the sheet a bank gets for paying salaries, from payroll rows to the finished spreadsheet.
 * Employees and stored payslips go through payrollMonthOf, and bankListSheet turns the resulting
 * rows into typed cells, looking up personal numbers and accounts in the employee list passed
 * beside them. One test also writes the sheet as a workbook and reads it back, which covers the
 * number cells as a reader sees them.
 */
#include "core/utils/table_reader.h"
#include "features/payroll/domain/payroll_bank_list.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The id ends both the personal number and the account, so a cell shows whose data it holds: id 2
// gives 123456782.
Employee employee(const char* id, const char* name, double gross, bool active = true)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.personalNumber = QStringLiteral("12345678%1").arg(id);
    e.iban = QStringLiteral("XK05121200000000%1").arg(id);
    e.grossSalary = gross;
    e.isActive = active;
    return e;
}

// These are the translated texts. The headings "Nr." and "IBAN" and the sheet name are not among
// them, yet the test expects them, so they are the same in each language.
const BankListTexts english {"Full name", "Personal number", "Net", "Note", "Payroll November 2025", "Total"};

} // namespace

TEST(PayrollBankList, ListsEveryRowThenTheTotalOfTheNets)
{
    const QList<Employee> employees {employee("1", "Cena", 1500), employee("2", "Arta", 700), employee("3", "Besa", 350)};
    const PayrollMonth month = payrollMonthOf(employees, {}, QDate(2025, 11, 1));
    const XlsxSheet sheet = bankListSheet(month.rows, employees, english);

    EXPECT_EQ(sheet.name, "Pagat");
    EXPECT_EQ(sheet.headerRows, 1);
    EXPECT_TRUE(sheet.merges.isEmpty());
    EXPECT_EQ(sheet.colWidths, (QMap<int, double> {{1, 6}, {2, 28}, {3, 14}, {4, 26}, {5, 12}, {6, 22}}));
    // One header, three employees and the total. The people come out by name, Arta, Besa, Cena,
    // although they went in as Cena, Arta, Besa.
    ASSERT_EQ(sheet.rows.size(), 5);
    EXPECT_EQ(sheet.rows[0], (XlsxRow {QString("Nr."), QString("Full name"), QString("Personal number"), QString("IBAN"), QString("Net"),
                                       QString("Note")}));
    EXPECT_EQ(sheet.rows[1], (XlsxRow {qint64(1), QString("Arta"), QString("123456782"), QString("XK051212000000002"), 627.5,
                                       QString("Payroll November 2025")}));
    EXPECT_EQ(std::get<qint64>(sheet.rows[3][0]), 3);
    EXPECT_EQ(std::get<QString>(sheet.rows[3][1]), "Cena");
    // Cells compare by type as well as by value: the running number is an integer, the net a
    // double, and the first cell of the total is truly empty while its other blanks are empty
    // texts. Arta's 627.5 and the other two nets, 1637.4 together, make 2264.9.
    EXPECT_EQ(sheet.rows[4], (XlsxRow {std::monostate(), QString("Total"), QString(), QString(), 2264.9, QString()}));

    // Read back as a spreadsheet program would: numbers stay numbers, the total sums the column.
    const ImportedTable table = readTable(buildXlsx({sheet}), QStringLiteral("Pagat-banke-2025-11.xlsx"));
    // The reader takes the header off, so five sheet rows become four and the total sits at index
    // 3.
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[0][0], "1");
    EXPECT_EQ(table.rows[3][4], "2264.9");
}

TEST(PayrollBankList, TakesAccountsFromEveryEmployeeOfTheCompany)
{
    // A payslip of someone who has since left must still be payable: his IBAN comes from the full
    // list, not only from the active employees the page shows.
    const Employee left = employee("9", "Dritë", 600, false);
    Payslip stored = Payslip::compute(left, Payslip::idFor("9", 2025, 11), 11, 2025);
    const PayrollMonth month = payrollMonthOf({left}, {stored}, QDate(2025, 11, 1));
    // Nobody is active, so the one row in this month comes from the stored payslip.
    ASSERT_TRUE(month.activeEmployees.isEmpty());

    const XlsxSheet withAll = bankListSheet(month.rows, {left}, english);
    EXPECT_EQ(std::get<QString>(withAll.rows[1][3]), "XK051212000000009");
    const XlsxSheet unknown = bankListSheet(month.rows, {}, english);
    EXPECT_EQ(std::get<QString>(unknown.rows[1][2]), QString()) << "no employee: the cells stay empty";
    EXPECT_EQ(std::get<QString>(unknown.rows[1][3]), QString());
}

TEST(PayrollBankList, NamesTheFileByYearAndTwoDigitMonth)
{
    // A month below ten gets a leading zero, so March is 03 and the names sort by date.
    EXPECT_EQ(bankListName(QDate(2025, 3, 1)), "Pagat-banke-2025-03");
    EXPECT_EQ(bankListName(QDate(2025, 11, 1)), "Pagat-banke-2025-11");
}
