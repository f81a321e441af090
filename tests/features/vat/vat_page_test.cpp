/*
 * Checks the VAT calendar, the file names of the books and the turnover rules by calling VatPage
 * directly on dates and invoice lists, with no screen or backend. One test fixes which period the
 * page opens on for a given day and when its return is due. The other runs one mixed list of
 * invoices through both the yearly turnover and the quarter's books, so that the two agree on
 * which sales count.
 */
#include "features/vat/domain/vat_page.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// One exempt line of quantity 1 makes the total equal the net, so expected sums can be read
// straight off the list.
Invoice sale(const char* number, QDateTime date, double net, DocType type = DocType::saleLocal, InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice i;
    i.kind = InvoiceKind::sale;
    i.number = QString::fromLatin1(number);
    i.date = std::move(date);
    i.status = status;
    i.docType = type;
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = net;
    line.vatRate = VatRate::exempt;
    i.lines = {line};
    return i;
}

QDateTime saleAt(int year, int month, int day, int hour = 0) { return QDateTime(QDate(year, month, day), QTime(hour, 0)); }

} // namespace

TEST(VatPage, OpensOnTheLastMonthAndTheLastCompleteQuarter)
{
    struct Case {
        QDate today;
        QDate month;
        QDate quarter;
    };
    // January steps back across the year. On 31 December the fourth quarter is still running, so
    // the last complete one is July to September.
    for (const Case& c : {Case {QDate(2026, 1, 15), QDate(2025, 12, 1), QDate(2025, 10, 1)},
                          Case {QDate(2026, 5, 15), QDate(2026, 4, 1), QDate(2026, 1, 1)},
                          Case {QDate(2026, 12, 31), QDate(2026, 11, 1), QDate(2026, 7, 1)}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(VatPage::openingMonth(c.today), c.month);
        EXPECT_EQ(VatPage::lastQuarter(c.today), c.quarter);
    }
    EXPECT_EQ(VatPage::dueDate(QDate(2025, 12, 1)), QDate(2026, 1, 20));
    EXPECT_EQ(VatPage::dueDate(QDate(2026, 5, 1)), QDate(2026, 6, 22)) << "20 June 2026 is a Saturday";
    EXPECT_EQ(VatPage::quarterText(QDate(2025, 10, 1)), "T4-2025");
    EXPECT_EQ(VatPage::quarterEnd(QDate(2025, 10, 1)), QDate(2025, 12, 31));
    EXPECT_EQ(VatPage::monthBookName(BookKind::sales, QDate(2025, 7, 1)), "Libri-i-Shitjes-2025-07");
    EXPECT_EQ(VatPage::quarterBookName(BookKind::purchases, QDate(2025, 1, 1)), "Libri-i-Blerjes-T1-2025");
}

// A delivery note repeats the invoice made from it: the turnover and the quarter's books count the
// sale once.
TEST(VatPage, TurnoverAndTheQuartersBooksCountEachSaleOnce)
{
    const QList<Invoice> invoices {
        sale("F-1", saleAt(2026, 1, 5), 20000),
        sale("DN-1", saleAt(2026, 2, 1), 5000, DocType::deliveryNote),
        sale("F-2", saleAt(2026, 3, 31, 23), 10000),
        sale("F-draft", saleAt(2026, 2, 2), 900, DocType::saleLocal, InvoiceStatus::draft),
        sale("F-old", saleAt(2025, 12, 31, 23), 700),
        sale("F-april", saleAt(2026, 4, 1), 0.01),
    };
    // 20000 + 10000 + 0.01. The delivery note, the draft and the sale of the year before add
    // nothing.
    EXPECT_NEAR(VatPage::turnover(invoices, 2026), 30000.01, 0.001);
    EXPECT_TRUE(VatPage::mustRegister(30000.01));
    // The limit has to be exceeded: exactly 30000 does not yet require registration.
    EXPECT_FALSE(VatPage::mustRegister(30000.00));
    QStringList numbers;
    for (const Invoice& i : VatPage::inQuarter(invoices, QDate(2026, 1, 1), InvoiceKind::sale))
        numbers << i.number;
    // F-2 at 23:00 on 31 March is still inside the quarter and F-april at midnight on 1 April is
    // outside, so the last day counts in full.
    EXPECT_EQ(numbers, (QStringList {"F-1", "F-2"}));
    EXPECT_TRUE(VatPage::inQuarter(invoices, QDate(2026, 1, 1), InvoiceKind::purchase).isEmpty());
}
