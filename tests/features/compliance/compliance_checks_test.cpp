/*
 * Checks the rule book that turns a company's books into a list of findings. Books starts from
 * data with nothing to flag; a test adds only what its rule looks at, runs the checks for a fixed
 * day or moment, and usually filters the result by kind. Many cases sit right on a limit and one
 * step beyond it, since that is where a changed comparison shows. The last test covers the order
 * of the whole list.
 */
#include "features/compliance/domain/compliance_checks.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A book of one company with nothing to flag; each test adds what its rule looks at.
struct Books {
    QList<FixedAsset> assets;
    Company company = registered();
    QList<Employee> employees;
    QList<Invoice> invoices;
    QList<JournalEntry> journal;
    QList<Partner> partners;
    QList<Payslip> payslips;
    QList<VehicleRental> rentals;
    QList<RentContract> rents;
    QList<TaxAgreement> agreements;

    // Also the default for the company member, so an untouched Books has the id numbers and the
    // real tax regime. Tests clear or change single fields from there.
    static Company registered()
    {
        Company company;
        company.id = "c1";
        company.nui = "811111111";
        company.fiscalNumber = "600000001";
        company.vatNumber = "330000001";
        company.taxRegime = TaxRegime::real;
        return company;
    }

    // The arguments go by position, with the moment of the check before the agreements. Tests call
    // this wrapper, so a changed parameter list needs changing only here.
    QList<ComplianceIssue> run(const QDateTime& now) const
    {
        return ComplianceChecks::run(assets, company, employees, invoices, journal, partners, payslips, rentals, rents, now, agreements);
    }
    // For rules that go by the day. The time is 10:00, after the 9:00 of the documents made below,
    // so a document of the same day is not in the future.
    QList<ComplianceIssue> run(QDate today) const { return run(QDateTime(today, QTime(10, 0))); }
};

// Keeps the order of the findings. Fixtures are often incomplete in ways other rules notice, so
// most tests look at one kind only; those that compare the whole list have to silence the rest.
QList<ComplianceIssue> ofKind(const QList<ComplianceIssue>& issues, IssueKind kind)
{
    QList<ComplianceIssue> found;
    for (const ComplianceIssue& issue : issues)
        if (issue.kind == kind)
            found.append(issue);
    return found;
}

// The quantity is 1, so the price is also the net amount. At the standard rate 100 gives 18.00 of
// VAT, the figure several tests expect.
InvoiceLine lineOf(double net, QString account = {}, VatRate rate = VatRate::standard)
{
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = net;
    line.vatRate = rate;
    line.account = std::move(account);
    return line;
}

// The id is built from number and date, so two documents with the same number on the same day
// share an id and count as one. The status is issued, because the rules tested here pass over
// drafts. Without a partner id the name stays empty too.
Invoice document(InvoiceKind kind, QString number, QDate date, QList<InvoiceLine> lines, QString partnerId = {})
{
    Invoice invoice;
    invoice.id = "inv-" + number + "-" + QString::number(date.toJulianDay());
    invoice.companyId = "c1";
    invoice.kind = kind;
    invoice.number = number;
    invoice.date = QDateTime(date, QTime(9, 0));
    invoice.status = InvoiceStatus::issued;
    invoice.lines = std::move(lines);
    invoice.partnerId = partnerId;
    invoice.partnerName = partnerId.isEmpty() ? QString() : "Name of " + partnerId;
    return invoice;
}

// The default date lies a few days before the usual check on 10 March 2026. No partner is set, so
// rules about the buyer's ids have no partner to look at.
Invoice sale(QString number, QDate date = QDate(2026, 3, 2), double net = 100, VatRate rate = VatRate::standard)
{
    return document(InvoiceKind::sale, std::move(number), date, {lineOf(net, {}, rate)});
}

// The document's own number is derived from the supplier's, so an equal supplier number on the
// same day also means an equal id.
Invoice purchase(QString partnerId, QList<InvoiceLine> lines, QString supplierNumber = {}, QDate date = QDate(2026, 3, 2))
{
    Invoice invoice = document(InvoiceKind::purchase, "B-" + supplierNumber, date, std::move(lines), std::move(partnerId));
    invoice.supplierNumber = std::move(supplierNumber);
    return invoice;
}

// The id numbers are filled in, so a partner causes no finding until a test clears one of them,
// moves it abroad or makes it a private person.
Partner partner(QString id, QString country = QStringLiteral("Kosovë"), bool individual = false)
{
    Partner p;
    p.id = id;
    p.name = "Name of " + id;
    p.nui = "810000000";
    p.fiscalNumber = "600000000";
    p.vatNumber = "330000000";
    p.country = std::move(country);
    p.isIndividual = individual;
    return p;
}

Payment cash(double amount)
{
    Payment payment;
    payment.amount = amount;
    payment.method = "cash";
    return payment;
}

} // namespace

