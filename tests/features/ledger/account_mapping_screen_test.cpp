/*
 * Drives the account mapping screen through its real widgets and checks both what it shows and
 * what reaches the repository. A choice in a drop-down is saved asynchronously, and the stored row
 * comes back through the providers to update the drop-downs, the default notes and the reset
 * button. The tests therefore pump events until a condition holds before they check the rest.
 * Widgets are found by object name, made of a prefix and the purpose's name.
 */
#include "core/widgets/snack_bar.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/presentation/account_mapping_screen.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/page_fixture.h"
#include "core/data/local_entity_repository.h"
#include "support/failing_repository.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;
using merivane::testing::FailingRepository;

namespace {
// Picks an entry as a user would. QComboBox emits activated only on user interaction, so
// setCurrentIndex alone would not trigger it and the signal is raised by hand. A failed assertion
// here leaves only this helper; the calling test goes on.
void choose(QComboBox* box, const QString& code)
{
    const int index = box->findData(code);
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    box->activated(index);
}

// Gives the saved mapping as JSON, or nullopt while no row has arrived. A stream that is still
// loading looks the same as an empty one, so callers wait for a value before they dereference it.
std::optional<nlohmann::ordered_json> storedJson(ProviderContainer& container)
{
    const QList<CompanyAccountMapping> rows = container.read(accountMappingStreamProvider).valueOr({});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().mapping.toJson();
}
} // namespace

TEST(AccountMappingScreen, PointsAPurposeElsewhereAndBackToItsDefault)
{
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* screen = page.show(new AccountMappingScreen);
    auto* receivables = screen->findChild<QComboBox*>("account-receivables");
    auto* note = screen->findChild<QLabel*>("default-receivables");
    auto* reset = screen->findChild<QPushButton*>("reset");
    // With nothing stored, the drop-downs show the chart defaults, no note is needed and there is
    // nothing to reset.
    EXPECT_EQ(receivables->currentData().toString(), "1200");
    EXPECT_EQ(screen->findChild<QComboBox*>("account-profitTax")->currentData().toString(), "2300");
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_TRUE(receivables->isEnabled());

    choose(receivables, "1500");
    ASSERT_TRUE(runEventsUntil([&] { return storedJson(page.container).has_value(); }));
    EXPECT_EQ(*storedJson(page.container), nlohmann::ordered_json::parse(R"({"receivables":"1500"})"));
    // The note names the default only while the choice differs from it.
    ASSERT_TRUE(runEventsUntil([&] { return !note->isHidden(); }));
    EXPECT_EQ(note->text(), "back to defaults: 1200");
    EXPECT_EQ(currentSnackBarText(screen), "Mapping saved");
    reset = screen->findChild<QPushButton*>("reset");
    EXPECT_TRUE(reset->isEnabled());

    choose(screen->findChild<QComboBox*>("account-bank"), "1000");
    // Dereferencing is fine here because the row already exists from the receivables choice; the
    // second save must keep that choice and add bank, giving two keys.
    ASSERT_TRUE(runEventsUntil([&] { return storedJson(page.container)->size() == 2; }));
    choose(receivables, "1200");
    ASSERT_TRUE(runEventsUntil([&] { return note->isHidden(); }));
    EXPECT_EQ(*storedJson(page.container), nlohmann::ordered_json::parse(R"({"bank":"1000"})"))
        << "the default is stored as the empty text, which the row leaves out";
    // In memory the purpose still has its entry in codes(), with an empty text in place of a code;
    // only the JSON drops it.
    EXPECT_EQ(page.container.read(accountMappingProvider).codes().front(),
              (std::pair {AccountPurpose::receivables, QString()}));
    EXPECT_TRUE(screen->findChild<QPushButton*>("reset")->isEnabled()) << "bank still differs";

    // Reset acts on the whole mapping: bank was never put back by hand, yet it must return to
    // 1100.
    QTest::mouseClick(screen->findChild<QPushButton*>("reset"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return page.container.read(accountMappingProvider).isDefault(); }));
    // The provider can change before the widgets have caught up, so the remaining events run
    // before they are checked.
    drainEvents(10);
    EXPECT_EQ(screen->findChild<QComboBox*>("account-bank")->currentData().toString(), "1100");
    EXPECT_FALSE(screen->findChild<QPushButton*>("reset")->isEnabled());
}

