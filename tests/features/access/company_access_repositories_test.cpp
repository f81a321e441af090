/*
 * Runs the repositories for accountant invitations and owner logins, the hosted ones against a
 * fake service and the local ones in memory. A hosted call goes through the client to the fake,
 * which answers from its tables, from a prepared function reply or from an RPC handler; the tests
 * then check the decoded result or the failure, and in places the request that was sent. The
 * answer has to be in place before the call that needs it. The local repositories need no service
 * and are checked for what they keep between calls.
 */
#include "features/access/data/accountant_invites_repository.h"
#include "features/access/data/client_access_repository.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The members are built in the order they are declared: the client takes its settings from the
// running service, and both repositories share that client. Every test gets a new fixture, so
// tables, replies and recorded bodies do not carry over.
class HostedCompanyAccessTest : public ::testing::Test {
protected:
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(service.settings());
    SupabaseAccountantInvitesRepository invites {client};
    SupabaseClientAccessRepository access {client};
    QList<Row> bodies;

    // The function answers with this reply and records what it was sent.
    void answer(const QString& function, FakeReply reply)
    {
        // The reply is copied into the handler, which is called after answer has returned. Calling
        // answer again for the same function changes the reply, while bodies keeps growing across
        // replies.
        service.setFunction(function, [this, reply](const RecordedRequest& request) {
            bodies << request.json();
            return reply;
        });
    }

    // Turns either outcome into one string, the exception's message or "succeeded", so a table of
    // cases can compare both in the same way. The task is taken by value and moved on, since it
    // can be awaited only by its owner.
    QString failureOf(QCoro::Task<> task)
    {
        try {
            await(std::move(task));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("succeeded");
    }
};

} // namespace

