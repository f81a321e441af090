/*
 * Opens the monthly car report in a test window and checks its table, its month stepping, its
 * labels in other languages and the files it exports. openPage puts the page into the window, and
 * cars stored before that reach the table through the event loop, so tests wait for the expected
 * number of rows. exported clicks an export button and waits for the file in the window's save
 * folder. The last test hands both files to Python, and to LibreOffice where it is installed, to
 * see them as another program does.
 */
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/report_grid.h"
#include "features/rentacar/presentation/reports_page.h"
#include "rent_fixture.h"
#include "support/external_readers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

using merivane::testing::pythonWith;

namespace {

// The window's layout takes the page in and makes the window its parent, so the page is deleted
// with it and callers must not delete it.
ReportsPage* openPage(RentWindow& w)
{
    auto* page = new ReportsPage(&w.window);
    w.window.layout()->addWidget(page);
    page->buildNow();
    drainEvents();
    return page;
}

// Clicks the export button and gives the bytes saved under `file`.
QByteArray exported(RentWindow& w, ReportsPage* page, const char* button, const QString& file)
{
    QTest::mouseClick(page->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    const QString path = w.saves->dir.filePath(file);
    // A file exists before its bytes are written, hence the check on its size. `file` has to be
    // the name the page itself gives the export; with another name the wait runs out. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(runEventsUntil([&] { return QFile::exists(path) && QFileInfo(path).size() > 0; })) << file.toStdString();
    drainEvents();
    QFile saved(path);
    saved.open(QIODevice::ReadOnly);
    return saved.readAll();
}

QStringList carsShown(ReportsPage* page)
{
    QStringList cars;
    // The first column holds the car as text; std::get throws if a row ever starts with another
    // type.
    for (const ReportRow& row : page->table().rows)
        cars << std::get<QString>(row[0]);
    return cars;
}

FixedAsset soldOn(QDate day)
{
    FixedAsset car = rentCar("car-2", "Audi A3");
    car.isDisposed = true;
    car.soldOn = day;
    return car;
}

// Reads both files with Python and returns what it saw as JSON: whether the CSV starts with a byte
// order mark, its count of CRLFs, its rows, and for the workbook the value and type of each cell.
// If the script fails, the object is empty and the size checks in the test fail.
QJsonObject readBack(const QString& python, const QString& csvPath, const QString& xlsxPath)
{
    // In a raw literal the backslashes reach Python unchanged. "utf-8-sig" strips the byte order
    // mark, which would otherwise stick to the first heading, so `raw` is read separately to look
    // for it. Numbers become floats for JSON, and 't' keeps the type they had in the workbook.
    const char* script = R"(
import csv, json, sys, openpyxl
raw = open(sys.argv[1], 'rb').read()
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    rows = [row for row in csv.reader(f, delimiter=';')]
book = openpyxl.load_workbook(sys.argv[2])
sheet = book.worksheets[0]
cells = [[{'v': v if isinstance(v, (str, type(None))) else float(v), 't': type(v).__name__} for v in r]
         for r in sheet.iter_rows(values_only=True)]
print(json.dumps({'bom': raw.startswith(b'\xef\xbb\xbf'), 'crlf': raw.count(b'\r\n'), 'csv': rows,
                  'sheets': len(book.worksheets), 'xlsx': cells}))
)";
    QProcess process;
    // The arguments go to Python as a list without a shell, so paths with spaces need no quotes;
    // the script finds them as sys.argv[1] and sys.argv[2].
    process.start(python, {"-c", QString::fromLatin1(script), csvPath, xlsxPath});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

TEST(ReportsPage, WithoutCarsShowsTheBarAndAnEmptyStateAndExportsTheTotal)
{
    RentWindow w;
    ReportsPage* page = openPage(w);
    EXPECT_EQ(page->month(), QDate(2026, 3, 1)) << "the current month opens";
    auto* stepper = page->findChild<MonthStepper*>(QStringLiteral("monthStepper"));
    ASSERT_TRUE(stepper);
    EXPECT_TRUE(stepper->isVisible());
    EXPECT_EQ(stepper->findChild<QLabel*>(QStringLiteral("monthLabel"))->text(), "March 2026");
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("exportExcel"))->text(), "Excel");
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("exportCsv"))->text(), "CSV");
    auto* empty = page->findChild<EmptyState*>(QStringLiteral("reportsEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->title(), "No vehicles yet");
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("utilization"))->isVisible());

    const QByteArray csv = exported(w, page, "exportCsv", QStringLiteral("Rent-2026-03.csv"));
    // Compared byte for byte: a byte order mark, semicolons between fields, a decimal comma, and
    // CRLF between the lines but not after the last.
    EXPECT_EQ(csv, QByteArray("\xEF\xBB\xBF"
                              "Vehicle;Rented days;Utilization;Revenue;Km;Depreciation;Result\r\n"
                              "Totals;0;0 %;0,00;0;0,00;0,00"));
}

