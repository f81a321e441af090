/*
 * Checks how document numbers continue within a year and how a customer's till sales are gathered
 * into one summary invoice. Candidates are picked from the whole invoice list by customer, period
 * and origin, then build merges their lines with aggregate and records where they came from. The
 * sales keep their payments and debts while the summary carries none, and the cash book, partner
 * card and partner balances are run over the result to show that money is counted once. The
 * builders give a sale its number as its id, so expected notes and source ids read alike.
 */
#include "features/invoices/domain/summary_invoice.h"

#include "core/utils/formats.h"
#include "features/bank/domain/cash_book.h"
#include "features/invoices/domain/partner_balances.h"
#include "features/reports/domain/cards.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The number doubles as the id, so two invoices in one test need different numbers.
Invoice saleNumbered(const char* number, DocType type = DocType::saleLocal, InvoiceKind kind = InvoiceKind::sale)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(number);
    invoice.number = QString::fromLatin1(number);
    invoice.kind = kind;
    invoice.docType = type;
    return invoice;
}

// Looks like an ordinary sale by number and type; only returnOf marks it as a return.
Invoice returnNumbered(const char* number)
{
    Invoice back = saleNumbered(number);
    back.returnOf = QStringLiteral("sold");
    return back;
}

// The defaults fit together: 2 × 4.00 = 8.00 plus 18 % VAT is the 9.44 paid. A test that changes
// quantity or price must pass a matching amount. With paid at 0 no payment is added, yet the
// status still says paid, so what is owed has to be worked out from the payments.
Invoice tillSale(const char* number, QDateTime date, double quantity = 2, double price = 4.00, double paid = 9.44)
{
    Invoice sale = saleNumbered(number);
    sale.companyId = QStringLiteral("c1");
    sale.partnerId = QStringLiteral("P");
    sale.status = InvoiceStatus::paid;
    sale.date = date;
    InvoiceLine line;
    line.id = QStringLiteral("l");
    line.itemId = QStringLiteral("K");
    line.description = QStringLiteral("Kafe");
    line.quantity = quantity;
    line.unitPrice = price;
    sale.lines = {line};
    if (paid != 0) {
        Payment payment;
        payment.id = sale.id + QStringLiteral("-pay");
        payment.amount = paid;
        payment.method = QStringLiteral("cash");
        payment.date = date;
        sale.payments = {payment};
    }
    return sale;
}

// All moments lie in May 2027, the month the periods below are cut from.
QDateTime at(int day, int hour = 12, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2027, 5, day), QTime(hour, minute, second));
}

} // namespace