TEST_F(HostedCompanyAccessTest, ServerFunctionRepliesFailWithTheirErrorOrTheStatus)
{
    struct Case { const char* name; FakeReply reply; const char* outcome; };
    // An error text decides first, even beside status 200, and a null error counts as none.
    // Without a usable text a failing status is reported by its number, as the HTML page with 502
    // shows.
    const QList<Case> cases {
        {"ok", FakeReply::json(200, Row {{"ok", true}, {"error", nullptr}}), "succeeded"},
        {"error beside status 200", FakeReply::json(200, Row {{"error", "Already invited"}}), "Already invited"},
        {"no object", FakeReply {502, "<html>Bad gateway</html>", "text/html"}, "HTTP 502"},
        {"no error text", FakeReply::json(500, Row::object()), "HTTP 500"},
        {"error with a failing status", FakeReply::json(403, Row {{"error", "Not your company"}}), "Not your company"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(QStringLiteral("accountant-invite"), c.reply);
        EXPECT_EQ(failureOf(invites.invite(QStringLiteral("c1"), QStringLiteral("kontabilisti@example.com"))), c.outcome);
    }
    // The five cases sent the same invitation, so the first body stands for them all.
    EXPECT_EQ(bodies.first(), (Row {{"action", "send"}, {"company_id", "c1"}, {"email", "kontabilisti@example.com"}}));
    answer(QStringLiteral("accountant-invite"), FakeReply::json(200, Row::object()));
    // Registering goes through the same server function as inviting; the action field tells the
    // two apart.
    await(invites.register_(QStringLiteral("Blerta"), QStringLiteral("s3cret!"), QStringLiteral("tok")));
    EXPECT_EQ(bodies.last(), (Row {{"action", "register"}, {"token", "tok"}, {"name", "Blerta"}, {"password", "s3cret!"}}));
}

TEST_F(HostedCompanyAccessTest, InvitationsListInfoAndAccept)
{
    service.defineTable(QStringLiteral("company_accountants"));
    // The status serves as the id too, so the ids listed below say which statuses came through.
    for (const char* status : {"pending", "accepted", "revoked"})
        service.putRow(QStringLiteral("company_accountants"),
                       Row {{"id", status}, {"company_id", "c1"}, {"email", "a@example.com"}, {"status", status}});
    // A pending invitation of another company, which would show up in the list if the company were
    // not filtered on.
    service.putRow(QStringLiteral("company_accountants"),
                   Row {{"id", "other"}, {"company_id", "c2"}, {"email", "b@example.com"}, {"status", "pending"}});
    QStringList listed;
    for (const AccountantInvite& invite : await(invites.list(QStringLiteral("c1"))))
        listed << invite.id;
    // Sorted so that the check concerns only which invitations are listed; the order asked of the
    // server is checked on the request itself.
    listed.sort();
    EXPECT_EQ(listed, (QStringList {"accepted", "pending"})) << "revoked invitations are never listed";
    EXPECT_EQ(service.requests().last().queryValue("order"), "created_at.desc.nullslast");

    Row infoAnswer = Row::array();
    // The handler holds infoAnswer by reference, so each assignment below changes the next reply
    // without setting the handler again.
    service.setRpc(QStringLiteral("accountant_invite_info"), [&infoAnswer](const Row&) { return FakeReply::json(200, infoAnswer); });
    // An empty array means the token is unknown, which is an ordinary result and not an error.
    EXPECT_EQ(await(invites.info(QStringLiteral("nothing"))), std::nullopt);
    infoAnswer = Row::array({Row {{"company_name", "Alfa"}, {"email", "a@example.com"}, {"status", "pending"}, {"inviter", nullptr}}});
    const auto info = await(invites.info(QStringLiteral("tok")));
    ASSERT_TRUE(info.has_value());
    // The null inviter is replaced by a fixed name, and the last field, for which the reply has no
    // key, comes out false.
    EXPECT_EQ(*info, (InviteInfo {"Alfa", "a@example.com", "pending", "Merivane", false}));
    // This row lacks company_name and inviter, and it is refused with a CodecError rather than
    // read as an invitation with gaps.
    infoAnswer = Row::array({Row {{"email", "a@example.com"}, {"status", "pending"}}});
    EXPECT_THROW(await(invites.info(QStringLiteral("tok"))), CodecError);

    Row acceptAnswer = "c1";
    service.setRpc(QStringLiteral("accountant_invite_accept"), [&acceptAnswer](const Row&) { return FakeReply::json(200, acceptAnswer); });
    EXPECT_EQ(await(invites.accept(QStringLiteral("tok"))), "c1");
    // The accepted company's id must come as a JSON string; a number is refused, not converted.
    acceptAnswer = 42;
    EXPECT_THROW(await(invites.accept(QStringLiteral("tok"))), CodecError);
}

TEST_F(HostedCompanyAccessTest, OwnerLoginIsTheOwnerProfileOfTheCompany)
{
    service.defineTable(QStringLiteral("profiles"));
    // An agent of the very company asked about, so only the role can keep this profile out of the
    // answer.
    service.putRow(QStringLiteral("profiles"), Row {{"id", "u1"}, {"company_id", "c1"}, {"role", "agent"}, {"email", "agent@example.com"}});
    EXPECT_EQ(await(access.current(QStringLiteral("c1"))), std::nullopt) << "an agent is not the owner login";
    service.putRow(QStringLiteral("profiles"), Row {{"id", "u2"}, {"company_id", "c1"}, {"role", "owner"}, {"email", nullptr}});
    // An owner without an address still has a login: the result holds an empty email, which
    // differs from the nullopt for no owner at all.
    EXPECT_EQ(await(access.current(QStringLiteral("c1"))), std::optional<ClientAccess>(ClientAccess {""}));

    answer(QStringLiteral("client-access"), FakeReply::json(200, Row {{"ok", true}}));
    EXPECT_EQ(await(access.set(QStringLiteral("c1"), QStringLiteral(" Pronari@Example.com "), QStringLiteral("s3cret!"))).email,
              " Pronari@Example.com ")
        << "without an address in the reply, the one given is kept as given";
    // When the reply names an address, that one is returned in place of the address given.
    answer(QStringLiteral("client-access"), FakeReply::json(200, Row {{"email", "pronari@example.com"}}));
    EXPECT_EQ(await(access.set(QStringLiteral("c1"), QStringLiteral("Pronari@Example.com"), QStringLiteral("s3cret!"))).email,
              "pronari@example.com");
    // The request carries the address as it was typed, capitals included; the lower-case form
    // above came from the server.
    EXPECT_EQ(bodies.last(),
              (Row {{"action", "set"}, {"company_id", "c1"}, {"email", "Pronari@Example.com"}, {"password", "s3cret!"}}));
    answer(QStringLiteral("client-access"), FakeReply::json(400, Row {{"error", "No login for this company"}}));
    EXPECT_EQ(failureOf(access.remove(QStringLiteral("c1"))), "No login for this company");
    EXPECT_EQ(bodies.last(), (Row {{"action", "remove"}, {"company_id", "c1"}}));
}

TEST(LocalCompanyAccess, InvitationsAndOwnerLoginsAreKeptForTheRunInLowerCase)
{
    LocalAccountantInvitesRepository invites;
    await(invites.invite(QStringLiteral("c1"), QStringLiteral("kontabilisti@example.com")));
    // Spaces and capitals do not make a new invitation: this matches the one before it, and c1
    // lists a single entry. The same address under c2 is separate and must not appear there
    // either.
    await(invites.invite(QStringLiteral("c1"), QStringLiteral(" KONTABILISTI@example.com ")));
    await(invites.invite(QStringLiteral("c2"), QStringLiteral("kontabilisti@example.com")));
    const QList<AccountantInvite> listed = await(invites.list(QStringLiteral("c1")));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().email, "kontabilisti@example.com");
    await(invites.revoke(listed.first().id));
    EXPECT_TRUE(await(invites.list(QStringLiteral("c1"))).isEmpty());

    LocalClientAccessRepository access;
    EXPECT_EQ(await(access.current(QStringLiteral("c1"))), std::nullopt);
    // Removing a login that was never set has to pass quietly, since await would rethrow a failure
    // and end the test.
    await(access.remove(QStringLiteral("c1")));
    // Unlike the hosted repository, which sends the address as typed, the local one trims it and
    // lowers its case itself.
    EXPECT_EQ(await(access.set(QStringLiteral("c1"), QStringLiteral(" Pronari@Example.com "), QStringLiteral("x"))).email,
              "pronari@example.com");
    EXPECT_EQ(await(access.current(QStringLiteral("c1"))), std::optional<ClientAccess>(ClientAccess {"pronari@example.com"}));
}
