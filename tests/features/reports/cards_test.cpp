/*
 * Checks the cards that list movements between two dates with an opening, a running balance and a
 * closing. The helpers build journal entries, invoices and payments in memory, and the tests hand
 * them to the domain functions with one calendar-year window. CardStatement::run is tried by
 * itself first, then the account card, the general ledger made up of such cards, and last the
 * partner card, which reads invoices and their payments instead of the journal. What is dated
 * before the window goes into the opening, what falls inside becomes lines, and what comes after
 * is left out.
 */
#include "features/reports/domain/cards.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QDate cardsFrom(2025, 1, 1);
const QDate cardsTo(2025, 12, 31);

QDateTime at(int day, int month, int year, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// A number of 0 stands for an entry without one. The account card then names the document after
// the source, as PG for payroll, while an entry with a number shows that instead, as #12.
JournalEntry entry(QDateTime date, QList<JournalLine> lines, int number = 0, JournalSource source = JournalSource::manual)
{
    JournalEntry e;
    e.date = date;
    e.description = QStringLiteral("Regjistrim");
    e.lines = std::move(lines);
    e.number = number;
    e.source = source;
    return e;
}

JournalLine line(const char* account, double debit, double credit, const char* description = "")
{
    // The description is read as UTF-8 because it can hold letters such as ë, whose two bytes
    // fromLatin1 would turn into two characters. Account codes are plain digits, so Latin-1 is
    // enough.
    return {QString::fromLatin1(account), debit, credit, QString::fromUtf8(description), std::nullopt};
}

Invoice invoice(InvoiceKind kind, QDateTime date, double net, const char* number = "F-1")
{
    Invoice i;
    // The id is derived from the number, so F-2 gives inv-F-2, and a return can name its invoice
    // that way. Two invoices built with the same number share an id.
    i.id = QStringLiteral("inv-") + QString::fromLatin1(number);
    i.kind = kind;
    i.number = QString::fromLatin1(number);
    i.partnerId = QStringLiteral("P1");
    i.date = date;
    i.status = InvoiceStatus::issued;
    InvoiceLine l;
    // One unit at zero VAT makes the gross equal to net, so the amount a test passes in is the
    // amount it expects on the card, sign included.
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = VatRate::zero;
    i.lines = {l};
    return i;
}

Payment payment(QDateTime date, double amount, const char* method = "bank", const char* reference = "")
{
    Payment p;
    p.date = date;
    p.amount = amount;
    p.method = QString::fromLatin1(method);
    p.reference = QString::fromLatin1(reference);
    return p;
}

} // namespace

TEST(CardStatement, SortsByDateThenDocumentAndRoundsEachBalance)
{
    const QList<CardLine> lines {
        {at(3, 2, 2025), QStringLiteral("B"), {}, 0, 0.01},
        {at(1, 2, 2025), QStringLiteral("Z"), {}, 1.004},
        {at(3, 2, 2025), QStringLiteral("A"), {}, 2.333},
    };
    // The opening is rounded first, and each rounded balance is the base of the next: 10.00 +
    // 1.004 gives 11.00, then 11.00 + 2.333 gives 13.33. Carrying the unrounded 11.004 would end
    // in 13.337 and so 13.34.
    const CardStatement card = CardStatement::run(lines, 10.004);
    EXPECT_DOUBLE_EQ(card.opening, 10.0);
    ASSERT_EQ(card.lines.size(), 3);
    EXPECT_EQ(card.lines[0].document, "Z");
    EXPECT_EQ(card.lines[1].document, "A");
    EXPECT_EQ(card.lines[2].document, "B");
    EXPECT_DOUBLE_EQ(card.lines[0].balance, 11.0);
    EXPECT_DOUBLE_EQ(card.lines[1].balance, 13.33);
    EXPECT_DOUBLE_EQ(card.lines[2].balance, 13.32);
    EXPECT_DOUBLE_EQ(card.closing, 13.32);
    // The totals round the sum, not the lines: 1.004 + 2.333 is 3.337, hence 3.34, where rounding
    // each line first would give 3.33.
    EXPECT_DOUBLE_EQ(card.totalDebit(), 3.34);
    EXPECT_DOUBLE_EQ(card.totalCredit(), 0.01);

    // The third argument of -1 leaves the sign of the opening alone: with no lines the closing is
    // the same 4.2.
    const CardStatement empty = CardStatement::run({}, 4.2, -1);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_DOUBLE_EQ(empty.closing, 4.2);
}

