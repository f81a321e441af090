#pragma once
// ArbkRepository: name lookups in the business register. The hosted backend keeps a copy of the
// register and answers through a remote procedure; the demo build holds two entries of its own.
#include "core/state/providers.h"
#include "features/arbk/domain/arbk_business.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace merivane {

class SupabaseClient;

class ArbkRepository {
public:
    // The most entries one lookup returns.
    static constexpr int maxSuggestions = 8;

    virtual ~ArbkRepository() = default;
    // Entries whose name or NUI matches the query; empty for a query shorter than 2 characters
    // after trimming.
    virtual QCoro::Task<QList<ArbkBusiness>> suggest(QString query) = 0;
};

// Asks the backend's "arbk_suggest" with the trimmed query as "q" and 8 as "n"; the entries come
// in the order received.
class SupabaseArbkRepository : public ArbkRepository {
public:
    explicit SupabaseArbkRepository(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<QList<ArbkBusiness>> suggest(QString query) override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

// A fixed list: entries whose lower-cased name contains the lower-cased query, or whose NUI starts
// with it, in list order, at most 8.
class LocalArbkRepository : public ArbkRepository {
public:
    explicit LocalArbkRepository(QList<ArbkBusiness> entries);
    // The demo build's register: a sole trader in Prishtinë and a limited company in Vushtrri.
    static std::shared_ptr<LocalArbkRepository> demo();
    QCoro::Task<QList<ArbkBusiness>> suggest(QString query) override;

private:
    QList<ArbkBusiness> entries_;
};

// The lookup of the build's backend, for the life of the provider scope.
extern const Provider<std::shared_ptr<ArbkRepository>> arbkRepositoryProvider;

} // namespace merivane
