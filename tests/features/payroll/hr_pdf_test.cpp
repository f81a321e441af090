// The employment contract and the leave form as a reader outside the program sees them.
#include "features/payroll/documents/hr_pdf.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// Name, number, city and representative are filled, so their fallbacks stay out of play until a
// test clears a field.
Company employerCompany()
{
    Company c;
    c.name = QStringLiteral("Dardania Tregti SH.P.K.");
    c.nui = QStringLiteral("810000123");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prizren");
    c.representative = QStringLiteral("Arben Krasniqi");
    return c;
}

// Between the start on 2 June 2014 and the signing on 10 January 2025 lie ten full years, the
// tenth completed on 2 June 2024, which lifts the printed leave from 18 days to 20. No contract
// kind is set; the tests expect the indefinite contract for this employee.
Employee drita()
{
    Employee e;
    e.id = QStringLiteral("e1");
    e.companyId = QStringLiteral("k2");
    e.name = QStringLiteral("Drita Gashi");
    e.personalNumber = QStringLiteral("1234567890");
    e.position = QStringLiteral("Kontabiliste");
    e.grossSalary = 987.65;
    e.startDate = day(2014, 6, 2);
    e.contractSignedOn = day(2025, 1, 10);
    e.annualLeaveDays = 18;
    e.probation = QStringLiteral("3 muaj");
    return e;
}

// All the text of the pages from..to on one line, runs of blanks squeezed, so a sentence reads
// whole however the page wrapped it.
QString flat(const PdfProbe& probe, int first = 0, int last = 0) { return probe.text(first, last, false).simplified(); }

// Waits for the finished bytes. The default for today is a fixed date, so that nothing worked out
// from it changes with the day of the run.
QByteArray contract(const Company& c, const Employee& e, QDateTime today = day(2026, 3, 1))
{
    return merivane::testing::await(HrPdf::employmentContract(c, e, today));
}

// Monday 7 July to Friday 18 July 2025 spans two working weeks, hence the 10 days, written here by
// hand. decidedOn is set whatever the status, so even an undecided request carries a decision
// date.
LeaveRequest request(LeaveKind kind, LeaveStatus status)
{
    LeaveRequest r;
    r.id = QStringLiteral("l1");
    r.companyId = QStringLiteral("k2");
    r.employeeId = QStringLiteral("e1");
    r.employeeName = QStringLiteral("Drita Gashi");
    r.kind = kind;
    r.status = status;
    r.from = day(2025, 7, 7);
    r.to = day(2025, 7, 18);
    r.days = 10;
    r.requestedOn = day(2025, 6, 20);
    r.decidedOn = day(2025, 6, 23);
    return r;
}

QByteArray leaveForm(const LeaveRequest& r, const Company& c = employerCompany())
{
    return merivane::testing::await(HrPdf::leave(c, drita(), r));
}

} // namespace

TEST(HrPdf, ContractTermsFollowTheKindOfContract)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Employee fixed = drita();
    fixed.contractKind = ContractKind::fixed;
    fixed.endDate = day(2026, 12, 31);
    const PdfProbe fixedPdf(contract(employerCompany(), fixed));
    const QString fixedFirst = fixedPdf.text(1, 1);
    EXPECT_TRUE(fixedFirst.contains(QStringLiteral("KONTRATË PUNE PËR KOHË TË CAKTUAR")));
    // The page text is matched with its line breaks because the layout is the point: only blanks
    // may stand between the two fields, so they must share one row. In flat text a line break
    // would look just like a blank.
    EXPECT_TRUE(fixedFirst.contains(QRegularExpression(QStringLiteral("Data e fillimit të punës: 02.06.2014 +Data e përfundimit: 31.12.2026"))))
        << fixedFirst.toStdString();
    EXPECT_TRUE(fixedFirst.contains(QRegularExpression(QStringLiteral("\\n *Puna provuese: 3 muaj *\\n")))) << "probation on a row of its own";
    // The notice terms differ by kind: the fixed contract names 30 calendar days of notice and 15
    // days before the date, the indefinite one below a scale by years of service (45 days for 2 to
    // 10) and 30 days before the date.
    const QString fixedRest = flat(fixedPdf, 2);
    EXPECT_TRUE(fixedRest.contains(QStringLiteral("paralajmërim prej tridhjetë (30) ditësh kalendarike (neni 71.2):")));
    EXPECT_TRUE(fixedRest.contains(QStringLiteral("prej të paktën pesëmbëdhjetë (15) ditësh para datës")));

    const PdfProbe indefinitePdf(contract(employerCompany(), drita()));
    const QString first = indefinitePdf.text(1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("KONTRATË PUNE PËR KOHË TË PA CAKTUAR")));
    // With no end date to print, probation moves up beside the start date instead of taking a row
    // of its own.
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("Data e fillimit të punës: 02.06.2014 +Puna provuese: 3 muaj"))));
    EXPECT_FALSE(first.contains(QStringLiteral("Data e përfundimit")));
    const QString rest = flat(indefinitePdf, 2);
    EXPECT_TRUE(rest.contains(QStringLiteral("dyzetepesë (45) ditë për 2 deri 10 vjet")));
    EXPECT_TRUE(rest.contains(QStringLiteral("prej të paktën tridhjetë (30) ditësh para datës")));
}

