/*
 * Pins the wording a user reads around a company import: the result summary, the one-line preview
 * of a record, and the dialog with its template. The tests call plain functions with fixed input,
 * so no window or store takes part.
 */
#include "features/companies/presentation/company_import_texts.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

TEST(CompanyImportTexts, SummaryNamesTheCompletedCompaniesOnlyWhenThereAreAny)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    const auto sq = lookupAppL10n(QStringLiteral("sq"));
    // The first number is created, the third already on file, the fourth completed. With {0, 0, 2,
    // 1} the fourth is above zero, which adds the second sentence.
    EXPECT_EQ(companyImportSummary(*en, {3, 0, 1, 0}), "3 clients created, 1 already on file");
    EXPECT_EQ(companyImportSummary(*en, {0, 0, 2, 1}),
              "0 clients created, 2 already on file 1 already on file were completed with the new numbers.");
    EXPECT_EQ(companyImportSummary(*sq, {2, 0, 0, 0}), "2 klientë u krijuan, 0 ishin tashmë në listë");
}

TEST(CompanyImportTexts, PreviewLineShowsTheNuiAndCityOnlyWhenKnown)
{
    Company company;
    company.name = QStringLiteral("Rinora Group SH.P.K.");
    company.legalForm = QStringLiteral("SH.P.K.");
    // The legal form keeps its own part even when the name already ends with it.
    EXPECT_EQ(importedCompanyLine(company), "Rinora Group SH.P.K. · SH.P.K.");
    company.nui = QStringLiteral("811234567");
    company.city = QStringLiteral("Prishtinë");
    EXPECT_EQ(importedCompanyLine(company), "Rinora Group SH.P.K. · NUI 811234567 · SH.P.K. · Prishtinë");
}

TEST(CompanyImportTexts, TheDialogOffersTheClientListTemplate)
{
    const ImportDialogTexts texts = companyImportDialogTexts(*lookupAppL10n(QStringLiteral("sr")));
    EXPECT_EQ(texts.title, "Uvezi klijente iz Excela ili CSV-a");
    EXPECT_EQ(texts.templateName, "Klientet-shablloni");
    EXPECT_EQ(texts.templateSheet.rows.size(), 3);
    // One header row and two data rows: "Alfa" becomes a record, and the row with an empty name is
    // counted as skipped.
    const ParsedImport<Company> parsed = parseClientList(ImportedTable {{"Emri"}, {{"Alfa"}, {""}}});
    EXPECT_EQ(parsed.records.size(), 1);
    EXPECT_EQ(parsed.skipped, 1);
}

} // namespace
} // namespace merivane
