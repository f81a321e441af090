/*
 * Checks four reports computed from plain lists of items and invoices: the stock card, the margin
 * per item, the shortage list and the detail lines. Small builders make issued documents, and a
 * test then alters the status, partner or type that it is about. A recurring theme is double
 * counting: a delivery note and its invoice, or till sales and their summary, describe one sale
 * and must move stock or earn revenue once. The detail list differs in that it shows both
 * documents.
 */
#include "features/stock/domain/item_analyses.h"

#include "features/invoices/domain/stock_moves.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The shared report period; documents dated 2024 or 2026 in the tests exist to fall outside it.
const QDate analysisFrom(2025, 1, 1);
const QDate analysisTo(2025, 12, 31);

// Stock tracking is switched on because the shortage list passes over items without it. The
// purchase price serves as the cost of an item that was not bought in the period.
Item item(const char* id, double stock, double purchasePrice = 0)
{
    Item i;
    i.id = QString::fromLatin1(id);
    i.name = QStringLiteral("Artikulli ") + i.id;
    i.code = i.id;
    i.stock = stock;
    i.purchasePrice = purchasePrice;
    i.tracksStock = true;
    return i;
}

// The unit price is without VAT: the margin test expects 3 × 20 to give a revenue of 60 despite
// the standard rate.
InvoiceLine soldLine(const char* itemId, double quantity, double unitPrice = 1)
{
    InvoiceLine l;
    l.itemId = QString::fromLatin1(itemId);
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.vatRate = VatRate::standard;
    return l;
}

