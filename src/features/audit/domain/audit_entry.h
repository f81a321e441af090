#pragma once
// AuditEntry: one recorded change of a company's books (a row created, changed or deleted), with the
// field-by-field differences it shows; AuditVerification: the backend's check of the log's chain.
#include "core/data/row.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// One changed column with its old and new value as shown text.
struct FieldChange {
    QString field;
    QString before;
    QString after;
    bool operator==(const FieldChange&) const = default;
};

struct AuditEntry {
    qint64 id = 0;
    QString tableName;
    QString rowId;
    QString action; // "insert", "update" or "delete"
    QString label;
    QString actorEmail; // empty for a change made by a background job
    QDateTime at;       // local time
    std::optional<Row> before; // none for an insert
    std::optional<Row> after;  // none for a delete

    // A row of "audit_log". A missing or non-numeric "id", or an "at" that is missing or not
    // ISO-8601, throws CodecError naming the column.
    static AuditEntry fromRow(const Row& row);
    bool isInsert() const { return action == QLatin1String("insert"); }
    bool isDelete() const { return action == QLatin1String("delete"); }
    // The columns that differ between before and after (none for inserts and deletes), sorted by
    // name; "created_at" and "updated_at" are left out.
    QList<FieldChange> changes() const;
    // "status: draft → issued; total gross: 100 → 120.50", at most `max` changes, then " (+n)".
    QString summary(int max = 4) const;
    bool operator==(const AuditEntry&) const = default;
};

struct AuditVerification {
    bool ok = false;
    qint64 checked = 0;
    std::optional<qint64> brokenId;
    bool operator==(const AuditVerification&) const = default;
};

// The shown text of a stored value: "" for null, "<n> rreshta" for a list, "key: value, …" for an
// object, "po"/"jo" for a bool, whole numbers without decimals and others with two, texts cut to
// 57 characters and "…" beyond 60.
QString shownAuditValue(const Row& value);
// Whether two stored values are the same: numbers within 1e-9, lists and objects by their contents
// down to the leaves (object keys in any order), everything else by equality.
bool sameAuditValue(const Row& a, const Row& b);

} // namespace merivane