TEST(DocumentNumbers, RunPerKindTypeAndYear)
{
    struct Case {
        const char* name;
        QList<Invoice> invoices;
        InvoiceKind kind;
        const char* prefix;
        std::optional<DocType> type;
        const char* expected;
    };
    // A number counts when 2027 stands in it as a digit group of its own and it ends in digits;
    // the highest ending plus one is next, padded to at least three digits. So F-2027-1041 leads
    // to 1042, while 20270417 and F-2027-041a are passed over. The prefix decides how the new
    // number looks, not which ones count: OLD-2027-005 and NEW-2027-006 lead to OLD-2027-007. Till
    // numbers, returns and types with their own series stay out, except that a company using POS-
    // itself counts its POS numbers.
    const std::vector<Case> cases = {
        {"company prefix, no sales", {}, InvoiceKind::sale, "SH-", std::nullopt, "SH-2027-001"},
        {"empty prefix", {}, InvoiceKind::sale, "", std::nullopt, "F-2027-001"},
        {"this year's maximum", {saleNumbered("F-2027-041"), saleNumbered("F-2026-300")}, InvoiceKind::sale, "", std::nullopt, "F-2027-042"},
        {"padding is a minimum", {saleNumbered("F-2027-1041")}, InvoiceKind::sale, "", std::nullopt, "F-2027-1042"},
        {"export apart from local sales", {saleNumbered("F-2027-041")}, InvoiceKind::sale, "SH-", DocType::saleExport, "EXP-2027-001"},
        {"debit note apart from purchases", {saleNumbered("B-2027-007", DocType::purchaseLocal, InvoiceKind::purchase)}, InvoiceKind::purchase, "",
         DocType::debitNote, "ND-2027-001"},
        {"renamed prefix continues", {saleNumbered("OLD-2027-005")}, InvoiceKind::sale, "NEW-", std::nullopt, "NEW-2027-006"},
        {"back to a former prefix continues the count", {saleNumbered("OLD-2027-005"), saleNumbered("NEW-2027-006")}, InvoiceKind::sale,
         "OLD-", std::nullopt, "OLD-2027-007"},
        {"till sales and their returns run apart",
         {saleNumbered("F-2027-001"), saleNumbered("F-2027-002"), saleNumbered("POS-2027-00450"), saleNumbered("KTH-2027-00003")},
         InvoiceKind::sale, "F-", std::nullopt, "F-2027-003"},
        {"a return never counts, whatever its number", {saleNumbered("F-2027-002"), returnNumbered("F-2027-040")}, InvoiceKind::sale, "F-",
         std::nullopt, "F-2027-003"},
        {"a company whose prefix is the till's counts its own", {saleNumbered("POS-2027-004")}, InvoiceKind::sale, "POS-", std::nullopt,
         "POS-2027-005"},
        {"the prefix in another case counts", {saleNumbered("f-2027-008")}, InvoiceKind::sale, "F-", std::nullopt, "F-2027-009"},
        {"a number that is the year alone", {saleNumbered("2027")}, InvoiceKind::sale, "", std::nullopt, "F-2027-2028"},
        {"last year's number 2027 does not count", {saleNumbered("F-2026-2027")}, InvoiceKind::sale, "", std::nullopt, "F-2027-001"},
        {"the year inside one digit group does not count", {saleNumbered("20270417")}, InvoiceKind::sale, "", std::nullopt, "F-2027-001"},
        {"a number not ending in digits", {saleNumbered("F-2027-041a")}, InvoiceKind::sale, "", std::nullopt, "F-2027-001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The year is passed in, so the expected numbers do not depend on the day the test runs.
        EXPECT_EQ(nextDocumentNumber(c.invoices, c.kind, QString::fromLatin1(c.prefix), c.type, 2027), QString::fromLatin1(c.expected));
    }
}

TEST(SummaryInvoice, GathersThreeTillSalesIntoOnePaidInvoice)
{
    // Listed out of date order on purpose: the note and the source ids below must come out oldest
    // first.
    const QList<Invoice> sales {tillSale("POS-2027-00009", at(15)), tillSale("POS-2027-00007", at(2)), tillSale("POS-2027-00008", at(9))};
    QList<Invoice> withCoupon = sales;
    // Only the sale of 15 May has a coupon, so the summary's coupon list holds one id although it
    // has three sources.
    withCoupon[0].extra["couponId"] = "cp-9";
    const QList<Invoice> sources = SummaryInvoice::candidates(withCoupon, QDate(2027, 5, 1), QStringLiteral("P"), QDate(2027, 5, 15));
    ASSERT_EQ(sources.size(), 3);
    const QDateTime now(QDate(2027, 5, 20), QTime(8, 0));
    const Invoice summary = SummaryInvoice::build(sources, QDate(2027, 5, 1), QStringLiteral("sum"), QStringLiteral("FP-2027-001"),
                                                  QStringLiteral("P"), QStringLiteral("Partner"), QDate(2027, 5, 15), now);
    ASSERT_EQ(summary.lines.size(), 1);
    // Three sales of 2 at the same item and price merge into one line: 6 × 4.00 = 24.00, with VAT
    // 28.32.
    EXPECT_DOUBLE_EQ(summary.lines[0].quantity, 6);
    EXPECT_DOUBLE_EQ(summary.lines[0].unitPrice, 4.00);
    // The sales were paid, each with its own payment in the books: the summary carries none and
    // owes nothing, so the cash book and the customer's card count the money once.
    EXPECT_TRUE(summary.payments.isEmpty());
    EXPECT_EQ(summary.status, InvoiceStatus::paid);
    EXPECT_EQ(summary.derivedStatus(), InvoiceStatus::paid);
    EXPECT_DOUBLE_EQ(summary.outstanding(), 0);
    EXPECT_NEAR(summary.gross(), 28.32, 0.005);
    EXPECT_EQ(summary.type(), DocType::summaryInvoice);
    EXPECT_EQ(summary.note, QStringLiteral("POS-2027-00007, POS-2027-00008, POS-2027-00009"));
    EXPECT_EQ(summary.intro, QStringLiteral("Faturë përmbledhëse për kuponët fiskalë 01.05.2027 – 15.05.2027"));
    // The summary is dated on the last day of its period, while createdAt keeps the moment it was
    // made, five days later.
    EXPECT_EQ(summary.date, QDateTime(QDate(2027, 5, 15), QTime(0, 0)));
    EXPECT_EQ(summary.createdAt, now);
    // The dump is compared as text, so the order of the keys matters along with their values. The
    // dates are written in ISO form here, unlike in the intro.
    EXPECT_EQ(summary.extra.dump(), R"({"from":"2027-05-01","to":"2027-05-15","sourceInvoiceIds":["POS-2027-00007","POS-2027-00008","POS-2027-00009"],"couponIds":["cp-9"]})");
}

// Two till sales of 17.70 paid in cash, gathered by a summary invoice as it is stored: the till holds
// 35.40 more, not 70.80; the customer's card shows the two sales, each naming the summary, and
// owes nothing; the partners page shows no balance.
TEST(SummaryInvoice, TheTillSalesItGathersCountOnce)
{
    // 3 × 5.00 = 15.00 plus 2.70 VAT gives the 17.70 paid on each sale.
    QList<Invoice> invoices {tillSale("POS-2027-00001", at(3), 3, 5.00, 17.70), tillSale("POS-2027-00002", at(4), 3, 5.00, 17.70)};
    const Invoice summary = SummaryInvoice::build(invoices, QDate(2027, 5, 1), QStringLiteral("sum"), QStringLiteral("FP-2027-001"),
                                                  QStringLiteral("P"), QStringLiteral("Partner"), QDate(2027, 5, 31),
                                                  QDateTime(QDate(2027, 6, 1), QTime(8, 0)));
    // Marks the sales as gathered, which is the state they are in once the summary is stored. The
    // mark holds the summary's id and ties each sale to it.
    for (Invoice& sale : invoices)
        sale.extra["summaryInvoiceId"] = "sum";
    invoices.append(summary);

    // The book opens with 100 in the till. Two rows, one per sale's payment, bring it to 100 +
    // 17.70 + 17.70 = 135.40; the summary adds no row.
    const QList<CashBookRow> book = CashBook::rows(invoices, {}, 100);
    ASSERT_EQ(book.size(), 2);
    EXPECT_NEAR(book.last().balance, 135.40, 0.005);

    const CardStatement card = Cards::partner(invoices, QStringLiteral("P"), QDate(2027, 5, 1), QDate(2027, 6, 30));
    // Two sales and their two payments make four lines, so the debits of 35.40 are balanced and
    // the card closes at 0.
    ASSERT_EQ(card.lines.size(), 4);
    EXPECT_NEAR(card.totalDebit(), 35.40, 0.005);
    EXPECT_NEAR(card.closing, 0, 0.005);
    for (const CardLine& line : card.lines) {
        // No line may point to the summary itself; its number appears only in the description of
        // the sales it gathered.
        EXPECT_NE(line.invoiceId, std::optional<QString>(QStringLiteral("sum")));
        if (line.debit > 0) {
            EXPECT_EQ(line.description, QStringLiteral("Faturë shitjeje · FP-2027-001"));
        }
    }

    // Even as an issued invoice without payments, which would normally leave its gross open, a
    // summary must not give the customer a balance.
    Invoice unpaidSummary = summary;
    unpaidSummary.payments.clear();
    unpaidSummary.status = InvoiceStatus::issued;
    EXPECT_FALSE(partnerBalances({unpaidSummary}).contains(QStringLiteral("P")));
}

TEST(SummaryInvoice, WhatASaleStillOwesStaysOnTheSaleAndLinesMergeOnlyWhenAlike)
{
    Invoice paid = tillSale("POS-1", at(3), 1, 100.00, 118.00);
    // Without an item id, lines can only be matched by their description, and that is the
    // comparison this test is after.
    paid.lines[0].itemId.reset();
    Invoice unpaid = tillSale("POS-2", at(4), 1, 100.00, 0);
    unpaid.lines[0].itemId.reset();
    // Differs from "Kafe" in blanks and letter case only, so the two lines should still merge.
    unpaid.lines[0].description = QStringLiteral("  KAFE ");
    // Copied from the unpaid sale, so it shares the description and differs in price alone.
    Invoice otherPrice = unpaid;
    otherPrice.id = otherPrice.number = QStringLiteral("POS-3");
    otherPrice.lines[0].unitPrice = 90.00;
    // The summary of a sale not paid owes nothing itself: the sale does, and counting it on both
    // would owe it twice.
    const Invoice summary = SummaryInvoice::build({paid, unpaid}, QDate(2027, 5, 1), QStringLiteral("s"), QStringLiteral("n"),
                                                  QStringLiteral("P"), QString(), QDate(2027, 5, 31), at(31));
    EXPECT_TRUE(summary.payments.isEmpty());
    EXPECT_EQ(summary.derivedStatus(), InvoiceStatus::paid);
    EXPECT_DOUBLE_EQ(summary.outstanding(), 0);
    // 100.00 plus 18 % VAT with no payment recorded; the paid status set by the builder does not
    // hide the debt.
    EXPECT_NEAR(unpaid.outstanding(), 118.00, 0.005);
    const QList<InvoiceLine> merged = SummaryInvoice::aggregate({paid, unpaid, otherPrice});
    // The two lines at 100.00 become one, and the one at 90.00 stays apart because merging it
    // would lose its price.
    ASSERT_EQ(merged.size(), 2);
    EXPECT_DOUBLE_EQ(merged[0].quantity, 2); // "Kafe" and "  KAFE " at 100.00
    EXPECT_DOUBLE_EQ(merged[1].unitPrice, 90.00);
}

TEST(SummaryInvoice, LinesSoldAtAPriceWithVatKeepWhatTheCustomersPaid)
{
    // Receipts of a VAT-registered till: 0.10, 2 × 5.00 and 5.00 with VAT included, 15.10 paid in
    // all. Taken back to net unit prices, 0.10 would be 0.08 + 0.01 and 3 × 5.00 would be 12.71 + 2.29.
    const auto grossPriced = [](const char* number, int day, double quantity, double unitGross) {
        // The net unit price is kept unrounded, 5.00 / 1.18 = 4.237..., while the payment is
        // rounded to cents as the customer paid it.
        Invoice sale = tillSale(number, at(day), quantity, unitGross / 1.18, cents(quantity * unitGross));
        // The price with VAT also serves as the item id, so the two sales at 5.00 are of one item
        // and the one at 0.10 is of another.
        sale.lines[0].itemId = QString::number(unitGross);
        sale.lines[0].unitGross = unitGross;
        return sale;
    };
    const QList<Invoice> sources {grossPriced("POS-1", 3, 1, 0.10), grossPriced("POS-2", 4, 2, 5.00), grossPriced("POS-3", 5, 1, 5.00)};
    const Invoice summary = SummaryInvoice::build(sources, QDate(2027, 5, 1), QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("P"),
                                                  QString(), QDate(2027, 5, 31), at(31));
    ASSERT_EQ(summary.lines.size(), 2);
    // Merged lines follow the order of the sales: 0.10 comes first, then the 5.00 line with 2 + 1
    // = 3 pieces, which keeps its price with VAT.
    EXPECT_EQ(summary.lines[1].unitGross, std::optional<double>(5.00));
    EXPECT_DOUBLE_EQ(summary.lines[1].quantity, 3);
    double gross = 0;
    for (const InvoiceLine& line : summary.lines)
        gross += line.net() + line.vat();
    // 0.10 + 3 × 5.00 = 15.10. Working from net prices would give 0.09 + 15.00 = 15.09, outside
    // the half cent allowed.
    EXPECT_NEAR(gross, 15.10, 0.005);
    EXPECT_TRUE(summary.payments.isEmpty());
    // The same net price with and without a price with VAT included stays two lines.
    Invoice netPriced = grossPriced("POS-4", 6, 1, 5.00);
    // The net unit price and the item stay the same, so the missing price with VAT is all that
    // separates this line from the one it is compared with.
    netPriced.lines[0].unitGross.reset();
    EXPECT_EQ(SummaryInvoice::aggregate({sources[1], netPriced}).size(), 2);
}

TEST(SummaryInvoice, CandidatesAreTheCustomersTillSalesInForceInThePeriod)
{
    struct Case {
        const char* name;
        Invoice invoice;
        bool candidate;
    };
    // Takes the invoice by value and changes the copy, so base stays as it is and a case states
    // only what differs from it.
    const auto with = [](Invoice invoice, const std::function<void(Invoice&)>& change) {
        change(invoice);
        return invoice;
    };
    const Invoice base = tillSale("POS-1", at(10));
    // The period includes both its days in full: midnight of 1 May and 23:59:59 on 15 May are in,
    // midnight of 16 May is out. A till sale is known by its POS number, but a cash sale type or a
    // cashier's name serves as well, whatever the number. The plain F-2027-001 has none of these
    // and is left out.
    const std::vector<Case> cases = {
        {"till sale", base, true},
        {"already gathered", with(base, [](Invoice& i) { i.extra["summaryInvoiceId"] = "s0"; }), false},
        {"a return", with(base, [](Invoice& i) { i.returnOf = QStringLiteral("x"); }), false},
        {"a delivery note", with(base, [](Invoice& i) { i.docType = DocType::deliveryNote; }), false},
        {"a draft", with(base, [](Invoice& i) { i.status = InvoiceStatus::draft; }), false},
        {"cancelled", with(base, [](Invoice& i) { i.status = InvoiceStatus::cancelled; }), false},
        {"another customer", with(base, [](Invoice& i) { i.partnerId = QStringLiteral("Q"); }), false},
        {"not from a till", with(base, [](Invoice& i) { i.number = QStringLiteral("F-2027-001"); }), false},
        {"a cash sale from the editor", with(base, [](Invoice& i) { i.number = QStringLiteral("KTH-2027-001"); i.docType = DocType::saleCash; }), true},
        {"a cashier's sale", with(base, [](Invoice& i) { i.number = QStringLiteral("F-2027-002"); i.cashier = QStringLiteral("Ana"); }), true},
        {"last second of the period", with(base, [](Invoice& i) { i.date = at(15, 23, 59, 59); }), true},
        {"midnight after it", with(base, [](Invoice& i) { i.date = at(16, 0); }), false},
        {"midnight of the first day", with(base, [](Invoice& i) { i.date = at(1, 0); }), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each invoice is tested in a list of its own, so the size of the result is a yes or no
        // for that case.
        EXPECT_EQ(SummaryInvoice::candidates({c.invoice}, QDate(2027, 5, 1), QStringLiteral("P"), QDate(2027, 5, 15)).size(), c.candidate ? 1 : 0);
    }
}

TEST(SummaryInvoice, CandidatesArePositionsInTheListOldestFirstAndTheSummaryIsBuiltFromThem)
{
    // Lies within the period and comes from a till, so the customer alone keeps it out; it also
    // makes positions in the list differ from positions among the matches.
    Invoice other = tillSale("POS-2027-00001", at(3));
    other.partnerId = QStringLiteral("Q");
    // Two sales of one moment keep the list's order.
    const QList<Invoice> book {tillSale("POS-2027-00005", at(12)), other, tillSale("POS-2027-00004", at(4)),
                               tillSale("POS-2027-00006", at(12)), tillSale("POS-2027-00002", at(2))};
    const QList<qsizetype> positions = SummaryInvoice::candidatePositions(book, QDate(2027, 5, 1), QStringLiteral("P"), QDate(2027, 5, 15));
    // Days 2 and 4 come first, at positions 4 and 2, then the two sales of day 12 at 0 and 3 in
    // list order. Position 1 is the other customer's. An unstable sort could swap the last two.
    EXPECT_EQ(positions, (QList<qsizetype> {4, 2, 0, 3}));
    const QList<Invoice> sources = SummaryInvoice::candidates(book, QDate(2027, 5, 1), QStringLiteral("P"), QDate(2027, 5, 15));
    ASSERT_EQ(sources.size(), positions.size());
    // candidates must return the same sales in the same order as the positions, since either can
    // be handed to build.
    for (qsizetype i = 0; i < positions.size(); ++i)
        EXPECT_EQ(sources[i].id, book[positions[i]].id);

    const QDateTime now(QDate(2027, 5, 20), QTime(8, 0));
    // This form of build takes the whole list with the positions to use. The positions belong to
    // exactly this list and would point to other sales if it changed in between.
    const Invoice byPosition = SummaryInvoice::build(book, positions, QDate(2027, 5, 1), QStringLiteral("s"), QStringLiteral("n"),
                                                     QStringLiteral("P"), QStringLiteral("Partner"), QDate(2027, 5, 15), now);
    const Invoice bySource = SummaryInvoice::build(sources, QDate(2027, 5, 1), QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("P"),
                                                   QStringLiteral("Partner"), QDate(2027, 5, 15), now);
    EXPECT_EQ(byPosition.note, QStringLiteral("POS-2027-00002, POS-2027-00004, POS-2027-00005, POS-2027-00006"));
    EXPECT_EQ(byPosition.note, bySource.note);
    // The ids are compared as a list, so their order has to agree and not just their content.
    EXPECT_EQ(byPosition.extra["sourceInvoiceIds"], bySource.extra["sourceInvoiceIds"]);
    ASSERT_EQ(byPosition.lines.size(), bySource.lines.size());
    for (qsizetype i = 0; i < byPosition.lines.size(); ++i)
        EXPECT_DOUBLE_EQ(byPosition.lines[i].quantity, bySource.lines[i].quantity);
    EXPECT_DOUBLE_EQ(byPosition.gross(), bySource.gross());
}
