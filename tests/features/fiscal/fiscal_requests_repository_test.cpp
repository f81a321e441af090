#include "features/fiscal/data/fiscal_requests_repository.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

FiscalRequest requestOf(const QString& id, const QString& companyId, const QString& kind = QStringLiteral("unit"))
{
    FiscalRequest request;
    request.id = id;
    request.companyId = companyId;
    request.kind = kind;
    request.details = Row {{"requested_by_email", "o@alfa.com"}};
    return request;
}

QStringList requestIdsOf(const QList<FiscalRequest>& requests)
{
    QStringList ids;
    for (const FiscalRequest& request : requests)
        ids << request.id;
    return ids;
}

class HostedFiscalRequestsTest : public ::testing::Test {
protected:
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseFiscalRequestsRepository> repository;
    QList<Row> notices;
    bool notifierReachable = true;

    void SetUp() override
    {
        service.defineTable(QStringLiteral("fiscal_requests"));
        service.setFunction(QStringLiteral("notify-application"), [this](const RecordedRequest& request) {
            notices << request.json();
            return notifierReachable ? FakeReply::json(200, Row {{"ok", true}}) : FakeReply::json(503, Row {{"error", "down"}});
        });
        client = std::make_shared<SupabaseClient>(service.settings());
        repository = std::make_shared<SupabaseFiscalRequestsRepository>(client);
    }

    void put(const QString& id, const QString& companyId, const char* status, const char* createdAt)
    {
        Row row {{"id", id.toStdString()}, {"company_id", companyId.toStdString()}, {"kind", "unit"}, {"status", status},
                 {"details", Row::object()}, {"note", ""}};
        row["created_at"] = createdAt ? Row(createdAt) : Row();
        service.putRow(QStringLiteral("fiscal_requests"), row);
    }
};

} // namespace

