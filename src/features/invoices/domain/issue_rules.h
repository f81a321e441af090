#pragma once
// IssueRules: what is decided before a document is issued, wherever it is issued from (the editor or
// the detail screen): whether a sale may take the stock it asks for, and which lines of an asset
// purchase become fixed assets and which are booked as expenses.
#include "core/l10n/app_l10n.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"
#include "features/invoices/domain/stock_moves.h"

#include <optional>

namespace merivane {

// A line of net at least this many euros of an issued asset purchase is a fixed asset.
inline constexpr double assetThreshold = 1000.0;

// What the stock check says about a sale: go on, ask the user (the company allows selling without
// stock), or refuse with a message.
struct StockVerdict {
    enum Outcome { allow, ask, refuse };
    Outcome outcome = allow;
    QStringList lines; // when asking: one line per short item
    QString refusal;   // when refusing: the message naming the first short item
};

struct AssetRuleResult {
    Invoice invoice;                // lines under the threshold moved to expense accounts, maybe a new type
    QList<InvoiceLine> assetLines;  // in line order
    bool becameExpense = false;     // an asset purchase without any asset line is now an expense
};

namespace IssueRules {

// The quantity as the stock texts print it: no decimals when whole, else two.
QString quantityText(double quantity);
// The stock check of a sale about to be issued over the company's items (archived ones included)
// and its stored version.
StockVerdict stockVerdict(const AppL10n& l10n, const Invoice& invoice, const QList<Item>& items,
                          const std::optional<Invoice>& before, bool allowNegativeStock);

// Asset lines stay; lines under the threshold on a fixed-asset account (0...) move to 5900. With
// no asset line left a non-empty asset purchase becomes an expense purchase. Other types pass.
AssetRuleResult applyAssetRule(Invoice invoice);
// The category whose account is the line's, in category order; `other` when none is.
AssetCategory categoryForAccount(const QString& account);
// The same invoice and line always give the same id, so issuing again finds the asset made before.
QString fixedAssetIdOf(const QString& invoiceId, const QString& lineId);
// The fixed asset of an asset line. `purchaseWords` is "FATURË BLERJEJE" in the user's language.
FixedAsset fixedAssetOf(const Invoice& invoice, const InvoiceLine& line, const QString& companyId, const QString& purchaseWords);
QString purchaseWords(const AppL10n& l10n);
// The message of an asset purchase that became an expense.
QString expenseMessage(const AppL10n& l10n);

} // namespace IssueRules

} // namespace merivane
