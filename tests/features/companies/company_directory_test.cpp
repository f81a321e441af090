/*
 * Checks the rules behind the list of companies: who is listed, how a legal form and a search text
 * narrow the rows, how open invoices are counted, how the count is worded and who may delete. Each
 * test builds plain Company or Invoice values in memory with the two helpers below and hands them
 * to a free function, so no window, repository or container is involved. Lists are compared by
 * their ids, which checks the content and the order in one step.
 */
#include "features/firm/domain/company_directory.h"

#include "core/l10n/app_l10n.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The name is read as UTF-8 because names here carry letters such as ë; the other texts are plain
// ASCII. firmId stays unset, so a test about ownership has to fill it in itself.
Company company(const char* id, const char* name, const char* nui, const char* legalForm = "SH.P.K.")
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromUtf8(name);
    c.nui = QString::fromLatin1(nui);
    c.legalForm = QString::fromLatin1(legalForm);
    return c;
}

QStringList idsOf(const QList<Company>& companies)
{
    QStringList ids;
    for (const Company& c : companies)
        ids.append(c.id);
    return ids;
}

// A sale of 100.00 net at 18 % (118.00 gross) with `paid` paid.
Invoice invoice(const char* companyId, InvoiceStatus status, double paid = 0)
{
    Invoice i;
    i.companyId = QString::fromLatin1(companyId);
    i.status = status;
    i.lines = {InvoiceLine {{}, {}, QStringLiteral("Shërbim"), 1, QStringLiteral("copë"), 100}};
    // Without a paid amount the payment list stays empty, instead of holding a payment of zero.
    if (paid != 0)
        i.payments = {Payment {{}, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), paid}};
    return i;
}

} // namespace

TEST(CompanyDirectory, TheOfficesOwnCompanyIsNeverListedAndTheOrderIsKept)
{
    // Both the office's company and "a" are archived, yet "a" stays listed: the id decides who is
    // left out, not the archived flag.
    Company own = company("own", "Zyra", "810000001");
    own.isArchived = true;
    Company archived = company("a", "Arkiva", "810000002");
    archived.isArchived = true;
    const QList<Company> all {company("z", "Zeta", "810000003"), own, archived};
    EXPECT_EQ(idsOf(listedCompanies(all, QStringLiteral("own"))), (QStringList {"z", "a"}));
    // Until the office's company is known, nobody is left out.
    EXPECT_EQ(idsOf(listedCompanies(all, std::nullopt)), (QStringList {"z", "own", "a"}));
}

TEST(CompanyDirectory, LegalFormAndSearchNarrowTheRows)
{
    const QList<Company> listed {company("k1", "Drini Market", "811111111"), company("k2", "Barnatorja Vita", "812222222", "B.I."),
                                 company("k3", "vita group", "81a33333", "SH.A.")};
    struct Case {
        const char* name;
        std::optional<QString> form;
        const char* query;
        QStringList ids;
    };
    // The query is trimmed and compared without regard to case, so "  VITA " finds both
    // "Barnatorja Vita" and "vita group". A form and a query must both match: "SH.A." with "vita"
    // drops k2, whose form is B.I.
    for (const Case& c : {Case {"everything", std::nullopt, "", {"k1", "k2", "k3"}}, Case {"one form", QStringLiteral("B.I."), "", {"k2"}},
                          Case {"a form nobody has", QStringLiteral("OJQ"), "", {}},
                          Case {"name in any case", std::nullopt, "  VITA ", {"k2", "k3"}},
                          Case {"form and search", QStringLiteral("SH.A."), "vita", {"k3"}},
                          Case {"NUI digits", std::nullopt, "8122", {"k2"}},
                          Case {"NUI letters match lower-cased", std::nullopt, "81A3", {"k3"}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(directoryRows(listed, c.form, QString::fromUtf8(c.query))), c.ids);
    }
}

TEST(CompanyDirectory, OpenInvoicesAreIssuedOrPartlyPaidWithMoneyOutstanding)
{
    const QList<Invoice> invoices {
        invoice("k1", InvoiceStatus::issued),
        invoice("k1", InvoiceStatus::partiallyPaid, 18),
        invoice("k1", InvoiceStatus::draft),
        invoice("k1", InvoiceStatus::paid, 118),
        invoice("k1", InvoiceStatus::cancelled),
        invoice("k1", InvoiceStatus::issued, 118),      // settled, its status not yet moved on
        invoice("k1", InvoiceStatus::issued, 117.996),  // less than half a cent left
        invoice("k2", InvoiceStatus::issued, 100),
    };
    // k1 counts two: the issued invoice with 118 open and the partly paid one with 118 - 18 = 100
    // open. The payment of 117.996 leaves 0.004, which counts as settled. k2 still owes 18.
    const QHash<QString, int> counts = openInvoiceCounts(invoices);
    EXPECT_EQ(counts.value("k1"), 2);
    EXPECT_EQ(counts.value("k2"), 1);
    EXPECT_FALSE(counts.contains("k3"));
}

TEST(CompanyDirectory, CountLineTakesEachLanguagesPlural)
{
    const AppL10nEn en;
    const AppL10nSq sq;
    const AppL10nSr sr;
    struct Case {
        const AppL10n* l10n;
        int count;
        const char* text;
    };
    // Serbian goes by the last digits: 21 and 101 take the form of 1, and 22 and 24 that of 2. The
    // numbers 11, 12, 13 and 112 are exceptions and take the form of 5, so a rule looking at the
    // last digit alone would fail here.
    for (const Case& c : {Case {&en, 0, "0 businesses"}, Case {&en, 1, "1 business"}, Case {&en, 2, "2 businesses"},
                          Case {&sq, 1, "1 biznes"}, Case {&sq, 7, "7 biznese"}, Case {&sr, 1, "1 firma"}, Case {&sr, 2, "2 firme"},
                          Case {&sr, 3, "3 firme"}, Case {&sr, 22, "22 firme"}, Case {&sr, 24, "24 firme"}, Case {&sr, 0, "0 firmi"},
                          Case {&sr, 5, "5 firmi"}, Case {&sr, 11, "11 firmi"}, Case {&sr, 12, "12 firmi"}, Case {&sr, 13, "13 firmi"},
                          Case {&sr, 21, "21 firma"}, Case {&sr, 101, "101 firma"}, Case {&sr, 112, "112 firmi"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(businessCount(*c.l10n, c.count), QString::fromLatin1(c.text));
    }
}

// The last check guards a special case: the company's firm and the user's firm are both empty
// there, so a bare comparison of the two would find them equal and allow the deletion.
TEST(CompanyDirectory, OnlyTheUsersOwnFirmsCompaniesMayBeDeleted)
{
    Company mine = company("k1", "Drini", "");
    mine.firmId = QStringLiteral("firm-1");
    Company invited = mine;
    invited.firmId = QStringLiteral("firm-2");
    EXPECT_TRUE(mayDeleteCompany(mine, QStringLiteral("firm-1")));
    EXPECT_FALSE(mayDeleteCompany(invited, QStringLiteral("firm-1")));
    // Without a signed-in user nothing may be deleted, not even a company without a firm.
    EXPECT_FALSE(mayDeleteCompany(company("k2", "Pa firmë", ""), QString()));
}
