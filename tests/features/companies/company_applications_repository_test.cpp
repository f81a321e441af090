/*
 * Runs the two application repositories through submitting, reviewing, withdrawing, watching and
 * linking to certificates. The hosted one talks through a real client to an in-process fake
 * service, so tests can inspect the stored files, the rows, the recorded requests and the notices
 * sent. Its submit works in a fixed order: upload the certificate, insert the row with the
 * resulting path, then send the notice. A failed upload ends the chain, while a failed notice is
 * tolerated. The local one is driven without a service and takes its time from a clock passed in
 * by the caller.
 */
#include "features/applications/data/company_applications_repository.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Gives the least an application needs here. certificatePath stays unset, so a path found later in
// a stored row must come from submit or from the test itself.
CompanyApplication applicationOf(const QString& id, const QString& firm)
{
    CompanyApplication a;
    a.id = id;
    a.firmId = firm;
    a.applicantId = QStringLiteral("u1");
    a.company = Row {{"name", "Alfa"}};
    return a;
}

// Members are destroyed in reverse order, so the service outlives the client and the repository
// that use it. Keep it declared first.
class HostedApplicationsTest : public ::testing::Test {
protected:
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseCompanyApplicationsRepository> repository;
    QList<Row> notices;

    void SetUp() override
    {
        service.defineTable(QStringLiteral("company_applications"));
        // The request is recorded before the error is returned. Since the reply is always 500,
        // each hosted submit or review that succeeds also shows that a failing notice is
        // swallowed.
        service.setFunction(QStringLiteral("notify-application"), [this](const RecordedRequest& request) {
            notices << request.json();
            return FakeReply::json(500, Row {{"error", "mail server down"}});
        });
        client = std::make_shared<SupabaseClient>(service.settings());
        repository = std::make_shared<SupabaseCompanyApplicationsRepository>(client);
    }
};

} // namespace

TEST_F(HostedApplicationsTest, SubmitUploadsTheCertificateUnderACleanNameThenInsertsAndNotifies)
{
    await(repository->submit(applicationOf("A", "F"), QByteArray("%PDF-1.4"), QStringLiteral("Certifikata e biznesit (1).pdf")));
    EXPECT_TRUE(service.hasFile("applications", "F/A/Certifikata_e_biznesit_1_.pdf"));
    const QList<Row> rows = service.rows(QStringLiteral("company_applications"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["certificate_path"], "F/A/Certifikata_e_biznesit_1_.pdf");
    ASSERT_EQ(notices.size(), 1) << "a failing notice does not fail the submit";
    EXPECT_EQ(notices.first(), (Row {{"id", "A"}, {"event", "submitted"}}));

    // Bytes without a name, or a name without bytes, upload nothing and keep the application's own path.
    CompanyApplication withPath = applicationOf("B", "F");
    withPath.certificatePath = QStringLiteral("earlier.pdf");
    await(repository->submit(withPath, QByteArray("%PDF"), std::nullopt));
    await(repository->submit(applicationOf("C", "F"), std::nullopt, QStringLiteral("x.pdf")));
    // Three submits have run by now and just the first had both bytes and a name, hence one
    // upload.
    EXPECT_EQ(service.count("POST", QStringLiteral("/storage/")), 1);
    EXPECT_EQ(service.rows(QStringLiteral("company_applications"))[1]["certificate_path"], "earlier.pdf");
    EXPECT_TRUE(service.rows(QStringLiteral("company_applications"))[2]["certificate_path"].is_null());
}

TEST_F(HostedApplicationsTest, AFailedUploadStopsTheSubmitBeforeTheInsert)
{
    // Only the upload is made to fail. The insert would still work, so an empty table afterwards
    // proves that submit stopped before reaching it.
    service.failNext("POST", QStringLiteral("/storage/v1/object/applications/"),
                     FakeReply::json(413, Row {{"statusCode", "413"}, {"error", "Payload too large"}, {"message", "too large"}}));
    EXPECT_ANY_THROW(await(repository->submit(applicationOf("A", "F"), QByteArray("x"), QStringLiteral("a.pdf"))));
    EXPECT_TRUE(service.rows(QStringLiteral("company_applications")).isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(HostedApplicationsTest, ReviewGivesTheCreatedCompanyAndTheLinkNeedsACertificate)
{
    QList<Row> reviews;
    // An approval answers with the new company's id as a JSON string and a rejection with JSON
    // null, which review must turn into an empty optional.
    service.setRpc(QStringLiteral("company_application_review"), [&reviews](const Row& params) {
        reviews << params;
        return FakeReply::json(200, params["p_approve"].get<bool>() ? Row("c-new") : Row());
    });
    EXPECT_EQ(await(repository->review(QStringLiteral("A"), true, QStringLiteral("ok"))), std::optional<QString>("c-new"));
    EXPECT_EQ(await(repository->review(QStringLiteral("B"), false, QStringLiteral("no certificate"))), std::nullopt);
    EXPECT_EQ(reviews.first(), (Row {{"p_id", "A"}, {"p_approve", true}, {"p_note", "ok"}}));
    // A rejection is announced as well, with the same "reviewed" event that carries no outcome.
    EXPECT_EQ(notices.last(), (Row {{"id", "B"}, {"event", "reviewed"}}));

    // Forget the review traffic, so that the empty request list below speaks for certificateUrl
    // alone.
    service.clearRequests();
    CompanyApplication without = applicationOf("A", "F");
    EXPECT_EQ(await(repository->certificateUrl(without)), std::nullopt);
    // A path that is present but empty counts as no certificate, just like an unset one.
    without.certificatePath = QString();
    EXPECT_EQ(await(repository->certificateUrl(without)), std::nullopt);
    EXPECT_TRUE(service.requests().isEmpty()) << "no certificate, no request";

    // The upload puts the file at F/A/c.pdf. The second object is built afresh, so it needs that
    // path set by hand before a link can be asked for.
    await(repository->submit(applicationOf("A", "F"), QByteArray("%PDF"), QStringLiteral("c.pdf")));
    CompanyApplication with = applicationOf("A", "F");
    with.certificatePath = QStringLiteral("F/A/c.pdf");
    const auto link = await(repository->certificateUrl(with));
    ASSERT_TRUE(link.has_value());
    EXPECT_TRUE(link->toString().contains("/object/sign/applications/F/A/c.pdf?token="));
    const RecordedRequest signing = service.requests().last();
    // The signed link expires after 600 seconds, that is ten minutes.
    EXPECT_EQ(signing.json()["expiresIn"], 600);
}

TEST_F(HostedApplicationsTest, FirmSeesItsOwnApplicationsLiveNewestFirst)
{
    // One row for each of two firms: watching F must deliver "old" and leave out "other", which
    // belongs to G.
    service.putRow(QStringLiteral("company_applications"),
                   Row {{"id", "old"}, {"firm_id", "F"}, {"company", Row::object()}, {"created_at", "2026-01-01T09:00:00Z"}});
    service.putRow(QStringLiteral("company_applications"),
                   Row {{"id", "other"}, {"firm_id", "G"}, {"company", Row::object()}, {"created_at", "2026-01-02T09:00:00Z"}});
    QList<QList<CompanyApplication>> seen;
    // The callback writes to seen by reference, so seen has to be declared before the subscription
    // and thereby outlive it.
    Subscription watching = repository->watchMine(QStringLiteral("F")).listen([&seen](const QList<CompanyApplication>& list) { seen << list; });
    // Lists arrive through the event loop, which qWaitFor keeps running. The assertion also guards
    // the seen.last() calls that follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 10000));
    ASSERT_EQ(seen.last().size(), 1);
    const RecordedRequest fetch = service.requests().last();
    // Rows without a created_at sort last instead of leading the descending list.
    EXPECT_EQ(fetch.queryValue("order"), "created_at.desc.nullslast");

    await(repository->submit(applicationOf("new", "F"), std::nullopt, std::nullopt));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.last().size() == 2; }, 10000));
    await(repository->withdraw(QStringLiteral("new")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.last().size() == 1; }, 10000));
}