TEST(ComplianceChecks, CleanBooksGiveNothing)
{
    EXPECT_TRUE(Books().run(QDate(2026, 3, 10)).isEmpty());
}

TEST(ComplianceChecks, CompanyWithoutItsNumbersIsFlaggedOnce)
{
    struct Case {
        const char* name;
        QString nui, fiscal, vat;
        bool vatRegistered;
        bool flagged;
    };
    // Only presence is checked, so one digit is enough. The VAT number is required just of a
    // registered company: the last two cases have the same numbers and differ in that flag alone.
    for (const Case& c : {Case {"all numbers", "8", "6", "3", true, false}, Case {"no NUI", "", "6", "3", true, true},
                          Case {"no fiscal number", "8", "", "3", true, true}, Case {"registered without VAT number", "8", "6", "", true, true},
                          Case {"outside VAT without VAT number", "8", "6", "", false, false}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.company.nui = c.nui;
        books.company.fiscalNumber = c.fiscal;
        books.company.vatNumber = c.vat;
        books.company.isVatRegistered = c.vatRegistered;
        const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::companyMissingIds);
        ASSERT_EQ(issues.size(), c.flagged ? 1 : 0);
        if (c.flagged) {
            // The finding speaks of the company as a whole: no ref, no amount, and it does not say
            // which number is missing.
            EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::companyMissingIds, IssueSeverity::warning, "", std::nullopt, 0}));
        }
    }
}

