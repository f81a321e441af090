/*
 * Checks how one company's records for one period become a declaration: a period name, an id,
 * labelled boxes in a fixed order and a total to pay. The helpers make small records for company
 * co-9, a test puts them into DeclarationInputs, and DeclarationBuilder::build turns these into
 * the result. Wages come from payslips and employees, rent from leases and the books, VAT and
 * presumptive tax from invoices, and profit tax from ledger balances. Most inputs mix records that
 * count with some that must not, so a wrong filter shows up as a wrong amount.
 */
#include "features/declarations/domain/declaration_builder.h"
#include "features/declarations/domain/declaration_run.h"
#include "features/rent/domain/rent_posting.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A fixed moment handed in through the inputs, so that createdAt can be compared exactly.
const QDateTime now(QDate(2025, 5, 6), QTime(9, 30));

// The default id matches the companyId the record helpers use. Legal form and VAT registration
// keep their defaults, which the last test relies on for its second company.
Company company(const QString& id = QStringLiteral("co-9"))
{
    Company c;
    c.id = id;
    c.name = QStringLiteral("Pika sh.p.k.");
    return c;
}

// The record lists start empty and the zero switches keep their defaults, so a test states just
// the facts its form depends on.
DeclarationInputs inputs(DeclarationType type, int year, int month)
{
    DeclarationInputs in;
    in.company = company();
    in.type = type;
    in.year = year;
    in.month = month;
    in.now = now;
    return in;
}

// A missing label is reported without stopping the test, and -1 is returned so that the comparison
// which follows can go on. Labels are compared as UTF-8 because they hold Albanian letters.
double box(const Declaration& declaration, const char* label)
{
    for (const auto& [name, amount] : declaration.boxes)
        if (name == QString::fromUtf8(label))
            return amount;
    ADD_FAILURE() << "no box " << label;
    return -1;
}

// The order is kept, so comparing this list with an expected one also catches extra, missing or
// moved boxes.
QStringList labelsOf(const Declaration& declaration)
{
    QStringList labels;
    for (const auto& entry : declaration.boxes)
        labels << entry.first;
    return labels;
}

Employee employee(const QString& id, bool active, const QString& companyId = QStringLiteral("co-9"))
{
    Employee e;
    e.id = id;
    e.companyId = companyId;
    e.isActive = active;
    return e;
}

// Both pension shares get the same amount, as each is 5 percent of gross: 850 gives 42.50 for the
// employee and 42.50 for the employer.
Payslip payslip(int month, double gross = 0, double pension = 0, double tax = 0)
{
    Payslip p;
    p.companyId = QStringLiteral("co-9");
    p.year = 2025;
    p.month = month;
    p.gross = gross;
    p.pensionEmployee = pension;
    p.pensionEmployer = pension;
    p.incomeTax = tax;
    return p;
}

// The amount is the unit price of a single line. Under the default exempt rate that is also the
// invoice total; with a VAT rate the tax comes on top, so 1000 at the standard 18 percent carries
// 180 of VAT.
Invoice grossSaleOn(double gross, QDateTime date, VatRate rate = VatRate::exempt)
{
    Invoice invoice;
    invoice.companyId = QStringLiteral("co-9");
    invoice.kind = InvoiceKind::sale;
    invoice.status = InvoiceStatus::issued;
    invoice.date = std::move(date);
    InvoiceLine l;
    l.quantity = 1;
    l.unitPrice = gross;
    l.vatRate = rate;
    invoice.lines = {l};
    return invoice;
}

// The two lines carry the same amount on opposite sides, so the entry balances. The id is made of
// both accounts and the day; two entries alike in all three would share it.
JournalEntry entry(QDate day, const QString& debit, const QString& credit, double amount)
{
    JournalEntry e;
    e.id = QStringLiteral("je-%1-%2-%3").arg(debit, credit, day.toString(Qt::ISODate));
    e.companyId = QStringLiteral("co-9");
    e.date = QDateTime(day, QTime(12, 0));
    e.lines = {JournalLine {debit, amount, 0, {}, {}}, JournalLine {credit, 0, amount, {}, {}}};
    return e;
}

} // namespace

