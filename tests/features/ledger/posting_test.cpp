/*
 * Checks how invoices, payments, payslips, leases, fixed assets and bank statement lines turn into
 * journal entries. Small builders fill one record each with fixed ids, and a test changes the part
 * it is about before handing the record to a Posting function. The entry that comes back is
 * flattened to short texts, by linesOf or, after a trip through the journal codec, by
 * storedAmountsOf, and compared with the expected lines in order. Ids, dates, sources and
 * descriptions are checked apart from the amounts. Expected account numbers are the ones used
 * under an empty mapping unless the case or the record names another.
 */
#include "core/l10n/app_l10n.h"
#include "core/async/errors.h"
#include "features/assets/domain/asset_posting.h"
#include "features/bank/domain/bank_posting.h"
#include "features/invoices/domain/import_costing.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/domain/posting.h"
#include "features/payroll/domain/payroll_posting.h"
#include "features/rent/domain/rent_posting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace merivane;

namespace {

// "D 1200 106.20 @p1": side, account, amount and the partner when the line has one.
std::vector<std::string> linesOf(const JournalEntry& entry)
{
    // Amounts are printed with two decimals, so a stray fraction of a cent, as in 450.125, does
    // not show here; storedAmountsOf is the helper that reveals it. The entry's line order is
    // kept, so the expected lists depend on it.
    std::vector<std::string> texts;
    for (const JournalLine& line : entry.lines) {
        // A line with zero on both sides counts as a debit and prints as "D ... 0.00", whichever
        // side it was meant for.
        const bool isDebit = line.debit != 0 || line.credit == 0;
        QString text = QStringLiteral("%1 %2 %3")
                           .arg(QLatin1Char(isDebit ? 'D' : 'C'))
                           .arg(line.account)
                           .arg(QString::number(isDebit ? line.debit : line.credit, 'f', 2));
        // The partner is part of the text so that a case fails when a receivable or payable loses
        // it, or when another line gains one.
        if (line.partnerId)
            text += QStringLiteral(" @") + *line.partnerId;
        texts.push_back(text.toStdString());
    }
    return texts;
}

// Builds a line whose net is quantity times unit price less the discount: lineOf(2, 50,
// VatRate::standard, 10) is worth 90.00 before VAT. The id is fixed, so two of these lines on one
// invoice would share it.
InvoiceLine lineOf(double quantity, double unitPrice, VatRate rate = VatRate::standard, double discount = 0,
                   const char* account = "")
{
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Mall");
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.vatRate = rate;
    line.discountPercent = discount;
    // An empty account leaves the choice to the document type; a filled one, such as 7900, wins
    // over it.
    line.account = QString::fromLatin1(account);
    return line;
}

Invoice invoiceOf(DocType type, QList<InvoiceLine> lines)
{
    Invoice invoice;
    invoice.id = QStringLiteral("i1");
    invoice.companyId = QStringLiteral("c1");
    // Looked up from the document type so that kind and type cannot disagree in a test.
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    invoice.number = QStringLiteral("F-7");
    invoice.partnerId = QStringLiteral("p1");
    invoice.partnerName = QStringLiteral("Arbëria SH.P.K.");
    invoice.date = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    // Issued, because a draft would post nothing; tests about other states change this afterwards.
    invoice.status = InvoiceStatus::issued;
    invoice.lines = std::move(lines);
    return invoice;
}

// Supplier value 1000.00 (remembered foreign price), transport 100.00, duty 10 % of 1100.00 and
// after-costs 50.00: a landed cost of 1260.00, at which the line is re-priced.
Invoice importOf(double landedUnitPrice)
{
    ImportCosting costing;
    costing.transport = 100;
    costing.dutyPercent = 10;
    costing.afterCosts = 50;
    // The key must be the id that lineOf gives its line, as prices are remembered per line. The
    // supplier is credited with this 1000.00, while the line itself carries the landed price.
    costing.supplierPrices = {{QStringLiteral("l1"), 1000}};
    Invoice invoice = invoiceOf(DocType::purchaseImport, {lineOf(1, landedUnitPrice)});
    invoice.extra = costing.toExtra();
    return invoice;
}

// The flag is separate from the document type, and invoiceOf does not set it, so the reverse
// charge case sets both.
Invoice reverseCharged(Invoice invoice)
{
    invoice.reverseCharge = true;
    return invoice;
}

} // namespace

