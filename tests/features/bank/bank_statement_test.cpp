// The statement format: which lines become bookings, with which date, text and amount.
#include "features/bank/domain/bank_match.h"
#include "features/bank/domain/bank_statement.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QString header = QStringLiteral("Data;Përshkrimi;Shuma\n");

QDateTime localDay(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

} // namespace

TEST(BankStatement, ReadsEachLineAfterTheHeader)
{
    struct Case {
        const char* line;
        QDateTime date;
        const char* description;
        double amount;
    };
    const Case cases[] = {
        {"14.04.2026;Komision mujor;-3,75", localDay(2026, 4, 14), "Komision mujor", -3.75},
        {"2026-04-14;Pagesë;F-2026-052;KLIENTI A;2.480,00", localDay(2026, 4, 14), "Pagesë F-2026-052 KLIENTI A", 2480.00},
        {"2026-04-15\tPOS terminal\t-64", localDay(2026, 4, 15), "POS terminal", -64},
        {"2026-04-16;Qira, prill;-600", localDay(2026, 4, 16), "Qira, prill", -600},
        {"9.4.2026;x;15", localDay(2026, 4, 9), "x", 15},
        {"2026-04-16T09:45:00;x;7", QDateTime(QDate(2026, 4, 16), QTime(9, 45)), "x", 7},
        // A decimal point is a decimal point: the amount is not a hundred times larger.
        {"2026-04-16;x;7.25", localDay(2026, 4, 16), "x", 7.25},
        {"2026-04-16;x;1.234,56", localDay(2026, 4, 16), "x", 1234.56},
        {"2026-04-16;x;1,234.56", localDay(2026, 4, 16), "x", 1234.56},
        {"2026-04-16;x;1.234", localDay(2026, 4, 16), "x", 1234},
        {"2026-04-16;x;-12,5", localDay(2026, 4, 16), "x", -12.5},
        {"  2026-04-16 ; Provizion ; -2,50  ", localDay(2026, 4, 16), "Provizion", -2.5},
        {"2026-04-16;;0", localDay(2026, 4, 16), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedStatement parsed = BankStatement::parse(header + QString::fromUtf8(c.line));
        ASSERT_EQ(parsed.lines.size(), 1);
        EXPECT_EQ(parsed.skipped, 0);
        EXPECT_EQ(parsed.lines[0].date, c.date);
        EXPECT_EQ(parsed.lines[0].description, QString::fromUtf8(c.description));
        EXPECT_NEAR(parsed.lines[0].amount, c.amount, 0.005);
    }
}

TEST(BankStatement, SkipsLinesWithoutThreeFieldsAReadableDateOrAnAmount)
{
    for (const char* line : {"2026-04-16;x", "16/4/2026;x;10", "2026-04-16;x;n/a", "31.04.2026;x;10", "31.02.2026;x;10",
                             "1.13.2026;x;10", "2026-02-30;x;10", "14.04.26;x;10", "x;y;10", "2026-04-16;x;"}) {
        SCOPED_TRACE(line);
        const ParsedStatement parsed = BankStatement::parse(header + QString::fromLatin1(line));
        EXPECT_TRUE(parsed.lines.isEmpty());
        EXPECT_EQ(parsed.skipped, 1);
    }
}

TEST(BankStatement, TheFirstLineIsAlwaysTheHeader)
{
    EXPECT_TRUE(BankStatement::parse(QStringLiteral("Data;Përshkrimi;Shuma")).lines.isEmpty());
    EXPECT_TRUE(BankStatement::parse(header).lines.isEmpty());
    EXPECT_TRUE(BankStatement::parse(QString()).lines.isEmpty());
    // Data on the first line is lost with it.
    const ParsedStatement parsed = BankStatement::parse(QStringLiteral("2026-04-14;a;1\n2026-04-15;b;2\n"));
    ASSERT_EQ(parsed.lines.size(), 1);
    EXPECT_EQ(parsed.lines[0].description, "b");
}

TEST(BankStatement, ReadsCrLfLinesABomAndWhatAcsvWriterWrites)
{
    // What Python's csv.writer(f, delimiter=";") writes: CR LF after every row, fields without
    // separators or quotes unquoted; the header starts with the byte-order mark of "utf-8-sig".
    const QString text = QString::fromUtf8("\xEF\xBB\xBF" "Data;Përshkrimi;Shuma\r\n"
                                           "14.04.2026;Komision mujor;-3,75\r\n"
                                           "\r\n"
                                           "2026-04-15;Pagesë F-2026-052;2.480,00\r\n");
    const ParsedStatement parsed = BankStatement::parse(text);
    ASSERT_EQ(parsed.lines.size(), 2);
    EXPECT_EQ(parsed.skipped, 0);
    EXPECT_EQ(parsed.lines[0], (StatementBooking {localDay(2026, 4, 14), -3.75, QStringLiteral("Komision mujor")}));
    EXPECT_EQ(parsed.lines[1], (StatementBooking {localDay(2026, 4, 15), 2480.00, QString::fromUtf8("Pagesë F-2026-052")}));
}

TEST(BankStatement, LimitsTheBytesAndTheLinesOfAText)
{
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes, u'x')), std::nullopt);
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes + 1, u'x')), StatementLimit::bytes);
    // "ë" takes two bytes of UTF-8: half the limit in characters is the whole limit in bytes.
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes / 2, QChar(0xEB))), std::nullopt);
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes / 2 + 1, QChar(0xEB))), StatementLimit::bytes);

    const QString line = QStringLiteral("1;x;1\n");
    EXPECT_EQ(BankStatement::limitExceeded(line.repeated(BankStatement::maxLines)), std::nullopt);
    EXPECT_EQ(BankStatement::limitExceeded(line.repeated(BankStatement::maxLines) + QStringLiteral("1;x;1")), StatementLimit::lines);
}

TEST(BankMatch, FindsThePaymentThatALinesMatchRecorded)
{
    BankTransaction line;
    line.id = QStringLiteral("bt1");
    line.bankAccountId = QStringLiteral("ba-main");
    line.date = QDateTime(QDate(2026, 5, 16), QTime(0, 0));
    line.amount = 979.40;
    const auto payment = [](const char* id, QDate day, double amount, const char* account) {
        return Payment {QString::fromLatin1(id), day.startOfDay(), amount, QStringLiteral("bank"), QString::fromLatin1(account), {}};
    };
    const QDate day(2026, 5, 16);
    struct Case {
        const char* name;
        QList<Payment> payments;
        std::optional<QString> found;
    };
    const Case cases[] = {
        {"its own payment, beside a look-alike", {payment("pay-s1", day, 979.40, "ba-main"), payment("bank-bt1", day, 979.40, "ba-main")},
         QStringLiteral("bank-bt1")},
        {"the one look-alike of an older match", {payment("p0", day.addDays(-3), 100, "ba-main"), payment("pay-s1", day, 979.40, "ba-main")},
         QStringLiteral("pay-s1")},
        {"two look-alikes", {payment("a", day, 979.40, "ba-main"), payment("b", day, 979.40, "ba-main")}, std::nullopt},
        {"another day", {payment("a", day.addDays(1), 979.40, "ba-main")}, std::nullopt},
        {"another account", {payment("a", day, 979.40, "ba-2")}, std::nullopt},
        {"another amount", {payment("a", day, 979.41, "ba-main")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Invoice invoice;
        invoice.payments = c.payments;
        EXPECT_EQ(matchedPaymentOf(invoice, line), c.found);
    }
}