TEST(DeclarationBuilder, ZeroGivesOneZeroBoxUnderTheSameId)
{
    DeclarationInputs in = inputs(DeclarationType::tv, 2025, 4);
    // A taxable sale gives the ordinary return something to declare, so the single zero box can't
    // come from a lack of records.
    in.invoices = {grossSaleOn(1000, QDateTime(QDate(2025, 4, 3), QTime(9, 0)), VatRate::standard)};
    const Declaration prepared = DeclarationBuilder::build(in);
    in.zero = true;
    const Declaration zero = DeclarationBuilder::build(in);
    EXPECT_EQ(zero.period, QStringLiteral("2025-04"));
    EXPECT_EQ(zero.boxes, (DeclarationBoxes {{QStringLiteral("Deklaratë me zero"), 0.0}}));
    EXPECT_EQ(zero.total, 0.0);
    // The zero declaration has the same id as the prepared one, as both stand for the same
    // company, form and period.
    EXPECT_EQ(zero.id, prepared.id);
    EXPECT_EQ(zero.id, QStringLiteral("co-9:TV:2025-04"));
    EXPECT_EQ(zero.status, DeclarationStatus::draft);
    EXPECT_EQ(zero.createdAt, now);
    EXPECT_EQ(zero.companyName, QStringLiteral("Pika sh.p.k."));
    EXPECT_FALSE(zero.submittedAt);
}

TEST(DeclarationBuilder, PeriodsAndIds)
{
    struct Case {
        DeclarationType type;
        int year;
        int month;
        const char* period;
    };
    // Quarters follow the calendar: March is the last month of T1, April the first of T2, and
    // November lies in T4. The yearly forms ignore the month, so July and January both give plain
    // 2024.
    for (const Case& c : {Case {DeclarationType::wm, 2025, 11, "2025-11"}, Case {DeclarationType::il, 2025, 11, "2025-T4"},
                          Case {DeclarationType::ql, 2025, 4, "2025-T2"}, Case {DeclarationType::ql, 2025, 3, "2025-T1"},
                          Case {DeclarationType::cd, 2024, 7, "2024"}, Case {DeclarationType::pd, 2024, 1, "2024"}}) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(DeclarationBuilder::periodOf(c.type, c.year, c.month), QString::fromLatin1(c.period));
    }
    EXPECT_EQ(DeclarationBuilder::build(inputs(DeclarationType::wm, 2025, 11)).id, QStringLiteral("co-9:WM:2025-11"));
}

