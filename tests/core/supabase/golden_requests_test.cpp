// Our client's requests compared with those the service's official JavaScript client sends for the
// same operations (recorded by tools/supabase_golden/capture.sh into tests/support/fixtures).
#include "core/data/supabase_entity_repository.h"
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QUrlQuery>

namespace merivane {
namespace {

using testing::await;
using testing::FakeSupabase;
using testing::RecordedRequest;

// A null Row stands for a file that could not be opened, while text that is not JSON throws from
// parse.
Row goldenFixture()
{
    QFile file(QStringLiteral(MERIVANE_TEST_FIXTURES_DIR "/supabase_golden_requests.json"));
    if (!file.open(QIODevice::ReadOnly))
        return Row();
    return Row::parse(file.readAll().toStdString());
}

// Returns the first request with this name, so names have to be unique in the fixture. An unknown
// name gives a null Row, which expectSameRequest reports as a failure.
Row goldenRequest(const Row& fixture, const std::string& name)
{
    for (const Row& request : fixture["requests"])
        if (request["name"] == name)
            return request;
    return Row();
}

// A header missing from the recording becomes an empty array. Compared with ours, that demands
// that we do not send it with a value either.
QByteArray headerOf(const Row& golden, const char* name)
{
    const Row headers = golden["headers"];
    return headers.contains(name) ? QByteArray::fromStdString(headers[name].get<std::string>()) : QByteArray();
}

// Preferences are a comma-separated set; ours may say more (return=minimal) but never less.
QSet<QByteArray> preferencesOf(const QByteArray& header)
{
    QSet<QByteArray> out;
    // Splitting an empty header still gives one empty part; skipping it makes the result an empty
    // set, which any header of ours satisfies.
    for (const QByteArray& part : header.split(','))
        if (!part.trimmed().isEmpty())
            out.insert(part.trimmed());
    return out;
}

// Drops parameters such as a charset: "application/json;charset=UTF-8" and "application/json" both
// give "application/json".
QByteArray mediaTypeOf(const QByteArray& contentType)
{
    return contentType.split(';').value(0).trimmed();
}

class GoldenRequests : public ::testing::Test {
protected:
    GoldenRequests()
        : fixture(goldenFixture())
    {
        // The fake and the client take the recorded key, so the apikey and authorization headers
        // can be compared literally, without placeholders.
        const QString key = QString::fromStdString(fixture.value("key", ""));
        fake.setPublishableKey(key);
        // The tables, the procedure and the function that the operations below address, so that
        // the fake has an answer for them.
        for (const char* table : {"invoices", "companies", "partners"})
            fake.defineTable(QString::fromLatin1(table));
        fake.setRpc(QStringLiteral("delete_company"), [](const Row&) { return testing::FakeReply::json(200, Row()); });
        fake.setFunction(QStringLiteral("client-access"),
                         [](const RecordedRequest&) { return testing::FakeReply::json(200, Row::object()); });
        client = std::make_shared<SupabaseClient>(BackendSettings {fake.url(), key});
    }

    // Compares strictly where the service would notice a difference and loosely for the content
    // type and preferences. Call it straight after the operation, since lastRequest gives whatever
    // was sent last. A missing name ends this helper, not the calling test.
    void expectSameRequest(const std::string& name, const RecordedRequest& ours)
    {
        SCOPED_TRACE(name);
        const Row golden = goldenRequest(fixture, name);
        ASSERT_FALSE(golden.is_null()) << "no recorded request named " << name;
        EXPECT_EQ(ours.method, QByteArray::fromStdString(golden["method"]));
        EXPECT_EQ(ours.path, QString::fromStdString(golden["path"]));
        // A list of pairs and not a map, so the order of parameters and repeated names count in
        // the comparison.
        QList<std::pair<QString, QString>> query;
        for (const Row& pair : golden["query"])
            query.append({QString::fromStdString(pair[0]), QString::fromStdString(pair[1])});
        EXPECT_EQ(ours.query, query);
        for (const char* header : {"apikey", "authorization", "accept-profile", "content-profile", "cache-control", "x-upsert"})
            EXPECT_EQ(ours.header(header), headerOf(golden, header)) << header;
        EXPECT_EQ(mediaTypeOf(ours.header("content-type")), mediaTypeOf(headerOf(golden, "content-type")));
        const auto goldenPreferences = preferencesOf(headerOf(golden, "prefer"));
        // QSet::contains with a set asks for a superset: a recorded {a} accepts our {a,
        // return=minimal}, but a recorded {a, b} refuses it.
        EXPECT_TRUE(preferencesOf(ours.header("prefer")).contains(goldenPreferences)) << ours.header("prefer").toStdString();
        // The recorded type picks the comparison: a string is matched byte for byte, null means
        // nothing was sent, and the rest is compared as JSON values.
        const Row body = golden["body"];
        if (body.is_string())
            EXPECT_EQ(ours.body, QByteArray::fromStdString(body.get<std::string>()));
        else if (body.is_null())
            EXPECT_TRUE(ours.body.isEmpty());
        else
            EXPECT_EQ(ours.json(), body);
    }

