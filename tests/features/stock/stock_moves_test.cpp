/*
 * Tests the arithmetic that turns a change of a document into movements of stock, with no screen
 * involved. Small builders make invoices and items of company c1, and three functions work on
 * them: delta compares the stored version of a document with the new one, apply writes such a
 * change into an item repository, and shortages lists what a document asks for beyond what is
 * available. A positive amount puts goods into stock and a negative one takes them out. The delta
 * and shortage tests are tables whose rows name themselves in the failure trace.
 */
#include "core/data/local_entity_repository.h"
#include "features/items/domain/item_codec.h"
#include "features/invoices/domain/stock_moves.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;

namespace {

struct L {
    const char* item; // nullptr: a line without an item
    double quantity;
};

// Line ids are positions counted from 1, so two versions built here share the id of their n-th
// line even when its item differs. The kind comes from infoOf(type), so it cannot disagree with
// docType.
Invoice documentOf(DocType type, InvoiceStatus status, std::initializer_list<L> lines)
{
    Invoice invoice;
    invoice.id = QStringLiteral("d1");
    invoice.companyId = QStringLiteral("c1");
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    invoice.status = status;
    int n = 0;
    for (const L& l : lines) {
        InvoiceLine line;
        line.id = QString::number(++n);
        // A line without an item still gets its quantity. The case with {nullptr, 7} uses this to
        // show that such a quantity is counted for no item.
        if (l.item)
            line.itemId = QString::fromLatin1(l.item);
        line.quantity = l.quantity;
        line.unitPrice = 10;
        invoice.lines.append(line);
    }
    return invoice;
}

Invoice issuedSale(std::initializer_list<L> lines)
{
    return documentOf(DocType::saleLocal, InvoiceStatus::issued, lines);
}

Invoice fromDeliveryNote(Invoice invoice)
{
    invoice.extra["deliveryNoteId"] = "dn-1";
    return invoice;
}

Item itemOf(const char* id, double stock, bool tracks = true)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = QStringLiteral("c1");
    item.name = item.id;
    item.tracksStock = tracks;
    item.stock = stock;
    return item;
}

} // namespace

// gtest finds a value's printer in the value's own namespace.
namespace merivane {
void PrintTo(const Shortage& s, std::ostream* os)
{
    *os << s.itemId.toStdString() << " asked " << s.asked << " available " << s.available;
}
} // namespace merivane