TEST(HrPdf, ContractFillsItsValuesAndFallbacks)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const PdfProbe pdf(contract(employerCompany(), drita()));
    EXPECT_EQ(pdf.pageSize(), "595.28 x 841.89 pts (A4)");
    EXPECT_TRUE(pdf.info().contains(QStringLiteral("Kontrata e punës · Drita Gashi")));
    EXPECT_TRUE(pdf.fonts().contains(QStringLiteral("Inter")));
    // Either form of the checker's answer passes: a text ending in 0 or the sentence saying that
    // no errors were found.
    EXPECT_TRUE(pdf.check().endsWith(QStringLiteral("0")) || pdf.check().contains(QStringLiteral("No syntax or stream encoding errors")));
    const QString first = flat(pdf, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Paga bruto: 987,65 euro në muaj")));
    // 18 days and ten full years of service on the day of signing, not on the first day of work.
    EXPECT_TRUE(first.contains(QStringLiteral("Pushimi vjetor: 20 ditë pune (së paku 4 javë, Neni 32)")));
    EXPECT_TRUE(first.contains(QStringLiteral("Përfaqësuesi: Arben Krasniqi")));
    // The heading has to be absent from page 1 and also open page 2; the second check alone would
    // miss a copy printed earlier.
    EXPECT_FALSE(first.contains(QStringLiteral("Ndërprerja e Kontratës"))) << "table 2 starts on page 2 even after a short table 1";
    const QString rest = flat(pdf, 2);
    EXPECT_TRUE(rest.startsWith(QStringLiteral("Ndërprerja e Kontratës"))) << rest.left(300).toStdString();
    EXPECT_TRUE(rest.contains(QStringLiteral("Gjykatës Themelore në Prizren.")));
    EXPECT_TRUE(rest.contains(QStringLiteral("Punëdhënësi: Arben Krasniqi")));
    EXPECT_TRUE(rest.contains(QStringLiteral("Data e nënshkrimit të Kontratës: 10.01.2025")));
    EXPECT_TRUE(rest.contains(QStringLiteral("Vendi i nënshkrimit të Kontratës: Prizren")));

    // One empty field can have two fallbacks. Without a representative, page 1 prints a blank to
    // fill in while the signature takes the company's name; without a city, the court becomes the
    // one in Prishtinë while the place of signing stays blank. The fiscal number stands in for the
    // missing nui.
    Company bare = employerCompany();
    bare.representative.clear();
    bare.city.clear();
    bare.nui.clear();
    bare.fiscalNumber = QStringLiteral("601000456");
    Employee unsigned_ = drita();
    // With both dates gone nothing can stand for the signing date: it is printed as a blank
    // although today is given, and the leave stays at the plain 18 days.
    unsigned_.contractSignedOn.reset();
    unsigned_.startDate.reset();
    const PdfProbe barePdf(contract(bare, unsigned_, day(2026, 3, 1)));
    const QString bareFirst = flat(barePdf, 1, 1);
    EXPECT_TRUE(bareFirst.contains(QStringLiteral("Përfaqësuesi: ________")));
    EXPECT_TRUE(bareFirst.contains(QStringLiteral("Nr. i regjistrimit të biznesit: 601000456")));
    EXPECT_TRUE(bareFirst.contains(QStringLiteral("Pushimi vjetor: 18 ditë pune"))) << "no start date: no seniority days";
    const QString bareRest = flat(barePdf, 2);
    EXPECT_TRUE(bareRest.contains(QStringLiteral("Gjykatës Themelore në Prishtinë.")));
    EXPECT_TRUE(bareRest.contains(QStringLiteral("Punëdhënësi: Dardania Tregti SH.P.K.")));
    EXPECT_TRUE(bareRest.contains(QStringLiteral("Data e nënshkrimit të Kontratës: ________")));
    EXPECT_TRUE(bareRest.contains(QStringLiteral("Vendi i nënshkrimit të Kontratës: ________")));
}

// The date given as today is what makes the expected 18 days telling: service counted up to it
// would pass ten years, which already bring the leave to 20.
TEST(HrPdf, ContractWithoutSigningDateIsSignedOnTheFirstDayOfWork)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    Employee e = drita();
    e.contractSignedOn.reset();
    // Twelve years of service by today, none on the first day of work, which stands for the
    // signing date: the leave is the plain days, and the start date is printed as signed on.
    const QString text = flat(PdfProbe(contract(employerCompany(), e, day(2026, 3, 1))));
    EXPECT_TRUE(text.contains(QStringLiteral("Pushimi vjetor: 18 ditë pune")));
    EXPECT_TRUE(text.contains(QStringLiteral("Data e nënshkrimit të Kontratës: 02.06.2014")));
}

