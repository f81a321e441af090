/*
 * Runs a Supabase client against an in-process fake service and checks what its table, procedure,
 * function and storage calls send, return and throw. Each test seeds or scripts the fake, starts a
 * call on the client and waits for it with `await`, which yields the result or lets the call's
 * exception through. Assertions then look at the result, at the rows or files the fake holds, or
 * at the requests it recorded. That request log grows through a test, so checks that count
 * requests clear it first or rely on nothing having been sent.
 */
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimer>
#include <QUrlQuery>

namespace merivane {
namespace {

using testing::await;
using testing::FakeReply;
using testing::FakeSupabase;

// Members are destroyed in reverse order of declaration, so the fixture lets go of its client
// before the fake service that the client's settings point to.
class SupabaseRest : public ::testing::Test {
protected:
    SupabaseRest()
    {
        fake.defineTable(QStringLiteral("invoices"), {QStringLiteral("id"), QStringLiteral("company_id"),
                                                       QStringLiteral("number"), QStringLiteral("issued_on")});
        client = std::make_shared<SupabaseClient>(fake.settings());
    }

    // Keeps the order of the rows, so a comparison with a list of ids checks sorting as well as
    // selection. Every row must hold a text id, since `get<std::string>()` throws on a null or a
    // number.
    QStringList idsOf(const QList<Row>& rows)
    {
        QStringList ids;
        for (const Row& row : rows)
            ids.append(QString::fromStdString(row["id"].get<std::string>()));
        return ids;
    }

    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
};

TEST_F(SupabaseRest, FetchFiltersOrdersAndLimitsOnTheService)
{
    // Row b has no issue date, which gives the two null placements something to show, and the
    // stored order differs from the date order.
    const Row rows = Row::parse(R"([
        {"id":"a","company_id":"c-1","number":"F-1","issued_on":"2024-03-01"},
        {"id":"b","company_id":"c-1","number":"F-2","issued_on":null},
        {"id":"c","company_id":"c-2","number":"F-3","issued_on":"2024-03-09"},
        {"id":"d","company_id":"c-1","number":"F-4","issued_on":"2024-03-05"}])");
    for (const Row& row : rows)
        fake.putRow(QStringLiteral("invoices"), row);