TEST(ComplianceChecks, CompanyOutsideVatChargingVatOrPassingTheThreshold)
{
    struct Case {
        const char* name;
        QDate today;
        QList<Invoice> sales;
        std::optional<double> turnover; // the vatThreshold finding's amount, none for no finding
    };
    // Turnover is flagged only above 30,000.00, over a window that includes its first day. On 10
    // March 2026 it opens on 10 March 2025: 20,000 + 11,250 gives 31,250. Move the first sale back
    // one day and only 11,250 is left. The sales are exempt from VAT and still count.
    const QList<Case> cases {
        {"29,999.99 in the last twelve months", QDate(2026, 3, 10), {sale("S-1", QDate(2025, 6, 1), 29999.99, VatRate::exempt)}, std::nullopt},
        {"exactly 30,000.00", QDate(2026, 3, 10), {sale("S-1", QDate(2025, 6, 1), 30000.00, VatRate::exempt)}, std::nullopt},
        {"31,250.00 in two sales", QDate(2026, 3, 10),
         {sale("S-1", QDate(2025, 3, 10), 20000.00, VatRate::exempt), sale("S-2", QDate(2026, 3, 1), 11250.00, VatRate::exempt)}, 31250.00},
        {"a sale of the day before the window is left out", QDate(2026, 3, 10),
         {sale("S-1", QDate(2025, 3, 9), 20000.00, VatRate::exempt), sale("S-2", QDate(2026, 3, 1), 11250.00, VatRate::exempt)}, std::nullopt},
        // On 29 February the window opens on 1 March of the year before, which has no 29 February.
        {"29 February: 28 February of last year is outside", QDate(2024, 2, 29),
         {sale("S-1", QDate(2023, 2, 28), 20000.00, VatRate::exempt), sale("S-2", QDate(2024, 1, 5), 11000.00, VatRate::exempt)}, std::nullopt},
        {"29 February: 1 March of last year is inside", QDate(2024, 2, 29),
         {sale("S-1", QDate(2023, 3, 1), 20000.00, VatRate::exempt), sale("S-2", QDate(2024, 1, 5), 11000.00, VatRate::exempt)}, 31000.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        books.company.isVatRegistered = false;
        books.invoices = c.sales;
        const auto issues = ofKind(books.run(c.today), IssueKind::vatThreshold);
        // The list must have the expected size before its first element is read; with no turnover
        // expected, it must be empty.
        ASSERT_EQ(issues.size(), c.turnover ? 1 : 0);
        if (c.turnover) {
            EXPECT_NEAR(*issues[0].amount, *c.turnover, 0.005);
        }
    }

    // Three sales of a company outside VAT, of which one is reported: the draft is not issued yet
    // and the exempt sale charges no VAT. The amount is the VAT, 18.00 on 100.00, not the total.
    Books charging;
    charging.company.isVatRegistered = false;
    Invoice draft = sale("S-2", QDate(2026, 3, 3), 100.00);
    draft.status = InvoiceStatus::draft;
    charging.invoices = {sale("S-1", QDate(2026, 3, 2), 100.00), draft, sale("S-3", QDate(2026, 3, 4), 100.00, VatRate::exempt)};
    const auto vat = ofKind(charging.run(QDate(2026, 3, 10)), IssueKind::vatOnUnregistered);
    ASSERT_EQ(vat.size(), 1);
    EXPECT_EQ(vat[0].ref, "S-1");
    EXPECT_EQ(vat[0].severity, IssueSeverity::error);
    EXPECT_NEAR(*vat[0].amount, 18.00, 0.005);
}

TEST(ComplianceChecks, CashPaymentsBetweenBusinessesAbove300)
{
    struct Case {
        const char* name;
        InvoiceKind kind;
        double amount;
        bool individual;
        bool partnerKnown;
        bool flagged;
    };
    // Exactly 300.00 is still allowed. A private person is outside the rule, but a partner who is
    // not in the list counts as a business, since nothing says otherwise. In the last case the
    // individual flag belongs to p1, while the invoice names p-gone.
    for (const Case& c : {Case {"299.99 on a sale", InvoiceKind::sale, 299.99, false, true, false},
                          Case {"exactly 300.00", InvoiceKind::sale, 300.00, false, true, false},
                          Case {"450.00 on a sale", InvoiceKind::sale, 450.00, false, true, true},
                          Case {"450.00 on a purchase", InvoiceKind::purchase, 450.00, false, true, true},
                          Case {"2,000 to a private person", InvoiceKind::sale, 2000.00, true, true, false},
                          Case {"2,000 to a partner not in the list", InvoiceKind::sale, 2000.00, true, false, true}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.partners = {partner("p1", "Kosovë", c.individual)};
        // The invoice is for 3,000 net, far from the cash paid, so the check below shows that the
        // finding carries the payment and not the invoice total.
        Invoice invoice = document(c.kind, "F-1", QDate(2026, 3, 2), {lineOf(3000)}, c.partnerKnown ? "p1" : "p-gone");
        invoice.supplierNumber = c.kind == InvoiceKind::purchase ? "SUP-9" : "";
        invoice.payments = {cash(c.amount)};
        books.invoices = {invoice};
        const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::cashOver500);
        ASSERT_EQ(issues.size(), c.flagged ? 1 : 0);
        if (!c.flagged)
            continue;
        EXPECT_EQ(issues[0].severity, IssueSeverity::warning);
        EXPECT_NEAR(*issues[0].amount, c.amount, 0.005);
        // A purchase is named by the supplier's number and a sale by its own, each followed by the
        // partner's name.
        EXPECT_EQ(issues[0].ref, (c.kind == InvoiceKind::purchase ? "SUP-9 · " : "F-1 · ") + invoice.partnerName);
    }
}

TEST(ComplianceChecks, ForeignPartnersAndWithholdingOnPurchases)
{
    struct Country {
        QString country;
        bool foreign;
    };
    // Case and surrounding blanks do not matter, and an empty country counts as domestic, so a
    // partner without one is not treated as foreign.
    for (const Country& c : {Country {"KOSOVO", false}, Country {" xk ", false}, Country {" Kosova ", false}, Country {"", false},
                             Country {"Maqedoni", true}, Country {"Shqipëri", true}}) {
        SCOPED_TRACE(qPrintable(c.country));
        EXPECT_EQ(isForeignCountry(c.country), c.foreign);
    }

    Books books;
    books.partners = {partner("landlord", "Kosovë", true), partner("abroad", "Maqedoni")};
    // Both lines are 2,000.00. The private landlord's, on account 5300, gives an error with
    // 180.00, which is 9%. The foreign supplier's, on 5700, gives a note with 100.00, which is 5%.
    books.invoices = {purchase("landlord", {lineOf(2000.00, "5300", VatRate::exempt)}, "Q-3"),
                      purchase("abroad", {lineOf(2000.00, "5700", VatRate::exempt)}, "EXT-1")};
    auto issues = books.run(QDate(2026, 3, 10));
    const auto rent = ofKind(issues, IssueKind::rentWithholdingMissing);
    ASSERT_EQ(rent.size(), 1);
    // The rent finding names only the landlord, while the one for the foreign supplier below
    // begins with the invoice number.
    EXPECT_EQ(rent[0], (ComplianceIssue {IssueKind::rentWithholdingMissing, IssueSeverity::error, "Name of landlord", 180.00, 0}));
    const auto abroad = ofKind(issues, IssueKind::nonResidentWithholding);
    ASSERT_EQ(abroad.size(), 1);
    EXPECT_EQ(abroad[0], (ComplianceIssue {IssueKind::nonResidentWithholding, IssueSeverity::info, "EXT-1 · Name of abroad", 100.00, 0}));

    // A lease of that landlord (even ended) means the rent goes through the rent module.
    RentContract lease;
    lease.partnerId = "landlord";
    lease.isActive = false;
    books.rents = {lease};
    EXPECT_TRUE(ofKind(books.run(QDate(2026, 3, 10)), IssueKind::rentWithholdingMissing).isEmpty());
}

TEST(ComplianceChecks, PurchaseVatFromSuppliersWithoutNumbersOrFromAbroad)
{
    Books books;
    // Only the VAT number is missing; the other numbers stay, so the finding rests on that one
    // field.
    Partner noVat = partner("local");
    noVat.vatNumber.clear();
    books.partners = {noVat, partner("abroad", "Gjermani")};
    // Same supplier and net amount as DE-1, but marked as reverse charge, so only DE-1 may be
    // reported.
    Invoice reverse = purchase("abroad", {lineOf(500.00)}, "DE-2");
    reverse.reverseCharge = true;
    books.invoices = {purchase("local", {lineOf(100.00)}, "L-1"), purchase("abroad", {lineOf(500.00, {}, VatRate::reduced)}, "DE-1"), reverse};
    const auto issues = books.run(QDate(2026, 3, 10));
    const auto input = ofKind(issues, IssueKind::inputVatNoVatNumber);
    // The foreign supplier has a VAT number, so only the local purchase is left here: 18.00 on
    // 100.00.
    ASSERT_EQ(input.size(), 1);
    EXPECT_EQ(input[0].ref, "L-1 · Name of local");
    EXPECT_NEAR(*input[0].amount, 18.00, 0.005);
    const auto reverseMissing = ofKind(issues, IssueKind::reverseChargeMissing);
    ASSERT_EQ(reverseMissing.size(), 1);
    EXPECT_EQ(reverseMissing[0].ref, "DE-1 · Name of abroad");
}

TEST(ComplianceChecks, RepresentationAbove1PercentOfTheYearsSales)
{
    struct Case {
        const char* name;
        double sales;
        double representation;
        std::optional<double> excess;
    };
    // The cap is 1% of sales: 80,000 allows 800, so 1,200 is 400 over, and exactly 800 is fine.
    // Without sales this year nothing is reported, although 1% of nothing would make the whole
    // 5,000 an excess.
    for (const Case& c : {Case {"80,000 of sales, 1,200 of representation", 80000.00, 1200.00, 400.00},
                          Case {"exactly at the cap", 80000.00, 800.00, std::nullopt},
                          Case {"no sales this year", 0.0, 5000.00, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.partners = {partner("p1")};
        if (c.sales > 0)
            books.invoices.append(sale("S-1", QDate(2026, 2, 1), c.sales));
        books.invoices.append(sale("S-0", QDate(2025, 12, 31), 900000.00)); // last year's sales do not raise the cap
        // Only account 5750 counts. The 50.00 on 5500 would push the case at the cap to 850 and
        // cause a finding if it were added in.
        books.invoices.append(purchase("p1", {lineOf(c.representation, "5750"), lineOf(50.00, "5500")}, "R-1"));
        const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::representationOverCap);
        ASSERT_EQ(issues.size(), c.excess ? 1 : 0);
        if (c.excess) {
            EXPECT_EQ(issues[0].ref, "2026");
            EXPECT_NEAR(*issues[0].amount, *c.excess, 0.005);
        }
    }
}

TEST(ComplianceChecks, PresumptiveRegimeLimits)
{
    struct Case {
        const char* name;
        QString legalForm;
        bool vatRegistered;
        double sales;
        bool corporation;
        bool overThreshold;
    };
    // Two separate findings. The one for companies goes with the legal form, here once with VAT
    // registration and once with sales just over 30,000. The other is for sales over 50,000, so
    // the sole trader with 60,000 gets it and the company with 30,000.01 does not.
    for (const Case& c : {Case {"sole trader under both limits", "B.I.", false, 20000.00, false, false},
                          Case {"sole trader over 50,000", "B.I.", false, 60000.00, false, true},
                          Case {"company in VAT", "SH.P.K.", true, 1000.00, true, false},
                          Case {"company over 30,000", "SH.P.K.", false, 30000.01, true, false}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.company.taxRegime = TaxRegime::presumptiveTrade;
        books.company.legalForm = c.legalForm;
        books.company.isVatRegistered = c.vatRegistered;
        books.invoices = {sale("S-1", QDate(2026, 1, 10), c.sales, VatRate::exempt)};
        const auto issues = books.run(QDate(2026, 3, 10));
        const auto corporation = ofKind(issues, IssueKind::presumptiveCorporation);
        ASSERT_EQ(corporation.size(), c.corporation ? 1 : 0);
        if (c.corporation) {
            EXPECT_EQ(corporation[0].ref, c.legalForm);
            // The amount is the year's sales, not the part above a limit.
            EXPECT_NEAR(*corporation[0].amount, c.sales, 0.005);
        }
        EXPECT_EQ(ofKind(issues, IssueKind::presumptiveOverThreshold).size(), c.overThreshold ? 1 : 0);
    }
}

TEST(ComplianceChecks, GapsInSalesNumbering)
{
    struct Case {
        const char* name;
        QStringList numbers;
        QStringList refs;
        QList<qint64> counts;
    };
    // Numbers are grouped by what precedes the digits. For S, 10, 11, 14 and 20 leave out 12, 13
    // and 15 to 19, so the count is 7, but the ref names only the first five, padded to three
    // digits. INV has a single number and so no gap.
    const QList<Case> cases {
        {"two prefixes, one with a single value", {"S-10", "S-11", "S-14", "S-20", "INV-7"}, {"S-012, 013, 015, 016, 017"}, {7}},
        {"no prefix, in any order", {"12", "9"}, {"010, 011"}, {2}},
        {"repeated numbers count once", {"F-001", "F-002", "F-002", "F-005"}, {"F-003, 004"}, {2}},
        {"numbers without digits are skipped", {"ABC", "F-1", "F-3"}, {"F-002"}, {1}},
        {"a run of 25 digits does not fail the run", {"X-1234567890123456789012345", "X-1", "X-2"}, {}, {}},
        {"the largest 64-bit value with zero", {"0", "9223372036854775807"}, {"001, 002, 003, 004, 005"}, {9223372036854775806}},
        {"prefixes in the order they first appear", {"B-1", "A-1", "B-3", "A-3"}, {"B-002", "A-002"}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        // The sales share one date, so the order of the list is the only order there is; the
        // prefixes in the last case follow it.
        for (const QString& number : c.numbers)
            books.invoices.append(sale(number));
        const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::invoiceNumberGap);
        // Each prefix with a gap gives one finding, however many numbers are missing.
        ASSERT_EQ(issues.size(), c.refs.size());
        for (qsizetype i = 0; i < issues.size(); ++i) {
            EXPECT_EQ(issues[i].ref, c.refs[i]);
            EXPECT_EQ(issues[i].count, c.counts[i]);
            EXPECT_EQ(issues[i].severity, IssueSeverity::warning);
        }
    }
}

// A gap is counted from its ends, never walked: a gap up to 10^15 must come back at once and
// with the exact count (a walk would not finish).
TEST(ComplianceChecks, WideGapIsCountedWithoutWalkingIt)
{
    Books books;
    books.invoices = {sale("S-1"), sale("S-1000000000000000")};
    const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::invoiceNumberGap);
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].ref, "S-002, 003, 004, 005, 006");
    // Between 1 and 10^15 lie 10^15 − 2 numbers. The ref still names no more than the first five.
    EXPECT_EQ(issues[0].count, 999999999999998);
}