TEST(HrPdf, LeaveFormMarksTheKindAndTheDecision)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    struct Case {
        const char* name;
        LeaveStatus status;
        const char* marked; // the decision option printed with its box filled, or none
        const char* date;
    };
    // The requested case expects a blank date although request() sets decidedOn: the status
    // decides whether the date is printed.
    for (const Case& c : {Case{"requested", LeaveStatus::requested, nullptr, "Data: ________"},
                          Case{"approved", LeaveStatus::approved, "1. Miratohet sipas kërkesës x", "Data: 23.06.2025"},
                          Case{"modified", LeaveStatus::modified, "2. Nuk miratohet siç është kërkuar x", "Data: 23.06.2025"},
                          Case{"rejected", LeaveStatus::rejected, "3. Refuzohet kërkesa. x", "Data: 23.06.2025"}}) {
        SCOPED_TRACE(c.name);
        const PdfProbe pdf(leaveForm(request(LeaveKind::parental, c.status)));
        EXPECT_EQ(pdf.pages(), 2);
        EXPECT_TRUE(pdf.info().contains(QStringLiteral("Pushimi · Drita Gashi")));
        const QString first = flat(pdf, 1, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("4. Pushim prindëror x"))) << first.toStdString();
        // Counting the marks shows that no second box is filled: page 1 holds one for the kind of
        // leave, page 2 one for the decision, or none while the request is open. Flat text leaves
        // single blanks around a mark, so " x " finds it.
        EXPECT_EQ(first.count(QStringLiteral(" x ")), 1);
        const QString second = flat(pdf, 2, 2);
        EXPECT_TRUE(second.contains(QStringLiteral(
            "Pushim: pushim prindëror i kërkuar nga i/e punësuari/a Drita Gashi, 07.07.2025 deri 18.07.2025 · 10 ditë pune.")))
            << second.toStdString();
        if (c.marked) {
            EXPECT_TRUE(second.contains(QString::fromUtf8(c.marked))) << second.toStdString();
        }
        EXPECT_EQ(second.count(QStringLiteral(" x ")), c.marked ? 1 : 0);
        EXPECT_TRUE(second.contains(QString::fromUtf8(c.date)));
        // The article printed follows the kind of leave: Neni 49 for parental leave here, Neni 32
        // for annual leave in the next test.
        EXPECT_TRUE(second.contains(QStringLiteral("Neni 49 - Pushimi i lehonisë")));
        // request() sets neither note, and a note that is not there must not leave its label
        // behind.
        EXPECT_FALSE(first.contains(QStringLiteral("Arsyeja")));
        EXPECT_FALSE(second.contains(QStringLiteral("Vërejtje")));
    }
}

TEST(HrPdf, LeaveFormCutsANoteTooLongForItsPage)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    LeaveRequest r = request(LeaveKind::annual, LeaveStatus::approved);
    // Each note has to overrun its own page: 280 times 18 characters make 5,040 here, and 140
    // times 35 make 4,900 for the decision. Both must be cut with an ellipsis while the form stays
    // at two pages.
    r.note = QStringLiteral("Udhëtim familjar. ").repeated(280); // about 5,000 characters
    r.decisionNote = QStringLiteral("Miratohet pas pushimit të kolegut. ").repeated(140);
    Company c = employerCompany();
    c.representative.clear();
    const PdfProbe pdf(leaveForm(r, c));
    EXPECT_EQ(pdf.pages(), 2);
    const QString first = flat(pdf, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Arsyeja: Udhëtim familjar.")));
    EXPECT_TRUE(first.contains(QStringLiteral("…")));
    EXPECT_TRUE(first.contains(QStringLiteral("(nga i/e punësuari/a)"))) << "the signature stays on the page";
    const QString second = flat(pdf, 2, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Vërejtje: Miratohet")));
    EXPECT_TRUE(second.contains(QStringLiteral("…")));
    EXPECT_TRUE(second.contains(QStringLiteral("Neni 32 - Pushimi vjetor.")));
    EXPECT_TRUE(second.contains(QStringLiteral("Dardania Tregti SH.P.K."))) << "the company signs without a representative";
}

// Each blank becomes a hyphen of its own, so two blanks give two hyphens; a slash, which would
// otherwise split the path, becomes an underscore. Nothing is rendered here, so the PDF tools are
// not required.
TEST(HrPdf, FileNamesReplaceSpacesAndStaySafe)
{
    struct Case {
        const char* name;
        const char* contract;
        const char* leave;
    };
    for (const Case& c : {Case{"Drita Gashi", "Kontrata-Drita-Gashi.pdf", "Pushimi-Drita-Gashi.pdf"},
                          Case{"Drita  Gashi", "Kontrata-Drita--Gashi.pdf", "Pushimi-Drita--Gashi.pdf"},
                          Case{"Ana/B", "Kontrata-Ana_B.pdf", "Pushimi-Ana_B.pdf"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contractFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.contract));
        EXPECT_EQ(leaveFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.leave));
    }
}
