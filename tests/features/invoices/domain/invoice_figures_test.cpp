/*
 * Checks the figures of a single invoice, and its status, type and stored extras, against values
 * worked out by hand. The builders at the top make a line, a payment and an invoice that is issued
 * unless told otherwise, and each test then sets the fields it is about. Rounding of one line is
 * checked first, then the sums over lines, then the status and overdue rules that compare those
 * sums with the payments. The tests share no state.
 */
#include "features/invoices/domain/invoice.h"

#include "core/async/errors.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The id is made of quantity and price alone, so lines with the same figures share it; the totals
// must still count each one, as with three lines of 0.13.
InvoiceLine figuresLine(double quantity, double unitPrice, VatRate rate = VatRate::standard, double discount = 0)
{
    InvoiceLine l;
    l.id = QStringLiteral("l-%1-%2").arg(quantity).arg(unitPrice);
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.vatRate = rate;
    l.discountPercent = discount;
    return l;
}

Payment payment(double amount)
{
    Payment p;
    p.id = QStringLiteral("p-%1").arg(amount);
    p.date = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    p.amount = amount;
    return p;
}

Invoice invoiceWith(QList<InvoiceLine> lines, QList<Payment> payments = {},
                    InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice invoice;
    invoice.id = QStringLiteral("inv-1");
    invoice.companyId = QStringLiteral("c-1");
    invoice.number = QStringLiteral("F-2026-001");
    invoice.date = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    invoice.lines = std::move(lines);
    invoice.payments = std::move(payments);
    invoice.status = status;
    return invoice;
}

} // namespace

// 0.125 is held exactly in binary, so both signs are true halves: away from zero gives 0.13 and
// -0.13, where rounding up would give -0.12. 0.333 × 3 = 0.999 is the ordinary case.
TEST(InvoiceFigures, LineNetIsRoundedOnceHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        InvoiceLine line;
        double net;
    };
    for (const Case& c : {
             Case{"1 × 0.125", figuresLine(1, 0.125), 0.13},
             Case{"-1 × 0.125", figuresLine(-1, 0.125), -0.13},
             // 3 × 9.99 × 0.9 = 26.973: the product is formed in full before the rounding
             Case{"3 × 9.99 less 10 %", figuresLine(3, 9.99, VatRate::standard, 10), 26.97},
             Case{"0.333 × 3", figuresLine(0.333, 3), 1.00},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.line.net(), c.net);
    }
}

TEST(InvoiceFigures, VatIsTheRoundedSumOfRoundedLineVat)
{
    // 0.13 at 18 % is 0.0234 and rounds to 0.02; 12.35 at 8 % is 0.988 and rounds to 0.99.
    EXPECT_DOUBLE_EQ(figuresLine(1, 0.13).vat(), 0.02);
    EXPECT_DOUBLE_EQ(figuresLine(1, 12.35, VatRate::reduced).vat(), 0.99);
    EXPECT_DOUBLE_EQ(figuresLine(1, 100, VatRate::exempt).vat(), 0.0);
    // Three lines of VAT 0.02 each: 0.06, where 18 % of the summed net 0.39 would be 0.07.
    const Invoice invoice = invoiceWith({figuresLine(1, 0.13), figuresLine(1, 0.13), figuresLine(1, 0.13)});
    EXPECT_DOUBLE_EQ(invoice.net(), 0.39);
    EXPECT_DOUBLE_EQ(invoice.vat(), 0.06);
    EXPECT_DOUBLE_EQ(invoice.gross(), 0.45);
}

// The reduced line sits between two standard ones, so the third line must join the first group
// instead of opening a new one. Standard comes to 10 + 10 = 20.00 with VAT 1.80 + 1.80 = 3.60.
TEST(InvoiceFigures, ByRateKeepsTheOrderOfFirstAppearance)
{
    const Invoice invoice =
        invoiceWith({figuresLine(1, 10), figuresLine(1, 5, VatRate::reduced), figuresLine(1, 10)}, {payment(10)});
    const QList<RateTotals> expected{{VatRate::standard, 20.00, 3.60}, {VatRate::reduced, 5.00, 0.40}};
    EXPECT_EQ(invoice.byRate(), expected);
    EXPECT_DOUBLE_EQ(invoice.net(), 25.00);
    EXPECT_DOUBLE_EQ(invoice.vat(), 4.00);
    EXPECT_DOUBLE_EQ(invoice.gross(), 29.00);
    EXPECT_DOUBLE_EQ(invoice.outstanding(), 19.00);
    EXPECT_TRUE(invoiceWith({}).byRate().isEmpty());
}

