#include "features/rent/presentation/rent_controller.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/rent/domain/rent_posting.h"
#include "features/companies/data/companies_repository.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rent/domain/rent_month.h"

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
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    auto journal = ref().read(journalRepositoryProvider);
    auto rents = ref().read(rentRepositoryProvider);
    // Everything is read from the store on each attempt: a month whose entry was written before a
    // failure is booked and is not written again, and each entry's id names its lease and month,
    // so a retry completes the run without doubling any rent or withholding.
    const std::function<QCoro::Task<>()> action = [companyId, journal, rents, first]() -> QCoro::Task<> {
        if (!companyId)
            fail(QStringLiteral("No company is selected"));
        const QDateTime monthStart(first, QTime(0, 0));
        Stream<QList<RentContract>> leasesRead = rents->watch(*companyId);
        auto leasesFirst = firstValueOf(std::move(leasesRead));
        const QList<RentContract> leases = co_await std::move(leasesFirst);
        Stream<QList<JournalEntry>> journalRead = journal->watch(*companyId);
        auto journalFirst = firstValueOf(std::move(journalRead));
        const QList<JournalEntry> entries = co_await std::move(journalFirst);
        const QSet<QString> booked = rentEntryIdsOf(entries);
        for (const RentContract& lease : leases) {
            if (lease.companyId != *companyId)
                continue;
            if (!lease.isActive || !lease.startsOn.isValid())
                continue;
            // Posting rounds a rent stored with more decimals elsewhere to cents.
            const QList<QDateTime> months = lease.monthsToPost(monthStart, booked);
            for (const QDateTime& due : months) {
                JournalEntry entry = requireBalanced(Posting::forRent(lease, due.date()));
                auto writing = journal->upsert(std::move(entry));
                co_await std::move(writing);
            }
            // The lease is marked even when every entry was written by an attempt that failed
            // before marking it; a lease that ended earlier is marked through its last month.
            QDate through = first;
            if (lease.endsOn && startOfMonth(lease.endsOn->date()) < through)
                through = startOfMonth(lease.endsOn->date());
            if (through < startOfMonth(lease.startsOn.date()) || (lease.postedThrough && lease.postedThrough->date() >= through))
                continue;
            RentContract posted = lease;
            posted.postedThrough = QDateTime(through, QTime(0, 0));
            auto marking = rents->upsert(std::move(posted));
            co_await std::move(marking);
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

} // namespace merivane
