/*
 * Opens real form sheets, scrims and dialogs over a test window, ends them in different ways and
 * checks what the waiting coroutine receives. A test calls start, which launches the wait and
 * returns; it then polls the event loop until a dialog shows, acts on it with mouse or keys, and
 * polls again until the Outcome is filled. The dialogs are found among the application's top-level
 * widgets, so a dialog left open by one test could be picked up by the next. The wait writes into
 * the Outcome through a pointer, so a test sees it finish before its locals go.
 */
#include "core/widgets/form_sheet.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/session_end.h"
#include "core/state/consumer_widget.h"
#include "core/l10n/app_l10n_provider.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::runEventsUntil;

namespace {
// Returns the first visible dialog whatever its name, so once a question is open over a sheet it
// may return either. Tests that expect a question take the sheet's pointer before they press
// Escape.
QDialog* openSheet()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The click handler holds `sheet` by reference, so the sheet must live as long as the button can
// be clicked. The button has no parent yet; whoever receives it places it.
QWidget* formClosingWith(FormSheet& sheet, int value)
{
    auto* save = new QPushButton("Save");
    save->setObjectName("save");
    QObject::connect(save, &QPushButton::clicked, save, [&sheet, value] { sheet.close(value); });
    return save;
}

// A form of one text field and its save button, which closes the sheet with 42.
QWidget* textFormClosingWith(FormSheet& sheet)
{
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* text = new QLineEdit(form);
    text->setObjectName("text");
    layout->addWidget(text);
    layout->addWidget(formClosingWith(sheet, 42));
    return form;
}

// The outer optional tells whether the wait has ended, the inner one what it gave. Unset means
// still waiting, set but empty means closed without a value, and set to 42 means saved.
struct Outcome {
    std::optional<std::optional<int>> result;
};

void start(QWidget* context, Outcome& outcome, bool withText = false)
{
    // The coroutine's inputs are parameters, not captures: the lambda object is gone after this
    // statement, while parameters are kept in the coroutine frame. The returned task is dropped,
    // and the coroutine still runs to its end, so `context` and `outcome` must stay valid until
    // then.
    [](QWidget* context, Outcome* outcome, bool withText) -> QCoro::Task<> {
        const auto buildForm = [withText](FormSheet& sheet) { return withText ? textFormClosingWith(sheet) : formClosingWith(sheet, 42); };
        auto closing = showFormSheet<int>(context, 560, buildForm);
        outcome->result = co_await std::move(closing);
    }(context, &outcome, withText);
}

// Matching by name tells the question about unsaved changes from the sheet that is open beneath
// it.
QDialog* dialogNamed(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == QLatin1String(name))
            return dialog;
    return nullptr;
}
} // namespace

TEST(FormSheet, GivesBackTheValueTheFormClosesWithOrNothingWhenDismissed)
{
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1200, 800);
    window.show();

    Outcome saved;
    start(&window, saved);
    // The sheet need not be open when start returns, so the test runs events until it appears.
    ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
    EXPECT_EQ(openSheet()->objectName(), "formDialog") << "a wide window opens a dialog";
    EXPECT_LE(openSheet()->width(), 560);
    QTest::mouseClick(openSheet()->findChild<QPushButton*>("save"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return saved.result.has_value(); }));
    EXPECT_EQ(*saved.result, std::optional<int>(42));

    Outcome dismissed;
    start(&window, dismissed);
    ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
    QTest::keyClick(openSheet(), Qt::Key_Escape);
    ASSERT_TRUE(runEventsUntil([&] { return dismissed.result.has_value(); }));
    EXPECT_EQ(*dismissed.result, std::nullopt);
}

