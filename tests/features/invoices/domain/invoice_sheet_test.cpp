/*
 * Checks how an invoice, its company, an optional partner and an optional fiscal coupon become the
 * finished texts of a printed sheet: title, columns, rows, totals, facts, notes and footer. Each
 * test builds an Invoice with the helpers below, passes it to an InvoiceSheet with a language, and
 * compares the strings the sheet gives back. Most expectations are whole lists, so order, number
 * format and absent entries are tested along with the wording. The sheets are built from the
 * values at that moment, so a test that changes its invoice, company or coupon builds a new sheet
 * afterwards.
 */
#include "core/utils/formats.h"
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"
#include "features/invoices/domain/invoice_sheet.h"
#include "features/invoices/invoice_lines.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::line;

namespace {

// The language objects are looked up once, before any test runs, and passed by shared pointer to
// every sheet.
const auto sq = lookupAppL10n("sq");
const auto en = lookupAppL10n("en");
const auto sr = lookupAppL10n("sr");

// The status is issued because a draft can get another title, as the order test shows. Leaving the
// type empty lets kind, status and intro decide the title; a given type brings its own title and
// its own facts.
Invoice sheetInvoice(QList<InvoiceLine> lines, InvoiceKind kind = InvoiceKind::sale, std::optional<DocType> type = std::nullopt)
{
    Invoice i;
    i.kind = kind;
    i.number = QStringLiteral("F-2026-0007");
    i.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    i.date = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    i.dueDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    i.docType = type;
    return i;
}

// Bank, IBAN and footer text are left unset on purpose: the footer test first expects an empty
// second column and then fills them in itself.
Company companyOf(bool vatRegistered)
{
    Company c;
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.isVatRegistered = vatRegistered;
    c.nui = QStringLiteral("810000123");
    c.fiscalNumber = QStringLiteral("601000456");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prizren");
    c.phone = QStringLiteral("044 123 456");
    return c;
}

// Keeps the order of the totals, so comparing the result with a list checks their sequence and
// that no extra line slipped in, without repeating the amounts.
QStringList labelsOf(const QList<SheetTotal>& totals)
{
    QStringList labels;
    for (const auto& t : totals)
        labels << t.label;
    return labels;
}

QStringList labelsOf(const QList<SheetFact>& facts)
{
    QStringList labels;
    for (const auto& f : facts)
        labels << f.label;
    return labels;
}

} // namespace

// Whether VAT is shown depends on the company's registration, the invoice kind and the document
// type together. The three sheets change these one after another around the same line of 2 × 10.
TEST(InvoiceSheet, NonVatSaleHidesVatAndAddsItsNoteWhilePurchasesShowIt)
{
    Invoice sale = sheetInvoice({line(2, 10)});
    // The spaces must be trimmed, and the user's note must come before the sentence the sheet adds
    // for an issuer outside VAT.
    sale.note = QStringLiteral("  Faleminderit!  ");
    const InvoiceSheet sheet(sale, companyOf(false), std::nullopt, sq);
    EXPECT_EQ(sheet.columns(), (QStringList{"Nr.", "Përshkrimi", "Sasia", "Njësia", "Çmimi", "Totali"}));
    EXPECT_EQ(sheet.rows(), (QList<QStringList>{{"1", "Artikulli", "2", "copë", "10,00", "20,00"}}));
    EXPECT_TRUE(sheet.vatBreakdown().isEmpty());
    EXPECT_EQ(labelsOf(sheet.totals()), (QStringList{"Neto", "Gjithsej"}));
    EXPECT_EQ(sheet.totals().last().value, formatMoney(20));
    EXPECT_EQ(sheet.notes(), (QStringList{"Faleminderit!", "Lëshuesi nuk është i regjistruar në TVSH."}));

    // The company is still not registered, yet a purchase shows VAT, and the note about the issuer
    // must go, since here the company is not the one issuing.
    const InvoiceSheet purchase(sheetInvoice({line(2, 10)}, InvoiceKind::purchase), companyOf(false), std::nullopt, sq);
    EXPECT_TRUE(purchase.showVat());
    EXPECT_TRUE(purchase.columns().contains(QStringLiteral("TVSH")));
    EXPECT_EQ(labelsOf(purchase.totals()), (QStringList{"Neto", "TVSH 18 %", "Gjithsej"}));
    EXPECT_TRUE(purchase.notes().isEmpty());

    // The type wins over the registration here: a delivery note of a registered company shows no
    // VAT. Its due date is set by the helper, so the missing payment term comes from the type and
    // not from missing data.
    const InvoiceSheet delivery(sheetInvoice({line(2, 10)}, InvoiceKind::sale, DocType::deliveryNote), companyOf(true), std::nullopt, sq);
    EXPECT_FALSE(delivery.showVat());
    EXPECT_FALSE(labelsOf(delivery.facts()).contains(QStringLiteral("Afati i pagesës")));
    EXPECT_FALSE(delivery.columns().contains(QStringLiteral("TVSH")));
    EXPECT_TRUE(delivery.vatBreakdown().isEmpty());
    EXPECT_EQ(labelsOf(delivery.totals()), (QStringList{"Neto", "Gjithsej"}));
}

