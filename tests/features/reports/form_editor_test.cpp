/*
 * Drives the statement form editor as a user would and compares its rows, its Save button and what
 * reaches the repository. OpenEditor starts showFormEditor as a coroutine over a host widget,
 * finds the editor in the widget tree and sets a flag when that coroutine ends. Tests reach
 * widgets by object name inside the card at a row position, then read the result back through
 * rows(). Saves go to RecordingForms, which the provider container hands to the editor in place of
 * the usual repository.
 */
#include "core/l10n/app_l10n_provider.h"
#include "features/auth/data/auth_providers.h"
#include "features/reports/data/statement_forms_repository.h"
#include "features/reports/presentation/form_editor.h"
#include "support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Notes each accepted save before passing it to the local repository, so a test can count saves
// and inspect the firm id and form given. Setting failing turns a save into an exception instead.
class RecordingForms : public LocalStatementFormsRepository {
public:
    QList<std::pair<QString, StatementForm>> saved;
    bool failing = false;
    QCoro::Task<> save(QString firmId, StatementForm form) override
    {
        // Throws before the append, so a refused save leaves no trace in saved. The retry test
        // relies on this when it expects one record after two presses.
        if (failing)
            throw AppException(QStringLiteral("permission denied for table statement_forms"));
        saved.append({firmId, form});
        co_await LocalStatementFormsRepository::save(firmId, form);
    }
};

// An empty optional gives a signed-in user without a team, the case in which saving must stay
// disabled.
AppUserPtr userWithTeam(std::optional<QString> team)
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.teamId = std::move(team);
    return std::make_shared<const AppUser>(user);
}

// sumOf holds zero-based row positions, so {0, 2} on a subtotal adds the first and third rows of
// the form.
FormRow rowOf(FormRowType type, const char* caption, QList<int> sumOf = {})
{
    FormRow row;
    row.type = type;
    row.caption = QString::fromUtf8(caption);
    row.sumOf = std::move(sumOf);
    return row;
}

StatementForm formOf(QList<FormRow> rows, const char* name = "Forma ime")
{
    StatementForm form;
    form.id = QStringLiteral("form-1");
    form.name = QString::fromUtf8(name);
    form.rows = std::move(rows);
    return form;
}

// The editor opened over a host window, as the reports screen opens it.
struct OpenEditor {
    // Members are initialised in this order, and it matters: the container's overrides read
    // repository, and closing starts open(), which already uses host and container.
    std::shared_ptr<RecordingForms> repository = std::make_shared<RecordingForms>();
    ProviderContainer container;
    QWidget host;
    QCoro::Task<> closing;
    FormEditor* editor = nullptr;
    bool closed = false;

    // Passing std::nullopt as team opens the editor for a user without a team; otherwise saves are
    // expected under firm "f1".
    explicit OpenEditor(StatementForm form, std::optional<QString> team = QStringLiteral("f1"))
        : container({currentUserProvider.overrideWithValue(userWithTeam(std::move(team))),
                     statementFormsRepositoryProvider.overrideWithValue(std::shared_ptr<StatementFormsRepository>(repository)),
                     appL10nProvider.overrideWithValue(lookupAppL10n("en"))})
        , closing(open(std::move(form)))
    {
        // The coroutine has already run as far as its first suspension, so the dialog's widgets
        // can be looked up here. The pointer stays null if no editor was created.
        editor = host.findChild<FormEditor*>();
        drainEvents();
    }
    ~OpenEditor()
    {
        // Rejecting the dialog lets a pending showFormEditor finish while host and container still
        // exist, since members are destroyed after this body. A test that has already closed the
        // dialog may leave nothing to find.
        if (QDialog* dialog = host.findChild<QDialog*>("formEditorDialog"))
            dialog->reject();
        drainEvents();
    }
    QCoro::Task<> open(StatementForm form)
    {
        setProviderContainer(&host, &container);
        host.resize(1280, 900);
        host.show();
        QCoro::Task<> showing = showFormEditor(&host, QStringLiteral("is"), std::move(form), builtInKeys("is"));
        co_await std::move(showing);
        // Reached when showFormEditor returns normally, so closed == false means that the editor
        // is still being awaited.
        closed = true;
    }
    template <class T>
    T* inRow(int position, const char* name) const
    {
        // The card is looked up by position at each call, so after a move the same position gives
        // the row that now stands there. A name without a match gives null, which callers here
        // dereference directly.
        return editor->rowCard(position)->findChild<T*>(QString::fromLatin1(name));
    }
    void click(int position, const char* button) { inRow<QToolButton>(position, button)->click(); }
    void type(QLineEdit* edit, const QString& text)
    {
        // Selecting and deleting first makes the empty string a real edit: keyClicks sends nothing
        // for it, and the Backspace alone clears the field. Real key events also raise the signals
        // that setText would not, such as textEdited.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QPushButton* save() const { return editor->findChild<QPushButton*>("save"); }
    QLineEdit* name() const { return editor->findChild<QWidget*>("formName")->findChild<QLineEdit*>(); }
};

} // namespace

