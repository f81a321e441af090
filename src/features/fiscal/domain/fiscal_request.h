#pragma once
// FiscalRequest: a company's request to the service's staff to register its business unit ("unit")
// or one till ("pos") with the tax authority, with the staff's decision. The last five fields come
// only with the staff's list and are never written.
#include "core/data/row.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace merivane {

struct FiscalRequest {
    static constexpr const char* table = "fiscal_requests";

    QString id;
    QString companyId;
    QString kind; // "unit" or "pos"
    QString status = QStringLiteral("pending"); // "pending", "approved" or "rejected"
    // A till request: "name", "pos_id" (a whole number), "where" ("desktop" or "phone"), "email",
    // "requested_by_email"; a unit request: "requested_by_email" only.
    Row details = Row::object();
    QString note;
    QString reviewNote;
    QString reviewedBy;
    std::optional<QDateTime> createdAt; // local time; filled by the backend
    QString companyName;
    QString nui;
    QString fiscalizationCode;
    QString requestedByEmail;
    bool hasDevice = false;

    bool isUnit() const { return kind == QLatin1String("unit"); }
    bool isRejected() const { return status == QLatin1String("rejected"); }
    bool isPending() const { return status == QLatin1String("pending"); }
    bool isApproved() const { return status == QLatin1String("approved"); }

    // The till's number in the details: any number made whole, 1 when there is none.
    qint64 posId() const;
    // A text of the details, empty when missing or not text.
    QString detail(const char* key) const;

    // id, company_id, kind, status, details, note: the backend fills the rest.
    Row toRow() const;
    // A row of the table or an element of the staff's list. Fails on an id, company id or kind
    // that is not text and on details that are neither an object nor null; an unreadable
    // creation time reads as none.
    static FiscalRequest fromRow(const Row& row);

    bool operator==(const FiscalRequest&) const = default;
};

} // namespace merivane