TEST(ComplianceChecks, SupplierInvoiceBookedTwice)
{
    Books books;
    books.partners = {partner("p1")};
    // Numbers are compared without outer blanks and regardless of case, within one supplier. The
    // three from p1 are therefore the same number, and p2's is another supplier's. The first
    // booking is not reported, each later one is, which makes two findings.
    books.invoices = {purchase("p1", {lineOf(10)}, "Fat-77"), purchase("p1", {lineOf(10)}, " FAT-77 "),
                      purchase("p2", {lineOf(10)}, "Fat-77"), purchase("p1", {lineOf(10)}, "fat-77")};
    // Ids of their own mark these as separate documents; the pair further down shares one id and
    // is not reported.
    books.invoices[1].id = "second";
    books.invoices[3].id = "third";
    const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::duplicateSupplierInvoice);
    ASSERT_EQ(issues.size(), 2);
    // The ref keeps the number as it was typed, blanks included, hence the two spaces before the
    // dot.
    EXPECT_EQ(issues[0].ref, " FAT-77  · Name of p1");
    EXPECT_EQ(issues[1].ref, "fat-77 · Name of p1");
    EXPECT_EQ(issues[0].severity, IssueSeverity::error);

    // The same document listed twice is one document.
    Books same;
    same.invoices = {purchase("p1", {lineOf(10)}, "Z-1"), purchase("p1", {lineOf(10)}, "Z-1")};
    EXPECT_TRUE(ofKind(same.run(QDate(2026, 3, 10)), IssueKind::duplicateSupplierInvoice).isEmpty());
}

