#pragma once
// Accountant invitations: a company invites an outside accountant by e-mail, the accountant reads
// the invitation by its token, registers and accepts; the company can revoke it. Hosted through the
// "accountant-invite" function and three procedures; in memory for the demo backend.
#include "core/state/providers.h"
#include "features/access/domain/accountant_invites.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;
struct FunctionResponse;

// The reply rule of the companies' server functions: the reply's body as an object (anything else
// counts as an empty one); a status of 400 or above, or a non-null "error", fails with the "error"
// text, else with "HTTP " and the status.
Row functionReplyOrFail(const FunctionResponse& response);
// Calls a server function with a JSON body and judges its reply by that rule.
QCoro::Task<Row> callCompanyFunction(std::shared_ptr<SupabaseClient> client, QString function, Row body);

class AccountantInvitesRepository {
public:
    virtual ~AccountantInvitesRepository() = default;
    virtual QCoro::Task<QList<AccountantInvite>> list(QString companyId) = 0;
    virtual QCoro::Task<> invite(QString companyId, QString email) = 0;
    virtual QCoro::Task<> revoke(QString inviteId) = 0;
    // None when the token matches no invitation.
    virtual QCoro::Task<std::optional<InviteInfo>> info(QString token) = 0;
    // Creates the invited accountant's account.
    virtual QCoro::Task<> register_(QString name, QString password, QString token) = 0;
    // Gives the id of the company the accountant now sees.
    virtual QCoro::Task<QString> accept(QString token) = 0;
};

class SupabaseAccountantInvitesRepository : public AccountantInvitesRepository {
public:
    explicit SupabaseAccountantInvitesRepository(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<QList<AccountantInvite>> list(QString companyId) override;
    QCoro::Task<> invite(QString companyId, QString email) override;
    QCoro::Task<> revoke(QString inviteId) override;
    QCoro::Task<std::optional<InviteInfo>> info(QString token) override;
    QCoro::Task<> register_(QString name, QString password, QString token) override;
    QCoro::Task<QString> accept(QString token) override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

// The demo backend sends no mail: invitations are kept for this run, all pending.
class LocalAccountantInvitesRepository : public AccountantInvitesRepository {
public:
    QCoro::Task<QList<AccountantInvite>> list(QString companyId) override;
    QCoro::Task<> invite(QString companyId, QString email) override;
    QCoro::Task<> revoke(QString inviteId) override;
    QCoro::Task<std::optional<InviteInfo>> info(QString token) override;
    QCoro::Task<> register_(QString name, QString password, QString token) override;
    QCoro::Task<QString> accept(QString token) override;

private:
    QList<AccountantInvite> invites_;
};

extern const Provider<std::shared_ptr<AccountantInvitesRepository>> accountantInvitesRepositoryProvider;
// The invitations of one company; screens refresh it after invite and revoke.
extern const FutureProviderFamily<QList<AccountantInvite>, QString> companyInvitesProvider;

} // namespace merivane
