/*
 * Drives upsertTolerant against an in-process fake of the service and checks how it copes with a
 * table that lacks some of a row's columns. The fake refuses a write holding an unknown column,
 * the function drops the column named in the refusal and posts again, and the tests read the
 * outcome from the fake's recorded requests and stored rows. Other refusals, key columns, a
 * used-up attempt limit and broken connections must end in an exception instead. Request counts
 * build up within a test, so a test with several cases clears them between cases.
 */
#include "core/supabase/supabase_client.h"
#include "core/supabase/upsert_tolerant.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace merivane {
namespace {

using testing::await;
using testing::FakeReply;
using testing::FakeSupabase;

class UpsertTolerant : public ::testing::Test {
protected:
    // The column list makes the fake strict: a write to partners holding any other column is
    // refused. Tests that need another shape define the table again.
    UpsertTolerant()
    {
        fake.defineTable(QStringLiteral("partners"),
                         {QStringLiteral("id"), QStringLiteral("company_id"), QStringLiteral("name")});
        client = std::make_shared<SupabaseClient>(fake.settings());
    }

    // Counts the POSTs since the last clearRequests, so it tells a first-time success from a
    // retry.
    int attempts() const { return fake.count("POST", QStringLiteral("/rest/v1/partners")); }

    FakeSupabase fake;
    // Declared after the fake, so this reference to the client is released before the fake is
    // destroyed.
    std::shared_ptr<SupabaseClient> client;
};

TEST_F(UpsertTolerant, LeavesOutEachMissingColumnAndStoresTheRest)
{
    const Row row = Row::parse(R"({"id":"p-1","company_id":"c-1","vat_number":"330","name":"Dardania","iban":"XK05"})");
    await(upsertTolerant(client, QStringLiteral("partners"), row));

    // The full row is refused for vat_number, the second try for iban, and the third is stored:
    // two missing columns cost two extra requests.
    EXPECT_EQ(attempts(), 3);
    EXPECT_EQ(fake.requests()[0].json(), row);
    EXPECT_EQ(fake.requests()[1].json(), Row::parse(R"({"id":"p-1","company_id":"c-1","name":"Dardania","iban":"XK05"})"));
    EXPECT_EQ(fake.rows(QStringLiteral("partners")), QList<Row> {Row::parse(R"({"id":"p-1","company_id":"c-1","name":"Dardania"})")});
    // The caller's row must keep its five fields; columns are dropped from a copy.
    EXPECT_EQ(row.size(), 5u);
}

// A Qt message handler is a plain function and cannot capture a local, so the list it fills is
// reached through this pointer.
QStringList* capturedLog = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedLog)
        capturedLog->append(message);
}

// A save that drops a field reports success; without a warning a schema lacking a column would
// lose that field on every save unnoticed. One warning per column and run, not one per row.
TEST_F(UpsertTolerant, WarnsOncePerRunOfEachColumnItLeavesOut)
{
    // No other test here uses this table or the deposit column, so a warning given earlier in the
    // run cannot use up the one expected below.
    fake.defineTable(QStringLiteral("leases"), {QStringLiteral("id"), QStringLiteral("company_id")});
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    for (const char* id : {"l-1", "l-2"})
        await(upsertTolerant(client, QStringLiteral("leases"), Row {{"id", id}, {"company_id", "c-1"}, {"deposit", 300}}));
    // The handler goes back before the pointer is cleared, and both happen before log goes out of
    // scope; otherwise a later message would be appended to a destroyed list.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    const QStringList warnings = log.filter(QStringLiteral("deposit"));
    ASSERT_EQ(warnings.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("leases")));
    EXPECT_EQ(fake.rows(QStringLiteral("leases")).size(), 2);
}

