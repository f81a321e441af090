/*
 * Checks how PartnerImport turns a table of text cells into partners. Tables built in memory go
 * through parse() with the company id "c1", and the records and the count of skipped rows are
 * compared with what the cells held. The expectations cover columns matched by header, trimming,
 * the partner kind, private persons and fresh ids. looksLike() judges a table by its headers and
 * stands apart from parse(), which imports a table even when looksLike() says no.
 */
#include "features/partners/domain/partner_import.h"
#include "support/test_support.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace merivane;

namespace {
using merivane::testing::u;

// A row may hold fewer cells than there are headers; some tests use this to leave a cell missing
// rather than empty.
ImportedTable table(QList<QString> headers, QList<QList<QString>> rows) { return ImportedTable {std::move(headers), std::move(rows)}; }
} // namespace

TEST(PartnerImport, KindIsReadFromTheBeginningOfTheCellInAnyLanguage)
{
    struct Case {
        const char* cell;
        PartnerKind kind;
    };
    // A cell that starts with no known word gives both, as "Partner" and the empty cell do. Later
    // words do not count: "Supplier and customer" is a supplier and "Blerës or furnitor" a
    // customer. "  FURNITOR  " matches only if spaces and case are ignored.
    const Case cases[] = {
        {"Blerës", PartnerKind::customer},          {"Kupac", PartnerKind::customer},
        {"Customer", PartnerKind::customer},        {"Furnitor", PartnerKind::supplier},
        {"Dobavljač", PartnerKind::supplier},       {"Supplier", PartnerKind::supplier},
        {"Të dyja", PartnerKind::both},             {"Both", PartnerKind::both},
        {"Partner", PartnerKind::both},             {"", PartnerKind::both},
        {"Supplier and customer", PartnerKind::supplier}, {"Blerës or furnitor", PartnerKind::customer},
        {"  FURNITOR  ", PartnerKind::supplier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The name cell has to be filled, because a row without a name is skipped and would leave
        // no record whose kind could be checked.
        const ParsedImport<Partner> parsed = PartnerImport::parse(table({"Emri", "Lloji"}, {{"Alfa", u(c.cell)}}), "c1");
        ASSERT_EQ(parsed.records.size(), 1);
        EXPECT_EQ(parsed.records.first().kind, c.kind);
    }
}

TEST(PartnerImport, ReadsColumnsByTheirHeadersAndFillsTheRest)
{
    // The columns stand in no particular order, so a parser that went by position would fail. "Nr.
    // TVSH" and "Numri fiskal" must also be told apart: 330123456 is the VAT number and 600123456
    // the fiscal number.
    const ImportedTable list = table({"Telefoni", "Nr. TVSH", "Emri i partnerit", "NUI", "Numri fiskal", "Adresa", "Qyteti", "E-mail"},
                                     {{" 044 123 456 ", "330123456", "  Alfa SH.P.K. ", "811234567", "600123456", "Rr. Nëna Terezë 1",
                                       "Prishtinë", "info@alfa.example"}});
    const ParsedImport<Partner> parsed = PartnerImport::parse(list, "c1");
    ASSERT_EQ(parsed.records.size(), 1);
    EXPECT_EQ(parsed.skipped, 0);
    const Partner& p = parsed.records.first();
    // A UUID in text form without braces has 36 characters, 32 hex digits and 4 hyphens. It
    // differs from parse to parse, so the expected partner below takes it over from the result.
    EXPECT_EQ(p.id.size(), 36);
    EXPECT_EQ(p.id, p.id.toLower());
    Partner expected;
    expected.id = p.id;
    expected.companyId = "c1";
    expected.name = "Alfa SH.P.K.";
    expected.nui = "811234567";
    expected.fiscalNumber = "600123456";
    expected.vatNumber = "330123456";
    expected.address = u("Rr. Nëna Terezë 1");
    expected.city = u("Prishtinë");
    expected.email = "info@alfa.example";
    expected.phone = "044 123 456";
    // Comparing whole partners also covers the fields that no column filled: they must keep the
    // defaults of a new Partner.
    EXPECT_EQ(p, expected);
}

TEST(PartnerImport, SkipsRowsWithoutANameAndCountsThem)
{
    // The name is the third column, so a row of two cells has none.
    const ImportedTable list = table({"NUI", "Qyteti", "Naziv"},
                                     {{"811", "Pejë", "Beta"}, {"812", "Pejë"}, {"813", "Pejë", "   "}, {"814", "Pejë", "Gama"}});
    // Row 812 has no third cell and row 813 has only spaces there, which trimming leaves empty.
    // Both count as skipped, and the order of the other two is kept.
    const ParsedImport<Partner> parsed = PartnerImport::parse(list, "c1");
    ASSERT_EQ(parsed.records.size(), 2);
    EXPECT_EQ(parsed.records.at(0).name, "Beta");
    EXPECT_EQ(parsed.records.at(1).name, "Gama");
    EXPECT_EQ(parsed.skipped, 2);

    const ParsedImport<Partner> empty = PartnerImport::parse(table({"Emri", "NUI"}, {}), "c1");
    EXPECT_TRUE(empty.records.isEmpty());
    EXPECT_EQ(empty.skipped, 0);
}

TEST(PartnerImport, WithoutANameHeaderTheFirstColumnIsTheName)
{
    // "Firma" is not matched as a name header here, so the name falls back to column one, while
    // "Tel" is still recognised as the phone.
    const ParsedImport<Partner> parsed = PartnerImport::parse(table({"Firma", "Tel"}, {{"Delta", "049 000 111"}}), "c1");
    ASSERT_EQ(parsed.records.size(), 1);
    EXPECT_EQ(parsed.records.first().name, "Delta");
    EXPECT_EQ(parsed.records.first().phone, "049 000 111");
}

TEST(PartnerImport, APrivatePersonHasNeitherNuiNorVatNumber)
{
    // Either a NUI or a VAT number makes a partner a business. The last row has a single cell, so
    // missing cells must count the same as empty ones.
    const ImportedTable list = table({"Emri", "NUI", "Nr. fiskal", "TVSH"},
                                     {{"Arben Krasniqi", "", "600000001", ""}, {"Vat only", "", "", "330000001"},
                                      {"Nui only", "811000001", "", ""}, {"Name only"}});
    const ParsedImport<Partner> parsed = PartnerImport::parse(list, "c1");
    ASSERT_EQ(parsed.records.size(), 4);
    EXPECT_TRUE(parsed.records.at(0).isIndividual) << "a fiscal number alone does not make a business";
    EXPECT_FALSE(parsed.records.at(1).isIndividual);
    EXPECT_FALSE(parsed.records.at(2).isIndividual);
    EXPECT_TRUE(parsed.records.at(3).isIndividual);
}

TEST(PartnerImport, EveryParseGivesNewIds)
{
    const ImportedTable list = table({"Emri"}, {{"Alfa"}, {"Beta"}});
    // The set drops duplicates, so two runs of two partners reach 4 only if no id repeats. Ids
    // derived from the names would give 2.
    QSet<QString> ids;
    for (int run = 0; run < 2; ++run)
        for (const Partner& p : PartnerImport::parse(list, "c1").records)
            ids.insert(p.id);
    EXPECT_EQ(ids.size(), 4);
}

TEST(PartnerImport, LooksLikeAPartnerListWithANameAndAnIdentificationOrContact)
{
    struct Case {
        QList<QString> headers;
        bool looksLike;
    };
    // A name header needs a NUI, VAT, phone or e-mail header beside it. An address is not enough,
    // and neither are a NUI and a phone without a name.
    const Case cases[] = {
        {{"Emri", "NUI"}, true},
        {{u("Blerësi"), "Telefoni"}, true},
        {{"Furnitori", "Email"}, true},
        {{"Naziv", "TVSH"}, true},
        {{"Name", "Address"}, false},
        {{"NUI", "Telefoni"}, false},
        {{"Emri"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers.join(",").toStdString());
        EXPECT_EQ(PartnerImport::looksLike(table(c.headers, {{"x", "y"}})), c.looksLike);
    }
    EXPECT_EQ(PartnerImport::parse(table({"Name", "Address"}, {{"Alfa", "Rr. 1"}}), "c1").records.size(), 1)
        << "a table that does not look like a partner list still imports";
}