TEST(InvoiceFigures, DerivedStatusFollowsGrossAndPayments)
{
    // The zero rate makes gross equal net, so payments can be compared with 100 and -50 directly.
    const QList<InvoiceLine> hundred{figuresLine(1, 100, VatRate::zero)};
    const QList<InvoiceLine> creditFifty{figuresLine(-1, 50, VatRate::zero)};
    struct Case {
        const char* name;
        Invoice invoice;
        InvoiceStatus status;
    };
    // Payments of 60 + 39.996 = 99.996 count as 100.00 and settle the invoice, while 60 + 39.99
    // leaves a cent open. A stored paid gives way to what the payments say, but draft and
    // cancelled stand even when fully paid. A credit note refunded in part stays issued and does
    // not become partly paid.
    for (const Case& c : {
             Case{"unpaid", invoiceWith(hundred), InvoiceStatus::issued},
             Case{"paid within half a cent", invoiceWith(hundred, {payment(60), payment(39.996)}), InvoiceStatus::paid},
             Case{"one cent short", invoiceWith(hundred, {payment(60), payment(39.99)}), InvoiceStatus::partiallyPaid},
             Case{"overpaid", invoiceWith(hundred, {payment(120)}), InvoiceStatus::paid},
             Case{"paid status, payment removed", invoiceWith(hundred, {}, InvoiceStatus::paid), InvoiceStatus::issued},
             Case{"gross 0 without payments", invoiceWith({}), InvoiceStatus::issued},
             Case{"credit note unpaid", invoiceWith(creditFifty), InvoiceStatus::issued},
             Case{"credit note refunded", invoiceWith(creditFifty, {payment(-50)}), InvoiceStatus::paid},
             Case{"credit note partly refunded", invoiceWith(creditFifty, {payment(-20)}), InvoiceStatus::issued},
             Case{"draft with payments", invoiceWith(hundred, {payment(100)}, InvoiceStatus::draft), InvoiceStatus::draft},
             Case{"cancelled and paid", invoiceWith(hundred, {payment(100)}, InvoiceStatus::cancelled),
                  InvoiceStatus::cancelled},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.invoice.derivedStatus(), c.status);
    }
    EXPECT_DOUBLE_EQ(invoiceWith(hundred, {payment(60), payment(39.996)}).paid(), 100.00);
}

// The due day itself counts: 1.00 open and due today is overdue, the whole 100 due tomorrow is
// not. A draft is not overdue even five days late.
TEST(InvoiceFigures, OverdueFromTheStartOfTheDueDayWhileMoneyIsOutstanding)
{
    const QDate today(2026, 3, 10);
    auto due = [](QDate day, double paid, InvoiceStatus status = InvoiceStatus::issued) {
        Invoice invoice = invoiceWith({figuresLine(1, 100, VatRate::zero)}, {payment(paid)}, status);
        invoice.dueDate = QDateTime(day, QTime(0, 0));
        return invoice;
    };
    EXPECT_FALSE(due(today.addDays(-1), 100).isOverdue(today)) << "nothing outstanding";
    EXPECT_TRUE(due(today, 99).isOverdue(today)) << "1.00 outstanding on the due day";
    EXPECT_FALSE(due(today.addDays(1), 0).isOverdue(today)) << "not yet due";
    EXPECT_TRUE(due(today.addDays(-5), 40, InvoiceStatus::partiallyPaid).isOverdue(today));
    EXPECT_FALSE(due(today.addDays(-5), 0, InvoiceStatus::draft).isOverdue(today));

    // Without a valid due date the document date takes its place, so an invoice dated yesterday is
    // overdue today.
    Invoice withoutDueDate = due(today, 0);
    withoutDueDate.dueDate = QDateTime();
    withoutDueDate.date = QDateTime(today.addDays(-1), QTime(0, 0));
    EXPECT_TRUE(withoutDueDate.isOverdue(today)) << "due on the document date";
}