TEST(FormSheet, OpensNothingWhenTheUserDeclinesToChangeTheClient)
{
    // This guard answers no at once, so the wait has to end without a sheet. The caller gets the
    // same empty value as for a dismissed form.
    ProviderContainer container({clientChangeGuardProvider.overrideWithValue(
        [](QPointer<QWidget>) -> QCoro::Task<bool> { co_return false; })});
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(600, 800);
    window.show();
    Outcome refused;
    start(&window, refused);
    ASSERT_TRUE(runEventsUntil([&] { return refused.result.has_value(); }));
    EXPECT_EQ(*refused.result, std::nullopt);
    EXPECT_EQ(openSheet(), nullptr);
}

TEST(FormSheet, DarkensThePageBehindWithTheScrimUntilItCloses)
{
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1200, 800);
    window.show();

    Outcome dismissed;
    start(&window, dismissed);
    ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
    auto* scrim = window.findChild<QWidget*>("dialogScrim");
    ASSERT_NE(scrim, nullptr);
    EXPECT_TRUE(scrim->isVisible());
    EXPECT_EQ(scrim->geometry(), window.rect());
    // The scrim's geometry is checked straight after the resize with no events run in between, so
    // it has to follow the window at once.
    window.resize(1000, 700);
    EXPECT_EQ(scrim->geometry(), window.rect()) << "the scrim follows the window";
    QTest::keyClick(openSheet(), Qt::Key_Escape);
    ASSERT_TRUE(runEventsUntil([&] { return dismissed.result.has_value(); }));
    // Either outcome is accepted, since a scrim may be deleted or merely hidden when the wait
    // ends.
    auto* left = window.findChild<QWidget*>("dialogScrim");
    EXPECT_TRUE(left == nullptr || !left->isVisible()) << "the page is bright again";
}

// A scrim that went only when its dialog finished or was destroyed stayed over the window after a
// dialog that was merely hidden or closed, and dimmed every page after it.
TEST(Scrim, GoesWhenItsDialogLeavesByAnyPath)
{
    enum class Leaving { Finish, Hide, Close, Destroy };
    for (Leaving leaving : {Leaving::Finish, Leaving::Hide, Leaving::Close, Leaving::Destroy}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto* dialog = new QDialog(&window);
        // Becomes null when the dialog is deleted, which tells the Destroy case from the three
        // that leave a dialog to open again.
        QPointer<QDialog> guard(dialog);
        showScrimBehind(dialog);
        dialog->open();
        // Counts visible scrims instead of looking for one, so a hidden leftover does not matter
        // but two stacked scrims, which would dim the page twice, fail the test.
        const auto shownScrims = [&window] {
            int shown = 0;
            for (QWidget* scrim : window.findChildren<QWidget*>("dialogScrim"))
                shown += scrim->isVisible() ? 1 : 0;
            return shown;
        };
        ASSERT_EQ(shownScrims(), 1);
        switch (leaving) {
        case Leaving::Finish: dialog->accept(); break;
        case Leaving::Hide: dialog->hide(); break;
        case Leaving::Close: dialog->close(); break;
        case Leaving::Destroy: delete dialog; break;
        }
        merivane::testing::drainEvents();
        EXPECT_EQ(shownScrims(), 0) << "the page is bright again";
        if (!guard)
            continue;
        // Opened again, the dialog dims the page once more, with one scrim.
        showScrimBehind(guard);
        guard->open();
        EXPECT_EQ(shownScrims(), 1);
        guard->hide();
        // Unlike the first round, no events are drained here, so the scrim must go together with
        // the hide itself.
        EXPECT_EQ(shownScrims(), 0);
        delete guard.data();
    }
}

TEST(FormSheet, ASheetThatGoesWithItsWindowEndsTheWaitWithNothing)
{
    ProviderContainer container;
    // The window is on the heap so that the test can destroy it while the sheet is open. The
    // container is declared first and outlives it.
    auto window = std::make_unique<QWidget>();
    setProviderContainer(window.get(), &container);
    window->resize(1200, 800);
    window->show();
    Outcome outcome;
    start(window.get(), outcome);
    ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
    window.reset();
    ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
    EXPECT_EQ(*outcome.result, std::nullopt);
}

