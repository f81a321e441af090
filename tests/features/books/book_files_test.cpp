/*
 * Covers what happens to books around their calculation: listing and searching stored ones,
 * turning one back into a sheet with a file name, choosing periods, and reading an uploaded list
 * into documents. The stored books are built directly with chosen rows, so nothing is calculated
 * from invoices here. For uploads, a table with a title row is turned into invoices and partners
 * joined by a common id, which can then be narrowed to the period of one book.
 */
#include "features/books/domain/book_files.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

AtkBook book(const char* company, BookKind kind, const char* period, std::optional<QDateTime> createdAt)
{
    AtkBook b;
    b.companyId = QStringLiteral("c");
    b.companyName = QString::fromUtf8(company);
    b.kind = kind;
    b.period = QString::fromLatin1(period);
    // The id derives from company, kind and period, and the company id is the same throughout.
    // Books in one list therefore need a different kind or period to have different ids, whatever
    // their company names.
    b.id = AtkBook::idFor(b.companyId, kind, b.period);
    b.createdAt = std::move(createdAt);
    return b;
}

QStringList labels(const QList<AtkBook>& books)
{
    QStringList out;
    for (const AtkBook& b : books)
        out << b.companyName + u' ' + b.period;
    return out;
}

Company company(bool vat)
{
    Company c;
    c.id = QStringLiteral("c1");
    c.isVatRegistered = vat;
    return c;
}

ImportedTable tableOf(QList<QList<QString>> rows)
{
    ImportedTable table;
    // The first row becomes the titles and is removed from the data, so the list must not be
    // empty. It is passed by value, which leaves the caller's rows untouched.
    table.headers = rows.takeFirst();
    table.rows = std::move(rows);
    return table;
}

} // namespace

TEST(BookFiles, SearchFiltersByNameOrPeriodAndSortsNewestFirst)
{
    const QDateTime day(QDate(2025, 4, 1), QTime(9, 0));
    // The list is deliberately not in date order. Newest first gives Beta, Gama, Alfa; the book
    // without a creation time must come last.
    const QList<AtkBook> books {book("Alfa", BookKind::sales, "2025-T1", day),
                                book("Beta", BookKind::purchases, "2025-T1", day.addDays(2)),
                                book("ALFA Trade", BookKind::purchases, "2025-03", std::nullopt),
                                book("Gama", BookKind::sales, "2025-02", day.addDays(1))};
    struct Case {
        const char* search;
        std::optional<BookKind> kind;
        QStringList shown;
    };
    // The search text is trimmed and compared without regard to case, against the name as well as
    // the period: " 2025-t1 " finds two periods and "alfa" two names. A kind narrows the result
    // further, and no kind means both. Order is compared too.
    for (const Case& c : {Case {"", std::nullopt, {"Beta 2025-T1", "Gama 2025-02", "Alfa 2025-T1", "ALFA Trade 2025-03"}},
                          Case {" 2025-t1 ", std::nullopt, {"Beta 2025-T1", "Alfa 2025-T1"}},
                          Case {"alfa", std::nullopt, {"Alfa 2025-T1", "ALFA Trade 2025-03"}},
                          Case {"alfa", BookKind::purchases, {"ALFA Trade 2025-03"}},
                          Case {"", BookKind::sales, {"Gama 2025-02", "Alfa 2025-T1"}}}) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(labels(BookFiles::shown(books, QString::fromLatin1(c.search), c.kind)), c.shown);
    }
}

TEST(BookFiles, DownloadKeepsTheStoredRowsWithTheLayoutsHeaderAndASafeName)
{
    AtkBook sales = book("Çelësi & Shokët sh.p.k.", BookKind::sales, "2025-03", std::nullopt);
    // The stored rows are uneven and fewer than the three header rows. They must still come back
    // unchanged, because the header count, merges and widths are set by the layout and not
    // measured from the rows.
    sales.rows = {{QStringLiteral("Nr.")}, {qint64(1), QStringLiteral("01.03.2025")}};
    const XlsxSheet vatSheet = BookFiles::sheetOf(sales);
    EXPECT_EQ(vatSheet.name, "Sheet1");
    EXPECT_EQ(vatSheet.rows, sales.rows);
    EXPECT_EQ(vatSheet.headerRows, 3);
    EXPECT_EQ(vatSheet.merges, (QList<QString> {"A1:A2", "B1:C1", "D1:F1", "G1:L1", "M1:R1", "S1:W1", "X1:X2", "A3:F3"}));
    EXPECT_EQ(vatSheet.colWidths, (QMap<int, double> {{1, 5.0}, {2, 11.0}, {3, 16.0}, {4, 30.0}, {5, 13.0}, {6, 12.0}}));
    // Characters outside plain letters and digits become an underscore, and a run of them only
    // one: "Ç" gives "_" and " & " also gives a single "_". The final dot leaves the underscore
    // before the period.
    EXPECT_EQ(BookFiles::baseNameOf(sales), "Libri-i-Shitjes-_el_si_Shok_t_sh_p_k_-2025-03");

    AtkBook purchases = book("Beta_2", BookKind::purchases, "2025-T1", std::nullopt);
    EXPECT_EQ(BookFiles::sheetOf(purchases).merges.at(3), "G1:J1");
    // Without VAT the download has a single header row and no merges, so the flag on the stored
    // book selects the layout.
    purchases.vat = false;
    EXPECT_EQ(BookFiles::sheetOf(purchases).headerRows, 1);
    EXPECT_TRUE(BookFiles::sheetOf(purchases).merges.isEmpty());
    EXPECT_EQ(BookFiles::baseNameOf(purchases), "Libri-i-Blerjes-Beta_2-2025-T1");
}