TEST(DeclarationBuilder, WagesFromTheMonthsPayslips)
{
    DeclarationInputs in = inputs(DeclarationType::wm, 2025, 4);
    // Of the four employees two count for April: the active one and the one who left on 15 April.
    // The one whose last day was 31 March and the one of another company do not.
    Employee leftInMarch = employee("e3", false);
    leftInMarch.endDate = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
    Employee leftInApril = employee("e4", false);
    leftInApril.endDate = QDateTime(QDate(2025, 4, 15), QTime(0, 0));
    in.employees = {employee("e1", true), leftInMarch, leftInApril, employee("x", true, "other")};
    Declaration d = DeclarationBuilder::build(in);
    EXPECT_EQ(box(d, "Numri i punëtorëve"), 2.0) << "the one who left in April worked in it";
    // Without payslips the head count comes from the employee records, while the amounts stay zero
    // instead of being estimated.
    for (const char* label : {"Pagat bruto", "Kontributi i punëtorit (5 %)", "Kontributi i punëdhënësit (5 %)",
                              "Tatimi në paga", "Totali për pagesë"})
        EXPECT_EQ(box(d, label), 0.0) << label;
    EXPECT_EQ(d.total, 0.0);

    // Once the month has payslips the head count is taken from them, so it falls from 2 to 1
    // though the employees are unchanged. The total is both pension shares plus the tax: 42.50 +
    // 42.50 + 51.75 = 136.75.
    in.payslips = {payslip(4, 850, 42.5, 51.75)};
    d = DeclarationBuilder::build(in);
    EXPECT_EQ(box(d, "Numri i punëtorëve"), 1.0);
    EXPECT_NEAR(box(d, "Pagat bruto"), 850.00, 0.005);
    EXPECT_NEAR(box(d, "Kontributi i punëtorit (5 %)"), 42.50, 0.005);
    EXPECT_NEAR(box(d, "Kontributi i punëdhënësit (5 %)"), 42.50, 0.005);
    EXPECT_NEAR(box(d, "Tatimi në paga"), 51.75, 0.005);
    EXPECT_NEAR(box(d, "Totali për pagesë"), 136.75, 0.005);
    EXPECT_NEAR(d.total, 136.75, 0.005);

    // A bonus is part of gross pay, 600 + 50 = 650. Two empty payslips still count as people,
    // which makes three, and the payslips of March and May stay out; either of them would add 999.
    Payslip withBonus = payslip(4, 600);
    withBonus.bonus = 50;
    in.payslips = {payslip(4), payslip(4), withBonus, payslip(3, 999), payslip(5, 999)};
    d = DeclarationBuilder::build(in);
    EXPECT_EQ(box(d, "Numri i punëtorëve"), 3.0);
    EXPECT_NEAR(box(d, "Pagat bruto"), 650.00, 0.005);

    // Zero wages win over the payslips still in the inputs: the head count goes back to the
    // employee records and the contribution and tax boxes disappear.
    in.zeroWages = true;
    d = DeclarationBuilder::build(in);
    EXPECT_EQ(labelsOf(d), (QStringList {"Numri i punëtorëve", "Pagat bruto", "Totali për pagesë"}));
    EXPECT_EQ(box(d, "Numri i punëtorëve"), 2.0);
    EXPECT_EQ(d.total, 0.0);
}

TEST(DeclarationBuilder, RentWithheldOnLeasesOfTheMonth)
{
    // This lease should count and the copies below should not, each for one reason: ended the day
    // before April, no withholding, switched off, or another company's. As all have the same rent,
    // one that slipped through would double the 500.00.
    RentContract lease;
    lease.companyId = QStringLiteral("co-9");
    lease.monthlyRent = 500;
    lease.startsOn = QDateTime(QDate(2024, 1, 15), QTime(0, 0));
    RentContract ended = lease;
    ended.endsOn = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
    RentContract business = lease;
    business.withholds = false;
    RentContract inactive = lease;
    inactive.isActive = false;
    RentContract otherCompany = lease;
    otherCompany.companyId = QStringLiteral("co-1");

    DeclarationInputs in = inputs(DeclarationType::wr, 2025, 4);
    in.rents = {lease, ended, business, inactive, otherCompany};
    const Declaration d = DeclarationBuilder::build(in);
    EXPECT_EQ(labelsOf(d), (QStringList {"Qiraja bruto", "Tatimi në burim (9 %)"}));
    EXPECT_NEAR(box(d, "Qiraja bruto"), 500.00, 0.005);
    // The withholding is 9 percent of the gross rent, 500 x 0.09 = 45, and it alone is the total
    // to pay.
    EXPECT_NEAR(box(d, "Tatimi në burim (9 %)"), 45.00, 0.005);
    EXPECT_NEAR(d.total, 45.00, 0.005);
}

