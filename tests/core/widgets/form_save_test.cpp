#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "support/test_support.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// A save that waits until the test opens its gate, then answers what the test chose.
struct Gate {
    QPushButton opener;
    void open() { opener.click(); }
};

FormSave::Store gatedSave(std::shared_ptr<Gate> gate, std::optional<QString> failure, int* calls)
{
    return [gate, failure, calls]() -> QCoro::Task<std::optional<QString>> {
        ++*calls;
        co_await qCoro(&gate->opener, &QPushButton::clicked);
        co_return failure;
    };
}

// A form with an error line and two save buttons, as an editor makes them.
struct SaveForm {
    QWidget widget;
    QLabel* line = saveErrorLine(&widget);
    QPushButton* save = saveButton("Save", &widget);
    QPushButton* savePrint = new QPushButton("Save and print", &widget);
    FormSave* formSave = new FormSave(&widget, line, {save, savePrint});
};

} // namespace

TEST(FormSave, IsBusyWhileTheSaveRunsAndKeepsTheFormWithItsErrorLineAfterAFailure)
{
    // The store's failure, and the error line's text after it (none: the save stored).
    const std::pair<std::optional<QString>, const char*> cases[] = {
        {std::nullopt, nullptr}, {QStringLiteral("service unavailable"), "Not saved: service unavailable"}};
    for (const auto& [failure, shownLine] : cases) {
        SCOPED_TRACE(shownLine ? shownLine : "stored");
        SaveForm form;
        form.line->setText("an earlier failure");
        form.line->show();
        auto gate = std::make_shared<Gate>();
        int calls = 0;
        std::optional<bool> saved;
        auto running = [](FormSave* save, FormSave::Store store, std::optional<bool>* saved) -> QCoro::Task<> {
            auto storing = save->run(std::move(store), QStringLiteral("Not saved: "));
            *saved = co_await std::move(storing);
        }(form.formSave, gatedSave(gate, failure, &calls), &saved);

        EXPECT_TRUE(form.formSave->isBusy());
        EXPECT_FALSE(form.save->isEnabled());
        EXPECT_FALSE(form.savePrint->isEnabled());
        EXPECT_TRUE(form.line->isHidden()) << "an earlier failure goes when the form saves again";
        EXPECT_EQ(calls, 1);

        gate->open();
        drainEvents();
        ASSERT_EQ(saved, !failure.has_value());
        EXPECT_FALSE(form.formSave->isBusy());
        EXPECT_TRUE(form.save->isEnabled());
        EXPECT_TRUE(form.savePrint->isEnabled());
        EXPECT_EQ(!form.line->isHidden(), shownLine != nullptr);
        if (shownLine) {
            EXPECT_EQ(form.line->text(), shownLine);
        }
    }
}

// The form may close (its sheet went with its window) while the save runs: the save then says
// nothing was saved, so the caller neither closes the sheet nor touches the form.
TEST(FormSave, AFormClosedWhileItSavesGivesNoSave)
{
    auto form = std::make_unique<SaveForm>();
    auto gate = std::make_shared<Gate>();
    int calls = 0;
    std::optional<bool> saved;
    auto running = [](FormSave* save, FormSave::Store store, std::optional<bool>* saved) -> QCoro::Task<> {
        auto storing = save->run(std::move(store), QStringLiteral("Not saved: "));
        *saved = co_await std::move(storing);
    }(form->formSave, gatedSave(gate, std::nullopt, &calls), &saved);
    form.reset();
    gate->open();
    drainEvents();
    EXPECT_EQ(saved, false);
}

TEST(FormSave, WithoutAnErrorLineAFailureIsToldInASnackBar)
{
    QWidget window;
    window.resize(800, 600);
    auto* form = new QWidget(&window);
    new QVBoxLayout(form);
    auto* formSave = new FormSave(form, nullptr, {});
    window.show();
    auto gate = std::make_shared<Gate>();
    int calls = 0;
    auto running = formSave->run(gatedSave(gate, QStringLiteral("service unavailable"), &calls), QStringLiteral("Not saved: "));
    gate->open();
    drainEvents();
    EXPECT_EQ(currentSnackBarText(form), "Not saved: service unavailable");
}

// An action whose failure the controller tells: the form's own condition (a preview loading)
// keeps the buttons off after the action as before it, and the result or the failure is handed on.
TEST(FormSave, AnActionHandsOnItsResultAndLeavesTheButtonsToTheFormsOwnCondition)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "done");
        QWidget form;
        auto* button = new QPushButton("Sell", &form);
        bool loading = false;
        auto* formSave = new FormSave(&form, nullptr, {button}, [&loading] { return !loading; });
        QPushButton opener;
        std::optional<int> done;
        bool failed = false;
        std::function<QCoro::Task<std::optional<int>>()> action = [&opener, fails]() -> QCoro::Task<std::optional<int>> {
            co_await qCoro(&opener, &QPushButton::clicked);
            co_return fails ? std::nullopt : std::optional<int>(7);
        };
        auto acting = formSave->act<int>(action, [&done](int value) { done = value; }, [&failed] { failed = true; });
        EXPECT_FALSE(button->isEnabled());
        loading = true;
        opener.click();
        drainEvents();
        EXPECT_FALSE(button->isEnabled()) << "the preview still loads";
        EXPECT_EQ(done, fails ? std::nullopt : std::optional<int>(7));
        EXPECT_EQ(failed, fails);
        loading = false;
        formSave->refreshButtons();
        EXPECT_TRUE(button->isEnabled());
    }
}

// A sheet dismissed while its form saved is finished already: closing it again would hand a
// value to a caller that has gone on.
TEST(SheetCloser, ClosesOnlyASheetThatIsStillOpen)
{
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "dismissed first" : "open");
        QDialog dialog;
        FormSheet sheet(&dialog);
        dialog.show();
        const auto closeWith = sheetCloser(sheet);
        if (dismissed)
            sheet.dismiss();
        closeWith(5);
        EXPECT_EQ(sheet.result().has_value(), !dismissed);
        EXPECT_EQ(dialog.result(), dismissed ? QDialog::Rejected : QDialog::Accepted);
    }
}
