// The document store against the fake hosted service and in memory: where files go, what an
// upload sends, the clean-up of a failed record, company-scoped deletes and opening demo files.
#include "features/documents/data/documents_repository.h"

#include "core/config/clock.h"
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The repository's clock stands still at this moment, so the creation time of an upload can be
// compared exactly.
const QDateTime uploadMoment(QDate(2026, 3, 14), QTime(10, 30), Qt::UTC);

// Id and uploader are left unset, so a test sees the repository fill them in unless it sets them
// itself. The media type is derived from the name, as "application/pdf" for a name ending in .pdf.
DocumentUpload fileOf(const char* name, const QByteArray& bytes, const char* folder = "shitje", const char* company = "c1")
{
    DocumentUpload upload;
    upload.bytes = bytes;
    upload.companyId = QString::fromLatin1(company);
    upload.folder = QString::fromLatin1(folder);
    upload.mime = mimeOfName(QString::fromUtf8(name));
    upload.name = QString::fromUtf8(name);
    upload.uploadedByName = QStringLiteral("Arta");
    return upload;
}

// Every test gets its own fake service and so starts with empty tables and no stored files. The
// name "documents" is used twice in these tests: for the table of records and for the storage
// bucket of files, which are checked separately.
class HostedDocumentsTest : public ::testing::Test {
protected:
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseDocumentsRepository> repository;

    void SetUp() override
    {
        service.defineTable(QStringLiteral("documents"));
        service.defineTable(QStringLiteral("document_folders"));
        // The client takes its settings from the fake service, which is how the repository's
        // requests end up recorded there.
        client = std::make_shared<SupabaseClient>(service.settings());
        // The last argument tells the repository who is signed in; it is asked for when an upload
        // names no uploader.
        repository = std::make_shared<SupabaseDocumentsRepository>(client, std::make_shared<FixedClock>(uploadMoment),
                                                                   [] { return std::optional<QString>(QStringLiteral("u-signed")); });
    }
    void TearDown() override { repository->dispose(); }
};

} // namespace

TEST_F(HostedDocumentsTest, UploadStoresTheFileUnderTheCompanyFolderAndIdWithoutOverwritingThenTheRow)
{
    const BusinessDocument document = await(repository->upload(fileOf("Faturë shitje (1).pdf", "%PDF-1.7")));
    // The id is made during the upload, so the expected path can only be put together from the
    // returned record. The name in the path is the safe form, while the record keeps the name as
    // the user wrote it.
    const QString path = QStringLiteral("c1/shitje/") + document.id + QStringLiteral("-Fature_shitje_1.pdf");
    EXPECT_EQ(document.path, path);
    EXPECT_EQ(document.name, QString::fromUtf8("Faturë shitje (1).pdf"));
    EXPECT_EQ(document.size, 8);
    EXPECT_EQ(document.uploadedBy, std::optional<QString>(QStringLiteral("u-signed"))) << "no uploader named: the signed-in user";
    EXPECT_EQ(document.createdAt, uploadMoment);
    EXPECT_EQ(service.storedFile(QStringLiteral("documents"), path), QByteArray("%PDF-1.7"));

    // The first request is the file, not the row: a row must not point to a file that was never
    // stored. With "x-upsert" false the storage refuses to replace a file already at that path.
    const RecordedRequest sent = service.requests().first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("cache-control"), "max-age=3600");
    EXPECT_EQ(sent.header("x-upsert"), "false");
    EXPECT_EQ(sent.header("content-type"), "application/pdf");

    const QList<Row> rows = service.rows(QStringLiteral("documents"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["path"], path.toStdString());
    EXPECT_EQ(rows.first()["folder"], "shitje");
    EXPECT_EQ(rows.first()["uploaded_by_name"], "Arta");
}

TEST_F(HostedDocumentsTest, TwoFilesOfOneNameGetTheirOwnPathsAndRenamingOrMovingKeepsThem)
{
    const BusinessDocument first = await(repository->upload(fileOf("scan.pdf", "a")));
    const BusinessDocument second = await(repository->upload(fileOf("scan.pdf", "b")));
    // The id in the path is what keeps two files called scan.pdf apart; without it the second
    // would meet the first.
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(service.storedFile(QStringLiteral("documents"), first.path), QByteArray("a"));
    EXPECT_EQ(service.storedFile(QStringLiteral("documents"), second.path), QByteArray("b"));

    // The record moves from shitje to tjera and changes its name, but its path keeps saying
    // shitje. The bytes are not moved, so a path that followed the folder would point to nothing.
    await(repository->update(first.copyWith(QStringLiteral("tjera"), QStringLiteral("Kontrata.pdf"), QStringLiteral("janar"))));
    const QList<Row> rows = service.rows(QStringLiteral("documents"));
    // Two rows are in the table, so the changed one is looked up by id and not by position.
    const auto stored = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row["id"] == first.id.toStdString(); });
    ASSERT_NE(stored, rows.end());
    EXPECT_EQ((*stored)["path"], first.path.toStdString());
    EXPECT_EQ((*stored)["folder"], "tjera");
    EXPECT_EQ((*stored)["name"], "Kontrata.pdf");
}

