// The behaviour every EntityRepository shares runs against each implementation; what differs
// between them is tested per implementation below.
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;

namespace {

struct Note {
    QString id;
    QString companyId;
    QString text;
    bool operator==(const Note&) const = default;
};

class NoteCodec : public EntityCodec<Note> {
public:
    QString table() const override { return QStringLiteral("notes"); }
    QString id(const Note& note) const override { return note.id; }
    QString companyId(const Note& note) const override { return note.companyId; }
    Note fromRow(const Row& row) const override
    {
        const RowReader r(row, table());
        return Note {r.requiredText("id"), r.requiredText("company_id"), r.text("text")};
    }
    Row toRow(const Note& note) const override
    {
        Row row = Row::object();
        row["id"] = jsonOf(note.id);
        row["company_id"] = jsonOf(note.companyId);
        row["text"] = jsonOf(note.text);
        return row;
    }
};

QStringList describe(const QList<Note>& notes)
{
    QStringList out;
    for (const Note& note : notes)
        out << note.id + u':' + note.text;
    return out;
}

// The latest list a stream gave, and how it ended.
struct Latest {
    std::optional<QStringList> list;
    int lists = 0;
    int errors = 0;
    bool done = false;
    Subscription sub;

    void listenTo(const Stream<QList<Note>>& stream)
    {
        sub = stream.listen(
            [this](const QList<Note>& notes) {
                list = describe(notes);
                ++lists;
            },
            [this](std::exception_ptr) { ++errors; }, [this]() { done = true; });
    }
};

// Waits (by the clock, for live queries that debounce) until the predicate holds.
bool eventually(const std::function<bool()>& pred)
{
    return QTest::qWaitFor(pred, 5000);
}

// One implementation under test: how to make it over a starting set of notes.
struct Implementation {
    const char* name;
    std::function<std::shared_ptr<EntityRepository<Note>>(const QList<Note>& initial)> make;
};

void PrintTo(const Implementation& implementation, std::ostream* os)
{
    *os << implementation.name;
}

Implementation inMemory()
{
    return {"inMemory", [](const QList<Note>& initial) {
                return std::make_shared<LocalEntityRepository<Note>>(std::make_shared<NoteCodec>(), initial);
            }};
}

// The hosted repository over the in-process fake service, through real sockets. The service and
// the client stay alive with the repository.
Implementation hosted()
{
    return {"hosted", [](const QList<Note>& initial) -> std::shared_ptr<EntityRepository<Note>> {
                auto fake = std::make_shared<merivane::testing::FakeSupabase>();
                fake->defineTable(QStringLiteral("notes"), {"id", "company_id", "text"});
                const NoteCodec codec;
                for (const Note& note : initial)
                    fake->putRow(QStringLiteral("notes"), codec.toRow(note));
                auto client = std::make_shared<SupabaseClient>(fake->settings());
                auto repository = std::make_shared<SupabaseEntityRepository<Note>>(client, std::make_shared<NoteCodec>());
                // Aliasing pointer: the repository owns nothing new, the holder keeps the fake alive.
                struct Holder {
                    std::shared_ptr<merivane::testing::FakeSupabase> fake;
                    std::shared_ptr<SupabaseClient> client;
                    std::shared_ptr<SupabaseEntityRepository<Note>> repository;
                };
                auto holder = std::make_shared<Holder>(Holder {fake, client, repository});
                return std::shared_ptr<EntityRepository<Note>>(holder, repository.get());
            }};
}

class SharedRepositoryBehaviour : public ::testing::TestWithParam<Implementation> {
protected:
    std::shared_ptr<EntityRepository<Note>> make(const QList<Note>& initial)
    {
        auto repo = GetParam().make(initial);
        repositories_.push_back(repo);
        return repo;
    }
    void TearDown() override
    {
        for (auto& repo : repositories_)
            repo->dispose();
    }

private:
    std::vector<std::shared_ptr<EntityRepository<Note>>> repositories_;
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST_P(SharedRepositoryBehaviour, WatchFollowsOneCompanyThroughInsertReplaceAndDelete)
{
    auto repo = make({{"n1", "co-a", "first"}, {"n2", "co-b", "other"}, {"n3", "co-a", "third"}});
    Latest a;
    a.listenTo(repo->watch(QStringLiteral("co-a")));
    ASSERT_TRUE(eventually([&] { return a.list.has_value(); }));
    EXPECT_EQ(sorted(*a.list), (QStringList {"n1:first", "n3:third"}));

    merivane::testing::await(repo->upsert({"n1", "co-a", "changed"}));
    merivane::testing::await(repo->upsert({"n4", "co-a", "new"}));
    merivane::testing::await(repo->upsert({"n5", "co-b", "not mine"}));
    ASSERT_TRUE(eventually([&] { return a.list && sorted(*a.list) == QStringList({"n1:changed", "n3:third", "n4:new"}); }))
        << a.list->join(u',').toStdString();

    merivane::testing::await(repo->delete_(QStringLiteral("n3")));
    ASSERT_TRUE(eventually([&] { return a.list && sorted(*a.list) == QStringList({"n1:changed", "n4:new"}); }));
    EXPECT_EQ(a.errors, 0);
    EXPECT_FALSE(a.done);
}

TEST_P(SharedRepositoryBehaviour, WatchManyGivesTheNotesOfTheListedCompaniesOnly)
{
    auto repo = make({{"n1", "co-a", "a"}, {"n2", "co-b", "b"}, {"n3", "co-c", "c"}});
    Latest many;
    many.listenTo(repo->watchMany({QStringLiteral("co-a"), QStringLiteral("co-c"), QStringLiteral("co-a")}));
    ASSERT_TRUE(eventually([&] { return many.list.has_value(); }));
    EXPECT_EQ(sorted(*many.list), (QStringList {"n1:a", "n3:c"}));

    merivane::testing::await(repo->upsert({"n4", "co-c", "c2"}));
    ASSERT_TRUE(eventually([&] { return many.list && many.list->size() == 3; }));
    EXPECT_EQ(sorted(*many.list), (QStringList {"n1:a", "n3:c", "n4:c2"}));
}

INSTANTIATE_TEST_SUITE_P(EntityRepository, SharedRepositoryBehaviour, ::testing::Values(inMemory(), hosted()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalEntityRepository, KeepsTableOrderAndReplacesInPlace)
{
    LocalEntityRepository<Note> repo(std::make_shared<NoteCodec>(), {{"n1", "co-a", "1"}, {"n2", "co-a", "2"}});
    Latest a;
    a.listenTo(repo.watch(QStringLiteral("co-a")));
    merivane::testing::await(repo.upsert({"n3", "co-a", "3"}));
    merivane::testing::await(repo.upsert({"n1", "co-a", "1b"}));
    merivane::testing::drainEvents();
    EXPECT_EQ(*a.list, (QStringList {"n1:1b", "n2:2", "n3:3"}));
}

TEST(LocalEntityRepository, WatchManyOfNoCompaniesGivesAnEmptyListOnEveryChangeAndNeverEnds)
{
    LocalEntityRepository<Note> repo(std::make_shared<NoteCodec>(), {{"n1", "co-a", "1"}});
    Latest none;
    none.listenTo(repo.watchMany({}));
    merivane::testing::drainEvents();
    merivane::testing::await(repo.upsert({"n2", "co-a", "2"}));
    merivane::testing::drainEvents();
    merivane::testing::await(repo.delete_(QStringLiteral("n1")));
    merivane::testing::drainEvents();
    EXPECT_EQ(none.lists, 3);
    EXPECT_EQ(*none.list, QStringList());
    EXPECT_FALSE(none.done);
}

TEST(SupabaseEntityRepository, WatchManyOfNoCompaniesGivesOneEmptyListAndEndsWithoutAQuery)
{
    auto repo = hosted().make({});
    Latest many;
    many.listenTo(repo->watchMany({}));
    ASSERT_TRUE(eventually([&] { return many.done; }));
    EXPECT_EQ(many.lists, 1);
    EXPECT_EQ(many.list, QStringList {});
    repo->dispose();
}
