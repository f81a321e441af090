// Our workbooks and CSV files as other programs read them, and their workbooks as we read them.
// LibreOffice (soffice on PATH) and Python with openpyxl are found at run time; a test whose
// program is missing is skipped with a note on a developer's machine, and fails in CI (MERIVANE_REQUIRE_READERS),
// where scripts/install-deps has installed both.
#include "core/utils/report_table.h"
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "support/external_readers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;

using merivane::testing::pythonWith;
using merivane::testing::officeProgram;
using merivane::testing::runReader;

namespace {

// A failed ASSERT leaves only this function, so the calling test goes on. The file is closed when
// it goes out of scope, so its contents are on disk before another program opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a missing fixture
// is reported and then read as empty bytes.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(MERIVANE_XLSX_FIXTURES) + u'/' + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Gathers the awkward cases: a slash in a sheet name, the same name twice, markup characters and
// quotes, a control character, blank cells, and a sum that is not exactly 0.3.
QList<XlsxSheet> sampleWorkbook()
{
    XlsxSheet first {"Shitjet 03/2026", {{QString("Emri"), QString("Sasia"), QString("Çmimi")}, {QString("Mollë & <Dardhë> \"x\""), qint64(3), 0.125},
                                            {QString("Ctrl") + QChar(0x01) + "a", qint64(-4), 1234.5}, {std::monostate {}, std::monostate {}, 0.1 + 0.2}},
        1, {"A5:B5"}, {{1, 30.0}, {3, 13.0}}};
    // Becomes row 5, the one that the merged range A5:B5 refers to.
    first.rows.append({QString("Bashkuar")});
    XlsxSheet second {"Shitjet 03/2026", {{QString("Mollë & <Dardhë> \"x\"")}}, 0, {}, {}};
    return {first, second};
}

} // namespace

TEST(XlsxInterop, OpenpyxlReadsOurWorkbook)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QString path = dir.filePath("ours.xlsx");
    writeFile(path, buildXlsx(sampleWorkbook()));
    // Prints one JSON object, which the test parses. Widths are listed just for columns marked as
    // custom, and C2 is the cell holding 0.125.
    const char* script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"names": wb.sheetnames, "sheets": []}
for ws in wb.worksheets:
    out["sheets"].append({
        "cells": [[c for c in row] for row in ws.iter_rows(values_only=True)],
        "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
        "merged": [str(r) for r in ws.merged_cells.ranges],
        "bold": ws["A1"].font.b, "format": ws["C2"].number_format})
print(json.dumps(out))
)";
    const QJsonObject out = QJsonDocument::fromJson(runReader(python, {"-c", script, path})).object();
    // A slash is not allowed in a sheet name and becomes an underscore; the second sheet would
    // then clash with the first and gets " (2)".
    EXPECT_EQ(out["names"].toArray(), (QJsonArray {"Shitjet 03_2026", "Shitjet 03_2026 (2)"}));
    const QJsonObject first = out["sheets"].toArray().at(0).toObject();
    const QJsonArray cells = first["cells"].toArray();
    EXPECT_EQ(cells.at(0).toArray(), (QJsonArray {"Emri", "Sasia", "Çmimi"}));
    EXPECT_EQ(cells.at(1).toArray(), (QJsonArray {"Mollë & <Dardhë> \"x\"", 3, 0.125}));
    // The character 0x01 cannot appear in XML 1.0, so it is left out and the text around it joins
    // up.
    EXPECT_EQ(cells.at(2).toArray(), (QJsonArray {"Ctrla", -4, 1234.5}));
    // Compared exactly: the number must be written with enough digits to come back as the same
    // double, not rounded to 0.3.
    EXPECT_EQ(cells.at(3).toArray().at(2).toDouble(), 0.1 + 0.2);
    // Widths were given for columns 1 and 3 and come back as A and C, so columns are counted from
    // 1.
    EXPECT_EQ(first["widths"].toObject(), (QJsonObject {{"A", 30.0}, {"C", 13.0}}));
    EXPECT_EQ(first["merged"].toArray(), QJsonArray {"A5:B5"});
    EXPECT_TRUE(first["bold"].toBool());
    EXPECT_EQ(first["format"].toString(), "0.00");
}

