// EntityRepository::update on both backends: only the changed columns are written, on the version
// the edit started from; a base that moved on is refused and nothing is written.
#include "core/data/local_entity_repository.h"
#include "core/data/merged_update.h"
#include "core/data/supabase_entity_repository.h"
#include "core/l10n/app_l10n.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;

// Not in the anonymous namespace: GCC warns about the frame of a coroutine template (updateMerged)
// instantiated with a type that has internal linkage.
namespace versioned_update_test {

// A saved card at version 2 is expected to equal the edited copy that still carries version 1, so
// equality speaks for the columns and not for the version. A test that cares about the version has
// to compare version.value separately.
struct Card {
    QString id;
    QString companyId;
    QString title;
    QString text;
    RowVersion version;
    bool operator==(const Card&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Card.
// A failed comparison then prints, for example, k1:Title/Text v1.
inline void PrintTo(const Card& card, std::ostream* os)
{
    *os << QString(card.id + u':' + card.title + u'/' + card.text + u" v" + QString::number(card.version.value)).toStdString();
}

class CardCodec : public EntityCodec<Card> {
public:
    QString table() const override { return QStringLiteral("cards"); }
    QString id(const Card& card) const override { return card.id; }
    QString companyId(const Card& card) const override { return card.companyId; }
    // The version is not read here and keeps its default, so the number the tests see has to be
    // put on the card by the repository.
    Card fromRow(const Row& row) const override
    {
        const RowReader r(row, table());
        return Card {r.requiredText("id"), r.requiredText("company_id"), r.text("title"), r.text("text")};
    }
    // The version is left out of the row too, so a number held by the caller is never written as
    // an ordinary column.
    Row toRow(const Card& card) const override
    {
        Row row = Row::object();
        row["id"] = jsonOf(card.id);
        row["company_id"] = jsonOf(card.companyId);
        row["title"] = jsonOf(card.title);
        row["text"] = jsonOf(card.text);
        return row;
    }
};

} // namespace versioned_update_test

using versioned_update_test::Card;
using versioned_update_test::CardCodec;

namespace {

const QString company = QStringLiteral("co-a");

enum class Store { inMemory, hosted };

void PrintTo(Store backend, std::ostream* os)
{
    *os << (backend == Store::hosted ? "hosted" : "inMemory");
}

// Runs the same expectations against either backend, chosen by the test parameter. The tests reach
// the store through repo, a wrapper that counts writes and can be told to fail, so both backends
// are observed in the same way. The hosted one also records its requests.
class VersionedUpdate : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override { make(); }
    void TearDown() override { repo->dispose(); }
    // A fresh store holding one card at version 1.
    void make()
    {
        // The card is given no version; both backends are expected to hand it back at version 1,
        // from which the version numbers below are counted.
        const Card first {QStringLiteral("k1"), company, QStringLiteral("Title"), QStringLiteral("Text")};
        if (GetParam() == Store::hosted) {
            fake_ = std::make_unique<merivane::testing::FakeSupabase>();
            // The version column has to be declared although the codec never writes it, because
            // the hosted update filters on it.
            fake_->defineTable(QStringLiteral("cards"), {"id", "company_id", "title", "text", "version"});
            fake_->putRow(QStringLiteral("cards"), CardCodec().toRow(first));
            client_ = std::make_shared<SupabaseClient>(fake_->settings());
            inner_ = std::make_shared<SupabaseEntityRepository<Card>>(client_, std::make_shared<CardCodec>());
        } else {
            inner_ = std::make_shared<LocalEntityRepository<Card>>(std::make_shared<CardCodec>(), QList<Card> {first});
        }
        repo = std::make_shared<merivane::testing::FailingRepository<Card>>(inner_);
    }
    // SetUp runs once per test, so a test that loops over several cases calls this to give each
    // case its own card at version 1.
    void reset()
    {
        repo->dispose();
        make();
    }

    // Throws when the card is gone, because value() is called on an empty optional. A test that
    // deletes the card has to call getById itself.
    Card stored() { return await(repo->getById(company, QStringLiteral("k1"))).value(); }
    // The PATCH requests the hosted repository sent.
    QList<merivane::testing::RecordedRequest> patches() const
    {
        // Stays empty for the in-memory backend, which has no fake server, so comparing its size
        // before and after holds there without a special case.
        QList<merivane::testing::RecordedRequest> out;
        if (fake_)
            for (const auto& request : fake_->requests())
                if (request.method == "PATCH")
                    out.append(request);
        return out;
    }

