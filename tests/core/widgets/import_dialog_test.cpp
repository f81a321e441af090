/*
 * Walks a test through the two steps of an import, choosing a file and confirming a preview, with
 * a small Person record and CSV files written to a temporary directory. The fixture replaces the
 * file pickers with an object that answers a preset path, starts the dialog in a coroutine and
 * stores what it returns in `result`. A test sets `parser` before start() and `dialogs->answer`
 * before the click that opens a picker. Both steps run asynchronously, so the tests poll for a new
 * dialog, a message or a result.
 */
#include "core/widgets/import_dialog.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/snack_bar.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

struct Person {
    QString name;
    // Lets the tests compare a returned record with an expected one.
    bool operator==(const Person&) const = default;
};

// Answers the open and save dialogs with a chosen path; empty means the user cancels.
class AnsweringFileDialogs : public FileDialogs {
public:
    // Read at the moment a picker is asked for, and shared by opening and saving, so a test sets
    // it anew before the next pick.
    QString answer;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return answer; }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return answer; }
};

// Rows with a name are recognised; rows without one are skipped.
ParsedImport<Person> parsePeople(const ImportedTable& table)
{
    ParsedImport<Person> parsed;
    // A table without either header gives -1, and then every row counts as skipped. For
    // "Artikulli;Sasia" with one row that makes 0 records and 1 skipped, which leads to the
    // message that no rows were recognised.
    const int name = table.column({"Emri", "Name"}).value_or(-1);
    for (const auto& row : table.rows) {
        const QString value = name >= 0 ? row.value(name).trimmed() : QString();
        if (value.isEmpty())
            ++parsed.skipped;
        else
            parsed.records.append(Person {value});
    }
    return parsed;
}

// Its header "Emri" is one that parsePeople looks for, so a filled-in template can be imported.
// The template test builds its expected bytes from this same function.
XlsxSheet peopleTemplate()
{
    return XlsxSheet {"Punonjesit", {{QString("Emri"), QString("Qyteti")}, {QString("Arta"), QString("Prishtinë")}}, 1, {}, {{1, 24}}};
}

// Keeps the event loop running for up to 20 seconds and returns false on time-out, so a caller
// that depends on the outcome has to check it.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 20000);
}

// The first step and the preview carry the same object name, so the tests tell them apart by
// comparing pointers.
QDialog* openImportDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == "importDialog")
            return dialog;
    return nullptr;
}

QString titleOf(QDialog* dialog)
{
    return dialog ? dialog->findChild<QLabel*>("importTitle")->text() : QString();
}

