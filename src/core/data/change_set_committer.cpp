/*
 * Stores a change set whole along one of two paths, chosen by whether the set has a client. In
 * memory, it takes snapshots of the tables, applies the changes in order and restores the
 * snapshots if one throws. For the hosted service, it sends the set as one procedure call, repeats
 * the call when the answer may have been lost, and runs the afterCommit hooks once the call
 * succeeds.
 */
#include "core/data/change_set_committer.h"

#include "core/async/errors.h"
#include "core/data/versioned_update.h"
#include "core/data/write_failure.h"
#include "core/l10n/app_l10n.h"
#include "core/supabase/supabase_client.h"
#include "core/supabase/supabase_errors.h"

#include <QSet>

namespace merivane {

// Kept alive because the committer holds the ids of the sets applied in memory; a new instance
// would not recognise a repeated set.
const Provider<std::shared_ptr<ChangeSetCommitter>> changeSetCommitterProvider =
    Provider<std::shared_ptr<ChangeSetCommitter>>("changeSetCommitterProvider", [](Ref&) { return std::make_shared<ChangeSetCommitter>(); })
        .keepAlive();

namespace {

// How often a set that got no answer is sent again: the service answers a stored one as stored.
constexpr int resendsOfUnansweredSet = 2;

// Whether the service may have applied the set without its answer reaching us: the connection or
// the gateway failed, not the database.
bool mayBeUnanswered(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PostgrestException&) {
        // The database itself answered, so the outcome is known and sending again is pointless.
        return false;
    } catch (const SupabaseHttpException& http) {
        // Without a timeout, a status such as 403 is a final answer, while 0 or 503 leaves open
        // whether the set was stored.
        return http.isTimeout() || http.httpStatus() == 0 || http.httpStatus() >= 500;
    } catch (const StaleRecordError&) {
        return false;
    } catch (...) {
        return isServiceFailure(error);
    }
}

} // namespace

QCoro::Task<> ChangeSetCommitter::commit(ChangeSet set)
{
    if (set.isEmpty())
        co_return;
    if (set.client()) {
        auto committing = commitHosted(std::move(set));
        co_await std::move(committing);
    } else {
        auto committing = commitInMemory(std::move(set));
        co_await std::move(committing);
    }
}

QCoro::Task<> ChangeSetCommitter::commitInMemory(ChangeSet set)
{
    // A repeated id returns as a success without touching the tables.
    if (appliedInMemory_.contains(set.id()))
        co_return;
    // Every table the set writes is kept as it is before the first change, and put back whole
    // when a change is refused.
    QList<std::function<void()>> restores;
    // Several changes to one table share a single snapshot.
    QSet<const InMemoryChangeTarget*> kept;
    for (const RowChange& change : set.changes())
        if (change.target && !kept.contains(change.target.get())) {
            kept.insert(change.target.get());
            restores.append(change.target->snapshot());
        }
    try {
        for (const RowChange& change : set.changes())
            change.applyInMemory();
    } catch (...) {
        for (auto it = restores.crbegin(); it != restores.crend(); ++it)
            (*it)();
        throw;
    }
    // Recorded only after the last change went through, so a refused set can be tried again under
    // the same id.
    appliedInMemory_.insert(set.id());
    co_return;
}

QCoro::Task<> ChangeSetCommitter::commitHosted(ChangeSet set)
{
    const std::shared_ptr<SupabaseClient> client = set.client();
    Row params = Row::object();
    params["p_id"] = set.id().toStdString();
    params["p_changes"] = set.toJson();
    // The parameters are built once, so every attempt carries the same id, by which the service
    // recognises a set it has already stored.
    for (int attempt = 0;; ++attempt) {
        std::exception_ptr failure;
        try {
            auto calling = client->rpc(QString::fromLatin1(changeSetProcedure), params);
            co_await std::move(calling);
        } catch (const PostgrestException& refused) {
            // Only this code becomes StaleRecordError; other database refusals leave at once,
            // without a resend.
            if (refused.code() == QLatin1String(staleChangeCode))
                throw StaleRecordError(refused.details(), refused.hint() == QLatin1String("removed"));
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            break;
        // Attempts count from 0, so a set is sent three times at most: timeouts at attempts 0 and
        // 1 lead to a resend, and one at attempt 2 is thrown to the caller.
        if (attempt >= resendsOfUnansweredSet || !mayBeUnanswered(failure))
            std::rethrow_exception(failure);
    }
    // Outside the try block, so an exception from a hook is not mistaken for a failed send and
    // does not repeat the call.
    for (const RowChange& change : set.changes())
        if (change.afterCommit)
            change.afterCommit();
}

void failUnstored(const std::exception_ptr& error, const AppL10n& l10n)
{
    // Tested first because repeating a stale change as it stands would be refused again, so it
    // must not get the text that invites a repeat.
    if (isStaleRecord(error))
        std::rethrow_exception(inUserLanguage(error, l10n));
    failKeeping(error, l10n.translate("ChangeSetCommitter", "Nothing was stored. You can do it again: nothing is stored twice."));
}

} // namespace merivane