    // Needs at least one recorded request, as back() on an empty list is undefined.
    RecordedRequest lastRequest() const { return fake.requests().back(); }

    Row fixture;
    // Declared before the client, so the client is destroyed first, while the service it talks to
    // still exists.
    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
};

TEST_F(GoldenRequests, TableRequestsMatchTheOfficialClient)
{
    ASSERT_FALSE(fixture.is_null()) << "fixture missing";
    // "issued, paid" is one value that contains a comma. It has to be quoted inside the in list,
    // or the service would read it as two values.
    await(client->from(QStringLiteral("invoices"))
              .select()
              .eq(QStringLiteral("company_id"), "c-1")
              .in(QStringLiteral("status"), {"draft", "issued, paid"})
              .order(QStringLiteral("date"), {.ascending = false, .nullsFirst = false})
              .limit(50)
              .fetch());
    expectSameRequest("select eq in order limit", lastRequest());

    await(client->from(QStringLiteral("companies")).select(QStringLiteral("id, name")).order(QStringLiteral("name")).fetch());
    expectSameRequest("select columns", lastRequest());

    await(client->from(QStringLiteral("partners")).insert(Row::parse(R"({"id":"p-1","company_id":"c-1","name":"Dardania"})")));
    expectSameRequest("insert", lastRequest());

    // The row mixes a fraction, a nested list and a null, all of which must arrive as such;
    // leaving out the null would be a different request.
    await(client->from(QStringLiteral("invoices"))
              .upsert(Row::parse(R"({"id":"i-1","company_id":"c-1","gross":12.5,"lines":[{"qty":2}],"note":null})")));
    expectSameRequest("upsert merge minimal", lastRequest());

    // The filter is set before update, which sends the request. Without it the change would
    // address the whole table.
    await(client->from(QStringLiteral("invoices")).eq(QStringLiteral("id"), "i-1").update(Row {{"status", "paid"}}));
    expectSameRequest("update", lastRequest());

    await(client->from(QStringLiteral("invoices")).eq(QStringLiteral("id"), "i-1").delete_());
    expectSameRequest("delete", lastRequest());

    await(client->rpc(QStringLiteral("delete_company"), Row {{"p_id", "c-1"}}));
    expectSameRequest("rpc", lastRequest());
}

// Only what the repository's reads by id and company-scoped deletes need of an invoice.
struct InvoiceKey {
    QString id;
    QString companyId;
};

class InvoiceKeyCodec : public EntityCodec<InvoiceKey> {
public:
    QString table() const override { return QStringLiteral("invoices"); }
    QString id(const InvoiceKey& invoice) const override { return invoice.id; }
    QString companyId(const InvoiceKey& invoice) const override { return invoice.companyId; }
    // Both columns are read as required text, so a row lacking one is not turned into a key with
    // an empty field.
    InvoiceKey fromRow(const Row& row) const override
    {
        const RowReader r(row, table());
        return InvoiceKey {r.requiredText("id"), r.requiredText("company_id")};
    }
    Row toRow(const InvoiceKey& invoice) const override { return Row {{"id", invoice.id.toStdString()}, {"company_id", invoice.companyId.toStdString()}}; }
};

TEST_F(GoldenRequests, RepositoryReadsByIdAndDeletesInACompanyMatchTheOfficialClient)
{
    ASSERT_FALSE(fixture.is_null()) << "fixture missing";
    SupabaseEntityRepository<InvoiceKey> invoices(client, std::make_shared<InvoiceKeyCodec>());
    // The result does not matter here, only the request: id and company must both be in the query,
    // as recorded.
    await(invoices.getById(QStringLiteral("c-1"), QStringLiteral("i-1")));
    expectSameRequest("select by id in company", lastRequest());
    await(invoices.deleteIn(QStringLiteral("c-1"), QStringLiteral("i-1")));
    expectSameRequest("delete in company", lastRequest());
    invoices.dispose();
}

TEST_F(GoldenRequests, FunctionAndStorageRequestsMatchTheOfficialClient)
{
    ASSERT_FALSE(fixture.is_null()) << "fixture missing";
    await(client->invokeFunction(QStringLiteral("client-access"), Row {{"action", "list"}}));
    expectSameRequest("function invoke", lastRequest());

    StorageBucket bucket = client->storage(QStringLiteral("applications"));
    const QString path = QStringLiteral("c-1/vendim.pdf");
    // The options are chosen to show in headers: the cache time in cache-control and the overwrite
    // flag in x-upsert, both compared above.
    await(bucket.upload(path, "%PDF-1.4", {.contentType = QStringLiteral("application/pdf"), .cacheControlSeconds = 3600, .upsert = true}));
    expectSameRequest("storage upload", lastRequest());
    // The calls follow the life of the object: uploaded first, then downloaded and signed, and
    // removed last.
    await(bucket.download(path));
    expectSameRequest("storage download", lastRequest());
    await(bucket.createSignedUrl(path, 600));
    expectSameRequest("storage signed url", lastRequest());
    await(bucket.remove({path}));
    expectSameRequest("storage remove", lastRequest());
}

TEST_F(GoldenRequests, RealtimeJoinMatchesTheOfficialClient)
{
    ASSERT_FALSE(fixture.is_null()) << "fixture missing";
    const Row golden = goldenRequest(fixture, "realtime join");
    ASSERT_FALSE(golden.is_null());
    const Row goldenJoin = golden["body"]; // [join_ref, ref, topic, event, payload]
    // Takes the prefix off because the client adds it itself; the full topic is compared further
    // down.
    const QString name = QString::fromStdString(goldenJoin[2].get<std::string>()).mid(QStringLiteral("realtime:").size());

    auto channel = client->channel(name);
    // Both listeners are registered before subscribe(), since the join message carries them. They
    // are compared as an array, so their order must be the recorded one.
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("invoices"), QStringLiteral("company_id=eq.c-1")},
                               [](const PostgresChange&) {});
    channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("journal_entries"), QString()},
                               [](const PostgresChange&) {});
    channel->subscribe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.realtimeMessages().isEmpty(); }, 5000));

    const QUrl url = fake.realtimeUrlOfLastConnection();
    EXPECT_EQ(url.path(), QString::fromStdString(golden["path"]));
    const QUrlQuery query(url);
    // Parameters are looked up by name, so their order is free and an extra one of ours does not
    // fail.
    for (const Row& pair : golden["query"])
        EXPECT_EQ(query.queryItemValue(QString::fromStdString(pair[0]), QUrl::FullyDecoded), QString::fromStdString(pair[1]));
    const Row ours = fake.realtimeMessages().front();
    EXPECT_EQ(ours[2], goldenJoin[2]);
    EXPECT_EQ(ours[3], goldenJoin[3]);
    EXPECT_EQ(ours[0], ours[1]) << "a join's own ref is its join ref";
    // The configuration is compared on its own, and the token in the same payload is checked
    // against the key below.
    EXPECT_EQ(ours[4]["config"], goldenJoin[4]["config"]);
    EXPECT_EQ(ours[4]["access_token"], fixture["key"]) << "signed out, the publishable key stands in for the token";

    await(client->removeChannel(channel));
    // removeChannel is awaited first, so that the last message received is the leave and not the
    // join.
    const Row leave = fake.realtimeMessages().back();
    const Row goldenLeave = goldenRequest(fixture, "realtime leave")["body"];
    EXPECT_EQ(leave[3], goldenLeave[3]);
    EXPECT_EQ(leave[2], goldenLeave[2]);
    EXPECT_EQ(leave[0], ours[0]) << "a leave names the join it ends";
    EXPECT_EQ(leave[4], goldenLeave[4]);
}

} // namespace
} // namespace merivane