TEST_F(UpsertTolerant, RaisesWhatItCannotResolveAfterOneRequest)
{
    struct Case {
        const char* name;
        FakeReply reply;
        QString code;
    };
    // Each case breaks one condition for a retry. The first names a column absent from the row, so
    // dropping it would change nothing; the second names one the row does hold, but under another
    // code; the third has the right code and no column name; the last has neither.
    const QList<Case> cases {
        {"missing column the row does not hold",
         FakeReply::queryError(400, QStringLiteral("PGRST204"),
                               QStringLiteral("Could not find the 'notes' column of 'partners' in the schema cache")),
         QStringLiteral("PGRST204")},
        {"same message under another code",
         FakeReply::queryError(400, QStringLiteral("42703"), QStringLiteral("Could not find the 'name' column of 'partners'")),
         QStringLiteral("42703")},
        {"PGRST204 with another message",
         FakeReply::queryError(400, QStringLiteral("PGRST204"), QStringLiteral("Columns are not the same")),
         QStringLiteral("PGRST204")},
        {"unrelated refusal", FakeReply::queryError(403, QStringLiteral("42501"), QStringLiteral("permission denied")),
         QStringLiteral("42501")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearRequests();
        // The canned reply is for the next POST alone. The row fits the table, so a wrong retry
        // would be stored and end in "no error".
        fake.failNext("POST", QStringLiteral("/rest/v1/partners"), c.reply);
        try {
            await(upsertTolerant(client, QStringLiteral("partners"), Row {{"id", "p-1"}, {"name", "A"}}));
            ADD_FAILURE() << "no error";
        } catch (const PostgrestException& e) {
            EXPECT_EQ(e.code(), c.code);
        }
        EXPECT_EQ(attempts(), 1);
    }
}

// Leaving out a key column would store the row under no company (or not at all by its key).
TEST_F(UpsertTolerant, NeverLeavesOutKeyColumns)
{
    // Replaces the fixture's table with one lacking both company_id and firm_id, so each key in
    // turn is the column refused.
    fake.defineTable(QStringLiteral("partners"), {QStringLiteral("id"), QStringLiteral("name")});
    for (const char* key : {"company_id", "firm_id"}) {
        SCOPED_TRACE(key);
        fake.clearRequests();
        EXPECT_THROW(await(upsertTolerant(client, QStringLiteral("partners"), Row {{"id", "p-1"}, {key, "c-1"}})),
                     PostgrestException);
        EXPECT_EQ(attempts(), 1);
    }
    // The same rule for id: here the row consists of nothing but the missing key.
    fake.defineTable(QStringLiteral("partners"), {QStringLiteral("name")});
    fake.clearRequests();
    EXPECT_THROW(await(upsertTolerant(client, QStringLiteral("partners"), Row {{"id", "p-1"}})), PostgrestException);
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(fake.rows(QStringLiteral("partners")).isEmpty());
}

// A row that was never stored must not be reported as stored, or its callers would signal their
// lists to show a write that did not happen.
TEST_F(UpsertTolerant, RaisesTheLastErrorAfterTwelveAttempts)
{
    Row row {{"id", "p-1"}, {"company_id", "c-1"}};
    // Thirteen unknown columns are more than the limit can clear. Eleven refusals drop extra_1 to
    // extra_11, and the twelfth request fails on extra_12, whose error is raised. This relies on
    // columns being refused in the order they were added; sorted as text, the twelfth would be
    // extra_8.
    for (int i = 1; i <= 13; ++i)
        row["extra_" + std::to_string(i)] = i;
    try {
        await(upsertTolerant(client, QStringLiteral("partners"), row));
        FAIL() << "reported success for a row that was never stored";
    } catch (const PostgrestException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("PGRST204"));
        EXPECT_TRUE(e.message().contains(QLatin1String("'extra_12'")));
    }
    EXPECT_EQ(attempts(), maxUpsertAttempts);
    EXPECT_TRUE(fake.rows(QStringLiteral("partners")).isEmpty());

    // Eleven missing columns still fit: the twelfth attempt stores the row.
    Row fits {{"id", "p-2"}, {"company_id", "c-1"}};
    for (int i = 1; i <= 11; ++i)
        fits["extra_" + std::to_string(i)] = i;
    // Without this the twelve requests of the first half would be counted again.
    fake.clearRequests();
    await(upsertTolerant(client, QStringLiteral("partners"), fits));
    EXPECT_EQ(attempts(), 12);
    EXPECT_EQ(fake.rows(QStringLiteral("partners")).size(), 1);
}

TEST_F(UpsertTolerant, NetworkFailuresPassUnchanged)
{
    // The reply is held back for a second while a zero timer drops the connection on the next turn
    // of the event loop, so the request fails in flight. No refusal arrives to be examined, hence
    // the HTTP exception type rather than PostgrestException.
    fake.setDelay([this](const testing::RecordedRequest&) {
        QTimer::singleShot(0, &fake, [this]() { fake.dropConnections(); });
        return 1000;
    });
    EXPECT_THROW(await(upsertTolerant(client, QStringLiteral("partners"), Row {{"id", "p-1"}})), SupabaseHttpException);
}

} // namespace
} // namespace merivane
