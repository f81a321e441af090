// The office's declarations page driven offscreen: the sorted list with its search, filters and
// count, the row actions (a failing one included), the boxes view, and the workbook of a
// declaration as another program reads it.
#include "features/declarations/presentation/declarations_screen.h"

#include "core/data/local_entity_repository.h"
#include "core/widgets/empty_state.h"
#include "core/utils/ui/file_dialogs.h"
#include "features/declarations/domain/declaration_codec.h"
#include "features/declarations/presentation/declaration_download.h"
#include "features/deadlines/deadline_pages_fixture.h"
#include "features/firm/data/firm_lists.h"
#include "support/deletion_question.h"
#include "support/external_readers.h"
#include "support/save_into_folder.h"

#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Shared by the codec's clock and the page, so a submission stamp can be compared with it exactly.
const QDateTime now(QDate(2025, 12, 10), QTime(9, 0));

Company client(const char* id, const char* name)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromUtf8(name);
    return c;
}

Declaration declaration(const char* companyId, const char* company, DeclarationType type, const char* period, QDateTime createdAt,
                        DeclarationBoxes boxes = {}, double total = 0)
{
    Declaration d;
    d.companyId = QString::fromLatin1(companyId);
    d.companyName = QString::fromUtf8(company);
    d.type = type;
    d.period = QString::fromLatin1(period);
    d.id = Declaration::idFor(d.companyId, type, d.period);
    d.createdAt = createdAt;
    d.boxes = std::move(boxes);
    d.total = total;
    return d;
}

// Runs the real screen over an in-memory repository wrapped in one that counts writes and can be
// told to fail. Tests act through the screen, then check both what it shows and what the
// repository holds.
class DeclarationsScreenTest : public ::testing::Test {
protected:
    std::shared_ptr<FailingRepository<Declaration>> repository;
    // Stands in for the save dialog, so a download lands in a folder the test can read back.
    std::shared_ptr<SaveIntoFolder> files = std::make_shared<SaveIntoFolder>();
    std::unique_ptr<DeadlinePage> window;
    // Set by open() and not to be used once the window is gone.
    DeclarationsScreen* screen = nullptr;

    void open(QList<Declaration> declarations)
    {
        // Taken before the list is moved into the repository, after which its size can't be relied
        // on.
        const qsizetype count = declarations.size();
        auto inner = std::make_shared<LocalEntityRepository<Declaration>>(std::make_shared<DeclarationCodec>(std::make_shared<FixedClock>(now)),
                                                                          std::move(declarations));
        repository = std::make_shared<FailingRepository<Declaration>>(inner);
        window = std::make_unique<DeadlinePage>(
            std::nullopt, now, QList<Company> {client("alfa", "Alfa Co. L.L.C."), client("beta", "Beta Trade")},
            std::vector<Override> {declarationsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Declaration>>(repository)),
                                   fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(files))});
        screen = window->page->show(new DeclarationsScreen);
        // The list arrives through the event loop, so the wait ends when as many rows are listed
        // as were handed in. The outcome isn't checked here; a list that never fills shows up in
        // the test's own expectations.
        runEventsUntil([this, count] { return screen->listed().size() == count; });
    }
    void TearDown() override
    {
        // The window goes first, so the screen is no longer using the repository when it is
        // disposed. The null check covers a test that ended before open() made one.
        window.reset();
        if (repository)
            repository->dispose();
    }
    QString countLine() const { return screen->findChild<QLabel*>("countLine")->text(); }
    // Asks the repository and not the screen, so a change that is shown but not saved is noticed.
    // Empty when the declaration is gone.
    std::optional<Declaration> stored(const QString& companyId, const QString& id) const
    {
        return await(repository->getById(companyId, id));
    }
    // Looks the row up anew for every action, because sorting and deletion move rows. Returns -1
    // when the id is not listed.
    int rowOf(const QString& id) const
    {
        for (int row = 0; row < screen->listed().size(); ++row)
            if (screen->listed()[row].id == id)
                return row;
        return -1;
    }
};

} // namespace