TEST(AccountCard, DocumentsSidesAndBoundsOfThePeriod)
{
    JournalEntry sale = entry(at(5, 3, 2025), {line("1200", 118, 0, "Blerësi A"), line("7000", 0, 100)}, 0,
                              JournalSource::saleInvoice);
    sale.sourceId = QStringLiteral("S1");
    const QList<JournalEntry> journal {
        entry(at(20, 12, 2024), {line("1200", 50, 0)}, 3),
        sale,
        entry(at(31, 12, 2025, 23), {line("1200", 0, 30), line("1200", 5, 0)}, 12, JournalSource::payroll),
        entry(at(1, 1, 2026), {line("1200", 999, 0)}, 13),
        entry(at(10, 6, 2025), {line("1200", 1, 0)}, 0, JournalSource::payroll),
        entry(at(11, 6, 2025), {line("1200", 1, 0)}, 0, JournalSource::statement),
        entry(at(12, 6, 2025), {line("1200", 1, 0)}, 0, JournalSource::yearClose),
    };
    // Five entries fall in the window and give six lines, ordered by date and not by their place
    // in the journal. The 7000 side of the sale belongs to another account and stays off. The last
    // entry comes from payroll but has a number, and the number wins over PG.
    const CardStatement card = Cards::account(journal, QStringLiteral("1200"), cardsFrom, cardsTo);
    EXPECT_DOUBLE_EQ(card.opening, 50);
    ASSERT_EQ(card.lines.size(), 6);
    EXPECT_EQ(card.lines[0].document, "F");
    EXPECT_EQ(card.lines[0].description, "Regjistrim · Blerësi A");
    EXPECT_EQ(card.lines[0].invoiceId, "S1");
    EXPECT_EQ(card.lines[0].invoiceKind, InvoiceKind::sale);
    EXPECT_EQ(card.lines[1].document, "PG");
    EXPECT_FALSE(card.lines[1].opensInvoice());
    EXPECT_EQ(card.lines[2].document, "PF");
    EXPECT_EQ(card.lines[3].document, "MV");
    // Two lines of one entry on the code are two movements; an entry at 23:00 on the last day is in.
    EXPECT_EQ(card.lines[4].document, "#12");
    EXPECT_EQ(card.lines[5].document, "#12");
    EXPECT_DOUBLE_EQ(card.closing, 50 + 118 + 3 - 30 + 5);
}

TEST(AccountCard, SignFollowsTheAccountClassAndOpeningIsRoundedOnce)
{
    const QList<JournalEntry> journal {
        entry(at(1, 6, 2024), {line("2000", 0, 0.004)}),
        entry(at(2, 6, 2024), {line("2000", 0, 0.004)}),
        entry(at(3, 6, 2024), {line("2000", 0, 0.004)}),
        entry(at(1, 2, 2025), {line("2000", 10, 0)}),
        entry(at(2, 2, 2025), {line("2000", 0, 25)}),
    };
    // 2000 is credit-normal, so credits add and debits subtract: 0.01 - 10 is -9.99, and + 25
    // brings it to 15.01.
    const CardStatement supplier = Cards::account(journal, QStringLiteral("2000"), cardsFrom, cardsTo);
    EXPECT_DOUBLE_EQ(supplier.opening, 0.01); // 0.012 once, not 0.00 three times
    EXPECT_DOUBLE_EQ(supplier.lines[0].balance, -9.99);
    EXPECT_DOUBLE_EQ(supplier.closing, 15.01);

    // A code outside the chart counts as an asset.
    const CardStatement unknown = Cards::account({entry(at(1, 2, 2025), {line("1105", 0, 7)})}, QStringLiteral("1105"),
                                                 cardsFrom, cardsTo);
    EXPECT_DOUBLE_EQ(unknown.closing, -7);

    const CardStatement none = Cards::account(journal, QStringLiteral("9999"), cardsFrom, cardsTo);
    EXPECT_DOUBLE_EQ(none.opening, 0);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_DOUBLE_EQ(none.closing, 0);
}

TEST(GeneralLedger, OrdersCodesAndLeavesOutAccountsWithoutMovementOrOpening)
{
    const QList<JournalEntry> journal {
        entry(at(1, 3, 2025), {line("1100", 10, 0), line("0200", 0, 10)}, 1),
        entry(at(1, 3, 2024), {line("1000", 4, 0), line("3000", 0, 4)}, 2),
        entry(at(1, 3, 2026), {line("5000", 8, 0), line("1105", 0, 8)}, 3),
        entry(at(2, 3, 2025), {line("1105", 2, 0), line("1100", 0, 2)}, 4),
    };
    // 5000 moves only in 2026, after the window, so it is absent, while 1000 and 3000 move only in
    // 2024 and are listed for their opening. 1105 moves in both 2025 and 2026, and only the first
    // counts: its closing is 2, not 2 - 8 = -6.
    const QList<LedgerAccount> ledger = Cards::generalLedger(journal, cardsFrom, cardsTo);
    QStringList codes;
    for (const auto& [account, card] : ledger)
        codes.append(account.code);
    EXPECT_EQ(codes, (QStringList {"0200", "1000", "1100", "1105", "3000"}));
    EXPECT_TRUE(ledger[1].second.lines.isEmpty()); // only earlier movements: listed without lines
    EXPECT_DOUBLE_EQ(ledger[1].second.opening, 4);
    EXPECT_EQ(ledger[3].first, (Account {"1105", "1105", AccountClass::asset, false, false}));
    EXPECT_DOUBLE_EQ(ledger[3].second.closing, 2); // debit-normal
    EXPECT_EQ(ledger[0].first, *KosovoChart::byCode(QStringLiteral("0200")));

    // Each card is the account card of its code.
    for (const auto& [account, card] : ledger)
        EXPECT_EQ(card, Cards::account(journal, account.code, cardsFrom, cardsTo)) << account.code.toStdString();
}