TEST(ReportsPage, MonthsStepAcrossTheYearAndNameTheFiles)
{
    RentWindow w;
    w.store(rentCar());
    ReportsPage* page = openPage(w);
    // Starts in January so that one step back has to cross into December of the year before.
    page->setMonth(QDate(2026, 1, 1));
    EXPECT_EQ(page->table().title, "Reports · January 2026");
    exported(w, page, "exportExcel", QStringLiteral("Rent-2026-01.xlsx"));
    QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("previousMonth")), Qt::LeftButton);
    EXPECT_EQ(page->month(), QDate(2025, 12, 1));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("monthLabel"))->text(), "December 2025");
    exported(w, page, "exportCsv", QStringLiteral("Rent-2025-12.csv"));
    // Each export must take the month shown when its button was clicked; the helper waits for the
    // first file before the month is changed.
    EXPECT_EQ(w.saves->offered, (QStringList {"Rent-2026-01.xlsx", "Rent-2025-12.csv"}));
    QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("nextMonth")), Qt::LeftButton);
    EXPECT_EQ(page->month(), QDate(2026, 1, 1));
}

TEST(ReportsPage, ASoldCarReportsThroughItsMonthOfSale)
{
    RentWindow w;
    w.store(rentCar());
    w.store(soldOn(QDate(2026, 2, 10)));
    ReportsPage* page = openPage(w);
    // Two cars are stored but one row is expected: March, the current month, comes after the sale
    // of the Audi on 10 February.
    ASSERT_TRUE(runEventsUntil([&] { return page->table().rows.size() == 1; }));
    EXPECT_EQ(carsShown(page), (QStringList {"VW Golf · 01-car-1-KS"}));
    page->setMonth(QDate(2026, 2, 1));
    // In its month of sale the Audi is listed again, ahead of the Golf although it was stored
    // second.
    EXPECT_EQ(carsShown(page), (QStringList {"Audi A3 · 01-car-2-KS", "VW Golf · 01-car-1-KS"}));
    page->setMonth(QDate(2026, 1, 1));
    EXPECT_EQ(carsShown(page).size(), 2);
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("utilization"))->isVisible());
    // The grid is made as high as its content: 34 for each of the two cars and 92 besides, 160 in
    // all.
    EXPECT_EQ(page->grid()->height(), 34 * 2 + 92);
    auto* note = page->findChild<QLabel*>(QStringLiteral("reportNote"));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("UA MIPT nr. 11/2023, neni 4")));
}

TEST(ReportsPage, LabelsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* title;
        QStringList labels;
    };
    for (const Case& c : {Case {"sq", "Raportet · mars 2026", {"Vetura", "Ditë me qira", "Shfrytëzimi", "Të hyrat", "Km", "Zhvlerësimi", "Rezultati"}},
                          Case {"sr", "Izveštaji · mart 2026.", {"Vozilo", "Dani u najmu", "Iskorišćenost", "Prihod", "Km", "Amortizacija", "Rezultat"}}}) {
        SCOPED_TRACE(c.language);
        RentWindow w(rentCompany(), 1280, c.language);
        w.store(rentCar());
        ReportsPage* page = openPage(w);
        ASSERT_TRUE(runEventsUntil([&] { return page->table().rows.size() == 1; }));
        EXPECT_EQ(page->table().title, QString::fromUtf8(c.title));
        QStringList labels;
        for (const ReportColumn& column : page->table().columns)
            labels << column.label;
        EXPECT_EQ(labels, c.labels);
        // `language` is a plain C string, and comparing it with a std::string compares the letters
        // and not the addresses.
        EXPECT_EQ(std::get<QString>(page->table().total->at(0)), c.language == std::string("sq") ? "Gjithsej" : "Ukupno");
    }
}

