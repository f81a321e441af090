#include "features/rent/presentation/rent_controller.h"

#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/posting.h"
#include "features/rent/data/rent_repositories.h"

namespace merivane {

const NotifierProvider<RentController> rentControllerProvider("rentControllerProvider");

AsyncValue<Void> RentController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> RentController::save(RentContract lease)
{
    auto repository = ref().read(rentRepositoryProvider);
    // The rent is kept in cents, as the editor shows it, so every posting of it balances.
    lease.monthlyRent = cents(lease.monthlyRent);
    const std::function<QCoro::Task<>()> action = [repository, lease]() -> QCoro::Task<> { co_await repository->upsert(lease); };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> RentController::postMonth(QDate month)
{
    const QDate first = startOfMonth(month);
    const QList<RentContract> leases = ref().read(rentsStreamProvider).valueOr({});
    auto journal = ref().read(journalRepositoryProvider);
    auto rents = ref().read(rentRepositoryProvider);
    // The entry is written before the lease moves on: a failure between the two leaves the month
    // due, and posting it again rewrites the same entry.
    const std::function<QCoro::Task<>()> action = [leases, journal, rents, first]() -> QCoro::Task<> {
        const QDateTime monthStart(first, QTime(0, 0));
        for (const RentContract& lease : leases) {
            const QList<QDateTime> months = lease.monthsToPost(monthStart);
            if (months.isEmpty())
                continue;
            // Posting rounds a rent stored with more decimals elsewhere to cents.
            for (const QDateTime& month : months) {
                JournalEntry entry = requireBalanced(Posting::forRent(lease, month.date()));
                co_await journal->upsert(std::move(entry));
            }
            RentContract posted = lease;
            posted.postedThrough = monthStart;
            co_await rents->upsert(std::move(posted));
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

} // namespace merivane