TEST(PartnerCard, CustomerSaleAndBankPaymentWithReference)
{
    Invoice sale = invoice(InvoiceKind::sale, at(4, 6, 2025), 250);
    sale.payments = {payment(at(20, 6, 2025), 100, "bank", "TRF-88")};
    const CardStatement card = Cards::partner({sale}, QStringLiteral("P1"), cardsFrom, cardsTo);
    ASSERT_EQ(card.lines.size(), 2);
    const CardLine& first = card.lines[0];
    EXPECT_DOUBLE_EQ(first.debit, 250);
    EXPECT_DOUBLE_EQ(first.balance, 250);
    EXPECT_EQ(first.description, "Faturë shitjeje");
    EXPECT_EQ(first.account, "1200");
    EXPECT_EQ(first.paymentMethod, "");
    const CardLine& paid = card.lines[1];
    EXPECT_DOUBLE_EQ(paid.credit, 100);
    EXPECT_DOUBLE_EQ(paid.balance, 150);
    EXPECT_EQ(paid.description, "Arkëtim · bankë · TRF-88");
    EXPECT_EQ(paid.document, "F-1");
    EXPECT_EQ(paid.reference, "TRF-88");
    EXPECT_EQ(paid.paymentMethod, "bank");
    EXPECT_EQ(paid.invoiceId, "inv-F-1");
    EXPECT_DOUBLE_EQ(card.totalDebit(), 250);
    EXPECT_DOUBLE_EQ(card.totalCredit(), 100);
    EXPECT_DOUBLE_EQ(card.closing, 150);
}

TEST(PartnerCard, SidesDatesAndStatuses)
{
    // An invoice and its payments are placed by their own dates. F-0 belongs to the opening while
    // its payment is the last line of the window, and F-2 is the reverse: 20 was paid before the
    // window, which lowers the opening from 40 to 20.
    Invoice early = invoice(InvoiceKind::sale, at(10, 12, 2024), 40, "F-0");
    early.payments = {payment(at(31, 12, 2025, 14), 40, "card")};
    Invoice inside = invoice(InvoiceKind::sale, at(3, 1, 2025), 60, "F-2");
    inside.payments = {payment(at(31, 12, 2024), 20, "cash"), payment(at(5, 1, 2025), -5, "cash")};
    Invoice credit = invoice(InvoiceKind::sale, at(4, 1, 2025), -12, "F-3");
    credit.returnOf = QStringLiteral("inv-F-2");
    Invoice draft = invoice(InvoiceKind::sale, at(5, 1, 2025), 1000, "F-4");
    draft.status = InvoiceStatus::draft;
    draft.payments = {payment(at(5, 1, 2025), 1000)};
    // Neither the draft nor its cancelled copy gives a line. The draft's payment stays off the
    // card even though it came by bank; for the cancelled sale that holds for cash, and a bank
    // payment would show.
    Invoice cancelled = draft;
    cancelled.status = InvoiceStatus::cancelled;
    cancelled.payments = {payment(at(5, 1, 2025), 1000, "cash")}; // handed back when cancelled
    Invoice other = invoice(InvoiceKind::sale, at(5, 1, 2025), 77, "F-5");
    other.partnerId = QStringLiteral("P2");
    Invoice later = invoice(InvoiceKind::sale, at(1, 1, 2026), 500, "F-6");

    const CardStatement card = Cards::partner({early, inside, credit, draft, cancelled, other, later}, QStringLiteral("P1"),
                                              cardsFrom, cardsTo);
    EXPECT_DOUBLE_EQ(card.opening, 40 - 20);
    ASSERT_EQ(card.lines.size(), 4);
    EXPECT_EQ(card.lines[0].document, "F-2");
    EXPECT_DOUBLE_EQ(card.lines[0].debit, 60);
    EXPECT_DOUBLE_EQ(card.lines[1].credit, 12); // negative gross: a credit
    // The text follows returnOf, not the negative amount: the negative purchase in the supplier
    // test has no returnOf and keeps the ordinary invoice text.
    EXPECT_EQ(card.lines[1].description, "Kthim");
    EXPECT_DOUBLE_EQ(card.lines[2].debit, 5); // a refund of a sale: a debit
    EXPECT_EQ(card.lines[2].description, "Arkëtim · arkë");
    // Paid at 14:00 on the period's last day, by card.
    EXPECT_EQ(card.lines[3].description, "Arkëtim · bankë");
    // The description puts a card payment under bankë, so paymentMethod is where the two can still
    // be told apart.
    EXPECT_EQ(card.lines[3].paymentMethod, "card");
    EXPECT_DOUBLE_EQ(card.lines[3].credit, 40);
    EXPECT_DOUBLE_EQ(card.closing, 20 + 60 - 12 + 5 - 40);
}

