/*
 * Pins down how an in-memory table stores rows and how it tells its watchers about changes. Each
 * test writes through upsert or delete_ and compares the rows, or the snapshots that listeners
 * collected, as short "id=value" texts. Snapshots arrive on a later turn of the event loop, so a
 * test must call drainEvents after a step before it looks at what the watchers saw. Draining
 * between writes gives each write its own snapshot; without it they merge into one.
 */
#include "core/data/in_memory_table.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

struct Item {
    QString id;
    int value = 0;
    bool operator==(const Item&) const = default;
};

// Copies the id into the returned test, which therefore stays valid after the caller's temporary
// string is gone.
std::function<bool(const Item&)> withId(const QString& id)
{
    return [id](const Item& item) { return item.id == id; };
}

// Keeps order and duplicates, so a comparison also checks where a row stands, and a failure prints
// readable text.
QStringList describe(const QList<Item>& items)
{
    QStringList out;
    for (const Item& item : items)
        out << item.id + u'=' + QString::number(item.value);
    return out;
}

// Records what one watch delivers. The handlers hold a pointer to this object, so it must neither
// move nor die while the watch can still deliver; the tests declare it before the subscription.
struct Snapshots {
    QList<QStringList> seen;
    bool done = false;
    Subscription listenTo(const InMemoryTable<Item>& table)
    {
        return table.watch().listen([this](const QList<Item>& rows) { seen << describe(rows); }, {},
                                    [this]() { done = true; });
    }
};

} // namespace

// Works without a key function: the test passed in decides what matches. Two rows share the id "a"
// on purpose, since upsert changes only the first of them while delete_ removes both.
TEST(InMemoryTable, UpsertReplacesInPlaceOrAppendsAndDeleteRemovesEveryMatch)
{
    InMemoryTable<Item> table({{"a", 1}, {"b", 1}, {"a", 2}, {"c", 1}});

    table.upsert(withId("a"), {"a", 10});
    EXPECT_EQ(describe(table.rows()), (QStringList {"a=10", "b=1", "a=2", "c=1"})) << "only the first match is replaced";

    table.upsert(withId("d"), {"d", 1});
    EXPECT_EQ(describe(table.rows()), (QStringList {"a=10", "b=1", "a=2", "c=1", "d=1"}));

    table.delete_(withId("a"));
    EXPECT_EQ(describe(table.rows()), (QStringList {"b=1", "c=1", "d=1"}));
}

// The id index must always name the first item with an id, also after deletes shift positions.
TEST(InMemoryTable, UpsertByKeyActsLikeUpsertWithAKeyTest)
{
    InMemoryTable<Item> table({{"a", 1}, {"b", 1}, {"a", 2}}, [](const Item& item) { return item.id; });
    table.upsert({"a", 10});
    table.upsert({"c", 1});
    EXPECT_EQ(describe(table.rows()), (QStringList {"a=10", "b=1", "a=2", "c=1"}));

    // Removing "b" leaves a=10, a=2, c=1, so "c" must now be found one position earlier. The next
    // upsert by test turns the first "a" into "d", after which the key "a" has to lead to the
    // second row, a=2, which becomes a=20. An index left stale at either step would overwrite the
    // wrong row or append a duplicate.
    table.delete_(withId("b"));
    table.upsert({"c", 2});
    table.upsert(withId("a"), {"d", 1});
    table.upsert({"a", 20});
    table.upsert({"d", 2});
    EXPECT_EQ(describe(table.rows()), (QStringList {"d=2", "a=20", "c=2"}));
}

// Covers both kinds of write, since replacing a row and appending one could each reach into a list
// that was handed out earlier.
TEST(InMemoryTable, RowsIsASnapshotThatLaterWritesLeaveAlone)
{
    InMemoryTable<Item> table({{"a", 1}});
    const QList<Item> before = table.rows();
    table.upsert(withId("a"), {"a", 2});
    table.upsert(withId("b"), {"b", 1});
    EXPECT_EQ(describe(before), (QStringList {"a=1"}));
}

TEST(InMemoryTable, EachWatchStartsWithTheCurrentRowsThenGetsASnapshotAfterEachChange)
{
    InMemoryTable<Item> table({{"a", 1}});
    Snapshots first;
    auto firstSub = first.listenTo(table);
    drainEvents();
    table.upsert(withId("b"), {"b", 1});
    drainEvents();

    // Joins after "b" was added, so its first snapshot already holds both rows and it never sees
    // the state with "a" alone.
    Snapshots second;
    auto secondSub = second.listenTo(table);
    drainEvents();
    table.delete_(withId("a"));
    drainEvents();

    EXPECT_EQ(first.seen, (QList<QStringList> {{"a=1"}, {"a=1", "b=1"}, {"b=1"}}));
    EXPECT_EQ(second.seen, (QList<QStringList> {{"a=1", "b=1"}, {"b=1"}}));

    secondSub.cancel();
    table.upsert(withId("c"), {"c", 1});
    drainEvents();
    EXPECT_EQ(second.seen.size(), 2) << "a cancelled watch hears nothing more";
    EXPECT_EQ(first.seen.size(), 4);
}

