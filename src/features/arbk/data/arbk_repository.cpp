/*
 * Turns a typed text into matching register entries, either through a remote call or by scanning a
 * fixed list. Both ways trim the text first and give an empty list for fewer than two characters
 * without any further work. The provider at the end chooses between them by the backend in use, so
 * callers deal only with the common interface.
 */
#include "features/arbk/data/arbk_repository.h"

#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"

namespace merivane {

namespace {
constexpr int shortestQuery = 2;
}

SupabaseArbkRepository::SupabaseArbkRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

QCoro::Task<QList<ArbkBusiness>> SupabaseArbkRepository::suggest(QString query)
{
    const QString q = query.trimmed();
    if (q.size() < shortestQuery)
        co_return QList<ArbkBusiness> {};
    Row params = Row::object();
    params["q"] = q.toStdString();
    params["n"] = maxSuggestions;
    const QString procedure = QStringLiteral("arbk_suggest");
    const Row answer = co_await client_->rpc(procedure, params);
    if (!answer.is_array())
        fail(QStringLiteral("arbk_suggest: the answer is not a list"));
    QList<ArbkBusiness> entries;
    // One malformed entry fails the whole lookup: fromRow raises and nothing here catches it, so
    // no partial list is returned.
    for (const Row& row : answer)
        entries << ArbkBusiness::fromRow(row);
    co_return entries;
}

LocalArbkRepository::LocalArbkRepository(QList<ArbkBusiness> entries)
    : entries_(std::move(entries))
{
}

std::shared_ptr<LocalArbkRepository> LocalArbkRepository::demo()
{
    // Built on the first call and shared by later ones.
    static const auto instance = std::make_shared<LocalArbkRepository>(QList<ArbkBusiness> {
        {QStringLiteral("811234567"), QStringLiteral("Dardan Berisha B.I."), QStringLiteral("B.I."), QStringLiteral("Aktiv"),
         QStringLiteral("Prishtinë")},
        {QStringLiteral("810987654"), QStringLiteral("Vushtrria Trade SH.P.K."), QStringLiteral("SH.P.K."), QStringLiteral("Aktiv"),
         QStringLiteral("Vushtrri")},
    });
    return instance;
}

QCoro::Task<QList<ArbkBusiness>> LocalArbkRepository::suggest(QString query)
{
    const QString q = query.trimmed().toLower();
    QList<ArbkBusiness> found;
    if (q.size() < shortestQuery)
        co_return found;
    for (const ArbkBusiness& entry : entries_) {
        if (found.size() == maxSuggestions)
            break;
        // With the demo entries, "81" finds both by NUI, "811" only the first, and "trade" only
        // the second, by its name.
        if (entry.name.contains(q, Qt::CaseInsensitive) || entry.nui.startsWith(q))
            found << entry;
    }
    co_return found;
}

const Provider<std::shared_ptr<ArbkRepository>> arbkRepositoryProvider =
    Provider<std::shared_ptr<ArbkRepository>>("arbkRepositoryProvider", [](Ref& ref) -> std::shared_ptr<ArbkRepository> {
        // The client is asked for only on the hosted path, so the demo build never creates one
        // here.
        if (!isHosted(ref.watch(backendProvider)))
            return LocalArbkRepository::demo();
        return std::make_shared<SupabaseArbkRepository>(ref.watch(supabaseClientProvider));
    }).keepAlive();

} // namespace merivane
