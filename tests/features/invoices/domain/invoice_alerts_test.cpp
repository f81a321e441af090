/*
 * Checks the notice a company sees about its VAT. An unregistered company gets its turnover of the
 * year against the registration threshold, a registered one the month's VAT on sales less that on
 * purchases. Both are worked out from the invoices and the day passed in, so the tests use fixed
 * days and not today's date. The texts are compared in full, with their number format and currency
 * sign.
 */
#include "features/invoices/domain/invoice_alerts.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QDate april2026(2026, 4, 20);
const QDate may2027(2027, 5, 2);

// One line whose quantity is the type's sign, so a credit note of 200 counts as -200. The kind
// follows from the type as well, and a caller cannot combine the two wrongly. The counter runs on
// through all tests, which keeps the ids apart within a list.
Invoice documentOf(DocType type, double net, const QDate& day, InvoiceStatus status = InvoiceStatus::issued, VatRate rate = VatRate::exempt)
{
    static int count = 0;
    Invoice invoice;
    invoice.id = QStringLiteral("d%1").arg(++count);
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    invoice.status = status;
    invoice.date = QDateTime(day, QTime(10, 0));
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Mall");
    line.quantity = infoOf(type).sign;
    line.unitPrice = net;
    line.vatRate = rate;
    invoice.lines = {line};
    return invoice;
}

Company companyRegistered(bool registered)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.isVatRegistered = registered;
    company.vatNumber = registered ? QStringLiteral("330123456") : QString();
    return company;
}

QString textOf(const char* language, const Company& company, const QList<Invoice>& invoices, const QDate& day)
{
    return InvoiceAlerts::text(*lookupAppL10n(QString::fromLatin1(language)), company, invoices, day).value_or(QStringLiteral("<none>"));
}

// The notices have a no-break space before the euro sign. Expected texts are typed with a plain
// space, and only the one before the sign is replaced.
QString nbsp(const char* text) { return QString::fromUtf8(text).replace(QStringLiteral(" €"), QStringLiteral("\u00a0€")); }

} // namespace