TEST_F(DeclarationsScreenTest, ListsNewestFirstSearchesAndCounts)
{
    // IL and QL share this moment and TV is three days newer, so TV takes row 0 and the company
    // name orders the other two.
    const QDateTime at(QDate(2025, 8, 1), QTime(9, 0));
    open({declaration("alfa", "Alfa Co. L.L.C.", DeclarationType::il, "2025-T2", at),
          declaration("beta", "Beta Trade", DeclarationType::ql, "2025-T2", at),
          declaration("beta", "Beta Trade", DeclarationType::tv, "2025-07", at.addDays(3))});
    EXPECT_EQ(countLine(), "3 declarations");
    EXPECT_EQ(screen->model()->index(0, DeclarationsModel::Type).data().toString(), "TV");
    EXPECT_EQ(screen->model()->index(1, DeclarationsModel::Client).data().toString(), "Alfa Co. L.L.C.") << "same moment: by name";
    EXPECT_EQ(screen->model()->headerData(DeclarationsModel::Client, Qt::Horizontal).toString(), "CLIENT");
    // Every head stands on the side of its column's cells (the figures' heads at the right).
    for (int column = DeclarationsModel::Client; column < DeclarationsModel::Actions; ++column) {
        // Masks off the vertical bits, so a head and a cell that differ only in vertical placement
        // still agree.
        const auto side = [](const QVariant& alignment) { return alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
        EXPECT_EQ(side(screen->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)),
                  side(screen->model()->index(0, column).data(Qt::TextAlignmentRole)))
            << column;
    }

    // Matches the period 2025-T2 of the IL and QL declarations, but not the TV one for 2025-07.
    typeInto(screen->findChild<QLineEdit*>("search"), "t2");
    EXPECT_EQ(screen->listed().size(), 2);
    EXPECT_EQ(countLine(), "2 declarations");
    screen->setFilter({QString(), DeclarationType::pd, std::nullopt});
    EXPECT_EQ(countLine(), "0 declarations");
    // Visibility is asked relative to the screen, so the answer doesn't depend on the window
    // itself being shown.
    EXPECT_TRUE(screen->findChild<QWidget*>("noDeclarations")->isVisibleTo(screen));
    EXPECT_EQ(screen->findChild<EmptyState*>("noDeclarations")->title(), "No declarations for the office's clients yet.")
        << "the page lists every client's declarations";
    EXPECT_FALSE(screen->findChild<QTableView*>("declarationsView")->isVisibleTo(screen));
}

// In a narrow window every action stays in reach: the box count and the creation day give way
// and the columns share what the three action icons leave.
TEST_F(DeclarationsScreenTest, ANarrowWindowKeepsEveryActionInReach)
{
    open({declaration("alfa", "Alfa Co. L.L.C.", DeclarationType::wm, "2025-11", now)});
    auto* view = screen->findChild<QTableView*>("declarationsView");
    ASSERT_NE(view, nullptr);
    for (const int width : {1280, 480}) {
        SCOPED_TRACE(width);
        // The events have to run before measuring, as the new layout and the hidden columns follow
        // from the resize.
        screen->window()->resize(width, 800);
        drainEvents();
        // Worked out from the table's viewport, which is what is left after margins and scroll
        // bar, not from the window's 1280 or 480. The 720 has to agree with the width at which the
        // screen drops the two columns.
        const bool narrow = view->viewport()->width() < 720;
        EXPECT_EQ(view->isColumnHidden(DeclarationsModel::Boxes), narrow);
        EXPECT_EQ(view->isColumnHidden(DeclarationsModel::Created), narrow);
        const int actionsLeft = view->columnViewportPosition(DeclarationsModel::Actions);
        EXPECT_GE(view->columnWidth(DeclarationsModel::Actions), 3 * DeclarationsDelegate::iconWidth);
        // A wide enough column could still start too far right, so its left edge plus three icons
        // must also fit.
        EXPECT_LE(actionsLeft + 3 * DeclarationsDelegate::iconWidth, view->viewport()->width()) << "the three icons are in sight";
    }
}

TEST_F(DeclarationsScreenTest, TheStatusSwitchStampsTheSubmissionAndDeleteRemoves)
{
    // One day older than the TV declaration, so it is listed below it, at row 1 until the other is
    // deleted.
    const Declaration wm = declaration("alfa", "Alfa Co. L.L.C.", DeclarationType::wm, "2025-11", now.addDays(-2));
    const Declaration tv = declaration("beta", "Beta Trade", DeclarationType::tv, "2025-11", now.addDays(-1));
    open({wm, tv});
    EXPECT_EQ(screen->model()->index(rowOf(wm.id), DeclarationsModel::Status).data().toString(), "Draft");

    screen->act(rowOf(wm.id), DeclarationsDelegate::toggleStatus);
    // The action finishes through the event loop, so the test waits for the stored status before
    // reading the stamp.
    ASSERT_TRUE(runEventsUntil([&] { return stored("alfa", wm.id)->status == DeclarationStatus::submitted; }));
    EXPECT_EQ(stored("alfa", wm.id)->submittedAt, now);
    // The table catches up after the store does. The next switch waits for the row to read
    // Submitted, so it starts from the new status.
    ASSERT_TRUE(runEventsUntil([&] { return screen->model()->index(rowOf(wm.id), DeclarationsModel::Status).data().toString() == "Submitted"; }));

    screen->act(rowOf(wm.id), DeclarationsDelegate::toggleStatus);
    ASSERT_TRUE(runEventsUntil([&] { return stored("alfa", wm.id)->status == DeclarationStatus::draft; }));
    EXPECT_FALSE(stored("alfa", wm.id)->submittedAt);

    // A deletion asks first, naming the declaration.
    screen->act(rowOf(tv.id), DeclarationsDelegate::remove);
    // Presses the confirming answer and hands back the question's text, or nothing if no question
    // came up.
    const std::optional<QString> asked = answerDeletion(true);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->contains(tv.period)) << asked->toStdString();
    ASSERT_TRUE(runEventsUntil([&] { return screen->listed().size() == 1; }));
    EXPECT_FALSE(stored("beta", tv.id));

    // Counted from the writes already made, so the next one, this deletion, is the first to fail
    // however many the steps above took.
    repository->failFromWrite = repository->writes + 1;
    screen->act(rowOf(wm.id), DeclarationsDelegate::remove);
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([&] { return !window->snack().isEmpty(); }));
    EXPECT_EQ(window->snack(), "The change was not saved: service unavailable");
    // After the refused write the declaration must still be there, not just the message.
    EXPECT_TRUE(stored("alfa", wm.id));
}

