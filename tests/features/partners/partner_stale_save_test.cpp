// The partner editor stores only the fields changed, on the version it opened; a partner changed
// elsewhere meanwhile refuses the save, writes nothing and keeps the form as typed, on both backends.
#include "core/data/supabase_entity_repository.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/text_form_field.h"
#include "features/partners/partners_fixture.h"
#include "features/partners/presentation/partner_editor.h"
#include "support/fake_supabase.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The test parameter: the same steps run against the local store and against a repository that
// talks to a fake server.
enum class Store { inMemory, hosted };

class PartnerStaleSave : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override
    {
        // The phone is set because another user changes it later, while the editor changes the
        // city; the two edits touch different fields.
        Partner first;
        first.id = QStringLiteral("p1");
        first.companyId = QStringLiteral("c1");
        first.name = QStringLiteral("Tirana Trade");
        first.city = QStringLiteral("Tiranë");
        first.phone = QStringLiteral("044 111 222");
        // The table has to exist on the fake server before the first write, and the client needs
        // the settings of a server that is already there.
        if (GetParam() == Store::hosted) {
            fake = std::make_unique<FakeSupabase>();
            fake->defineTable(QStringLiteral("partners"));
            client = std::make_shared<SupabaseClient>(fake->settings());
            partners = std::make_shared<SupabaseEntityRepository<Partner>>(client, std::make_shared<PartnerCodec>());
        } else {
            partners = std::make_shared<LocalEntityRepository<Partner>>(std::make_shared<PartnerCodec>());
        }
        // Gives the partner its first stored version, against which later saves are compared.
        await(partners->upsert(first));
    }
    // Runs before the members are destroyed, so the repository is closed while the client and the
    // fake server still exist.
    void TearDown() override { partners->dispose(); }

    // Reads from the store anew at each call, so the result carries the current version. value()
    // throws if the partner is gone.
    Partner stored() { return await(partners->getById(QStringLiteral("c1"), QStringLiteral("p1"))).value(); }
    PartnerEditor* open(const Partner& partner)
    {
        // The editor gets the repository under test directly; the store that the page brings along
        // plays no part here.
        editor = page.show(new PartnerEditor(partner, QStringLiteral("c1"), false, lookupAppL10n(QStringLiteral("en")), partners,
                                             [this](Partner p) { saved.append(p); }));
        return editor;
    }
    void save()
    {
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("save")), Qt::LeftButton);
        // A save ends in one of two ways: success adds to `saved`, a refusal only ends isSaving().
        // `saved` must be empty before the call, or the wait would end at once.
        runEventsUntil([&] { return !saved.isEmpty() || !editor->isSaving(); });
        drainEvents();
    }
    QString errorLine() const
    {
        auto* line = editor->findChild<QLabel*>(QStringLiteral("saveError"));
        // Empty when the label is missing or hidden, so text left in a hidden label does not count
        // as an error.
        return line && line->isVisible() ? line->text() : QString();
    }
    QLineEdit* input(const char* name) const { return editor->findChild<TextFormField*>(QString::fromLatin1(name))->input(); }

    // Members are destroyed in reverse order: the page with its editor goes first, then the
    // repository and the client, and the fake server they use goes last.
    std::unique_ptr<FakeSupabase> fake;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<EntityRepository<Partner>> partners;
    PartnersWindow page;
    PartnerEditor* editor = nullptr;
    QList<Partner> saved;
};

TEST_P(PartnerStaleSave, AChangeSavedElsewhereRefusesTheEditorsSaveAndTheFormKeepsWhatWasTyped)
{
    // The editor now holds the version from before the other user's change, which is what makes
    // its save stale.
    open(stored());
    typeInto(input("city"), QStringLiteral("Durrës"));

    // Meanwhile another user changes the phone number.
    Partner theirs = stored();
    theirs.phone = QStringLiteral("049 999 000");
    await(partners->upsert(theirs));
    // Taken after the other user's write, so it holds the new phone number and version that the
    // refused save must leave alone.
    const Partner before = stored();

    save();
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(errorLine(), QStringLiteral("The partner was not saved: This partner was changed since you opened it. Reload to see the changes."));
    EXPECT_EQ(input("city")->text(), QStringLiteral("Durrës"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(stored().version.value, before.version.value);
    // Removes the old form from the page; open() then sets the pointer to the new editor.
    delete editor;

    // Opened again, the change is stored and the other user's phone number stays.
    open(stored());
    typeInto(input("city"), QStringLiteral("Durrës"));
    save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(stored().city, QStringLiteral("Durrës"));
    EXPECT_EQ(stored().phone, QStringLiteral("049 999 000"));
    // One accepted save raises the version by exactly one.
    EXPECT_EQ(saved.first().version.value, before.version.value + 1);
    if (fake) {
        const auto requests = fake->requests();
        // Searches from the newest request backwards, so it finds the PATCH of the accepted save
        // and not an earlier one. Its body may hold the city alone; sending the phone too could
        // overwrite the other user's number.
        const auto patch = std::find_if(requests.rbegin(), requests.rend(), [](const RecordedRequest& r) { return r.method == "PATCH"; });
        ASSERT_NE(patch, requests.rend());
        EXPECT_EQ(patch->json(), (Row {{"city", "Durrës"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(PartnerEditor, PartnerStaleSave, ::testing::Values(Store::inMemory, Store::hosted),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             // The text ends up in the test's name, where GoogleTest allows only
                             // letters, digits and underscores.
                             return std::string(info.param == Store::hosted ? "hosted" : "inMemory");
                         });

} // namespace