// A sale of 2 x 50.00 less 10 % is 90.00 net, 16.20 VAT and 106.20 receivable. Credit notes and
// returns carry negative quantities, and each of their amounts moves to the opposite side instead
// of being posted as a negative.
TEST(PostingForInvoice, LinesOfEachDocumentKind)
{
    const AccountMapping receivables1210 = AccountMapping::empty().set(AccountPurpose::receivables, QStringLiteral("1210"));
    struct Case {
        const char* name;
        Invoice invoice;
        AccountMapping map;
        std::vector<std::string> lines;
    };
    // In the import case VAT is 18 % of 1260.00, or 226.80, and 2600 is credited with that plus
    // the duty of 110.00. The 150.00 is transport plus after-costs. At 1260.03 the VAT rounds from
    // 226.8054 to 226.81, and the 0.03 above the landed cost is credited back to 5900; without
    // that line debits of 1486.84 would face credits of 1486.81.
    const QList<Case> cases {
        {"sale of 2 x 50.00 at 10 % discount and 18 % VAT",
         invoiceOf(DocType::saleLocal, {lineOf(2, 50, VatRate::standard, 10)}), AccountMapping::empty(),
         {"D 1200 106.20 @p1", "C 7000 90.00", "C 2100 16.20"}},
        {"the same lines on a credit note are mirrored",
         invoiceOf(DocType::creditNote, {lineOf(-2, 50, VatRate::standard, 10)}), AccountMapping::empty(),
         {"C 1200 106.20 @p1", "D 7000 90.00", "D 2100 16.20"}},
        {"a line's own account wins", invoiceOf(DocType::saleLocal, {lineOf(1, 100, VatRate::standard, 0, "7900")}),
         AccountMapping::empty(), {"D 1200 118.00 @p1", "C 7900 100.00", "C 2100 18.00"}},
        {"services go to the type's account", invoiceOf(DocType::saleService, {lineOf(1, 100)}), AccountMapping::empty(),
         {"D 1200 118.00 @p1", "C 7100 100.00", "C 2100 18.00"}},
        {"an exempt sale has no VAT line", invoiceOf(DocType::saleLocal, {lineOf(1, 100, VatRate::exempt)}),
         AccountMapping::empty(), {"D 1200 100.00 @p1", "C 7000 100.00"}},
        {"the mapping moves receivables", invoiceOf(DocType::saleLocal, {lineOf(1, 100)}), receivables1210,
         {"D 1210 118.00 @p1", "C 7000 100.00", "C 2100 18.00"}},
        {"local purchase", invoiceOf(DocType::purchaseLocal, {lineOf(1, 200)}), AccountMapping::empty(),
         {"D 5900 200.00", "D 1400 36.00", "C 2000 236.00 @p1"}},
        {"asset purchase", invoiceOf(DocType::purchaseAsset, {lineOf(1, 200)}), AccountMapping::empty(),
         {"D 0300 200.00", "D 1400 36.00", "C 2000 236.00 @p1"}},
        {"rent purchase withholds 9 %", invoiceOf(DocType::purchaseRent, {lineOf(1, 1000, VatRate::exempt)}),
         AccountMapping::empty(), {"D 5300 1000.00", "C 2500 90.00", "C 2000 910.00 @p1"}},
        {"reverse charge posts no VAT", reverseCharged(invoiceOf(DocType::reverseCharge, {lineOf(1, 500)})),
         AccountMapping::empty(), {"D 5700 500.00", "C 2000 500.00 @p1"}},
        {"a purchase return is mirrored", invoiceOf(DocType::purchaseReturn, {lineOf(-1, 200)}), AccountMapping::empty(),
         {"C 5900 200.00", "C 1400 36.00", "D 2000 236.00 @p1"}},
        {"import at landed cost", importOf(1260), AccountMapping::empty(),
         {"D 5900 1260.00", "D 1450 226.80", "C 2000 1000.00 @p1", "C 2600 336.80", "C 2000 150.00"}},
        {"import whose re-priced lines miss the landed cost by cents", importOf(1260.03), AccountMapping::empty(),
         {"D 5900 1260.03", "D 1450 226.81", "C 2000 1000.00 @p1", "C 2600 336.81", "C 2000 150.00", "C 5900 0.03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JournalEntry> entry = Posting::forInvoice(c.invoice, c.map);
        // An empty result ends the test here, before the entry is read below.
        ASSERT_TRUE(entry);
        EXPECT_EQ(linesOf(*entry), c.lines);
        // Asked of the entry itself, since the texts compared above are already cut to two
        // decimals.
        EXPECT_TRUE(entry->isBalanced());
    }
}

TEST(PostingForInvoice, EntryCarriesTheDocumentsIdDateSourceAndText)
{
    struct Case {
        const char* name;
        DocType type;
        JournalSource source;
        QString description;
    };
    // The source and the opening of the description are what differs between the types. A credit
    // note counts as a sale and an import as a purchase, yet both open with their own label
    // instead of the words used for local documents.
    for (const Case& c : {Case {"local sale", DocType::saleLocal, JournalSource::saleInvoice,
                                QStringLiteral("Faturë F-7 · Arbëria SH.P.K.")},
                          Case {"local purchase", DocType::purchaseLocal, JournalSource::purchaseInvoice,
                                QStringLiteral("Blerje F-7 · Arbëria SH.P.K.")},
                          Case {"other types open with their label", DocType::creditNote, JournalSource::saleInvoice,
                                QStringLiteral("Notë krediti F-7 · Arbëria SH.P.K.")},
                          Case {"import", DocType::purchaseImport, JournalSource::purchaseInvoice,
                                QStringLiteral("Blerja import F-7 · Arbëria SH.P.K.")}}) {
        SCOPED_TRACE(c.name);
        const auto entry = Posting::forInvoice(invoiceOf(c.type, {lineOf(1, 10)}));
        ASSERT_TRUE(entry);
        // The id comes from the invoice's id and is the same for the four document types.
        EXPECT_EQ(entry->id, QStringLiteral("je-inv-i1"));
        EXPECT_EQ(entry->companyId, QStringLiteral("c1"));
        EXPECT_EQ(entry->date, QDateTime(QDate(2025, 3, 14), QTime(0, 0)));
        EXPECT_EQ(entry->source, c.source);
        EXPECT_EQ(entry->sourceId, QStringLiteral("i1"));
        // Posting leaves the number at 0; it does not pick a journal number.
        EXPECT_EQ(entry->number, 0);
        EXPECT_EQ(entry->description, c.description);
    }
    // The indexes below rely on the order fixed by the table test: the receivable first, then the
    // revenue line.
    const auto sale = Posting::forInvoice(invoiceOf(DocType::saleLocal, {lineOf(1, 10)}));
    EXPECT_EQ(sale->lines[0].description, QStringLiteral("Arbëria SH.P.K.")) << "the receivable names the partner";
    EXPECT_EQ(sale->lines[1].description, QStringLiteral("Mall")) << "revenue lines carry the line's text";
}

TEST(PostingForInvoice, DraftsCancelledAndNonPostingTypesGiveNothing)
{
    // Apart from its status this is an invoice that would post, so the missing entry can be put
    // down to the status.
    Invoice draft = invoiceOf(DocType::saleLocal, {lineOf(1, 10)});
    draft.status = InvoiceStatus::draft;
    Invoice cancelled = draft;
    cancelled.status = InvoiceStatus::cancelled;
    EXPECT_FALSE(Posting::forInvoice(draft));
    EXPECT_FALSE(Posting::forInvoice(cancelled));
    // This invoice and the next are issued, so here it is the document type that stops the
    // posting.
    EXPECT_FALSE(Posting::forInvoice(invoiceOf(DocType::deliveryNote, {lineOf(1, 10)})));
    EXPECT_FALSE(Posting::forInvoice(invoiceOf(DocType::summaryInvoice, {lineOf(1, 10)})));
    // Built from the same draft, so the status alone turns a refusal into an entry.
    Invoice paid = draft;
    paid.status = InvoiceStatus::paid;
    EXPECT_TRUE(Posting::forInvoice(paid));
}

// An amount that is not a number (a damaged stored row) must never reach the journal, where it
// would spoil every balance of the account.
TEST(PostingForInvoice, RefusesAnEntryThatDoesNotBalance)
{
    // A NaN price makes the amounts computed from it NaN too, and NaN equals nothing, not even
    // itself, so the two sides cannot match.
    const Invoice broken = invoiceOf(DocType::purchaseLocal, {lineOf(1, std::nan(""))});
    try {
        Posting::forInvoice(broken);
        // Reached when nothing was thrown. An exception of another type would pass by the catch
        // below and fail the test as well.
        FAIL() << "an unbalanced entry was returned";
    } catch (const UnbalancedEntryError& error) {
        EXPECT_EQ(error.entryId(), QStringLiteral("je-inv-i1"));
    }
}

TEST(PostingForInvoice, UnbalancedEntryMessageNamesBothTotalsInTheUsersLanguage)
{
    // The totals are one cent apart, so the message is useful only if it shows both with two
    // decimals. They are written with a decimal comma, in the English text too.
    const UnbalancedEntryError error(QStringLiteral("je-x"), 100, 99.99);
    const QString english = unbalancedEntryMessage(error, AppL10nEn());
    EXPECT_TRUE(english.contains(QStringLiteral("100,00"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("99,99"))) << english.toStdString();
    // Equal texts would mean that one language is served the other's message.
    EXPECT_NE(unbalancedEntryMessage(error, AppL10nSq()), english);
}

namespace {

// Builds an asset with a life of five years, or 60 months, so a cost of 6000 gives 100.00 a month.
// The accumulated depreciation is passed in, not worked out from the purchase date, which lets a
// case choose a value above the cost.
FixedAsset assetOf(double cost, double accumulated)
{
    FixedAsset asset;
    asset.id = QStringLiteral("a1");
    asset.companyId = QStringLiteral("c1");
    asset.name = QStringLiteral("Kompjuter");
    asset.purchaseDate = QDate(2023, 12, 10);
    asset.cost = cost;
    asset.usefulLifeYears = 5;
    asset.account = QStringLiteral("0500");
    asset.accumulated = accumulated;
    return asset;
}

} // namespace

TEST(PostingForAssets, DepreciationOfAMonthIsDatedItsLastDay)
{
    const FixedAsset asset = assetOf(6000, 0);
    // The day passed in does no more than pick the month: the 10th gives an entry dated the 29th,
    // 2024 being a leap year. The id writes the month as 2, the description as 02.
    const JournalEntry entry = Posting::forDepreciation(asset, QDate(2024, 2, 10));
    EXPECT_EQ(entry.id, QStringLiteral("je-dep-a1-2024-2"));
    EXPECT_EQ(entry.companyId, QStringLiteral("c1"));
    EXPECT_EQ(entry.date, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(entry.description, QStringLiteral("Zhvlerësimi Kompjuter 02/2024"));
    EXPECT_EQ(entry.source, JournalSource::depreciation);
    EXPECT_EQ(entry.sourceId, QStringLiteral("a1"));
    EXPECT_EQ(linesOf(entry), (std::vector<std::string> {"D 5800 100.00", "C 0900 100.00"}));
    // Before the purchase month the schedule charges nothing; the entry still has its two lines.
    const JournalEntry none = Posting::forDepreciation(asset, QDate(2023, 11, 1));
    // Whole lines are compared because linesOf would print the zero line on 0900 as a debit.
    EXPECT_EQ(none.lines, (QList<JournalLine> {{"5800", 0, 0, {}, std::nullopt}, {"0900", 0, 0, {}, std::nullopt}}));
}

// The asset's account is credited with the full cost and 0900 debited with what was accumulated.
// What is left of the cost goes to 5900, 12000 - 4000 = 8000 in the first case, and a line that
// would be zero is left out.
TEST(PostingForAssets, DisposalTakesTheAssetOffTheBooksAtCost)
{
    struct Case {
        const char* name;
        double cost;
        double accumulated;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case {"partly depreciated", 12000, 4000, {"D 0900 4000.00", "D 5900 8000.00", "C 0500 12000.00"}},
             Case {"fully depreciated", 12000, 12000, {"D 0900 12000.00", "C 0500 12000.00"}},
             Case {"never depreciated", 12000, 0, {"D 5900 12000.00", "C 0500 12000.00"}},
             // Without the income line the debits would exceed the credits by 200.00.
             Case {"depreciated beyond its cost", 1000, 1200, {"D 0900 1200.00", "C 0500 1000.00", "C 7900 200.00"}},
         }) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry = Posting::forDisposal(assetOf(c.cost, c.accumulated), QDate(2025, 5, 20));
        EXPECT_EQ(linesOf(entry), c.lines);
        EXPECT_TRUE(entry.isBalanced());
    }
    FixedAsset car = assetOf(12000, 4000);
    // The plate must follow the name in the text of the entry and in that of the asset's line.
    car.plate = QStringLiteral("01-234-AB");
    const JournalEntry entry = Posting::forDisposal(car, QDate(2025, 5, 20));
    EXPECT_EQ(entry.id, QStringLiteral("je-disp-a1"));
    EXPECT_EQ(entry.date, QDateTime(QDate(2025, 5, 20), QTime(0, 0)));
    EXPECT_EQ(entry.description, QStringLiteral("Shitja e asetit Kompjuter · 01-234-AB"));
    // A disposal has the same source as the monthly charge; the id prefixes je-disp and je-dep
    // tell the two apart.
    EXPECT_EQ(entry.source, JournalSource::depreciation);
    EXPECT_EQ(entry.lines.last().description, QStringLiteral("Kompjuter · 01-234-AB"));
}

namespace {

// Builds a payment without a company; the entry takes that from the invoice it is posted against.
// A negative amount stands for a refund.
Payment paymentOf(double amount, const char* method)
{
    Payment payment;
    payment.id = QStringLiteral("pay1");
    payment.date = QDateTime(QDate(2025, 4, 2), QTime(0, 0));
    payment.amount = amount;
    payment.method = QString::fromLatin1(method);
    return payment;
}

} // namespace

TEST(PostingForPayment, MoneyAgainstThePartnersReceivableOrPayable)
{
    const Invoice sale = invoiceOf(DocType::saleLocal, {lineOf(1, 100)});
    const Invoice purchase = invoiceOf(DocType::purchaseLocal, {lineOf(1, 100)});
    // Worth -118.00 with VAT, which the refund in the last case settles in full. The negative
    // amount swaps the sides and is posted as a positive one.
    const Invoice creditNote = invoiceOf(DocType::creditNote, {lineOf(-1, 100)});
    const AccountMapping mapped = AccountMapping::empty()
                                      .set(AccountPurpose::receivables, QStringLiteral("1210"))
                                      .set(AccountPurpose::bank, QStringLiteral("1110"));
    struct Case {
        const char* name;
        Invoice invoice;
        Payment payment;
        AccountMapping map;
        std::vector<std::string> lines;
    };
    // The method cash picks 1000, while card and bank both go to the bank account of the mapping,
    // 1100 unless it is changed. On a purchase the partner's line comes first and is the debit.
    for (const Case& c : QList<Case> {
             {"cash on a sale", sale, paymentOf(50, "cash"), AccountMapping::empty(), {"D 1000 50.00", "C 1200 50.00 @p1"}},
             {"any other method goes through the bank", sale, paymentOf(50, "card"), AccountMapping::empty(),
              {"D 1100 50.00", "C 1200 50.00 @p1"}},
             {"the mapping's accounts", sale, paymentOf(50, "bank"), mapped, {"D 1110 50.00", "C 1210 50.00 @p1"}},
             {"a purchase pays the supplier", purchase, paymentOf(80, "bank"), AccountMapping::empty(),
              {"D 2000 80.00 @p1", "C 1100 80.00"}},
             {"a refund on a credit note is mirrored", creditNote, paymentOf(-118, "cash"), AccountMapping::empty(),
              {"C 1000 118.00", "D 1200 118.00 @p1"}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(Posting::forPayment(c.invoice, c.payment, c.map)), c.lines);
    }
    const JournalEntry received = Posting::forPayment(sale, paymentOf(50, "cash"));
    // The id and the source id come from the payment, not from the invoice, so two payments on one
    // invoice do not share an entry id.
    EXPECT_EQ(received.id, QStringLiteral("je-pay-pay1"));
    EXPECT_EQ(received.companyId, QStringLiteral("c1"));
    EXPECT_EQ(received.date, QDateTime(QDate(2025, 4, 2), QTime(0, 0)));
    EXPECT_EQ(received.description, QStringLiteral("Arkëtim F-7 · Arbëria SH.P.K."));
    EXPECT_EQ(received.source, JournalSource::payment);
    EXPECT_EQ(received.sourceId, QStringLiteral("pay1"));
    EXPECT_EQ(Posting::forPayment(purchase, paymentOf(80, "bank")).description, QStringLiteral("Pagesë F-7 · Arbëria SH.P.K."));
}

TEST(PostingForPayment, TheChosenAccountsLedgerAccountTakesTheMoney)
{
    const Invoice sale = invoiceOf(DocType::saleLocal, {lineOf(1, 100)});
    // The last argument outranks the method: the payment is in cash, yet 1110 is debited and not
    // 1000.
    EXPECT_EQ(linesOf(Posting::forPayment(sale, paymentOf(50, "cash"), AccountMapping::empty(), QStringLiteral("1110"))),
              (std::vector<std::string> {"D 1110 50.00", "C 1200 50.00 @p1"}));
    EXPECT_EQ(linesOf(Posting::forPayment(sale, paymentOf(50, "cash"), AccountMapping::empty(), QString())),
              (std::vector<std::string> {"D 1000 50.00", "C 1200 50.00 @p1"}))
        << "an account without a ledger account leaves the choice to the payment's method";
}

namespace {

// The net is passed in, not worked out, so the caller has to keep gross + bonus = employee pension
// + income tax + deductions + net, as in 800 = 40 + 50.60 + 0 + 709.40. Figures that break this
// make the posting throw.
Payslip payslipOf(double gross, double bonus, double pension, double incomeTax, double deductions, double net)
{
    Payslip payslip;
    payslip.companyId = QStringLiteral("c1");
    payslip.year = 2025;
    payslip.month = 3;
    payslip.gross = gross;
    payslip.bonus = bonus;
    payslip.pensionEmployee = pension;
    // Both shares are equal here, so a pension of 40 shows up as 40.00 of expense and 80.00 owed.
    payslip.pensionEmployer = pension;
    payslip.incomeTax = incomeTax;
    payslip.deductions = deductions;
    payslip.net = net;
    return payslip;
}

} // namespace

TEST(PostingForPayroll, OneEntryForTheMonthsPayslips)
{
    const Payslip first = payslipOf(800, 0, 40, 50.60, 0, 709.40);
    const Payslip second = payslipOf(500, 100, 25, 30, 0, 545);
    // The 100 withheld lowers the net from 709.40 to 609.40 and is credited to 2200 on a line of
    // its own, not merged with the net.
    const Payslip withLoan = payslipOf(800, 0, 40, 50.60, 100, 609.40);
    struct Case {
        const char* name;
        QList<Payslip> payslips;
        AccountMapping map;
        std::vector<std::string> lines;
    };
    // For the two payslips 5200 takes 800 + 500 + 100 = 1400.00 and 5210 the employer's pensions,
    // 40 + 25 = 65.00. The credit to 2220 holds both shares, 130.00, which brings each side to
    // 1465.00.
    for (const Case& c : QList<Case> {
             {"gross and bonus against net, tax and both pensions", {first, second}, AccountMapping::empty(),
              {"D 5200 1400.00", "D 5210 65.00", "C 2200 1254.40", "C 2210 80.60", "C 2220 130.00"}},
             // Without the deductions line the debits would exceed the credits by 100.00.
             {"deductions withheld from pay", {withLoan}, AccountMapping::empty(),
              {"D 5200 800.00", "D 5210 40.00", "C 2200 609.40", "C 2210 50.60", "C 2220 80.00", "C 2200 100.00"}},
             {"the mapping's accounts", {first}, AccountMapping::empty().set(AccountPurpose::salaryExpense, QStringLiteral("5201")),
              {"D 5201 800.00", "D 5210 40.00", "C 2200 709.40", "C 2210 50.60", "C 2220 80.00"}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(Posting::forPayroll(c.payslips, QStringLiteral("c1"), c.map)), c.lines);
    }
    const JournalEntry entry = Posting::forPayroll({first}, QStringLiteral("c1"));
    // Year and month are read from the payslips, and the company in the id keeps two companies'
    // entries for one month apart.
    EXPECT_EQ(entry.id, QStringLiteral("je-pay-2025-3-c1"));
    EXPECT_EQ(entry.companyId, QStringLiteral("c1"));
    EXPECT_EQ(entry.date, QDateTime(QDate(2025, 3, 31), QTime(0, 0)));
    EXPECT_EQ(entry.description, QStringLiteral("Pagat 03/2025"));
    EXPECT_EQ(entry.source, JournalSource::payroll);
    EXPECT_EQ(entry.sourceId, QStringLiteral("2025-3"));
    EXPECT_EQ(entry.lines.last().description, QStringLiteral("Trusti 5 % + 5 %"));
}

// With a net of 750 the debits come to 840.00 and the credits to 880.60, and no line is added to
// cover the 40.60. An empty list holds no year or month to date an entry by, so it is refused too.
TEST(PostingForPayroll, RefusesPayslipsThatCannotBalanceAndAnEmptyMonth)
{
    // A net above what gross, tax and pension leave cannot be posted.
    EXPECT_THROW(Posting::forPayroll({payslipOf(800, 0, 40, 50.60, 0, 750)}, QStringLiteral("c1")), UnbalancedEntryError);
    EXPECT_THROW(Posting::forPayroll({}, QStringLiteral("c1")), AppException);
}

namespace {

// The lease gets no account of its own, which leaves the expense on 5300 until a test sets one.
RentContract leaseOf(double rent, bool withholds, const char* description = "Zyra")
{
    RentContract lease;
    lease.id = QStringLiteral("r1");
    lease.companyId = QStringLiteral("c1");
    lease.partnerId = QStringLiteral("p9");
    lease.partnerName = QStringLiteral("Besa Krasniqi");
    lease.monthlyRent = rent;
    lease.withholds = withholds;
    lease.description = QString::fromUtf8(description);
    return lease;
}

} // namespace

TEST(PostingForRent, AMonthsRentWithOrWithoutWithholding)
{
    // The 9 % withheld comes out of what the landlord is owed, so the expense stays at the full
    // 1000.00.
    EXPECT_EQ(linesOf(Posting::forRent(leaseOf(1000, true), QDate(2025, 3, 1))),
              (std::vector<std::string> {"D 5300 1000.00", "C 2500 90.00", "C 2000 910.00 @p9"}));
    EXPECT_EQ(linesOf(Posting::forRent(leaseOf(450, false), QDate(2025, 3, 1))),
              (std::vector<std::string> {"D 5300 450.00", "C 2000 450.00 @p9"}));
    // 9 % of 333.33 is 29.9997, posted as 30.00. The landlord's 303.33 is the rent less the
    // rounded amount, so the two credits add up to the debit.
    RentContract car = leaseOf(333.33, true);
    car.account = QStringLiteral("5600");
    EXPECT_EQ(linesOf(Posting::forRent(car, QDate(2025, 3, 1))),
              (std::vector<std::string> {"D 5600 333.33", "C 2500 30.00", "C 2000 303.33 @p9"}));

    // As with depreciation, the day is replaced by the month's last one, here the 28th.
    const JournalEntry entry = Posting::forRent(leaseOf(1000, true), QDate(2025, 2, 14));
    EXPECT_EQ(entry.id, QStringLiteral("je-rent-r1-2025-2"));
    EXPECT_EQ(entry.date, QDateTime(QDate(2025, 2, 28), QTime(0, 0)));
    EXPECT_EQ(entry.description, QStringLiteral("Qiraja Zyra 02/2025"));
    EXPECT_EQ(entry.source, JournalSource::rent);
    EXPECT_EQ(entry.sourceId, QStringLiteral("r1"));
    // With no description on the lease, the partner's name takes its place.
    EXPECT_EQ(Posting::forRent(leaseOf(1000, true, ""), QDate(2025, 2, 1)).description,
              QStringLiteral("Qiraja Besa Krasniqi 02/2025"));
}

namespace {

// The sign of the amount gives the direction: negative is money leaving the bank account. The
// description is left unset so that a test can see the counterparty used instead, and matched may
// be empty for a line not yet assigned to an account.
BankTransaction statementLine(double amount, std::optional<QString> matched)
{
    BankTransaction line;
    line.id = QStringLiteral("t1");
    line.companyId = QStringLiteral("c1");
    line.bankAccountId = QStringLiteral("b1");
    line.date = QDateTime(QDate(2025, 5, 6), QTime(0, 0));
    line.amount = amount;
    line.counterparty = QStringLiteral("Banka Ekonomike");
    line.matchedAccount = std::move(matched);
    return line;
}

} // namespace

TEST(PostingForBankLine, MoneyInOrOutAgainstTheMatchedAccount)
{
    BankAccount bank;
    bank.id = QStringLiteral("b1");
    // Different from the default 1100, so the cases fail if the posting ignores the bank account
    // it is given.
    bank.ledgerAccount = QStringLiteral("1110");
    EXPECT_EQ(linesOf(Posting::forBankLine(statementLine(-75.50, QStringLiteral("5950")), bank)),
              (std::vector<std::string> {"D 5950 75.50", "C 1110 75.50"}));
    EXPECT_EQ(linesOf(Posting::forBankLine(statementLine(200, QStringLiteral("7900")), bank)),
              (std::vector<std::string> {"D 1110 200.00", "C 7900 200.00"}));

    BankTransaction described = statementLine(-75.50, QStringLiteral("5950"));
    const JournalEntry entry = Posting::forBankLine(described, bank);
    EXPECT_EQ(entry.id, QStringLiteral("je-bank-t1"));
    EXPECT_EQ(entry.date, QDateTime(QDate(2025, 5, 6), QTime(0, 0)));
    EXPECT_EQ(entry.description, QStringLiteral("Banka Ekonomike")) << "the counterparty when there is no description";
    // Statement lines share their source with invoice payments; the prefix je-bank sets their ids
    // apart.
    EXPECT_EQ(entry.source, JournalSource::payment);
    EXPECT_EQ(entry.sourceId, QStringLiteral("t1"));
    described.description = QStringLiteral("Komisioni mujor");
    EXPECT_EQ(Posting::forBankLine(described, bank).description, QStringLiteral("Komisioni mujor"));

    // Without a matched account there is no second side to post to, so the call throws instead of
    // returning half an entry.
    EXPECT_THROW(Posting::forBankLine(statementLine(10, std::nullopt), bank), AppException);
}

namespace {

// The debits and credits of an entry as the stored row writes them: "D 5200 30.6", "C 2210 0.6".
std::vector<std::string> storedAmountsOf(const JournalEntry& entry)
{
    // Goes through the codec so that the test sees the numbers as they are stored, not as the
    // entry holds them in memory.
    const Row row = JournalEntryCodec().toRow(entry);
    std::vector<std::string> texts;
    for (const auto& line : row["lines"]) {
        const bool isDebit = line["debit"].get<double>() != 0 || line["credit"].get<double>() == 0;
        // dump() keeps the digits of the number, so 0.6000000000000001 stays visible where linesOf
        // would print 0.60. Whole amounts come out with one decimal, as in 40.0.
        texts.push_back((isDebit ? "D " : "C ") + line["account"].get<std::string>() + ' '
                        + (isDebit ? line["debit"] : line["credit"]).dump());
    }
    return texts;
}

} // namespace

// Sums of doubles and rates of amounts with fractions of a cent once reached the stored rows as
// 0.6000000000000001 or 450.125; every stored amount is whole cents and the entry still balances.
TEST(Posting, EveryStoredAmountIsInWholeCents)
{
    const Invoice sale = invoiceOf(DocType::saleLocal, {lineOf(1, 100)});
    const Invoice purchase = invoiceOf(DocType::purchaseLocal, {lineOf(1, 100)});
    BankAccount bank;
    bank.ledgerAccount = QStringLiteral("1110");
    FixedAsset sold = assetOf(11000, 0);
    sold.accumulated = 11000.0 / 60 * 40; // 7333.333...
    struct Case {
        const char* name;
        JournalEntry entry;
        std::vector<std::string> stored;
    };
    // The postings run while this list is built, before the first SCOPED_TRACE, so an exception
    // from one of them is reported without its case name. In the first rent, 450.13 less the
    // rounded 40.51 leaves 409.62; rounding the unrounded difference, 409.61375, would give 409.61
    // and miss the debit by a cent.
    for (const Case& c : QList<Case> {
             {"payroll taxes of 0.10, 0.20 and 0.30",
              Posting::forPayroll({payslipOf(10, 0, 0.5, 0.10, 0, 9.40), payslipOf(10.1, 0, 0.5, 0.20, 0, 9.40),
                                   payslipOf(10.2, 0, 0.5, 0.30, 0, 9.40)},
                                  QStringLiteral("c1")),
              {"D 5200 30.3", "D 5210 1.5", "C 2200 28.2", "C 2210 0.6", "C 2220 3.0"}},
             {"a rent of 450.125 a month", Posting::forRent(leaseOf(450.125, true), QDate(2025, 3, 1)),
              {"D 5300 450.13", "C 2500 40.51", "C 2000 409.62"}},
             {"a rent of 450.125 without withholding", Posting::forRent(leaseOf(450.125, false), QDate(2025, 3, 1)),
              {"D 5300 450.13", "C 2000 450.13"}},
             {"a payment of 39.996 on a sale", Posting::forPayment(sale, paymentOf(39.996, "cash")),
              {"D 1000 40.0", "C 1200 40.0"}},
             {"a payment of 12.344 on a purchase", Posting::forPayment(purchase, paymentOf(12.344, "bank")),
              {"D 2000 12.34", "C 1100 12.34"}},
             {"a statement line of -75.505", Posting::forBankLine(statementLine(-75.505, QStringLiteral("5950")), bank),
              {"D 5950 75.51", "C 1110 75.51"}},
             {"the disposal of a car depreciated by thirds", Posting::forDisposal(sold, QDate(2025, 5, 20)),
              {"D 0900 7333.33", "D 5900 3666.67", "C 0500 11000.0"}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storedAmountsOf(c.entry), c.stored);
        // Compared for exact equality with no tolerance, so a leftover binary fraction in either
        // total fails the case.
        EXPECT_EQ(c.entry.totalDebit(), c.entry.totalCredit());
    }
}
