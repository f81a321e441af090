#include "core/data/supabase_entity_repository.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

using testing::FakeSupabase;
using testing::runEventsUntil;

struct Note {
    QString id;
    QString companyId;
    int pages = 0;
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
        return Note {r.requiredText("id"), r.requiredText("company_id"), r.integer("pages")};
    }
    Row toRow(const Note& note) const override
    {
        return Row {{"id", note.id.toStdString()}, {"company_id", note.companyId.toStdString()}, {"pages", note.pages}};
    }
};

// A row the codec cannot read (damaged by hand, written by a newer version) must reach the screen
// as an error naming the column, without ending the watch: once the row is mended, the next fetch
// brings the list back.
TEST(HostedRows, AnUnreadableRowIsAnErrorOfThatFetchAndTheWatchRecoversOnTheNext)
{
    FakeSupabase service;
    service.defineTable(QStringLiteral("notes"));
    service.putRow(QStringLiteral("notes"), Row {{"id", "n-1"}, {"company_id", "c-1"}, {"pages", 3}});
    service.putRow(QStringLiteral("notes"), Row {{"id", "n-2"}, {"company_id", "c-1"}, {"pages", 1e19}});
    auto client = std::make_shared<SupabaseClient>(service.settings());
    SupabaseEntityRepository<Note> notes(client, std::make_shared<NoteCodec>());

    QList<int> lists;
    QStringList errors;
    bool done = false;
    Subscription watching = notes.watch(QStringLiteral("c-1")).listen(
        [&lists](const QList<Note>& list) { lists.append(list.size()); },
        [&errors](const std::exception_ptr& error) { errors.append(errorMessageOf(error)); }, [&done] { done = true; });
    ASSERT_TRUE(runEventsUntil([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_TRUE(errors.first().contains(QStringLiteral("notes.pages"))) << errors.first().toStdString();

    // The mended row is announced only to a channel that has joined by then.
    ASSERT_TRUE(runEventsUntil([&] { return service.listensTo(QStringLiteral("notes")); }));
    service.putRow(QStringLiteral("notes"), Row {{"id", "n-2"}, {"company_id", "c-1"}, {"pages", 2}});
    ASSERT_TRUE(runEventsUntil([&] { return !lists.isEmpty(); }));
    EXPECT_EQ(lists, QList<int> {2});
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(done);
}

} // namespace
} // namespace merivane