TEST_F(HostedDocumentsTest, AFailedRowWriteRemovesTheUploadedFileAndReportsTheWriteError)
{
    // Only the row write is made to fail. The file goes to a storage path, so it is stored first
    // and there is something to clean up.
    service.failNext("POST", QStringLiteral("/rest/v1/documents"), FakeReply::queryError(500, QStringLiteral("XX000"), QStringLiteral("disk full")));
    try {
        await(repository->upload(fileOf("Faturë shitje (1).pdf", "%PDF")));
        FAIL() << "the failed row write is reported";
    } catch (...) {
        // The caller must learn why the record was not written, so the text comes from the row
        // write and not from the clean-up that follows it.
        EXPECT_TRUE(errorMessageOf(std::current_exception()).contains(QStringLiteral("disk full")));
    }
    EXPECT_EQ(service.count("DELETE", QStringLiteral("/storage/v1/object/documents")), 1);
    const QString objects = QStringLiteral("/storage/v1/object/documents/");
    // The upload threw and returned no document, so the path is taken from the recorded request.
    // Cutting off the address prefix leaves the key under which the fake service would hold the
    // file.
    const RecordedRequest uploaded = service.requests().first();
    ASSERT_TRUE(uploaded.path.startsWith(objects));
    EXPECT_TRUE(uploaded.path.endsWith(QStringLiteral("-Fature_shitje_1.pdf")));
    EXPECT_FALSE(service.hasFile(QStringLiteral("documents"), uploaded.path.mid(objects.size())));
    EXPECT_TRUE(service.rows(QStringLiteral("documents")).isEmpty());
}

TEST_F(HostedDocumentsTest, AFailedFileUploadWritesNoRow)
{
    // The refusal hits the file, the first step, so the row must not be attempted at all; a record
    // here would name a file that does not exist.
    service.failNext("POST", QStringLiteral("/storage/v1/object/documents/"),
                     FakeReply::json(413, Row {{"statusCode", "413"}, {"error", "Payload too large"}, {"message", "too large"}}));
    EXPECT_ANY_THROW(await(repository->upload(fileOf("big.pdf", "x"))));
    EXPECT_TRUE(service.rows(QStringLiteral("documents")).isEmpty());
}