TEST(ComplianceChecks, PayrollOfThePreviousMonth)
{
    struct Case {
        const char* name;
        QDate today;
        bool payslipPosted;
        std::optional<IssueSeverity> severity;
        QString ref;
    };
    // The check looks at the month before: on 15 July June is missing and a warning, from the 16th
    // it is an error. In January the year steps back too, giving 12/2025. A payslip for June
    // settles it.
    for (const Case& c : {Case {"15 July: still a warning", QDate(2025, 7, 15), false, IssueSeverity::warning, "06/2025"},
                          Case {"16 July: an error", QDate(2025, 7, 16), false, IssueSeverity::error, "06/2025"},
                          Case {"January looks at December", QDate(2026, 1, 20), false, IssueSeverity::error, "12/2025"},
                          Case {"June's payslip posted", QDate(2025, 7, 20), true, std::nullopt, ""}}) {
        SCOPED_TRACE(c.name);
        Books books;
        Employee employee;
        employee.name = "Arta";
        employee.grossSalary = 900;
        books.employees = {employee};
        if (c.payslipPosted) {
            Payslip payslip;
            payslip.year = 2025;
            payslip.month = 6;
            books.payslips = {payslip};
        }
        const auto issues = ofKind(books.run(c.today), IssueKind::payrollNotPosted);
        ASSERT_EQ(issues.size(), c.severity ? 1 : 0);
        if (c.severity) {
            EXPECT_EQ(issues[0].severity, *c.severity);
            EXPECT_EQ(issues[0].ref, c.ref);
        }
    }

    // The only employee has left, so no payroll is expected. The whole list is checked here, which
    // shows that a former employee causes no other finding either.
    Books noStaff;
    Employee former;
    former.isActive = false;
    noStaff.employees = {former};
    EXPECT_TRUE(noStaff.run(QDate(2025, 7, 20)).isEmpty());
}

