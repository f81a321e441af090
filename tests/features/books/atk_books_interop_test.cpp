// The four book layouts as the authority's portal and the accountant's programs read them: our
// workbook read back by openpyxl and by LibreOffice, our CSV by Python's csv module. A reader that
// is missing skips the test on a developer's machine and fails it in CI (MERIVANE_REQUIRE_READERS).
#include "features/books/domain/atk_books.h"
#include "features/books/domain/book_files.h"
#include "features/books/domain/book_import.h"
#include "support/external_readers.h"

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

// A file that can't be opened gives the same empty bytes as an empty file, so callers that need
// the difference check that the file exists first.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT leaves only this helper, not the calling test. The QFile closes on return, so the
// bytes are on disk before an outside program is started on them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

InvoiceLine interopLine(double net, VatRate rate, QString account = {})
{
    InvoiceLine l;
    // With a quantity of 1 the unit price is the net amount, which lets importedLines() print
    // unitPrice as the amount of a rate.
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = rate;
    l.account = std::move(account);
    return l;
}

Invoice interopInvoice(InvoiceKind kind, const char* number, const char* partnerId, const char* partnerName, QList<InvoiceLine> lines)
{
    Invoice i;
    i.kind = kind;
    i.number = QString::fromUtf8(number);
    i.partnerId = QString::fromUtf8(partnerId);
    i.partnerName = QString::fromUtf8(partnerName);
    // All invoices share this one day, so the layouts differ by kind, partner, rates and accounts,
    // not by period.
    i.date = QDateTime(QDate(2025, 5, 31), QTime(15, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    return i;
}

// The file name serves as the name on disk and as the label in failure traces. It has to end in
// .xlsx, because the LibreOffice test derives the converted file's name by replacing that ending.
struct Layout {
    const char* file;
    XlsxSheet sheet;
};

// The four layouts over a few invoices that fill several columns each; a partner named like a
// formula and a name with a semicolon and quotes.
QList<Layout> layouts()
{
    // One partner has a NUI and a VAT number and no country set, the other only a country, so the
    // books are built from both sorts of partner.
    Partner home;
    home.id = QStringLiteral("home");
    home.nui = QStringLiteral("810111222");
    home.vatNumber = QStringLiteral("330111222");
    Partner abroad;
    abroad.id = QStringLiteral("abroad");
    abroad.country = QStringLiteral("Shqipëri");
    // Keyed by the same ids that the invoices below carry in partnerId.
    const PartnersById partners {{home.id, home}, {abroad.id, abroad}};
    const ItemsById items;

    // The quotes and the semicolon in the name force CSV quoting: unquoted, the name would split
    // into two columns.
    Invoice rc = interopInvoice(InvoiceKind::purchase, "B-3", "abroad", "Cloud \"Ltd\"; EU", {interopLine(89.1, VatRate::standard)});
    rc.reverseCharge = true;
    // Between them the two sales use all four rates named in this file, one amount is negative,
    // and one partner name begins with "=".
    const QList<Invoice> sales {
        interopInvoice(InvoiceKind::sale, "F-2025-012", "home", "=SUM(A1)", {interopLine(100, VatRate::standard), interopLine(12.35, VatRate::reduced)}),
        interopInvoice(InvoiceKind::sale, "F-2025-013", "abroad", "Tirana Shpk", {interopLine(-40, VatRate::zero), interopLine(250.5, VatRate::exempt)}),
    };
    const QList<Invoice> purchases {
        interopInvoice(InvoiceKind::purchase, "B-1", "home", "Furnitori", {interopLine(1000, VatRate::standard, "0200"), interopLine(30, VatRate::reduced, "1300")}),
        rc,
    };
    // The order is sales, purchases, sales, purchases, and the import test lists its expected
    // kinds in the same order. The full sales book also takes the purchases, the simple one
    // doesn't.
    return {{"sales.xlsx", AtkBooks::salesBook(items, partners, purchases, sales)},
            {"purchases.xlsx", AtkBooks::purchaseBook(partners, purchases)},
            {"sales-simple.xlsx", AtkBooks::salesBookSimple(items, partners, sales)},
            {"purchases-simple.xlsx", AtkBooks::purchaseBookSimple(items, partners, purchases)}};
}

// What a reader shows for a cell: its text, whole number or real; null for an empty cell.
QJsonValue jsonOf(const XlsxCell& cell)
{
    // Empty text counts as an empty cell, since openpyxl reports None for a cell without a value
    // and json.dumps writes that as null.
    if (const auto* text = std::get_if<QString>(&cell))
        return text->isEmpty() ? QJsonValue() : QJsonValue(*text);
    if (const auto* whole = std::get_if<qint64>(&cell))
        return QJsonValue(*whole);
    if (const auto* real = std::get_if<double>(&cell))
        return QJsonValue(*real);
    return QJsonValue();
}

// A workbook stores every number alike (a real without a fraction reads back as a whole number);
// what counts is that numbers stay numbers and texts texts.
QString typeOf(const XlsxCell& cell)
{
    // The three names returned here have to match the strings that the openpyxl script puts in
    // "types".
    if (const auto* text = std::get_if<QString>(&cell))
        return text->isEmpty() ? QStringLiteral("none") : QStringLiteral("text");
    if (std::holds_alternative<qint64>(cell) || std::holds_alternative<double>(cell))
        return QStringLiteral("number");
    return QStringLiteral("none");
}

} // namespace

TEST(AtkBooksInterop, OpenpyxlReadsEachLayoutCellByCell)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QList<Layout> books = layouts();
    QStringList paths;
    // Paths are collected in the order of the books, so entry b of the script's output belongs to
    // book b.
    for (const Layout& book : books) {
        paths << dir.filePath(QString::fromLatin1(book.file));
        writeFile(paths.last(), buildXlsx({book.sheet}));
    }
    // Prints one JSON object per workbook. Rows 1 to 3 count as the header and row 4 onwards as
    // the body, and the two bold lists hold the cells that break the expected style, so both
    // should be empty. A value that openpyxl took for a date appears under its Python type name
    // and fails the type comparison.
    const char* script = R"(
import json, sys, openpyxl
out = []
for path in sys.argv[1:]:
    ws = openpyxl.load_workbook(path).worksheets[0]
    rows = [list(r) for r in ws.iter_rows(values_only=True)]
    out.append({
        "title": ws.title,
        "cells": rows,
        "types": [["none" if c is None else "text" if isinstance(c, str) else "number" if isinstance(c, (int, float)) else type(c).__name__ for c in r] for r in rows],
        "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
        "merged": sorted(str(r) for r in ws.merged_cells.ranges),
        "notBold": [c.coordinate for r in ws.iter_rows(min_row=1, max_row=3) for c in r if c.value is not None and not c.font.b],
        "boldBody": [c.coordinate for r in ws.iter_rows(min_row=4) for c in r if c.value is not None and c.font.b]})
print(json.dumps(out))
)";
    const QJsonArray read = QJsonDocument::fromJson(runReader(python, QStringList {"-c", script} + paths)).array();
    // Output that isn't a JSON array gives a size of 0, and the test stops here before indexing
    // into it.
    ASSERT_EQ(read.size(), books.size());
    for (qsizetype b = 0; b < books.size(); ++b) {
        const XlsxSheet& sheet = books.at(b).sheet;
        SCOPED_TRACE(books.at(b).file);
        const QJsonObject book = read.at(b).toObject();
        EXPECT_EQ(book["title"].toString(), "Sheet1");
        const QJsonArray cells = book["cells"].toArray();
        const QJsonArray types = book["types"].toArray();
        ASSERT_EQ(cells.size(), sheet.rows.size());
        for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
            const QJsonArray row = cells.at(r).toArray();
            // The loop runs over the width openpyxl reports, which is the same for every row of a
            // sheet, so it can go past the end of a shorter row of ours.
            for (qsizetype c = 0; c < row.size(); ++c) {
                // xlsxColumnName counts from 1 and so do sheet rows, hence both additions: r = 0,
                // c = 0 is traced as A1.
                SCOPED_TRACE(QStringLiteral("%1%2").arg(xlsxColumnName(int(c) + 1)).arg(r + 1).toStdString());
                // A cell beyond the end of our row is compared as an empty one.
                const XlsxCell ours = c < sheet.rows.at(r).size() ? sheet.rows.at(r).at(c) : XlsxCell {};
                EXPECT_EQ(row.at(c), jsonOf(ours));
                EXPECT_EQ(types.at(r).toArray().at(c).toString(), typeOf(ours));
            }
        }
        QStringList merged;
        for (const QJsonValue& range : book["merged"].toArray())
            merged << range.toString();
        QStringList expectedMerges(sheet.merges.begin(), sheet.merges.end());
        // The script sorts its ranges as text, so ours are sorted too, and the order in which
        // merges were added doesn't matter.
        expectedMerges.sort();
        EXPECT_EQ(merged, expectedMerges);
        QJsonObject widths;
        // The keys of colWidths already count from 1, so they go to xlsxColumnName unchanged,
        // unlike the loop index above.
        for (auto it = sheet.colWidths.cbegin(); it != sheet.colWidths.cend(); ++it)
            widths.insert(xlsxColumnName(it.key()), it.value());
        EXPECT_EQ(book["widths"].toObject(), widths);
        EXPECT_EQ(book["notBold"].toArray(), QJsonArray()) << "the three header rows are bold";
        EXPECT_EQ(book["boldBody"].toArray(), QJsonArray());
    }
}

