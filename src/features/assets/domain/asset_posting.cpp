#include "features/assets/domain/asset_posting.h"

#include "core/utils/formats.h"

namespace merivane {

using namespace posting_lines;

namespace Posting {

JournalEntry forDepreciation(const FixedAsset& asset, QDate month)
{
    const double amount = asset.amountFor(month);
    JournalEntry entry;
    entry.id = JournalEntryIds::forDepreciation(asset.id, month.year(), month.month());
    entry.companyId = asset.companyId;
    entry.date = lastDayOf(month);
    entry.description = QStringLiteral("Zhvlerësimi ") + asset.name + u' ' + monthText(month);
    entry.lines = {debitLine(QStringLiteral("5800"), amount), creditLine(QStringLiteral("0900"), amount)};
    entry.source = JournalSource::depreciation;
    entry.sourceId = asset.id;
    return requireBalanced(std::move(entry));
}

// Cost 12000.00 with 4000.00 accumulated: debit "0900" 4000.00 and "5900" 8000.00, credit the
// asset's account 12000.00. Depreciation beyond the cost (a schedule or data error) would leave the
// entry short; the excess is booked as other income so that the entry still balances.
JournalEntry forDisposal(const FixedAsset& stored, QDate date)
{
    FixedAsset asset = stored;
    asset.cost = cents(stored.cost);
    asset.accumulated = cents(stored.accumulated);
    JournalEntry entry;
    entry.id = JournalEntryIds::forDisposal(asset.id);
    entry.companyId = asset.companyId;
    entry.date = localMidnight(date);
    entry.description = QStringLiteral("Shitja e asetit ") + asset.title();
    if (asset.accumulated > 0)
        entry.lines.append(debitLine(QStringLiteral("0900"), asset.accumulated, QStringLiteral("Zhvlerësimi i akumuluar")));
    const double bookValue = cents(asset.cost - asset.accumulated);
    if (bookValue > 0)
        entry.lines.append(debitLine(QStringLiteral("5900"), bookValue, QStringLiteral("Vlera kontabël e asetit të shitur")));
    entry.lines.append(creditLine(asset.account, asset.cost, asset.title()));
    if (bookValue < 0)
        entry.lines.append(creditLine(QStringLiteral("7900"), -bookValue, QStringLiteral("Zhvlerësimi mbi koston e asetit")));
    entry.source = JournalSource::depreciation;
    entry.sourceId = asset.id;
    return requireBalanced(std::move(entry));
}

} // namespace Posting

} // namespace merivane
