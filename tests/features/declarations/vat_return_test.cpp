/*
 * Checks the monthly VAT return that VatReturn::forMonth works out from a list of invoices and a
 * date in the month. Small helpers build an issued document for one company from net amounts, and
 * the tests then alter the fields that matter to them, such as status, document type or reverse
 * charge, before handing the list over. The expected figures follow from rates of 18 % and 8 %.
 * Sums over documents are compared to within half a cent because they are doubles.
 */
#include "features/invoices/domain/vat_return.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The quantity is 1, so the line's net is the given price and a test can state its expected VAT
// straight from that number.
InvoiceLine line(double net, VatRate rate)
{
    InvoiceLine l;
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = rate;
    return l;
}

// The default date lies inside the month the tests ask for and the status is issued, so a document
// counts unless a test changes one of them.
Invoice document(InvoiceKind kind, QList<InvoiceLine> lines, QDateTime date = QDateTime(QDate(2025, 4, 10), QTime(10, 0)))
{
    Invoice invoice;
    invoice.companyId = QStringLiteral("co-1");
    invoice.kind = kind;
    invoice.status = InvoiceStatus::issued;
    invoice.date = std::move(date);
    invoice.lines = std::move(lines);
    return invoice;
}

Invoice sale(double net, VatRate rate = VatRate::standard)
{
    return document(InvoiceKind::sale, {line(net, rate)});
}

Invoice purchase(QList<InvoiceLine> lines)
{
    return document(InvoiceKind::purchase, std::move(lines));
}

const QDate april(2025, 4, 1);

} // namespace

TEST(VatReturn, PayableAndCreditCarried)
{
    struct Case {
        const char* name;
        double saleNet;     // at 18 %
        double purchaseNet; // at 18 %
        double payable;
        double credit;
    };
    const Case cases[] = {
        {"credit", 555.56, 722.22, -30.00, 30.00},  // output 100.00, input 130.00
        {"even", 555.56, 555.56, 0.00, 0.00},
        {"to pay", 1000.00, 500.00, 90.00, 0.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case 100.00 - 130.00 gives -30.00: payable keeps its sign, while
        // creditCarried shows the same amount as a positive number and stays 0 when tax is due.
        const VatReturn r = VatReturn::forMonth({sale(c.saleNet), purchase({line(c.purchaseNet, VatRate::standard)})}, april);
        EXPECT_NEAR(r.payable(), c.payable, 0.005);
        EXPECT_NEAR(r.creditCarried(), c.credit, 0.005);
    }
    const VatReturn empty = VatReturn::forMonth({}, april);
    EXPECT_EQ(empty.payable(), 0.0);
    EXPECT_EQ(empty.creditCarried(), 0.0);
    EXPECT_TRUE(empty.sales.isEmpty());
    EXPECT_EQ(empty.periodLabel(), QStringLiteral("04/2025"));
    // The last day of a month works as well as the first: the date only has to lie in the month
    // wanted.
    EXPECT_EQ(VatReturn::forMonth({}, QDate(2024, 12, 31)).periodLabel(), QStringLiteral("12/2024"));
}

TEST(VatReturn, TakesTheMonthsDocumentsThatCountForTax)
{
    // Belgrade is two hours ahead of UTC in April, so midnight on 1 May there is still 22:00 on 30
    // April in UTC. Cutting the month in UTC would let the 200.00 sale into April.
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    Invoice lastEvening = sale(100);
    lastEvening.date = QDateTime(QDate(2025, 4, 30), QTime(23, 30));
    Invoice nextMonth = sale(200);
    nextMonth.date = QDateTime(QDate(2025, 5, 1), QTime(0, 0));
    Invoice draft = sale(300);
    draft.status = InvoiceStatus::draft;
    Invoice cancelled = sale(400);
    cancelled.status = InvoiceStatus::cancelled;
    Invoice paid = sale(50, VatRate::reduced);
    paid.status = InvoiceStatus::paid;

    // The nets all differ, so a document let in by mistake shows in the total. What remains is
    // 100.00 x 18 % + 50.00 x 8 % = 22.00.
    const VatReturn r = VatReturn::forMonth({lastEvening, nextMonth, draft, cancelled, paid}, april);
    EXPECT_EQ(r.sales, (QList<Invoice> {lastEvening, paid}));
    EXPECT_NEAR(r.salesStandardNet, 100.00, 0.005);
    EXPECT_NEAR(r.salesReducedNet, 50.00, 0.005);
    EXPECT_NEAR(r.outputVat, 22.00, 0.005);
}

// A delivery note and the invoice made from it are one sale; a summary invoice gathers till sales
// that are counted themselves. Counting them too doubled the sales.
TEST(VatReturn, DeliveryNotesAndSummaryInvoicesAreNotCountedTwice)
{
    Invoice note = sale(500, VatRate::exempt);
    note.docType = DocType::deliveryNote;
    Invoice invoiced = sale(500);
    Invoice tillSale = sale(80);
    tillSale.docType = DocType::saleCash;
    Invoice summary = sale(80);
    summary.docType = DocType::summaryInvoice;

    // The note is exempt so that counting it would show up in salesExemptNet. Counting the summary
    // would raise the standard net from 580.00 to 660.00.
    const VatReturn r = VatReturn::forMonth({note, invoiced, tillSale, summary}, april);
    EXPECT_NEAR(r.salesStandardNet, 580.00, 0.005);
    EXPECT_NEAR(r.salesExemptNet, 0.00, 0.005);
    EXPECT_NEAR(r.outputVat, 104.40, 0.005);
    EXPECT_EQ(r.sales.size(), 2);
}

TEST(VatReturn, ReverseChargeAndNonDeductiblePurchases)
{
    const VatReturn base = VatReturn::forMonth({sale(1000)}, april);

    // Three rates on one document show that the self-charged VAT ignores the line rates, while the
    // reduced and zero lines still appear in their own purchase nets.
    Invoice reverse = purchase({line(400, VatRate::standard), line(100, VatRate::reduced), line(30, VatRate::zero)});
    reverse.reverseCharge = true;
    const VatReturn withReverse = VatReturn::forMonth({sale(1000), reverse}, april);
    EXPECT_NEAR(withReverse.purchasesStandardNet, 0.00, 0.005);
    EXPECT_NEAR(withReverse.inputVat, 0.00, 0.005);
    EXPECT_NEAR(withReverse.reverseChargeVat, 95.40, 0.005); // 18 % of the whole net of 530.00
    EXPECT_NEAR(withReverse.purchasesReducedNet, 100.00, 0.005);
    EXPECT_NEAR(withReverse.purchasesExemptNet, 30.00, 0.005);
    // The 95.40 is reported separately and cancels out, so the amount due stays at the 180.00 of
    // the sale alone.
    EXPECT_NEAR(withReverse.payable(), base.payable(), 0.005);

    Invoice onlyStandard = purchase({line(400, VatRate::standard)});
    onlyStandard.reverseCharge = true;
    EXPECT_NEAR(VatReturn::forMonth({onlyStandard}, april).reverseChargeVat, 72.00, 0.005);

    Invoice nonDeductible = purchase({line(300, VatRate::standard)});
    nonDeductible.extra["vat_deductible"] = false;
    // The purchase is still reported at its full net, but its 54.00 of VAT is not deducted.
    const VatReturn r = VatReturn::forMonth({nonDeductible}, april);
    EXPECT_NEAR(r.purchasesStandardNet, 300.00, 0.005);
    EXPECT_NEAR(r.inputVat, 0.00, 0.005);
}