// A lease switched off after its months were posted still declares them as they were booked; its
// months that were never booked are not declared.
TEST(DeclarationBuilder, ALeaseSwitchedOffDeclaresTheMonthsItWasBookedFor)
{
    RentContract lease;
    lease.id = QStringLiteral("r-1");
    lease.companyId = QStringLiteral("co-9");
    lease.partnerName = QStringLiteral("Agim Krasniqi");
    lease.monthlyRent = 2500;
    lease.startsOn = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    QList<JournalEntry> journal;
    // Three months are booked at 2500, so each carries a withholding of 2500 x 0.09 = 225.
    for (int month = 1; month <= 3; ++month)
        journal.append(Posting::forRent(lease, QDate(2025, month, 1)));
    // The mark for the last booked month is set by hand to match the loop above. The changes to
    // the lease have to come after that loop, or the journal would be booked at the new rent of
    // 1800.
    lease.postedThrough = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    lease.isActive = false;
    lease.monthlyRent = 1800; // changed after the months were booked: the books say what was withheld

    struct Case {
        int month;
        double rent;
        double withheld;
        bool listed;
    };
    // March is the last booked month and April the first beyond it. For April nothing is declared,
    // neither at the old rent nor at the new one.
    for (const Case& c : {Case {2, 2500, 225, true}, Case {3, 2500, 225, true}, Case {4, 0, 0, false}}) {
        SCOPED_TRACE(c.month);
        DeclarationInputs in = inputs(DeclarationType::wr, 2025, c.month);
        in.rents = {lease};
        in.balances = Balances(journal);
        const Declaration d = DeclarationBuilder::build(in);
        EXPECT_NEAR(box(d, "Qiraja bruto"), c.rent, 0.005);
        EXPECT_NEAR(box(d, "Tatimi në burim (9 %)"), c.withheld, 0.005);
        // The choice of forms to prepare must agree with the builder: a month with booked
        // withholding needs the form even though the lease is inactive, and April does not.
        EXPECT_EQ(needsForm(RunChoice {.type = DeclarationType::wr, .month = c.month, .year = 2025}, in.company, {}, in.rents),
                  c.listed);
    }
}

TEST(DeclarationBuilder, VatReturnBoxesAndACredit)
{
    DeclarationInputs in = inputs(DeclarationType::tv, 2025, 4);
    // The sale helper is reused and then turned into a purchase, so the zero price is a
    // placeholder that is replaced below.
    Invoice purchase = grossSaleOn(0, QDateTime(QDate(2025, 4, 20), QTime(9, 0)));
    purchase.kind = InvoiceKind::purchase;
    purchase.lines.first().unitPrice = 1722.22; // VAT 310.00
    purchase.lines.first().vatRate = VatRate::standard;
    // Another company's sale would add 900 of output VAT and turn the credit into a payment.
    Invoice foreign = grossSaleOn(5000, QDateTime(QDate(2025, 4, 5), QTime(9, 0)), VatRate::standard);
    foreign.companyId = QStringLiteral("co-1");
    in.invoices = {grossSaleOn(1388.89, QDateTime(QDate(2025, 4, 2), QTime(9, 0)), VatRate::standard), purchase, foreign};
    const Declaration d = DeclarationBuilder::build(in); // output VAT 250.00, input 310.00
    // The return lists its boxes in full, including those for which this month has no amount.
    EXPECT_EQ(labelsOf(d), (QStringList {"Shitjet 18 %", "TVSH 18 %", "Shitjet 8 %", "TVSH 8 %", "Shitjet e liruara",
                                         "Blerjet 18 %", "Blerjet 8 %", "Blerjet e liruara", "TVSH e zbritshme",
                                         "Ngarkesa e kundërt", "TVSH për pagesë / (kredi)"}));
    EXPECT_NEAR(box(d, "Shitjet 18 %"), 1388.89, 0.005);
    EXPECT_NEAR(box(d, "TVSH 18 %"), 250.00, 0.005);
    EXPECT_NEAR(box(d, "TVSH e zbritshme"), 310.00, 0.005);
    // Output 250.00 less input 310.00 gives -60.00. The credit stays visible in its box, while the
    // total to pay stops at zero.
    EXPECT_NEAR(box(d, "TVSH për pagesë / (kredi)"), -60.00, 0.005);
    EXPECT_EQ(d.total, 0.0);
}

