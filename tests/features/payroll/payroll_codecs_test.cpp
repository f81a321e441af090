/*
 * Checks how employees and payslips are read from stored rows and written back. Full objects go
 * out to a row and must return equal, short rows show which columns have defaults, and broken rows
 * must throw a CodecError that names the column at fault. Enum texts that are not recognised are
 * no error: they fall back to the default value.
 */
#include "features/payroll/domain/payroll_codecs.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(PayrollCodecs, AnEmployeeRowWithOnlyItsKeysReadsTheDefaults)
{
    const Employee e = EmployeeCodec().fromRow(Row::parse(R"({"id":"e1","company_id":"c1","name":"Arta"})"));
    Employee expected;
    expected.id = QStringLiteral("e1");
    expected.companyId = QStringLiteral("c1");
    expected.name = QStringLiteral("Arta");
    // Comparing whole objects ties the codec's defaults to those of a fresh Employee; if one side
    // changes alone, this fails. The checks below then fix the actual values.
    EXPECT_EQ(e, expected);
    EXPECT_TRUE(e.isActive && e.isPrimaryEmployer);
    EXPECT_EQ(e.workHours, QStringLiteral("08:00\u201316:00"));
    EXPECT_EQ(e.weeklyHours, 40);
    EXPECT_EQ(e.breakMinutes, 30);
    EXPECT_EQ(e.annualLeaveDays, 20);
}

TEST(PayrollCodecs, EmployeeColumnsAreReadExactly)
{
    struct Case {
        const char* name;
        const char* columns;
        std::function<void(const Employee&)> check;
    };
    // Each case adds one column to a row that is otherwise minimal. 37.5 hours become 37, and an
    // empty work time is kept, since the default applies to a missing column and not to an empty
    // one. Enum names are matched exactly, so "PART_TIME" is unknown and reads as full time.
    for (const Case& c : {
             Case {"hours cut toward zero", R"("weekly_hours":37.5)", [](const Employee& e) { EXPECT_EQ(e.weeklyHours, 37); }},
             Case {"an empty work time stays empty", R"("work_hours":"")", [](const Employee& e) { EXPECT_EQ(e.workHours, QString()); }},
             Case {"part time", R"("employment_type":"part_time")",
                   [](const Employee& e) { EXPECT_EQ(e.employmentType, EmploymentType::partTime); }},
             Case {"types match letter case", R"("employment_type":"PART_TIME")",
                   [](const Employee& e) { EXPECT_EQ(e.employmentType, EmploymentType::fullTime); }},
             Case {"intern", R"("employment_type":"intern")", [](const Employee& e) { EXPECT_EQ(e.employmentType, EmploymentType::intern); }},
             Case {"fixed term", R"("contract_kind":"fixed")", [](const Employee& e) { EXPECT_EQ(e.contractKind, ContractKind::fixed); }},
             Case {"kinds match letter case", R"("contract_kind":"Fixed")",
                   [](const Employee& e) { EXPECT_EQ(e.contractKind, ContractKind::indefinite); }},
             Case {"a UTC start is a local moment", R"("start_date":"2024-02-29T23:00:00Z")",
                   [](const Employee& e) {
                       // The moment is converted and not cut to its date: 23:00 UTC on 29 February
                       // is already 1 March in a zone one hour ahead.
                       EXPECT_EQ(e.startDate, QDateTime(QDate(2024, 2, 29), QTime(23, 0), Qt::UTC).toLocalTime());
                   }},
         }) {
        SCOPED_TRACE(c.name);
        // The fragment is pasted after the three required keys, so it must be a bare JSON member
        // without a comma of its own.
        c.check(EmployeeCodec().fromRow(Row::parse(std::string(R"({"id":"e1","company_id":"c1","name":"Arta",)") + c.columns + "}")));
    }
}