TEST(XlsxInterop, LibreOfficeOpensOurWorkbookAndShowsTwoDecimals)
{
    const QString office = officeProgram();
    if (office.isEmpty())
        SKIP_WITHOUT_READER("soffice");
    QTemporaryDir dir;
    writeFile(dir.filePath("ours.xlsx"), buildXlsx(sampleWorkbook()));
    // A profile of its own, so the test neither uses nor waits for a running office.
    runReader(office, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", dir.path(), dir.filePath("ours.xlsx")});
    // The converter names its output after the input, so ours.xlsx becomes ours.csv in the folder
    // given.
    QFile csv(dir.filePath("ours.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << "LibreOffice could not convert the workbook";
    const QList<QList<QString>> rows = readDelimitedText(csv.readAll());
    // Five rows are the first sheet alone; the second is not exported.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(0), (QList<QString> {"Emri", "Sasia", "Çmimi"}));
    // The export holds the numbers as shown, not as stored: 3 appears as 3.00 and 0.125 as 0.13.
    EXPECT_EQ(rows.at(1), (QList<QString> {"Mollë & <Dardhë> \"x\"", "3.00", "0.13"}));
    EXPECT_EQ(rows.at(2), (QList<QString> {"Ctrla", "-4.00", "1234.50"}));
    EXPECT_EQ(rows.at(3), (QList<QString> {"", "", "0.30"}));
    EXPECT_EQ(rows.at(4).at(0), "Bashkuar");
}

TEST(XlsxInterop, PythonCsvReadsOurReportCsv)
{
    const QString python = pythonWith("csv");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3");
    ReportTable table;
    table.columns = {{"Data", ColumnKind::date, {}}, {"Përshkrimi", ColumnKind::text, {}}, {"Shuma", ColumnKind::money, {}}};
    // The first text holds the delimiter, quotes and both line break characters, so it survives
    // only if the field is quoted and its quotes are doubled.
    table.rows = {{QDate(2026, 3, 5), QString("a;b \"c\"\nd\re"), 1234.5}, {std::monostate {}, QString("=1+1"), -7.0}};
    QTemporaryDir dir;
    writeFile(dir.filePath("report.csv"), table.toCsv());
    // "utf-8-sig" drops a leading byte order mark, which would otherwise stick to the first
    // heading, and newline="" keeps Python from changing the line breaks inside the quoted field.
    const char* script = R"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";"))))
)";
    const QJsonArray rows = QJsonDocument::fromJson(runReader(python, {"-c", script, dir.filePath("report.csv")})).array();
    // Money has a decimal comma, two decimals and no grouping, and a missing date is an empty
    // field. The text "=1+1" gets an apostrophe in front so that a spreadsheet does not run it as
    // a formula, while the negative amount stays a plain number.
    EXPECT_EQ(rows, (QJsonArray {QJsonArray {"Data", "Përshkrimi", "Shuma"}, QJsonArray {"05.03.2026", "a;b \"c\"\nd\re", "1234,50"},
                        QJsonArray {"", "'=1+1", "-7,00"}}));
}

TEST(XlsxInterop, WeReadWorkbooksWrittenByOpenpyxlAndLibreOffice)
{
    // Blank cells before a value are kept as empty strings so that "fund" stays in the fourth
    // column, but a row may be shorter than the heading row. Dates come through as bare day
    // numbers.
    EXPECT_EQ(readXlsxSheets(fixture("openpyxl_written.xlsx")),
        (QList<QList<QList<QString>>> {
            {{"Emri", "NUI", "Data", "Shuma", "Aktiv", "Formula"}, {"Alfa SH.P.K.", "810000001", "46086", "1234.56", "true", ""},
                {"Beta & Co <x>", "810000002", "", "-7.5", "false"}, {"", "", "", "fund"}, {"Bashkuar"}},
            {{"x", "y"}, {"1", "2.5"}}}));
    // Workbooks count days from 30 December 1899: 46023 is 1 January 2026, and 63 days later is 5
    // March.
    EXPECT_EQ(parseImportedDate("46086"), QDate(2026, 3, 5));
    // The first row becomes the headings, and the blank heading keeps its place so that the
    // columns below still match.
    EXPECT_EQ(readTable(fixture("libreoffice_written.xlsx"), "lo.xlsx"),
        (ImportedTable {{"Emri", "Sasia", "", "Shënim"}, {{"Mollë", "3", "", "e kuqe"}, {"Dardhë"}, {"", "", "", "vetëm D"}, {"Totali", "4,5"}}}));
}