TEST(AtkBooksInterop, LibreOfficeReadsTheSameValues)
{
    const QString office = officeProgram();
    if (office.isEmpty())
        SKIP_WITHOUT_READER("soffice");
    QTemporaryDir dir;
    const QList<Layout> books = layouts();
    // The profile lies in the temporary directory, so the conversion neither touches the user's
    // settings nor collides with a LibreOffice that is already running. The filter options have to
    // agree with the script below, which splits on ";" and decodes UTF-8.
    QStringList arguments {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                           "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", dir.path()};
    for (const Layout& book : books) {
        writeFile(dir.filePath(QString::fromLatin1(book.file)), buildXlsx({book.sheet}));
        arguments << dir.filePath(QString::fromLatin1(book.file));
    }
    // One start of LibreOffice converts all four workbooks, which is why the arguments are
    // gathered first.
    runReader(office, arguments);
    const QString python = pythonWith("csv");
    // Unlike a missing LibreOffice, a missing Python fails here instead of skipping.
    ASSERT_FALSE(python.isEmpty());
    for (const Layout& book : books) {
        SCOPED_TRACE(book.file);
        // LibreOffice keeps the base name and changes the ending: sales.xlsx becomes sales.csv in
        // the output directory.
        const QString csvPath = dir.filePath(QString::fromLatin1(book.file).replace(".xlsx", ".csv"));
        ASSERT_TRUE(QFile::exists(csvPath)) << "LibreOffice could not convert the workbook";
        const QJsonArray rows = QJsonDocument::fromJson(runReader(python, {"-c", R"(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";"))))
)", csvPath})).array();
        ASSERT_EQ(rows.size(), book.sheet.rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            const XlsxRow& ours = book.sheet.rows.at(r);
            for (qsizetype c = 0; c < row.size(); ++c) {
                SCOPED_TRACE(QStringLiteral("%1%2").arg(xlsxColumnName(int(c) + 1)).arg(r + 1).toStdString());
                const XlsxCell cell = c < ours.size() ? ours.at(c) : XlsxCell {};
                // Numbers carry the workbook's two-decimal format, which LibreOffice writes as shown.
                QString shown;
                // Whole numbers and reals both get two decimals here: 1000 is expected as
                // "1000.00" and 12.35 as "12.35". An empty cell leaves the string empty.
                if (const auto* text = std::get_if<QString>(&cell))
                    shown = *text;
                else if (const auto* whole = std::get_if<qint64>(&cell))
                    shown = QString::number(double(*whole), 'f', 2);
                else if (const auto* real = std::get_if<double>(&cell))
                    shown = QString::number(*real, 'f', 2);
                EXPECT_EQ(row.at(c).toString(), shown);
            }
        }
    }
}

TEST(AtkBooksInterop, PythonCsvReadsOurCsvWithSemicolons)
{
    const QString python = pythonWith("csv");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3");
    QTemporaryDir dir;
    for (const Layout& book : layouts()) {
        SCOPED_TRACE(book.file);
        // The ending is added, not replaced, so the first file is sales.xlsx.csv.
        const QString path = dir.filePath(QString::fromLatin1(book.file) + ".csv");
        writeFile(path, AtkBooks::toCsv(book.sheet).toUtf8());
        const QJsonArray rows = QJsonDocument::fromJson(runReader(python, {"-c", R"(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";"))))
)", path})).array();
        ASSERT_EQ(rows.size(), book.sheet.rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const XlsxRow& ours = book.sheet.rows.at(r);
            const QJsonArray row = rows.at(r).toArray();
            // Our own CSV has to keep the exact width of each row, whereas the workbook tests
            // accept padding with empty cells.
            ASSERT_EQ(row.size(), ours.size()) << "row " << r + 1;
            for (qsizetype c = 0; c < row.size(); ++c) {
                const XlsxCell& cell = ours.at(c);
                QString expected;
                // Text that begins with "=" is expected with an apostrophe before it, so
                // "=SUM(A1)" reads as "'=SUM(A1)" and a spreadsheet won't run it as a formula.
                // Whole numbers have no decimals. Reals have two and a decimal comma, 12.35 as
                // "12,35", which needs no quoting because the separator is a semicolon.
                if (const auto* text = std::get_if<QString>(&cell))
                    expected = text->startsWith(u'=') ? u'\'' + *text : *text;
                else if (const auto* whole = std::get_if<qint64>(&cell))
                    expected = QString::number(*whole);
                else if (const auto* real = std::get_if<double>(&cell))
                    expected = QString::number(*real, 'f', 2).replace(u'.', u',');
                EXPECT_EQ(row.at(c).toString(), expected) << "row " << r + 1 << " column " << c + 1;
            }
        }
    }
}

// Per invoice of an import: its rates with their amounts, "standard 100.00 | exempt 5.00".
static QStringList importedLines(const QList<Invoice>& invoices)
{
    // Invoices and lines keep their order, so comparing two of these lists also compares the
    // sequence in which they were imported.
    QStringList all;
    for (const Invoice& invoice : invoices) {
        QStringList parts;
        for (const InvoiceLine& line : invoice.lines)
            parts << toName(line.vatRate) + u' ' + QString::number(line.unitPrice, 'f', 2);
        all << invoice.number + QStringLiteral(": ") + parts.join(QStringLiteral(" | "));
    }
    return all;
}

// A book that another program wrote (openpyxl: its own shared strings, styles and merges) imports
// through our reader into the same invoices as the book our own writer made.
TEST(BookImportInterop, BooksWrittenByOpenpyxlImportAsOurOwn)
{
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    QTemporaryDir dir;
    const QList<Layout> books = layouts();
    QJsonArray input;
    for (const Layout& book : books) {
        QJsonArray rows;
        // Empty cells are passed as null instead of being left out, because ws.append places
        // values by position and a gap would shift the rest of the row to the left.
        for (const XlsxRow& row : book.sheet.rows) {
            QJsonArray cells;
            for (const XlsxCell& cell : row)
                cells.append(jsonOf(cell));
            rows.append(cells);
        }
        input.append(QJsonObject {{"path", dir.filePath(QString::fromLatin1(book.file))},
                                  {"rows", rows},
                                  {"merges", QJsonArray::fromStringList(QStringList(book.sheet.merges.begin(), book.sheet.merges.end()))}});
    }
    // Rows and merges travel in a JSON file, so the script needs just one argument. Each entry
    // also names the path where its workbook is to be saved.
    const QString spec = dir.filePath("books.json");
    writeFile(spec, QJsonDocument(input).toJson());
    runReader(python, {"-c", R"(
import json, sys, openpyxl
for book in json.load(open(sys.argv[1], encoding="utf-8")):
    wb = openpyxl.Workbook()
    ws = wb.active
    for row in book["rows"]:
        ws.append(row)
    # A text that begins with "=" (a partner named like a formula) stays text, as in our book.
    for cells in ws.iter_rows():
        for cell in cells:
            if isinstance(cell.value, str) and cell.value.startswith("="):
                cell.data_type = "s"
    for merge in book["merges"]:
        ws.merge_cells(merge)
    wb.save(book["path"])
)",
                 spec});
    // Has the same NUI as the home partner in layouts(), but no VAT number. The partner from
    // abroad isn't given to the import at all.
    const Partner home = [] {
        Partner p;
        p.id = QStringLiteral("home");
        p.nui = QStringLiteral("810111222");
        return p;
    }();
    // Parallel to the order of layouts(); a layout added or moved there needs the same change
    // here.
    const QList<BookKind> kinds {BookKind::sales, BookKind::purchases, BookKind::sales, BookKind::purchases};
    for (qsizetype b = 0; b < books.size(); ++b) {
        SCOPED_TRACE(books.at(b).file);
        // All four books are read under the same file name, though two are sales and two
        // purchases, so kindOf has to tell them apart by the table.
        const ImportedTable theirs = readTable(readAll(dir.filePath(QString::fromLatin1(books.at(b).file))), QStringLiteral("libri.xlsx"));
        const ImportedTable ours = readTable(buildXlsx({books.at(b).sheet}), QStringLiteral("libri.xlsx"));
        EXPECT_EQ(BookImport::kindOf(QStringLiteral("libri.xlsx"), &theirs), kinds.at(b));
        // A fixed time given to both imports, so the clock can't make their results differ.
        const QDateTime now(QDate(2025, 6, 3), QTime(9, 0));
        const BookImportResult fromTheirs = BookImport::parse(theirs, "c1", {}, {home}, kinds.at(b), true, now);
        const BookImportResult fromOurs = BookImport::parse(ours, "c1", {}, {home}, kinds.at(b), true, now);
        // Guards the comparison that follows, since two empty imports would be equal as well.
        EXPECT_FALSE(fromOurs.invoices.isEmpty());
        EXPECT_EQ(importedLines(fromTheirs.invoices), importedLines(fromOurs.invoices));
        // Rows that one import leaves out have to be left out by the other too.
        EXPECT_EQ(fromTheirs.skipped, fromOurs.skipped);
    }
}

// A list of documents kept in a spreadsheet and saved as CSV by LibreOffice (dates as the sheet
// shows them, amounts with a decimal point, a total row at the end) gives the invoices a book is
// produced from.
TEST(BookImportInterop, ADocumentListSavedByLibreOfficeGivesItsInvoices)
{
    const QString python = pythonWith("openpyxl");
    const QString office = officeProgram();
    if (python.isEmpty() || office.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl and soffice");
    QTemporaryDir dir;
    const QString sheet = dir.filePath("lista.xlsx");
    // The dates are real date cells with a display format, not text, so the CSV shows how
    // LibreOffice prints them. Missing values are None, and the last row has a label in place of a
    // date and sums in the amount columns.
    runReader(python, {"-c", R"(
import datetime, sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["Data", "Numri", "Partneri", "NUI", "Baza 18", "Baza 8", "Liruara"])
ws.append([datetime.date(2025, 2, 3), "F-12", "Arta Sh.p.k.", "811111111", 100, None, None])
ws.append([datetime.date(2025, 2, 14), "F-13", "Besa", None, None, 50.5, 10])
ws.append(["Gjithsej", None, None, None, 100, 50.5, 10])
for row in ws.iter_rows(min_row=2, max_col=1):
    row[0].number_format = "DD.MM.YYYY"
wb.save(sys.argv[1])
)",
                 sheet});
    // Saved with the cells as shown (dates as 03.02.2025) and ";" between them.
    runReader(office, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                 "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true", "--outdir", dir.path(), sheet});
    const QString csvPath = dir.filePath("lista.csv");
    // Without this check a failed conversion would reach readTable as empty bytes and look like a
    // fault in the import.
    ASSERT_TRUE(QFile::exists(csvPath)) << "LibreOffice could not convert the list";
    Company company;
    company.id = QStringLiteral("c1");
    company.isVatRegistered = true;
    const UploadedDocuments documents = BookUpload::documentsOf(readTable(readAll(csvPath), QStringLiteral("lista.csv")), company, BookKind::sales);
    // Each filled amount column gives one line: Baza 18 is standard, Baza 8 reduced and Liruara
    // exempt, while empty cells give none. The Gjithsej row must not turn into a third invoice.
    EXPECT_EQ(importedLines(documents.invoices), (QStringList {"F-12: standard 100.00", "F-13: reduced 50.50 | exempt 10.00"}));
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(documents.invoices.size(), 2);
    // The text 03.02.2025 has to be read day first: 3 February, not 2 March.
    EXPECT_EQ(documents.invoices.at(0).date.date(), QDate(2025, 2, 3));
    EXPECT_EQ(documents.invoices.at(1).date.date(), QDate(2025, 2, 14));
    // The invoice holds only the partner's id; the NUI from the list is found by looking that id
    // up in the returned partners.
    EXPECT_EQ(documents.partners.value(documents.invoices.at(0).partnerId).nui, "811111111");
}
