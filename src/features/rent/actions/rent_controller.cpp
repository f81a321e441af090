#include "features/rent/actions/rent_controller.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/l10n/app_l10n_provider.h"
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
    auto changeSets = ref().read(changeSetCommitterProvider);
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    // Everything is read from the store on each attempt, and the whole run is one change set: the
    // entries of every lease and the leases marked posted are stored together or not at all. Each
    // entry's id names its lease and month, and the set's id is made from the month, the rent
    // entries booked and the leases as read, so a run sent again after its reply was lost is
    // answered as stored, and one run after another writes only what is missing.
    const std::function<QCoro::Task<>()> action = [companyId, journal, rents, changeSets, l10n, first]() -> QCoro::Task<> {
        if (!companyId)
            fail(QStringLiteral("No company is selected"));
        const QDateTime monthStart = localMidnight(first);
        Stream<QList<RentContract>> leasesRead = rents->watch(*companyId);
        auto leasesFirst = firstValueOf(std::move(leasesRead));
        const QList<RentContract> leases = co_await std::move(leasesFirst);
        Stream<QList<JournalEntry>> journalRead = journal->watch(*companyId);
        auto journalFirst = firstValueOf(std::move(journalRead));
        const QList<JournalEntry> entries = co_await std::move(journalFirst);
        const QSet<QString> booked = rentEntryIdsOf(entries);
        QList<JournalEntry> postings;
        QList<RentContract> marked;
        QStringList request {*companyId, first.toString(Qt::ISODate)};
        QStringList bookedIds = booked.values();
        bookedIds.sort();
        request << bookedIds;
        const std::shared_ptr<const EntityCodec<RentContract>> codec = rents->codec();
        for (const RentContract& lease : leases) {
            if (lease.companyId != *companyId)
                continue;
            if (!lease.isActive || !lease.startsOn.isValid())
                continue;
            if (codec)
                request << QString::fromStdString(codec->toRow(lease).dump());
            // Posting rounds a rent stored with more decimals elsewhere to cents.
            const QList<QDateTime> months = lease.monthsToPost(monthStart, booked);
            for (const QDateTime& due : months)
                postings.append(requireBalanced(Posting::forRent(lease, due.date())));
            // A lease that ended earlier is marked through its last month.
            QDate through = first;
            if (lease.endsOn && startOfMonth(lease.endsOn->date()) < through)
                through = startOfMonth(lease.endsOn->date());
            if (through < startOfMonth(lease.startsOn.date()) || (lease.postedThrough && lease.postedThrough->date() >= through))
                continue;
            RentContract posted = lease;
            posted.postedThrough = localMidnight(through);
            marked.append(posted);
        }
        UnitOfWork work(changeSetIdOf(QStringLiteral("rent.postMonth"), request));
        try {
            auto stagedJournal = work.stage(journal);
            auto stagedRents = work.stage(rents);
            for (const JournalEntry& entry : postings) {
                auto writing = stagedJournal->upsert(entry);
                co_await std::move(writing);
            }
            for (const RentContract& lease : marked) {
                auto marking = stagedRents->upsert(lease);
                co_await std::move(marking);
            }
            auto committing = work.commit(changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

} // namespace merivane
