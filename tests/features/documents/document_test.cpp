/*
 * Checks the rules by which a document's name, folder, size and stored row are worked out, without
 * a store or a screen. Names are followed from the raw text to the safe file name and on to the
 * path that contains it, and titles to the folder key that must not clash with a built-in one. The
 * codec tests read sparse rows to see the defaults, then write a record and read it back to see
 * that nothing is lost. A fixed clock supplies the creation time that a row leaves out, so it can
 * be compared exactly.
 */
#include "core/config/clock.h"
#include "features/documents/domain/documents_codec.h"
#include "features/documents/domain/document.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(DocumentNames, SafeFileNameFoldsDropsAndShortens)
{
    struct Case {
        const char* name;
        QString given;
        QString safe;
    };
    // The limit is 120 characters. 196 letters plus ".pdf" make 200, and the base is cut to 116 so
    // that 116 + 4 fits with the extension kept. When the extension alone is over the limit there
    // is no room to keep it, and the whole name is cut at 120. A name with no usable character
    // becomes "file".
    const Case cases[] = {
        {"letters, blanks and brackets", QStringLiteral("Faturë shitje (1).pdf"), "Fature_shitje_1.pdf"},
        {"leading dots", "..hidden.txt", "hidden.txt"},
        {"nothing left", QStringLiteral("€€€"), "file"},
        {"runs of blanks", "  a   b  ", "a_b"},
        {"capital folds", QStringLiteral("ÇELËS.PDF"), "CELES.PDF"},
        {"long with extension", QString(196, u'a') + ".pdf", QString(116, u'a') + ".pdf"},
        {"long without extension", QString(130, u'b'), QString(120, u'b')},
        {"extension longer than the limit", "a." + QString(130, u'x'), QString("a." + QString(130, u'x')).left(120)},
        {"path separators dropped", "../../etc/passwd", "etcpasswd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DocumentNames::safeFileName(c.given), c.safe);
        EXPECT_LE(DocumentNames::safeFileName(c.given).size(), 120);
    }
}

TEST(DocumentFolder, KeysFromTitles)
{
    EXPECT_EQ(DocumentFolder::keyFrom("Kontrata 2024"), "kontrata-2024");
    // "Ç" and "ë" fold to plain letters, the underscore and the double blank each become one dash,
    // and blanks at the ends leave no dash.
    EXPECT_EQ(DocumentFolder::keyFrom(QStringLiteral(" Çelësat_e  zyrës ")), "celesat-e-zyres");
    // A title with nothing usable still needs a key, and gets "dosje".
    EXPECT_EQ(DocumentFolder::keyFrom("???"), "dosje");
    // "Š" and "é" are dropped rather than folded, and the blank before the dropped "é" leaves no
    // dash at the end.
    EXPECT_EQ(DocumentFolder::keyFrom(QStringLiteral("Šef é")), "ef");
    EXPECT_EQ(DocumentFolder::keyFrom("Shitje"), "shitje");
}

TEST(DocumentFolder, BuiltInFirstThenOwnBySortAndTitleWithoutReusedKeys)
{
    // Folder 4 has the lowest sort, 99, but its key is a built-in one, so it is left out instead
    // of shown twice. Of the rest, "z" with sort 100 comes first, and the tie at 101 puts "a"
    // before "b" although "b" is given first.
    const QList<DocumentFolder> custom {{"1", "c", "b", "b", 101}, {"2", "c", "a", "a", 101}, {"3", "c", "z", "z", 100},
                                        {"4", "c", "shitje", "Shitje e dyte", 99}};
    const QList<DocumentFolder> folders = DocumentFolder::all(custom);
    QStringList keys;
    for (const DocumentFolder& f : folders)
        keys << f.key;
    EXPECT_EQ(keys, (QStringList {"tjera", "blerje", "mjete", "shitje", "shpenzime", "z-raporti", "z", "a", "b"}));
    EXPECT_TRUE(folders.first().isDefault());
    EXPECT_FALSE(folders.last().isDefault());
}

TEST(DocumentFiles, MediaTypesSizesAndPaths)
{
    // The type follows the last extension whatever its case, and a name without one falls back to
    // plain bytes.
    EXPECT_EQ(mimeOfName("SCAN.JPG"), "image/jpeg");
    EXPECT_EQ(mimeOfName("README"), "application/octet-stream");
    EXPECT_EQ(mimeOfName("a.tar.zip"), "application/zip");
    struct Size {
        qint64 bytes;
        const char* text;
    };
    // The unit is chosen before rounding: 1048575 bytes is one short of a megabyte, so it stays in
    // KB and rounds up to "1024 KB". Kilobytes are whole, so 1536 / 1024 = 1.5 reads "2 KB", while
    // 2621440 / 1048576 reads "2.5 MB" and ten megabytes drop the decimal.
    for (const Size& s : {Size {512, "512 B"}, Size {1023, "1023 B"}, Size {1024, "1 KB"}, Size {1536, "2 KB"},
                          Size {1048575, "1024 KB"}, Size {1048576, "1.0 MB"}, Size {2621440, "2.5 MB"},
                          Size {10 * 1048576, "10 MB"}, Size {1073741824, "1.0 GB"}, Size {1610612736, "1.5 GB"}}) {
        SCOPED_TRACE(s.bytes);
        EXPECT_EQ(formatFileSize(s.bytes), s.text);
    }
    EXPECT_EQ(documentPath("c1", "shitje", "d1", QStringLiteral("Faturë shitje (1).pdf")), "c1/shitje/d1-Fature_shitje_1.pdf");
    BusinessDocument document;
    document.name = "Fatura.PDF";
    EXPECT_EQ(document.extension(), "pdf");
    document.name = "README.";
    EXPECT_EQ(document.extension(), "");
}

TEST(DocumentCodecs, RowsReadWithTheirDefaults)
{
    const QDateTime readAt(QDate(2026, 3, 4), QTime(9, 30));
    const BusinessDocumentCodec codec(std::make_shared<FixedClock>(readAt));
    // The row has a null folder, a fractional size and no creation time: these read as tjera, 2048
    // with the fraction cut off, and the clock's moment.
    const BusinessDocument read =
        codec.fromRow(Row::parse(R"({"id":"d1","company_id":"c1","folder":null,"name":"a.pdf","size":2048.9})"));
    EXPECT_EQ(read.folder, "tjera");
    EXPECT_EQ(read.size, 2048);
    EXPECT_EQ(read.createdAt, readAt);
    EXPECT_EQ(read.linkedInvoiceId, std::nullopt);
    // Defaults stop at the fields a record cannot do without: a row holding just an id throws.
    EXPECT_THROW(codec.fromRow(Row::parse(R"({"id":"d1"})")), std::exception);

    BusinessDocument document = read;
    document.linkedInvoiceId = "inv-1";
    document.note = "Qiraja";
    // Given in UTC so that the text written below does not depend on the time zone of the machine.
    document.createdAt = QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(codec.fromRow(codec.toRow(document)), document);
    EXPECT_EQ(codec.toRow(document)["created_at"], "2026-01-02T10:00:00.000Z");
    // Folder, name and note are replaced, in that order; the path and the invoice link carry over.
    const BusinessDocument moved = document.copyWith(QString("blerje"), QString("b.pdf"), QString());
    EXPECT_EQ(moved.path, document.path);
    EXPECT_EQ(moved.linkedInvoiceId, document.linkedInvoiceId);
    EXPECT_EQ(moved.folder, "blerje");

    const DocumentFolderCodec folders;
    // A folder row without a sort reads as 100, below the 106 that the first folder made in the
    // app gets.
    EXPECT_EQ(folders.fromRow(Row::parse(R"({"id":"f1","company_id":"c1","key":"k","title":"K"})")).sort, 100);
    const DocumentFolder folder {"f1", "c1", "zyra-2024", "Zyra 2024", 106};
    EXPECT_EQ(folders.fromRow(folders.toRow(folder)), folder);
}
