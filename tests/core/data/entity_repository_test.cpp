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

// The defaulted comparison covers all three fields, so a note with the right id but an old text or
// another company counts as different.
struct Note {
    QString id;
    QString companyId;
    QString text;
    bool operator==(const Note&) const = default;
};

// Both repositories and the seeding of the fake service use this one codec, so they agree on the
// column names.
class NoteCodec : public EntityCodec<Note> {
public:
    QString table() const override { return QStringLiteral("notes"); }
    QString id(const Note& note) const override { return note.id; }
    QString companyId(const Note& note) const override { return note.companyId; }
    Note fromRow(const Row& row) const override
    {
        // The reader is given the table name so that a CodecError can tell both table and column;
        // the unreadable column case further down checks for "notes" and "text".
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

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Note.
// A note prints as "n1/k1:first".
void PrintTo(const Note& note, std::ostream* os)
{
    *os << QString(note.id + u'/' + note.companyId + u':' + note.text).toStdString();
}

// Keeps the order of the list and leaves out the company, so {"n1", "co-a", "first"} becomes
// "n1:first".
QStringList describe(const QList<Note>& notes)
{
    QStringList out;
    for (const Note& note : notes)
        out << note.id + u':' + note.text;
    return out;
}

// The latest list a stream gave, and how it ended.
struct Latest {
    // Empty until the first delivery, which tells "nothing received yet" from "received an empty
    // list". Wait for it before dereferencing.
    std::optional<QStringList> list;
    // Counts every delivery, including a list equal to the one before; `list` alone could not show
    // such a repeat.
    int lists = 0;
    int errors = 0;
    bool done = false;
    // Declared last, so it is destroyed first and cancels the callbacks before the fields they
    // write to are gone.
    Subscription sub;

    void listenTo(const Stream<QList<Note>>& stream)
    {
        // The callbacks hold `this`, so a Latest must stay where it is once it listens: no copying
        // or moving, and no container that relocates it.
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
    // Runs the event loop while waiting and returns as soon as the predicate holds, or false after
    // 5000 ms. The result has to be asserted, or a timeout goes unnoticed.
    return QTest::qWaitFor(pred, 5000);
}

// One implementation under test: how to make it over a starting set of notes.
struct Implementation {
    const char* name;
    // Each call builds a separate store, so no test sees the notes of another.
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
                // The table and its key are set up before the rows go in. The rows are put into
                // the service directly, so the starting state does not depend on the upsert under
                // test.
                auto fake = std::make_shared<merivane::testing::FakeSupabase>();
                fake->defineTable(QStringLiteral("notes"), {"id", "company_id", "text"});
                // Keyed wider than the id, so that two companies' notes may share one.
                fake->setPrimaryKey(QStringLiteral("notes"), {"id", "company_id"});
                const NoteCodec codec;
                for (const Note& note : initial)
                    fake->putRow(QStringLiteral("notes"), codec.toRow(note));
                auto client = std::make_shared<SupabaseClient>(fake->settings());
                auto repository = std::make_shared<SupabaseEntityRepository<Note>>(client, std::make_shared<NoteCodec>());
                // Aliasing pointer: the repository owns nothing new, the holder keeps the fake alive.
                struct Holder {
                    // Members are destroyed in reverse order: the repository goes first, then the
                    // client it uses, and the service last. Keep this order.
                    std::shared_ptr<merivane::testing::FakeSupabase> fake;
                    std::shared_ptr<SupabaseClient> client;
                    std::shared_ptr<SupabaseEntityRepository<Note>> repository;
                };
                auto holder = std::make_shared<Holder>(Holder {fake, client, repository});
                // Points at the repository but counts references on the holder, so the last copy
                // to go releases all three.
                return std::shared_ptr<EntityRepository<Note>>(holder, repository.get());
            }};
}

// Runs each TEST_P body against the implementation that GetParam returns. Tests get their
// repositories through make, which is what puts them on the list for disposal.
class SharedRepositoryBehaviour : public ::testing::TestWithParam<Implementation> {
protected:
    std::shared_ptr<EntityRepository<Note>> make(const QList<Note>& initial)
    {
        auto repo = GetParam().make(initial);
        // This extra reference keeps the repository alive past the end of the test body. Its
        // Latest objects are gone by the time TearDown runs, so their subscriptions are cancelled
        // before dispose.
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

// The order of a watched list is not part of the shared behaviour, so the shared tests compare
// sorted copies. The in-memory order has its own test below.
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
    // Waits for the final content and not for a number of lists, because a debounced live query
    // may answer several writes with one list. The comparison is exact, so n5 of co-b slipping in
    // would make the wait time out.
    ASSERT_TRUE(eventually([&] { return a.list && sorted(*a.list) == QStringList({"n1:changed", "n3:third", "n4:new"}); }))
        << a.list->join(u',').toStdString();

    // delete_ takes the id alone; deleteIn is the form that also names the company.
    merivane::testing::await(repo->delete_(QStringLiteral("n3")));
    ASSERT_TRUE(eventually([&] { return a.list && sorted(*a.list) == QStringList({"n1:changed", "n4:new"}); }));
    EXPECT_EQ(a.errors, 0);
    EXPECT_FALSE(a.done);
}

TEST_P(SharedRepositoryBehaviour, WatchManyGivesTheNotesOfTheListedCompaniesOnly)
{
    auto repo = make({{"n1", "co-a", "a"}, {"n2", "co-b", "b"}, {"n3", "co-c", "c"}});
    Latest many;
    // co-a is passed twice on purpose: n1 must still appear once, so two notes are expected and
    // not three.
    many.listenTo(repo->watchMany({QStringLiteral("co-a"), QStringLiteral("co-c"), QStringLiteral("co-a")}));
    ASSERT_TRUE(eventually([&] { return many.list.has_value(); }));
    EXPECT_EQ(sorted(*many.list), (QStringList {"n1:a", "n3:c"}));

    merivane::testing::await(repo->upsert({"n4", "co-c", "c2"}));
    ASSERT_TRUE(eventually([&] { return many.list && many.list->size() == 3; }));
    EXPECT_EQ(sorted(*many.list), (QStringList {"n1:a", "n3:c", "n4:c2"}));
}

TEST_P(SharedRepositoryBehaviour, GetByIdGivesTheStoredNoteOfThatCompanyOnly)
{
    // "s1" is the id of one note in each company, the one of "k1" stored first.
    auto repo = make({{"n1", "k1", "first"}, {"n2", "k2", "second"}, {"s1", "k1", "shared a"}, {"s1", "k2", "shared b"}});
    struct Case {
        const char* company;
        const char* id;
        std::optional<Note> expected;
    };
    // The rows cover a company's own note, a note asked for under the wrong company, an unknown id
    // and an id that both companies use. For "s1", a lookup by id alone would give the k1 note for
    // both companies.
    const Case cases[] = {
        {"k1", "n1", Note {"n1", "k1", "first"}},
        {"k2", "n2", Note {"n2", "k2", "second"}},
        {"k2", "n1", std::nullopt},
        {"k1", "n2", std::nullopt},
        {"k1", "unknown", std::nullopt},
        {"k1", "", std::nullopt},
        {"", "n1", std::nullopt},
        {"k1", "s1", Note {"s1", "k1", "shared a"}},
        {"k2", "s1", Note {"s1", "k2", "shared b"}},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, for example "k2/n1".
        SCOPED_TRACE(std::string(c.company) + "/" + c.id);
        EXPECT_EQ(merivane::testing::await(repo->getById(QString::fromLatin1(c.company), QString::fromLatin1(c.id))), c.expected);
    }

    // The stored version, before any watch has heard of the write.
    merivane::testing::await(repo->upsert({"n1", "k1", "changed"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k1"), QStringLiteral("n1"))), (Note {"n1", "k1", "changed"}));
    merivane::testing::await(repo->upsert({"n9", "k2", "new"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k2"), QStringLiteral("n9"))), (Note {"n9", "k2", "new"}));
    merivane::testing::await(repo->delete_(QStringLiteral("n2")));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k2"), QStringLiteral("n2"))), std::nullopt);
    // Writing one company's note of a shared id leaves the other company's note as it was.
    merivane::testing::await(repo->upsert({"s1", "k2", "shared b2"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k1"), QStringLiteral("s1"))), (Note {"s1", "k1", "shared a"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k2"), QStringLiteral("s1"))), (Note {"s1", "k2", "shared b2"}));
    merivane::testing::await(repo->upsert({"n7", "k2", "new in k2"}));
    merivane::testing::await(repo->upsert({"n7", "k1", "new in k1"}));
    // The second upsert used the same id in k1. It had to add a note beside this one, so a store
    // keyed by id alone would now have lost "new in k2".
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k2"), QStringLiteral("n7"))), (Note {"n7", "k2", "new in k2"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k1"), QStringLiteral("n7"))), (Note {"n7", "k1", "new in k1"}));
}

TEST_P(SharedRepositoryBehaviour, DeleteInRemovesANoteOnlyFromItsOwnCompany)
{
    auto repo = make({{"n1", "k1", "mine"}, {"n2", "k1", "also mine"}, {"n3", "k2", "theirs"}, {"s1", "k1", "shared a"}, {"s1", "k2", "shared b"}});
    Latest k1;
    Latest both;
    k1.listenTo(repo->watch(QStringLiteral("k1")));
    both.listenTo(repo->watchMany({QStringLiteral("k1"), QStringLiteral("k2")}));
    // Both watches need a first list before anything is deleted, because the predicates below
    // dereference the optionals without checking them.
    ASSERT_TRUE(eventually([&] { return k1.list && both.list; }));

    // Another company's id, one that exists nowhere, then an id both companies use: only the
    // note of the given company goes. The last delete is the marker that the others were seen.
    merivane::testing::await(repo->deleteIn(QStringLiteral("k2"), QStringLiteral("n1")));
    merivane::testing::await(repo->deleteIn(QStringLiteral("k1"), QStringLiteral("nowhere")));
    merivane::testing::await(repo->deleteIn(QStringLiteral("k2"), QStringLiteral("s1")));
    // Five notes were stored and only the s1 of k2 should go, which leaves four. Had the first
    // delete wrongly taken n1, the count could pass through 4 as well, so the exact lists are
    // compared next.
    ASSERT_TRUE(eventually([&] { return both.list->size() == 4; })) << both.list->join(u',').toStdString();
    EXPECT_EQ(sorted(*both.list), (QStringList {"n1:mine", "n2:also mine", "n3:theirs", "s1:shared a"}));
    EXPECT_EQ(sorted(*k1.list), (QStringList {"n1:mine", "n2:also mine", "s1:shared a"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k1"), QStringLiteral("s1"))), (Note {"s1", "k1", "shared a"}));
    EXPECT_EQ(merivane::testing::await(repo->getById(QStringLiteral("k2"), QStringLiteral("s1"))), std::nullopt);

    merivane::testing::await(repo->deleteIn(QStringLiteral("k1"), QStringLiteral("n1")));
    // The two watches may update at different moments, so the wait covers both: k1 goes from 3
    // notes to 2, and the joint list from 4 to 3.
    ASSERT_TRUE(eventually([&] { return k1.list->size() == 2 && both.list->size() == 3; }));
    EXPECT_EQ(sorted(*k1.list), (QStringList {"n2:also mine", "s1:shared a"}));
    EXPECT_EQ(sorted(*both.list), (QStringList {"n2:also mine", "n3:theirs", "s1:shared a"}));
    EXPECT_EQ(k1.errors + both.errors, 0);
}

// Each shared test runs once per value. The generator puts "inMemory" or "hosted" into the test
// name instead of an index; googletest accepts only letters, digits and underscores there.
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
    // Compared unsorted, since the order is the point: n1 keeps its first place after being
    // replaced, and the new n3 goes to the end.
    EXPECT_EQ(*a.list, (QStringList {"n1:1b", "n2:2", "n3:3"}));
}

TEST(LocalEntityRepository, WatchManyOfNoCompaniesGivesAnEmptyListOnEveryChangeAndNeverEnds)
{
    LocalEntityRepository<Note> repo(std::make_shared<NoteCodec>(), {{"n1", "co-a", "1"}});
    Latest none;
    none.listenTo(repo.watchMany({}));
    // Drained after every step, so that each list is delivered and counted before the next change.
    merivane::testing::drainEvents();
    merivane::testing::await(repo.upsert({"n2", "co-a", "2"}));
    merivane::testing::drainEvents();
    merivane::testing::await(repo.delete_(QStringLiteral("n1")));
    merivane::testing::drainEvents();
    // One list on listening, one for the upsert and one for the delete, all of them empty.
    EXPECT_EQ(none.lists, 3);
    EXPECT_EQ(*none.list, QStringList());
    EXPECT_FALSE(none.done);
}

TEST(SupabaseEntityRepository, WatchManyOfNoCompaniesGivesOneEmptyListAndEndsWithoutAQuery)
{
    auto repo = hosted().make({});
    Latest many;
    many.listenTo(repo->watchMany({}));
    // The hosted stream ends here, while the in-memory one above stays open for the same call.
    // Code that works with either must not wait for the end.
    ASSERT_TRUE(eventually([&] { return many.done; }));
    EXPECT_EQ(many.lists, 1);
    EXPECT_EQ(many.list, QStringList {});
    // Made outside the fixture, so no TearDown disposes of it.
    repo->dispose();
}

TEST(LocalEntityRepository, DeletingNothingGivesTheWatchesNoNewList)
{
    LocalEntityRepository<Note> repo(std::make_shared<NoteCodec>(), {{"n1", "k1", "1"}});
    Latest k1;
    k1.listenTo(repo.watch(QStringLiteral("k1")));
    merivane::testing::drainEvents();
    // The starting point for the count at the end: the list given on listening.
    ASSERT_EQ(k1.lists, 1);
    // n1 exists, but in k1, so this delete matches nothing; the next one names an id that is
    // stored nowhere.
    merivane::testing::await(repo.deleteIn(QStringLiteral("k2"), QStringLiteral("n1")));
    merivane::testing::await(repo.delete_(QStringLiteral("unknown")));
    merivane::testing::drainEvents();
    // The content would be the same even if a list had been sent again, so the count is what
    // proves that none was.
    EXPECT_EQ(k1.lists, 1);
    EXPECT_EQ(*k1.list, QStringList {"n1:1"});
}

namespace {

// The hosted repository over the fake service, with the service at hand.
struct HostedNotes {
    // Held by value and declared first, so the service outlives the client and the repository that
    // talk to it.
    merivane::testing::FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseEntityRepository<Note>> repo;

    explicit HostedNotes(const QList<Note>& initial)
    {
        // No wider key is set here, unlike in hosted(), so notes for these tests should not share
        // an id between companies.
        fake.defineTable(QStringLiteral("notes"), {"id", "company_id", "text"});
        for (const Note& note : initial)
            fake.putRow(QStringLiteral("notes"), NoteCodec().toRow(note));
        client = std::make_shared<SupabaseClient>(fake.settings());
        repo = std::make_shared<SupabaseEntityRepository<Note>>(client, std::make_shared<NoteCodec>());
    }
    // Runs before any member is destroyed, so the repository is disposed of while its client and
    // the service still exist.
    ~HostedNotes() { repo->dispose(); }
};

using Query = QList<std::pair<QString, QString>>;

} // namespace

TEST(SupabaseEntityRepository, GetByIdAndDeleteInSendOneRequestFilteredOnIdAndCompany)
{
    HostedNotes hosted({{"n1", "k1", "mine"}});
    // Drops whatever was recorded during the setup, so the count below covers the one call.
    hosted.fake.clearRequests();
    merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QStringLiteral("n1")));
    ASSERT_EQ(hosted.fake.requests().size(), 1);
    const auto read = hosted.fake.requests().first();
    EXPECT_EQ(read.method, "GET");
    EXPECT_EQ(read.path, QStringLiteral("/rest/v1/notes"));
    // A list of pairs, so the order of the parameters is compared too. Both filters go to the
    // service, which means that another company's row is never fetched and then discarded here.
    EXPECT_EQ(read.query, (Query {{"select", "*"}, {"id", "eq.n1"}, {"company_id", "eq.k1"}, {"limit", "1"}}));

    hosted.fake.clearRequests();
    merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QString()));
    // An empty id is answered without asking the service.
    EXPECT_EQ(hosted.fake.requests().size(), 0);

