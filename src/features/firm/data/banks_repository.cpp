/*
 * Reads and writes the bank names of a firm, either on its hosted row or in an in-memory map, as
 * the configured backend decides. Both watch() methods pass what they read through orDefault, so
 * an empty list stays empty in storage and turns into the default names only on the way to a
 * reader. After storing, save() signals the open streams: the hosted class sends a bare refresh
 * event, the local one sends the firm id with the new list. firmBanksProvider connects this to the
 * team id of the signed-in user.
 */
#include "features/firm/data/banks_repository.h"

#include "core/config/backend.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"
#include "features/law/domain/default_banks.h"

namespace merivane {

namespace {
// The firms table: the bank names are a column of the office's row.
const QString firmsTable = QStringLiteral("firms");

QStringList orDefault(const QStringList& names)
{
    return names.isEmpty() ? defaultBankNames() : names;
}
} // namespace

// An array such as ["A", 3, "B"] gives A and B: elements that are not texts are dropped without an
// error, while empty texts and duplicates stay.
QStringList bankNamesOfColumn(const Row& value)
{
    QStringList names;
    if (!value.is_array())
        return names;
    for (const Row& element : value) {
        if (element.is_string())
            names << qstringOf(element.get<std::string>());
    }
    return names;
}

SupabaseBanksRepository::SupabaseBanksRepository(std::shared_ptr<SupabaseClient> client, StreamController<Void> refresh)
    : client_(std::move(client))
    , refresh_(std::move(refresh))
{
}

Stream<QStringList> SupabaseBanksRepository::watch(const QString& firmId)
{
    // The fetch holds its own copies of the client and the id instead of this, so it does not
    // depend on the repository staying alive.
    auto client = client_;
    auto fetch = [client, firmId]() -> QCoro::Task<QStringList> {
        TableQuery query = client->from(firmsTable);
        query.select(QStringLiteral("banks")).eq(QStringLiteral("id"), jsonOf(firmId));
        const QList<Row> rows = co_await query.fetch();
        co_return orDefault(rows.isEmpty() ? QStringList() : bankNamesOfColumn(rows.first().value("banks", Row(nullptr))));
    };
    WatchQueryOptions options;
    options.filterColumn = QStringLiteral("id");
    options.filterValue = jsonOf(firmId);
    options.refresh = refresh_.stream();
    return watchQuery<QStringList>(client_, fetch, {firmsTable}, std::move(options));
}

QCoro::Task<> SupabaseBanksRepository::save(QString firmId, QStringList banks)
{
    // Copied before the wait, because after it the coroutine uses only this local handle and no
    // member. If the update throws, the add is skipped and no refresh is sent.
    auto refresh = refresh_;
    Row changes = Row::object();
    Row list = Row::array();
    for (const QString& name : banks)
        list.push_back(name.toStdString());
    changes["banks"] = std::move(list);
    co_await client_->from(firmsTable).eq(QStringLiteral("id"), jsonOf(firmId)).update(changes);
    if (!refresh.isClosed())
        refresh.add(Void {});
}

Stream<QStringList> LocalBanksRepository::watch(const QString& firmId)
{
    std::weak_ptr<State> weak = state_;
    Stream<std::pair<QString, QStringList>> saved = state_->saved.stream();
    return Stream<QStringList>([weak, saved, firmId](StreamListener<QStringList> listener) {
        // The listener is attached before the current list is added, and changes are forwarded
        // only after that, so the stored list comes before later ones.
        StreamController<QStringList> out;
        Subscription subscription = out.stream().listen(std::move(listener));
        const auto state = weak.lock();
        out.add(orDefault(state ? state->lists.value(firmId) : QStringList()));
        auto forwarding = std::make_shared<Subscription>(saved.listen(
            [out, firmId](const std::pair<QString, QStringList>& change) mutable {
                if (change.first == firmId)
                    out.add(orDefault(change.second));
            },
            {}, [out]() mutable { out.close(); }));
        out.setOnCancel([forwarding]() { forwarding->cancel(); });
        return subscription;
    });
}

QCoro::Task<> LocalBanksRepository::save(QString firmId, QStringList banks)
{
    // Stored before it is announced, so a listener that starts during the announcement already
    // reads the new list.
    state_->lists.insert(firmId, banks);
    state_->saved.add({firmId, banks});
    co_return;
}

const Provider<std::shared_ptr<BanksRepository>> banksRepositoryProvider =
    Provider<std::shared_ptr<BanksRepository>>("banksRepositoryProvider", [](Ref& ref) {
        std::shared_ptr<BanksRepository> repository;
        if (isHosted(ref.watch(backendProvider)))
            repository = std::make_shared<SupabaseBanksRepository>(ref.watch(supabaseClientProvider));
        else
            repository = std::make_shared<LocalBanksRepository>();
        return repository;
    }).keepAlive();

const StreamProvider<QStringList> firmBanksProvider = StreamProvider<QStringList>("firmBanksProvider", [](Ref& ref) {
    const AppUserPtr user = ref.watch(currentUserProvider);
    if (!user || !user->teamId)
        return Stream<QStringList>::value(defaultBankNames());
    return ref.watch(banksRepositoryProvider)->watch(*user->teamId);
}).keepAlive();

} // namespace merivane
