#pragma once
// A repository that passes everything on to another one, except that its writes fail while it is
// made to fail or from a chosen write on, and that its live lists can be replaced (a list that
// comes late, or fails). For the paths that must survive a refused write.
#include "core/async/errors.h"
#include "core/data/entity_repository.h"

#include <functional>
#include <memory>

namespace merivane::testing {

// The writes of one action counted across several repositories, so that its k-th write fails
// whichever table it goes to. Shared by the FailingRepository of each table the action writes.
struct WriteSteps {
    // Writes asked for, failed ones included.
    int writes = 0;
    // Counting from 1, the write of this number and every later one fail; 0: none fails.
    int failFromWrite = 0;
};

template <class T>
class FailingRepository : public EntityRepository<T> {
public:
    explicit FailingRepository(std::shared_ptr<EntityRepository<T>> inner)
        : inner_(std::move(inner))
    {
    }

    // Writes fail while this is set.
    bool failing = false;
    // Counting from 1, the write of this number and every later one fail; 0: none fails.
    int failFromWrite = 0;
    // Writes asked for, failed ones included.
    int writes = 0;
    // When set, this repository's writes also count, and fail, as steps of this shared sequence.
    std::shared_ptr<WriteSteps> steps;
    // When set, answers watch() in place of the inner repository.
    std::function<Stream<QList<T>>(const QString& companyId)> watching;

    Stream<QList<T>> watch(const QString& companyId) override { return watching ? watching(companyId) : inner_->watch(companyId); }
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override { return inner_->watchMany(companyIds); }
    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        auto reading = inner_->getById(companyId, id);
        co_return co_await std::move(reading);
    }
    QCoro::Task<> upsert(T item) override
    {
        countWrite();
        auto writing = inner_->upsert(std::move(item));
        co_await std::move(writing);
    }
    // An update is one write.
    QCoro::Task<T> update(T base, T edited) override
    {
        countWrite();
        auto writing = inner_->update(std::move(base), std::move(edited));
        co_return co_await std::move(writing);
    }

    // Each chunk of `bulkChunkRows` items is one write: a failure from write k keeps the chunks
    // before it, as the hosted service does.
    QCoro::Task<> upsertMany(QList<T> items) override
    {
        for (qsizetype start = 0; start < items.size(); start += bulkChunkRows) {
            countWrite();
            auto writing = inner_->upsertMany(items.mid(start, bulkChunkRows));
            co_await std::move(writing);
        }
    }
    QCoro::Task<> delete_(QString id) override
    {
        countWrite();
        auto writing = inner_->delete_(id);
        co_await std::move(writing);
    }
    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        countWrite();
        auto writing = inner_->deleteIn(companyId, id);
        co_await std::move(writing);
    }
    void dispose() override { inner_->dispose(); }
    // A write staged in a change set counts as a write: a failing one fails the action before its
    // set is stored, so nothing of it is (see FaultyCommitter for failures of the set itself).
    std::shared_ptr<const EntityCodec<T>> codec() const override { return inner_->codec(); }
    void stageUpsert(ChangeSet& set, const T& item) override
    {
        countWrite();
        inner_->stageUpsert(set, item);
    }
    void stageUpdate(ChangeSet& set, const T& base, const T& edited) override
    {
        countWrite();
        inner_->stageUpdate(set, base, edited);
    }
    void stageDelete(ChangeSet& set, const QString& companyId, const QString& id) override
    {
        countWrite();
        inner_->stageDelete(set, companyId, id);
    }

private:
    void countWrite()
    {
        ++writes;
        if (failing || (failFromWrite > 0 && writes >= failFromWrite))
            fail(QStringLiteral("service unavailable"));
        if (steps && (++steps->writes, steps->failFromWrite > 0 && steps->writes >= steps->failFromWrite))
            fail(QStringLiteral("service unavailable"));
    }
    std::shared_ptr<EntityRepository<T>> inner_;
};

} // namespace merivane::testing
