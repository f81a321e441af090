/*
 * Decides, before an invoice is issued, whether its stock demand may go through and which purchase
 * lines become fixed assets. stockVerdict turns the shortages found by StockMoves into a verdict;
 * applyAssetRule sorts the lines of an asset purchase and hands back the adjusted invoice with its
 * asset lines. fixedAssetOf builds the asset for one such line, with its id from fixedAssetIdOf
 * and its category from categoryForAccount. Nothing is saved here: results are returned to the
 * caller.
 */
#include "features/invoices/domain/issue_rules.h"

#include "core/utils/formats.h"

#include <QHash>
#include <QUuid>

#include <cmath>

namespace merivane {

namespace {

// Names the fixed assets made from purchase lines; never change it, or issuing a stored purchase
// again would make its assets a second time.
const QUuid purchaseAssetsNamespace(QStringLiteral("{8b7e3f52-4c1a-4d7e-9e61-2a0f5c3d9b14}"));

QString nameOf(const QString& itemId, const QList<Item>& items)
{
    for (const Item& item : items)
        if (item.id == itemId)
            return item.name;
    return itemId;
}

bool isAssetAccount(const QString& account) { return account.startsWith(u'0'); }

} // namespace

QString IssueRules::quantityText(double quantity)
{
    // The tolerance lets a quantity that arithmetic left at 2.9999999999 print as 3.
    const bool whole = std::abs(quantity - std::round(quantity)) < 1e-9;
    return formatNumber(quantity, whole ? 0 : 2);
}

StockVerdict IssueRules::stockVerdict(const AppL10n& l10n, const Invoice& invoice, const QList<Item>& items,
                                      const std::optional<Invoice>& before, bool allowNegativeStock)
{
    StockVerdict verdict;
    const QList<Shortage> shortages = StockMoves::shortages(invoice, items, before);
    if (shortages.isEmpty())
        return verdict;
    if (allowNegativeStock) {
        verdict.outcome = StockVerdict::ask;
        // All three values go in through one arg call, so a percent sign followed by a digit in an
        // item's name is not taken for a placeholder.
        for (const Shortage& s : shortages)
            verdict.lines.append(l10n.translate("IssueRules", "%1: %2 asked, %3 in stock")
                                     .arg(nameOf(s.itemId, items), quantityText(s.asked), quantityText(s.available)));
        return verdict;
    }
    const Shortage& first = shortages.first();
    verdict.outcome = StockVerdict::refuse;
    verdict.refusal = l10n.translate("IssueRules", "Not in stock: %1 has %2, asked %3. The administrator can allow selling without stock in the settings.")
                          .arg(nameOf(first.itemId, items), quantityText(first.available), quantityText(first.asked));
    return verdict;
}

AssetRuleResult IssueRules::applyAssetRule(Invoice invoice)
{
    AssetRuleResult result;
    if (invoice.type() != DocType::purchaseAsset) {
        result.invoice = std::move(invoice);
        return result;
    }
    for (InvoiceLine& line : invoice.lines) {
        // The half cent keeps a net of 1000.00 on the asset side despite inexact doubles, while
        // 999.99 is still below 999.995 and is not an asset.
        if (cents(line.net()) >= assetThreshold - 0.005) {
            result.assetLines.append(line);
            continue;
        }
        if (isAssetAccount(line.account))
            line.account = QStringLiteral("5900");
    }
    // An empty purchase keeps its type: having no asset line counts only when there were lines to
    // judge.
    result.becameExpense = result.assetLines.isEmpty() && !invoice.lines.isEmpty();
    if (result.becameExpense)
        invoice.docType = DocType::purchaseExpense;
    result.invoice = std::move(invoice);
    return result;
}

AssetCategory IssueRules::categoryForAccount(const QString& account)
{
    for (const AssetCategory& category : AssetCategory::all())
        if (category.account() == account)
            return category;
    return AssetCategory::other;
}

QString IssueRules::fixedAssetIdOf(const QString& invoiceId, const QString& lineId)
{
    // A version 5 UUID is a hash of the namespace and the name, so both ids must stay the same
    // over time for the asset to be found again.
    return QUuid::createUuidV5(purchaseAssetsNamespace, invoiceId + u'/' + lineId).toString(QUuid::WithoutBraces);
}

FixedAsset IssueRules::fixedAssetOf(const Invoice& invoice, const InvoiceLine& line, const QString& companyId, const QString& purchaseWords)
{
    const AssetCategory category = categoryForAccount(line.account);
    FixedAsset asset;
    asset.id = fixedAssetIdOf(invoice.id, line.id);
    asset.companyId = companyId;
    const QString description = line.description.trimmed();
    asset.name = description.isEmpty() ? invoice.partnerName : description;
    asset.purchaseDate = invoice.date.date();
    asset.cost = cents(line.net());
    asset.category = category;
    asset.usefulLifeYears = category.years();
    // An asset line may sit on an account that does not begin with 0, as applyAssetRule leaves its
    // account alone; the asset then takes the category's account, which is that of `other` if no
    // category matched.
    asset.account = isAssetAccount(line.account) ? line.account : category.account();
    asset.residualValue = 0;
    asset.accumulated = 0;
    asset.isDisposed = false;
    const QString number = invoice.supplierNumber.trimmed().isEmpty() ? invoice.number : invoice.supplierNumber;
    asset.note = purchaseWords + u' ' + number;
    return asset;
}

QString IssueRules::purchaseWords(const AppL10n& l10n)
{
    return l10n.translate("IssueRules", "PURCHASE INVOICE");
}

QString IssueRules::expenseMessage(const AppL10n& l10n)
{
    // The amount is part of the text, so changing assetThreshold means changing it here too.
    return l10n.translate("IssueRules", "Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation).");
}

} // namespace merivane