// The files as a spreadsheet and Python's csv module read them: a car named like a formula comes
// out as text, the utilisation as text, the amounts as numbers.
TEST(ReportsPage, ExportsReadBackInOtherPrograms)
{
    const QString reader = pythonWith("openpyxl");
    if (reader.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    RentWindow w;
    FixedAsset formula = rentCar("car-2", "=1+2");
    // The car's label joins name and plate. Without a plate the cell holds exactly "=1+2", which a
    // spreadsheet would work out as 3 if it were written as a formula.
    formula.plate.clear();
    w.store(formula);
    w.store(rentCar());
    VehicleRental r;
    r.id = QStringLiteral("r1");
    r.companyId = QStringLiteral("c1");
    r.assetId = QStringLiteral("car-1");
    r.partnerName = QStringLiteral("Besa");
    // Revenue and use are counted differently: 1 March 9:00 to 4 March 9:00 is charged as three
    // days, 3 × 33.5 = 100.5, but touches four calendar days.
    r.pickedAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    r.dueAt = QDateTime(QDate(2026, 3, 4), QTime(9, 0));
    r.returnedAt = r.dueAt;
    r.dailyRate = 33.5;
    r.status = RentalStatus::closed;
    w.store(r);
    ReportsPage* page = openPage(w);
    ASSERT_TRUE(runEventsUntil([&] { return page->table().rows.size() == 2; }));
    exported(w, page, "exportCsv", QStringLiteral("Rent-2026-03.csv"));
    exported(w, page, "exportExcel", QStringLiteral("Rent-2026-03.xlsx"));
    const QJsonObject book = readBack(reader, w.saves->dir.filePath("Rent-2026-03.csv"), w.saves->dir.filePath("Rent-2026-03.xlsx"));

    EXPECT_TRUE(book["bom"].toBool());
    // Four lines, the heading, two cars and the totals, with a CRLF between them and none at the
    // end.
    EXPECT_EQ(book["crlf"].toInt(), 3);
    const QJsonArray csv = book["csv"].toArray();
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv[0].toArray()[0].toString(), "Vehicle");
    EXPECT_EQ(csv[1].toArray()[0].toString(), "'=1+2") << "a formula-like name is neutralised";
    // Golf: out on 1 to 4 March of the 10 days counted so far, 100,50 € earned.
    EXPECT_EQ(csv[2].toArray()[0].toString(), "VW Golf · 01-car-1-KS");
    EXPECT_EQ(csv[2].toArray()[1].toString(), "4");
    EXPECT_EQ(csv[2].toArray()[2].toString(), "40 %");
    EXPECT_EQ(csv[2].toArray()[3].toString(), "100,50");
    EXPECT_EQ(csv[3].toArray()[0].toString(), "Totals");
    // The total is measured against both cars: 4 rented days out of 2 × 10 give 20 %.
    EXPECT_EQ(csv[3].toArray()[2].toString(), "20 %");

    EXPECT_EQ(book["sheets"].toInt(), 1);
    const QJsonArray xlsx = book["xlsx"].toArray();
    // Three rows above the headings, the headings, then two cars and the totals. This puts the
    // Golf at index 5 and the totals at index 6.
    ASSERT_EQ(xlsx.size(), 3 + 1 + 3);
    EXPECT_EQ(xlsx[0].toArray()[0].toObject()["v"].toString(), "Reports · March 2026");
    EXPECT_EQ(xlsx[1].toArray()[0].toObject()["v"].toString(), "Utilization");
    EXPECT_EQ(xlsx[3].toArray()[2].toObject()["v"].toString(), "Utilization");
    const QJsonArray golf = xlsx[5].toArray();
    EXPECT_EQ(golf[2].toObject()["t"].toString(), "str");
    EXPECT_EQ(golf[2].toObject()["v"].toString(), "40 %");
    // The amount must be stored as a number, or a spreadsheet could not add it up; the percentage
    // above is text on purpose.
    EXPECT_NE(golf[3].toObject()["t"].toString(), "str");
    EXPECT_DOUBLE_EQ(golf[3].toObject()["v"].toDouble(), 100.5);
    EXPECT_EQ(xlsx[6].toArray()[0].toObject()["v"].toString(), "Totals");

    // This last check is optional: without LibreOffice the test ends here and passes on what
    // Python read.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return;
    QProcess convert;
    // A profile of its own in the test folder keeps the run apart from the user's settings and
    // from a LibreOffice already open. The result goes to "out", since the exported CSV of the
    // same name lies in the folder above.
    convert.start(office, {"-env:UserInstallation=file://" + w.saves->dir.filePath("profile"), "--headless", "--convert-to", "csv",
                           "--outdir", w.saves->dir.filePath("out"), w.saves->dir.filePath("Rent-2026-03.xlsx")});
    ASSERT_TRUE(convert.waitForFinished(300000));
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    // The exit code does not prove that anything was converted, so the resulting file is looked
    // for as well.
    EXPECT_TRUE(QFile::exists(w.saves->dir.filePath("out/Rent-2026-03.csv"))) << "LibreOffice could not read the workbook";
}
