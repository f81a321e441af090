#pragma once
// The posting rules of fixed assets: a month's depreciation and the disposal of an asset.
#include "features/assets/domain/fixed_asset.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/posting.h"

#include <QDate>

namespace merivane::Posting {

// The month's depreciation of an asset ("je-dep-<asset>-<year>-<month>", dated the month's last
// day): "5800" debited and "0900" credited by the schedule's amount, 0 included.
JournalEntry forDepreciation(const FixedAsset& asset, QDate month);
// Takes a sold or scrapped asset off the books at its cost ("je-disp-<asset>"): the accumulated
// depreciation and the remaining book value (an expense) against the asset's own account. The
// sale price is invoiced separately.
JournalEntry forDisposal(const FixedAsset& asset, QDate date);

} // namespace merivane::Posting