TEST(InvoiceSheet, TitlesFollowProformaOrderTypeAndLanguage)
{
    // Takes the invoice by value, so one invoice can be changed and titled several times without a
    // sheet moving from the caller's copy.
    auto titleOf = [](Invoice invoice, const std::shared_ptr<const AppL10n>& l10n) {
        return InvoiceSheet(std::move(invoice), companyOf(true), std::nullopt, l10n).title();
    };
    // Nothing but the intro marks this issued, untyped sale as a pro-forma. Since the title
    // already says so, the intro is not printed a second time.
    Invoice proforma = sheetInvoice({line(1, 1)});
    proforma.intro = QStringLiteral("Pro-faturë për ofertën e marsit");
    EXPECT_EQ(titleOf(proforma, sq), QStringLiteral("PRO-FATURË / OFERTË"));
    EXPECT_EQ(titleOf(proforma, en), QStringLiteral("PRO-FORMA / OFFER"));
    EXPECT_TRUE(InvoiceSheet(proforma, companyOf(true), std::nullopt, sq).introLine().isEmpty());

    // The copy keeps the pro-forma intro, so only the kind can make the difference: a purchase is
    // never titled as an offer.
    Invoice purchase = proforma;
    purchase.kind = InvoiceKind::purchase;
    EXPECT_FALSE(InvoiceSheet(purchase, companyOf(true), std::nullopt, sq).isProforma());
    EXPECT_EQ(titleOf(purchase, sr), QStringLiteral("FAKTURA NABAVKE"));

    // An order is one only while it is a draft. Once issued, the same intro no longer changes the
    // title and is printed as an ordinary line instead.
    Invoice order = sheetInvoice({line(1, 1)});
    order.intro = QStringLiteral("POROSI nga dyqani");
    order.status = InvoiceStatus::draft;
    EXPECT_EQ(titleOf(order, sq), QStringLiteral("POROSI"));
    order.status = InvoiceStatus::issued;
    EXPECT_EQ(titleOf(order, sq), QStringLiteral("FATURË"));
    EXPECT_EQ(InvoiceSheet(order, companyOf(true), std::nullopt, sq).introLine(), QStringLiteral("POROSI nga dyqani"));

    EXPECT_EQ(titleOf(sheetInvoice({line(1, 1)}), en), QStringLiteral("INVOICE"));
    // Typed documents take their title from infoOf, which is given no language, so the credit note
    // keeps its Albanian title on an English sheet.
    EXPECT_EQ(titleOf(sheetInvoice({line(1, 1)}, InvoiceKind::sale, DocType::saleService), en), infoOf(DocType::saleService).title);
    EXPECT_EQ(titleOf(sheetInvoice({line(-1, 1)}, InvoiceKind::sale, DocType::creditNote), en), QStringLiteral("NOTË KREDITI"));
}

