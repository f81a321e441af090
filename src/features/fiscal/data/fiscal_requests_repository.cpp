/*
 * Stores and decides fiscalisation requests behind one interface, either in the hosted database or
 * in a table in memory. On the hosted side a write is awaited first, then the live lists are told
 * to refresh, and after a submit or a review a notification starts that nobody waits for. The
 * local side changes its table, whose own stream feeds the watchers. The providers at the end pick
 * the implementation and follow the selected company.
 */
#include "features/fiscal/data/fiscal_requests_repository.h"

#include "core/config/backend.h"
#include "core/data/in_memory_table.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"


namespace merivane {

namespace {

const QString requestsTable = QString::fromLatin1(FiscalRequest::table);

// The arguments are taken by value because the coroutine outlives this call and must own what it
// uses. Its outcome is not looked at, so a failed notification does not fail the write that
// started it.
void notifyInBackground(std::shared_ptr<SupabaseClient> client, QString id, QString event)
{
    // The task is dropped on purpose: the coroutine runs to its end on its own.
    QCoro::Task<> running = notifyApplicationEvent(std::move(client), std::move(id), std::move(event), requestsTable);
    Q_UNUSED(running);
}

// The controller may have been closed while the write was awaited, so this is checked before
// adding.
void signal(StreamController<Void> refresh)
{
    if (!refresh.isClosed())
        refresh.add(Void {});
}

} // namespace

SupabaseFiscalRequestsRepository::SupabaseFiscalRequestsRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

Stream<QList<FiscalRequest>> SupabaseFiscalRequestsRepository::watch(QString companyId)
{
    // The fetch captures the client and the company id by value and not the repository, because it
    // runs again later, whenever the live query reloads.
    auto client = client_;
    std::function<QCoro::Task<QList<FiscalRequest>>()> fetch = [client, companyId]() -> QCoro::Task<QList<FiscalRequest>> {
        const QList<Row> rows = co_await client->from(requestsTable)
                                    .select()
                                    .eq(QStringLiteral("company_id"), jsonOf(companyId))
                                    .order(QStringLiteral("created_at"), OrderOptions {false, false})
                                    .fetch();
        QList<FiscalRequest> requests;
        requests.reserve(rows.size());
        for (const Row& row : rows)
            requests.append(FiscalRequest::fromRow(row));
        co_return requests;
    };
    WatchQueryOptions options;
    // Connects this repository's own writes to the list: submit, withdraw and review add to this
    // controller, so the change does not depend on the table's live events alone.
    options.refresh = refresh_.stream();
    return watchQuery<QList<FiscalRequest>>(client_, std::move(fetch), {requestsTable}, std::move(options));
}

// The rows come from a procedure instead of a table select. Its answer is checked before decoding:
// anything but an array, or an element that is not an object, throws CodecError, so one bad
// element fails the whole list instead of being skipped.
QCoro::Task<QList<FiscalRequest>> SupabaseFiscalRequestsRepository::all()
{
    auto client = client_;
    const Row answer = co_await client->rpc(QStringLiteral("fiscal_requests_list"));
    if (!answer.is_array())
        throw CodecError(requestsTable, QString(), QStringLiteral("the staff list is not a list"));
    QList<FiscalRequest> requests;
    for (const Row& row : answer) {
        if (!row.is_object())
            throw CodecError(requestsTable, QString(), QStringLiteral("an element of the staff list is not an object"));
        requests.append(FiscalRequest::fromRow(row));
    }
    co_return requests;
}

// The order matters: if the insert throws, neither the refresh nor the notification happens, so
// nobody is told of a request that was not stored. The client and the controller are copied first
// so that nothing after the wait reads the repository's members.
QCoro::Task<> SupabaseFiscalRequestsRepository::submit(FiscalRequest request)
{
    auto client = client_;
    auto refresh = refresh_;
    co_await client->from(requestsTable).insert(request.toRow());
    signal(refresh);
    notifyInBackground(client, request.id, QStringLiteral("submitted"));
}

QCoro::Task<> SupabaseFiscalRequestsRepository::withdraw(FiscalRequest request)
{
    auto client = client_;
    auto refresh = refresh_;
    // The conditions are part of the delete itself, so the status is tested when the row is
    // removed and not on the caller's possibly outdated copy. A request decided in the meantime
    // matches no row and stays.
    co_await client->from(requestsTable)
        .eq(QStringLiteral("id"), jsonOf(request.id))
        .eq(QStringLiteral("company_id"), jsonOf(request.companyId))
        .eq(QStringLiteral("status"), Row("pending"))
        .delete_();
    signal(refresh);
}

// The decision is made by a server procedure that gets all four values, with the texts converted
// to UTF-8 strings for the JSON. Refresh and notification follow only if the procedure succeeds.
QCoro::Task<> SupabaseFiscalRequestsRepository::review(QString id, bool approve, QString fiscalizationCode, QString note)
{
    auto client = client_;
    auto refresh = refresh_;
    Row params = Row::object();
    params["p_id"] = id.toStdString();
    params["p_approve"] = approve;
    params["p_note"] = note.toStdString();
    params["p_fiscalization_code"] = fiscalizationCode.toStdString();
    co_await client->rpc(QStringLiteral("fiscal_request_review"), params);
    signal(refresh);
    notifyInBackground(client, id, QStringLiteral("reviewed"));
}

struct LocalFiscalRequestsRepository::Store {
    InMemoryTable<FiscalRequest> requests;
};

LocalFiscalRequestsRepository::LocalFiscalRequestsRepository()
    : store_(std::make_unique<Store>())
{
}

// Defined here because destroying the unique_ptr needs the full Store type, which the header only
// declares.
LocalFiscalRequestsRepository::~LocalFiscalRequestsRepository() = default;

// The table holds the requests of all companies, so each delivery is filtered down to the one
// asked for, keeping the table's order.
Stream<QList<FiscalRequest>> LocalFiscalRequestsRepository::watch(QString companyId)
{
    return store_->requests.watch().map([companyId](const QList<FiscalRequest>& all) {
        QList<FiscalRequest> mine;
        for (const FiscalRequest& request : all)
            if (request.companyId == companyId)
                mine.append(request);
        return mine;
    });
}

QCoro::Task<QList<FiscalRequest>> LocalFiscalRequestsRepository::all()
{
    co_return store_->requests.rows();
}

QCoro::Task<> LocalFiscalRequestsRepository::submit(FiscalRequest request)
{
    // The match is false for every stored row, so the request is added as a new one and replaces
    // nothing, even when its id is already there.
    store_->requests.upsert([](const FiscalRequest&) { return false; }, std::move(request));
    co_return;
}

QCoro::Task<> LocalFiscalRequestsRepository::withdraw(FiscalRequest request)
{
    // The same three conditions as the hosted delete, with the status taken from the stored row
    // and not from the request passed in.
    store_->requests.delete_([request](const FiscalRequest& stored) {
        return stored.id == request.id && stored.companyId == request.companyId && stored.isPending();
    });
    co_return;
}

QCoro::Task<> LocalFiscalRequestsRepository::review(QString id, bool approve, QString, QString note)
{
    for (const FiscalRequest& stored : store_->requests.rows()) {
        if (stored.id != id)
            continue;
        // A new record is built from the stored one, with only the status and the review note set
        // anew; the applicant's own note is kept apart from the reviewer's.
        FiscalRequest reviewed;
        reviewed.id = stored.id;
        reviewed.companyId = stored.companyId;
        reviewed.kind = stored.kind;
        reviewed.details = stored.details;
        reviewed.note = stored.note;
        reviewed.createdAt = stored.createdAt;
        reviewed.status = approve ? QStringLiteral("approved") : QStringLiteral("rejected");
        reviewed.reviewNote = note;
        store_->requests.upsert([id](const FiscalRequest& r) { return r.id == id; }, std::move(reviewed));
        // Leaving right after the replacement means the loop does not go on over rows that have
        // just changed, and only the first match is handled.
        break;
    }
    co_return;
}

const Provider<std::shared_ptr<FiscalRequestsRepository>> fiscalRequestsRepositoryProvider =
    Provider<std::shared_ptr<FiscalRequestsRepository>>("fiscalRequestsRepositoryProvider",
                                                        [](Ref& ref) -> std::shared_ptr<FiscalRequestsRepository> {
                                                            if (isHosted(ref.watch(backendProvider)))
                                                                return std::make_shared<SupabaseFiscalRequestsRepository>(
                                                                    ref.watch(supabaseClientProvider));
                                                            return std::make_shared<LocalFiscalRequestsRepository>();
                                                        })
        .keepAlive();

const StreamProvider<QList<FiscalRequest>> fiscalRequestsProvider =
    StreamProvider<QList<FiscalRequest>>("fiscalRequestsProvider", [](Ref& ref) -> Stream<QList<FiscalRequest>> {
        // Watching the id makes a change of company replace the stream with the new company's.
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        if (!companyId)
            return Stream<QList<FiscalRequest>>::value({});
        return ref.watch(fiscalRequestsRepositoryProvider)->watch(*companyId);
    }).keepAlive();

} // namespace merivane