    struct Case {
        const char* name;
        std::function<TableQuery(TableQuery)> build;
        QStringList ids;
    };
    // The expected ids follow from the rows above. Descending dates give c (9 March), d (5 March),
    // a (1 March), then b with its null. Ascending with nulls first gives b, a, d, c, and the
    // limit of 2 keeps b and a, so the limit has to apply after the sort. An empty `in` list
    // selects no row, rather than dropping the filter and selecting everything.
    const QList<Case> cases {
        {"eq", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "c-1"); }, {"a", "b", "d"}},
        {"in", [](TableQuery q) { return q.in(QStringLiteral("id"), {"c", "d"}); }, {"c", "d"}},
        {"empty in list", [](TableQuery q) { return q.in(QStringLiteral("id"), {}); }, {}},
        {"desc nulls last",
         [](TableQuery q) { return q.order(QStringLiteral("issued_on"), {.ascending = false, .nullsFirst = false}); },
         {"c", "d", "a", "b"}},
        {"asc nulls first, limit",
         [](TableQuery q) { return q.order(QStringLiteral("issued_on"), {.ascending = true, .nullsFirst = true}).limit(2); },
         {"b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(await(c.build(client->from(QStringLiteral("invoices"))).fetch())), c.ids);
    }
}

// A stored text that holds the list syntax's own characters must not split or end the list.
TEST_F(SupabaseRest, InListValuesWithSeparatorsAndQuotesMatchExactly)
{
    // Each value carries characters that mean something in a filter list: the comma, parentheses,
    // double quotes, a backslash, and the dot and colon.
    const QList<Row> odd {"a,b", "x) or (y", "say \"hi\"", "back\\slash", "dot.colon:"};
    for (qsizetype i = 0; i < odd.size(); ++i)
        fake.putRow(QStringLiteral("invoices"), Row {{"id", odd[i]}, {"company_id", "c-1"}});
    // A sixth row whose id is only a part of "a,b". It is not in the list, so five rows are
    // expected back out of six.
    fake.putRow(QStringLiteral("invoices"), Row {{"id", "a"}, {"company_id", "c-1"}});

    const QList<Row> rows = await(client->from(QStringLiteral("invoices")).in(QStringLiteral("id"), odd).fetch());
    EXPECT_EQ(rows.size(), odd.size());
}

// The service answers at most a page of rows and refuses long request lines, as hosted gateways do:
// a read still gets every row it selects, each once, and no request is refused.
TEST_F(SupabaseRest, ListsLongerThanThePageCapAndLongInListsArriveWhole)
{
    fake.setRowCap(tablePageRows);
    // 8192 bytes is far less than the long list below needs: 1,200 ids of 36 characters are 43,200
    // characters before any separator, so that read cannot go out as a single GET.
    fake.setRequestLineLimit(8192);
    // Zero padding to twelve digits makes text order equal number order, so ids sort as their
    // numbers do.
    const auto idOf = [](int i) { return QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')); };
    // 2,500 rows, stored newest id first: a company of one short page, one of exactly a full page
    // and one of the rest.
    for (int i = 0; i < 2500; ++i) {
        // The first boundary leaves `tablePageRows - 1` rows in "short", one below a full page.
        // The second is exactly `tablePageRows` further on, so "full" fills one page to the last
        // row. Moving either boundary by one would lose the edge case.
        const char* company = i < tablePageRows - 1 ? "short" : i < 2 * tablePageRows - 1 ? "full" : "rest";
        // Ids run against the insertion order while numbers run with it: i = 0 gets id 2500 and
        // F-00000, i = 2499 gets id 1 and F-02499.
        fake.putRow(QStringLiteral("invoices"),
                    Row {{"id", idOf(2500 - i).toStdString()}, {"company_id", company},
                         {"number", QStringLiteral("F-%1").arg(i, 5, 10, QLatin1Char('0')).toStdString()}});
    }
    QList<Row> manyIds;
    for (int i = 1; i <= 1200; ++i)
        manyIds.append(idOf(i).toStdString());
    struct Case {
        const char* name;
        std::function<TableQuery(TableQuery)> build;
        int rows;
        int requests; // -1: not counted
    };
    // The request counts are exact, so a change to the page length or to the way further pages are
    // read shows up here even when the rows stay right. The id list is left uncounted; its
    // requests are checked by length instead.
    const QList<Case> cases {
        {"one short page", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "short"); }, tablePageRows - 1, 1},
        {"exactly a full page: the count says it is all", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "full"); },
         tablePageRows, 1},
        {"two and a half pages", [](TableQuery q) { return q; }, 2500, 4},
        {"a limit above the cap", [](TableQuery q) { return q.limit(1500); }, 1500, 3},
        {"a limit below the cap is one request", [](TableQuery q) { return q.limit(10); }, 10, 1},
        {"1,200 ids in one list", [&](TableQuery q) { return q.in(QStringLiteral("id"), manyIds); }, 1200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case keeps the count below to the requests of this read alone.
        fake.clearRequests();
        const QStringList ids = idsOf(await(c.build(client->from(QStringLiteral("invoices"))).fetch()));
        EXPECT_EQ(ids.size(), c.rows);
        // The size check alone would accept a row read twice in place of one that was skipped; the
        // set of distinct ids does not.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), c.rows) << "each row once";
        if (c.requests > 0) {
            EXPECT_EQ(fake.count("GET", QStringLiteral("/rest/v1/invoices")), c.requests);
        }
        for (const auto& request : fake.requests())
            EXPECT_LE(request.requestLineBytes, 8192);
    }

    // Pages follow the caller's order, then the id.
    const QList<Row> ordered = await(client->from(QStringLiteral("invoices"))
                                         .order(QStringLiteral("number"), {.ascending = false})
                                         .fetch());
    // Must stop the test on a mismatch, because `first()` and `last()` need a list that is not
    // empty.
    ASSERT_EQ(ordered.size(), 2500);
    EXPECT_EQ(ordered.first()["number"], "F-02499");
    EXPECT_EQ(ordered.last()["number"], "F-00000");
    // The caller asked for `number` only. The added id settles ties, which gives rows with equal
    // values a fixed place, so that page borders neither repeat nor skip them.
    EXPECT_EQ(fake.requests().last().queryValue(QStringLiteral("order")), "number.desc,id.asc");
}