TEST(InvoiceSheet, DiscountsVatByRateAndPaymentsGiveTheTotals)
{
    // First line: 3 × 20 = 60, less 15 % is 51. Second line: 5 without discount. Before discount
    // that is 65, the discount is 9 and the net 56. VAT is taken per rate, 51 × 0.18 = 9.18 and 5
    // × 0.08 = 0.40, which gives 65.58 in all. The discount column appears because one line has a
    // discount; the other line leaves its cell empty.
    Invoice invoice = sheetInvoice({line(3, 20, VatRate::standard, 15), line(1, 5, VatRate::reduced)});
    const InvoiceSheet sheet(invoice, companyOf(true), std::nullopt, sq);
    EXPECT_EQ(sheet.columns(), (QStringList{"Nr.", "Përshkrimi", "Sasia", "Njësia", "Çmimi", "Rabati %", "TVSH", "Totali"}));
    EXPECT_EQ(sheet.rows(), (QList<QStringList>{{"1", "Artikulli", "3", "copë", "20,00", "15 %", "18 %", "51,00"},
                                {"2", "Artikulli", "1", "copë", "5,00", "", "8 %", "5,00"}}));
    EXPECT_EQ(sheet.totals(), (QList<SheetTotal>{{"Para zbritjes", formatMoney(65), false}, {"Zbritja", formatMoney(9), false},
                                  {"Neto", formatMoney(56), false}, {"TVSH 18 %", formatMoney(9.18), false},
                                  {"TVSH 8 %", formatMoney(0.40), false}, {"Gjithsej", formatMoney(65.58), true}}));
    EXPECT_EQ(sheet.vatBreakdown(), (QList<SheetVatEntry>{{"18 %", "51,00", "9,18", "60,18"}, {"8 %", "5,00", "0,40", "5,40"}}));

    // A payment appends two totals to the six above, paid and remaining: 65.58 − 30 = 35.58. The
    // size is asserted first because the indexes 6 and 7 would otherwise read past the end of a
    // shorter list.
    Payment payment;
    payment.amount = 30;
    invoice.payments = {payment};
    const QList<SheetTotal> paid = InvoiceSheet(invoice, companyOf(true), std::nullopt, sq).totals();
    ASSERT_EQ(paid.size(), 8);
    EXPECT_EQ(paid[6], (SheetTotal{"Paguar", formatMoney(30), false}));
    EXPECT_EQ(paid[7], (SheetTotal{"Mbetur", formatMoney(35.58), true}));

    // Discounts are shown as whole percents, with a half rounded up. Quantities have no decimals
    // when whole and two otherwise.
    EXPECT_EQ(InvoiceSheet::discountText(12.5), QStringLiteral("13 %"));
    EXPECT_EQ(InvoiceSheet::quantityText(2), QStringLiteral("2"));
    EXPECT_EQ(InvoiceSheet::quantityText(2.5), QStringLiteral("2,50"));

    // A rate whose only line nets 0: no breakdown entry, but its VAT line of 0,00 €.
    const InvoiceSheet zero(sheetInvoice({line(2, 10), line(1, 0, VatRate::reduced)}), companyOf(true), std::nullopt, sq);
    EXPECT_EQ(zero.vatBreakdown().size(), 1);
    EXPECT_TRUE(zero.totals().contains(SheetTotal{"TVSH 8 %", formatMoney(0), false}));

    // A credit note carries its sign in the quantity: −3 × 15 gives −45,00, and the sheet must
    // keep the minus in both cells.
    const InvoiceSheet credit(sheetInvoice({line(-3, 15)}, InvoiceKind::sale, DocType::creditNote), companyOf(true), std::nullopt, sq);
    EXPECT_EQ(credit.rows().first()[2], QStringLiteral("-3"));
    EXPECT_EQ(credit.rows().first().last(), QStringLiteral("-45,00"));
}

