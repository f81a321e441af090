/*
 * Checks the requests that the hosted audit repository sends to a FakeSupabase and how it reads
 * the answers. A test fills audit_log or scripts the audit_verify call, awaits the repository and
 * then compares the entries or the last request. Paging is tested against a cap on the rows of one
 * answer, and the last test covers the local repository, which needs no service.
 */
#include "features/audit/data/audit_repository.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

class HostedAuditTest : public ::testing::Test {
protected:
    FakeSupabase service;
    // The order of the members matters: the client takes its settings from the service, and the
    // repository takes the client.
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(service.settings());
    SupabaseAuditRepository audit {client};

    // The parameters come as a list of pairs and not as a map, so a comparison also fixes their
    // order and notices extra ones.
    QList<std::pair<QString, QString>> lastQuery() const { return service.requests().last().query; }
};

} // namespace

TEST_F(HostedAuditTest, ListSendsOneQueryWithTheFiltersOrderAndLimit)
{
    service.defineTable(QStringLiteral("audit_log"));
    // Given in UTC, so the text in the query does not depend on the zone of the machine.
    const QDateTime since(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC);
    await(audit.list(QStringLiteral("k4"), since, QStringLiteral("payslips")));
    ASSERT_EQ(service.count("GET", "/rest/v1/audit_log"), 1);
    EXPECT_EQ(lastQuery(), (QList<std::pair<QString, QString>> {
                               {"select", "*"},
                               {"company_id", "eq.k4"},
                               {"at", "gte.2026-04-01T00:00:00.000Z"},
                               {"table_name", "eq.payslips"},
                               {"order", "id.desc.nullslast"},
                               {"limit", "300"},
                           }));
    // A filter that is not given leaves its parameter out of the query entirely.
    await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt));
    EXPECT_EQ(lastQuery(), (QList<std::pair<QString, QString>> {
                               {"select", "*"}, {"company_id", "eq.k4"}, {"order", "id.desc.nullslast"}, {"limit", "300"}}));
}

TEST_F(HostedAuditTest, ListReadsEveryRowOrFailsNamingTheColumn)
{
    service.defineTable(QStringLiteral("audit_log"));
    service.putRow(QStringLiteral("audit_log"), Row {{"id", 2}, {"company_id", "k4"}, {"action", "insert"},
                                                     {"at", "2026-04-02T10:00:00.5+00:00"}, {"before", nullptr},
                                                     {"after", Row {{"number", "F-1"}}}});
    // Has a higher id than the entry of k4, so it would come first if the company filter were
    // missing.
    service.putRow(QStringLiteral("audit_log"), Row {{"id", 3}, {"company_id", "other"}, {"at", "2026-04-02T10:00:00Z"}});
    const QList<AuditEntry> entries = await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().isInsert());

    // One unreadable row fails the whole list, although entry 2 could still be read. The caller
    // gets an error instead of a log with a silent gap.
    service.putRow(QStringLiteral("audit_log"), Row {{"id", 4}, {"company_id", "k4"}, {"at", "not a time"}});
    try {
        await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt));
        ADD_FAILURE() << "a bad row was read";
    } catch (const CodecError& e) {
        EXPECT_EQ(e.table(), "audit_log");
        EXPECT_EQ(e.column(), "at");
    }
}

// A service that answers at most 1,000 rows: a page older than the last shown entry follows it
// without a gap, the count covers the span, and a read without a limit holds every entry.
TEST_F(HostedAuditTest, PagesFollowTheIdAndTheCountAndTheWholeSpanCoverEveryEntry)
{
    service.defineTable(QStringLiteral("audit_log"));
    service.setRowCap(1000);
    // With 1350 entries and a cap of 1000, the whole span cannot arrive in one answer.
    for (int id = 1; id <= 1350; ++id)
        service.putRow(QStringLiteral("audit_log"), Row {{"id", id}, {"company_id", "k4"}, {"table_name", "invoices"},
                                                         {"action", "insert"}, {"at", "2026-04-02T10:00:00Z"}});
    // Another company's entry with the highest id: it would head the first page and raise the
    // count to 1351 if it were let in.
    service.putRow(QStringLiteral("audit_log"), Row {{"id", 5000}, {"company_id", "other"}, {"at", "2026-04-02T10:00:00Z"}});

    const QList<AuditEntry> first = await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt));
    ASSERT_EQ(first.size(), auditPageSize);
    EXPECT_EQ(first.first().id, 1350);
    // The last id shown is passed on and is itself excluded. The first page runs from 1350 to
    // 1051, so the next asks for ids below 1051 and starts at 1050.
    const QList<AuditEntry> older = await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt, auditPageSize, first.last().id));
    ASSERT_EQ(older.size(), auditPageSize);
    EXPECT_EQ(older.first().id, first.last().id - 1);
    EXPECT_EQ(service.requests().last().queryValue(QStringLiteral("id")), "lt.1051");

    // Above the cap, so counting the rows of a single answer would give too few.
    EXPECT_EQ(await(audit.count(QStringLiteral("k4"), std::nullopt, std::nullopt)), 1350);
    EXPECT_EQ(await(audit.count(QStringLiteral("k4"), std::nullopt, QStringLiteral("payslips"))), 0);
    // A limit of 0 stands for no limit, and the repository has to gather the span from more than
    // one answer.
    const QList<AuditEntry> all = await(audit.list(QStringLiteral("k4"), std::nullopt, std::nullopt, 0));
    ASSERT_EQ(all.size(), 1350);
    EXPECT_EQ(all.first().id, 1350);
    EXPECT_EQ(all.last().id, 1);
}

TEST_F(HostedAuditTest, VerifyReadsTheFirstRowAndFailsWithoutOne)
{
    Row answer;
    Row sent;
    // The handler refers to the two locals, so setting answer again changes the next reply without
    // a new registration, and sent keeps the parameters of the latest call.
    service.setRpc(QStringLiteral("audit_verify"), [&answer, &sent](const Row& params) {
        sent = params;
        return FakeReply::json(200, answer);
    });
    answer = Row::parse(R"([{"ok": true, "checked": 40, "broken_id": null}])");
    EXPECT_EQ(await(audit.verify(QStringLiteral("k4"))), (AuditVerification {true, 40, std::nullopt}));
    EXPECT_EQ(sent, (Row {{"p_company", "k4"}}));
    answer = Row::parse(R"([{"ok": false, "checked": 17, "broken_id": 17}])");
    EXPECT_EQ(await(audit.verify(QStringLiteral("k4"))), (AuditVerification {false, 17, 17}));
    // A text is not accepted as true, so this answer reads as not intact, and a null number of
    // checked entries reads as 0.
    answer = Row::parse(R"([{"ok": "yes", "checked": null, "broken_id": null}])");
    EXPECT_EQ(await(audit.verify(QStringLiteral("k4"))), (AuditVerification {false, 0, std::nullopt}));
    // An answer without a row is an error and not a result, so it cannot be taken for a verified
    // log.
    answer = Row::array();
    EXPECT_THROW(await(audit.verify(QStringLiteral("k4"))), CodecError);
}

TEST(LocalAudit, TheDemoBackendKeepsNoLog)
{
    LocalAuditRepository audit;
    EXPECT_TRUE(await(audit.list(QStringLiteral("k4"), QDateTime::currentDateTime(), QStringLiteral("invoices"))).isEmpty());
    // With no log there is nothing to check, which counts as intact with 0 entries.
    EXPECT_EQ(await(audit.verify(QStringLiteral("k4"))), (AuditVerification {true, 0, std::nullopt}));
}
