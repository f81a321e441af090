/*
 * Checks how a company application is built, stored and read back, without any network or
 * database. A typed company goes through draftOf into a JSON row, which an application then holds
 * as its company and reads again through accessors such as name() and units(). fromRow and toRow
 * are tested apart from that, because they don't mirror each other: more columns are read than
 * written. Certificate file names are cleaned before they become part of a storage path.
 */
#include "features/applications/domain/company_application.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(CompanyApplication, CertificateNamesKeepNothingOfAPath)
{
    struct Case { const char* name; const char* stored; };
    // A run of unwanted characters becomes one underscore, so " (" and ":\" each give a single
    // "_". Letters, digits, dots and hyphens stay, while a letter such as "ç" is replaced.
    for (const Case& c : {Case {"Certifikata e biznesit (1).pdf", "Certifikata_e_biznesit_1_.pdf"},
                          Case {"../../other-firm/x.pdf", ".._.._other-firm_x.pdf"},
                          Case {"C:\\dokumente\\ARBK.pdf", "C_dokumente_ARBK.pdf"},
                          Case {"..", "_"},
                          Case {"çertifikatë.png", "_ertifikat_.png"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cleanCertificateName(QString::fromUtf8(c.name)), QString::fromUtf8(c.stored));
    }
    EXPECT_EQ(certificateObjectPath("F", "A", "Certifikata e biznesit (1).pdf"), "F/A/Certifikata_e_biznesit_1_.pdf");
}

TEST(CompanyApplication, DraftCarriesTheCompanyWithTheRegimeByItsNameAndOnlyRealUnits)
{
    Company company;
    company.name = " Alfa Trade ";
    company.nui = " 811234567";
    company.city = "Prishtinë ";
    company.legalForm = "B.I. ";
    company.sector = "pharmacy";
    company.taxRegime = TaxRegime::presumptiveServices;
    company.modules = {CompanyModule::accounting, CompanyModule::sef};
    // The second unit has no text at all, so the draft must end with one unit out of two.
    company.units = {BusinessUnit {"Njësia 1", "Pejë", "Rr. A"}, BusinessUnit {}};
    const Row draft = CompanyApplication::draftOf(company);
    QStringList keys;
    for (auto it = draft.begin(); it != draft.end(); ++it)
        keys << QString::fromStdString(it.key());
    // The list isn't alphabetical, so it also pins the order in which the keys were inserted.
    EXPECT_EQ(keys, (QStringList {"name", "nui", "fiscal_number", "vat_number", "is_vat_registered", "address", "city", "email",
                                  "phone", "bank_name", "iban", "legal_form", "sector", "trade_name", "tax_regime", "modules", "units"}));
    EXPECT_EQ(draft["name"], "Alfa Trade");
    EXPECT_EQ(draft["legal_form"], "B.I. ") << "the legal form is sent as typed";
    // This is the enum's own spelling, unlike the "presumptive_services" that CompanyCodec writes
    // to the tax_regime column.
    EXPECT_EQ(draft["tax_regime"], "presumptiveServices");
    EXPECT_EQ(draft["modules"], (Row {"accounting", "sef"}));
    ASSERT_EQ(draft["units"].size(), 1u);

    CompanyApplication application;
    application.company = draft;
    EXPECT_EQ(application.name(), "Alfa Trade");
    EXPECT_EQ(application.city(), QString::fromUtf8("Prishtinë"));
    ASSERT_EQ(application.units().size(), 1);
    EXPECT_EQ(application.units().first().city, QString::fromUtf8("Pejë"));
}

TEST(CompanyApplication, RowsAreReadWithDefaultsAndWrittenWithTheApplicantsColumns)
{
    const Row stored = Row::parse(R"({"id":"a1","firm_id":"f1","company":{"name":"Alfa"},"status":"approved",
        "company_id":"c9","reviewed_at":"2026-03-02T10:15:00.123456+00:00","created_at":"yesterday"})");
    const CompanyApplication a = CompanyApplication::fromRow(stored);
    EXPECT_EQ(a.kind, "client");
    EXPECT_TRUE(a.isApproved());
    EXPECT_EQ(a.companyId, std::optional<QString>("c9"));
    ASSERT_TRUE(a.reviewedAt.has_value());
    // Six fractional digits are cut to milliseconds, .123456 becoming 123. Comparing in UTC keeps
    // the result independent of the machine's time zone.
    EXPECT_EQ(a.reviewedAt->toUTC(), QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0, 123), Qt::UTC));
    EXPECT_FALSE(a.createdAt.has_value()) << "a date-time that does not parse reads as none";

    QStringList columns;
    const Row row = a.toRow();
    for (auto it = row.begin(); it != row.end(); ++it)
        columns << QString::fromStdString(it.key());
    // company_id, reviewed_at and created_at were in the stored row but aren't written back, so
    // saving an application can't overwrite the outcome of a review.
    EXPECT_EQ(columns, (QStringList {"id", "firm_id", "applicant_id", "applicant_email", "kind", "status", "company",
                                     "certificate_path", "note"}));
    EXPECT_TRUE(row["certificate_path"].is_null());

    // In turn: no id, a firm_id that is a number, and a company that is text rather than an
    // object. Unlike a bad date, each of these rejects the whole row.
    for (const char* broken : {R"({"firm_id":"f1"})", R"({"id":"a1","firm_id":7})", R"({"id":"a1","firm_id":"f1","company":"x"})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(CompanyApplication::fromRow(Row::parse(broken)), CodecError);
    }
}
