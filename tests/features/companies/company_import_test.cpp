/*
 * Checks how a table of texts, with headings in the first row, becomes a list of companies. Most
 * tests build an ImportedTable by hand and run CompanyImport::parse on it, while the rules for the
 * legal form and the sector are also tested on their own. Headings decide which column feeds which
 * field, cell texts are normalised, rows without a name are counted as skipped, and a second table
 * further down completes the companies of the first. Nothing is stored: the result is a list of
 * companies and a count.
 */
#include "features/companies/domain/company_import.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

// A row may hold fewer cells than there are headings, which some tests below use to leave the last
// columns out.
QList<QString> cells(std::initializer_list<const char*> texts)
{
    QList<QString> row;
    for (const char* text : texts)
        row.append(QString::fromUtf8(text));
    return row;
}

// The table of a sheet as the reader gives it: the first row as headers.
ImportedTable tableOf(const XlsxSheet& sheet)
{
    ImportedTable table;
    for (int r = 0; r < sheet.rows.size(); ++r) {
        QList<QString> row;
        // A cell that holds something other than text becomes an empty text, so that the columns
        // after it keep their positions.
        for (const XlsxCell& cell : sheet.rows[r])
            row.append(std::holds_alternative<QString>(cell) ? std::get<QString>(cell) : QString());
        if (r == 0)
            table.headers = row;
        else
            table.rows.append(row);
    }
    return table;
}

// The template offered for filling in must be understood by the importer itself: its headings have
// to be recognised and both example rows have to come through with none skipped.
TEST(CompanyImport, TheTemplateReadsBackAsItsTwoExamples)
{
    const XlsxSheet sheet = CompanyImport::templateSheet();
    EXPECT_EQ(sheet.name, "Klientet");
    EXPECT_EQ(sheet.colWidths.value(1), 32);
    EXPECT_EQ(sheet.colWidths.value(12), 16);
    const ImportedCompanies parsed = CompanyImport::parse(tableOf(sheet));
    ASSERT_EQ(parsed.companies.size(), 2);
    EXPECT_EQ(parsed.skipped, 0);
    const Company& rinora = parsed.companies[0];
    EXPECT_EQ(rinora.name, "Rinora Group SH.P.K.");
    EXPECT_EQ(rinora.legalForm, "SH.P.K.");
    EXPECT_EQ(rinora.iban, "XK051212012345678906");
    EXPECT_TRUE(rinora.isVatRegistered);
    EXPECT_EQ(rinora.city, "Prishtinë");
    const Company& ylberi = parsed.companies[1];
    EXPECT_EQ(ylberi.name, "Barnatorja Ylberi B.I.");
    EXPECT_EQ(ylberi.legalForm, "B.I.");
    EXPECT_EQ(ylberi.sector, "pharmacy");
    EXPECT_FALSE(ylberi.isVatRegistered);
    // The import gives no id, so a company read from a sheet is not yet one that is stored.
    EXPECT_TRUE(ylberi.id.isEmpty());
    EXPECT_EQ(ylberi.modules, QList<CompanyModule> {CompanyModule::accounting});
}

// Separators are dropped before the digits are counted: "81-123-456-7" becomes 811234567 and
// "60.012.3456" becomes 600123456. A number of the wrong length is left empty instead of being
// kept, as with the seven digits of Beta's NUI. The VAT flag follows from a usable VAT number, so
// Alfa with six digits is not registered and Beta with nine is.
TEST(CompanyImport, CellsAreNormalised)
{
    ImportedTable table {cells({"Subjekti", "Numri unik identifikues", "Nr. TVSH", "Nr fiskal", "Forma ligjore",
                                "IBAN", "Emri tregtar"}),
                         {cells({"  Alfa  ", "81-123-456-7", "TVSH 123456", "60.012.3456", "Biznes individual",
                                 "xk05 1212 0123 4567 8906", "ALFA!"}),
                          cells({"", "811111111"}),
                          cells({"Beta", "1234567", "330 123 456", "", "", "", "Beta Market"})}};
    const ImportedCompanies parsed = CompanyImport::parse(table);
    // The row without a name is the skipped one, although its NUI is a good one. Its missing cells
    // do no harm.
    EXPECT_EQ(parsed.skipped, 1);
    ASSERT_EQ(parsed.companies.size(), 2);
    const Company& alfa = parsed.companies[0];
    EXPECT_EQ(alfa.name, "Alfa");
    EXPECT_EQ(alfa.nui, "811234567");
    EXPECT_EQ(alfa.vatNumber, "") << "six digits are no VAT number";
    EXPECT_FALSE(alfa.isVatRegistered);
    EXPECT_EQ(alfa.fiscalNumber, "600123456");
    EXPECT_EQ(alfa.legalForm, "B.I.");
    EXPECT_EQ(alfa.iban, "XK051212012345678906");
    EXPECT_EQ(alfa.tradeName, "") << "the same as the name but for case and punctuation";
    const Company& beta = parsed.companies[1];
    EXPECT_EQ(beta.nui, "");
    EXPECT_EQ(beta.vatNumber, "330123456");
    EXPECT_TRUE(beta.isVatRegistered);
    EXPECT_EQ(beta.tradeName, "Beta Market");
}