    std::shared_ptr<merivane::testing::FailingRepository<Card>> repo;

private:
    std::unique_ptr<merivane::testing::FakeSupabase> fake_;
    std::shared_ptr<SupabaseClient> client_;
    std::shared_ptr<EntityRepository<Card>> inner_;
};

TEST_P(VersionedUpdate, WritesOnlyTheChangedColumnsAtTheBaseVersionAndAnswersTheNextVersion)
{
    const Card opened = stored();
    EXPECT_EQ(opened.version.value, 1);
    Card edited = opened;
    edited.title = QStringLiteral("New title");
    // The first argument is the base the edit started from, the second the wanted state. The
    // difference between them is what gets written, and the version of the base decides whether it
    // may be.
    const Card saved = await(repo->update(opened, edited));
    EXPECT_EQ(saved, edited);
    EXPECT_EQ(saved.version.value, 2);
    EXPECT_EQ(stored().version.value, 2);

    // The answer is the base of the next change.
    Card again = saved;
    again.text = QStringLiteral("New text");
    EXPECT_EQ(await(repo->update(saved, again)).version.value, 3);
    EXPECT_EQ(stored(), again);
    // An upsert is an update of the stored row too.
    await(repo->upsert(again));
    // An upsert names no base, yet it still has to raise the version, here from 3 to 4; otherwise
    // a copy opened earlier could not notice it.
    EXPECT_EQ(stored().version.value, 4);

    if (GetParam() == Store::hosted) {
        const auto sent = patches();
        // Two updates and one upsert were made, but just the updates are sent as PATCH.
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[0].json(), (Row {{"title", "New title"}}));
        EXPECT_EQ(sent[0].queryValue(QStringLiteral("id")), QStringLiteral("eq.k1"));
        EXPECT_EQ(sent[0].queryValue(QStringLiteral("company_id")), QStringLiteral("eq.co-a"));
        // The version filter makes check and write one step on the server: if the row has moved on
        // to version 2, eq.1 matches no row and nothing changes.
        EXPECT_EQ(sent[0].queryValue(QStringLiteral("version")), QStringLiteral("eq.1"));
        // With this preference the server answers with the rows it changed, so an empty answer can
        // be told from a successful write.
        EXPECT_TRUE(sent[0].header("prefer").contains("return=representation"));
        EXPECT_EQ(sent[1].json(), (Row {{"text", "New text"}}));
        EXPECT_EQ(sent[1].queryValue(QStringLiteral("version")), QStringLiteral("eq.2"));
    }
}

// Each case: a copy opened at version 1, something done elsewhere, then the copy's change saved.
TEST_P(VersionedUpdate, ASaveFromACopyThatTheStoredRecordMovedOnFromIsRefusedAndWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(EntityRepository<Card>&, const Card& opened)> elsewhere;
        bool removed;
    };
    // The first two cases leave the stored card at version 2 and the third leaves none, while the
    // copy being saved is still based on version 1. In the second case the columns do not even
    // overlap, and a plain update is refused all the same.
    const QList<Case> cases {
        {"the same column changed",
         [](EntityRepository<Card>& r, const Card& opened) {
             Card theirs = opened;
             theirs.title = QStringLiteral("Their title");
             await(r.update(opened, theirs));
         },
         false},
        {"another column changed",
         [](EntityRepository<Card>& r, const Card& opened) {
             Card theirs = opened;
             theirs.text = QStringLiteral("Their text");
             await(r.upsert(theirs));
         },
         false},
        {"removed", [](EntityRepository<Card>& r, const Card&) { await(r.deleteIn(company, QStringLiteral("k1"))); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const Card opened = stored();
        c.elsewhere(*repo, opened);
        const std::optional<Card> before = await(repo->getById(company, QStringLiteral("k1")));
        // Taken after the change made elsewhere, since that change goes through the same wrapper
        // and is counted too.
        const int writes = repo->writes;
        const qsizetype sent = patches().size();
        Card mine = opened;
        mine.title = QStringLiteral("My title");
        try {
            await(repo->update(opened, mine));
            ADD_FAILURE() << "a stale save was stored";
        } catch (const StaleRecordError& error) {
            EXPECT_EQ(error.table(), QStringLiteral("cards"));
            // The caller needs this flag to tell a deleted record from a changed one.
            EXPECT_EQ(error.removed(), c.removed);
        }
        EXPECT_EQ(await(repo->getById(company, QStringLiteral("k1"))), before);
        if (before) {
            EXPECT_EQ(await(repo->getById(company, QStringLiteral("k1")))->version.value, before->version.value);
        }
        // The wrapper counts attempts, so a refused update adds one although the store is
        // unchanged.
        EXPECT_EQ(repo->writes, writes + 1);
        if (GetParam() == Store::hosted) {
            EXPECT_EQ(patches().size(), sent + 1); // the one refused by its version filter
        }
    }
}

TEST_P(VersionedUpdate, ARepeatedSaveAndABaseThatOnlyLagsInItsVersionAreStored)
{
    const Card opened = stored();
    Card mine = opened;
    mine.title = QStringLiteral("Mine");
    const Card first = await(repo->update(opened, mine));
    // The same save again (its answer was lost, say): the changes are there, nothing more is done.
    const Card repeated = await(repo->update(opened, mine));
    // The second call still names version 1 as its base while the store is at 2. It is accepted
    // because the stored title is already the wanted one, and the version stays at 2.
    EXPECT_EQ(repeated, first);
    EXPECT_EQ(stored().version.value, first.version.value);

    // Someone wrote the record again without changing it: a copy read before still holds every column.
    await(repo->upsert(stored()));
    Card later = first;
    later.text = QStringLiteral("Later");
    const Card saved = await(repo->update(first, later));
    EXPECT_EQ(stored(), later);
    // Traced: the first save gives version 2, the upsert of identical content 3, and this update
    // 4. Its base said 2, but the columns of that base still matched the stored ones.
    EXPECT_EQ(saved.version.value, first.version.value + 2);

    // Nothing changed: nothing is written.
    const qsizetype writesBefore = patches().size();
    const Card same = stored();
    EXPECT_EQ(await(repo->update(same, same)), same);
    EXPECT_EQ(stored().version.value, same.version.value);
    EXPECT_EQ(patches().size(), writesBefore);
}

TEST_P(VersionedUpdate, AMergedUpdateKeepsChangesMadeElsewhereToOtherColumnsAndRefusesAConflict)
{
    const auto codec = std::make_shared<CardCodec>();
    const Card opened = stored();
    Card theirs = opened;
    theirs.text = QStringLiteral("Their text");
    await(repo->update(opened, theirs));

    Card mine = opened;
    mine.title = QStringLiteral("My title");
    // Compared with opened, the store changed just the text and mine just the title, so both
    // changes fit into one card. A plain update from the same base would be refused.
    const Card merged = await(updateMerged<Card>(repo, codec, opened, mine));
    EXPECT_EQ(merged.title, QStringLiteral("My title"));
    EXPECT_EQ(merged.text, QStringLiteral("Their text"));
    EXPECT_EQ(stored(), merged);

    Card conflicting = opened;
    // The text now has three values: Text in the base, Their text in the store and My text here.
    // Neither change can be kept without losing the other, so the merge must throw.
    conflicting.text = QStringLiteral("My text");
    const Card before = stored();
    EXPECT_THROW(await(updateMerged<Card>(repo, codec, opened, conflicting)), StaleRecordError);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(stored().version.value, before.version.value);
}

TEST_P(VersionedUpdate, TheFailingWrapperFailsAnUpdateWithoutWriting)
{
    const Card opened = stored();
    Card mine = opened;
    mine.title = QStringLiteral("Mine");
    repo->failing = true;
    EXPECT_ANY_THROW(await(repo->update(opened, mine)));
    // The failed attempt is counted as well, so this number does not show that something was
    // stored; the comparison after failing is switched off does.
    EXPECT_EQ(repo->writes, 1);
    repo->failing = false;
    EXPECT_EQ(stored(), opened);
    EXPECT_EQ(await(repo->update(opened, mine)), mine);
}

INSTANTIATE_TEST_SUITE_P(EntityRepository, VersionedUpdate, ::testing::Values(Store::inMemory, Store::hosted),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ within the suite.
                             return std::string(info.param == Store::hosted ? "hosted" : "inMemory");
                         });

TEST(StaleRecordText, NamesTheKindOfRecordInEachLanguage)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    // The noun comes from the table name: invoices gives "This invoice". A table without a noun of
    // its own, such as cards in the Serbian case below, gets the general word for a record.
    EXPECT_EQ(staleRecordText(*en, StaleRecordError(QStringLiteral("invoices"))),
              QStringLiteral("This invoice was changed since you opened it. Reload to see the changes."));
    EXPECT_EQ(staleRecordText(*en, StaleRecordError(QStringLiteral("partners"), true)),
              QStringLiteral("This partner was deleted since you opened it."));
    EXPECT_EQ(staleRecordText(*lookupAppL10n(QStringLiteral("sq")), StaleRecordError(QStringLiteral("invoices"))),
              QStringLiteral("Kjo faturë është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet."));
    EXPECT_EQ(staleRecordText(*lookupAppL10n(QStringLiteral("sr")), StaleRecordError(QStringLiteral("cards"))),
              QStringLiteral("Ovaj zapis je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene."));
    // Any other error keeps its own message.
    EXPECT_EQ(userMessageOf(std::make_exception_ptr(AppException(QStringLiteral("offline"))), *en), QStringLiteral("offline"));
}

} // namespace
