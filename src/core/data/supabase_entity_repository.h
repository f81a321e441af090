#pragma once
// SupabaseEntityRepository<T>: the hosted backend's EntityRepository. Reads are live queries over
// the kind's table; writes go through upsertTolerant and then signal `refresh`, so every open watch
// of this repository fetches again even when no realtime event arrives.
#include "core/data/entity_codec.h"
#include "core/data/entity_repository.h"
#include "core/state/async_value.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/supabase/upsert_tolerant.h"

#include <memory>

namespace merivane {

template <class T>
class SupabaseEntityRepository : public EntityRepository<T> {
public:
    SupabaseEntityRepository(std::shared_ptr<SupabaseClient> client, std::shared_ptr<const EntityCodec<T>> codec,
                             StreamController<Void> refresh = StreamController<Void>::broadcast())
        : client_(std::move(client))
        , codec_(std::move(codec))
        , refresh_(std::move(refresh))
    {
    }

    // Each call is its own live query with its own realtime channel, listening to this company's rows.
    Stream<QList<T>> watch(const QString& companyId) override
    {
        WatchQueryOptions options;
        options.filterColumn = QStringLiteral("company_id");
        options.filterValue = jsonOf(companyId);
        options.refresh = refresh_.stream();
        return watchQuery<QList<T>>(client_, fetchWhere([companyId](TableQuery& query) { query.eq(companyIdColumn(), jsonOf(companyId)); }), {codec_->table()},
                                    std::move(options));
    }

    // No companies: one empty list and the end, without a query. Otherwise any change of the table
    // fetches again (realtime cannot filter on a list of values).
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override
    {
        if (companyIds.isEmpty())
            return Stream<QList<T>>::value({});
        QList<Row> ids;
        for (const QString& id : companyIds)
            ids.append(jsonOf(id));
        WatchQueryOptions options;
        options.refresh = refresh_.stream();
        return watchQuery<QList<T>>(client_, fetchWhere([ids](TableQuery& query) { query.in(companyIdColumn(), ids); }), {codec_->table()}, std::move(options));
    }

    QCoro::Task<> upsert(T item) override
    {
        // Copies, so the write finishes safely even if the repository goes away meanwhile.
        auto refresh = refresh_;
        co_await upsertTolerant(client_, codec_->table(), codec_->toRow(item));
        if (!refresh.isClosed())
            refresh.add(Void {});
    }

    // One select of every column, filtered on the id and the company, at most one row.
    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        if (id.isEmpty())
            co_return std::nullopt;
        auto codec = codec_;
        TableQuery query = client_->from(codec->table());
        query.select().eq(QStringLiteral("id"), jsonOf(id)).eq(companyIdColumn(), jsonOf(companyId)).limit(1);
        auto fetching = query.fetch();
        const QList<Row> rows = co_await std::move(fetching);
        if (rows.isEmpty())
            co_return std::nullopt;
        co_return codec->fromRow(rows.first());
    }

    QCoro::Task<> delete_(QString id) override
    {
        auto refresh = refresh_;
        co_await client_->from(codec_->table()).eq(QStringLiteral("id"), jsonOf(id)).delete_();
        if (!refresh.isClosed())
            refresh.add(Void {});
    }

    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        auto refresh = refresh_;
        TableQuery query = client_->from(codec_->table());
        query.eq(QStringLiteral("id"), jsonOf(id)).eq(companyIdColumn(), jsonOf(companyId));
        auto deleting = query.delete_();
        co_await std::move(deleting);
        if (!refresh.isClosed())
            refresh.add(Void {});
    }

    // Writes still work afterwards but no longer reach the open watches.
    void dispose() override { refresh_.close(); }

private:
    static QString companyIdColumn() { return QStringLiteral("company_id"); }

    // A fetch of every column of the rows that `filter` selects, in the order the service returns
    // them; a row the codec cannot read fails the whole fetch.
    std::function<QCoro::Task<QList<T>>()> fetchWhere(std::function<void(TableQuery&)> filter) const
    {
        auto client = client_;
        auto codec = codec_;
        return [client, codec, filter]() -> QCoro::Task<QList<T>> {
            TableQuery query = client->from(codec->table());
            query.select();
            filter(query);
            const QList<Row> rows = co_await query.fetch();
            QList<T> items;
            items.reserve(rows.size());
            for (const Row& row : rows)
                items.append(codec->fromRow(row));
            co_return items;
        };
    }

    std::shared_ptr<SupabaseClient> client_;
    std::shared_ptr<const EntityCodec<T>> codec_;
    StreamController<Void> refresh_;
};

} // namespace merivane