// A project whose service answers fewer rows than the usual cap: the count the first answer carries
// says rows are left, and the list is read on in pages of the length the service gave.
TEST_F(SupabaseRest, AServiceCappedBelowTheUsualPageStillGivesTheWholeList)
{
    // With 250 rows an answer, the 600 rows of c-1 need at least three answers (250, 250, 100) and
    // the limit of 400 at least two. Taking a short first answer for the end of the list would
    // return 250 in both cases.
    fake.setRowCap(250);
    for (int i = 0; i < 620; ++i)
        fake.putRow(QStringLiteral("partners"),
                    Row {{"id", QStringLiteral("p-%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()}, {"company_id", i < 600 ? "c-1" : "c-2"}});
    struct Case {
        const char* name;
        std::function<TableQuery(TableQuery)> build;
        int rows;
    };
    // The last two cases fit in one answer: 20 rows, the ones from i = 600 to 619, and none at
    // all.
    const QList<Case> cases {
        {"a list of more than two caps", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "c-1"); }, 600},
        {"a limit above the cap", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "c-1").limit(400); }, 400},
        {"a list shorter than the cap", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "c-2"); }, 20},
        {"no row", [](TableQuery q) { return q.eq(QStringLiteral("company_id"), "none"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList ids = idsOf(await(c.build(client->from(QStringLiteral("partners"))).fetch()));
        EXPECT_EQ(ids.size(), c.rows);
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), c.rows) << "each row once";
    }
}

// Row a is inserted and then replaced through an upsert on the same id, b arrives without a number
// and gets it from the update, and c is added only to be deleted. Two rows must remain, and b
// shows that an update changes the named column and keeps `company_id`.
TEST_F(SupabaseRest, WritesReachTheTable)
{
    const QString table = QStringLiteral("invoices");
    await(client->from(table).insert(Row {{"id", "a"}, {"company_id", "c-1"}, {"number", "F-1"}}));
    await(client->from(table).upsert(Row {{"id", "a"}, {"company_id", "c-1"}, {"number", "F-1/b"}}));
    // One upsert carries two rows with different sets of columns.
    await(client->from(table).upsert(Row::array({Row {{"id", "b"}, {"company_id", "c-1"}}, Row {{"id", "c"}, {"number", "F-3"}}})));
    await(client->from(table).eq(QStringLiteral("id"), "b").update(Row {{"number", "F-2"}}));
    await(client->from(table).eq(QStringLiteral("id"), "c").delete_());

    const QList<Row> rows = fake.rows(table);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], Row::parse(R"({"id":"a","company_id":"c-1","number":"F-1/b"})"));
    EXPECT_EQ(rows[1], Row::parse(R"({"id":"b","company_id":"c-1","number":"F-2"})"));
    // The last request is the delete, and its header asks the service not to send the affected
    // rows back.
    EXPECT_EQ(fake.requests().back().header("prefer"), "return=minimal");
}

// Without a filter these calls would apply to the whole table. They throw `std::logic_error`
// before anything is sent, which the empty request log confirms.
TEST_F(SupabaseRest, UpdateAndDeleteRefuseToTouchEveryRow)
{
    EXPECT_THROW(await(client->from(QStringLiteral("invoices")).delete_()), std::logic_error);
    EXPECT_THROW(await(client->from(QStringLiteral("invoices")).update(Row {{"number", "x"}})), std::logic_error);
    EXPECT_EQ(fake.requests().size(), 0);
}

// The type of error depends on the body: a JSON refusal gives a `PostgrestException` with its
// fields filled in, while a gateway's HTML page has no such fields and gives a
// `SupabaseHttpException` with the status.
TEST_F(SupabaseRest, RefusalsBecomeTypedErrors)
{
    fake.failNext("GET", QStringLiteral("/rest/v1/invoices"),
                  FakeReply::json(400, Row {{"code", "22P02"}, {"message", "invalid input syntax for type date"},
                                            {"details", "Token \"x\" is invalid."}, {"hint", "Use ISO dates"}}));
    try {
        await(client->from(QStringLiteral("invoices")).fetch());
        // `FAIL()` returns from the test, so the second half does not run if the first read
        // wrongly succeeds.
        FAIL() << "no error";
    } catch (const PostgrestException& e) {
        EXPECT_EQ(e.httpStatus(), 400);
        EXPECT_EQ(e.code(), QStringLiteral("22P02"));
        EXPECT_EQ(e.message(), QStringLiteral("invalid input syntax for type date"));
        EXPECT_EQ(e.details(), QStringLiteral("Token \"x\" is invalid."));
        EXPECT_EQ(e.hint(), QStringLiteral("Use ISO dates"));
    }

    fake.failNext("GET", QStringLiteral("/rest/v1/invoices"), FakeReply {502, "<html>Bad gateway</html>", "text/html"});
    try {
        await(client->from(QStringLiteral("invoices")).fetch());
        FAIL() << "no error";
    } catch (const SupabaseHttpException& e) {
        EXPECT_EQ(e.httpStatus(), 502);
    }
}