TEST(InvoiceAlerts, TheYearsTurnoverCountsEachSaleOnce)
{
    struct Case {
        const char* name;
        QList<Invoice> invoices;
        double turnover;
    };
    Invoice fromNote = documentOf(DocType::saleLocal, 20000, may2027);
    // This entry marks the invoice as made from a delivery note. Its value is not the id of the
    // note in the case below, so the sale is left out because the entry is there, not because the
    // two match.
    fromNote.extra["deliveryNoteId"] = "dn-1";
    // Only issued and paid sales of the year count. Of a pair that describes one sale, one
    // document is taken: the delivery note and not its invoice, the till sales and not their
    // summary, so 300 and 300 stay 300.
    const std::vector<Case> cases = {
        {"issued and paid sales of the year",
         {documentOf(DocType::saleLocal, 31000, may2027), documentOf(DocType::saleCash, 250, may2027, InvoiceStatus::paid)}, 31250.00},
        {"drafts, cancelled, last year's and purchases do not count",
         {documentOf(DocType::saleLocal, 100, may2027, InvoiceStatus::draft),
          documentOf(DocType::saleLocal, 100, may2027, InvoiceStatus::cancelled), documentOf(DocType::saleLocal, 100, QDate(2026, 12, 31)),
          documentOf(DocType::purchaseLocal, 100, may2027)},
         0.00},
        {"a credit note lowers it",
         {documentOf(DocType::saleLocal, 1000, may2027), documentOf(DocType::creditNote, 200, may2027)}, 800.00},
        // The note and the invoice made from it are one sale; so are till sales and their summary.
        {"a delivery note and its invoice count once",
         {documentOf(DocType::deliveryNote, 20000, may2027), fromNote}, 20000.00},
        {"a summary invoice does not add to its till sales",
         {documentOf(DocType::saleCash, 300, may2027, InvoiceStatus::paid), documentOf(DocType::summaryInvoice, 300, may2027)}, 300.00},
        {"1 January starts from zero", {documentOf(DocType::saleLocal, 50000, QDate(2027, 1, 1))}, 50000.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Half a cent of tolerance, as sums of doubles need not be exact.
        EXPECT_NEAR(InvoiceAlerts::yearTurnover(c.invoices, 2027), c.turnover, 0.005);
    }
    // The last day of the year before is outside, while 1 January in the table above is inside.
    EXPECT_EQ(InvoiceAlerts::yearTurnover({documentOf(DocType::saleLocal, 50000, QDate(2026, 12, 31))}, 2027), 0);
}

TEST(InvoiceAlerts, AnUnregisteredCompanyIsToldHowFarItIsFromTheThreshold)
{
    const Company company = companyRegistered(false);
    const QList<Invoice> over {documentOf(DocType::saleLocal, 31250, may2027)};
    EXPECT_EQ(textOf("sq", company, over, may2027),
              nbsp("Qarkullimi 2027 është 31.250,00 €: pragu 30.000,00 € i TVSH-së është kaluar, regjistrimi në TVSH është i "
                   "detyrueshëm brenda 15 ditësh."));
    // The number format does not follow the language: English also has a point for thousands and a
    // comma for decimals.
    EXPECT_EQ(textOf("en", company, over, may2027),
              nbsp("Turnover 2027 is 31.250,00 €: the 30.000,00 € VAT threshold is passed, registration for VAT is required within 15 days."));
    EXPECT_TRUE(InvoiceAlerts::isWarning(company, over, may2027));

    const QList<Invoice> below {documentOf(DocType::saleLocal, 12480.50, may2027)};
    EXPECT_EQ(textOf("sq", company, below, may2027), nbsp("Qarkullimi 2027: 12.480,50 € nga pragu 30.000,00 € i TVSH-së"));
    EXPECT_EQ(textOf("sr", company, below, may2027), nbsp("Promet 2027: 12.480,50 € od PDV praga 30.000,00 €"));
    EXPECT_EQ(textOf("en", company, below, may2027), nbsp("Turnover 2027: 12.480,50 € of the 30.000,00 € VAT threshold"));
    EXPECT_FALSE(InvoiceAlerts::isWarning(company, below, may2027));
    // Without any invoice the notice still appears, with a turnover of zero.
    EXPECT_EQ(textOf("sq", company, {}, may2027), nbsp("Qarkullimi 2027: 0,00 € nga pragu 30.000,00 € i TVSH-së"));

    // The limit itself already warns, and one cent less does not.
    EXPECT_TRUE(InvoiceAlerts::isWarning(company, {documentOf(DocType::saleLocal, 30000, may2027)}, may2027)) << "reaching it counts";
    EXPECT_FALSE(InvoiceAlerts::isWarning(company, {documentOf(DocType::saleLocal, 29999.99, may2027)}, may2027));
    EXPECT_FALSE(InvoiceAlerts::isWarning(companyRegistered(true), over, may2027)) << "a registered company is never warned";
}

TEST(InvoiceAlerts, ARegisteredCompanySeesTheMonthsVat)
{
    const Company company = companyRegistered(true);
    // At 18 % this purchase carries 36.00 of VAT, the sale and the small purchase 18.00 each.
    const Invoice purchase = documentOf(DocType::purchaseLocal, 200, april2026, InvoiceStatus::issued, VatRate::standard);
    const Invoice sale = documentOf(DocType::saleLocal, 100, april2026, InvoiceStatus::issued, VatRate::standard);
    const Invoice smallPurchase = documentOf(DocType::purchaseLocal, 100, april2026, InvoiceStatus::issued, VatRate::standard);

    // A month without documents gives no notice, unlike the turnover notice, which is shown even
    // at zero.
    EXPECT_EQ(textOf("sq", company, {}, april2026), "<none>");
    EXPECT_EQ(textOf("sq", company, {documentOf(DocType::saleLocal, 100, may2027)}, april2026), "<none>") << "another month";
    // 0.00 less 36.00 is negative; the notice calls it a credit and shows the amount without a
    // sign.
    EXPECT_EQ(textOf("sq", company, {purchase}, april2026), nbsp("TVSH 04/2026: 36,00 € kredi (shitje 0,00 € \u2212 blerje 36,00 €)"));
    // Sales and purchases cancel out, yet there is a notice: a balance of exactly zero counts as
    // to pay, not as a credit.
    EXPECT_EQ(textOf("sq", company, {sale, smallPurchase}, april2026),
              nbsp("TVSH 04/2026: 0,00 € për pagesë (shitje 18,00 € \u2212 blerje 18,00 €)"));
    EXPECT_EQ(textOf("en", company, {sale}, april2026), nbsp("VAT 04/2026: 18,00 € to pay (sales 18,00 € \u2212 purchases 0,00 €)"));
    EXPECT_EQ(textOf("sr", company, {purchase}, april2026), nbsp("PDV 04/2026: 36,00 € kredit (prodaja 0,00 € \u2212 nabavka 36,00 €)"));
}