void click(QDialog* dialog, const char* button)
{
    // A fatal failure here leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

class ImportDialogTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the object the container hands out, so changing
    // `answer` later reaches the running dialog.
    std::shared_ptr<AnsweringFileDialogs> dialogs = std::make_shared<AnsweringFileDialogs>();
    ProviderContainer container {{fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
                                  appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget window;
    QTemporaryDir dir;
    // The outer optional is set once the import has ended; the inner one is empty when it was
    // cancelled or failed, and holds the records when it was confirmed.
    std::optional<std::optional<QList<Person>>> result;
    std::function<ParsedImport<Person>(const ImportedTable&)> parser = parsePeople;

    void SetUp() override
    {
        setProviderContainer(&window, &container);
        window.resize(1200, 800);
        window.show();
    }
    void TearDown() override
    {
        // A test that stopped early may leave a dialog open. Rejecting it lets the coroutine,
        // which writes into this fixture, finish before the fixture is destroyed.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        waitFor([this] { return result.has_value(); });
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is flushed and closed as `file` goes out of scope, so the path is ready to read
        // when the caller gets it.
        return file.fileName();
    }

    // A CSV of `named` people followed by `unnamed` rows that carry only a city.
    QString peopleCsv(int named, int unnamed)
    {
        // The unnamed rows begin with the separator, so their name cell is empty: peopleCsv(12, 3)
        // writes a header and 15 rows, of which the parser keeps 12 and skips 3.
        QByteArray csv = "Emri;Qyteti\n";
        for (int i = 1; i <= named; ++i)
            csv += "Person " + QByteArray::number(i) + ";Prishtinë\n";
        for (int i = 0; i < unnamed; ++i)
            csv += ";Pejë\n";
        return writeFile("people.csv", csv);
    }

    void start()
    {
        // The fixture is passed as a parameter because a capture would die with the temporary
        // lambda while the coroutine still runs. The texts and `describe` are locals of the
        // coroutine and so last until the dialog is answered.
        [](ImportDialogTest* test) -> QCoro::Task<> {
            ImportDialogTexts texts {"Import the staff list", "One row per person.", peopleTemplate(), "punonjesit"};
            const std::function<QString(const Person&)> describe = [](const Person& p) { return p.name; };
            test->result = co_await showImportDialog<Person>(&test->window, texts, test->parser, describe);
        }(this);
        ASSERT_TRUE(waitFor([] { return openImportDialog() != nullptr; }));
    }

    QDialog* previewAfterChoosing(const QString& path)
    {
        QDialog* first = openImportDialog();
        dialogs->answer = path;
        click(first, "chooseFile");
        // Waits for whichever comes first: the import ends, or a dialog other than the first one
        // is showing. `first` may be deleted by then, so it is only compared, not used.
        waitFor([this, first] { return result.has_value() || (openImportDialog() != nullptr && openImportDialog() != first); });
        // Gives null when no preview came, whether the first step is still open or no import
        // dialog is left.
        return openImportDialog() != first ? openImportDialog() : nullptr;
    }
};

} // namespace

TEST_F(ImportDialogTest, PreviewsTheFirstEightAndReturnsEveryRecognisedRecordOnConfirm)
{
    // Starts as true, so a parser that never ran would fail the check below as well.
    bool parsedOnUiThread = true;
    parser = [&parsedOnUiThread](const ImportedTable& table) {
        parsedOnUiThread = QThread::currentThread() == qApp->thread();
        return parsePeople(table);
    };
    start();
    QDialog* preview = previewAfterChoosing(peopleCsv(12, 3));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(parsedOnUiThread) << "a large file is parsed away from the window";
    EXPECT_EQ(titleOf(preview), "12 rows recognised, 3 skipped");
    const QList<QLabel*> lines = preview->findChildren<QLabel*>("previewLine");
    // The preview lists 8 of the 12 records and marks that there are more, but confirming must
    // return all 12.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.first()->text(), "Person 1");
    EXPECT_EQ(lines.last()->text(), "Person 8");
    EXPECT_NE(preview->findChild<QLabel*>("previewMore"), nullptr);
    EXPECT_EQ(preview->findChild<QLabel*>("previewNote")->text(),
              "Rows that match someone already on file update that record instead of adding a copy.");

    click(preview, "import");
    ASSERT_TRUE(waitFor([this] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    ASSERT_EQ((*result)->size(), 12);
    EXPECT_EQ((*result)->last(), Person {"Person 12"});
}

TEST_F(ImportDialogTest, EightRecordsShowNoEllipsisAndCancellingThePreviewGivesNothing)
{
    start();
    // Exactly eight is the edge: the list is full and nothing is left over, so the mark for more
    // rows must be absent.
    QDialog* preview = previewAfterChoosing(peopleCsv(8, 0));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(titleOf(preview), "8 rows recognised, 0 skipped");
    EXPECT_EQ(preview->findChildren<QLabel*>("previewLine").size(), 8);
    EXPECT_EQ(preview->findChild<QLabel*>("previewMore"), nullptr);
    click(preview, "cancel");
    ASSERT_TRUE(waitFor([this] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
}

TEST_F(ImportDialogTest, HeadersThatMatchNothingGiveAMessageAndNoPreview)
{
    start();
    dialogs->answer = writeFile("other.csv", "Artikulli;Sasia\nKafe;2\n");
    click(openImportDialog(), "chooseFile");
    ASSERT_TRUE(waitFor([this] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(openImportDialog(), nullptr) << "the preview does not open";
    EXPECT_EQ(currentSnackBarText(&window), "No rows recognised. Check the headers against the template.");
}

TEST_F(ImportDialogTest, ParserFailureIsToldAndGivesNothing)
{
    // The text passed to fail() has to reach the user after the fixed start of the message.
    parser = [](const ImportedTable&) -> ParsedImport<Person> { fail("column 3 is not a date"); };
    start();
    dialogs->answer = peopleCsv(2, 0);
    click(openImportDialog(), "chooseFile");
    ASSERT_TRUE(waitFor([this] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(currentSnackBarText(&window), "The file could not be read. column 3 is not a date");
}

TEST_F(ImportDialogTest, FirstStepStaysOpenAfterTheTemplateACancelledPickOrAnUnreadableFile)
{
    start();
    QDialog* first = openImportDialog();
    EXPECT_EQ(titleOf(first), "Import the staff list");
    EXPECT_EQ(first->width(), 440);

    // The chosen name has no ending; the saved file is expected with ".xlsx" added.
    dialogs->answer = dir.filePath("shablloni");
    click(first, "downloadTemplate");
    ASSERT_TRUE(waitFor([this] { return QFile::exists(dir.filePath("shablloni.xlsx")); }));
    QFile saved(dir.filePath("shablloni.xlsx"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), buildXlsx({peopleTemplate()}));
    EXPECT_EQ(openImportDialog(), first);

    dialogs->answer.clear();
    click(first, "chooseFile");
    // The button being enabled again shows that the cancelled pick is over, so the next click on
    // it counts.
    ASSERT_TRUE(waitFor([first] { return first->findChild<QPushButton*>("chooseFile")->isEnabled(); }));
    EXPECT_EQ(openImportDialog(), first) << "a cancelled file picker leaves the dialog open";

    dialogs->answer = writeFile("photo.xlsx", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    click(first, "chooseFile");
    // Only the start of the message is compared, as the rest is the reader's own reason.
    ASSERT_TRUE(waitFor([this] { return currentSnackBarText(&window).startsWith("The file could not be read. "); }));
    ASSERT_TRUE(waitFor([first] { return first->findChild<QPushButton*>("chooseFile")->isEnabled(); }));
    EXPECT_EQ(openImportDialog(), first);
    EXPECT_FALSE(result.has_value());

    click(first, "cancel");
    ASSERT_TRUE(waitFor([this] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
}
