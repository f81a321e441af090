/*
 * Reads employees and payslips from stored rows and writes them back, field by field under
 * matching column names. Required columns identify the record; the others fall back to a default
 * when empty, and writing then stores that default like any other value. Amounts pass through as
 * they are: nothing is recalculated or rounded here, so a payslip keeps the figures it was stored
 * with.
 */
#include "features/payroll/domain/payroll_codecs.h"

#include "core/data/row_reading.h"

namespace merivane {

Employee EmployeeCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    Employee e;
    e.id = r.requiredText("id");
    e.companyId = r.requiredText("company_id");
    // The name is required along with the ids, so an employee without one fails to read rather
    // than appearing blank in lists and payslips.
    e.name = r.requiredText("name");
    e.personalNumber = r.text("personal_number");
    e.position = r.text("position");
    e.grossSalary = r.number("gross_salary");
    // Start and end dates stay unset when the row has none; no date is made up for them.
    e.startDate = r.date("start_date");
    e.endDate = r.date("end_date");
    e.iban = r.text("iban");
    // A row lacking these two flags reads as an active employee whose primary employer is this
    // company, so such a person is still included in payroll.
    e.isPrimaryEmployer = r.boolean("is_primary_employer", true);
    e.isActive = r.boolean("is_active", true);
    e.address = r.text("address");
    e.contractKind = parseContractKind(r.optionalText("contract_kind"));
    e.probation = r.text("probation");
    // These working terms have defaults of their own: a row without them reads as 40 hours a week,
    // a 30-minute break and 20 days of annual leave. The literals apply to reading only, so
    // changing one changes what older rows with gaps mean.
    e.weeklyHours = wholeIntOf(r, "weekly_hours", 40);
    e.workHours = r.text("work_hours", QStringLiteral("08:00–16:00"));
    e.breakMinutes = wholeIntOf(r, "break_minutes", 30);
    e.annualLeaveDays = wholeIntOf(r, "annual_leave_days", 20);
    e.contractSignedOn = r.date("contract_signed_on");
    e.contractPlace = r.text("contract_place");
    e.employmentType = employmentTypeFromName(r.optionalText("employment_type"));
    return e;
}

Row EmployeeCodec::toRow(const Employee& e) const
{
    Row row = Row::object();
    row["id"] = jsonOf(e.id);
    row["company_id"] = jsonOf(e.companyId);
    row["name"] = jsonOf(e.name);
    row["personal_number"] = jsonOf(e.personalNumber);
    row["position"] = jsonOf(e.position);
    row["gross_salary"] = e.grossSalary;
    row["start_date"] = dateOrNull(e.startDate);
    row["end_date"] = dateOrNull(e.endDate);
    row["iban"] = jsonOf(e.iban);
    row["is_primary_employer"] = e.isPrimaryEmployer;
    row["is_active"] = e.isActive;
    row["address"] = jsonOf(e.address);
    // Enums are written as names, so reordering their values does not disturb stored rows;
    // renaming one in toName would.
    row["contract_kind"] = jsonOf(toName(e.contractKind));
    row["probation"] = jsonOf(e.probation);
    row["weekly_hours"] = e.weeklyHours;
    row["work_hours"] = jsonOf(e.workHours);
    row["break_minutes"] = e.breakMinutes;
    row["annual_leave_days"] = e.annualLeaveDays;
    row["contract_signed_on"] = dateOrNull(e.contractSignedOn);
    row["contract_place"] = jsonOf(e.contractPlace);
    row["employment_type"] = jsonOf(toName(e.employmentType));
    return row;
}

Payslip PayslipCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    Payslip p;
    p.id = r.requiredText("id");
    p.companyId = r.requiredText("company_id");
    p.employeeId = r.requiredText("employee_id");
    p.employeeName = r.text("employee_name");
    // Year and month are checked for null before they are read, because a default would silently
    // file the payslip under a wrong month. The other figures may be absent.
    if (r.value("year").is_null())
        r.failAt("year", QStringLiteral("missing"));
    if (r.value("month").is_null())
        r.failAt("month", QStringLiteral("missing"));
    p.year = r.integer("year");
    p.month = r.integer("month");
    p.gross = r.number("gross");
    p.bonus = r.number("bonus");
    p.deductions = r.number("deductions");
    p.pensionEmployee = r.number("pension_employee");
    p.pensionEmployer = r.number("pension_employer");
    p.incomeTax = r.number("income_tax");
    p.net = r.number("net");
    // A row without the flag counts as not posted.
    p.isPosted = r.boolean("is_posted", false);
    return p;
}

Row PayslipCodec::toRow(const Payslip& p) const
{
    Row row = Row::object();
    row["id"] = jsonOf(p.id);
    row["company_id"] = jsonOf(p.companyId);
    row["employee_id"] = jsonOf(p.employeeId);
    row["employee_name"] = jsonOf(p.employeeName);
    // Year and month are stored as separate numbers, not as a date; payrollMonthOf picks a month's
    // payslips by comparing both.
    row["year"] = p.year;
    row["month"] = p.month;
    row["gross"] = p.gross;
    row["bonus"] = p.bonus;
    row["deductions"] = p.deductions;
    row["pension_employee"] = p.pensionEmployee;
    row["pension_employer"] = p.pensionEmployer;
    row["income_tax"] = p.incomeTax;
    row["net"] = p.net;
    row["is_posted"] = p.isPosted;
    return row;
}

} // namespace merivane
