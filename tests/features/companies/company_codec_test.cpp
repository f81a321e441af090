/*
 * Pins how company rows turn into Company objects and back, and the rules the object derives from
 * its fields. Most tests lay a few columns over a minimal valid row, read the result through the
 * codec and compare one area: defaults, tax regime, modules, units, invoice design or declaration
 * flags. Reading is forgiving in some places, such as unknown module names, and strict in others,
 * where a wrong type throws CodecError. A round trip then fixes the exact columns and JSON
 * written. The last tests work on Company directly, without a row.
 */
#include "features/companies/domain/company_codec.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

// update replaces whole top-level values, so extra can add a column, override one of the three
// basic ones or set it to null. Nested objects aren't merged.
Row rowWith(const char* extra)
{
    Row row = Row::parse(R"({"id":"c1","firm_id":"f1","name":"Dardania SH.P.K."})");
    row.update(Row::parse(extra));
    return row;
}

Company read(const char* extra)
{
    return CompanyCodec().fromRow(rowWith(extra));
}

TEST(CompanyCodec, MinimalRowTakesEveryDefault)
{
    const Company c = read("{}");
    EXPECT_EQ(c.legalForm, "SH.P.K.");
    EXPECT_TRUE(c.isVatRegistered);
    EXPECT_EQ(c.fiscalYearStartMonth, 1);
    EXPECT_EQ(c.taxRegime, TaxRegime::auto_);
    EXPECT_EQ(c.modules, QList<CompanyModule> {CompanyModule::accounting});
    EXPECT_EQ(c.invoiceDesign, InvoiceDesign {});
    EXPECT_EQ(c.rentalSettings, RentSettings {});
    // The default rental settings aren't empty: they bring seven classes of their own.
    EXPECT_EQ(c.rentalSettings.classes.size(), 7);
    EXPECT_EQ(c.declarationDefaults, DeclarationDefaults {});
    EXPECT_FALSE(c.logoBase64);
    EXPECT_TRUE(c.units.isEmpty());
}

TEST(CompanyCodec, NullAndEmptyTextsAreDifferentForTheLegalForm)
{
    // A null column takes the default as a missing one does, but an empty text is a value and is
    // kept.
    EXPECT_EQ(read(R"({"legal_form":null,"is_vat_registered":null})").legalForm, "SH.P.K.");
    EXPECT_TRUE(read(R"({"is_vat_registered":null})").isVatRegistered);
    EXPECT_EQ(read(R"({"legal_form":""})").legalForm, "");
}

// An automatic regime is settled by the legal form: "B.I." gives presumptive services at 9 %, the
// default "SH.P.K." gives real with no rate. A stored regime overrides the form, as the last case
// shows.
TEST(CompanyCodec, TaxRegimeAndEffectiveRegime)
{
    struct Case {
        const char* name;
        const char* row;
        TaxRegime stored;
        TaxRegime effective;
        std::optional<double> rate;
    };
    for (const Case& c : {
             // "REAL" doesn't match, because names are case-sensitive. It reads as auto, and
             // "B.I." then decides, so the company ends up presumptive rather than real.
             Case {"capitals are not a regime", R"({"tax_regime":"REAL","legal_form":"B.I."})", TaxRegime::auto_,
                   TaxRegime::presumptiveServices, 0.09},
             Case {"auto limited company", R"({"tax_regime":""})", TaxRegime::auto_, TaxRegime::real, std::nullopt},
             Case {"stored trade", R"({"tax_regime":"presumptive_trade"})", TaxRegime::presumptiveTrade,
                   TaxRegime::presumptiveTrade, 0.03},
             Case {"stored real wins over B.I.", R"({"tax_regime":"real","legal_form":"B.I."})", TaxRegime::real,
                   TaxRegime::real, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        const Company company = read(c.row);
        EXPECT_EQ(company.taxRegime, c.stored);
        EXPECT_EQ(company.regime(), c.effective);
        EXPECT_EQ(company.presumptiveRate(), c.rate);
        // Corporate filing and presumptive taxation exclude each other, and both follow the
        // effective regime, not the stored one.
        EXPECT_EQ(company.filesCorporate(), c.effective == TaxRegime::real);
        EXPECT_EQ(company.isPresumptive(), c.effective != TaxRegime::real);
    }
}

TEST(CompanyCodec, ModulesAreAnOrderedSetOfKnownNames)
{
    using M = CompanyModule;
    struct Case {
        const char* row;
        QList<M> modules;
    };
    for (const Case& c : {
             // An empty list falls back to accounting, and so does a value that isn't a list. Once
             // a known name is found, nothing is added: ["pos","nope","pos"] gives pos alone. The
             // order of the row is kept.
             Case {R"({"modules":[]})", {M::accounting}},
             Case {R"({"modules":["pos","nope","pos"]})", {M::pos}},
             Case {R"({"modules":["rent","accounting"]})", {M::rent, M::accounting}},
             Case {R"({"modules":"pos"})", {M::accounting}},
             Case {R"({"modules":[null,7,"Pos","clinic"]})", {M::clinic}},
         }) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(read(c.row).modules, c.modules);
    }
}

TEST(CompanyCodec, UnitsKeepTextActivitiesAndDropEmptyUnits)
{
    // The number and the null are dropped from the activities. The second unit holds nothing but
    // blanks and the third isn't an object, so one unit remains.
    const Company c = read(R"({"units":[
        {"name":"Dyqani","activities":["retail",7,null,"catering"]},
        {"name":"  ","city":"","activities":[]},
        "not a unit"]})");
    ASSERT_EQ(c.units.size(), 1);
    EXPECT_EQ(c.units[0].activities, (QStringList {"retail", "catering"}));
    // Accounting comes first whatever the activities are; retail then brings pos, and catering
    // brings rest.
    EXPECT_EQ(modulesFor(c.units), (QList<CompanyModule> {CompanyModule::accounting, CompanyModule::pos, CompanyModule::rest}));

    Company withBlank = c;
    // Blank units are filtered on writing too, so one added in memory never reaches the row. A
    // name of one space still counts as blank.
    withBlank.units.append(BusinessUnit {QStringLiteral(" "), {}, {}, {}, {}});
    EXPECT_EQ(CompanyCodec().toRow(withBlank)["units"].size(), 1u);
}

