// What the documents page lists and counts, and the records its actions make.
#include "features/documents/domain/document_listing.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The path is put together from the folder and id given here, so id "a" in folder "shitje" gets
// "c1/shitje/a-x". The time of day is fixed at 9:00, which leaves the day in January 2026 to
// decide the order by date. Id and folder are read as Latin-1, name and note as UTF-8, so letters
// such as "ë" belong in the last two.
BusinessDocument documentOf(const char* id, const char* folder, const char* name, int day, const char* note = "")
{
    BusinessDocument document;
    document.id = QString::fromLatin1(id);
    document.companyId = QStringLiteral("c1");
    document.folder = QString::fromLatin1(folder);
    document.name = QString::fromUtf8(name);
    document.note = QString::fromUtf8(note);
    document.path = QStringLiteral("c1/%1/%2-x").arg(document.folder, document.id);
    document.createdAt = QDateTime(QDate(2026, 1, day), QTime(9, 0));
    return document;
}

// Keeps the order of the list, so comparing the ids checks the sorting as well as the selection.
QStringList idsOf(const QList<BusinessDocument>& documents)
{
    QStringList ids;
    for (const BusinessDocument& document : documents)
        ids.append(document.id);
    return ids;
}

// The days run 3, 9, 5, 1, 7, out of order on purpose for the sorting check. The folder "vjeter"
// is neither built in nor passed to the folder cards below, so document "e" stands for one whose
// folder is gone.
const QList<BusinessDocument> sample {
    documentOf("a", "shitje", "Fatura 12.pdf", 3),
    documentOf("b", "tjera", "scan.pdf", 9, "Qiraja e janarit"),
    documentOf("c", "shitje", "SCAN.JPG", 5),
    documentOf("d", "zyra-2024", "Kontrata.docx", 1),
    documentOf("e", "vjeter", "Humbur.pdf", 7),
};

} // namespace

TEST(DocumentListing, NewestFirstThenFolderAndSearchOverNameAndNote)
{
    // By day the order is 9, 7, 5, 3, 1. The searches below start from this sorted list and expect
    // their results in the same order.
    const QList<BusinessDocument> sorted = newestFirst(sample);
    EXPECT_EQ(idsOf(sorted), (QStringList {"b", "e", "c", "a", "d"}));

    struct Case {
        const char* name;
        // No value means the top level, where the folder is not filtered on, so even "e" with its
        // unknown folder is listed.
        std::optional<QString> folder;
        const char* search;
        QStringList ids;
    };
    for (const Case& c : {
             Case {"top level without a query: everything", std::nullopt, "", {"b", "e", "c", "a", "d"}},
             Case {"a folder", QStringLiteral("shitje"), "", {"c", "a"}},
             Case {"the note matches", std::nullopt, "janar", {"b"}},
             Case {"trimmed and case-blind", std::nullopt, "  SCAN ", {"b", "c"}},
             Case {"search inside a folder", QStringLiteral("shitje"), "scan", {"c"}},
             Case {"nothing matches", std::nullopt, "xyz", {}},
         }) {
        SCOPED_TRACE(c.name);
        // "janar" is found in the note of "b", "Qiraja e janarit", though its name is scan.pdf.
        // The query "  SCAN " loses its blanks and its case and matches scan.pdf and SCAN.JPG,
        // with "b" of day 9 ahead of "c" of day 5.
        EXPECT_EQ(idsOf(listedDocuments(sorted, c.folder, documentQuery(QString::fromUtf8(c.search)))), c.ids);
    }
}

