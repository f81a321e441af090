#pragma once
// LeaveCodec: leave requests as rows of "leave_requests".
#include "core/data/entity_codec.h"
#include "features/payroll/domain/leave_request.h"

namespace merivane {

class LeaveCodec : public EntityCodec<LeaveRequest> {
public:
    QString table() const override { return QStringLiteral("leave_requests"); }
    QString id(const LeaveRequest& request) const override { return request.id; }
    QString companyId(const LeaveRequest& request) const override { return request.companyId; }
    // A row without "requested_on" was requested on its first day; without "days", one day.
    LeaveRequest fromRow(const Row& row) const override;
    Row toRow(const LeaveRequest& request) const override;
};

} // namespace merivane
