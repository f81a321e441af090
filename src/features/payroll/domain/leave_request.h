#pragma once
// LeaveRequest: an employee's request for leave and the office's decision on it, with the rules
// the leave screens rest on: working days of a leave and annual leave already taken.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Stored by name; any other text reads as annual.
enum class LeaveKind { annual, medical, bereavement, parental, unpaid };
QString toName(LeaveKind kind);
LeaveKind parseLeaveKind(const std::optional<QString>& name);

// Stored by name; any other text reads as requested.
enum class LeaveStatus { requested, approved, modified, rejected };
QString toName(LeaveStatus status);
LeaveStatus parseLeaveStatus(const std::optional<QString>& name);

// What a decision replaces; unset fields keep the request's value.
struct LeaveDecision {
    std::optional<int> days;
    std::optional<QDateTime> decidedOn;
    std::optional<QString> decisionNote;
    std::optional<QDateTime> from;
    std::optional<LeaveStatus> status;
    std::optional<QDateTime> to;
};

struct LeaveRequest {
    QString id;
    QString companyId;
    QString employeeId;
    QString employeeName; // as it was when the request was made
    LeaveKind kind = LeaveKind::annual;
    QDateTime from; // first day, local midnight
    QDateTime to;   // last day, included
    int days = 1;   // working days
    LeaveStatus status = LeaveStatus::requested;
    QString note;
    QString decisionNote;
    QDateTime requestedOn;
    std::optional<QDateTime> decidedOn;

    LeaveRequest copyWith(const LeaveDecision& decision) const;

    // Mondays to Fridays from the start's date to the end's date, both included; 0 when the end
    // comes first. Public holidays count like any weekday.
    static int workingDays(const QDateTime& start, const QDateTime& end);

    bool operator==(const LeaveRequest&) const = default;
};

// Days of approved (or approved as modified) annual leave of the employee whose first day falls
// in `year`; a leave over New Year counts wholly in the year it starts.
int annualLeaveUsed(const QList<LeaveRequest>& leaves, const QString& employeeId, int year);

} // namespace merivane
