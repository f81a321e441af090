/*
 * Checks the checkout rules of the till: numbering, turning cart lines into an invoice, and
 * returning goods from a sale. The return tests follow one path: returnable tells what is left per
 * line, returnInvoiceFor builds the negative invoice, settlementOf splits its worth into credit
 * and refund, settledReturn books that split on the return, and withReturnCredits carries the
 * credit over to the sale. The rules take their invoices and times as arguments, so no repository
 * or clock is needed. Most amounts derive from soldLine, whose price and VAT rate are fixed.
 */
#include "features/invoices/domain/invoice_codec.h"
#include "features/pos/cart_line.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/invoices/domain/return_credit.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::cartLine;
namespace rules = merivane::pos_checkout;

namespace {

Company companyOf(bool vatRegistered)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.isVatRegistered = vatRegistered;
    return company;
}

Invoice withNumber(const char* number, InvoiceKind kind = InvoiceKind::sale)
{
    Invoice invoice;
    invoice.number = QString::fromLatin1(number);
    invoice.kind = kind;
    return invoice;
}

// The price is 25.00 net at the reduced rate of 8 %, so a quantity of 4 makes 100.00 net and
// 108.00 gross. Several expected amounts below rest on these figures.
InvoiceLine soldLine(const char* id, double quantity, std::optional<QString> itemId, const char* description = "Miell")
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.itemId = std::move(itemId);
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unitPrice = 25;
    line.vatRate = VatRate::reduced;
    return line;
}

Invoice returnOf(const Invoice& sale, QList<InvoiceLine> lines, InvoiceStatus status = InvoiceStatus::paid)
{
    Invoice back;
    // The id comes from the number of lines, so two returns with equally many lines would share
    // one. It has to be built before the lines are moved away below.
    back.id = QStringLiteral("r-") + QString::number(lines.size());
    back.returnOf = sale.id;
    back.status = status;
    back.lines = std::move(lines);
    return back;
}

} // namespace

