/*
 * Reads a company's audit log and the result of its hash-chain check from Supabase, or gives fixed
 * empty answers on the demo backend. Listing and counting start from the same filtered query, so a
 * count fits its list; listing then adds the page bound, the order and the limit. The chain is
 * checked in the database through an RPC, and only the answer is read here. The provider at the
 * end picks the implementation by the configured backend.
 */
#include "features/audit/data/audit_repository.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"

namespace merivane {

SupabaseAuditRepository::SupabaseAuditRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

namespace {
// Both list() and count() build on these filters, so a filter added here keeps the two in step.
// The start goes out in UTC with milliseconds: local midnight at UTC+1 becomes 23:00:00.000Z of
// the day before.
TableQuery auditQuery(const std::shared_ptr<SupabaseClient>& client, const QString& companyId,
                      const std::optional<QDateTime>& since, const std::optional<QString>& table)
{
    TableQuery query = client->from(QStringLiteral("audit_log"));
    query.select().eq(QStringLiteral("company_id"), jsonOf(companyId));
    if (since)
        query.gte(QStringLiteral("at"), jsonOf(since->toUTC().toString(Qt::ISODateWithMs)));
    if (table)
        query.eq(QStringLiteral("table_name"), jsonOf(*table));
    return query;
}
} // namespace

QCoro::Task<QList<AuditEntry>> SupabaseAuditRepository::list(QString companyId, std::optional<QDateTime> since,
                                                             std::optional<QString> table, int limit,
                                                             std::optional<qint64> olderThan)
{
    TableQuery query = auditQuery(client_, companyId, since, table);
    // Pages go by the id, which only grows: a page that starts below the last one shown neither
    // repeats nor skips an entry when new ones arrive meanwhile.
    if (olderThan)
        query.lt(QStringLiteral("id"), Row(*olderThan));
    // Descending ids put the smallest id of a page last, and that id is the olderThan of the next
    // page: a page ending at 651 is followed by one asking for ids below 651.
    query.order(QStringLiteral("id"), OrderOptions {.ascending = false, .nullsFirst = false});
    // Zero or a negative limit leaves the query unbounded, which the export uses to read a whole
    // span.
    if (limit > 0)
        query.limit(limit);
    QCoro::Task<QList<Row>> fetching = query.fetch();
    const QList<Row> rows = co_await std::move(fetching);
    QList<AuditEntry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows)
        entries.append(AuditEntry::fromRow(row));
    co_return entries;
}

QCoro::Task<qint64> SupabaseAuditRepository::count(QString companyId, std::optional<QDateTime> since,
                                                   std::optional<QString> table)
{
    const TableQuery query = auditQuery(client_, companyId, since, table);
    QCoro::Task<qint64> counting = query.count();
    co_return co_await std::move(counting);
}

QCoro::Task<AuditVerification> SupabaseAuditRepository::verify(QString companyId)
{
    Row params = Row::object();
    params["p_company"] = companyId.toStdString();
    QCoro::Task<Row> calling = client_->rpc(QStringLiteral("audit_verify"), params);
    const Row answer = co_await std::move(calling);
    const Row* first = nullptr;
    // The answer may be a list of rows or one bare object; both come down to a pointer to one row.
    // It points into answer, so answer has to outlive it.
    if (answer.is_array() && !answer.empty())
        first = &answer.front();
    else if (answer.is_object())
        first = &answer;
    if (!first || !first->is_object())
        throw CodecError(QStringLiteral("audit_verify"), {}, QStringLiteral("the answer holds no row"));
    const RowReader reader(*first, QStringLiteral("audit_verify"));
    AuditVerification verification;
    // Only a JSON true counts as intact; a null, a number or a text in "ok" gives false.
    verification.ok = reader.value("ok").is_boolean() && reader.value("ok").get<bool>();
    verification.checked = reader.truncated("checked", 0);
    if (!reader.value("broken_id").is_null())
        verification.brokenId = reader.truncated("broken_id");
    co_return verification;
}

QCoro::Task<QList<AuditEntry>> LocalAuditRepository::list(QString, std::optional<QDateTime>, std::optional<QString>, int,
                                                          std::optional<qint64>)
{
    co_return QList<AuditEntry> {};
}

QCoro::Task<qint64> LocalAuditRepository::count(QString, std::optional<QDateTime>, std::optional<QString>)
{
    co_return 0;
}

QCoro::Task<AuditVerification> LocalAuditRepository::verify(QString)
{
    co_return AuditVerification {true, 0, std::nullopt};
}

const Provider<std::shared_ptr<AuditRepository>> auditRepositoryProvider =
    Provider<std::shared_ptr<AuditRepository>>("auditRepositoryProvider", [](Ref& ref) -> std::shared_ptr<AuditRepository> {
        // The Supabase client is asked for on this branch only, so the demo backend works without
        // one.
        if (isHosted(ref.watch(backendProvider)))
            return std::make_shared<SupabaseAuditRepository>(ref.watch(supabaseClientProvider));
        return std::make_shared<LocalAuditRepository>();
    }).keepAlive();

} // namespace merivane