TEST(CompanyImport, LegalFormFromTheCellElseFromAWholeWordOfTheName)
{
    struct Case {
        const char* form;
        const char* name;
        const char* expected;
    };
    // The cell wins over the name, so "Biznes individual" makes "Alfa SH.P.K." a B.I. A cell that
    // names no known form, such as "Shoqëri", gives way to the name, and without a hint in either
    // the result is SH.P.K. "Arben Shala" must not be read as SH.A., since the letters are just
    // the start of a longer word.
    for (const Case& c : {Case {"", "Rinora Group SH.P.K.", "SH.P.K."}, Case {"", "Kosova Telekom Sh.a.", "SH.A."},
                          Case {"", "Trade LLC", "SH.P.K."},           Case {"", "Promet D.O.O.", "SH.P.K."},
                          Case {"", "Shpresa NGO", "OJQ"},             Case {"", "Dyqani Ylberi b.i.", "B.I."},
                          Case {"", "Arben Shala", "SH.P.K."},          Case {"", "Bashkimi ortakeri", "O.P."},
                          Case {"", "Alfa", "SH.P.K."},                Case {"Biznes individual", "Alfa SH.P.K.", "B.I."},
                          Case {"OJQ", "Alfa", "OJQ"},                 Case {"O.P.", "Alfa", "O.P."},
                          Case {"Shoqëri", "Alfa B.I.", "B.I."}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompanyImport::legalForm(QString::fromUtf8(c.form), QString::fromUtf8(c.name)), c.expected);
    }
}

TEST(CompanyImport, SectorFromWholeWords)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Several texts merely contain or begin like a keyword and must give no sector: "Parent
    // company" holds "rent", "Rentgen klinikë" begins with it, and "Armend Trade" begins like
    // "Armë". "farm" alone is not enough either, while "Farmaceutike" is a pharmacy.
    for (const Case& c : {Case {"Barnatore", "pharmacy"}, Case {"Apoteka", "pharmacy"}, Case {"Rent a car", "rentacar"},
                          Case {"Dhënie me qira", "rentacar"}, Case {"Iznajmljivanje vozila", "rentacar"},
                          Case {"Armë dhe municion", "weapons"}, Case {"Oružje", "weapons"}, Case {"farm", ""},
                          Case {"Parent company", ""}, Case {"Tregti", ""}, Case {"Armend Trade", ""},
                          Case {"Rentgen klinikë", ""}, Case {"Farmaceutike", "pharmacy"}, Case {"Rental cars", "rentacar"},
                          Case {"Qiradhënie automjetesh", "rentacar"}, Case {"Weapons and ammunition", "weapons"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompanyImport::sector(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(CompanyImport, SectorIsEmptyWhenItsColumnIsTheLegalFormColumn)
{
    // "Statusi" is found for both; a form cell reading like a sector is no sector.
    const ImportedTable table {cells({"Emri", "Statusi"}), {cells({"Alfa", "Farmaci"})}};
    EXPECT_EQ(CompanyImport::parse(table).companies.first().sector, "");
}

// The fourth row holds headings again and so starts the second table, with its own column order.
// Alfa finds "ALFA" in its third row and Gama finds itself in the first, whatever their positions.
// Beta has no namesake and takes the second row, because Beta is second in the first table.
TEST(CompanyImport, ASecondTableCompletesTheFirstByNameElseByPosition)
{
    const ImportedTable table {cells({"Emri i biznesit", "Qyteti"}),
                               {cells({"Alfa", "Pejë"}), cells({"Beta", ""}), cells({"Gama", ""}),
                                cells({"NUI", "Emri i biznesit", "Nr. TVSH", "Emri tregtar"}),
                                cells({"811111111", "Gama", "330000003", ""}),
                                cells({"822222222", "Tjetër", "", ""}),
                                cells({"833333333", "ALFA", "330000001", "Alfa Store"})}};
    const ImportedCompanies parsed = CompanyImport::parse(table);
    ASSERT_EQ(parsed.companies.size(), 3);
    const Company& alfa = parsed.companies[0];
    EXPECT_EQ(alfa.nui, "833333333");
    EXPECT_EQ(alfa.city, "Pejë");
    EXPECT_TRUE(alfa.isVatRegistered);
    EXPECT_EQ(alfa.tradeName, "") << "the partner's name folds to the same text";
    const Company& beta = parsed.companies[1];
    EXPECT_EQ(beta.nui, "822222222") << "no partner by name: the one at the same position";
    // The partner's name differs from Beta and its trade name cell is empty, so that name is kept
    // as the trade name.
    EXPECT_EQ(beta.tradeName, "Tjetër");
    EXPECT_FALSE(beta.isVatRegistered);
    EXPECT_EQ(parsed.companies[2].vatNumber, "330000003");
}

// Since "y" is no known heading, its column is ignored even though the cell looks like a good NUI:
// the content of a cell is not used to guess its column.
TEST(CompanyImport, WithoutKnownHeadingsTheFirstColumnIsTheName)
{
    const ImportedTable table {cells({"x", "y"}), {cells({"Alfa", "811111111"})}};
    const ImportedCompanies parsed = CompanyImport::parse(table);
    ASSERT_EQ(parsed.companies.size(), 1);
    EXPECT_EQ(parsed.companies[0].name, "Alfa");
    EXPECT_EQ(parsed.companies[0].nui, "");
    EXPECT_EQ(parsed.companies[0].legalForm, "SH.P.K.");
}

} // namespace
} // namespace merivane
