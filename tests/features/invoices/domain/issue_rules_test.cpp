/*
 * Checks the rules applied when a document is issued: whether stock allows a sale, which purchase
 * lines count as fixed assets, and what asset record such a line becomes. Documents, lines and
 * items are built in memory and handed to static IssueRules functions, which return their results
 * as values. The asset tests follow the order of the work: applyAssetRule first sorts the lines
 * and may change the document's type, then fixedAssetOf turns one line into an asset.
 */
#include "features/invoices/domain/issue_rules.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The time of day is there so that the asset test proves only the date is taken over as the
// purchase date.
const QDateTime issuedOn(QDate(2027, 3, 10), QTime(9, 30));

// The default account is a fixed-asset one, which the asset tests rely on; stock tests pass a
// sales account and an item. Without an item the line's itemId is left untouched.
InvoiceLine lineOf(const char* id, double quantity, double price, const char* account = "0300", const char* item = nullptr)
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.description = QStringLiteral("Rresht ") + line.id;
    line.quantity = quantity;
    line.unitPrice = price;
    line.account = QString::fromLatin1(account);
    if (item)
        line.itemId = QString::fromLatin1(item);
    return line;
}

// The kind is taken from the type, so a test cannot build a document whose kind and type
// contradict each other.
Invoice documentOf(DocType type, QList<InvoiceLine> lines)
{
    Invoice invoice;
    invoice.id = QStringLiteral("inv-1");
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    invoice.status = InvoiceStatus::issued;
    invoice.number = QStringLiteral("B-2027-003");
    invoice.partnerName = QStringLiteral("Furnitori");
    invoice.date = issuedOn;
    invoice.lines = std::move(lines);
    return invoice;
}

// Names are read as UTF-8 because they contain Albanian letters, which would come out garbled in
// the expected messages if read as Latin-1.
Item itemOf(const char* id, const char* name, double stock, bool tracks = true)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.name = QString::fromUtf8(name);
    item.stock = stock;
    item.tracksStock = tracks;
    return item;
}

const auto sqTexts = lookupAppL10n(QStringLiteral("sq"));

} // namespace

// An item is short when more is asked than is available, and available means the current stock
// plus what the earlier state of the same document already took. A shortage is refused, or merely
// asked about when negative stock is allowed.
TEST(IssueRules, TheStockCheckAsksOrRefusesInTheUsersWords)
{
    // Tea has no stock but is untracked, so selling 50 of it must pass.
    const QList<Item> items {itemOf("sugar", "Sheqer 1 kg", 4), itemOf("flour", "Miell", 1.25), itemOf("tea", "Çaj", 0, false),
                            itemOf("rice", "Oriz", 1)};
    // The field before holds the document as it was already booked, or nothing for a new sale.
    struct Case {
        const char* name;
        Invoice sale;
        std::optional<Invoice> before;
        bool allowNegative;
        StockVerdict::Outcome outcome;
        QStringList lines;
        const char* refusal;
    };
    // In the last two cases rice shows 1 in stock, but the earlier state took 4, so 5 are
    // available. Asking for 5 passes even without negative stock; asking for 6 is short, and the
    // message says 5 in stock, not 1. A return has a negative quantity, brings goods back and so
    // can never be short.
    const std::vector<Case> cases = {
        {"refused without negative stock", documentOf(DocType::saleLocal, {lineOf("1", 7, 1, "7000", "sugar")}), std::nullopt, false,
         StockVerdict::refuse, {},
         "S'ka stok: Sheqer 1 kg ka 4, kërkohen 7. Administratori mund ta lejojë shitjen pa stok te cilësimet."},
        {"asked with negative stock allowed", documentOf(DocType::saleLocal, {lineOf("1", 7, 1, "7000", "sugar")}), std::nullopt, true,
         StockVerdict::ask, {"Sheqer 1 kg: kërkohen 7, në stok 4"}, ""},
        {"fractions with two decimals", documentOf(DocType::saleLocal, {lineOf("1", 2.5, 1, "7000", "flour")}), std::nullopt, true,
         StockVerdict::ask, {"Miell: kërkohen 2,50, në stok 1,25"}, ""},
        {"only the short item is listed",
         documentOf(DocType::saleLocal, {lineOf("1", 1, 1, "7000", "flour"), lineOf("2", 5, 1, "7000", "sugar")}), std::nullopt, true,
         StockVerdict::ask, {"Sheqer 1 kg: kërkohen 5, në stok 4"}, ""},
        {"untracked items and returns never stop",
         documentOf(DocType::saleReturn, {lineOf("1", -9, 1, "7000", "sugar"), lineOf("2", 50, 1, "7000", "tea")}), std::nullopt, false,
         StockVerdict::allow, {}, ""},
        {"a partly paid sale that took 4 of what is now 1 asks for 5", documentOf(DocType::saleLocal, {lineOf("1", 5, 1, "7000", "rice")}),
         documentOf(DocType::saleLocal, {lineOf("1", 4, 1, "7000", "rice")}), false, StockVerdict::allow, {}, ""},
        {"and for 6", documentOf(DocType::saleLocal, {lineOf("1", 6, 1, "7000", "rice")}),
         documentOf(DocType::saleLocal, {lineOf("1", 4, 1, "7000", "rice")}), true, StockVerdict::ask, {"Oriz: kërkohen 6, në stok 5"}, ""},
    };
    // Lines and refusal are compared in every case, so a text left over in the wrong outcome fails
    // too: a question fills only the lines, a refusal only its sentence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StockVerdict verdict = IssueRules::stockVerdict(*sqTexts, c.sale, items, c.before, c.allowNegative);
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.lines, c.lines);
        EXPECT_EQ(verdict.refusal, QString::fromUtf8(c.refusal));
    }
}

