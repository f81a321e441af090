#pragma once
// The office's bank names, stored on its firm row ("firms"."banks", a JSON array of texts). A firm
// without a list, or with an empty one, reads the licensed banks.
#include "core/async/stream.h"
#include "core/data/row.h"
#include "core/state/providers.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QStringList>

#include <memory>

namespace merivane {

class SupabaseClient;

class BanksRepository {
public:
    virtual ~BanksRepository() = default;
    // The firm's list, live; never empty (defaultBankNames stands in).
    virtual Stream<QStringList> watch(const QString& firmId) = 0;
    // Stores the list; open streams of the firm then deliver it. An empty list restores the default.
    virtual QCoro::Task<> save(QString firmId, QStringList banks) = 0;
};

// The names of a "banks" column: the texts of an array in order; anything else reads as none.
QStringList bankNamesOfColumn(const Row& value);

class SupabaseBanksRepository : public BanksRepository {
public:
    SupabaseBanksRepository(std::shared_ptr<SupabaseClient> client,
                            StreamController<Void> refresh = StreamController<Void>::broadcast());
    Stream<QStringList> watch(const QString& firmId) override;
    QCoro::Task<> save(QString firmId, QStringList banks) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_;
};

// The demo backend's lists, in memory per firm.
class LocalBanksRepository : public BanksRepository {
public:
    Stream<QStringList> watch(const QString& firmId) override;
    QCoro::Task<> save(QString firmId, QStringList banks) override;

private:
    struct State {
        QHash<QString, QStringList> lists;
        StreamController<std::pair<QString, QStringList>> saved =
            StreamController<std::pair<QString, QStringList>>::broadcast();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

extern const Provider<std::shared_ptr<BanksRepository>> banksRepositoryProvider;
// The signed-in user's firm's list, live; defaultBankNames without a user or a team id.
extern const StreamProvider<QStringList> firmBanksProvider;

} // namespace merivane
