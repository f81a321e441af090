/*
 * Tests the settings section that shows a firm's bank names and stores edits through the banks
 * repository. The fixture gives it a repository whose saves can be held back or made to fail, and
 * fixes the signed-in user and the English texts. An edit call returns before its save has
 * finished, so the tests run events until the result shows in the repository or in a message.
 */
#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/firm/data/banks_repository.h"
#include "features/law/domain/default_banks.h"
#include "features/settings/presentation/banks_section.h"
#include "support/test_support.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Stores in memory, but each save waits until the test lets it finish.
class HeldBanksRepository : public LocalBanksRepository {
public:
    QList<QStringList> saved;
    bool holding = true;
    bool failing = false;
    // The order is wait, fail, record, store. A refused save therefore appears neither in saved
    // nor in the streams of the base class. The arguments are taken by value because the coroutine
    // still needs them after it has been suspended.
    QCoro::Task<> save(QString firmId, QStringList banks) override
    {
        // The flag is read once as a save starts, so clearing it later does not free a save that
        // already waits; that takes a release.
        if (holding)
            co_await firstValueOf(gate_.stream());
        if (failing)
            throw AppException(QStringLiteral("permission denied for table firms"));
        // The list is recorded before the base class stores it, so a test that sees saved grow may
        // still have to drain events before the section shows the change.
        saved << banks;
        co_await LocalBanksRepository::save(firmId, banks);
    }
    void release() { gate_.add(true); }

private:
    StreamController<bool> gate_ = StreamController<bool>::broadcast();
};

// Only the team varies between tests. An empty one stands for a user without a firm, who has no
// list to edit.
AppUserPtr userWithTeam(std::optional<QString> team)
{
    AppUser user;
    user.id = "u1";
    user.name = "Arta";
    user.teamId = std::move(team);
    return std::make_shared<const AppUser>(user);
}

// The order of the members matters: the container is initialised from the repository above it, and
// the section, declared last, is destroyed before both.
struct Section {
    std::shared_ptr<HeldBanksRepository> repository = std::make_shared<HeldBanksRepository>();
    ProviderContainer container;
    BanksSection section;

    explicit Section(std::optional<QString> team = QStringLiteral("f1"))
        : container({currentUserProvider.overrideWithValue(userWithTeam(std::move(team))),
                     banksRepositoryProvider.overrideWithValue(std::shared_ptr<BanksRepository>(repository)),
                     appL10nProvider.overrideWithValue(lookupAppL10n("en"))})
    {
        setProviderContainer(&section, &container);
        section.show();
        section.buildNow();
        drainEvents();
    }

};

} // namespace

TEST(BanksSection, WithoutATeamShowsTheLicensedBanksWithEveryButtonDisabled)
{
    Section s(std::nullopt);
    EXPECT_EQ(s.section.shown(), defaultBankNames());
    EXPECT_FALSE(s.section.findChild<QPushButton*>("addBank")->isEnabled());
    EXPECT_FALSE(s.section.findChild<QPushButton*>("restoreBanks")->isEnabled());
    const QList<QToolButton*> rowButtons = s.section.findChildren<QToolButton*>();
    // The loop below would pass on an empty list, so there must be at least one row button to
    // check.
    ASSERT_FALSE(rowButtons.isEmpty());
    for (QToolButton* button : rowButtons)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    s.section.add("Banka Kodra");
    drainEvents();
    EXPECT_TRUE(s.repository->saved.isEmpty());
}

// Two edits in quick succession: the second must start from the list the first stored, not from
// the list shown before either (which would drop the first name).
TEST(BanksSection, TwoNamesAddedQuicklyAreBothStored)
{
    Section s;
    s.repository->holding = true;
    s.section.add("Banka Kodra");
    // The first save is still held here, so the shown list does not have Banka Kodra yet.
    s.section.add("Banka Fusha");
    s.repository->release();
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 1; }));
    // To contain both names, the second save has to start from what the first one stored. It
    // therefore reaches the gate later and needs a release of its own.
    s.repository->release();
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 2; }));
    const QStringList last = s.repository->saved.last();
    EXPECT_TRUE(last.contains("Banka Kodra"));
    EXPECT_TRUE(last.contains("Banka Fusha"));
    // Two more than the default: both names went in and no default name was lost or doubled.
    EXPECT_EQ(last.size(), defaultBankNames().size() + 2);
    EXPECT_EQ(s.section.shown(), last);
}

TEST(BanksSection, RenameDeleteAndRestoreStoreTheirLists)
{
    Section s;
    s.repository->holding = false;
    const QString first = defaultBankNames().first();
    s.section.rename(first, "   ");
    s.section.rename(first, "Alfa Bank");
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 1; }));
    EXPECT_EQ(s.repository->saved.last().first(), "Alfa Bank") << "blank rename stored nothing, the other sorted";
    // The name exists only in the renamed list, so the test waited for that save before removing
    // it.
    s.section.remove("Alfa Bank");
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 2; }));
    EXPECT_FALSE(s.repository->saved.last().contains("Alfa Bank"));
    s.section.restore();
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 3; }));
    // Restoring saves an empty list, not a copy of the default names; the repository turns it into
    // the default when it is read.
    EXPECT_TRUE(s.repository->saved.last().isEmpty());
    drainEvents();
    EXPECT_EQ(s.section.shown(), defaultBankNames());
}

// A save the service refuses leaves the shown list as it was and tells the user in their words;
// the same edit tried again stores the list as one clean save would.
TEST(BanksSection, AFailedSaveTellsTheUserKeepsTheListAndATryAgainStoresIt)
{
    Section s;
    s.repository->holding = false;
    s.repository->failing = true;
    s.section.add("Banka Kodra");
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(&s.section).isEmpty(); }));
    // The message of the exception, which names a table, must not reach the user; the section
    // shows its own sentence instead.
    EXPECT_EQ(currentSnackBarText(&s.section), "The bank list was not saved. Check the connection and try again.");
    EXPECT_EQ(s.section.shown(), defaultBankNames());
    EXPECT_TRUE(s.repository->saved.isEmpty());

    s.repository->failing = false;
    // A failed save must not block the edits after it, so the same call has to get through now.
    s.section.add("Banka Kodra");
    ASSERT_TRUE(runEventsUntil([&] { return s.repository->saved.size() == 1; }));
    drainEvents();
    EXPECT_EQ(s.repository->saved.last().size(), defaultBankNames().size() + 1);
    EXPECT_EQ(s.section.shown(), s.repository->saved.last());
    EXPECT_TRUE(s.section.shown().contains("Banka Kodra"));
}
