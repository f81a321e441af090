#pragma once
// The owner login of a client company: which e-mail signs in to see only that company, set and
// removed by the office through the "client-access" server function (hosted) or kept in memory
// (demo backend). The password only travels inside the function's request; no copy is kept.
#include "core/state/providers.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

struct ClientAccess {
    QString email;
    bool operator==(const ClientAccess&) const = default;
};

class ClientAccessRepository {
public:
    virtual ~ClientAccessRepository() = default;
    virtual QCoro::Task<std::optional<ClientAccess>> current(QString companyId) = 0;
    virtual QCoro::Task<ClientAccess> set(QString companyId, QString email, QString password) = 0;
    virtual QCoro::Task<> remove(QString companyId) = 0;
};

// The owner login is the profile whose company is the client's and whose role is "owner".
class SupabaseClientAccessRepository : public ClientAccessRepository {
public:
    explicit SupabaseClientAccessRepository(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<std::optional<ClientAccess>> current(QString companyId) override;
    QCoro::Task<ClientAccess> set(QString companyId, QString email, QString password) override;
    QCoro::Task<> remove(QString companyId) override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

class LocalClientAccessRepository : public ClientAccessRepository {
public:
    QCoro::Task<std::optional<ClientAccess>> current(QString companyId) override;
    QCoro::Task<ClientAccess> set(QString companyId, QString email, QString password) override;
    QCoro::Task<> remove(QString companyId) override;

private:
    QMap<QString, ClientAccess> byCompany_;
};

extern const Provider<std::shared_ptr<ClientAccessRepository>> clientAccessRepositoryProvider;
// The owner login of one company; the dialog refreshes it after set and remove.
extern const FutureProviderFamily<std::optional<ClientAccess>, QString> clientAccessProvider;

} // namespace merivane