TEST(FormEditor, DeletingAndMovingRowsKeepSubtotalsOnTheirRows)
{
    const FormRow line = rowOf(FormRowType::line, "");
    {
        OpenEditor open(formOf({line, line, line, line, line, rowOf(FormRowType::subtotal, "Total", {0, 2, 3, 4})}));
        ASSERT_NE(open.editor, nullptr);
        // Row 2 is itself part of the sum. It drops out of {0, 2, 3, 4}, and the old rows 3 and 4
        // become 2 and 3, which leaves {0, 2, 3}.
        open.click(2, "deleteRow");
        ASSERT_EQ(open.editor->rows().size(), 5);
        EXPECT_EQ(open.editor->rows()[4].sumOf, (QList<int> {0, 2, 3}));
        EXPECT_TRUE(open.inRow<QPushButton>(4, "chip:2")->isChecked());
        EXPECT_FALSE(open.inRow<QPushButton>(4, "chip:1")->isChecked());
        // A row without a caption is shown by its one-based number, so position 3 reads "#4".
        EXPECT_EQ(open.inRow<QPushButton>(4, "chip:3")->text(), "#4");
    }
    {
        OpenEditor open(formOf({line, rowOf(FormRowType::line, "Qiraja"), rowOf(FormRowType::line, "Paga"), rowOf(FormRowType::line, "Banka"),
                                rowOf(FormRowType::subtotal, "Total", {2, 3})}));
        // Banka and Paga swap positions 3 and 2. The subtotal's entries are renumbered in place,
        // so {2, 3} becomes {3, 2} and is not sorted.
        open.click(3, "moveUp");
        EXPECT_EQ(open.editor->rows()[2].caption, "Banka");
        EXPECT_EQ(open.editor->rows()[4].sumOf, (QList<int> {3, 2})) << "still Paga and Banka";
        EXPECT_EQ(open.inRow<QLineEdit>(2, "caption")->text(), "Banka");
        EXPECT_EQ(open.inRow<QLineEdit>(3, "caption")->text(), "Paga");
        const QList<FormRow> before = open.editor->rows();
        // The first row has nowhere to go up and the last nowhere to go down, so both clicks must
        // leave the rows as they were.
        open.click(0, "moveUp");
        open.click(4, "moveDown");
        EXPECT_EQ(open.editor->rows(), before);
    }
}

TEST(FormEditor, FactorCaptionAndSignEditsReachOnlyTheirField)
{
    OpenEditor open(formOf({rowOf(FormRowType::line, "")}));
    struct Case {
        const char* typed;
        double factor;
    };
    QLineEdit* factor = open.inRow<QLineEdit>(0, "factor");
    EXPECT_EQ(factor->text(), "1");
    // A comma and a point both work as the decimal sign, while text that is no number, or none at
    // all, means 1. The cases share one field, so "x" after "2,5" also shows that the old 2.5 is
    // not kept.
    for (const Case& c : {Case {"2,5", 2.5}, Case {"x", 1}, Case {"", 1}, Case {"0.5", 0.5}}) {
        SCOPED_TRACE(c.typed);
        open.type(factor, c.typed);
        EXPECT_EQ(open.editor->rows()[0].factor, c.factor);
    }
    open.type(open.inRow<QLineEdit>(0, "caption"), "Shitjet neto");
    open.type(factor, "3");
    open.inRow<QPushButton>(0, "subtracted")->click();
    QComboBox* source = open.inRow<QComboBox>(0, "source");
    EXPECT_EQ(source->currentIndex(), -1);
    source->setCurrentIndex(1);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test has
    // to emit it for the editor to hear of the new source.
    Q_EMIT source->activated(1);
    // Read once after the edits to caption, factor, sign and source, so an edit that reset an
    // earlier one would show up here.
    const FormRow row = open.editor->rows()[0];
    EXPECT_EQ(row.caption, "Shitjet neto");
    EXPECT_EQ(row.factor, 3.0);
    EXPECT_TRUE(row.subtract);
    EXPECT_EQ(row.source, builtInKeys("is").value(1));
}