// The one wait every dialog of the program uses: the code it finished with, or nothing once the
// dialog is gone without finishing, and nothing at once for a dialog that is already gone.
TEST(DialogEnd, EndsWithTheCodeOrWithNothingWhenTheDialogGoes)
{
    // GoneBefore deletes the dialog before the wait begins, so the wait starts from a null
    // pointer; Destroy deletes it while the wait is running.
    enum class Ending { Accept, Reject, Destroy, GoneBefore };
    const struct {
        Ending ending;
        std::optional<int> expected;
    } cases[] = {
        {Ending::Accept, QDialog::Accepted},
        {Ending::Reject, QDialog::Rejected},
        {Ending::Destroy, std::nullopt},
        {Ending::GoneBefore, std::nullopt},
    };
    for (const auto& c : cases) {
        auto* dialog = new QDialog;
        QPointer<QDialog> guard(dialog);
        if (c.ending == Ending::GoneBefore)
            delete dialog;
        else
            dialog->open();
        bool ended = false;
        // Starts at -1, which no case expects, so a result that was never written cannot pass for
        // an accepted, rejected or empty one.
        std::optional<int> result = -1;
        auto wait = [](QDialog* target) -> QCoro::Task<std::optional<int>> {
            DialogEnd ending(target);
            co_return co_await ending;
        };
        // A QCoro task starts running when it is called, so the wait is already attached to the
        // dialog before the code below ends it.
        auto waiting = wait(guard.data());
        QCoro::connect(std::move(waiting), qApp, [&](std::optional<int> value) {
            result = value;
            ended = true;
        });
        if (c.ending == Ending::Accept)
            dialog->accept();
        else if (c.ending == Ending::Reject)
            dialog->reject();
        else if (c.ending == Ending::Destroy)
            delete dialog;
        ASSERT_TRUE(runEventsUntil([&] { return ended; }));
        EXPECT_EQ(result, c.expected) << static_cast<int>(c.ending);
        // For the two deleted cases the guard is null and this does nothing; for the other two it
        // frees the finished dialog.
        delete guard.data();
    }
}

