/*
 * Checks which documents count for tax and how the sales journal condenses them into one row per
 * day. Builders create invoices with a status, kind and type; countsForTax and
 * SalesJournal::counts judge single documents, and SalesJournal::rows groups a list by day with
 * net and VAT per rate, gross, cash and bank. SalesJournal::ratesIn then reads the finished rows
 * to tell which rates carry an amount. Amounts are compared within half a cent.
 */
#include "features/invoices/domain/sales_journal.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

InvoiceLine journalLine(double quantity, double unitPrice, VatRate rate = VatRate::standard)
{
    InvoiceLine l;
    l.id = QStringLiteral("l");
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.vatRate = rate;
    return l;
}

// Leaves the document type and the kind at their defaults, which the journal counts as a sale;
// tests that need another sort of document set them afterwards.
Invoice journalSale(QDateTime date, QList<InvoiceLine> lines, InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice invoice;
    invoice.id = QStringLiteral("inv");
    invoice.companyId = QStringLiteral("c-1");
    invoice.date = std::move(date);
    invoice.lines = std::move(lines);
    invoice.status = status;
    return invoice;
}

// The kind is taken from the type's own description, so the two cannot contradict each other in
// the table below.
Invoice ofType(DocType type, InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice invoice = journalSale(QDateTime(QDate(2026, 4, 14), QTime(10, 0)), {journalLine(1, 100)}, status);
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    return invoice;
}

QDateTime journalAt(int month, int day, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

} // namespace

TEST(TaxCounting, CountsIssuedDocumentsOfPostingTypesOnly)
{
    struct Case {
        const char* name;
        DocType type;
        InvoiceStatus status;
        bool counts;
    };
    // Status and type must both allow it: a draft or cancelled sale does not count, and neither
    // does a delivery note that is issued or a summary invoice that is paid. Credit notes and
    // returns do count, since they reduce the tax.
    const Case cases[] = {
        {"draft sale", DocType::saleLocal, InvoiceStatus::draft, false},
        {"cancelled sale", DocType::saleLocal, InvoiceStatus::cancelled, false},
        {"delivery note", DocType::deliveryNote, InvoiceStatus::issued, false},
        {"summary invoice", DocType::summaryInvoice, InvoiceStatus::paid, false},
        {"issued sale", DocType::saleLocal, InvoiceStatus::issued, true},
        {"partly paid sale", DocType::saleService, InvoiceStatus::partiallyPaid, true},
        {"paid cash sale", DocType::saleCash, InvoiceStatus::paid, true},
        {"issued purchase", DocType::purchaseLocal, InvoiceStatus::issued, true},
        {"paid expense", DocType::purchaseExpense, InvoiceStatus::paid, true},
        {"credit note", DocType::creditNote, InvoiceStatus::issued, true},
        {"sale return", DocType::saleReturn, InvoiceStatus::paid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countsForTax(ofType(c.type, c.status)), c.counts);
        // The journal takes the same documents, sales only.
        EXPECT_EQ(SalesJournal::counts(ofType(c.type, c.status)), c.counts && infoOf(c.type).kind == InvoiceKind::sale);
    }
}

TEST(SalesJournal, ACreditNoteReducesItsDayAndPaymentsCountOnTheDocumentsDay)
{
    Invoice morning = journalSale(journalAt(4, 14, 9, 15), {journalLine(2, 100)});
    Payment cash;
    cash.amount = 100;
    cash.method = QStringLiteral("cash");
    cash.date = journalAt(4, 23); // nine days later
    // No method is set on this payment, and its 50 is expected under bank: what is not marked as
    // cash lands there.
    Payment transfer;
    transfer.amount = 50;
    transfer.date = journalAt(4, 20);
    morning.payments = {cash, transfer};
    Invoice credit = journalSale(journalAt(4, 14, 21, 40), {journalLine(-1, 80)});
    credit.docType = DocType::creditNote;

    // Net is 2 × 100 - 80 = 120, VAT 36 - 14.40 = 21.60 and gross 141.60. Both payments appear in
    // this single row, although they were made on 20 and 23 April.
    const QList<SalesJournalRow> rows = SalesJournal::rows({morning, credit});
    ASSERT_EQ(rows.size(), 1);
    const SalesJournalRow& day = rows.first();
    // The row carries midnight of the day, not the time of its first document.
    EXPECT_EQ(day.date, QDateTime(QDate(2026, 4, 14), QTime(0, 0)));
    EXPECT_EQ(day.documents, 2);
    // Both documents use the standard rate, so they share one entry instead of adding two.
    EXPECT_EQ(day.net.entries.size(), 1);
    EXPECT_NEAR(day.net.at(VatRate::standard), 120.00, 0.005);
    EXPECT_NEAR(day.vat.at(VatRate::standard), 21.60, 0.005);
    EXPECT_NEAR(day.gross, 141.60, 0.005);
    EXPECT_NEAR(day.cash, 100.00, 0.005);
    EXPECT_NEAR(day.bank, 50.00, 0.005);
}