TEST(BookFiles, ChosenMonthsGiveMonthsOrTheirQuarters)
{
    // With quarters, each month is replaced by the first month of its quarter: 8 becomes 7, while
    // 2 and 3 both become 1, which is listed once. Single months come back in ascending order.
    EXPECT_EQ(BookFiles::periodMonths({8, 2, 3}, true), (QList<int> {7, 1}));
    EXPECT_EQ(BookFiles::periodMonths({8, 2, 3}, false), (QList<int> {2, 3, 8}));
}

TEST(BookUpload, ListRowsBecomeDocumentsByTheirColumnTitles)
{
    // Each amount column stands for one rate, so the first row gives three lines and the last only
    // one. The dates use two notations, day first with dots and ISO, and both must be read.
    const ImportedTable table = tableOf({{"Data", "Numri", "Partneri", "NUI", "Nr TVSH", "Baza 18%", "Baza 8%", "Pa TVSH"},
                                         {"03.02.2025", "F-1", "Alfa", "810111222", "330111222", "100", "50", "5"},
                                         {"jo datë", "F-2", "Beta", "", "", "10", "", ""},
                                         {"2025-03-10", "F-3", "Gama", "", "", "", "", "7,50"}});
    const UploadedDocuments documents = BookUpload::documentsOf(table, company(true), BookKind::purchases);
    ASSERT_EQ(documents.invoices.size(), 2) << "a row whose date does not read is left out";
    const Invoice& first = documents.invoices.first();
    EXPECT_EQ(first.id, "u0");
    EXPECT_EQ(first.kind, InvoiceKind::purchase);
    EXPECT_EQ(first.number, "F-1");
    EXPECT_EQ(first.supplierNumber, "F-1");
    EXPECT_EQ(first.partnerId, "u0");
    EXPECT_EQ(first.date, QDateTime(QDate(2025, 2, 3), QTime(0, 0)));
    ASSERT_EQ(first.lines.size(), 3);
    EXPECT_EQ(first.lines.at(0).id, "u0_standard");
    EXPECT_EQ(first.lines.at(1).vatRate, VatRate::reduced);
    EXPECT_EQ(first.lines.at(2).unitPrice, 5);
    EXPECT_EQ(first.lines.at(2).account, "5900");
    // Ids count the rows of the table, not the invoices kept: the unreadable row 1 is left out but
    // still uses up its number. The partner has the id of its row, which links it to the invoice.
    EXPECT_EQ(documents.invoices.at(1).id, "u2");
    const Partner& alfa = documents.partners.value("u0");
    EXPECT_EQ(alfa.nui, "810111222");
    EXPECT_EQ(alfa.vatNumber, "330111222");

    // Each book of a run takes only its period's rows.
    const UploadedDocuments february = BookUpload::within(documents, QDateTime(QDate(2025, 2, 1), QTime(0, 0)), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    ASSERT_EQ(february.invoices.size(), 1);
    EXPECT_EQ(february.invoices.first().number, "F-1");
}

TEST(BookUpload, TotalOnlyListsAndListsWithoutTitles)
{
    // With only a total, the company decides how to read it. A VAT-registered one gets a standard
    // line at net, 118 / 1.18 = 100; another gets an exempt line at the full 118.
    const ImportedTable totals = tableOf({{"Data", "Nr", "Emri", "NUI", "Total"}, {"03.02.2025", "F-1", "Alfa", "", "118"}});
    const UploadedDocuments withVat = BookUpload::documentsOf(totals, company(true), BookKind::sales);
    ASSERT_EQ(withVat.invoices.first().lines.size(), 1);
    EXPECT_EQ(withVat.invoices.first().lines.first().vatRate, VatRate::standard);
    EXPECT_DOUBLE_EQ(withVat.invoices.first().lines.first().unitPrice, 100);
    const UploadedDocuments without = BookUpload::documentsOf(totals, company(false), BookKind::sales);
    EXPECT_EQ(without.invoices.first().lines.first().vatRate, VatRate::exempt);
    EXPECT_DOUBLE_EQ(without.invoices.first().lines.first().unitPrice, 118);

    // No date-like title: the first column is the date; rows without a date there are left out.
    const ImportedTable untitled = tableOf({{"Kur", "Cila", "Kush"}, {"03.02.2025", "F-1", "Alfa"}, {"F-2", "03.02.2025", "Beta"}});
    // The titles match nothing known, so columns are taken by position: date, number, name. The
    // second row has its date in the second column and is left out for that reason.
    const UploadedDocuments documents = BookUpload::documentsOf(untitled, company(true), BookKind::sales);
    ASSERT_EQ(documents.invoices.size(), 1);
    EXPECT_EQ(documents.invoices.first().number, "F-1");
    EXPECT_EQ(documents.invoices.first().partnerName, "Alfa");
}