TEST(AccountMappingScreen, AStoredCodeOutsideTheChoicesShowsNoValueAndTheDefault)
{
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    // The row is written straight to the repository because the drop-down does not offer "2", and
    // before the page is shown so that the screen meets it as existing data.
    await(page.container.read(accountMappingRepositoryProvider)
              ->upsert({QStringLiteral("c1"), AccountMapping().set(AccountPurpose::payables, QStringLiteral("2"))}));
    auto* screen = page.show(new AccountMappingScreen);
    auto* payables = screen->findChild<QComboBox*>("account-payables");
    // An index of -1 means that no entry is selected. The stored code is neither shown nor
    // silently replaced by the default, which appears only in the note.
    ASSERT_TRUE(runEventsUntil([&] { return payables->currentIndex() == -1; })) << "a header is not an account choice";
    EXPECT_EQ(screen->findChild<QLabel*>("default-payables")->text(), "back to defaults: 2000");
}

TEST(AccountMappingScreen, WithoutACompanyNothingCanChange)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* screen = page.show(new AccountMappingScreen);
    // Without a company there is no row to save to, so the controls are locked, but the defaults
    // stay readable.
    EXPECT_FALSE(screen->findChild<QComboBox*>("account-cash")->isEnabled());
    EXPECT_EQ(screen->findChild<QComboBox*>("account-cash")->currentData().toString(), "1000");
    EXPECT_FALSE(screen->findChild<QPushButton*>("reset")->isEnabled());
    EXPECT_EQ(screen->findChild<QLabel*>("pageSubtitle")->text(),
              "Which account each purpose posts to. The defaults are what the books used so far.");
}

TEST(AccountMappingScreen, ARefusedChoiceIsToldAndTakenBackSoTheNextChoiceStoresOnlyItself)
{
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    // Wraps a working local repository, so the same store can refuse one write and accept the
    // next. The test keeps its own pointer to flip the failing flag while the screen runs.
    auto store = std::make_shared<FailingRepository<CompanyAccountMapping>>(
        std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(std::make_shared<AccountMappingCodec>(clock)));
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)), 1200,
                    {accountMappingRepositoryProvider.overrideWithValue(std::static_pointer_cast<EntityRepository<CompanyAccountMapping>>(store))});
    auto* screen = page.show(new AccountMappingScreen);
    auto* receivables = screen->findChild<QComboBox*>("account-receivables");

    store->failing = true;
    choose(receivables, "1500");
    // Nothing is stored on a refusal, so the message is the sign that the failed save has ended;
    // the checks below would otherwise run too early.
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(screen).startsWith("The mapping was not saved"); }));
    EXPECT_EQ(currentSnackBarText(screen), "The mapping was not saved: service unavailable");
    EXPECT_EQ(receivables->currentData().toString(), "1200") << "the drop-down shows what is stored";
    EXPECT_TRUE(screen->findChild<QLabel*>("default-receivables")->isHidden());

    store->failing = false;
    choose(screen->findChild<QComboBox*>("account-bank"), "1000");
    ASSERT_TRUE(runEventsUntil([&] { return storedJson(page.container).has_value(); }));
    // If the refused choice had stayed in the mapping that the next save starts from, this row
    // would hold receivables 1500 as well as bank.
    EXPECT_EQ(*storedJson(page.container), nlohmann::ordered_json::parse(R"({"bank":"1000"})"))
        << "the refused receivables choice is not stored with it";
}
