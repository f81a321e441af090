/*
 * Checks a business lookup against two sources, an in-memory list and a faked Supabase service. A
 * test builds a repository, awaits suggest and compares the answer, mostly by the names in it and
 * their order. For the service, the RPC handler also keeps the parameters it was given, so the
 * question sent is checked as well as the answer read.
 */
#include "features/arbk/data/arbk_repository.h"
#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::FakeReply;
using merivane::testing::FakeSupabase;

namespace {
QStringList namesOf(const QList<ArbkBusiness>& entries)
{
    QStringList names;
    for (const ArbkBusiness& e : entries)
        names << e.name;
    return names;
}
} // namespace

TEST(LocalArbkRepository, MatchesNamesAnywhereAndNumbersFromTheStart)
{
    const auto demo = LocalArbkRepository::demo();
    const QString trader = QStringLiteral("Dardan Berisha B.I.");
    const QString company = QStringLiteral("Vushtrria Trade SH.P.K.");
    struct Case {
        const char* query;
        QStringList names;
    };
    // The lookup ignores case and outer blanks: "  TRADE " finds the company. One letter is too
    // short to search, and two spaces count as an empty query, not as a two-character one.
    for (const Case& c : {Case {"  TRADE ", {company}}, Case {"berisha", {trader}}, Case {"81", {trader, company}},
                          Case {"8109", {company}}, Case {"987654", {}}, Case {"b", {}}, Case {"  ", {}}}) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(namesOf(await(demo->suggest(QString::fromLatin1(c.query)))), c.names);
    }
}

TEST(LocalArbkRepository, AnswersAtMostEightEntries)
{
    QList<ArbkBusiness> entries;
    // Every name contains the query, so twelve entries match and only the limit can bring the
    // answer down to eight.
    for (int i = 0; i < 12; ++i)
        entries << ArbkBusiness {QString::number(810000000 + i), QStringLiteral("Market %1").arg(i), "SH.P.K.", "Aktiv", ""};
    LocalArbkRepository repository(entries);
    const auto found = await(repository.suggest(QStringLiteral("market")));
    // A wrong count ends the test here, because first() needs a list that is not empty.
    ASSERT_EQ(found.size(), 8);
    EXPECT_EQ(found.first().name, "Market 0");
}

TEST(SupabaseArbkRepository, AsksTheRegisterWithTheTrimmedQueryAndKeepsItsOrder)
{
    FakeSupabase service;
    Row asked;
    service.setRpc(QStringLiteral("arbk_suggest"), [&asked](const Row& params) {
        asked = params;
        return FakeReply::json(200, Row::parse(R"([
            {"nui":"811234567","name":"Zeta","trade_name":null,"kind":"B.I.","status":"Aktiv","municipality":"Prishtinë"},
            {"nui":"810987654","name":"Alfa","trade_name":"A","kind":"SH.P.K.","status":"Shuar","municipality":null}])"));
    });
    SupabaseArbkRepository repository(std::make_shared<SupabaseClient>(service.settings()));

    EXPECT_TRUE(await(repository.suggest(QStringLiteral(" z "))).isEmpty());
    EXPECT_EQ(service.count("POST", QStringLiteral("/rest/v1/rpc/arbk_suggest")), 0) << "a one-character query asks nothing";

    // The handler runs during this await and overwrites asked, which therefore holds this call's
    // parameters afterwards.
    const auto found = await(repository.suggest(QStringLiteral("  ze ")));
    EXPECT_EQ(asked, Row::parse(R"({"q":"ze","n":8})"));
    // Zeta stands before Alfa in the reply, so sorting by name on the client would show up here.
    EXPECT_EQ(namesOf(found), QStringList({"Zeta", "Alfa"}));
    EXPECT_FALSE(found[1].isActive());
}

TEST(SupabaseArbkRepository, AnAnswerOfAnotherShapeFailsTheLookup)
{
    FakeSupabase service;
    // One object where an array of rows is expected. Despite status 200 this has to throw, since
    // an empty list would read as "no such business".
    service.setRpc(QStringLiteral("arbk_suggest"), [](const Row&) { return FakeReply::json(200, Row::parse(R"({"nui":"1"})")); });
    SupabaseArbkRepository repository(std::make_shared<SupabaseClient>(service.settings()));
    EXPECT_ANY_THROW(await(repository.suggest(QStringLiteral("alfa"))));
}