TEST_F(HostedFiscalRequestsTest, TheCompanySeesItsRequestsNewestFirstAndItsWithdrawalAtOnce)
{
    put("old", "c1", "rejected", "2026-01-01T09:00:00Z");
    put("undated", "c1", "pending", nullptr);
    put("new", "c1", "pending", "2026-02-01T09:00:00Z");
    put("theirs", "c2", "pending", "2026-03-01T09:00:00Z");
    QList<QList<FiscalRequest>> seen;
    Subscription watching = repository->watch(QStringLiteral("c1")).listen([&seen](const QList<FiscalRequest>& list) { seen << list; });
    ASSERT_TRUE(runEventsUntil([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(requestIdsOf(seen.last()), (QStringList {"new", "old", "undated"}));
    EXPECT_EQ(service.requests().last().queryValue("order"), "created_at.desc.nullslast");

    const qsizetype before = seen.size();
    await(repository->withdraw(requestOf("new", "c1")));
    ASSERT_TRUE(runEventsUntil([&] { return seen.size() > before && seen.last().size() == 2; }));
    EXPECT_EQ(requestIdsOf(seen.last()), (QStringList {"old", "undated"}));

    // A change by someone else, of any company, makes the list read again (once the channel has
    // joined: no one hears of a change made before).
    ASSERT_TRUE(runEventsUntil([&] { return service.listensTo(QStringLiteral("fiscal_requests")); }));
    put("later", "c1", "pending", "2026-04-01T09:00:00Z");
    ASSERT_TRUE(runEventsUntil([&] { return seen.last().size() == 3; }));
    EXPECT_EQ(seen.last().first().id, "later");
}

// The delete is scoped to the request's own company and to a pending request, whatever id the
// caller passes.
TEST_F(HostedFiscalRequestsTest, WithdrawingDeletesOnlyAPendingRequestOfItsOwnCompany)
{
    put("approved", "c1", "approved", "2026-01-01T09:00:00Z");
    put("theirs", "c2", "pending", "2026-01-01T09:00:00Z");
    await(repository->withdraw(requestOf("approved", "c1")));
    await(repository->withdraw(requestOf("theirs", "c1")));
    EXPECT_EQ(service.rows(QStringLiteral("fiscal_requests")).size(), 2);
    const RecordedRequest deleted = service.requests().last();
    EXPECT_EQ(deleted.method, "DELETE");
    EXPECT_EQ(deleted.queryValue("id"), "eq.theirs");
    EXPECT_EQ(deleted.queryValue("company_id"), "eq.c1");
    EXPECT_EQ(deleted.queryValue("status"), "eq.pending");
    EXPECT_TRUE(notices.isEmpty()) << "a withdrawal notifies nobody";
}

TEST_F(HostedFiscalRequestsTest, SubmitInsertsTheRowAndCompletesWhileTheNotifierIsDown)
{
    notifierReachable = false;
    FiscalRequest request = requestOf("r1", "c1", QStringLiteral("pos"));
    await(repository->submit(request));
    ASSERT_EQ(service.rows(QStringLiteral("fiscal_requests")).size(), 1);
    EXPECT_EQ(service.rows(QStringLiteral("fiscal_requests")).first()["kind"], "pos");
    ASSERT_TRUE(runEventsUntil([&] { return notices.size() == 1; }));
    EXPECT_EQ(notices.first().dump(), R"({"id":"r1","event":"submitted","table":"fiscal_requests"})");

    // Unreachable altogether: the submit still completes.
    service.setFunction(QStringLiteral("notify-application"), [this](const RecordedRequest&) {
        service.dropConnections();
        return FakeReply::json(200, Row::object());
    });
    EXPECT_NO_THROW(await(repository->submit(requestOf("r2", "c1"))));
    EXPECT_EQ(service.rows(QStringLiteral("fiscal_requests")).size(), 2);
}

TEST_F(HostedFiscalRequestsTest, ReviewCallsTheProcedureThenNotifiesAndTheStaffListIsRead)
{
    QList<Row> reviews;
    service.setRpc(QStringLiteral("fiscal_request_review"), [&reviews](const Row& params) {
        reviews << params;
        return FakeReply::json(204, Row());
    });
    service.setRpc(QStringLiteral("fiscal_requests_list"), [](const Row&) {
        return FakeReply::json(200, Row::array({Row {{"id", "r1"}, {"company_id", "c1"}, {"kind", "pos"}, {"company_name", "Alfa"}, {"has_device", true}},
                                                Row {{"id", "r2"}, {"company_id", "c2"}, {"kind", "unit"}}}));
    });
    await(repository->review(QStringLiteral("r1"), true, QStringLiteral("FK-7"), QStringLiteral("në rregull")));
    ASSERT_EQ(reviews.size(), 1);
    EXPECT_EQ(reviews.first().dump(), R"({"p_id":"r1","p_approve":true,"p_note":"në rregull","p_fiscalization_code":"FK-7"})");
    ASSERT_TRUE(runEventsUntil([&] { return notices.size() == 1; }));
    EXPECT_EQ(notices.first().dump(), R"({"id":"r1","event":"reviewed","table":"fiscal_requests"})");

    const QList<FiscalRequest> all = await(repository->all());
    EXPECT_EQ(requestIdsOf(all), (QStringList {"r1", "r2"}));
    EXPECT_EQ(all.first().companyName, "Alfa");
    EXPECT_TRUE(all.first().hasDevice);

    service.setRpc(QStringLiteral("fiscal_requests_list"), [](const Row&) { return FakeReply::json(200, Row::array({"r1"})); });
    EXPECT_THROW(await(repository->all()), CodecError);
}

TEST(LocalFiscalRequests, OldestFirstWithReviewsAndScopedWithdrawals)
{
    LocalFiscalRequestsRepository repository;
    QList<QList<FiscalRequest>> seen;
    Subscription watching = repository.watch(QStringLiteral("c1")).listen([&seen](const QList<FiscalRequest>& list) { seen << list; });
    await(repository.submit(requestOf("a", "c1")));
    await(repository.submit(requestOf("b", "c1", QStringLiteral("pos"))));
    await(repository.submit(requestOf("x", "c2")));
    drainEvents();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(requestIdsOf(seen.last()), (QStringList {"a", "b"}));

    await(repository.review(QStringLiteral("a"), true, QStringLiteral("FK-1"), QStringLiteral("ok")));
    EXPECT_NO_THROW(await(repository.review(QStringLiteral("gone"), true, {}, {})));
    await(repository.withdraw(requestOf("a", "c1"))); // approved: stays
    await(repository.withdraw(requestOf("x", "c1"))); // another company's: stays
    await(repository.withdraw(requestOf("b", "c1")));
    drainEvents();
    ASSERT_EQ(seen.last().size(), 1);
    EXPECT_TRUE(seen.last().first().isApproved());
    EXPECT_EQ(seen.last().first().reviewNote, "ok");
    EXPECT_EQ(seen.last().first().details, (Row {{"requested_by_email", "o@alfa.com"}}));
    EXPECT_EQ(requestIdsOf(await(repository.all())), (QStringList {"a", "x"}));
}
