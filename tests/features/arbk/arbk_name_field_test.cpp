/*
 * Drives the company name field against a fake register, from typed characters through the search
 * timer and the lookup to the suggestions and the pick. Typing starts the timer, its timeout sends
 * the text to the repository, and the answer fills the list, unless the text has changed in the
 * meantime. The tests fire the timer by hand through searchNow, so answers, failures and the held
 * flag must be set on the fake before that call.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/text_form_field.h"
#include "features/arbk/data/arbk_repository.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// A register that records what it was asked and answers from a table of its own; answers can be
// held back until the test releases them, to see what a late answer does.
class FakeArbkRepository : public ArbkRepository {
public:
    QStringList asked;
    QMap<QString, QList<ArbkBusiness>> answers;
    bool failing = false;
    bool holding = false;

    // The query is taken by value, so it outlives the suspension below. It is recorded before any
    // waiting, so a held lookup already counts as asked.
    QCoro::Task<QList<ArbkBusiness>> suggest(QString query) override
    {
        asked << query;
        // The hold comes before the failure check, so a held lookup decides on its outcome when it
        // is released and not when it is asked.
        if (holding)
            co_await firstValueOf(gate_.stream());
        if (failing)
            fail(QStringLiteral("no connection"));
        // A text without a prepared answer gives an empty list, the same as a register without
        // hits.
        co_return answers.value(query);
    }
    void release() { gate_.add(true); }

private:
    StreamController<bool> gate_ = StreamController<bool>::broadcast();
};

const ArbkBusiness vushtrria {QStringLiteral("810987654"), QStringLiteral("Vushtrria Trade SH.P.K."), QStringLiteral("SH.P.K."),
                              QStringLiteral("Aktiv"), QStringLiteral("Vushtrri")};
const ArbkBusiness closed {QStringLiteral("811111111"), QStringLiteral("Vushtrria Old"), QStringLiteral("B.I."), QStringLiteral("Shuar"),
                           QString()};

class ArbkNameFieldTest : public ::testing::Test {
protected:
    ArbkNameFieldTest()
    {
        // The container is attached to the window before the field is created and added to it, so
        // the overridden providers are in place by the time the field needs them.
        setProviderContainer(&window, &container);
        auto* layout = new QVBoxLayout(&window);
        nameField = new ArbkNameField(QStringLiteral("Company name"), {}, [this](const ArbkBusiness& b) { picked << b; }, true);
        layout->addWidget(nameField);
        window.show();
        drainEvents();
    }
    QLineEdit* input() const { return nameField->field()->input(); }
    QTimer* searchTimer() const { return nameField->findChild<QTimer*>(QStringLiteral("searchTimer")); }
    void type(const QString& text) { QTest::keyClicks(input(), text); }
    // The 220 ms pass without waiting for them.
    void searchNow()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test carries
        // on with its own checks.
        ASSERT_TRUE(searchTimer()->isActive());
        // Stopped first, so the real timeout can't start a second lookup later. The signal is then
        // raised by name, since code outside QTimer can't emit it directly.
        searchTimer()->stop();
        QMetaObject::invokeMethod(searchTimer(), "timeout");
        drainEvents();
    }

    // Declaration order matters. The container needs the repository when it is built, and as
    // members are destroyed in reverse, the window and its field go before the container they use.
    std::shared_ptr<FakeArbkRepository> repository = std::make_shared<FakeArbkRepository>();
    ProviderContainer container {{arbkRepositoryProvider.overrideWithValue(std::shared_ptr<ArbkRepository>(repository)),
                                  appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))}};
    QWidget window;
    ArbkNameField* nameField;
    QList<ArbkBusiness> picked;
};

} // namespace

TEST_F(ArbkNameFieldTest, LooksUpFromTheThirdCharacterOnceTypingPauses)
{
    type(QStringLiteral("Vu"));
    EXPECT_FALSE(searchTimer()->isActive());
    EXPECT_FALSE(nameField->isBusy());
    // The keys arrive one at a time, so "s" starts the timer at three characters and "h" follows
    // while it is running. Still, one lookup is sent, for "Vush".
    type(QStringLiteral("sh"));
    // The field is busy as soon as a search is due, before any request has gone out.
    EXPECT_TRUE(nameField->isBusy());
    EXPECT_EQ(searchTimer()->interval(), 220);
    repository->answers.insert(QStringLiteral("Vush"), {vushtrria, closed});
    searchNow();
    EXPECT_EQ(repository->asked, QStringList {"Vush"}) << "one lookup for the text as it stood";
    EXPECT_FALSE(nameField->isBusy());
    ASSERT_EQ(nameField->suggestions().size(), 2);
    const auto rows = nameField->findChildren<QWidget*>(QStringLiteral("suggestion"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->findChild<QWidget*>(QStringLiteral("inactive")), nullptr);
    EXPECT_NE(rows[1]->findChild<QWidget*>(QStringLiteral("inactive")), nullptr) << "a closed business is marked";

    // Going below three characters calls off the search and also clears the suggestions already
    // shown.
    input()->setText(QStringLiteral("Vu")); // back to two characters
    EXPECT_FALSE(searchTimer()->isActive());
    EXPECT_FALSE(nameField->isBusy());
    EXPECT_TRUE(nameField->suggestions().isEmpty());
}

TEST_F(ArbkNameFieldTest, HintSaysWhetherTheRegisterAnswered)
{
    const QString ready = QStringLiteral("Suggestions from the ARBK register: pick the business to fill its NUI and town.");
    EXPECT_EQ(nameField->findChild<QLabel*>(QStringLiteral("fieldLine"))->text(), ready);
    // Four characters with no hit are taken as a sign that the register isn't loaded. Three
    // characters are too few to say so, and that lookup puts the mark back to ready.
    type(QStringLiteral("Zzzz"));
    searchNow();
    EXPECT_FALSE(nameField->isRegisterReady());
    EXPECT_EQ(nameField->findChild<QLabel*>(QStringLiteral("fieldLine"))->text(), "ARBK register not loaded yet");
    input()->setText(QStringLiteral("Zzz"));
    searchNow();
    EXPECT_TRUE(nameField->isRegisterReady()) << "a lookup of three characters without hits says nothing of the register";

    // Five characters with an empty answer would have cleared the mark. An error has to be told
    // apart from an empty answer, and it must still end the busy state.
    repository->failing = true;
    input()->setText(QStringLiteral("Zzzzz"));
    searchNow();
    EXPECT_TRUE(nameField->isRegisterReady()) << "a failed lookup leaves the mark as it was";
    EXPECT_FALSE(nameField->isBusy());
}

TEST_F(ArbkNameFieldTest, PickingFillsTheNameAndHandsTheEntryOver)
{
    repository->answers.insert(QStringLiteral("Vush"), {vushtrria});
    type(QStringLiteral("Vush"));
    searchNow();
    QTest::mouseClick(nameField->findChild<QWidget*>(QStringLiteral("suggestion")), Qt::LeftButton);
    EXPECT_EQ(nameField->text(), vushtrria.name);
    EXPECT_EQ(picked, QList<ArbkBusiness> {vushtrria});
    EXPECT_TRUE(nameField->suggestions().isEmpty());
    // Picking writes the name into the same input that typing uses, and this change of text must
    // not count as typing.
    EXPECT_FALSE(searchTimer()->isActive()) << "the picked name starts no lookup";

    // Puts the cursor at the end with nothing selected, so the typed characters are added to the
    // name instead of replacing it.
    input()->end(false);
    type(QStringLiteral(" 2"));
    EXPECT_TRUE(searchTimer()->isActive()) << "editing the picked name searches again";
}

// An answer for an older text must never replace the suggestions of the newer one.
TEST_F(ArbkNameFieldTest, ALateAnswerForAnOlderTextIsDropped)
{
    // The lookup for "Vush" is now left waiting. Typing "x" makes the text "Vushx", so when the
    // answer is released it belongs to a text no longer in the field.
    repository->holding = true;
    repository->answers.insert(QStringLiteral("Vush"), {vushtrria});
    type(QStringLiteral("Vush"));
    searchNow();
    type(QStringLiteral("x"));
    repository->release();
    drainEvents();
    EXPECT_TRUE(nameField->suggestions().isEmpty());
    // The timer for "Vushx" is still pending, so the dropped answer must not end the busy state on
    // its behalf.
    EXPECT_TRUE(nameField->isBusy()) << "the lookup of the newer text is still to come";
}