TEST(PosCheckoutRules, NextNumberCountsEveryNumberOfTheYear)
{
    const QDateTime in2026(QDate(2026, 6, 1), QTime(12, 0));
    struct Case {
        const char* name;
        QList<Invoice> invoices;
        QDateTime at;
        const char* next;
    };
    // The next number is one above the highest with the same prefix and year, wherever that stands
    // in the list: 9 followed by 3 gives 10. The year comes from the time passed in, so the count
    // starts over at 1 in January. Numbers are padded to five digits but not cut to them, and a
    // tail such as "12A" or " 7" is ignored.
    const Case cases[] = {
        {"first of a new year", {withNumber("POS-2026-00417")}, QDateTime(QDate(2027, 1, 1), QTime(0, 0)), "POS-2027-00001"},
        {"the next after nine", {withNumber("POS-2026-00009"), withNumber("POS-2026-00003")}, in2026, "POS-2026-00010"},
        {"four digits read", {withNumber("POS-2026-0042")}, in2026, "POS-2026-00043"},
        {"a rest that is not a number", {withNumber("POS-2026-12A"), withNumber("POS-2026- 7")}, in2026, "POS-2026-00001"},
        {"beyond five digits", {withNumber("POS-2026-99999")}, in2026, "POS-2026-100000"},
        {"another prefix", {withNumber("KTH-2026-00008")}, in2026, "POS-2026-00001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules::nextNumber(c.invoices, c.at, rules::salePrefix), QString::fromLatin1(c.next));
    }
}

TEST(PosCheckoutRules, TillInvoicesKeepTheChargedGross)
{
    const QDateTime at(QDate(2026, 12, 14), QTime(15, 42));
    Partner walkIn = rules::walkInCustomer(QStringLiteral("c1"));
    struct Case {
        const char* name;
        bool vatRegistered;
        PosLine line;
        double unitPrice;
        VatRate rate;
        double net;
        double vat;
        double gross;
    };
    // Cart prices include VAT. For a registered company the unit price is divided by 1.18, so
    // 11.80 becomes 10.00 net; a company that is not registered keeps the full price as net, at
    // the exempt rate. Two at 5.00 give 8.4746 net, shown as 8.47, and the VAT is 1.53 so that the
    // total stays at the 10.00 charged.
    const Case cases[] = {
        {"not registered", false, cartLine(2, 5.00), 5.00, VatRate::exempt, 10.00, 0.00, 10.00},
        {"registered, one at 29.50", true, cartLine(1, 29.50), 29.50 / 1.18, VatRate::standard, 25.00, 4.50, 29.50},
        {"registered, one at 11.80", true, cartLine(1, 11.80), 10.00, VatRate::standard, 10.00, 1.80, 11.80},
        // Net and VAT of 5.00 / 1.18 rounded apart would give 8.47 + 1.52 = 9.99, a cent short.
        {"registered, two at 5.00", true, cartLine(2, 5.00), 5.00 / 1.18, VatRate::standard, 8.47, 1.53, 10.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Invoice invoice = rules::invoiceFor(at, companyOf(c.vatRegistered), walkIn, {c.line}, QStringLiteral("tavolina 4"),
                                                  QStringLiteral("POS-2026-00001"));
        // Stops here if the line is missing, because the checks below index into the list.
        ASSERT_EQ(invoice.lines.size(), 1);
        // The unit price is kept unrounded, hence the tight tolerance: 5.00 / 1.18 is 4.23728...,
        // and 4.24 would fail. The totals are compared to within half a cent.
        EXPECT_NEAR(invoice.lines[0].unitPrice, c.unitPrice, 1e-9);
        EXPECT_EQ(invoice.lines[0].vatRate, c.rate);
        EXPECT_EQ(invoice.lines[0].account, "7100");
        EXPECT_NEAR(invoice.net(), c.net, 0.005);
        EXPECT_NEAR(invoice.vat(), c.vat, 0.005);
        EXPECT_NEAR(invoice.gross(), c.gross, 0.005);
        // The time of day is dropped: a sale at 15:42 is dated midnight of that day, and it is due
        // on the same day.
        EXPECT_EQ(invoice.date, QDateTime(at.date(), QTime(0, 0)));
        EXPECT_EQ(invoice.dueDate, invoice.date);
        EXPECT_EQ(invoice.partnerName, "Konsumatori i fundit");
        EXPECT_EQ(invoice.note, "tavolina 4");
        EXPECT_FALSE(invoice.docType);

        // The figures survive the invoices row.
        const InvoiceCodec codec;
        // An unrounded unit price has to come through the row intact, or the gross computed from
        // the lines read back could move away from what was charged.
        const Invoice read = codec.fromRow(codec.toRow(invoice));
        EXPECT_EQ(read.lines, invoice.lines);
        EXPECT_NEAR(read.gross(), c.gross, 0.005);
    }
    EXPECT_EQ(walkIn.kind, PartnerKind::customer);
    EXPECT_EQ(walkIn.country, QStringLiteral("Kosovë"));
    EXPECT_EQ(walkIn.paymentTermDays, 0);
    EXPECT_TRUE(walkIn.isIndividual);
}

TEST(PosCheckoutRules, ReturnableServesEarlierReturnsToTheSalesLinesInOrder)
{
    Invoice sale;
    sale.id = QStringLiteral("s1");
    // Two lines share the item "flour", so the order in which returns are set against them shows.
    // The Transport line has no item id and can only be matched by its description.
    sale.lines = {soldLine("a", 4, QStringLiteral("flour")), soldLine("b", 3, QStringLiteral("flour")),
                  soldLine("c", 2, std::nullopt, "Transport"), soldLine("d", 2, QStringLiteral("salt")),
                  soldLine("e", -1, QStringLiteral("rice"))};
    // Return lines carry negative quantities. The 5 flour use up the 4 of line a first and then 1
    // of the 3 on line b, leaving 0 and 2. Of the 2 Transport, 1.3333 came back, and the remaining
    // 0.6667 is rounded to three decimals.
    const QList<Invoice> invoices {
        returnOf(sale, {soldLine("x", -5, QStringLiteral("flour")), soldLine("y", -1.3333, std::nullopt, "Transport")}),
        returnOf(sale, {soldLine("z", -2, QStringLiteral("salt"))}, InvoiceStatus::cancelled),
    };
    const QMap<QString, double> left = rules::returnable(sale, invoices);
    EXPECT_DOUBLE_EQ(left.value("a"), 0);
    EXPECT_DOUBLE_EQ(left.value("b"), 2);
    EXPECT_DOUBLE_EQ(left.value("c"), 0.667) << "matched by description";
    EXPECT_DOUBLE_EQ(left.value("d"), 2) << "a cancelled return gives its goods back";
    EXPECT_DOUBLE_EQ(left.value("e"), 0) << "a negative sale line holds nothing";
}

TEST(PosCheckoutRules, ReturnInvoiceMirrorsTheChosenLines)
{
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = QStringLiteral("c1");
    sale.number = QStringLiteral("POS-2027-00002");
    sale.partnerId = QStringLiteral("p1");
    sale.partnerName = QStringLiteral("Alfa");
    InvoiceLine flour = soldLine("a", 4, QStringLiteral("flour"));
    flour.expiryDate = QDate(2027, 9, 1);
    flour.batch = QStringLiteral("L7");
    sale.lines = {flour, soldLine("b", 1, QStringLiteral("salt"))};
    // The map gives the quantity to return for each sale line id. Line b is asked for with 0 and
    // so gets no line on the return.
    const Invoice back = rules::returnInvoiceFor(QDateTime(QDate(2027, 3, 2), QTime(16, 5)), QStringLiteral("KTH-2027-00005"),
                                                 {{"a", 3}, {"b", 0}}, sale);
    EXPECT_EQ(back.number, "KTH-2027-00005");
    EXPECT_EQ(back.returnOf, std::optional<QString>("s1"));
    EXPECT_EQ(back.note, "Kthim për POS-2027-00002");
    EXPECT_EQ(back.partnerId, "p1");
    EXPECT_EQ(back.date, QDateTime(QDate(2027, 3, 2), QTime(0, 0)));
    ASSERT_EQ(back.lines.size(), 1);
    // Quantities are negated while the price stays positive, so the totals turn negative by
    // themselves: -3 × 25.00 is -75.00 net, and 8 % of that is -6.00.
    EXPECT_EQ(back.lines[0].quantity, -3);
    EXPECT_EQ(back.lines[0].batch, "L7");
    // The batch is carried over from the sale line, the expiry date is not.
    EXPECT_FALSE(back.lines[0].expiryDate);
    // The returned line gets an id of its own, so it cannot be confused with the sale line it
    // comes from.
    EXPECT_NE(back.lines[0].id, "a");
    EXPECT_DOUBLE_EQ(back.net(), -75.00);
    EXPECT_DOUBLE_EQ(back.vat(), -6.00);
}

TEST(PosCheckoutRules, AReturnFirstLowersWhatIsOwedAndRefundsOnlyWhatWasPaid)
{
    // A sale of 108.00 (4 × 25.00 at 8 %), paid as given; the return is worth 54.00.
    struct Case {
        const char* name;
        double paid;
        double returned;
        double credit;
        double refund;
    };
    // The credit is the smaller of what is still owed and what is returned, and the refund is the
    // rest. With 80.00 paid, 28.00 is owed, so 54.00 splits into 28.00 credit and 26.00 refund.
    // With 120.00 paid the debt counts as zero, not as -12.00, so the refund stays at the 54.00
    // returned.
    const std::vector<Case> cases = {
        {"unpaid", 0, 54.00, 54.00, 0},
        {"partly paid, more owed than returned", 40.00, 54.00, 54.00, 0},
        {"partly paid, less owed than returned", 80.00, 54.00, 28.00, 26.00},
        {"paid in full", 108.00, 54.00, 0, 54.00},
        {"overpaid", 120.00, 54.00, 0, 54.00},
        {"nothing returned", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Invoice sale;
        sale.lines = {soldLine("l1", 4, std::nullopt)};
        // An unpaid sale is given an empty payment list rather than a payment of zero.
        if (c.paid > 0) {
            Payment payment;
            payment.id = QStringLiteral("p");
            payment.amount = c.paid;
            sale.payments = {payment};
        }
        const rules::ReturnSettlement settled = rules::settlementOf(sale, c.returned);
        EXPECT_NEAR(settled.credit, c.credit, 0.005);
        EXPECT_NEAR(settled.refund, c.refund, 0.005);
    }
}

TEST(PosCheckoutRules, TheSaleCarriesTheCreditsOfItsReturnsInForce)
{
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.number = QStringLiteral("F-2027-009");
    sale.status = InvoiceStatus::issued;
    sale.lines = {soldLine("l1", 4, std::nullopt)};
    const QDateTime at(QDate(2027, 3, 2), QTime(10, 0));

    QMap<QString, double> two;
    // Half of the four sold go back: 2 × 25.00 plus 8 % is 54.00.
    two.insert(QStringLiteral("l1"), 2);
    Invoice back = rules::returnInvoiceFor(at, QStringLiteral("KTH-2027-00001"), two, sale);
    // The gross of a return is negative and settlementOf expects a positive worth, hence the sign
    // change. All 108.00 is still owed, so the 54.00 becomes credit, and only the first of the two
    // payment ids is used.
    back = rules::settledReturn(back, sale, rules::settlementOf(sale, -back.gross()), QStringLiteral("cash"), at, QStringLiteral("cr"),
                                QStringLiteral("rf"));
    ASSERT_EQ(back.payments.size(), 1) << "an unpaid sale refunds no money";
    EXPECT_TRUE(isReturnCredit(back.payments[0]));
    EXPECT_NEAR(back.payments[0].amount, -54.00, 0.005);
    // The credit is booked on both sides under the same id: -54.00 on the return, naming the
    // sale's number, and 54.00 on the sale, naming the return's number.
    EXPECT_EQ(back.payments[0].reference, sale.number);
    EXPECT_EQ(back.status, InvoiceStatus::paid);

    // The list may contain the sale itself; only the return adds a credit. That leaves 108.00 -
    // 54.00 = 54.00 outstanding, which makes the sale partially paid.
    const Invoice credited = rules::withReturnCredits(sale, {sale, back});
    ASSERT_EQ(credited.payments.size(), 1);
    EXPECT_EQ(credited.payments[0].id, QStringLiteral("cr"));
    EXPECT_NEAR(credited.payments[0].amount, 54.00, 0.005);
    EXPECT_EQ(credited.payments[0].reference, QStringLiteral("KTH-2027-00001"));
    EXPECT_NEAR(credited.outstanding(), 54.00, 0.005);
    EXPECT_NEAR(returnCreditOf(credited), 54.00, 0.005);
    EXPECT_EQ(credited.status, InvoiceStatus::partiallyPaid);
    EXPECT_EQ(rules::withReturnCredits(credited, {credited, back}), credited) << "a credit it carries is not added twice";

    Invoice cancelled = back;
    cancelled.status = InvoiceStatus::cancelled;
    // Starts from the sale that already carries the credit, so this shows the credit being removed
    // and not merely left out. The status has to follow it back from partially paid to issued.
    const Invoice owing = rules::withReturnCredits(credited, {credited, cancelled});
    EXPECT_TRUE(owing.payments.isEmpty()) << "a cancelled return's credit comes off the sale";
    EXPECT_EQ(owing.status, InvoiceStatus::issued);
}