TEST(SalesJournal, DaysComeNewestFirstWithRatesInOrderOfFirstAppearance)
{
    const QList<SalesJournalRow> rows = SalesJournal::rows({
        journalSale(journalAt(4, 2), {journalLine(1, 10)}),
        journalSale(journalAt(4, 14), {journalLine(1, 12.35, VatRate::reduced), journalLine(3, 0.335)}),
        journalSale(journalAt(4, 14, 18, 30), {journalLine(1, 5, VatRate::exempt)}),
    });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].date.date(), QDate(2026, 4, 14));
    EXPECT_EQ(rows[1].date.date(), QDate(2026, 4, 2));
    // Two sales of the same day supply this order: the first brings reduced and standard, the
    // evening one adds exempt.
    const QList<VatRate> order {VatRate::reduced, VatRate::standard, VatRate::exempt};
    QList<VatRate> seen;
    for (const auto& entry : rows[0].net.entries)
        seen << entry.first;
    EXPECT_EQ(seen, order);
    EXPECT_NEAR(rows[0].vat.at(VatRate::reduced), 0.99, 0.005);  // 12.35 × 8 %
    // 3 × 0.335 = 1.005 becomes 1.01. Rounding the unit price first would give 3 × 0.34 = 1.02 and
    // fail.
    EXPECT_NEAR(rows[0].net.at(VatRate::standard), 1.01, 0.005); // 3 × 0.335 rounded once
    EXPECT_FALSE(rows[1].net.contains(VatRate::reduced));
}

TEST(SalesJournal, DocumentsThatDoNotCountGiveNoRows)
{
    // Only the kind is changed here; without a document type, that alone must keep the invoice out
    // of the journal.
    Invoice purchase = journalSale(journalAt(4, 1), {journalLine(1, 10)});
    purchase.kind = InvoiceKind::purchase;
    const QList<Invoice> none {
        journalSale(journalAt(4, 1), {journalLine(1, 10)}, InvoiceStatus::draft),
        journalSale(journalAt(4, 1), {journalLine(1, 10)}, InvoiceStatus::cancelled),
        purchase,
        ofType(DocType::deliveryNote),
        ofType(DocType::summaryInvoice),
    };
    EXPECT_TRUE(SalesJournal::rows(none).isEmpty());
    EXPECT_TRUE(SalesJournal::rows({}).isEmpty());
}

TEST(SalesJournal, RatesInListsOnlyRatesWithANetSomewhere)
{
    // The zero rate appears, but a sale and its return cancel each other out on that day.
    const QList<SalesJournalRow> rows = SalesJournal::rows({
        journalSale(journalAt(4, 1), {journalLine(1, 10), journalLine(1, 30, VatRate::zero)}),
        journalSale(journalAt(4, 1), {journalLine(-1, 30, VatRate::zero)}),
        journalSale(journalAt(4, 3), {journalLine(1, 20)}),
    });
    // On 1 April the zero rate nets 30 - 30 = 0, so no column is needed for it.
    EXPECT_EQ(SalesJournal::ratesIn(rows), QList<VatRate> {VatRate::standard});
    ASSERT_EQ(rows.size(), 2);
    // The later day comes first, so rows[1] is 1 April. The row keeps its zero entry; it is
    // ratesIn that leaves the rate out.
    EXPECT_TRUE(rows[1].net.contains(VatRate::zero));
}