// Each row's quantity times its shown price, less its discount, is its shown total to the cent; a
// till line sold at 0.80 with VAT included nets 0.677966..., so 4 of them are 2.71 and not 4 × 0.68.
TEST(InvoiceSheet, EveryRowMultipliesOutToTheCent)
{
    // Builds a line as a till sale leaves it: the unit price is rounded to the cent while
    // unitGross keeps the price with VAT. For 0.80 the rounded net is 0.68, and 4 × 0.68 = 2.72
    // would be a cent too much, so the sheet has to work from unitGross.
    const auto soldWithVat = [](double quantity, double unitGross, double discount = 0) {
        InvoiceLine l = line(quantity, cents(unitGross / 1.18), VatRate::standard, discount);
        l.unitGross = unitGross;
        return l;
    };
    struct Case {
        const char* name;
        InvoiceLine line;
        const char* price;
        const char* total;
    };
    // The shown price gets a third decimal only where two would not multiply out. One piece at
    // 1.50 is fine with 1,27, but 37 at 2.03 less 10 % would give 67.60 instead of 67.73, so 2,034
    // is shown. The plain net price of 0.125 also keeps its three decimals: 3 × 0.125 = 0.375,
    // shown as 0,38.
    for (const Case& c : {Case {"a net price", line(3, 12.5), "12,50", "37,50"},
                          Case {"four at 0.80 with VAT", soldWithVat(4, 0.80), "0,678", "2,71"},
                          Case {"six at 0.80 with VAT", soldWithVat(6, 0.80), "0,678", "4,07"},
                          Case {"one at 1.50 with VAT", soldWithVat(1, 1.50), "1,27", "1,27"},
                          Case {"37 at 2.40 with VAT, 10 % off", soldWithVat(37, 2.40, 10), "2,034", "67,73"},
                          Case {"a net price of three decimals", line(3, 0.125), "0,125", "0,38"}}) {
        SCOPED_TRACE(c.name);
        // Index 4 is the price with or without a discount column, as that column comes after it.
        // The total is read from the end because its index does shift.
        const QStringList row = InvoiceSheet(sheetInvoice({c.line}), companyOf(true), std::nullopt, sq).rows().first();
        EXPECT_EQ(row[4], QLatin1String(c.price));
        EXPECT_EQ(row.last(), QLatin1String(c.total));
        const double shown = QString(row[4]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // Recalculates the row as a reader with a calculator would. Half a cent absorbs
        // floating-point noise, while a result one cent off still fails.
        EXPECT_NEAR(cents(c.line.quantity * shown * (1 - c.line.discountPercent / 100)), c.line.net(), 0.005);
    }
}

TEST(InvoiceSheet, TypeFactsOfImportsExportsAndSummaries)
{
    // The line has a discount so that the column must show, while the totals still leave out the
    // lines before discount and net: an import opens with its supply and cost values instead.
    Invoice import = sheetInvoice({line(2, 10, VatRate::standard, 10)}, InvoiceKind::purchase, DocType::purchaseImport);
    ImportCosting costing;
    costing.rate = 1.085;
    costing.dudNumber = QStringLiteral("C-1234");
    import.extra = costing.toExtra();
    const InvoiceSheet importSheet(import, companyOf(true), std::nullopt, sq);
    EXPECT_TRUE(importSheet.columns().contains(QStringLiteral("Rabati %")));
    const QStringList importTotals = labelsOf(importSheet.totals());
    EXPECT_EQ(importTotals.mid(0, 2), (QStringList{"Vlera furnizuese", "Vlera kushtuese"}));
    EXPECT_FALSE(importTotals.contains(QStringLiteral("Para zbritjes")));
    EXPECT_FALSE(importTotals.contains(QStringLiteral("Neto")));
    EXPECT_TRUE(importSheet.typeFacts().contains(SheetFact{"Kursi (EUR)", "1,0850"}));
    // A rate of 1 says nothing, so the fact disappears. The costing has to be written into extra
    // again, since the invoice holds only what toExtra returned earlier.
    costing.rate = 1;
    import.extra = costing.toExtra();
    EXPECT_FALSE(labelsOf(InvoiceSheet(import, companyOf(true), std::nullopt, sq).typeFacts()).contains(QStringLiteral("Kursi (EUR)")));

    // The weight is printed with grouping and two decimals, the packages as a plain number. The
    // note naming the legal ground for the zero rate must come last.
    Invoice exportSale = sheetInvoice({line(1, 100, VatRate::zero)}, InvoiceKind::sale, DocType::saleExport);
    ExportShipment shipment;
    shipment.netWeight = 1250;
    shipment.packages = 3;
    exportSale.extra = shipment.toExtra();
    const InvoiceSheet exportSheet(exportSale, companyOf(true), std::nullopt, sq);
    EXPECT_EQ(exportSheet.typeFacts(), (QList<SheetFact>{{"Pesha neto (kg)", "1.250,00"}, {"Kolitë", "3"}}));
    EXPECT_EQ(exportSheet.notes().last(), QStringLiteral("Eksport: TVSH 0 % sipas Ligjit 05/L-037, neni 31."));

    // The period needs both ends. A missing end, or one that is a number instead of text, drops
    // the whole fact rather than printing half a period or failing.
    Invoice summary = sheetInvoice({line(1, 1)}, InvoiceKind::sale, DocType::summaryInvoice);
    summary.extra["from"] = "2026-03-01";
    summary.extra["to"] = "2026-03-31";
    EXPECT_EQ(InvoiceSheet(summary, companyOf(true), std::nullopt, sq).typeFacts(),
        (QList<SheetFact>{{"Periudha", "01.03.2026 – 31.03.2026"}}));
    summary.extra.erase("to");
    EXPECT_TRUE(InvoiceSheet(summary, companyOf(true), std::nullopt, sq).typeFacts().isEmpty());
    summary.extra["to"] = 5; // not a text
    EXPECT_TRUE(InvoiceSheet(summary, companyOf(true), std::nullopt, sq).typeFacts().isEmpty());
}

TEST(InvoiceSheet, PartiesCouponSignaturesAndFooter)
{
    // The name differs from the one on the invoice to show which wins: the recipient block prints
    // the invoice's own partner name and takes only address and numbers from the partner. With a
    // VAT number present, the partner's fiscal number is left out, and the ID number moves to the
    // facts.
    Partner partner;
    partner.name = QStringLiteral("Emri tjetër në regjistër");
    partner.address = QStringLiteral("Rr. Dardania 4");
    partner.city = QStringLiteral("Prishtinë");
    partner.nui = QStringLiteral("811999888");
    partner.fiscalNumber = QStringLiteral("600111222");
    partner.vatNumber = QStringLiteral("330111222");
    partner.idNumber = QStringLiteral("1234567890");
    Company company = companyOf(true);
    FiscalCoupon coupon;
    // The coupon number is padded with zeros to ten digits, so 45678 becomes 0000045678.
    coupon.couponId = 45678;
    coupon.verificationNo = QStringLiteral("ABC-123");
    coupon.transactionNo = QStringLiteral("T-9");
    coupon.status = QStringLiteral("offline");
    const InvoiceSheet sheet(sheetInvoice({line(1, 1)}), company, partner, en, coupon);
    EXPECT_EQ(sheet.recipientLines(),
        (QStringList{"Alfa Trade SH.P.K.", "Rr. Dardania 4, Prishtinë", "NUI 811999888 · Nr. TVSH 330111222"}));
    EXPECT_EQ(sheet.senderLines(),
        (QStringList{"Rr. Nëna Terezë 12, Prizren", "NUI 810000123 · Nr. fiskal 601000456", "044 123 456"}));
    EXPECT_TRUE(sheet.facts().contains(SheetFact{"ID number", "1234567890"}));
    EXPECT_EQ(sheet.fiscalLines(), (QStringList{"Fiscal coupon 0000045678", "NUIKF ABC-123", "ATK transaction T-9", "OFFLINE"}));
    // The transaction is optional and its line vanishes with it. The status prints a line when
    // offline, but none once the coupon is fiscalized.
    coupon.transactionNo.reset();
    coupon.status = QStringLiteral("fiscalized");
    EXPECT_EQ(InvoiceSheet(sheetInvoice({line(1, 1)}), company, partner, sq, coupon).fiscalLines(),
        (QStringList{"Kupon fiskal 0000045678", "NUIKF ABC-123"}));
    EXPECT_EQ(InvoiceSheet(sheetInvoice({line(1, 1)}), company, partner, sr).signatureLabels(),
        (QStringList{"Izdavalac", "M.P.", "Primalac fakture"}));
    // There are two columns even without bank data; the second is then empty, so the layout keeps
    // its shape.
    EXPECT_EQ(sheet.footerColumns(), (QList<QStringList>{{"Dardania Tregti SH.P.K."}, {}}));
    company.bankName = QStringLiteral("Banka Ekonomike");
    company.iban = QStringLiteral("XK051212012345678906");
    company.invoiceFooter = QStringLiteral("  Ju faleminderit  ");
    const InvoiceSheet banked(sheetInvoice({line(1, 1)}), company, std::nullopt, sq);
    EXPECT_EQ(banked.footerColumns().last(), (QStringList{"Banka Ekonomike", "IBAN XK051212012345678906"}));
    EXPECT_EQ(banked.footerText(), QStringLiteral("Ju faleminderit"));
    // With neither a name nor a partner the block must be empty, not a list holding a blank line.
    EXPECT_TRUE(InvoiceSheet(Invoice{}, Company{}, std::nullopt, sq).recipientLines().isEmpty());
}