TEST(CompanyCodec, ModulesForFollowsActivitiesInFixedOrder)
{
    using M = CompanyModule;
    const auto unit = [](QStringList activities) { return BusinessUnit {QStringLiteral("U"), {}, {}, {}, activities}; };
    EXPECT_EQ(modulesFor({}), QList<M> {M::accounting});
    // The activities of all units are pooled before the modules are listed, so the result doesn't
    // depend on which unit names an activity.
    EXPECT_EQ(modulesFor({unit({"beauty"}), unit({"clinic", "warehouse"})}),
              (QList<M> {M::accounting, M::pos, M::clinic, M::sef}));
}

TEST(CompanyCodec, InvoiceDesignReading)
{
    const InvoiceDesign retired = read(R"({"invoice_design":{"accent":4279463755,"logo_size":50}})").invoiceDesign;
    EXPECT_EQ(retired.accent, 0xFFC9A227u); // FF136F4B is read as today's default accent
    EXPECT_DOUBLE_EQ(retired.logoSize, 50.0);
    EXPECT_EQ(retired.layout, "classic");

    // The fraction is cut, not rounded: 4278190335.9 becomes 4278190335, which is FF0000FF.
    // Rounding up would give FF000100, a different colour.
    const InvoiceDesign mine = read(R"({"invoice_design":{"layout":"band","accent":4278190335.9,"show_logo":false}})").invoiceDesign;
    EXPECT_EQ(mine.layout, "band");
    EXPECT_EQ(mine.accent, 0xFF0000FFu);
    EXPECT_FALSE(mine.showLogo);

    // A design that isn't an object, be it text or a list, is ignored in favour of the default. A
    // wrong type inside an object does throw, as the "gold" accent further down shows.
    EXPECT_EQ(read(R"({"invoice_design":"band"})").invoiceDesign, InvoiceDesign {});
    EXPECT_EQ(read(R"({"invoice_design":[1]})").invoiceDesign, InvoiceDesign {});
}

TEST(CompanyCodec, DeclarationFlagsAreSetOnlyByTrue)
{
    // The text "true" and the number 1 leave a flag off without raising an error; just the JSON
    // value true turns it on.
    const DeclarationDefaults d = read(R"({"declaration_defaults":{"zero":"true","wr_zero":true,"voluntary":1}})").declarationDefaults;
    EXPECT_FALSE(d.zero);
    EXPECT_TRUE(d.wrZero);
    EXPECT_FALSE(d.voluntary);
    EXPECT_FALSE(d.zeroWages);
}

TEST(CompanyCodec, UnreadableRowsFailNamingTheColumn)
{
    // Numbers, texts and flags aren't converted into one another: the text "1" isn't a month and
    // 12345 isn't a nui. id also rejects null, where is_vat_registered would take its default.
    // Inside units, a wrongly typed name or activities value fails the whole row.
    for (const char* row : {R"({"id":null})", R"({"name":5})", R"({"is_archived":"yes"})",
                            R"({"fiscal_year_start_month":"1"})", R"({"nui":12345})",
                            R"({"invoice_design":{"accent":"gold"}})", R"({"units":[{"name":1}]})",
                            R"({"units":[{"activities":"retail"}]})"}) {
        SCOPED_TRACE(row);
        EXPECT_THROW(read(row), CodecError);
    }
}

