/*
 * Turns a row of leave data into a LeaveRequest and back. The two directions name the same columns
 * one by one, so a column added or renamed in one has to be changed in the other. Reading puts
 * defaults in the gaps and writing stores every field, so a row read with gaps is written back
 * with those defaults filled in.
 */
#include "features/payroll/domain/leave_codec.h"

#include "core/data/row_reading.h"

namespace merivane {

LeaveRequest LeaveCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    LeaveRequest l;
    l.id = r.requiredText("id");
    l.companyId = r.requiredText("company_id");
    l.employeeId = r.requiredText("employee_id");
    l.employeeName = r.text("employee_name");
    l.kind = parseLeaveKind(r.optionalText("kind"));
    l.from = r.requiredDate("from_date");
    l.to = r.requiredDate("to_date");
    l.days = wholeIntOf(r, "days", 1);
    l.status = parseLeaveStatus(r.optionalText("status"));
    l.note = r.text("note");
    l.decisionNote = r.text("decision_note");
    // Reads l.from, so it must come after the from_date line: a leave from 3 March without this
    // column counts as requested on 3 March.
    l.requestedOn = r.date("requested_on").value_or(l.from);
    l.decidedOn = r.date("decided_on");
    return l;
}

Row LeaveCodec::toRow(const LeaveRequest& l) const
{
    Row row = Row::object();
    row["id"] = jsonOf(l.id);
    row["company_id"] = jsonOf(l.companyId);
    row["employee_id"] = jsonOf(l.employeeId);
    row["employee_name"] = jsonOf(l.employeeName);
    row["kind"] = jsonOf(toName(l.kind));
    row["from_date"] = dateOrNull(l.from);
    row["to_date"] = dateOrNull(l.to);
    row["days"] = l.days;
    row["status"] = jsonOf(toName(l.status));
    row["note"] = jsonOf(l.note);
    row["decision_note"] = jsonOf(l.decisionNote);
    row["requested_on"] = dateOrNull(l.requestedOn);
    row["decided_on"] = dateOrNull(l.decidedOn);
    return row;
}

} // namespace merivane