TEST_F(SupabaseRest, NoAnswerIsAnErrorNeverAHang)
{
    // A request the service never answers in time.
    fake.setDelay([](const testing::RecordedRequest&) { return 5000; });
    HttpRequest slow;
    slow.path = QStringLiteral("/rest/v1/invoices");
    // A hundred times shorter than the 5000 ms delay, so the client's own timeout ends the wait.
    // The request goes straight to the transport, where the timeout can be set per request.
    slow.timeoutMs = 50;
    try {
        await(client->transport()->send(slow));
        FAIL() << "no error";
    } catch (const SupabaseHttpException& e) {
        EXPECT_TRUE(e.isTimeout());
    }

    // A connection that drops while the request waits.
    fake.setDelay([this](const testing::RecordedRequest&) {
        // The zero timer puts the drop off until control is back in the event loop, after this
        // callback has returned its delay. The answer is then held for 1000 ms, so the connection
        // goes while the request is still waiting.
        QTimer::singleShot(0, &fake, [this]() { fake.dropConnections(); });
        return 1000;
    });
    EXPECT_THROW(await(client->from(QStringLiteral("invoices")).fetch()), SupabaseHttpException);

    // Nobody listening at all.
    auto nowhere = std::make_shared<SupabaseClient>(BackendSettings {QUrl(QStringLiteral("http://127.0.0.1:1")), QStringLiteral("k")});
    EXPECT_THROW(await(nowhere->from(QStringLiteral("invoices")).fetch()), SupabaseHttpException);
}

// A token source whose refresh is scripted: it swaps in `afterRefresh` and reports success only if
// that is not empty. A failed refresh therefore also clears the current token.
class TestTokens : public AccessTokenSource {
public:
    QString token;
    QString afterRefresh;
    int refreshes = 0;
    QString accessToken() const override { return token; }
    QCoro::Task<bool> refreshAccessToken() override
    {
        ++refreshes;
        token = afterRefresh;
        co_return !afterRefresh.isEmpty();
    }
};

TEST_F(SupabaseRest, SendsTheUserTokenAndRetriesOnceAfterARefresh)
{
    auto tokens = std::make_shared<TestTokens>();
    client->setAccessTokenSource(tokens);

    await(client->from(QStringLiteral("invoices")).fetch());
    // With no user token set yet, the publishable key serves as the bearer.
    EXPECT_EQ(fake.requests().back().header("authorization"), QByteArray("Bearer ") + fake.publishableKey().toUtf8());

    tokens->token = QStringLiteral("expired-token");
    tokens->afterRefresh = QStringLiteral("fresh-token");
    fake.failNext("GET", QStringLiteral("/rest/v1/invoices"),
                  FakeReply::queryError(401, QStringLiteral("PGRST301"), QStringLiteral("JWT expired")));
    fake.clearRequests();
    await(client->from(QStringLiteral("invoices")).fetch());
    // The refused request and its single retry. The scripted 401 answers only the first, and the
    // retry has to read the token again to carry the fresh one. Stopping here on a mismatch
    // protects the indexing below.
    ASSERT_EQ(fake.requests().size(), 2);
    EXPECT_EQ(fake.requests()[0].header("authorization"), "Bearer expired-token");
    EXPECT_EQ(fake.requests()[1].header("authorization"), "Bearer fresh-token");
    EXPECT_EQ(fake.requests()[1].header("apikey"), fake.publishableKey().toUtf8());

    // A refresh that fails leaves the refusal to the caller, after one request.
    tokens->afterRefresh.clear();
    fake.failNext("GET", QStringLiteral("/rest/v1/invoices"),
                  FakeReply::queryError(401, QStringLiteral("PGRST301"), QStringLiteral("JWT expired")));
    fake.clearRequests();
    EXPECT_THROW(await(client->from(QStringLiteral("invoices")).fetch()), PostgrestException);
    EXPECT_EQ(fake.requests().size(), 1);
    // One refresh for each refused read; the first read, which was not refused, caused none.
    EXPECT_EQ(tokens->refreshes, 2);
}

