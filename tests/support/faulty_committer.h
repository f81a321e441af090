#pragma once
// A change-set committer that fails chosen sets: before applying them (nothing is stored), or after
// applying them with the reply lost (everything is stored, the action hears a failure). For the
// paths that must leave the books as one clean run whatever fails and is retried.
#include "core/async/errors.h"
#include "core/data/change_set_committer.h"

#include <QList>

namespace merivane::testing {

// none: the set is stored as usual (a set that goes through before the one that fails).
enum class SetFault { none, beforeApplying, replyLost };

class FaultyCommitter : public ChangeSetCommitter {
public:
    // The faults of the next sets, in order; a set with no fault left is stored as usual.
    QList<SetFault> faults;
    // Sets asked to be stored, failed ones included, and their ids.
    int sets = 0;
    QStringList ids;

    QCoro::Task<> commit(ChangeSet set) override
    {
        ++sets;
        ids << set.id();
        const std::optional<SetFault> fault = faults.isEmpty() ? std::nullopt : std::optional<SetFault>(faults.takeFirst());
        if (fault == SetFault::beforeApplying)
            fail(QStringLiteral("service unavailable"));
        auto storing = ChangeSetCommitter::commit(std::move(set));
        co_await std::move(storing);
        if (fault == SetFault::replyLost)
            fail(QStringLiteral("service unavailable"));
    }
};

} // namespace merivane::testing