// Documents come out issued, so they count unless a test turns them into drafts. The id is built
// from the number, so two documents in one list need different numbers.
Invoice doc(InvoiceKind kind, QDate day, const char* number, QList<InvoiceLine> lines,
            std::optional<DocType> type = std::nullopt)
{
    Invoice i;
    i.id = QStringLiteral("id-") + QString::fromLatin1(number);
    i.kind = kind;
    i.number = QString::fromLatin1(number);
    i.partnerName = QStringLiteral("Partneri");
    i.date = QDateTime(day, QTime(0, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    i.docType = type;
    return i;
}

Invoice sale(QDate day, const char* number, QList<InvoiceLine> lines, std::optional<DocType> type = std::nullopt)
{
    return doc(InvoiceKind::sale, day, number, std::move(lines), type);
}

Invoice purchase(QDate day, const char* number, QList<InvoiceLine> lines, std::optional<DocType> type = std::nullopt)
{
    return doc(InvoiceKind::purchase, day, number, std::move(lines), type);
}

// A delivery note and the invoice made from it, which names the note in its extra facts.
std::pair<Invoice, Invoice> deliveredAndInvoiced(const char* itemId, double quantity, double price, QDate day)
{
    const Invoice note = sale(day, "DN-1", {soldLine(itemId, quantity, price)}, DocType::deliveryNote);
    Invoice invoiced = sale(day, "F-1", {soldLine(itemId, quantity, price)});
    // This link tells the reports that the invoice repeats the note. It has to equal the note's
    // id, here "id-DN-1", and without it the goods would count twice.
    invoiced.extra["deliveryNoteId"] = note.id.toStdString();
    return {note, invoiced};
}

} // namespace

TEST(ItemCard, WalksBackFromTheStoredStock)
{
    // The stored stock is today's figure and already contains the 2026 sale, so the card works
    // backwards. Undoing that sale gives 7 + 5 = 12 at the period's end; undoing 5 sold and 10
    // bought gives 7 at its start. The 2024 sale lies before the opening and needs no correction.
    const Item stocked = item("I1", 7);
    const QList<Invoice> invoices {
        purchase({2025, 2, 1}, "B-1", {soldLine("I1", 10)}),
        sale({2025, 3, 1}, "F-2", {soldLine("I1", 4), soldLine("OTHER", 9), soldLine("I1", 1)}),
        sale({2026, 1, 5}, "F-9", {soldLine("I1", 5)}), // after the period
        sale({2024, 12, 1}, "F-0", {soldLine("I1", 2)}), // before it
    };
    const ItemCard card = ItemCard::of(stocked, invoices, analysisFrom, analysisTo);
    EXPECT_DOUBLE_EQ(card.opening, 7 + 5 + 4 + 1 - 10);
    // F-2 has two lines for I1, and each becomes its own move, while its line for another item is
    // left out. The balance runs 17, 13, 12.
    ASSERT_EQ(card.moves.size(), 3);
    EXPECT_EQ(card.moves[0].number, "B-1");
    EXPECT_DOUBLE_EQ(card.moves[0].qtyIn, 10);
    EXPECT_DOUBLE_EQ(card.moves[0].balance, 17);
    EXPECT_DOUBLE_EQ(card.moves[2].qtyOut, 1);
    EXPECT_DOUBLE_EQ(card.closing, 12); // stock 7 plus the later sale of 5
    EXPECT_DOUBLE_EQ(card.totalIn(), 10);
    EXPECT_DOUBLE_EQ(card.totalOut(), 5);
}

TEST(ItemCard, TakesExactlyTheDocumentsThatMoveStock)
{
    const auto [note, invoiced] = deliveredAndInvoiced("I1", 3, 5, {2025, 4, 1});
    Invoice draft = sale({2025, 4, 2}, "F-D", {soldLine("I1", 50)});
    draft.status = InvoiceStatus::draft;
    const QList<Invoice> invoices {
        note,
        invoiced,
        draft,
        sale({2025, 4, 3}, "K-1", {soldLine("I1", -1)}, DocType::saleReturn),
        purchase({2025, 4, 4}, "KB-1", {soldLine("I1", -4)}, DocType::purchaseReturn),
        sale({2025, 4, 5}, "CN-1", {soldLine("I1", -6)}, DocType::creditNote),
        sale({2025, 4, 6}, "P-1", {soldLine("I1", 8)}, DocType::summaryInvoice),
        purchase({2025, 4, 7}, "E-1", {soldLine("I1", 8)}, DocType::purchaseExpense),
        sale({2025, 4, 8}, "Z-1", {soldLine("I1", 0)}),
    };
    const Item stocked = item("I1", 0);
    const ItemCard card = ItemCard::of(stocked, invoices, analysisFrom, analysisTo);
    QStringList numbers;
    for (const ItemMove& move : card.moves)
        numbers.append(move.number);
    // F-1 is left out because its note has already moved the goods, and the draft, credit note,
    // summary invoice and expense move none. Z-1 stays although its quantity is zero: it counts as
    // a move of nothing.
    EXPECT_EQ(numbers, (QStringList {"DN-1", "K-1", "KB-1", "Z-1"}));
    // Returns carry negative quantities and change sides: -1 on a sale return comes in as 1, and
    // -4 on a purchase return goes out as 4.
    EXPECT_DOUBLE_EQ(card.moves[1].qtyIn, 1);
    EXPECT_DOUBLE_EQ(card.moves[2].qtyOut, 4);
    EXPECT_DOUBLE_EQ(card.moves[3].qtyIn, 0);
    EXPECT_DOUBLE_EQ(card.moves[3].qtyOut, 0);

    // The card and saving an invoice agree: each document is on the card exactly when it moves stock.
    for (const Invoice& invoice : invoices)
        EXPECT_EQ(numbers.contains(invoice.number), !StockMoves::effect(invoice).isEmpty()) << invoice.number.toStdString();
}

TEST(ItemCard, PeriodEndingBeforeItStartsHasNoMoves)
{
    const Item stocked = item("I1", 4);
    // The bounds are passed in reverse on purpose. No day lies between them, so opening and
    // closing must coincide.
    const ItemCard card = ItemCard::of(stocked, {sale({2025, 6, 1}, "F-1", {soldLine("I1", 2)})}, analysisTo, analysisFrom);
    EXPECT_TRUE(card.moves.isEmpty());
    EXPECT_DOUBLE_EQ(card.closing, card.opening);
    // Without documents there is nothing to undo, and the closing balance is the stored stock.
    EXPECT_DOUBLE_EQ(ItemCard::of(stocked, {}, analysisFrom, analysisTo).closing, 4);
}

TEST(ItemMargin, WeightedCostAndRevenue)
{
    // I1 has a purchase price of 9 that must not be used, because purchases in the period give a
    // better cost. I2 is never bought, and I3 is bought but sold with quantity zero.
    const QList<Item> items {item("I1", 0, 9), item("I2", 0, 2.5), item("I3", 0)};
    const QList<Invoice> invoices {
        sale({2025, 5, 1}, "F-1", {soldLine("I1", 3, 20), soldLine("I2", 2, 4)}),
        purchase({2025, 5, 2}, "B-1", {soldLine("I1", 2, 10)}),
        purchase({2025, 5, 3}, "B-2", {soldLine("I1", 6, 14), soldLine("I3", 5, 1)}),
        sale({2025, 5, 4}, "F-2", {soldLine("I3", 0, 1)}),
    };
    const QList<ItemMargin> margins = ItemMargin::compute(items, invoices, analysisFrom, analysisTo);
    ASSERT_EQ(margins.size(), 3);
    EXPECT_EQ(margins[0].item.id, "I1");
    EXPECT_DOUBLE_EQ(margins[0].quantity, 3);
    EXPECT_DOUBLE_EQ(margins[0].revenue, 60);
    // The average weighs each purchase by its quantity: 2 at 10 and 6 at 14 cost 104 for 8 pieces,
    // or 13 each. That leaves 21 of 60, which is 35 percent.
    EXPECT_DOUBLE_EQ(margins[0].cost, 39); // 3 × (20 + 84) / 8
    EXPECT_DOUBLE_EQ(margins[0].margin(), 21);
    EXPECT_DOUBLE_EQ(margins[0].marginPercent(), 35);
    EXPECT_DOUBLE_EQ(margins[1].cost, 5); // not bought: its purchase price
    EXPECT_DOUBLE_EQ(margins[2].revenue, 0);
    // Zero revenue would make the percentage a division by zero, so it is reported as 0.
    EXPECT_DOUBLE_EQ(margins[2].marginPercent(), 0);
}

TEST(ItemMargin, CountsEachSaleOnce)
{
    const QList<Item> items {item("I1", 0, 1)};
    const auto [note, invoiced] = deliveredAndInvoiced("I1", 3, 10, {2025, 5, 1});
    const Invoice tillA = sale({2025, 5, 2}, "T-1", {soldLine("I1", 1, 10)}, DocType::saleCash);
    const Invoice tillB = sale({2025, 5, 2}, "T-2", {soldLine("I1", 2, 10)}, DocType::saleCash);
    const Invoice summary = sale({2025, 5, 3}, "P-1", {soldLine("I1", 3, 10)}, DocType::summaryInvoice);
    const Invoice credit = sale({2025, 5, 4}, "CN-1", {soldLine("I1", -1, 10)}, DocType::creditNote);
    // The note and its invoice count as 3 together, the two till sales add 1 and 2, and the
    // summary that repeats them adds nothing. The credit note takes 1 back, leaving 5 pieces at
    // 10.
    const QList<ItemMargin> margins = ItemMargin::compute(items, {note, invoiced, tillA, tillB, summary, credit}, analysisFrom, analysisTo);
    ASSERT_EQ(margins.size(), 1);
    EXPECT_DOUBLE_EQ(margins[0].quantity, 3 + 1 + 2 - 1);
    EXPECT_DOUBLE_EQ(margins[0].revenue, 50);
}

TEST(StockShortage, ListsTrackedItemsBelowOrAtZeroAfterSales)
{
    Item archived = item("ARCH", -5);
    archived.isArchived = true;
    Item untracked = item("FREE", -5);
    untracked.tracksStock = false;
    // IDLE has zero stock too, but its one sale is from 2024, so within the period nothing shows
    // that it ran out. ARCH and FREE are negative and still left out, one as archived and the
    // other as untracked.
    const QList<Item> items {item("ZERO", 0), item("MINUS2", -2), item("IDLE", 0), archived, untracked, item("MINUS9", -9)};
    const auto [note, invoiced] = deliveredAndInvoiced("ZERO", 3, 1, {2025, 5, 1});
    const QList<Invoice> invoices {note, invoiced, purchase({2025, 5, 2}, "B-1", {soldLine("MINUS2", 4)}),
                                   sale({2024, 5, 2}, "F-0", {soldLine("IDLE", 1)})};
    const QList<StockShortage> shortages = StockShortage::of(items, invoices, analysisFrom, analysisTo);
    QStringList ids;
    for (const StockShortage& s : shortages)
        ids.append(s.item.id);
    // The largest shortage comes first. MINUS9 appears without a single document, since negative
    // stock is enough, whereas ZERO needs its sale in the period.
    EXPECT_EQ(ids, (QStringList {"MINUS9", "MINUS2", "ZERO"}));
    EXPECT_DOUBLE_EQ(shortages[0].missing(), 9);
    EXPECT_DOUBLE_EQ(shortages[1].bought, 4);
    EXPECT_DOUBLE_EQ(shortages[2].missing(), 0);
    EXPECT_DOUBLE_EQ(shortages[2].sold, 3); // the note and its invoice are one sale
}

TEST(DetailLine, ListsEveryLiveDocumentOfTheKind)
{
    const auto [note, invoiced] = deliveredAndInvoiced("I1", 3, 10, {2025, 5, 1});
    Invoice other = sale({2025, 4, 1}, "F-0", {soldLine("I2", 1), soldLine("I1", 2)});
    other.partnerId = QStringLiteral("P2");
    Invoice draft = sale({2025, 4, 1}, "F-D", {soldLine("I1", 1)});
    draft.status = InvoiceStatus::draft;
    const QList<Invoice> invoices {note, invoiced, other, draft, purchase({2025, 4, 1}, "B-1", {soldLine("I1", 1)}),
                                   sale({2026, 4, 1}, "F-X", {soldLine("I1", 1)})};

    // F-0 gives two lines, the note and its invoice one each. The draft, the purchase and the sale
    // of 2026 drop out. The lines are ordered by date, so F-0 from April leads although it comes
    // third in the input.
    const QList<DetailLine> all = DetailLine::of(invoices, analysisFrom, analysisTo, InvoiceKind::sale);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].invoice.number, "F-0");
    EXPECT_EQ(all[2].invoice.number, "DN-1");
    EXPECT_FALSE(all[2].invoice.posts);
    EXPECT_EQ(all[3].invoice.number, "F-1");

    const QList<DetailLine> ofItem = DetailLine::of(invoices, analysisFrom, analysisTo, InvoiceKind::sale, QStringLiteral("I1"),
                                                    QStringLiteral("P2"));
    // Item and partner must both match: F-0 is the one document of P2, and of its two lines the I1
    // line with quantity 2 remains.
    ASSERT_EQ(ofItem.size(), 1);
    EXPECT_DOUBLE_EQ(ofItem[0].line.quantity, 2);
}