    merivane::testing::await(hosted.repo->deleteIn(QStringLiteral("k2"), QStringLiteral("n1")));
    // A single request also shows that the repository does not look the row up first. The delete
    // is sent although k2 has no n1.
    ASSERT_EQ(hosted.fake.requests().size(), 1);
    const auto removal = hosted.fake.requests().first();
    EXPECT_EQ(removal.method, "DELETE");
    EXPECT_EQ(removal.path, QStringLiteral("/rest/v1/notes"));
    EXPECT_EQ(removal.query, (Query {{"id", "eq.n1"}, {"company_id", "eq.k2"}}));
}

TEST(SupabaseEntityRepository, DeleteInMakesTheOpenWatchFetchAgainWithoutARealtimeEvent)
{
    HostedNotes hosted({{"n1", "k1", "mine"}});
    Latest k1;
    k1.listenTo(hosted.repo->watch(QStringLiteral("k1")));
    ASSERT_TRUE(eventually([&] { return k1.list.has_value(); }));
    // Taken once the first list has arrived, so the fetch that opened the watch is already
    // included.
    const int fetches = hosted.fake.count("GET", QStringLiteral("/rest/v1/notes"));
    // Deleting in another company removes no row, so the service announces nothing.
    merivane::testing::await(hosted.repo->deleteIn(QStringLiteral("k2"), QStringLiteral("n1")));
    // Nothing in the table changed, so a higher count can only come from the repository asking
    // again after its own delete.
    ASSERT_TRUE(eventually([&] { return hosted.fake.count("GET", QStringLiteral("/rest/v1/notes")) > fetches; }));
    // The list fetched again is delivered although it equals the first one.
    EXPECT_TRUE(eventually([&] { return k1.lists >= 2; }));
    EXPECT_EQ(*k1.list, QStringList {"n1:mine"});
}

TEST(SupabaseEntityRepository, FailedReadsAndDeletesFailTheTaskAndLeaveTheRepositoryUsable)
{
    using merivane::testing::FakeReply;
    HostedNotes hosted({{"n1", "k1", "mine"}});
    struct Case {
        const char* name;
        // Run just before `act`, once per case, to arm the failure or store the bad row. Nothing
        // is undone afterwards, so later cases run with what earlier ones left behind.
        std::function<void()> prepare;
        std::function<void()> act;
        QString message;
    };
    const QString refused = QStringLiteral("the service is down");
    // The lambdas refer to `hosted` and `refused`, which have to outlive this list.
    const std::vector<Case> cases = {
        {"select refused",
         [&] { hosted.fake.failNext("GET", QStringLiteral("/rest/v1/notes"), FakeReply::queryError(500, QStringLiteral("XX000"), refused)); },
         [&] { merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QStringLiteral("n1"))); }, refused},
        {"delete refused",
         [&] { hosted.fake.failNext("DELETE", QStringLiteral("/rest/v1/notes"), FakeReply::queryError(500, QStringLiteral("XX000"), refused)); },
         [&] { merivane::testing::await(hosted.repo->deleteIn(QStringLiteral("k1"), QStringLiteral("n1"))); }, refused},
        {"unreadable column",
         [&] { hosted.fake.putRow(QStringLiteral("notes"), Row {{"id", "bad"}, {"company_id", "k1"}, {"text", 42}}); },
         [&] { merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QStringLiteral("bad"))); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        try {
            c.act();
            // Reached when `act` did not throw. It records the failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const CodecError& e) {
            // A refused request must not end up here: its case carries a message, so this check
            // would fail and print the codec's own.
            EXPECT_TRUE(c.message.isEmpty()) << e.message().toStdString();
            EXPECT_EQ(e.table(), QStringLiteral("notes"));
            EXPECT_EQ(e.column(), QStringLiteral("text"));
        } catch (const AppException& e) {
            // Compares the exact text, so the service's message has to reach the caller unchanged.
            EXPECT_EQ(e.message(), c.message);
        }
        // The next call works.
        EXPECT_EQ(merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QStringLiteral("n1"))), (Note {"n1", "k1", "mine"}));
    }
    // n1 is still there because the refused delete removed nothing. This time the delete goes
    // through, and the read after it finds no note.
    merivane::testing::await(hosted.repo->deleteIn(QStringLiteral("k1"), QStringLiteral("n1")));
    EXPECT_EQ(merivane::testing::await(hosted.repo->getById(QStringLiteral("k1"), QStringLiteral("n1"))), std::nullopt);
}