TEST(IssueRules, TheStockTextsInEnglishAndSerbianAndForAnUnknownItem)
{
    const Invoice sale = documentOf(DocType::saleLocal, {lineOf("1", 3, 1, "7000", "gone")});
    const QList<Item> none;
    // The item is not among the items, so nothing can be said of its stock: no shortage.
    EXPECT_EQ(IssueRules::stockVerdict(*sqTexts, sale, none, std::nullopt, false).outcome, StockVerdict::allow);

    // Now the item exists with 1 in stock, so the same sale of 3 is short and both kinds of text
    // can be compared.
    const QList<Item> items {itemOf("gone", "Sheqer 1 kg", 1)};
    EXPECT_EQ(IssueRules::stockVerdict(*lookupAppL10n(QStringLiteral("en")), sale, items, std::nullopt, false).refusal,
              "Not in stock: Sheqer 1 kg has 1, asked 3. The administrator can allow selling without stock in the settings.");
    EXPECT_EQ(IssueRules::stockVerdict(*lookupAppL10n(QStringLiteral("sr")), sale, items, std::nullopt, true).lines,
              QStringList {QString::fromUtf8("Sheqer 1 kg: traženo 3, na stanju 1")});
}

TEST(IssueRules, AssetLinesAreThoseOfAThousandEurosOrMore)
{
    // One line of at least 1,000 is enough to keep the document an asset purchase. The line of 640
    // stays in it but moves from 0300 to the expense account 5900.
    const AssetRuleResult mixed =
        IssueRules::applyAssetRule(documentOf(DocType::purchaseAsset, {lineOf("small", 1, 640.00), lineOf("big", 1, 2400.00)}));
    EXPECT_EQ(mixed.invoice.type(), DocType::purchaseAsset);
    EXPECT_FALSE(mixed.becameExpense);
    EXPECT_EQ(mixed.invoice.lines[0].account, "5900");
    EXPECT_EQ(mixed.invoice.lines[1].account, "0300");
    ASSERT_EQ(mixed.assetLines.size(), 1);
    EXPECT_EQ(mixed.assetLines.first().id, "big");

    // The limit applies to the whole line, not the unit price: 4 × 250 = 1,000 counts, 999.99 does
    // not. The line of 500 on 6100 is below the limit too, but keeps its account.
    const AssetRuleResult edge = IssueRules::applyAssetRule(
        documentOf(DocType::purchaseAsset, {lineOf("a", 1, 999.99), lineOf("b", 4, 250.00, "0500"), lineOf("c", 1, 500, "6100")}));
    EXPECT_EQ(edge.assetLines.size(), 1) << "exactly 1,000.00 is an asset";
    EXPECT_EQ(edge.invoice.lines[0].account, "5900");
    EXPECT_EQ(edge.invoice.lines[2].account, "6100") << "only fixed-asset accounts move";

    // The lines are worth 800 and 10, so no asset is left and the document itself turns into an
    // expense purchase.
    const AssetRuleResult small =
        IssueRules::applyAssetRule(documentOf(DocType::purchaseAsset, {lineOf("a", 2, 400.00), lineOf("b", 1, 10, "0400")}));
    EXPECT_TRUE(small.becameExpense);
    EXPECT_EQ(small.invoice.type(), DocType::purchaseExpense);
    EXPECT_TRUE(small.assetLines.isEmpty());

    // Having no asset lines is not enough to change the type; there must be lines that all fell
    // short.
    const AssetRuleResult empty = IssueRules::applyAssetRule(documentOf(DocType::purchaseAsset, {}));
    EXPECT_FALSE(empty.becameExpense) << "a document without lines stays an asset purchase";

    // The line is worth 5,000 on a fixed-asset account, so only the document type keeps the rule
    // from touching it. Comparing the whole invoice shows that nothing else changed either.
    const Invoice local = documentOf(DocType::purchaseLocal, {lineOf("a", 1, 5000)});
    const AssetRuleResult untouched = IssueRules::applyAssetRule(local);
    EXPECT_EQ(untouched.invoice, local);
    EXPECT_TRUE(untouched.assetLines.isEmpty());
}