TEST(PayrollCodecs, AnEmployeeTravelsBothWaysWithEveryColumn)
{
    Employee e;
    e.id = QStringLiteral("e1");
    e.companyId = QStringLiteral("c1");
    e.name = QStringLiteral("Arta");
    e.personalNumber = QStringLiteral("1234567890");
    e.position = QStringLiteral("Kamariere");
    e.grossSalary = 612.35;
    e.startDate = QDateTime(QDate(2023, 4, 1), QTime(0, 0));
    e.iban = QStringLiteral("XK051212012345678906");
    // The values differ from the defaults where it matters, here and in the hours, contract and
    // employment type; a column lost on the way would otherwise come back as its default and go
    // unnoticed.
    e.isPrimaryEmployer = false;
    e.contractKind = ContractKind::fixed;
    e.weeklyHours = 20;
    e.employmentType = EmploymentType::partTime;
    const Row row = EmployeeCodec().toRow(e);
    // Unset fields are written too, as null like the end date, so the number of columns does not
    // depend on what is filled in.
    EXPECT_EQ(row.size(), 21u);
    EXPECT_EQ(row["start_date"], "2023-04-01");
    EXPECT_TRUE(row["end_date"].is_null());
    EXPECT_EQ(row["contract_kind"], "fixed");
    EXPECT_EQ(row["employment_type"], "part_time");
    // The first and last keys check that the row keeps its column order and is not sorted by name.
    EXPECT_EQ(row.begin().key(), "id");
    EXPECT_EQ((--row.end()).key(), "employment_type");
    EXPECT_EQ(EmployeeCodec().fromRow(row), e);
}

TEST(PayrollCodecs, PayslipRowsTravelBothWaysAndReadTheirDefaults)
{
    Payslip p;
    p.id = QStringLiteral("ps-e1-2025-3");
    p.companyId = QStringLiteral("c1");
    p.employeeId = QStringLiteral("e1");
    p.employeeName = QStringLiteral("Arta");
    p.year = 2025;
    p.month = 3;
    p.gross = 850;
    p.pensionEmployee = p.pensionEmployer = 42.5;
    p.incomeTax = 51.75;
    // 850 - 42.5 - 51.75 = 755.75: the employer's pension share is stored beside the employee's
    // but does not reduce the net. The codec carries these amounts as they are.
    p.net = 755.75;
    p.isPosted = true;
    const Row row = PayslipCodec().toRow(p);
    // Whole amounts are written with a decimal point, 850.0 and 0.0, while the year and month stay
    // integers.
    EXPECT_EQ(row.dump(), R"({"id":"ps-e1-2025-3","company_id":"c1","employee_id":"e1","employee_name":"Arta","year":2025,)"
                          R"("month":3,"gross":850.0,"bonus":0.0,"deductions":0.0,"pension_employee":42.5,)"
                          R"("pension_employer":42.5,"income_tax":51.75,"net":755.75,"is_posted":true})");
    EXPECT_EQ(PayslipCodec().fromRow(row), p);

    // Just the ids, year and month are given; the name, the amounts and the posted flag may be
    // missing.
    const Payslip bare = PayslipCodec().fromRow(Row::parse(R"({"id":"p","company_id":"c1","employee_id":"e1","year":2025,"month":3})"));
    EXPECT_FALSE(bare.isPosted);
    EXPECT_EQ(bare.employeeName, QString());
    EXPECT_EQ(bare.net, 0);
}

TEST(PayrollCodecs, MissingKeysAndValuesOfAnotherTypeFailTheRead)
{
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* column;
    };
    // These return a function that reads later, so the exception arises inside the try block of
    // the loop and not while the table is being built. The captured pointers refer to string
    // literals, which outlive the closures.
    const auto employee = [](const char* json) { return [json] { EmployeeCodec().fromRow(Row::parse(json)); }; };
    const auto payslip = [](const char* json) { return [json] { PayslipCodec().fromRow(Row::parse(json)); }; };
    for (const Case& c : {
             Case {"employee without a name", employee(R"({"id":"e1","company_id":"c1"})"), "name"},
             Case {"text salary", employee(R"({"id":"e1","company_id":"c1","name":"A","gross_salary":"850"})"), "gross_salary"},
             Case {"number as a flag", employee(R"({"id":"e1","company_id":"c1","name":"A","is_active":1})"), "is_active"},
             Case {"payslip without a month", payslip(R"({"id":"p","company_id":"c1","employee_id":"e1","year":2025})"), "month"},
             Case {"payslip without its employee", payslip(R"({"id":"p","company_id":"c1","year":2025,"month":3})"), "employee_id"},
         }) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read a broken row";
        } catch (const CodecError& e) {
            // Naming the column matters as much as throwing. Text is not turned into a number, and
            // 1 is not accepted as true.
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}
