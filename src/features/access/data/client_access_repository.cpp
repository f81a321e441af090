/*
 * Reads, sets and removes the login that a company's client uses. The hosted repository reads the
 * owner's e-mail from the profiles table but makes its changes through the "client-access" server
 * function, under the same reply rule as the invitations. The local one keeps a single entry per
 * company in memory. The provider chooses between them, and the family below it looks up the
 * current access by company id.
 */
#include "features/access/data/client_access_repository.h"

#include "core/config/backend.h"
#include "core/data/row.h"
#include "core/supabase/supabase_client.h"
#include "features/access/data/accountant_invites_repository.h"

namespace merivane {

SupabaseClientAccessRepository::SupabaseClientAccessRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

QCoro::Task<std::optional<ClientAccess>> SupabaseClientAccessRepository::current(QString companyId)
{
    const QList<Row> rows = co_await client_->from(QStringLiteral("profiles"))
                                .select(QStringLiteral("email"))
                                .eq(QStringLiteral("company_id"), jsonOf(companyId))
                                .eq(QStringLiteral("role"), Row("owner"))
                                .limit(1)
                                .fetch();
    // A company without an owner profile has no client access, which is an ordinary result and not
    // a failure.
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return ClientAccess {RowReader(rows.first(), QStringLiteral("profiles")).text("email")};
}

QCoro::Task<ClientAccess> SupabaseClientAccessRepository::set(QString companyId, QString email, QString password)
{
    Row body = Row::object();
    body["action"] = "set";
    body["company_id"] = companyId.toStdString();
    body["email"] = email.toStdString();
    body["password"] = password.toStdString();
    const Row reply = co_await callCompanyFunction(client_, QStringLiteral("client-access"), body);
    const auto stored = reply.find("email");
    // The server's form of the address wins, as it may differ from what was typed; the given
    // e-mail stands in when the reply has no text under "email".
    co_return ClientAccess {stored != reply.end() && stored->is_string() ? qstringOf(stored->get<std::string>()) : email};
}

QCoro::Task<> SupabaseClientAccessRepository::remove(QString companyId)
{
    Row body = Row::object();
    body["action"] = "remove";
    body["company_id"] = companyId.toStdString();
    co_await callCompanyFunction(client_, QStringLiteral("client-access"), body);
}

QCoro::Task<std::optional<ClientAccess>> LocalClientAccessRepository::current(QString companyId)
{
    // Checked first because value() gives a default ClientAccess for an unknown company, which
    // would pass for an existing access.
    if (!byCompany_.contains(companyId))
        co_return std::nullopt;
    co_return byCompany_.value(companyId);
}

QCoro::Task<ClientAccess> LocalClientAccessRepository::set(QString companyId, QString email, QString)
{
    const ClientAccess access {email.trimmed().toLower()};
    // Inserting replaces the company's earlier entry. The password is not kept.
    byCompany_.insert(companyId, access);
    co_return access;
}

QCoro::Task<> LocalClientAccessRepository::remove(QString companyId)
{
    byCompany_.remove(companyId);
    co_return;
}

const Provider<std::shared_ptr<ClientAccessRepository>> clientAccessRepositoryProvider =
    Provider<std::shared_ptr<ClientAccessRepository>>(
        "clientAccessRepositoryProvider", [](Ref& ref) -> std::shared_ptr<ClientAccessRepository> {
            if (isHosted(ref.watch(backendProvider)))
                return std::make_shared<SupabaseClientAccessRepository>(ref.watch(supabaseClientProvider));
            return std::make_shared<LocalClientAccessRepository>();
        })
        .keepAlive();

const FutureProviderFamily<std::optional<ClientAccess>, QString> clientAccessProvider =
    FutureProviderFamily<std::optional<ClientAccess>, QString>(
        "clientAccessProvider", [](Ref ref, QString companyId) -> QCoro::Task<std::optional<ClientAccess>> {
            // This watches the repository object and not its contents: set() and remove() notify
            // nobody, so an answer already fetched has to be refreshed after either.
            const std::shared_ptr<ClientAccessRepository> repository = ref.watch(clientAccessRepositoryProvider);
            co_return co_await repository->current(companyId);
        });

} // namespace merivane
