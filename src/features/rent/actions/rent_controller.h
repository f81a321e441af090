#pragma once
// RentController: stores leases and posts a month's rent of every lease due in it. Its state
// carries no value: loading, done, or the error of the last action.
#include "core/state/providers.h"
#include "features/rent/domain/rent_contract.h"

#include <QDate>

#include <functional>

namespace merivane {

class RentController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    // Stores the lease with its rent in cents (a lease with an existing id replaces it); says
    // whether it was stored.
    QCoro::Task<bool> save(RentContract lease);
    // For every lease of the selected company, in list order: the rent entry of each month it
    // covers from its start up to the month of `month` that the journal does not hold yet, oldest
    // first, then the lease marked posted through that month (through its last month when it ended
    // earlier); an inactive lease is left alone. The entries and the marks are stored in one change
    // set, all or none; running it again writes only what is missing.
    QCoro::Task<bool> postMonth(QDate month);
};

// Released when nothing watches it.
extern const NotifierProvider<RentController> rentControllerProvider;

} // namespace merivane
