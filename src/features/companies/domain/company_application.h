#pragma once
// CompanyApplication: a request to open a company, reviewed by the service's staff. Only the fields
// the navigation needs so far; the full record comes with the applications repository.
#include <QString>

namespace merivane {

struct CompanyApplication {
    QString id;
    QString firmId;
    QString status = QStringLiteral("pending"); // "pending", "approved" or "rejected"

    bool isPending() const { return status == QLatin1String("pending"); }
    bool isApproved() const { return status == QLatin1String("approved"); }
    bool isRejected() const { return status == QLatin1String("rejected"); }
    bool operator==(const CompanyApplication&) const = default;
};

} // namespace merivane
