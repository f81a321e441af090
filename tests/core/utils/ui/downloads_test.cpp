#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/utils/ui/pick_table.h"
#include "core/widgets/snack_bar.h"
#include "support/test_support.h"

#include <QDir>
#include <QChildEvent>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Answers the dialogs with a chosen path (empty: the user cancels) and records what was proposed.
class FakeFileDialogs : public FileDialogs {
public:
    QString answer;
    QList<QString> proposedNames;
    QList<QString> filters;

    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString nameFilter) override
    {
        proposedNames.append(proposedName);
        filters.append(nameFilter);
        co_return answer;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString nameFilter) override
    {
        filters.append(nameFilter);
        co_return answer;
    }
};

struct Screen {
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    ProviderContainer container {{fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
        appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget widget;
    QTemporaryDir dir;

    Screen() { setProviderContainer(&widget, &container); }
};

ReportTable smallTable()
{
    ReportTable table;
    table.title = "Arka";
    table.columns = {{"Shuma", ColumnKind::money, {}}};
    table.rows = {{1234.5}};
    return table;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Downloads, TableIsSavedUnderACleanedNameWithItsExtension)
{
    Screen screen;
    screen.dialogs->answer = screen.dir.filePath("arka");
    const QString path = merivane::testing::await(downloadTable(&screen.widget, smallTable(), "../Arka 03/2026\x01", DownloadKind::csv));
    EXPECT_EQ(path, screen.dir.filePath("arka.csv"));
    EXPECT_EQ(screen.dialogs->proposedNames, QList<QString> {"_Arka 03_2026_.csv"});
    // The save dialog names the file type the way a user knows it, never by its media type.
    EXPECT_EQ(screen.dialogs->filters, QList<QString> {"CSV (*.csv)"});
    EXPECT_EQ(contentsOf(path), smallTable().toCsv());

    screen.dialogs->answer = screen.dir.filePath("arka.xlsx");
    EXPECT_EQ(merivane::testing::await(downloadTable(&screen.widget, smallTable(), "Arka", DownloadKind::xlsx)), screen.dir.filePath("arka.xlsx"));
    EXPECT_EQ(contentsOf(screen.dir.filePath("arka.xlsx")), smallTable().toXlsx());
    EXPECT_EQ(screen.dialogs->filters.value(1), "Excel (*.xlsx)");
}

// A text longer than a spreadsheet cell holds is cut in the saved workbook, and the user learns
// which cell lost text, by the table download and the sheet download alike; a file without such a
// text only says it was saved.
TEST(Downloads, AWorkbookThatCutATextSaysWhichCell)
{
    ReportTable table = smallTable();
    table.columns.append({"Përshkrimi", ColumnKind::text, {}});
    table.rows = {{1234.5, QString(40000, u'x')}};
    struct Case {
        const char* name;
        ReportTable table;
        const char* told;
    };
    for (const Case& c : {Case {"a text cut", table,
                                "Downloaded arka.xlsx. Cell Raporti!B4 held more than 32,767 characters, the most a cell holds: "
                                "its text was cut there."},
                          Case {"nothing cut", smallTable(), "Downloaded arka.xlsx"}}) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.dialogs->answer = screen.dir.filePath("arka.xlsx");
        EXPECT_EQ(merivane::testing::await(downloadTable(&screen.widget, c.table, "Arka", DownloadKind::xlsx)),
                  screen.dir.filePath("arka.xlsx"));
        EXPECT_EQ(currentSnackBarText(&screen.widget).toStdString(), c.told);
    }

    Screen screen;
    screen.dialogs->answer = screen.dir.filePath("libri.xlsx");
    XlsxSheet sheet {"Libri", {{QString(40000, u'y'), QString(32768, u'z')}}, 0, {}, {}};
    merivane::testing::await(downloadSheet(&screen.widget, sheet, "libri"));
    EXPECT_EQ(currentSnackBarText(&screen.widget).toStdString(),
              "Downloaded libri.xlsx. 2 cells held more than 32,767 characters, the most a cell holds (the first: Libri!A1): "
              "their texts were cut there.");
}

// Listens to the destroyed() of every child the page gets, from the moment it is added, as Qt's
// own caches do.
class ChildrenWatch : public QObject {
public:
    int added = 0;
    int destroyedHeard = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            ++added;
            connect(static_cast<QChildEvent*>(event)->child(), &QObject::destroyed, this, [this] { ++destroyedHeard; });
        }
        return false;
    }
};

