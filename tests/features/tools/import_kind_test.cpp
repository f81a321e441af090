// Recognising the files handed to the import hub, by name and by table headers.
#include "features/tools/domain/import_kind.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The table a small CSV file gives: the header row and one row of data.
ImportedTable tableOf(const char* headers)
{
    return readTable(QByteArray(headers) + "\nx;1;2;3;4;5;6\n", QStringLiteral("t.csv"));
}

} // namespace

TEST(ImportKindDetect, RecognisesEachKindByTheFirstRuleThatHolds)
{
    struct Case {
        const char* name;
        const char* headers; // nullptr: no table
        ImportKind expected;
    };
    const Case cases[] = {
        // Photos and PDFs: a sale by the words of the name, else a purchase.
        {"Fatura shitje 12.PDF", nullptr, ImportKind::salesInvoice},
        {"sale-0042.png", nullptr, ImportKind::salesInvoice},
        {"profatura.jpeg", nullptr, ImportKind::salesInvoice},
        {"Pro-Fatura 3.jpg", nullptr, ImportKind::salesInvoice},
        {"IMG_2031.JPG", nullptr, ImportKind::purchaseInvoice},
        {"skanim.pdf", "Emri;Çmimi", ImportKind::purchaseInvoice},
        // The authority's books: by name whatever the headers, or by their header row.
        {"LSH_2026_03.xlsx", "Emri;Çmimi", ImportKind::salesBook},
        {"lsh mars.csv", nullptr, ImportKind::salesBook},
        {"lbl mars.csv", "Emri;NUI", ImportKind::purchaseBook},
        {"eksport.xlsx", "Data;Numri i faturës;Emri i blerësit;NUI;Gjithsej", ImportKind::salesBook},
        {"eksport.xlsx", "Data;Nr. i faturës;Emri i shitësit;Numri fiskal;Blerjet 18%", ImportKind::purchaseBook},
        // No table and no book name: nothing to go by.
        {"stoku.xlsx", nullptr, ImportKind::unknown},
        // Headers.
        {"x.csv", "Data;Përshkrimi;Debit;Kredit;Gjendja", ImportKind::bankStatement},
        {"x.csv", "IBAN;Përshkrimi;Gross", ImportKind::bankStatement},
        {"x.csv", "Emri;Numri personal;Paga bruto", ImportKind::employees},
        {"x.csv", "Name;Gross", ImportKind::employees},
        {"x.csv", "Aseti;Data e blerjes;Kosto", ImportKind::assets},
        {"x.csv", "Asset;Useful life", ImportKind::assets},
        {"x.csv", "Emri;Çmimi", ImportKind::items},
        {"x.csv", "Artikulli;Kodi;Njësia", ImportKind::items},
        {"x.csv", "Emri;Çmimi;NUI", ImportKind::partners},
        {"x.csv", "Emri;NUI;Telefoni", ImportKind::partners},
        // Headers that match nothing: the words of the name.
        {"Stoku mars.csv", "Kolona A;Kolona B", ImportKind::items},
        {"items.txt", "Kolona A;Kolona B", ImportKind::items},
        {"pagat_mars.csv", "Kolona A;Kolona B", ImportKind::employees},
        {"asetet.csv", "Kolona A;Kolona B", ImportKind::assets},
        {"ekstrakt_janar.csv", "Kolona A;Kolona B", ImportKind::bankStatement},
        {"lista.csv", "Kolona A;Kolona B", ImportKind::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + (c.headers ? c.headers : "no table"));
        const std::optional<ImportedTable> table = c.headers ? std::optional(tableOf(c.headers)) : std::nullopt;
        EXPECT_EQ(toName(detect(QString::fromUtf8(c.name), table ? &*table : nullptr)), toName(c.expected));
    }
}

TEST(ImportKindDetect, KindsKeepTheirNamesAndTheMenuLeavesOutUnknown)
{
    const QList<ImportKind> kinds = chosenImportKinds();
    ASSERT_EQ(kinds.size(), 9);
    EXPECT_EQ(kinds.first(), ImportKind::items);
    EXPECT_EQ(kinds.last(), ImportKind::purchaseBook);
    for (ImportKind kind : kinds)
        EXPECT_EQ(importKindFromName(toName(kind)), kind);
    EXPECT_EQ(importKindFromName(QStringLiteral("spreadsheet")), ImportKind::unknown);
}

TEST(ImportKindDetect, OnlySpreadsheetAndTextNamesAreReadAsTables)
{
    for (const char* name : {"a.xlsx", "B.XLSX", "c.csv", "d.TXT"})
        EXPECT_TRUE(readsAsTable(QString::fromLatin1(name))) << name;
    for (const char* name : {"a.pdf", "b.png", "c.xls", "xlsx"})
        EXPECT_FALSE(readsAsTable(QString::fromLatin1(name))) << name;
}