// Draft status and the order intro are needed together; each is taken away in turn.
TEST(InvoiceFigures, OrdersAreDraftsIntroducedAsOrders)
{
    Invoice order = invoiceWith({}, {}, InvoiceStatus::draft);
    order.intro = QStringLiteral("porosi 12");
    EXPECT_TRUE(order.isOrder());
    order.status = InvoiceStatus::issued;
    EXPECT_FALSE(order.isOrder());
    order.status = InvoiceStatus::draft;
    order.intro = QStringLiteral("Oferta 3");
    EXPECT_FALSE(order.isOrder());
}

TEST(InvoiceFigures, TypeIsTheLocalTypeOfTheKindUnlessSet)
{
    // With docType unset, type() goes by kind; once docType has a value, that value wins.
    Invoice invoice = invoiceWith({});
    EXPECT_EQ(invoice.type(), DocType::saleLocal);
    invoice.kind = InvoiceKind::purchase;
    EXPECT_EQ(invoice.type(), DocType::purchaseLocal);
    invoice.docType = DocType::purchaseImport;
    EXPECT_EQ(invoice.type(), DocType::purchaseImport);
}

TEST(InvoiceExtra, AccessorsReadTheirKeysAndRefuseWrongTypes)
{
    // With no keys in extra, VAT is deductible, item costs are not kept, the maker is empty and
    // the delivery note is nullopt.
    Invoice invoice = invoiceWith({});
    EXPECT_TRUE(invoice.vatDeductible());
    EXPECT_FALSE(invoice.keepsItemCosts());
    EXPECT_EQ(invoice.createdBy(), QString());
    EXPECT_EQ(invoice.deliveryNoteId(), std::nullopt);

    invoice.extra = nlohmann::ordered_json::parse(
        R"({"vat_deductible": false, "keep_item_costs": true, "created_by": "Arta", "deliveryNoteId": "dn-1",
            "invoiceId": "inv-9"})");
    EXPECT_FALSE(invoice.vatDeductible());
    EXPECT_TRUE(invoice.keepsItemCosts());
    EXPECT_EQ(invoice.createdBy(), QStringLiteral("Arta"));
    EXPECT_EQ(invoice.deliveryNoteId(), QStringLiteral("dn-1"));
    EXPECT_EQ(invoice.invoicedAs(), QStringLiteral("inv-9"));

    // Only exactly false / exactly true count for the two switches.
    invoice.extra = nlohmann::ordered_json::parse(R"({"vat_deductible": "no", "keep_item_costs": 1})");
    EXPECT_TRUE(invoice.vatDeductible());
    EXPECT_FALSE(invoice.keepsItemCosts());

    // Unlike the two switches, a text key of the wrong JSON type throws: it is not treated as a
    // missing key.
    invoice.extra = nlohmann::ordered_json::parse(R"({"created_by": 5, "deliveryNoteId": ["x"]})");
    EXPECT_THROW(invoice.createdBy(), AppException);
    EXPECT_THROW(invoice.deliveryNoteId(), AppException);
}

TEST(InvoiceLineTrace, ListsOnlyTheTracesThatApplyInOrder)
{
    // Expiry is set before batch, yet the lot is listed first: the order is lot, expiry, serial
    // number, category, whatever was assigned first.
    InvoiceLine traced = figuresLine(1, 1);
    traced.expiryDate = QDate(2026, 3, 5);
    traced.batch = QStringLiteral("A1");
    EXPECT_EQ(traced.traceLines(), (QStringList{QStringLiteral("Lot A1"), QStringLiteral("Skadon 05.03.2026")}));

    traced.serial = QStringLiteral("SN-7");
    traced.category = QStringLiteral("Ushqime");
    EXPECT_EQ(traced.traceLines(), (QStringList{QStringLiteral("Lot A1"), QStringLiteral("Skadon 05.03.2026"),
                                                QStringLiteral("Nr. serik SN-7"), QStringLiteral("Kategoria Ushqime")}));
    EXPECT_TRUE(figuresLine(1, 1).traceLines().isEmpty());
}