TEST(CompanyCodec, WritesThirtyTwoColumnsAndReadsThemBack)
{
    // Set logo_path on reading, so that its absence from the written row below means it was left
    // out and not merely empty.
    Company c = read(R"({"logo_path":"logos/c1.png"})");
    c.logoBase64 = QStringLiteral("iVBORw0KGgo=");
    c.units = {BusinessUnit {QStringLiteral("Qendra"), QStringLiteral("Prishtinë"), {}, QStringLiteral("1"), {"market"}}};
    c.modules = {CompanyModule::pos, CompanyModule::accounting};
    c.taxRegime = TaxRegime::presumptiveServices;
    c.invoiceDesign.layout = QStringLiteral("minimal");
    c.declarationDefaults.zeroWages = true;
    c.rentalSettings.locations = {QStringLiteral("Aeroporti")};

    const Row row = CompanyCodec().toRow(c);
    EXPECT_EQ(row.size(), 32u);
    EXPECT_FALSE(row.contains("logo_path"));
    EXPECT_TRUE(row["stamp_base64"].is_null());
    EXPECT_EQ(row["tax_regime"], "presumptive_services");
    EXPECT_EQ(row["modules"], Row::parse(R"(["pos","accounting"])"));
    // Comparing the dumped text fixes key order and number form as well as values. Colours are
    // whole numbers, 4291404327 being the default accent FFC9A227, while logo_size keeps its
    // decimal as 44.0.
    EXPECT_EQ(row["invoice_design"].dump(),
              R"({"layout":"minimal","accent":4291404327,"show_logo":true,"logo_size":44.0,"show_sender":false,"show_signatures":true,"ink":4279705884})");
    EXPECT_EQ(row["declaration_defaults"].dump(), R"({"zero":false,"zero_wages":true,"voluntary":false,"wr_zero":false})");

    Company back = CompanyCodec().fromRow(row);
    EXPECT_FALSE(back.logoPath);
    // The row doesn't carry the path, so it is put back by hand to let the comparison cover
    // everything else.
    back.logoPath = c.logoPath;
    EXPECT_EQ(back, c);
    EXPECT_EQ(read("{}").taxRegime, TaxRegime::auto_);
    // Auto is stored as an empty text, which reads back as auto.
    EXPECT_EQ(CompanyCodec().toRow(read("{}"))["tax_regime"], "");
}

TEST(Company, ImagesDecodeStrictly)
{
    Company c;
    EXPECT_FALSE(c.hasLogo());
    EXPECT_FALSE(c.logoBytes());
    c.logoBase64 = QStringLiteral("");
    EXPECT_FALSE(c.hasLogo());
    c.logoBase64 = QStringLiteral("SGVsbG8=");
    EXPECT_TRUE(c.hasLogo());
    EXPECT_EQ(c.logoBytes(), QByteArray("Hello"));
    // One foreign character, data after the padding, and a letter outside ASCII. Each makes the
    // decoder return nothing instead of partial bytes, yet hasStamp stays true because it looks at
    // whether there is text, not whether it decodes.
    for (const char* bad : {"SGV*bG8=", "SGVsbG8=SGVs", "Çka="}) {
        SCOPED_TRACE(bad);
        c.stampBase64 = QString::fromUtf8(bad);
        EXPECT_TRUE(c.hasStamp());
        EXPECT_FALSE(c.stampBytes());
    }
}

TEST(Company, ModuleTests)
{
    Company c;
    c.modules = {CompanyModule::pos};
    // Asking for no module at all is met by any company, so an empty list means no requirement.
    EXPECT_TRUE(c.hasAny({}));
    EXPECT_TRUE(c.hasAny({CompanyModule::rest, CompanyModule::pos}));
    // Accounting isn't implied: a company whose list holds pos alone doesn't have it.
    EXPECT_FALSE(c.hasAny({CompanyModule::accounting}));
    // Accounting and sef have no address of their own, so callers must handle an empty result from
    // appUrl.
    EXPECT_FALSE(appUrl(CompanyModule::accounting));
    EXPECT_FALSE(appUrl(CompanyModule::sef));
    EXPECT_TRUE(appUrl(CompanyModule::rent));
    EXPECT_NE(appUrl(CompanyModule::pos), appUrl(CompanyModule::rest));
}

} // namespace
} // namespace merivane