// An upload under the id its caller fixed, failed at the file, at its record, and at its record with
// the clean-up of the file failing too, then uploaded again: one file and one record, as after one
// upload that went through.
TEST_F(HostedDocumentsTest, AnUploadFailedAtAnyStepAndDoneAgainUnderItsIdStoresOneFileAndOneRecord)
{
    const QString objects = QStringLiteral("/storage/v1/object/documents/");
    const QString rest = QStringLiteral("/rest/v1/documents");
    struct Case {
        const char* name;
        // Method and path of the requests to fail. Each is failed once, for the first try, which
        // leaves the second try free to go through.
        QList<std::pair<QByteArray, QString>> failing;
    };
    const Case cases[] = {
        {"the file", {{"POST", objects}}},
        {"the record", {{"POST", rest}}},
        {"the record and the clean-up", {{"POST", rest}, {"DELETE", QStringLiteral("/storage/v1/object/documents")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so each takes its own id from its name, such as
        // "doc-the-record", and cannot be confused with what an earlier case stored.
        const QString id = QStringLiteral("doc-") + QString::fromLatin1(c.name).replace(u' ', u'-');
        DocumentUpload upload = fileOf("Kontrata.pdf", "%PDF-1.7");
        // The id is fixed by the caller, so both tries aim at the same path and the same record.
        // With a new id per try, a repeat would add a second file.
        upload.id = id;
        for (const auto& [method, path] : c.failing)
            service.failNext(method, path, FakeReply::json(503, Row {{"message", "upstream connect error"}}));
        EXPECT_ANY_THROW(await(repository->upload(upload)));
        // In the third case the file of the first try could not be removed and still occupies its
        // path. The repeat has to finish all the same, although an upload does not normally
        // overwrite.
        const BusinessDocument document = await(repository->upload(upload));
        EXPECT_EQ(document.id, id);
        EXPECT_EQ(service.storedFile(QStringLiteral("documents"), document.path), QByteArray("%PDF-1.7"));
        // Counted by id, because the table also holds the records of the cases before.
        int records = 0;
        for (const Row& row : service.rows(QStringLiteral("documents")))
            records += row["id"] == id.toStdString() ? 1 : 0;
        EXPECT_EQ(records, 1);
    }
}

TEST_F(HostedDocumentsTest, DeletesFilterOnTheCompanyAndRemoveTheFile)
{
    const BusinessDocument own = await(repository->upload(fileOf("a.pdf", "a")));
    // The id is that of the stored document, but the company and path are another's, so only the
    // company filter can keep the row from being deleted.
    BusinessDocument foreign = own;
    foreign.companyId = QStringLiteral("c2");
    foreign.path = QStringLiteral("c2/shitje/x-a.pdf");
    await(repository->delete_(foreign));
    EXPECT_EQ(service.rows(QStringLiteral("documents")).size(), 1) << "another company's id leaves the row";
    EXPECT_TRUE(service.hasFile(QStringLiteral("documents"), own.path));
    // The row delete is followed by one more request, so it is found second from the end.
    const RecordedRequest deleting = service.requests().at(service.requests().size() - 2);
    EXPECT_EQ(deleting.method, "DELETE");
    // The filter travels with the request as "eq.c2", which means the service itself does the
    // matching, not a check made beforehand.
    EXPECT_EQ(deleting.queryValue(QStringLiteral("company_id")), "eq.c2");

    await(repository->delete_(own));
    EXPECT_TRUE(service.rows(QStringLiteral("documents")).isEmpty());
    EXPECT_FALSE(service.hasFile(QStringLiteral("documents"), own.path));

    await(repository->addFolder(DocumentFolder {QStringLiteral("f1"), QStringLiteral("c1"), QStringLiteral("zyra"), QStringLiteral("Zyra"), 106}));
    // The same folder id under company c2 removes nothing; the delete after it differs in the
    // company alone and does remove the row.
    await(repository->deleteFolder(DocumentFolder {QStringLiteral("f1"), QStringLiteral("c2"), QStringLiteral("zyra"), QStringLiteral("Zyra"), 106}));
    EXPECT_EQ(service.rows(QStringLiteral("document_folders")).size(), 1);
    await(repository->deleteFolder(DocumentFolder {QStringLiteral("f1"), QStringLiteral("c1"), QStringLiteral("zyra"), QStringLiteral("Zyra"), 106}));
    EXPECT_TRUE(service.rows(QStringLiteral("document_folders")).isEmpty());
}

TEST_F(HostedDocumentsTest, OpensThroughASignedAddressForAnHourAndNeverReachesAnotherCompanysFiles)
{
    const BusinessDocument document = await(repository->upload(fileOf("a.pdf", "%PDF")));
    const QUrl address = await(repository->openUrl(document));
    EXPECT_TRUE(address.toString().contains(QStringLiteral("/object/sign/documents/c1/shitje/")));
    // Given in seconds: 3600 is the hour for which the address works.
    EXPECT_EQ(service.requests().last().json()["expiresIn"], 3600);
    EXPECT_EQ(await(repository->download(document)), QByteArray("%PDF"));

    // The record still says company c1 while its path lies under c2, and that mismatch is what
    // gets refused.
    BusinessDocument elsewhere = document;
    elsewhere.path = QStringLiteral("c2/shitje/secret.pdf");
    // Emptied so that the last check proves both calls failed before any request was sent, and not
    // by an answer from the service.
    service.clearRequests();
    EXPECT_ANY_THROW(await(repository->download(elsewhere)));
    EXPECT_ANY_THROW(await(repository->openUrl(elsewhere)));
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST(LocalDocuments, HoldTheBytesByPathAndOpenThemFromAFileInTheTemporaryFolder)
{
    QTemporaryDir temporary;
    // The second argument is the folder in which opened files are written; the temporary directory
    // removes it at the end.
    LocalDocumentsRepository repository(std::make_shared<FixedClock>(uploadMoment), temporary.path());
    DocumentUpload upload = fileOf("Faturë 1.pdf", "%PDF-demo");
    upload.uploadedBy = QStringLiteral("u1");
    const BusinessDocument document = await(repository.upload(upload));
    EXPECT_EQ(document.uploadedBy, std::optional<QString>(QStringLiteral("u1")));
    EXPECT_EQ(await(repository.download(document)), QByteArray("%PDF-demo"));

    const QUrl address = await(repository.openUrl(document));
    ASSERT_TRUE(address.isLocalFile());
    EXPECT_TRUE(address.toLocalFile().startsWith(temporary.path() + u'/'));
    // The opened file carries the safe name without the id before it, so the program that shows it
    // displays a readable title.
    EXPECT_TRUE(address.toLocalFile().endsWith(QStringLiteral("/Fature_1.pdf")));
    QFile file(address.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-demo"));

    BusinessDocument foreign = document;
    foreign.companyId = QStringLiteral("c2");
    await(repository.delete_(foreign));
    // The path is the real one here and just the company differs, so a delete by path alone would
    // have removed the file.
    EXPECT_TRUE(repository.holdsFile(document.path)) << "another company's id removes nothing";
    await(repository.delete_(document));
    EXPECT_FALSE(repository.holdsFile(document.path));
    // Asking for bytes that are gone gives an empty array here and no error, unlike the hosted
    // store's refusal of a foreign path.
    EXPECT_EQ(await(repository.download(document)), QByteArray());
    repository.dispose();
}