// The progress dialog was once cut from every listener when its work ended, Qt's own included: the
// style sheet's cache kept its address after it was freed, and the next change of theme read freed
// memory and crashed.
TEST(Downloads, TheProgressDialogStillTellsItsListenersWhenItGoes)
{
    Screen screen;
    screen.dialogs->answer = screen.dir.filePath("arka");
    auto* page = new QWidget(&screen.widget);
    ChildrenWatch watch;
    page->installEventFilter(&watch);
    merivane::testing::await(downloadTable(page, smallTable(), "Arka", DownloadKind::csv));
    ASSERT_GT(watch.added, 0) << "the progress dialog is a child of the page";
    delete page; // the page closes, and the dialog with it
    EXPECT_EQ(watch.destroyedHeard, watch.added);
}

TEST(Downloads, PdfComesFromTheCallerAndIsRequired)
{
    Screen screen;
    screen.dialogs->answer = screen.dir.filePath("arka.pdf");
    EXPECT_THROW(merivane::testing::await(downloadTable(&screen.widget, smallTable(), "Arka", DownloadKind::pdf)), AppException);
    EXPECT_TRUE(screen.dialogs->proposedNames.isEmpty()) << "no dialog opens without a renderer";

    const PdfRenderer renderer = []() -> QCoro::Task<QByteArray> { co_return QByteArray("%PDF-1.4 test"); };
    merivane::testing::await(downloadTable(&screen.widget, smallTable(), "Arka", DownloadKind::pdf, renderer));
    EXPECT_EQ(contentsOf(screen.dir.filePath("arka.pdf")), "%PDF-1.4 test");
    EXPECT_EQ(screen.dialogs->filters.value(0), "PDF (*.pdf)");
}

TEST(Downloads, CancellingWritesNothingAndAFailedWriteIsAnError)
{
    Screen screen;
    screen.dialogs->answer.clear();
    EXPECT_EQ(merivane::testing::await(downloadFile(&screen.widget, "x", DownloadKind::csv, "a")), QString());
    EXPECT_TRUE(QDir(screen.dir.path()).isEmpty());

    screen.dialogs->answer = screen.dir.filePath("missing-folder/a.csv");
    EXPECT_THROW(merivane::testing::await(downloadFile(&screen.widget, "x", DownloadKind::csv, "a")), AppException);
}

TEST(PickTable, ReadsTheChosenFileOrTellsWhyNot)
{
    Screen screen;
    QList<QString> messages;
    const ShowMessage show = [&](const QString& m) { messages.append(m); };

    QFile good(screen.dir.filePath("klientet.csv"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("Emri;NUI\nAlfa;1\n");
    good.close();
    screen.dialogs->answer = good.fileName();
    EXPECT_EQ(merivane::testing::await(pickTable(&screen.widget, show)), (ImportedTable {{"Emri", "NUI"}, {{"Alfa", "1"}}}));

    QFile png(screen.dir.filePath("foto.xlsx"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    png.close();
    screen.dialogs->answer = png.fileName();
    EXPECT_EQ(merivane::testing::await(pickTable(&screen.widget, show)), std::nullopt);
    EXPECT_EQ(messages, QList<QString> {"The file could not be read. The file is not a valid spreadsheet (xlsx, csv or txt)."});

    screen.dialogs->answer.clear();
    EXPECT_EQ(merivane::testing::await(pickTable(&screen.widget, show)), std::nullopt);
    EXPECT_EQ(messages.size(), 1) << "cancelling is silent";
}