TEST(ComplianceChecks, ActiveEmployeePaidBelowTheMinimumWage)
{
    // Three people with one difference each: paid 300, paid nothing, and no longer active. Only
    // the first is reported; a salary of 0 is not taken for a low wage.
    Books books;
    Employee low;
    low.name = "Besa";
    low.grossSalary = 300;
    Employee unpaid = low;
    unpaid.name = "Intern";
    unpaid.grossSalary = 0;
    Employee left = low;
    left.name = "Gone";
    left.isActive = false;
    books.employees = {low, unpaid, left};
    // A payslip for February, the month before the check, keeps the missing payroll out of the
    // list, so the size of 1 below covers every rule.
    Payslip payslip;
    payslip.year = 2026;
    payslip.month = 2;
    books.payslips = {payslip};
    const auto issues = books.run(QDate(2026, 3, 10));
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::belowMinimumWage, IssueSeverity::error, "Besa", 300.0, 0}));
}

TEST(ComplianceChecks, FirearmSalesWithinFiveDays)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    struct Case {
        const char* name;
        int daysAgo;
        QString serial;
        QString ref;
    };
    // The fifth day still counts, the sixth does not. The date in the ref is the sale's plus five
    // days: sold on 7 March gives 12.03.2026, sold on 5 March gives 10.03.2026, the day of the
    // check. A line without a serial is no firearm sale.
    for (const Case& c : {Case {"three days ago", 3, "SN-1", "A-1 · Name of p1 · 12.03.2026"},
                          Case {"five days ago", 5, "SN-1", "A-1 · Name of p1 · 10.03.2026"}, Case {"six days ago", 6, "SN-1", ""},
                          Case {"no serial", 1, "", ""}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.company.sector = "weapons";
        // The date is left empty because the next line sets an exact moment, counted back from
        // now.
        Invoice invoice = document(InvoiceKind::sale, "A-1", QDate(), {lineOf(400)}, "p1");
        invoice.date = now.addDays(-c.daysAgo);
        invoice.lines[0].serial = c.serial;
        books.invoices = {invoice};
        const auto issues = ofKind(books.run(now), IssueKind::weaponSaleReport);
        ASSERT_EQ(issues.size(), c.ref.isEmpty() ? 0 : 1);
        if (!c.ref.isEmpty()) {
            EXPECT_EQ(issues[0].ref, c.ref);
        }
    }
}

TEST(ComplianceChecks, PharmacyBatchesPastTheirExpiry)
{
    // Of three purchased lines one is past its date, one expires today and one has no date, so the
    // count is 1. The count is of batches, gathered in a single finding.
    Books books;
    books.company.sector = "pharmacy";
    Invoice bought = purchase("p1", {lineOf(10), lineOf(10), lineOf(10)}, "PH-1");
    bought.lines[0].expiryDate = QDate(2026, 3, 9);
    bought.lines[1].expiryDate = QDate(2026, 3, 10); // expires today: still on the shelf
    Invoice sold = sale("S-1");
    sold.lines[0].expiryDate = QDate(2025, 1, 1); // a sale's lines are not batches held
    books.invoices = {bought, sold};
    const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::expiredBatch);
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].count, 1);
}