// A bulk write must not queue one whole-table snapshot per row: the writes of one turn reach each
// watch as one snapshot of the rows as they then stand.
TEST(InMemoryTable, WritesOfOneTurnReachEachWatchAsOneLatestSnapshot)
{
    InMemoryTable<Item> table;
    Snapshots watcher;
    auto sub = watcher.listenTo(table);
    drainEvents();
    // The ids run from 0 to 9 over and over, so ten rows remain. The last i that ends in 0 is 990,
    // hence "0=990" in the one snapshot that follows.
    for (int i = 0; i < 1000; ++i)
        table.upsert(withId(QString::number(i % 10)), {QString::number(i % 10), i});
    EXPECT_EQ(watcher.seen.size(), 1) << "snapshots arrive on a later turn";
    drainEvents();
    ASSERT_EQ(watcher.seen.size(), 2);
    EXPECT_EQ(watcher.seen[1].first(), QStringLiteral("0=990"));
    EXPECT_EQ(watcher.seen[1].size(), 10);
}

// After dispose the rows can still be read, and a refused write throws before it changes anything.
TEST(InMemoryTable, DisposeEndsWatchesAndRefusesWritesWithoutChangingRows)
{
    InMemoryTable<Item> table({{"a", 1}});
    Snapshots watcher;
    auto sub = watcher.listenTo(table);
    drainEvents();
    table.dispose();
    drainEvents();
    EXPECT_TRUE(watcher.done);
    EXPECT_THROW(table.upsert(withId("b"), {"b", 1}), AppException);
    EXPECT_THROW(table.delete_(withId("a")), AppException);
    EXPECT_EQ(describe(table.rows()), (QStringList {"a=1"}));
}

namespace {

// A row that belongs to a group: the table below uses id as its key and company as its group.
struct Booked {
    QString id;
    QString company;
    int value = 0;
};

// Leaves the company out, as the watch that delivered a row already tells its group.
QStringList idsOf(const QList<Booked>& rows)
{
    QStringList out;
    for (const Booked& row : rows)
        out << row.id + u'=' + QString::number(row.value);
    return out;
}

} // namespace

// A group's watch hears only of writes to its own rows: an added, replaced, moved or removed row.
TEST(InMemoryTable, GroupWatchesGetTheirRowsAfterWritesToTheirGroupOnly)
{
    InMemoryTable<Booked> table({{"a", "c1", 1}, {"b", "c2", 1}, {"c", "c1", 1}}, [](const Booked& row) { return row.id; },
                                [](const Booked& row) { return row.company; });
    QList<QStringList> first;
    QList<QStringList> second;
    QList<QStringList> all;
    auto firstSub = table.watchGroup("c1").listen([&](const QList<Booked>& rows) { first << idsOf(rows); });
    auto secondSub = table.watchGroup("c2").listen([&](const QList<Booked>& rows) { second << idsOf(rows); });
    auto allSub = table.watch().listen([&](const QList<Booked>& rows) { all << idsOf(rows); });
    drainEvents();

    table.upsert({"c", "c1", 2}); // replaced in c1
    drainEvents();
    table.upsert({"d", "c2", 1}); // added to c2
    drainEvents();
    // A move concerns both groups: c1 gets a snapshot without the row and c2 one with it. The row
    // keeps its place in the table, so c2 sees a=3 ahead of b=1.
    table.upsert({"a", "c2", 3}); // moved from c1 to c2
    drainEvents();
    table.upsert([](const Booked& row) { return row.id == "b"; }, {"b", "c2", 5}); // replaced in c2 by test
    drainEvents();
    table.delete_([](const Booked& row) { return row.id == "c"; }); // removed from c1
    drainEvents();

    // Four snapshots for c1: the start, "c" replaced, "a" moved away and "c" removed. Adding "d"
    // and changing "b" brought none, and the emptied group is delivered as an empty list, not as
    // silence.
    EXPECT_EQ(first, (QList<QStringList> {{"a=1", "c=1"}, {"a=1", "c=2"}, {"c=2"}, {}}));
    EXPECT_EQ(second, (QList<QStringList> {{"b=1"}, {"b=1", "d=1"}, {"a=3", "b=1", "d=1"}, {"a=3", "b=5", "d=1"}}));
    // The starting snapshot and one for each of the five writes.
    EXPECT_EQ(all.size(), 6) << "a watch of every row hears of every write";
    EXPECT_EQ(all.last(), (QStringList {"a=3", "b=5", "d=1"}));
}