// A delivery note is owed through the invoice made from it: the card, like the ledger, counts the
// sale once.
TEST(PartnerCard, ADeliveryNoteAndItsInvoiceAreOneSale)
{
    Invoice note = invoice(InvoiceKind::sale, at(3, 3, 2025), 80, "FD-1");
    note.docType = DocType::deliveryNote;
    Invoice invoiced = invoice(InvoiceKind::sale, at(5, 3, 2025), 80, "F-8");
    // The invoice names the note by its id, inv-FD-1. If both documents counted, the closing would
    // be 160 for goods sold once.
    invoiced.extra["deliveryNoteId"] = note.id.toStdString();
    const CardStatement card = Cards::partner({note, invoiced}, QStringLiteral("P1"), cardsFrom, cardsTo);
    ASSERT_EQ(card.lines.size(), 1);
    EXPECT_EQ(card.lines[0].document, "F-8");
    EXPECT_DOUBLE_EQ(card.closing, 80);
}

// Money that came by bank for a sale later cancelled stays the customer's credit on the card, as
// in the ledger, until the refund paid out by bank is recorded on the cancelled sale.
TEST(PartnerCard, ACancelledSalePaidByBankLeavesItsCreditUntilTheRefund)
{
    Invoice sale = invoice(InvoiceKind::sale, at(3, 3, 2025), 540, "F-7");
    sale.status = InvoiceStatus::cancelled;
    sale.payments = {payment(at(4, 3, 2025), 540, "bank", "TRF-1")};
    // Once cancelled, the sale has no debit line of its own, so the payment stands alone. The
    // later refund of -540 becomes a debit of 540 and brings the balance back to 0.
    CardStatement card = Cards::partner({sale}, QStringLiteral("P1"), cardsFrom, cardsTo);
    ASSERT_EQ(card.lines.size(), 1);
    EXPECT_DOUBLE_EQ(card.lines[0].credit, 540);
    EXPECT_DOUBLE_EQ(card.closing, -540);
    sale.payments.append(payment(at(10, 3, 2025), -540, "bank", "KTH-1"));
    card = Cards::partner({sale}, QStringLiteral("P1"), cardsFrom, cardsTo);
    ASSERT_EQ(card.lines.size(), 2);
    EXPECT_DOUBLE_EQ(card.lines[1].debit, 540);
    EXPECT_DOUBLE_EQ(card.closing, 0);
}

TEST(PartnerCard, SupplierUnpaidIsNegative)
{
    Invoice bought = invoice(InvoiceKind::purchase, at(2, 2, 2025), 300, "B-1");
    bought.supplierNumber = QStringLiteral("SUP-9");
    bought.payments = {payment(at(3, 2, 2025), 100)};
    Invoice returned = invoice(InvoiceKind::purchase, at(4, 2, 2025), -20, "B-2");
    // The partner card takes debit minus credit for suppliers too: -300 + 100 + 20 is -180, so a
    // negative closing is what is still owed to them. The account card of 2000 has the opposite
    // sign, as credits add there.
    const CardStatement card = Cards::partner({bought, returned}, QStringLiteral("P1"), cardsFrom, cardsTo);
    ASSERT_EQ(card.lines.size(), 3);
    EXPECT_EQ(card.lines[0].description, "Faturë blerjeje SUP-9");
    EXPECT_EQ(card.lines[0].account, "2000");
    EXPECT_EQ(card.lines[0].supplierNumber, "SUP-9");
    EXPECT_DOUBLE_EQ(card.lines[0].credit, 300);
    EXPECT_EQ(card.lines[1].description, "Pagesë · bankë");
    EXPECT_DOUBLE_EQ(card.lines[1].debit, 100);
    EXPECT_EQ(card.lines[2].description, "Faturë blerjeje");
    EXPECT_DOUBLE_EQ(card.lines[2].debit, 20);
    EXPECT_DOUBLE_EQ(card.closing, -180);
}