TEST_F(SupabaseRest, ProceduresAndFunctionsTakeJson)
{
    // Echoes its parameter, so the result proves that the arguments arrived as JSON under their
    // own names.
    fake.setRpc(QStringLiteral("delete_company"), [](const Row& params) {
        return FakeReply::json(200, Row {{"deleted", params["p_company_id"]}});
    });
    EXPECT_EQ(await(client->rpc(QStringLiteral("delete_company"), Row {{"p_company_id", "c-1"}})),
              Row::parse(R"({"deleted":"c-1"})"));
    // A 204 answer has no body to parse, and the call gives a null `Row` instead of an error.
    fake.setRpc(QStringLiteral("nothing"), [](const Row&) { return FakeReply {204, {}, {}}; });
    EXPECT_TRUE(await(client->rpc(QStringLiteral("nothing"))).is_null());
    EXPECT_THROW(await(client->rpc(QStringLiteral("missing"))), PostgrestException);

    // Answers 200 only to the action "list" and 400 to any other, which covers both outcomes with
    // one function.
    fake.setFunction(QStringLiteral("client-access"), [](const testing::RecordedRequest& request) {
        return FakeReply::json(request.json()["action"] == "list" ? 200 : 400, Row {{"error", nullptr}});
    });
    const FunctionResponse ok = await(client->invokeFunction(QStringLiteral("client-access"), Row {{"action", "list"}}));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.json(), Row::parse(R"({"error":null})"));
    // A refusing function is an answer, not an exception: its callers read status and error.
    EXPECT_EQ(await(client->invokeFunction(QStringLiteral("client-access"), Row {{"action", "x"}})).status, 400);
}

TEST_F(SupabaseRest, StorageStoresReadsSignsAndRemovesFiles)
{
    StorageBucket bucket = client->storage(QStringLiteral("applications"));
    // The space and the non-ASCII letter make the path depend on encoding: upload, lookup,
    // download and signing must agree on the same file.
    const QString path = QStringLiteral("c-1/vendim për ATK.pdf");
    await(bucket.upload(path, "%PDF-1", {.contentType = QStringLiteral("application/pdf"), .upsert = false}));
    // The file already exists and this call does not ask to replace it, so the service's refusal
    // surfaces as an exception. The next upload sets `upsert` and succeeds.
    EXPECT_THROW(await(bucket.upload(path, "%PDF-2")), StorageException);
    await(bucket.upload(path, "%PDF-2", {.contentType = QStringLiteral("application/pdf"), .upsert = true}));
    EXPECT_EQ(fake.storedFile(QStringLiteral("applications"), path), "%PDF-2");
    EXPECT_EQ(await(bucket.download(path)), "%PDF-2");

    const QUrl signedUrl = await(bucket.createSignedUrl(path, 600));
    EXPECT_TRUE(signedUrl.toString().startsWith(fake.url().toString() + QStringLiteral("/storage/v1/object/sign/")));
    // The signed URL is taken apart because a request holds its path and query separately. The
    // path stays fully encoded, and the token is passed on as a query value.
    HttpRequest viaSignedUrl;
    viaSignedUrl.path = signedUrl.path(QUrl::FullyEncoded);
    viaSignedUrl.query = {{QStringLiteral("token"), QUrlQuery(signedUrl).queryItemValue(QStringLiteral("token"))}};
    EXPECT_EQ(await(client->transport()->send(viaSignedUrl)).body, "%PDF-2");

    await(bucket.remove({path}));
    EXPECT_FALSE(fake.hasFile(QStringLiteral("applications"), path));
    EXPECT_THROW(await(bucket.download(path)), StorageException);
}

TEST_F(SupabaseRest, StoragePathsCannotLeaveTheirBucket)
{
    StorageBucket bucket = client->storage(QStringLiteral("applications"));
    // Covers climbing out at the start and from the middle, an absolute path, an empty segment and
    // a lone dot. The empty request log at the end shows that they are refused before being sent.
    for (const char* path : {"../other/x.pdf", "c-1/../../x", "/abs.pdf", "c-1//x", "."}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(await(bucket.download(QString::fromUtf8(path))), AppException);
    }
    // Slashes stay as separators, while `?` becomes %3F and `#` becomes %23; left as they are,
    // they would start the query or the fragment and cut the file name short.
    EXPECT_EQ(encodedObjectPath(QStringLiteral("c-1/a?b#c.pdf")), QStringLiteral("c-1/a%3Fb%23c.pdf"));
    EXPECT_EQ(fake.requests().size(), 0);
}

} // namespace
} // namespace merivane
