#pragma once
// The audit log of a company's books, as the backend records it in "audit_log" (the application
// never writes it), and the backend's check of the log's hash chain ("audit_verify").
#include "core/state/providers.h"
#include "features/audit/domain/audit_entry.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

// The entries one page of the log shows before "Load older".
inline constexpr int auditPageSize = 300;

class AuditRepository {
public:
    virtual ~AuditRepository() = default;
    // The company's entries, newest first: from `since` on when given, of one table when given,
    // older than the entry `olderThan` when given; at most `limit` of them, every one for 0.
    virtual QCoro::Task<QList<AuditEntry>> list(QString companyId, std::optional<QDateTime> since,
                                                std::optional<QString> table, int limit = auditPageSize,
                                                std::optional<qint64> olderThan = std::nullopt) = 0;
    // How many entries `list` selects without a limit.
    virtual QCoro::Task<qint64> count(QString companyId, std::optional<QDateTime> since, std::optional<QString> table) = 0;
    virtual QCoro::Task<AuditVerification> verify(QString companyId) = 0;
};

class SupabaseAuditRepository : public AuditRepository {
public:
    explicit SupabaseAuditRepository(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<QList<AuditEntry>> list(QString companyId, std::optional<QDateTime> since, std::optional<QString> table,
                                        int limit = auditPageSize, std::optional<qint64> olderThan = std::nullopt) override;
    QCoro::Task<qint64> count(QString companyId, std::optional<QDateTime> since, std::optional<QString> table) override;
    // An answer without a row fails.
    QCoro::Task<AuditVerification> verify(QString companyId) override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

// The demo backend keeps no log: always empty, always an intact chain of 0 entries.
class LocalAuditRepository : public AuditRepository {
public:
    QCoro::Task<QList<AuditEntry>> list(QString companyId, std::optional<QDateTime> since, std::optional<QString> table,
                                        int limit = auditPageSize, std::optional<qint64> olderThan = std::nullopt) override;
    QCoro::Task<qint64> count(QString companyId, std::optional<QDateTime> since, std::optional<QString> table) override;
    QCoro::Task<AuditVerification> verify(QString companyId) override;
};

extern const Provider<std::shared_ptr<AuditRepository>> auditRepositoryProvider;

} // namespace merivane
