#pragma once
// LocalEntityRepository<T>: the demo backend's EntityRepository, over an InMemoryTable that it owns.
#include "core/data/entity_codec.h"
#include "core/data/entity_repository.h"
#include "core/data/in_memory_table.h"

#include <QSet>

#include <memory>

namespace merivane {

template <class T>
class LocalEntityRepository : public EntityRepository<T> {
public:
    explicit LocalEntityRepository(std::shared_ptr<const EntityCodec<T>> codec, QList<T> initial = {})
        : codec_(std::move(codec))
        , table_(std::move(initial), [codec = codec_](const T& item) { return codec->id(item); },
                 [codec = codec_](const T& item) { return codec->companyId(item); })
    {
    }

    const InMemoryTable<T>& table() const { return table_; }

    // The company's rows in table order, again after each turn that wrote one of them.
    Stream<QList<T>> watch(const QString& companyId) override { return table_.watchGroup(companyId); }

    // An empty list of companies gives an empty list after every change; the stream stays open.
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override
    {
        auto codec = codec_;
        const QSet<QString> wanted(companyIds.begin(), companyIds.end());
        return table_.watch().map([codec, wanted](const QList<T>& rows) {
            QList<T> theirs;
            if (wanted.isEmpty())
                return theirs;
            for (const T& item : rows)
                if (wanted.contains(codec->companyId(item)))
                    theirs.append(item);
            return theirs;
        });
    }

    // Replaces the stored item with the same id of the same company, found through the table's id
    // index; another company's item that shares the id stays.
    QCoro::Task<> upsert(T item) override
    {
        auto codec = codec_;
        const QString companyId = codec->companyId(item);
        table_.upsert(std::move(item), [codec, companyId](const T& stored) { return codec->companyId(stored) == companyId; });
        co_return;
    }

    // Through the table's id index; of several items with this id, the first of this company.
    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        if (id.isEmpty())
            co_return std::nullopt;
        auto codec = codec_;
        co_return table_.findByKey(id, [codec, companyId](const T& stored) { return codec->companyId(stored) == companyId; });
    }

    QCoro::Task<> delete_(QString id) override
    {
        auto codec = codec_;
        table_.delete_([codec, id](const T& stored) { return codec->id(stored) == id; });
        co_return;
    }

    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        auto codec = codec_;
        table_.delete_([codec, companyId, id](const T& stored) { return codec->id(stored) == id && codec->companyId(stored) == companyId; });
        co_return;
    }

    void dispose() override { table_.dispose(); }

private:
    std::shared_ptr<const EntityCodec<T>> codec_;
    InMemoryTable<T> table_;
};

} // namespace merivane
