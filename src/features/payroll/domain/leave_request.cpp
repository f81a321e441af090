/*
 * Ties the leave enums to their stored names, applies a decision to a request and does the day
 * counts. Parsing goes through the same toName functions that writing uses, so the two cannot
 * disagree about a name. The day count on a request is a stored figure: annualLeaveUsed adds it up
 * as it stands, and neither that sum nor copyWith works it out again from the dates.
 */
#include "features/payroll/domain/leave_request.h"

#include <array>

namespace merivane {

namespace {

// The parsers search only these two arrays, so a new enum value must be added here as well as in
// toName; otherwise its stored name would read back as the default.
constexpr std::array leaveKinds {LeaveKind::annual, LeaveKind::medical, LeaveKind::bereavement, LeaveKind::parental,
                                 LeaveKind::unpaid};
constexpr std::array leaveStatuses {LeaveStatus::requested, LeaveStatus::approved, LeaveStatus::modified,
                                    LeaveStatus::rejected};

} // namespace

QString toName(LeaveKind kind)
{
    switch (kind) {
    case LeaveKind::annual:
        return QStringLiteral("annual");
    case LeaveKind::medical:
        return QStringLiteral("medical");
    case LeaveKind::bereavement:
        return QStringLiteral("bereavement");
    case LeaveKind::parental:
        return QStringLiteral("parental");
    case LeaveKind::unpaid:
        return QStringLiteral("unpaid");
    }
    return QStringLiteral("annual");
}

LeaveKind parseLeaveKind(const std::optional<QString>& name)
{
    // An absent name equals no text, so it falls through to the default just as an unknown one
    // does.
    for (const LeaveKind kind : leaveKinds)
        if (name == toName(kind))
            return kind;
    return LeaveKind::annual;
}

QString toName(LeaveStatus status)
{
    switch (status) {
    case LeaveStatus::requested:
        return QStringLiteral("requested");
    case LeaveStatus::approved:
        return QStringLiteral("approved");
    case LeaveStatus::modified:
        return QStringLiteral("modified");
    case LeaveStatus::rejected:
        return QStringLiteral("rejected");
    }
    return QStringLiteral("requested");
}

LeaveStatus parseLeaveStatus(const std::optional<QString>& name)
{
    for (const LeaveStatus status : leaveStatuses)
        if (name == toName(status))
            return status;
    return LeaveStatus::requested;
}

// Moving from or to leaves days as it was unless the decision sets days too, so whoever changes
// the dates must pass the new count along.
LeaveRequest LeaveRequest::copyWith(const LeaveDecision& decision) const
{
    LeaveRequest copy = *this;
    copy.days = decision.days.value_or(days);
    // Both sides are optional here, so an unset decision date keeps the earlier one; a decision
    // cannot clear it.
    if (decision.decidedOn)
        copy.decidedOn = decision.decidedOn;
    copy.decisionNote = decision.decisionNote.value_or(decisionNote);
    copy.from = decision.from.value_or(from);
    copy.status = decision.status.value_or(status);
    copy.to = decision.to.value_or(to);
    return copy;
}

// Walks calendar dates, not hours, so a daylight-saving change inside the leave changes nothing.
int LeaveRequest::workingDays(const QDateTime& start, const QDateTime& end)
{
    const QDate first = start.date();
    const QDate last = end.date();
    int count = 0;
    // Qt numbers Monday 1 to Sunday 7, so up to 5 means a weekday. Friday to the following Monday
    // visits four dates and counts 2.
    for (QDate day = first; day <= last; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            ++count;
    return count;
}

int annualLeaveUsed(const QList<LeaveRequest>& leaves, const QString& employeeId, int year)
{
    int days = 0;
    // Requested and rejected leaves take nothing from the allowance. A leave from 30 December with
    // 5 days adds all 5 to the year of 30 December.
    for (const LeaveRequest& leave : leaves)
        if (leave.employeeId == employeeId && leave.kind == LeaveKind::annual
            && (leave.status == LeaveStatus::approved || leave.status == LeaveStatus::modified) && leave.from.date().year() == year)
            days += leave.days;
    return days;
}

} // namespace merivane
