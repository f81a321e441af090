#pragma once
// SupabaseEntityRepository<T>: the hosted backend's EntityRepository. Reads are live queries over
// the kind's table; writes go through upsertTolerant and then signal `refresh`, so every open watch
// of this repository fetches again even when no realtime event arrives.
#include "core/data/entity_codec.h"
#include "core/data/entity_repository.h"
#include "core/data/versioned_update.h"
#include "core/state/async_value.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/supabase/upsert_tolerant.h"

#include <algorithm>
#include <exception>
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

    // EntityRepository::update against the hosted service, for this repository and for the tables of
    // other kinds with a codec (companies): one PATCH of the changed columns, filtered by `key` (the
    // row's id, and its company where the table has one) and base's version, that answers the row as
    // stored. No row means the stored row moved on: it is read once to tell a stale save (refused)
    // from a repeated one (the changes are there) and from a base that only lags in its version
    // (written again at the stored version).
    static QCoro::Task<T> updateRow(std::shared_ptr<SupabaseClient> client, std::shared_ptr<const EntityCodec<T>> codec, T base, T edited,
                                    QList<std::pair<QString, Row>> key)
    {
        const Row baseRow = codec->toRow(base);
        const Row changes = changedColumns(baseRow, codec->toRow(edited));
        if (changes.empty())
            co_return base;
        qint64 version = versionOf(base);
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto writing = updateAtVersionTolerant(client, codec->table(), key, version, changes);
            const QList<Row> written = co_await std::move(writing);
            if (!written.isEmpty())
                co_return itemOfRow(*codec, written.first());
            TableQuery query = client->from(codec->table());
            query.select();
            for (const auto& [column, value] : key)
                query.eq(column, value);
            query.limit(1);
            auto reading = query.fetch();
            const QList<Row> stored = co_await std::move(reading);
            if (stored.isEmpty())
                throw StaleRecordError(codec->table(), true);
            const T current = itemOfRow(*codec, stored.first());
            const Row currentRow = codec->toRow(current);
            if (holdsChanges(currentRow, changes))
                co_return current;
            if (versionOf(current) == version || !holdsColumnsOf(currentRow, baseRow))
                break;
            version = versionOf(current);
        }
        throw StaleRecordError(codec->table());
    }

    QCoro::Task<T> update(T base, T edited) override
    {
        auto refresh = refresh_;
        QList<std::pair<QString, Row>> key {{QStringLiteral("id"), jsonOf(codec_->id(base))},
                                            {companyIdColumn(), jsonOf(codec_->companyId(base))}};
        auto updating = updateRow(client_, codec_, std::move(base), std::move(edited), std::move(key));
        T stored = co_await std::move(updating);
        if (!refresh.isClosed())
            refresh.add(Void {});
        co_return stored;
    }

    // One request per chunk of `bulkChunkRows` rows (a JSON array merged on the primary key), in
    // order; the open watches fetch again once, after the last chunk or the failed one.
    QCoro::Task<> upsertMany(QList<T> items) override
    {
        auto refresh = refresh_;
        auto client = client_;
        auto codec = codec_;
        std::exception_ptr failure;
        try {
            for (qsizetype start = 0; start < items.size(); start += bulkChunkRows) {
                Row rows = Row::array();
                const qsizetype end = std::min(items.size(), start + bulkChunkRows);
                for (qsizetype i = start; i < end; ++i)
                    rows.push_back(codec->toRow(items[i]));
                auto writing = upsertTolerant(client, codec->table(), std::move(rows));
                co_await std::move(writing);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!refresh.isClosed())
            refresh.add(Void {});
        if (failure)
            std::rethrow_exception(failure);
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
        co_return itemOfRow(*codec, rows.first());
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

    std::shared_ptr<const EntityCodec<T>> codec() const override { return codec_; }

    void stageUpsert(ChangeSet& set, const T& item) override
    {
        RowChange change = changeOf(ChangeKind::upsert, codec_->companyId(item), codec_->id(item));
        change.row = codec_->toRow(item);
        set.add(std::move(change), client_);
    }

    void stageUpdate(ChangeSet& set, const T& base, const T& edited) override
    {
        Row baseRow = codec_->toRow(base);
        Row changes = changedColumns(baseRow, codec_->toRow(edited));
        if (changes.empty())
            return;
        RowChange change = changeOf(ChangeKind::update, codec_->companyId(base), codec_->id(base));
        change.row = std::move(changes);
        change.base = std::move(baseRow);
        change.baseVersion = versionOf(base);
        set.add(std::move(change), client_);
    }

    void stageDelete(ChangeSet& set, const QString& companyId, const QString& id) override
    {
        set.add(changeOf(ChangeKind::delete_, companyId, id), client_);
    }

private:
    static QString companyIdColumn() { return QStringLiteral("company_id"); }

    // A change of this table; once the set is stored, the open watches read again.
    RowChange changeOf(ChangeKind kind, const QString& companyId, const QString& id) const
    {
        RowChange change;
        change.kind = kind;
        change.table = codec_->table();
        change.id = id;
        change.companyId = companyId;
        change.afterCommit = [refresh = refresh_]() mutable {
            if (!refresh.isClosed())
                refresh.add(Void {});
        };
        return change;
    }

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
                items.append(itemOfRow(*codec, row));
            co_return items;
        };
    }

    std::shared_ptr<SupabaseClient> client_;
    std::shared_ptr<const EntityCodec<T>> codec_;
    StreamController<Void> refresh_;
};

} // namespace merivane
