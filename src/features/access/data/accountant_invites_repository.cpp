/*
 * Carries out the invitation steps against the hosted backend or in memory, as the provider at the
 * end chooses. The hosted repository reads its list straight from the table, sends and registers
 * through callCompanyFunction(), and looks up, accepts and revokes through database procedures.
 * Replies of the server function pass functionReplyOrFail(), so a refusal surfaces as a failure
 * and not as a value. The local repository keeps one list, which invite() and revoke() change and
 * list() filters by company.
 */
#include "features/access/data/accountant_invites_repository.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"

namespace merivane {

Row functionReplyOrFail(const FunctionResponse& response)
{
    const Row parsed = response.json();
    // Anything but an object becomes an empty one, so the lookup of "error" and the callers' own
    // lookups can rely on having an object.
    const Row reply = parsed.is_object() ? parsed : Row::object();
    const auto error = reply.find("error");
    const bool hasError = error != reply.end() && !error->is_null();
    // Both conditions are needed: a 200 with {"error": "taken"} still fails, with the text
    // "taken", while a 502 whose body is a JSON array fails as "HTTP 502".
    if (response.status < 400 && !hasError)
        return reply;
    // An "error" that is not a text is shown as its JSON, so {"code": 7} keeps its detail. No
    // value is returned after either fail(), so the function relies on fail() not coming back.
    if (hasError)
        fail(error->is_string() ? qstringOf(error->get<std::string>()) : qstringOf(error->dump()));
    fail(QStringLiteral("HTTP %1").arg(response.status));
}

// The parameters are taken by value because the coroutine's frame must own them while the call is
// suspended; references could outlive the caller's arguments.
QCoro::Task<Row> callCompanyFunction(std::shared_ptr<SupabaseClient> client, QString function, Row body)
{
    const FunctionResponse response = co_await client->invokeFunction(function, std::move(body));
    co_return functionReplyOrFail(response);
}

SupabaseAccountantInvitesRepository::SupabaseAccountantInvitesRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

QCoro::Task<QList<AccountantInvite>> SupabaseAccountantInvitesRepository::list(QString companyId)
{
    const QList<Row> rows = co_await client_->from(QString::fromLatin1(AccountantInvite::table))
                                .select(QStringLiteral("id,company_id,email,status,created_at"))
                                .eq(QStringLiteral("company_id"), jsonOf(companyId))
                                .neq(QStringLiteral("status"), Row("revoked"))
                                .order(QStringLiteral("created_at"), OrderOptions {false, false})
                                .fetch();
    QList<AccountantInvite> invites;
    for (const Row& row : rows)
        invites.append(AccountantInvite::fromRow(row));
    co_return invites;
}

QCoro::Task<> SupabaseAccountantInvitesRepository::invite(QString companyId, QString email)
{
    Row body = Row::object();
    body["action"] = "send";
    body["company_id"] = companyId.toStdString();
    body["email"] = email.toStdString();
    // The reply's content is dropped: the await is there for the failure it may raise, so
    // finishing normally means the function accepted the request.
    co_await callCompanyFunction(client_, QStringLiteral("accountant-invite"), body);
}

QCoro::Task<> SupabaseAccountantInvitesRepository::register_(QString name, QString password, QString token)
{
    Row body = Row::object();
    body["action"] = "register";
    // No company id or e-mail goes along, unlike in invite(); the token is the only thing that
    // ties the new account to its invitation.
    body["token"] = token.toStdString();
    body["name"] = name.toStdString();
    body["password"] = password.toStdString();
    co_await callCompanyFunction(client_, QStringLiteral("accountant-invite"), body);
}

QCoro::Task<std::optional<InviteInfo>> SupabaseAccountantInvitesRepository::info(QString token)
{
    Row params = Row::object();
    params["p_token"] = token.toStdString();
    const Row answer = co_await client_->rpc(QStringLiteral("accountant_invite_info"), params);
    // Null, [] and [null] all count as "no such invitation". Any other answer has to be an array,
    // of which the first element is read; a bare object, for instance, raises a CodecError.
    if (answer.is_null() || (answer.is_array() && (answer.empty() || answer.front().is_null())))
        co_return std::nullopt;
    if (!answer.is_array())
        throw CodecError(QStringLiteral("accountant_invite_info"), QString(), QStringLiteral("not an array"));
    co_return InviteInfo::fromJson(answer.front());
}

QCoro::Task<QString> SupabaseAccountantInvitesRepository::accept(QString token)
{
    Row params = Row::object();
    params["p_token"] = token.toStdString();
    const Row answer = co_await client_->rpc(QStringLiteral("accountant_invite_accept"), params);
    // Unlike in info(), a null answer is an error here: the caller needs a company id, and there
    // is no way to report its absence.
    if (!answer.is_string())
        throw CodecError(QStringLiteral("accountant_invite_accept"), QString(), QStringLiteral("the company id is not a text"));
    co_return qstringOf(answer.get<std::string>());
}

QCoro::Task<> SupabaseAccountantInvitesRepository::revoke(QString inviteId)
{
    Row params = Row::object();
    params["p_id"] = inviteId.toStdString();
    co_await client_->rpc(QStringLiteral("accountant_invite_revoke"), params);
}

QCoro::Task<QList<AccountantInvite>> LocalAccountantInvitesRepository::list(QString companyId)
{
    QList<AccountantInvite> theirs;
    for (const AccountantInvite& invite : invites_)
        if (invite.companyId == companyId)
            theirs.append(invite);
    co_return theirs;
}

QCoro::Task<> LocalAccountantInvitesRepository::invite(QString companyId, QString email)
{
    // Addresses are stored trimmed and in lower case, so the plain comparison below also finds an
    // earlier invitation typed with other capitals.
    const QString address = email.trimmed().toLower();
    // Inviting the same address again replaces the company's earlier entry instead of adding a
    // second. The new entry gets a new id, so revoking by the old id then removes nothing.
    invites_.removeIf([&](const AccountantInvite& i) { return i.companyId == companyId && i.email == address; });
    invites_.append(AccountantInvite {newId(), companyId, address, QStringLiteral("pending")});
    co_return;
}

QCoro::Task<> LocalAccountantInvitesRepository::revoke(QString inviteId)
{
    invites_.removeIf([&](const AccountantInvite& i) { return i.id == inviteId; });
    co_return;
}

QCoro::Task<std::optional<InviteInfo>> LocalAccountantInvitesRepository::info(QString)
{
    // The same sample invitation answers for every token; the stored invitations are not
    // consulted, so the empty result never occurs here.
    co_return InviteInfo {QStringLiteral("Tessaro SH.P.K."), QStringLiteral("kontabilisti@example.com"),
                          QStringLiteral("pending"), QStringLiteral("MERIVANE"), false};
}

QCoro::Task<> LocalAccountantInvitesRepository::register_(QString, QString, QString)
{
    co_return;
}

QCoro::Task<QString> LocalAccountantInvitesRepository::accept(QString)
{
    co_return QString();
}

const Provider<std::shared_ptr<AccountantInvitesRepository>> accountantInvitesRepositoryProvider =
    Provider<std::shared_ptr<AccountantInvitesRepository>>(
        "accountantInvitesRepositoryProvider", [](Ref& ref) -> std::shared_ptr<AccountantInvitesRepository> {
            if (isHosted(ref.watch(backendProvider)))
                return std::make_shared<SupabaseAccountantInvitesRepository>(ref.watch(supabaseClientProvider));
            // The invitations live only inside this object, so the provider is kept alive: a
            // repository built anew would start with an empty list.
            return std::make_shared<LocalAccountantInvitesRepository>();
        })
        .keepAlive();

// Kept alive: the invitations section and the staff review refresh it themselves.
const FutureProviderFamily<QList<AccountantInvite>, QString> companyInvitesProvider = [] {
    FutureProviderFamily<QList<AccountantInvite>, QString> family(
        "companyInvitesProvider", [](Ref ref, QString companyId) -> QCoro::Task<QList<AccountantInvite>> {
            // The local shared pointer keeps the repository alive while list() is suspended, since
            // that coroutine goes on using the repository's members.
            const std::shared_ptr<AccountantInvitesRepository> repository = ref.watch(accountantInvitesRepositoryProvider);
            co_return co_await repository->list(companyId);
        });
    family.keepAlive();
    return family;
}();

} // namespace merivane
