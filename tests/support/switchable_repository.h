#pragma once
// An EntityRepository over another one whose writes can be made to fail, for the paths that must
// survive a refused write.
#include "core/async/errors.h"
#include "core/data/entity_repository.h"

#include <memory>

namespace merivane::testing {

// A repository whose writes fail while `failing` is set, counting the writes it passes on.
template <class T>
class Switchable : public EntityRepository<T> {
public:
    explicit Switchable(std::shared_ptr<EntityRepository<T>> inner)
        : inner_(std::move(inner))
    {
    }
    bool failing = false;
    int writes = 0;
    int writesBeforeFailing = -1; // from then on every write fails; -1: never

    Stream<QList<T>> watch(const QString& companyId) override { return inner_->watch(companyId); }
    Stream<QList<T>> watchMany(const QList<QString>& companyIds) override { return inner_->watchMany(companyIds); }
    QCoro::Task<std::optional<T>> getById(QString companyId, QString id) override
    {
        auto reading = inner_->getById(companyId, id);
        co_return co_await std::move(reading);
    }
    QCoro::Task<> upsert(T item) override
    {
        refuseWhenFailing();
        auto writing = inner_->upsert(std::move(item));
        co_await std::move(writing);
    }
    QCoro::Task<> delete_(QString id) override
    {
        refuseWhenFailing();
        auto writing = inner_->delete_(id);
        co_await std::move(writing);
    }
    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        refuseWhenFailing();
        auto writing = inner_->deleteIn(companyId, id);
        co_await std::move(writing);
    }
    void dispose() override { inner_->dispose(); }

private:
    void refuseWhenFailing()
    {
        ++writes;
        if (writesBeforeFailing == 0)
            failing = true;
        else if (writesBeforeFailing > 0)
            --writesBeforeFailing;
        if (failing)
            fail(QStringLiteral("service unavailable"));
    }
    std::shared_ptr<EntityRepository<T>> inner_;
};

} // namespace merivane::testing