// Escape on a form with typed work dropped it without a word. A form that changed asks "Save",
// "Discard" or "Cancel" before its sheet closes; one that did not change closes at once.
TEST(FormSheet, ClosingAChangedFormAsksFirst)
{
    struct Case {
        const char* name;
        bool typed;
        const char* answer; // null: no question
        std::optional<std::optional<int>> result; // none: the sheet stays open
    };
    // The two empty values differ: `std::optional<int>()` fills the outer optional with an empty
    // inner one, so the sheet closes and gives nothing, while `std::nullopt` leaves the outer one
    // empty, so the sheet stays open.
    const std::vector<Case> cases = {
        {"unchanged", false, nullptr, std::optional<int>()},
        {"changed, cancelled", true, "cancel", std::nullopt},
        {"changed, discarded", true, "discard", std::optional<int>()},
        {"changed, saved", true, "save", std::optional<int>(42)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The question needs its texts from this provider; without them it cannot open and the
        // changed sheet would stay.
        ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
        QWidget window;
        setProviderContainer(&window, &container);
        window.resize(1200, 800);
        window.show();
        Outcome outcome;
        start(&window, outcome, true);
        ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
        // Taken before Escape, because afterwards openSheet could return the question instead.
        QDialog* sheet = openSheet();
        auto* text = sheet->findChild<QLineEdit*>("text");
        // The click gives the field the focus before the typing and Escape.
        QTest::mouseClick(text, Qt::LeftButton);
        if (c.typed)
            QTest::keyClicks(text, "Arta");
        QTest::keyClick(text, Qt::Key_Escape);
        merivane::testing::drainEvents();
        QDialog* question = dialogNamed("unsavedChanges");
        EXPECT_EQ(question != nullptr, c.answer != nullptr);
        // The expectation above does not stop the test, so a missing question is checked again
        // here before its button is used. The answers are the object names of the question's
        // buttons.
        if (question && c.answer)
            QTest::mouseClick(question->findChild<QPushButton*>(c.answer), Qt::LeftButton);
        if (c.result) {
            ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
            EXPECT_EQ(*outcome.result, *c.result);
        } else {
            // After "cancel" the wait must still be open and the typed text untouched.
            merivane::testing::drainEvents();
            EXPECT_FALSE(outcome.result.has_value());
            ASSERT_EQ(openSheet(), sheet) << "the sheet stays with its work";
            EXPECT_EQ(text->text(), "Arta");
            // Saving ends the wait that "cancel" left open, so that the coroutine does not write
            // to `outcome` after this round's locals are gone.
            sheet->findChild<QPushButton*>("save")->click();
            ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
        }
    }
}

// The mark of the open question stayed set when a question failed to open, and from then on every
// changed form of the run closed or was left without a question and without its work being kept.
TEST(FormSheet, AQuestionThatCouldNotBeAskedDoesNotSilenceTheNextOne)
{
    // Opens a sheet, types into it and presses Escape, then returns the sheet. It returns null
    // when no sheet opened, because the fatal gtest assertions cannot be used in a function that
    // returns a value; the callers assert on the pointer instead.
    const auto escapeWithChanges = [](QWidget* window, Outcome& outcome) -> QDialog* {
        start(window, outcome, true);
        if (!runEventsUntil([] { return openSheet() != nullptr; }))
            return nullptr;
        QDialog* sheet = openSheet();
        auto* text = sheet->findChild<QLineEdit*>("text");
        QTest::mouseClick(text, Qt::LeftButton);
        QTest::keyClicks(text, "Arta");
        QTest::keyClick(text, Qt::Key_Escape);
        merivane::testing::drainEvents();
        return sheet;
    };
    {
        // A window whose container cannot give the question its texts: the question fails.
        ProviderContainer bare;
        QWidget window;
        setProviderContainer(&window, &bare);
        window.resize(1200, 800);
        window.show();
        Outcome outcome;
        QDialog* sheet = escapeWithChanges(&window, outcome);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(dialogNamed("unsavedChanges"), nullptr);
        EXPECT_FALSE(outcome.result.has_value()) << "work that could not be asked about is kept";
        // The save button closes the sheet directly and asks nothing, so the wait ends while this
        // block's window and outcome still exist.
        sheet->findChild<QPushButton*>("save")->click();
        ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
    }
    // Container and window are new, so only state kept outside both could carry the earlier
    // failure over into this part.
    ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1200, 800);
    window.show();
    Outcome outcome;
    ASSERT_NE(escapeWithChanges(&window, outcome), nullptr);
    QDialog* question = dialogNamed("unsavedChanges");
    ASSERT_NE(question, nullptr) << "the next changed form asks";
    QTest::mouseClick(question->findChild<QPushButton*>("discard"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
    EXPECT_EQ(*outcome.result, std::nullopt);
}

// The sign-out that ends a session closes a changed form without asking: nothing of it may stay.
TEST(FormSheet, TheEndOfTheSessionClosesAChangedFormUnasked)
{
    // This container has no texts for the question, as with the bare one in the test above. If
    // closing did ask, the sheet would stay open and the wait below would time out.
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1200, 800);
    window.show();
    Outcome outcome;
    start(&window, outcome, true);
    ASSERT_TRUE(runEventsUntil([] { return openSheet() != nullptr; }));
    auto* text = openSheet()->findChild<QLineEdit*>("text");
    QTest::mouseClick(text, Qt::LeftButton);
    QTest::keyClicks(text, "Arta");
    closeWindowsBut(&window);
    ASSERT_TRUE(runEventsUntil([&] { return outcome.result.has_value(); }));
    EXPECT_EQ(*outcome.result, std::nullopt);
    EXPECT_EQ(dialogNamed("unsavedChanges"), nullptr);
}

