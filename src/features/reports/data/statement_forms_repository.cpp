/*
 * Keeps statement forms behind two interchangeable repositories, one on a hosted table and one in
 * memory, and picks between them by backend. Both announce a write the same way: the change is
 * made first, then an event goes out on a stream that their watchers were given. The hosted
 * watcher hands that stream to the live query along with its fetch, while the local one rebuilds
 * its list from shared state. On top, a provider turns the signed-in user's team id into the firm
 * id that the reads filter on.
 */
#include "features/reports/data/statement_forms_repository.h"

#include "core/config/backend.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"

namespace merivane {

namespace {
const QString formsTable = QStringLiteral("statement_forms");
} // namespace

SupabaseStatementFormsRepository::SupabaseStatementFormsRepository(std::shared_ptr<SupabaseClient> client,
                                                                   StreamController<Void> refresh)
    : client_(std::move(client))
    , refresh_(std::move(refresh))
{
}

Stream<QList<StatementForm>> SupabaseStatementFormsRepository::watch(const QString& firmId)
{
    // The fetch captures the client and the firm id by value, so it does not need this repository
    // to exist when it runs.
    auto client = client_;
    auto fetch = [client, firmId]() -> QCoro::Task<QList<StatementForm>> {
        TableQuery query = client->from(formsTable);
        query.select(QStringLiteral("id, base, name, rows"))
            .eq(QStringLiteral("firm_id"), jsonOf(firmId))
            .order(QStringLiteral("name"), OrderOptions {.ascending = false, .nullsFirst = false});
        const QList<Row> rows = co_await query.fetch();
        QList<StatementForm> forms;
        forms.reserve(rows.size());
        for (const Row& row : rows) {
            // Exactly the four columns asked for are read, whatever else the answer carries.
            Row columns = Row::object();
            // A missing column, or a row that is no object, becomes an explicit null, so fromJson
            // finds all four keys. This list and the select above must name the same columns: one
            // added only here would read as null, one added only there would be dropped.
            for (const char* column : {"id", "base", "name", "rows"})
                columns[column] = row.is_object() && row.contains(column) ? row[column] : Row(nullptr);
            forms.append(StatementForm::fromJson(columns));
        }
        co_return forms;
    };
    WatchQueryOptions options;
    // Must match the firm condition in the fetch, so that the live part follows the same rows as
    // the query.
    options.filterColumn = QStringLiteral("firm_id");
    options.filterValue = jsonOf(firmId);
    options.refresh = refresh_.stream();
    return watchQuery<QList<StatementForm>>(client_, fetch, {formsTable}, std::move(options));
}

QCoro::Task<> SupabaseStatementFormsRepository::save(QString firmId, StatementForm form)
{
    // Copied before the await, so that nothing after it touches a member and the repository may be
    // gone by then. A failed upsert throws past the event, so watchers hear only of stored forms.
    auto refresh = refresh_;
    const Row json = form.toJson();
    Row row = Row::object();
    row["id"] = json["id"];
    row["firm_id"] = jsonOf(firmId);
    row["base"] = json["base"];
    row["name"] = json["name"];
    row["rows"] = json["rows"];
    co_await client_->from(formsTable).upsert(row);
    if (!refresh.isClosed())
        refresh.add(Void {});
}

QCoro::Task<> SupabaseStatementFormsRepository::delete_(QString firmId, QString id)
{
    // Copied before the await for the same reason as in save. The event follows even when no row
    // matched.
    auto refresh = refresh_;
    TableQuery query = client_->from(formsTable);
    query.eq(QStringLiteral("id"), jsonOf(id)).eq(QStringLiteral("firm_id"), jsonOf(firmId));
    co_await query.delete_();
    if (!refresh.isClosed())
        refresh.add(Void {});
}

// Copies the office's forms in stored order; an unknown office gets an empty list.
QList<StatementForm> LocalStatementFormsRepository::State::formsOf(const QString& firmId) const
{
    QList<StatementForm> list;
    for (const Stored& stored : forms)
        if (stored.firmId == firmId)
            list.append(stored.form);
    return list;
}

Stream<QList<StatementForm>> LocalStatementFormsRepository::watch(const QString& firmId)
{
    // The stream holds the state weakly, so listening does not keep the forms alive; once the
    // state is gone, no more lists are sent.
    std::weak_ptr<State> weak = state_;
    Stream<Void> changed = state_->changed.stream();
    return Stream<QList<StatementForm>>([weak, changed, firmId](StreamListener<QList<StatementForm>> listener) {
        // Each listener gets its own controller and is attached before the current list is added.
        // Later changes are forwarded through a second subscription, which is cancelled together
        // with the listener's.
        StreamController<QList<StatementForm>> out;
        Subscription subscription = out.stream().listen(std::move(listener));
        if (const auto state = weak.lock())
            out.add(state->formsOf(firmId));
        auto forwarding = std::make_shared<Subscription>(changed.listen(
            [out, weak, firmId](const Void&) mutable {
                if (const auto state = weak.lock())
                    out.add(state->formsOf(firmId));
            },
            {}, [out]() mutable { out.close(); }));
        out.setOnCancel([forwarding]() { forwarding->cancel(); });
        return subscription;
    });
}

QCoro::Task<> LocalStatementFormsRepository::save(QString firmId, StatementForm form)
{
    bool replaced = false;
    for (Stored& stored : state_->forms) {
        // Ids are unique: a form of another office under the same id is not overwritten.
        if (stored.form.id == form.id) {
            if (stored.firmId != firmId)
                throw AppException(QStringLiteral("statement_forms: the id belongs to another office"));
            // Copied, not moved: the loop goes on comparing form.id with the remaining entries.
            stored.form = form;
            replaced = true;
        }
    }
    if (!replaced)
        state_->forms.append(Stored {firmId, std::move(form)});
    state_->changed.add(Void {});
    // Makes this a coroutine although nothing is awaited, so the exception above reaches whoever
    // awaits the task.
    co_return;
}

QCoro::Task<> LocalStatementFormsRepository::delete_(QString firmId, QString id)
{
    const qsizetype removed = state_->forms.removeIf([&](const Stored& s) { return s.form.id == id && s.firmId == firmId; });
    if (removed > 0)
        state_->changed.add(Void {});
    co_return;
}

const Provider<std::shared_ptr<StatementFormsRepository>> statementFormsRepositoryProvider =
    Provider<std::shared_ptr<StatementFormsRepository>>("statementFormsRepositoryProvider", [](Ref& ref) {
        // The local forms live only in the repository object, so it has to be kept alive: a
        // rebuilt one would start empty.
        std::shared_ptr<StatementFormsRepository> repository;
        if (isHosted(ref.watch(backendProvider)))
            repository = std::make_shared<SupabaseStatementFormsRepository>(ref.watch(supabaseClientProvider));
        else
            repository = std::make_shared<LocalStatementFormsRepository>();
        return repository;
    }).keepAlive();

const StreamProvider<QList<StatementForm>> statementFormsProvider =
    StreamProvider<QList<StatementForm>>("statementFormsProvider", [](Ref& ref) {
        const AppUserPtr user = ref.watch(currentUserProvider);
        if (!user || !user->teamId)
            return Stream<QList<StatementForm>>::value({});
        return ref.watch(statementFormsRepositoryProvider)->watch(*user->teamId);
    });

} // namespace merivane