TEST(ComplianceChecks, RentACarFleet)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    struct Case {
        const char* name;
        std::optional<int> odometer;
        bool flagged;
    };
    // The reading must be above 200,000, not equal to it, and a car without a reading is passed
    // over rather than taken as zero.
    for (const Case& c : {Case {"199,999 km", 199999, false}, Case {"exactly 200,000 km", 200000, false}, Case {"215,000 km", 215000, true},
                          Case {"no reading", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        Books books;
        books.company.sector = "rentacar";
        FixedAsset car;
        car.id = "car1";
        car.name = "Golf";
        car.plate = "01-123-AB";
        car.category = AssetCategory::vehicles;
        car.odometer = c.odometer;
        car.purchaseDate = QDate(2026, 3, 1);
        books.assets = {car};
        const auto issues = ofKind(books.run(now), IssueKind::vehicleMileage);
        ASSERT_EQ(issues.size(), c.flagged ? 1 : 0);
        if (c.flagged) {
            // The odometer reading travels in the count, and the amount stays empty.
            EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::vehicleMileage, IssueSeverity::warning, "Golf · 01-123-AB", std::nullopt, 215000}));
        }
    }

    Books books;
    books.company.sector = "rentacar";
    FixedAsset car;
    car.id = "car1";
    car.name = "Golf";
    car.purchaseDate = QDate(2026, 3, 1);
    books.assets = {car};
    // Lateness is judged to the moment: due a minute ago is overdue, due in a minute is not. The
    // third rental has the same past due time but is closed, so it drops out.
    VehicleRental late;
    late.number = "R-5";
    late.partnerName = "Drita";
    late.assetId = "car1";
    late.dueAt = now.addSecs(-60);
    VehicleRental onTime = late;
    onTime.dueAt = now.addSecs(60);
    VehicleRental returned = late;
    returned.status = RentalStatus::closed;
    books.rentals = {late, onTime, returned};
    const auto overdue = ofKind(books.run(now), IssueKind::rentalOverdue);
    ASSERT_EQ(overdue.size(), 1);
    EXPECT_EQ(overdue[0].ref, "R-5 · Drita · Golf"); // the car's name when it has no plate
}

TEST(ComplianceChecks, JournalEntriesOffByHalfACentOrMore)
{
    struct Case {
        const char* name;
        double credit;
        std::optional<double> difference;
    };
    // Half a cent is the tolerance: 250.00 against 249.997 is off by 0.003 and passes, against
    // 249.99 by 0.01 and does not. The difference is debits minus credits, so larger credits give
    // a negative amount, here 250.00 − 252.50 = −2.50.
    for (const Case& c : {Case {"250.00 against 249.997", 249.997, std::nullopt}, Case {"250.00 against 249.99", 249.99, 0.01},
                          Case {"credits larger", 252.50, -2.50}}) {
        SCOPED_TRACE(c.name);
        Books books;
        JournalEntry entry;
        entry.description = "Qira korrik";
        entry.lines = {JournalLine {"5300", 250.00, 0, {}, {}}, JournalLine {"2000", 0, c.credit, {}, {}}};
        books.journal = {entry};
        const auto issues = ofKind(books.run(QDate(2026, 3, 10)), IssueKind::unbalancedEntry);
        ASSERT_EQ(issues.size(), c.difference ? 1 : 0);
        if (c.difference) {
            EXPECT_EQ(issues[0].ref, "Qira korrik");
            EXPECT_NEAR(*issues[0].amount, *c.difference, 0.0001);
        }
    }
}

TEST(ComplianceChecks, OverdueInstalmentsOfAgreementsNotBroken)
{
    TaxAgreement agreement;
    agreement.taxKind = "TVSH";
    agreement.months = 2;
    // On 10 March the instalment of 15 February is past due and the one of 15 March is still
    // ahead, so the agreement gives one finding.
    agreement.instalments = {Instalment {1, QDateTime(QDate(2026, 2, 15), QTime()), 250.00, std::nullopt},
                             Instalment {2, QDateTime(QDate(2026, 3, 15), QTime()), 250.00, std::nullopt}};
    // Has the same overdue instalment, so only its status keeps it out of the list.
    TaxAgreement broken = agreement;
    broken.status = AgreementStatus::broken;
    Books books;
    books.agreements = {agreement, broken};
    const auto issues = books.run(QDate(2026, 3, 10));
    ASSERT_EQ(issues.size(), 1);
    // The expected ref comes from the instalment's own title, so a change in its wording does not
    // break this test.
    EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::taxInstalmentOverdue, IssueSeverity::error,
                                           agreement.instalments[0].title(agreement), 250.00, 0}));
}