TEST(LocalApplications, ReviewAndWithdrawChangeTheListAtOnce)
{
    // The fixed clock makes createdAt predictable, and gives all three applications below the same
    // time.
    LocalCompanyApplicationsRepository repository([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    QList<QList<CompanyApplication>> seen;
    Subscription watching = repository.watchMine(QStringLiteral("F")).listen([&seen](const QList<CompanyApplication>& list) { seen << list; });
    await(repository.submit(applicationOf("A", "F"), QByteArray("x"), QStringLiteral("cert.pdf")));
    await(repository.submit(applicationOf("B", "F"), std::nullopt, std::nullopt));
    await(repository.submit(applicationOf("X", "G"), std::nullopt, std::nullopt));
    // Pending events must be handled before seen is read, or it could still hold an earlier list.
    drainEvents();
    ASSERT_EQ(seen.last().size(), 2);
    // The local repository stores the plain file name as the path, without the firm and
    // application folders of the hosted one.
    EXPECT_EQ(seen.last().first().certificatePath, std::optional<QString>("cert.pdf"));
    EXPECT_EQ(seen.last().first().createdAt, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));

    EXPECT_TRUE(await(repository.review(QStringLiteral("A"), true, QStringLiteral("ok"))).has_value());
    EXPECT_EQ(await(repository.review(QStringLiteral("B"), false, QStringLiteral("no"))), std::nullopt);
    // Reviewing an unknown id yields nothing and doesn't throw, even when approving.
    EXPECT_EQ(await(repository.review(QStringLiteral("missing"), true, {})), std::nullopt);
    await(repository.withdraw(QStringLiteral("B")));
    drainEvents();
    ASSERT_EQ(seen.last().size(), 1);
    EXPECT_TRUE(seen.last().first().isApproved());
    // Withdrawing B leaves A of firm F and X of firm G. all() crosses firms, so it counts two
    // where the watched list has one.
    EXPECT_EQ(await(repository.all()).size(), 2);
    // A does have a certificate path, yet the local repository offers no link for it.
    EXPECT_EQ(await(repository.certificateUrl(seen.last().first())), std::nullopt);
}