TEST(IssueRules, AFixedAssetTakesItsCategoryFromTheLinesAccount)
{
    struct Case {
        const char* account;
        AssetCategory category;
        int years;
        const char* assetAccount;
    };
    // The account decides category and useful life. 0900 has no category of its own but is kept as
    // the asset's account, while 5200 is no fixed-asset account, so the asset is put on 0300.
    const std::vector<Case> cases = {
        {"0300", AssetCategory::machinery, 10, "0300"}, {"0500", AssetCategory::equipment, 5, "0500"},
        {"0400", AssetCategory::vehicles, 5, "0400"},   {"0200", AssetCategory::buildings, 20, "0200"},
        {"5200", AssetCategory::other, 5, "0300"},      {"0900", AssetCategory::other, 5, "0900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        Invoice invoice = documentOf(DocType::purchaseAsset, {lineOf("l1", 1, 3200.00, c.account)});
        // The supplier's number is set so that it, and not the document's own number, must appear
        // in the asset's note.
        invoice.supplierNumber = QStringLiteral("INV-88");
        const FixedAsset asset = IssueRules::fixedAssetOf(invoice, invoice.lines.first(), QStringLiteral("c1"), QStringLiteral("FATURË BLERJEJE"));
        EXPECT_EQ(asset.category, c.category);
        EXPECT_EQ(asset.usefulLifeYears, c.years);
        EXPECT_EQ(asset.account, c.assetAccount);
        EXPECT_DOUBLE_EQ(asset.cost, 3200.00);
        EXPECT_EQ(asset.companyId, "c1");
        EXPECT_EQ(asset.name, "Rresht l1");
        EXPECT_EQ(asset.purchaseDate, QDate(2027, 3, 10));
        EXPECT_EQ(asset.residualValue, 0);
        EXPECT_EQ(asset.note, QString::fromUtf8("FATURË BLERJEJE INV-88"));
    }
}

TEST(IssueRules, AFixedAssetIsNamedAfterItsDocumentWhenTheLineSaysNothing)
{
    Invoice invoice = documentOf(DocType::purchaseAsset, {lineOf("l1", 1, 2400.00)});
    // A description of spaces counts as empty, so the asset takes the partner's name instead of a
    // blank one.
    invoice.lines[0].description = QStringLiteral("  ");
    const FixedAsset asset = IssueRules::fixedAssetOf(invoice, invoice.lines.first(), QStringLiteral("c1"),
                                                      IssueRules::purchaseWords(*lookupAppL10n(QStringLiteral("en"))));
    EXPECT_EQ(asset.name, "Furnitori");
    EXPECT_EQ(asset.note, "PURCHASE INVOICE B-2027-003") << "the own number when the supplier's is empty";
    // The id comes from the document and the line, so issuing again finds the asset made before.
    EXPECT_EQ(asset.id, IssueRules::fixedAssetIdOf(QStringLiteral("inv-1"), QStringLiteral("l1")));
    // Changing either the line or the document must give another id; otherwise two assets would
    // share one and could not be told apart.
    EXPECT_NE(asset.id, IssueRules::fixedAssetIdOf(QStringLiteral("inv-1"), QStringLiteral("l2")));
    EXPECT_NE(asset.id, IssueRules::fixedAssetIdOf(QStringLiteral("inv-2"), QStringLiteral("l1")));
    // A version 5 UUID is a SHA-1 hash of its input, so equal input gives an equal id. A random id
    // would differ at each issue, and the earlier asset would not be found.
    EXPECT_EQ(QUuid::fromString(asset.id).version(), QUuid::Sha1);
}