TEST(ComplianceChecks, SalesDatedMoreThanADayAheadAndBuyersWithoutIds)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    Books books;
    // Both the NUI and the fiscal number are cleared. The second partner lacks them as well but is
    // a private person, of whom they are not asked.
    Partner anonymous = partner("firm");
    anonymous.nui.clear();
    anonymous.fiscalNumber.clear();
    Partner person = anonymous;
    person.id = "person";
    person.isIndividual = true;
    books.partners = {anonymous, person};
    // Exactly 24 hours ahead is still accepted; the other sale is a minute later and is flagged.
    // The times are set after the document is made, since its own date would put them at 9:00.
    Invoice tomorrow = document(InvoiceKind::sale, "S-1", QDate(), {lineOf(10)}, "person");
    tomorrow.date = now.addSecs(24 * 3600);
    Invoice later = document(InvoiceKind::sale, "S-2", QDate(), {lineOf(10)}, "firm");
    later.date = now.addSecs(24 * 3600 + 60);
    books.invoices = {tomorrow, later};
    const auto issues = books.run(now);
    ASSERT_EQ(issues.size(), 2);
    // S-2 breaks both rules. The findings have the same severity, so they stay in the order the
    // rules run: the buyer's ids first, the date second.
    EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::invoiceMissingBuyerId, IssueSeverity::warning, "S-2 · Name of firm", std::nullopt, 0}));
    EXPECT_EQ(issues[1], (ComplianceIssue {IssueKind::invoiceInFuture, IssueSeverity::warning, "S-2", std::nullopt, 0}));
}

TEST(ComplianceChecks, AssetsWithDepreciationMonthsNotPosted)
{
    // In March 2026 February is the last month due. Two assets are behind: the one with nothing
    // posted since October 2025, and the one posted only through January. The others are posted up
    // to February, bought after its first day, or disposed of.
    FixedAsset asset;
    asset.cost = 1200;
    asset.usefulLifeYears = 5;
    asset.purchaseDate = QDate(2025, 10, 5);
    FixedAsset posted = asset;
    posted.depreciatedThrough = QDate(2026, 2, 1);
    FixedAsset boughtLastMonth = asset;
    boughtLastMonth.purchaseDate = QDate(2026, 2, 20); // after the 1st of the previous month
    FixedAsset disposed = asset;
    disposed.isDisposed = true;
    FixedAsset behind = asset;
    behind.depreciatedThrough = QDate(2026, 1, 1);
    Books books;
    books.assets = {asset, posted, boughtLastMonth, disposed, behind};
    const auto issues = books.run(QDate(2026, 3, 10));
    ASSERT_EQ(issues.size(), 1);
    // One finding for all the assets together, counting assets and not months.
    EXPECT_EQ(issues[0], (ComplianceIssue {IssueKind::depreciationPending, IssueSeverity::info, "", std::nullopt, 2}));
}

// Beyond 32 findings a sort that is not stable could shuffle one severity's findings.
TEST(ComplianceChecks, FindingsComeErrorsFirstKeepingTheirOrderWithinASeverity)
{
    Books books;
    books.company.nui.clear(); // a warning produced first of all
    QList<QString> expectedErrors;
    // Begins with the empty ref of the company finding, the first warning produced.
    QList<QString> expectedWarnings {""};
    for (int i = 0; i < 40; ++i) {
        JournalEntry entry;
        entry.description = QStringLiteral("E%1").arg(i);
        // A debit without any credit, so the entry is off by its full 10.00 and gives an error.
        entry.lines = {JournalLine {"5300", 10.00, 0, {}, {}}};
        books.journal.append(entry);
        expectedErrors.append(entry.description);
        // Each pass uses its own prefix with the numbers 1 and 3, so each gives one gap, its
        // missing 002. Errors and warnings are added side by side, but the rules produce them in
        // blocks.
        books.invoices.append(sale(QStringLiteral("F%1-1").arg(i)));
        books.invoices.append(sale(QStringLiteral("F%1-3").arg(i)));
        expectedWarnings.append(QStringLiteral("F%1-002").arg(i));
    }
    // Dated three weeks after the check. The number has no digits, so it takes no part in the
    // gaps.
    books.invoices.append(sale("X", QDate(2026, 4, 1)));
    expectedWarnings.insert(1, "X"); // sales in the future come before the number gaps
    // A single asset with months not posted adds the one note that has to come last.
    books.assets = {FixedAsset {}};
    books.assets[0].cost = 100;
    books.assets[0].purchaseDate = QDate(2025, 1, 1);
    const auto issues = books.run(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    QList<QString> errors, warnings;
    qsizetype infos = 0;
    IssueSeverity last = IssueSeverity::error;
    for (const ComplianceIssue& issue : issues) {
        // Relies on the severities being declared from error to info: a number lower than the one
        // before it would mean a graver finding placed too late.
        EXPECT_GE(int(issue.severity), int(last));
        last = issue.severity;
        if (issue.severity == IssueSeverity::error)
            errors.append(issue.ref);
        else if (issue.severity == IssueSeverity::warning)
            warnings.append(issue.ref);
        else
            ++infos;
    }
    // The refs are compared in full and in order, so a swap within one severity shows even when
    // the severities themselves are sorted.
    EXPECT_EQ(errors, expectedErrors);
    EXPECT_EQ(warnings, expectedWarnings);
    EXPECT_EQ(infos, 1);
}
