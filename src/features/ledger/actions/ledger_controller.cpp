#include "features/ledger/actions/ledger_controller.h"

#include "features/ledger/data/ledger_repositories.h"

namespace merivane {

const NotifierProvider<LedgerController> ledgerControllerProvider("ledgerControllerProvider");

AsyncValue<Void> LedgerController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> LedgerController::post(JournalEntry entry)
{
    if (!entry.isBalanced())
        co_return false;
    auto repository = ref().read(journalRepositoryProvider);
    // The provider stays while the write runs; a view closed meanwhile only loses the outcome.
    KeepAliveLink pin = ref().pin();
    std::weak_ptr<ProviderElement> self = ref().element();
    setState(AsyncValue<Void>::loading());
    std::exception_ptr failure;
    try {
        co_await repository->upsert(std::move(entry));
    } catch (...) {
        failure = std::current_exception();
    }
    // Still this controller's provider, and not rebuilt with another controller meanwhile.
    auto element = self.lock();
    if (element && *element->alive && element->container && element->notifier.get() == this) {
        auto outcome = failure ? AsyncValue<Void>::error(failure) : AsyncValue<Void>::data(Void {});
        element->container->setState(*element, std::make_shared<AsyncValue<Void>>(std::move(outcome)), failure);
    }
    co_return !failure;
}

} // namespace merivane