TEST(DeclarationBuilder, PresumptiveQuarterlyIncomeTax)
{
    // The zone is set before the dates below are made, as the quarter's limits are checked to the
    // minute in local time.
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    struct Case {
        const char* name;
        double sales;
        double rate;
        double tax;
    };
    // The tax is sales times rate but at least 37.50 a quarter: 400 x 0.09 would be 36.00, so the
    // minimum applies, as it does with no sales at all.
    const Case cases[] = {
        {"9 % of 2,500.00", 2500, 0.09, 225.00},
        {"below the minimum", 400, 0.09, 37.50},
        {"3 % of 5,000.00", 5000, 0.03, 150.00},
        {"no sales", 0, 0.09, 37.50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // August stands for the whole third quarter. The sale is dated on the evening of 30
        // September, so the last day must count to its end.
        DeclarationInputs in = inputs(DeclarationType::il, 2025, 8);
        in.presumptiveRate = c.rate;
        if (c.sales > 0)
            in.invoices = {grossSaleOn(c.sales, QDateTime(QDate(2025, 9, 30), QTime(18, 0)))};
        const Declaration d = DeclarationBuilder::build(in);
        EXPECT_EQ(d.period, QStringLiteral("2025-T3"));
        EXPECT_NEAR(box(d, "Të hyrat bruto të tremujorit"), c.sales, 0.005);
        // The rate is given as a fraction and shown in percent: 0.09 reads 9.
        EXPECT_NEAR(box(d, "Norma (%)"), c.rate * 100, 1e-9);
        EXPECT_NEAR(box(d, "Tatimi për pagesë"), c.tax, 0.005);
        EXPECT_NEAR(d.total, c.tax, 0.005);
    }

    // Outside the quarter, not counting for tax, or of another company: no income.
    Invoice note = grossSaleOn(900, QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
    note.docType = DocType::deliveryNote;
    Invoice draft = grossSaleOn(900, QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
    draft.status = InvoiceStatus::draft;
    Invoice foreign = grossSaleOn(900, QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
    foreign.companyId = QStringLiteral("co-1");
    DeclarationInputs in = inputs(DeclarationType::il, 2025, 7);
    // The first two invoices lie just outside the quarter, at midnight on 1 October and one minute
    // before 1 July; the last is at its very first moment. The unwanted ones are worth 900 and the
    // wanted one 1000, so any that got in would show in the sum.
    in.invoices = {grossSaleOn(900, QDateTime(QDate(2025, 10, 1), QTime(0, 0))), grossSaleOn(900, QDateTime(QDate(2025, 6, 30), QTime(23, 59))),
                   note, draft, foreign, grossSaleOn(1000, QDateTime(QDate(2025, 7, 1), QTime(0, 0)))};
    EXPECT_NEAR(box(DeclarationBuilder::build(in), "Të hyrat bruto të tremujorit"), 1000.00, 0.005);
}

TEST(DeclarationBuilder, ProfitTaxFromTheLedger)
{
    // A quarter with a loss: revenue 500.00 against expenses of 2,000.00.
    DeclarationInputs ql = inputs(DeclarationType::ql, 2025, 5);
    // Account 7000 brings in the revenue and 5300 the expense. The entry of 1 July is outside the
    // second quarter and would turn the loss into a large profit if it were counted.
    ql.balances = Balances({entry(QDate(2025, 4, 3), "1000", "7000", 500), entry(QDate(2025, 5, 9), "5300", "1000", 2000),
                            entry(QDate(2025, 7, 1), "1000", "7000", 9000)});
    Declaration d = DeclarationBuilder::build(ql);
    EXPECT_NEAR(box(d, "Fitimi i tremujorit"), -1500.00, 0.005);
    // The profit box keeps the loss of 1500, but the advance is held at zero instead of becoming
    // -150.
    EXPECT_EQ(box(d, "Paradhënia (10 %)"), 0.0);
    EXPECT_EQ(d.total, 0.0);

    // A year's profit of 9,000.00 (tax 900.00) with advances of 1,000.00 paid.
    DeclarationInputs cd = inputs(DeclarationType::cd, 2025, 12);
    // Revenue of 20,000 less expenses of 11,000 leaves 9,000. The debit of 1,000 on account 2300
    // is read as advances paid and is not an expense, so it does not lower the profit.
    cd.balances = Balances({entry(QDate(2025, 2, 1), "1100", "7000", 20000), entry(QDate(2025, 3, 1), "5300", "1100", 11000),
                            entry(QDate(2025, 4, 15), "2300", "1100", 1000)});
    d = DeclarationBuilder::build(cd);
    EXPECT_EQ(labelsOf(d), (QStringList {"Të hyrat bruto", "Shpenzimet e zbritshme", "Fitimi (humbja)", "Tatimi 10 %",
                                         "Paradhëniet e paguara", "Për pagesë"}));
    EXPECT_NEAR(box(d, "Tatimi 10 %"), 900.00, 0.005);
    // The box shows the overpayment, 900 - 1000 = -100, while the total to pay does not go below
    // zero.
    EXPECT_NEAR(box(d, "Për pagesë"), -100.00, 0.005);
    EXPECT_EQ(d.total, 0.0);

    // The same year of a person: the tax of 9,000.00 by the brackets is 192.00 + 360.00.
    cd.type = DeclarationType::pd;
    // The same ledger is used again, so just the tax rule differs: 3,000 at 0 percent, 2,400 at 8
    // percent (192) and 3,600 at 10 percent (360). Less the advances of 1,000 that leaves -448.
    d = DeclarationBuilder::build(cd);
    EXPECT_EQ(d.id, QStringLiteral("co-9:PD:2025"));
    EXPECT_NEAR(box(d, "Tatimi 0/8/10 %"), 552.00, 0.005);
    EXPECT_NEAR(box(d, "Për pagesë"), -448.00, 0.005);
    EXPECT_EQ(d.total, 0.0);
}

TEST(DeclarationBuilder, WhichFormsACompanyFiles)
{
    // Legal form decides between the two pairs of income tax forms: IL and PD for the sole trader,
    // QL and CD for the other company. VAT registration is switched off here so that TV separates
    // the two as well.
    Company sole = company();
    sole.legalForm = QStringLiteral("B.I.");
    sole.isVatRegistered = false;
    Company llc = company();
    struct Case {
        DeclarationType type;
        bool sole;
        bool llc;
    };
    for (const Case& c : {Case {DeclarationType::il, true, false}, Case {DeclarationType::pd, true, false},
                          Case {DeclarationType::ql, false, true}, Case {DeclarationType::cd, false, true},
                          Case {DeclarationType::tv, false, true}}) {
        SCOPED_TRACE(codeOf(c.type).toStdString());
        EXPECT_EQ(DeclarationBuilder::applies(c.type, sole, false, false), c.sole);
        EXPECT_EQ(DeclarationBuilder::applies(c.type, llc, false, false), c.llc);
    }
    // The two flags say whether the company pays wages and whether it withholds rent. WM follows
    // the first alone, as the second line shows by setting just the rent flag, and WR is owed with
    // the rent flag set even by a sole trader.
    EXPECT_TRUE(DeclarationBuilder::applies(DeclarationType::wm, llc, true, false));
    EXPECT_FALSE(DeclarationBuilder::applies(DeclarationType::wm, llc, false, true));
    EXPECT_TRUE(DeclarationBuilder::applies(DeclarationType::wr, sole, false, true));
}