// The expected change is the effect of the new version minus the effect of the stored one. An
// issued sale going from 5 to 3 gives -3 - (-5) = +2, so two pieces come back.
TEST(StockMoves, DeltaBetweenTheStoredAndTheNewVersion)
{
    const auto none = std::optional<Invoice>();
    struct Case {
        const char* name;
        std::optional<Invoice> before;
        std::optional<Invoice> after;
        StockChange expected;
    };
    // No before means a new document and no after means a deleted one. Draft and cancelled
    // versions count as zero. Returns carry negative quantities, so the usual signs still fit: -2
    // on a sale return gives +2, and -2 on a purchase return gives -2.
    const std::vector<Case> cases = {
        {"new draft sale", none, documentOf(DocType::saleLocal, InvoiceStatus::draft, {{"a", 5}}), {}},
        {"draft issued", documentOf(DocType::saleLocal, InvoiceStatus::draft, {{"a", 5}}), issuedSale({{"a", 5}}), {{"a", -5}}},
        {"same version again", issuedSale({{"a", 5}}), issuedSale({{"a", 5}}), {}},
        {"5 to 3", issuedSale({{"a", 5}}), issuedSale({{"a", 3}}), {{"a", 2}}},
        {"line moved to another item", issuedSale({{"a", 5}}), issuedSale({{"b", 5}}), {{"a", 5}, {"b", -5}}},
        {"issued sale cancelled", issuedSale({{"a", 5}, {"b", 1}}), documentOf(DocType::saleLocal, InvoiceStatus::cancelled, {{"a", 5}, {"b", 1}}),
         {{"a", 5}, {"b", 1}}},
        {"issued purchase deleted", documentOf(DocType::purchaseLocal, InvoiceStatus::issued, {{"a", 3}}), none, {{"a", -3}}},
        {"paid cash sale", none, documentOf(DocType::saleCash, InvoiceStatus::paid, {{"a", 1}}), {{"a", -1}}},
        {"delivery note issued", none, documentOf(DocType::deliveryNote, InvoiceStatus::issued, {{"a", 4}}), {{"a", -4}}},
        {"invoice from a delivery note", none, fromDeliveryNote(issuedSale({{"a", 4}})), {}},
        {"invoice from a delivery note cancelled", fromDeliveryNote(issuedSale({{"a", 4}})),
         fromDeliveryNote(documentOf(DocType::saleLocal, InvoiceStatus::cancelled, {{"a", 4}})), {}},
        {"sale return of -2", none, documentOf(DocType::saleReturn, InvoiceStatus::issued, {{"a", -2}}), {{"a", 2}}},
        {"purchase return of -2", none, documentOf(DocType::purchaseReturn, InvoiceStatus::issued, {{"a", -2}}), {{"a", -2}}},
        {"credit note", none, documentOf(DocType::creditNote, InvoiceStatus::issued, {{"a", -2}}), {}},
        {"expense purchase", none, documentOf(DocType::purchaseExpense, InvoiceStatus::issued, {{"a", 2}}), {}},
        {"two lines of one item", none, documentOf(DocType::purchaseLocal, InvoiceStatus::issued, {{"a", 2}, {nullptr, 7}, {"a", 3}}), {{"a", 5}}},
        {"below the threshold", issuedSale({{"a", 1}}), issuedSale({{"a", 1.0000000005}}), {}},
        {"just above it", issuedSale({{"a", 1}}), issuedSale({{"a", 0.999999}}), {{"a", 0.000001}}},
        {"keys of before first", issuedSale({{"b", 1}, {"a", 1}}), issuedSale({{"c", 1}, {"a", 2}}), {{"b", 1}, {"a", -1}, {"c", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StockChange got = StockMoves::delta(c.before, c.after);
        // This has to be an ASSERT, because the loop below indexes the expected list by the
        // position in the result.
        ASSERT_EQ(got.size(), c.expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            // The order counts as well: items of the stored version come first, in line order,
            // then those found only in the new one. From b 1, a 1 to c 1, a 2 the result is b +1,
            // a -1, c -1.
            EXPECT_EQ(got[i].first, c.expected[i].first);
            // 1 - 0.999999 is not exactly 0.000001 in doubles. The tolerance stays far below that
            // smallest expected movement.
            EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-12);
        }
    }
}

TEST(StockMoves, ADeliveryNoteLinkThatIsNotTextIsAnError)
{
    Invoice invoice = issuedSale({{"a", 1}});
    // The link is a number here. Reading it as no link would let the invoice move the goods, so
    // delta has to throw.
    invoice.extra["deliveryNoteId"] = 42;
    EXPECT_THROW(StockMoves::delta(std::nullopt, invoice), AppException);
}

TEST(StockMoves, ApplyWritesTrackedItemsOnlyAndLetsStockGoNegative)
{
    // The item called other-company belongs to c1 like its neighbours and is just not named in the
    // change. The item of another company is x, added below.
    auto items = std::make_shared<LocalEntityRepository<Item>>(
        std::make_shared<ItemCodec>(),
        QList<Item> {itemOf("a", 1), itemOf("untracked", 10, false), itemOf("b", 0), itemOf("other-company", 5)});
    Item foreign = itemOf("x", 5);
    foreign.companyId = QStringLiteral("c2");
    await(items->upsert(foreign));

    // No item has the id missing, and x exists only in c2; neither makes the call fail. Stock is
    // not held at zero: a goes from 1 to 1 - 3 = -2.
    await(StockMoves::apply(items, QStringLiteral("c1"), {{"a", -3}, {"untracked", -4}, {"missing", 2}, {"b", 2.5}, {"x", 1}}));
    const auto stockOf = [&](const char* id, const char* company = "c1") {
        return await(items->getById(QString::fromLatin1(company), QString::fromLatin1(id)))->stock;
    };
    EXPECT_DOUBLE_EQ(stockOf("a"), -2);
    EXPECT_DOUBLE_EQ(stockOf("untracked"), 10);
    EXPECT_DOUBLE_EQ(stockOf("b"), 2.5);
    EXPECT_DOUBLE_EQ(stockOf("other-company"), 5);
    EXPECT_DOUBLE_EQ(stockOf("x", "c2"), 5);
    items->dispose();
}

// Available means the stock plus what the stored version took. Item b has stock 0 and its stored
// sale took 5, so asking 5 again is fine and asking 6 reports 6 against 5.
TEST(StockMoves, ShortagesCountWhatTheStoredVersionHasTakenAlready)
{
    const QList<Item> items {itemOf("a", 2), itemOf("b", 0), itemOf("untracked", 0, false)};
    struct Case {
        const char* name;
        Invoice invoice;
        std::optional<Invoice> before;
        QList<Shortage> expected;
    };
    const std::vector<Case> cases = {
        {"a purchase", documentOf(DocType::purchaseLocal, InvoiceStatus::draft, {{"a", 30}}), std::nullopt, {}},
        {"new sale asking 3 of 2", issuedSale({{"a", 3}}), std::nullopt, {{"a", 3, 2}}},
        {"re-issue asking what it stored", issuedSale({{"b", 5}}), issuedSale({{"b", 5}}), {}},
        {"re-issue asking one more", issuedSale({{"b", 6}}), issuedSale({{"b", 5}}), {{"b", 6, 5}}},
        {"negative line, untracked and unknown items", issuedSale({{"a", -1}, {"untracked", 9}, {"missing", 9}}), std::nullopt, {}},
        {"lines of one item summed, in line order", issuedSale({{"b", 1}, {"a", 1}, {"a", 1.5}}), std::nullopt, {{"b", 1, 0}, {"a", 2.5, 2}}},
        {"a draft sale is examined too", documentOf(DocType::saleLocal, InvoiceStatus::draft, {{"a", 3}}), std::nullopt, {{"a", 3, 2}}},
        {"within the threshold", issuedSale({{"a", 2.0000000005}}), std::nullopt, {}},
        // The goods of a service sale and of an invoice made from a delivery note never leave the
        // stock through that document, so asking for them must not stop the issue.
        {"a service sale naming a tracked item", documentOf(DocType::saleService, InvoiceStatus::issued, {{"b", 5}}), std::nullopt, {}},
        {"the invoice of a delivery note", fromDeliveryNote(issuedSale({{"b", 5}})), std::nullopt, {}},
        {"a delivery note itself", documentOf(DocType::deliveryNote, InvoiceStatus::issued, {{"b", 5}}), std::nullopt, {{"b", 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StockMoves::shortages(c.invoice, items, c.before), c.expected);
    }
}