TEST_F(DeclarationsScreenTest, TheBoxesViewWritesRatesCountsAndMoney)
{
    // One box of each format, in an order the view has to keep: 9 becomes "9 %", 3 stays bare, and
    // 1234.5 gets a dot for thousands, a comma, two decimals and a no-break space before the euro
    // sign.
    const Declaration il = declaration("alfa", "Alfa Co. L.L.C.", DeclarationType::il, "2025-T3", now,
                                       {{QStringLiteral("Norma (%)"), 9}, {QString::fromUtf8("Numri i punëtorëve"), 3}, {QStringLiteral("Tatimi"), 1234.5}});
    open({il});
    QDialog* boxes = screen->showBoxes(il);
    QStringList values;
    for (const QLabel* label : boxes->findChildren<QLabel*>("boxValue"))
        values << label->text();
    EXPECT_EQ(values, (QStringList {"9 %", "3", QString::fromUtf8("1.234,50\u00a0€")}));
    EXPECT_EQ(boxes->windowTitle(), QString::fromUtf8("IL · Alfa Co. L.L.C. · 2025-T3"));
    boxes->reject();
}

TEST_F(DeclarationsScreenTest, TheWorkbookHoldsTheBoxesAndTheTotalTwiceForWm)
{
    const Declaration wm = declaration("alfa", "Alfa Co. L.L.C.", DeclarationType::wm, "2025-11", now,
                                       {{QStringLiteral("Paga bruto"), 1000}, {QString::fromUtf8("Totali për pagesë"), 250}}, 250);
    // A run of characters that don't suit a file name becomes one underscore: the dot and space
    // after "Co" give a single one, and the last dot leaves the one before the hyphen.
    EXPECT_EQ(declarationFileName(wm), "WM-Alfa_Co_L_L_C_-2025-11");
    const XlsxSheet sheet = declarationSheet(wm);
    EXPECT_EQ(sheet.name, "WM");
    EXPECT_EQ(sheet.headerRows, 1);
    // One head row, two boxes and the repeated total.
    ASSERT_EQ(sheet.rows.size(), 4);
    EXPECT_EQ(sheet.rows[0].size(), 2);
    // Row 2 is the declaration's own last box and row 3 is the added total. They are equal because
    // both hold 250 under the same label.
    EXPECT_EQ(sheet.rows[2], sheet.rows[3]) << "a WM declaration ends with two rows of the amount to pay";

    open({wm});
    screen->act(0, DeclarationsDelegate::download);
    ASSERT_TRUE(runEventsUntil([this] { return !window->snack().isEmpty(); }));
    EXPECT_EQ(window->snack(), "Downloaded WM-Alfa_Co_L_L_C_-2025-11.xlsx");
    const QString python = merivane::testing::pythonWith("openpyxl");
    // Python is needed just for the check below; everything above has run by now.
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QProcess reader;
    // Opens the saved file with another library and prints the widths of both columns, the row
    // count and the fourth row. Sheet rows count from 1, so A4 and B4 are rows[3] above.
    reader.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])['WM']
print(sheet.column_dimensions['A'].width, sheet.column_dimensions['B'].width, sheet.max_row, sheet['A4'].value, sheet['B4'].value)
)"),
                          files->dir.filePath(QStringLiteral("WM-Alfa_Co_L_L_C_-2025-11.xlsx"))});
    ASSERT_TRUE(reader.waitForFinished(60000));
    // The widths print as floats and the amount as a whole number, which shows it was stored as a
    // number. Trimming removes the line end that print adds.
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QString::fromUtf8("44.0 16.0 4 Totali për pagesë 250"));
}