TEST(FormEditor, SubtotalsOfferChipsOnlyForLinesAndSubtotalsAbove)
{
    OpenEditor open(formOf({rowOf(FormRowType::section, "Të ardhurat"), rowOf(FormRowType::line, "Shitjet"),
                            rowOf(FormRowType::space, ""), rowOf(FormRowType::subtotal, "")}));
    // The new subtotal is appended after the four existing rows and therefore sits at position 4.
    open.editor->findChild<QPushButton*>("add:subtotal")->click();
    QStringList chips;
    for (const QPushButton* chip : open.editor->rowCard(4)->findChildren<QPushButton*>())
        if (chip->objectName().startsWith("chip:"))
            chips << chip->objectName() + "=" + chip->text();
    // The section at 0 and the space at 2 carry no amount to add and get no chip. The subtotal at
    // 3 has no caption and goes by its number.
    EXPECT_EQ(chips, (QStringList {"chip:1=Shitjet", "chip:3=#4"}));
    open.inRow<QPushButton>(4, "chip:3")->click();
    open.inRow<QPushButton>(4, "chip:1")->click();
    // Chip 3 was pressed before chip 1, yet the positions come out ascending, unlike after a move.
    EXPECT_EQ(open.editor->rows()[4].sumOf, (QList<int> {1, 3}));
    open.inRow<QPushButton>(4, "chip:3")->click();
    EXPECT_EQ(open.editor->rows()[4].sumOf, (QList<int> {1}));
}

TEST(FormEditor, SaveNeedsATeamAndANameThatIsNotBlank)
{
    {
        // The form already has a name here, so the absent team is the sole reason for Save being
        // disabled.
        OpenEditor open(formOf({}), std::nullopt);
        EXPECT_FALSE(open.save()->isEnabled());
        open.type(open.name(), "Forma");
        EXPECT_FALSE(open.save()->isEnabled());
    }
    OpenEditor open(formOf({}, ""));
    EXPECT_FALSE(open.save()->isEnabled());
    open.type(open.name(), "   ");
    EXPECT_FALSE(open.save()->isEnabled());
    // Surrounding blanks are allowed while typing and trimmed on saving, so "  B  " is stored as
    // "B".
    open.type(open.name(), "  B  ");
    EXPECT_TRUE(open.save()->isEnabled());
    open.save()->click();
    ASSERT_TRUE(runEventsUntil([&] { return open.closed; }));
    ASSERT_EQ(open.repository->saved.size(), 1);
    EXPECT_EQ(open.repository->saved[0].first, "f1");
    EXPECT_EQ(open.repository->saved[0].second.name, "B");
    // The id of the opened form is kept, so the save concerns the same form, and base is the "is"
    // that was given to showFormEditor.
    EXPECT_EQ(open.repository->saved[0].second.id, "form-1");
    EXPECT_EQ(open.repository->saved[0].second.base, "is");
}

TEST(FormEditor, AFailedSaveKeepsTheDialogTheRowsAndShowsTheError)
{
    OpenEditor open(formOf({rowOf(FormRowType::line, "Shitjet")}));
    // Set after opening, so the editor loads normally and the failure hits the save alone.
    open.repository->failing = true;
    open.type(open.inRow<QLineEdit>(0, "caption"), "Shitjet e mallrave");
    open.editor->findChild<QPushButton*>("add:space")->click();
    open.save()->click();
    // There is no closing to wait for in this case, so pending events are processed before looking
    // at the dialog.
    drainEvents();
    EXPECT_FALSE(open.closed);
    const QLabel* error = open.editor->findChild<QLabel*>("saveError");
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), "The form could not be saved: permission denied for table statement_forms");
    // The edited line and the added space both survive the failure, so nothing has to be typed
    // again before the retry.
    ASSERT_EQ(open.editor->rows().size(), 2);
    EXPECT_EQ(open.editor->rows()[0].caption, "Shitjet e mallrave");
    EXPECT_TRUE(open.save()->isEnabled()) << "pressing Save again retries";
    open.repository->failing = false;
    open.save()->click();
    ASSERT_TRUE(runEventsUntil([&] { return open.closed; }));
    EXPECT_EQ(open.repository->saved.size(), 1);
}

TEST(FormEditor, AClickBesideThePanelClosesWithoutSaving)
{
    OpenEditor open(formOf({rowOf(FormRowType::line, "Shitjet")}));
    QDialog* dialog = open.host.findChild<QDialog*>("formEditorDialog");
    ASSERT_NE(dialog, nullptr);
    // The point lies in the dialog's top left corner, outside the panel with the rows. A click
    // there ends the dialog without reaching the repository.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(runEventsUntil([&] { return open.closed; }));
    EXPECT_TRUE(open.repository->saved.isEmpty());
}
