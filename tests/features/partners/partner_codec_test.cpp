/*
 * Checks how a partner is read from a stored row and written back to one. Rows are given as JSON
 * text with columns missing, empty or malformed, and the result is compared with a Partner value
 * or a CodecError. A written row is compared as text and then read again. Copying a partner with
 * changes and the labels of its kinds are covered as well.
 */
#include "features/partners/domain/partner_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Takes the inside of a JSON object, such as "kind":"supplier", and puts it after the three key
// columns. It must not be empty, or the comma before it would be left dangling and the text would
// not parse.
Row withKeys(const char* columns)
{
    return Row::parse(std::string(R"({"id":"p1","company_id":"c1","name":"Rinora Group",)") + columns + "}");
}
} // namespace

TEST(PartnerCodec, ARowWithOnlyItsKeysReadsTheDefaults)
{
    const Partner p = PartnerCodec().fromRow(Row::parse(R"({"id":"p1","company_id":"c1","name":"Rinora Group"})"));
    EXPECT_EQ(p, (Partner {.id = "p1", .companyId = "c1", .name = "Rinora Group"}));
    EXPECT_EQ(p.kind, PartnerKind::both);
    EXPECT_EQ(p.country, QStringLiteral("Kosovë"));
    EXPECT_EQ(p.paymentTermDays, 30);
    EXPECT_FALSE(p.isIndividual || p.isArchived);
}

TEST(PartnerCodec, ColumnsAreReadAsStored)
{
    struct Case {
        const char* name;
        const char* columns;
        std::function<void(const Partner&)> check;
    };
    for (const Case& c : {
             Case {"an empty country stays empty", R"("country":"")", [](const Partner& p) { EXPECT_EQ(p.country, QString()); }},
             Case {"a supplier", R"("kind":"supplier")", [](const Partner& p) { EXPECT_EQ(p.kind, PartnerKind::supplier); }},
             Case {"null kind is both", R"("kind":null)", [](const Partner& p) { EXPECT_EQ(p.kind, PartnerKind::both); }},
             Case {"a private person", R"("is_individual":true,"id_number":"1234")",
                   [](const Partner& p) { EXPECT_TRUE(p.isIndividual); EXPECT_EQ(p.idNumber, QStringLiteral("1234")); }},
             Case {"other columns are ignored", R"("created_at":"2026-01-01")", [](const Partner& p) { EXPECT_EQ(p.id, QStringLiteral("p1")); }},
         }) {
        SCOPED_TRACE(c.name);
        c.check(PartnerCodec().fromRow(withKeys(c.columns)));
    }
    // Values are not converted: an unknown kind, a number in quotes, a fraction of a day and 0 in
    // place of false are each refused.
    for (const char* broken : {R"("kind":"vendor")", R"("payment_term_days":"30")", R"("payment_term_days":7.5)", R"("is_archived":0)"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(PartnerCodec().fromRow(withKeys(broken)), CodecError);
    }
    // The name has no default, so a row without it is refused.
    EXPECT_THROW(PartnerCodec().fromRow(Row::parse(R"({"id":"p1","company_id":"c1"})")), CodecError);
}

TEST(PartnerCodec, WritesEveryColumnAndReadsItBack)
{
    // Filled in field order. The empty country has to come back empty, not as the default Kosovë.
    const Partner p {"p1", "c1", "Barnatorja Ylberi", PartnerKind::customer, "811234567", "600123456", "330123456",
                     "Rr. Nëna Terezë 5", "Prishtinë", "", "info@ylberi.example", "+383 44 123 456", 15, false, true,
                     "", "", "Letërnjoftim"};
    const Row row = PartnerCodec().toRow(p);
    // Compared as text, so the order of the columns is fixed along with their values.
    EXPECT_EQ(row.dump(), R"({"id":"p1","company_id":"c1","name":"Barnatorja Ylberi","kind":"customer","nui":"811234567",)"
                          R"("fiscal_number":"600123456","vat_number":"330123456","address":"Rr. Nëna Terezë 5",)"
                          R"("city":"Prishtinë","country":"","email":"info@ylberi.example","phone":"+383 44 123 456",)"
                          R"("payment_term_days":15,"is_individual":false,"is_archived":true,"id_number":"",)"
                          R"("license_number":"","document_note":"Letërnjoftim"})");
    EXPECT_EQ(PartnerCodec().fromRow(row), p);

    EXPECT_EQ(p.copyWith({}), p);
    Partner phoned = p;
    phoned.phone = QStringLiteral("049 000 000");
    // Comparing whole partners shows that the other fields stay as they were.
    EXPECT_EQ(p.copyWith({.phone = QStringLiteral("049 000 000")}), phoned);
}

TEST(PartnerKind, LabelsInEachLanguage)
{
    EXPECT_EQ(labelOf(PartnerKind::customer, AppL10nSq()), QStringLiteral("Blerës"));
    EXPECT_EQ(labelOf(PartnerKind::supplier, AppL10nEn()), QStringLiteral("Supplier"));
    EXPECT_EQ(labelOf(PartnerKind::both, AppL10nSr()), QStringLiteral("Oboje"));
}