TEST(DocumentListing, FolderCardsCountTheirFilesAndTheLastUploadButNotUnknownFolders)
{
    // The own folder is joined to the six built-in ones, which makes the seven cards expected
    // below.
    QList<DocumentFolder> folders = DocumentFolder::all(
        {DocumentFolder {QStringLiteral("f1"), QStringLiteral("c1"), QStringLiteral("zyra-2024"), QStringLiteral("Zyra 2024"), 106}});
    const QList<FolderSummary> cards = folderSummaries(folders, sample);
    ASSERT_EQ(cards.size(), 7);
    int counted = 0;
    for (const FolderSummary& card : cards)
        counted += card.count;
    // The five sample documents give two in shitje, one in tjera and one in zyra-2024; "e" has no
    // card to count on.
    EXPECT_EQ(counted, 4) << "the document in a folder that no longer exists counts nowhere";
    EXPECT_EQ(cards.at(3).folder.key, QStringLiteral("shitje"));
    EXPECT_EQ(cards.at(3).count, 2);
    // Shitje holds "a" of day 3 and "c" of day 5, and the later one is reported.
    EXPECT_EQ(cards.at(3).lastUpload, QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    EXPECT_EQ(cards.at(1).count, 0);
    // A folder without files has no last upload at all, rather than some default date that would
    // be shown as real.
    EXPECT_EQ(cards.at(1).lastUpload, std::nullopt);
    // Index 6 is the own folder, placed after the six built-in ones, and it holds "d".
    EXPECT_EQ(cards.at(6).count, 1);
}

TEST(DocumentListing, NewFoldersTakeAFreeKeyAndSortAfterTheFoldersShown)
{
    const QList<DocumentFolder> shown = DocumentFolder::all({});
    EXPECT_EQ(newDocumentFolder(shown, QStringLiteral("c1"), QStringLiteral("f1"), QStringLiteral("Shitje")), std::nullopt)
        << "its key is a built-in folder's";
    const std::optional<DocumentFolder> first = newDocumentFolder(shown, QStringLiteral("c1"), QStringLiteral("f1"), QStringLiteral("Zyra 2024"));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (DocumentFolder {QStringLiteral("f1"), QStringLiteral("c1"), QStringLiteral("zyra-2024"), QStringLiteral("Zyra 2024"), 106}));
    const QList<DocumentFolder> more = DocumentFolder::all({*first});
    // The title differs from "Zyra 2024", but both give the key zyra-2024, and the key is what
    // must be unique.
    EXPECT_EQ(newDocumentFolder(more, QStringLiteral("c1"), QStringLiteral("f2"), QStringLiteral("zyra_2024")), std::nullopt);
    // The sort follows the folders passed in: 106 with the six built-in ones, 107 once "Zyra 2024"
    // is among them. The result is read without a check, which holds because the key of "Banka" is
    // free.
    EXPECT_EQ(newDocumentFolder(more, QStringLiteral("c1"), QStringLiteral("f2"), QStringLiteral("Banka"))->sort, 107);
}

TEST(DocumentListing, RenamingKeepsAnEmptyNameButAlwaysStoresTheNote)
{
    const BusinessDocument document = documentOf("b", "tjera", "scan.pdf", 9, "old");
    // A name of blanks counts as no name and the old one stays, while the note is trimmed and
    // stored. The path stays too, since the bytes are found by it.
    const BusinessDocument noted = renamedDocument(document, QStringLiteral("   "), QStringLiteral(" Qiraja e janarit "));
    EXPECT_EQ(noted.name, QStringLiteral("scan.pdf"));
    EXPECT_EQ(noted.note, QStringLiteral("Qiraja e janarit"));
    EXPECT_EQ(noted.path, document.path);
    // An empty note is a real value here: it clears "old" instead of leaving it in place, unlike
    // an empty name.
    const BusinessDocument cleared = renamedDocument(document, QStringLiteral(" Qira.pdf "), QString());
    EXPECT_EQ(cleared.name, QStringLiteral("Qira.pdf"));
    EXPECT_EQ(cleared.note, QString());
}

TEST(DocumentListing, DownloadNamesLowerTheExtensionOnly)
{
    struct Case {
        const char* name;
        DownloadName expected;
    };
    // The split is at the last dot, so "arkiv.2024.ZIP" keeps "arkiv.2024" as its base. A dot with
    // nothing after it, as in "pa-fund.", is no split: the dot stays in the base and the extension
    // is empty.
    for (const Case& c : {Case {"Fatura 12.pdf", {QStringLiteral("Fatura 12"), QStringLiteral("pdf")}},
                          Case {"SCAN.JPG", {QStringLiteral("SCAN"), QStringLiteral("jpg")}},
                          Case {"README", {QStringLiteral("README"), QString()}},
                          Case {"arkiv.2024.ZIP", {QStringLiteral("arkiv.2024"), QStringLiteral("zip")}},
                          Case {"pa-fund.", {QStringLiteral("pa-fund."), QString()}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(downloadNameOf(documentOf("x", "tjera", c.name, 1)), c.expected);
    }
}
