#pragma once
// ChangeSetCommitter: stores a change set whole, on the backend its changes belong to.
#include "core/data/change_set.h"
#include "core/state/providers.h"

#include <QCoro/QCoroTask>
#include <QSet>

#include <exception>
#include <memory>

namespace merivane {

class AppL10n;

class ChangeSetCommitter {
public:
    virtual ~ChangeSetCommitter() = default;

    // Stores every change of `set`, or none of them. A set already stored (its reply was lost) is
    // answered as stored and changes nothing more. The hosted service's answer that one change is
    // stale (its record moved on since the action read it) throws StaleRecordError: nothing was
    // stored. A request that got no answer is sent again with the same id, a few times.
    virtual QCoro::Task<> commit(ChangeSet set);

private:
    QCoro::Task<> commitInMemory(ChangeSet set);
    QCoro::Task<> commitHosted(ChangeSet set);

    // The demo backend's stored sets, by id.
    QSet<QString> appliedInMemory_;
};

extern const Provider<std::shared_ptr<ChangeSetCommitter>> changeSetCommitterProvider;

// The procedure of the hosted project that stores a change set.
inline constexpr const char* changeSetProcedure = "commit_change_set";
// The code of its refusal of a stale change (the error's details name the table; its hint is
// "removed" for a record that is gone).
inline constexpr const char* staleChangeCode = "MV409";

// What a user reads of an action whose change set was not stored: "nothing was stored, do it
// again" in the user's language for a failure of the service or the connection; a stale record's
// own message; the application's own refusals as they are.
[[noreturn]] void failUnstored(const std::exception_ptr& error, const AppL10n& l10n);

} // namespace merivane
