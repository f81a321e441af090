// The statement format: which lines become bookings, with which date, text and amount.
#include "features/bank/domain/bank_match.h"
#include "features/bank/domain/bank_statement.h"
#include "core/utils/xlsx_writer.h"

#include <QSet>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QString header = QStringLiteral("Data;Përshkrimi;Shuma\n");

// The first moment of the day in local time, which is what a date without a time has to compare
// equal to.
QDateTime localDay(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

} // namespace

// Each case is the text's only line after the header and has no newline at its end, so an
// unterminated last line must be read too. The first field is the date, the last one the amount,
// and whatever lies between is joined with spaces into the description.
TEST(BankStatement, ReadsEachLineAfterTheHeader)
{
    struct Case {
        const char* line;
        // A moment and not a day, because a line may carry a time: "2026-04-16T09:45:00" has to
        // keep its 09:45.
        QDateTime date;
        const char* description;
        double amount;
    };
    // Semicolons or tabs part the fields, so the comma in "Qira, prill" stays text. Where an
    // amount has both a point and a comma, the last one is the decimal sign: "1.234,56" and
    // "1,234.56" are both 1234.56. A lone point before three digits groups thousands, so "1.234"
    // is 1234 while "7.25" is 7.25. An empty description and an amount of 0 still make a booking.
    const Case cases[] = {
        {"14.04.2026;Komision mujor;-3,75", localDay(2026, 4, 14), "Komision mujor", -3.75},
        {"2026-04-14;Pagesë;F-2026-052;KLIENTI A;2.480,00", localDay(2026, 4, 14), "Pagesë F-2026-052 KLIENTI A", 2480.00},
        {"2026-04-15\tPOS terminal\t-64", localDay(2026, 4, 15), "POS terminal", -64},
        {"2026-04-16;Qira, prill;-600", localDay(2026, 4, 16), "Qira, prill", -600},
        {"9.4.2026;x;15", localDay(2026, 4, 9), "x", 15},
        {"14/04/2026;x;15", localDay(2026, 4, 14), "x", 15},
        {"9/4/2026;x;15", localDay(2026, 4, 9), "x", 15},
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
        // Has to stop the test on failure, because the lines below index the first booking.
        ASSERT_EQ(parsed.lines.size(), 1);
        EXPECT_EQ(parsed.skipped, 0);
        EXPECT_EQ(parsed.lines[0].date, c.date);
        EXPECT_EQ(parsed.lines[0].description, QString::fromUtf8(c.description));
        // Half a cent of tolerance absorbs the rounding of doubles, yet an amount that is one cent
        // off still fails.
        EXPECT_NEAR(parsed.lines[0].amount, c.amount, 0.005);
    }
}

TEST(BankStatement, SkipsLinesWithoutThreeFieldsAReadableDateOrAnAmountAndSaysWhy)
{
    struct Case {
        const char* line;
        StatementSkip reason;
    };
    // A date needs one kind of separator, a four-digit year and a day that exists, so "16/4.2026",
    // "14.04.26" and "31.04.2026" all fail on the date. "2026-04-16;x" has two fields, but the
    // closing semicolon of "2026-04-16;x;" makes a third, empty one, so that line fails on its
    // amount instead.
    const Case cases[] = {
        {"2026-04-16;x", StatementSkip::fewFields}, {"16/4.2026;x;10", StatementSkip::date},
        {"2026-04-16;x;n/a", StatementSkip::amount}, {"31.04.2026;x;10", StatementSkip::date},
        {"31/02/2026;x;10", StatementSkip::date},   {"1.13.2026;x;10", StatementSkip::date},
        {"2026-02-30;x;10", StatementSkip::date},   {"14.04.26;x;10", StatementSkip::date},
        {"x;y;10", StatementSkip::date},            {"2026-04-16;x;", StatementSkip::amount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A readable line before it: the skipped one is the file's third line.
        const ParsedStatement parsed = BankStatement::parse(header + QStringLiteral("2026-04-15;ok;1\n") + QString::fromLatin1(c.line));
        // The readable line survives: a bad line is counted and passed over, and does not end the
        // reading.
        EXPECT_EQ(parsed.lines.size(), 1);
        EXPECT_EQ(parsed.skipped, 1);
        // Line numbers start at 1 and include the header. The extra parentheses keep the macro
        // from splitting its argument at the comma inside the braces.
        EXPECT_EQ(parsed.firstSkipped, (SkippedLine {3, c.reason}));
    }
}

// A header naming a balance, or debit and credit, is read by its columns: the last column of such
// a statement is the balance, which is no booking's amount.
TEST(BankStatement, ReadsAStatementWithDebitCreditAndBalanceColumnsByItsHeader)
{
    // A debit is booked as negative and a credit as positive: 3,75 under Debi becomes -3.75,
    // 2.480,00 under Kredi becomes 2480.00. Read by position, the first row would have been booked
    // as 996.25, its balance.
    const QString text = QString::fromUtf8("Data e valutës;Përshkrimi;Debi;Kredi;Gjendja\n"
                                           "14/04/2026;Komision;3,75;;996,25\n"
                                           "15.4.2026;Pagesë F-7;;2.480,00;3.476,25\n"
                                           "16.4.2026;Asgjë;;;3.476,25\n");
    const ParsedStatement parsed = BankStatement::parse(text);
    ASSERT_EQ(parsed.lines.size(), 2);
    EXPECT_EQ(parsed.lines[0], (StatementBooking {localDay(2026, 4, 14), -3.75, QStringLiteral("Komision")}));
    EXPECT_EQ(parsed.lines[1], (StatementBooking {localDay(2026, 4, 15), 2480.00, QString::fromUtf8("Pagesë F-7")}));
    // A row with neither debit nor credit is skipped for want of an amount, not booked as 0. Its
    // filled balance column doesn't stand in for one.
    EXPECT_EQ(parsed.firstSkipped, (SkippedLine {4, StatementSkip::amount}));

    // The same rule with a single signed amount column and English names: -2,50 is taken although
    // 97,50 stands last.
    const ParsedStatement withAmount = BankStatement::parse(QStringLiteral("Date;Description;Amount;Balance\n2026-04-14;Fee;-2,50;97,50\n"));
    ASSERT_EQ(withAmount.lines.size(), 1);
    EXPECT_NEAR(withAmount.lines[0].amount, -2.5, 0.005);
}

// The ids of staged lines follow from what the lines hold: the same file staged again, or a
// statement that overlaps it, gives the lines it shares the same ids, so nothing is stored twice.
TEST(StatementStaging, GivesEachBookingOfAnAccountOneIdWhateverFileItComesIn)
{
    // The two fees of 31 March are alike in every field and stand second and third here, but first
    // and second in the overlapping file below. An id built from the line's position would
    // therefore differ between the two.
    const QString march = header + QStringLiteral("2026-03-30;Fee;-2,50\n2026-03-31;Fee;-2,50\n2026-03-31;Fee;-2,50\n");
    const QString overlap = header + QStringLiteral("2026-03-31;Fee;-2,50\n2026-03-31;Fee;-2,50\n2026-04-01;Rent;-450\n");
    // Keeps the order of the lines, which the comparisons of slices below depend on.
    const auto ids = [](const StagedStatement& staged) {
        QStringList out;
        for (const BankTransaction& line : staged.lines)
            out << line.id;
        return out;
    };
    const StagedStatement first = StatementStaging::stage(march.toUtf8(), QStringLiteral("mars.csv"), QStringLiteral("c1"), QStringLiteral("a1"));
    const StagedStatement again = StatementStaging::stage(march.toUtf8(), QStringLiteral("mars.csv"), QStringLiteral("c1"), QStringLiteral("a1"));
    // Another file name as well as other neighbours: neither may enter into the ids.
    const StagedStatement next = StatementStaging::stage(overlap.toUtf8(), QStringLiteral("prill.csv"), QStringLiteral("c1"), QStringLiteral("a1"));
    const StagedStatement elsewhere = StatementStaging::stage(march.toUtf8(), QStringLiteral("mars.csv"), QStringLiteral("c1"), QStringLiteral("a2"));
    ASSERT_EQ(first.lines.size(), 3);
    EXPECT_EQ(ids(first), ids(again));
    // Two equal fees of one day are two bookings.
    const QStringList firstIds = ids(first);
    // A set drops duplicates, so a size of 3 means that the equal fees got different ids. Since
    // position cannot tell them apart across files, their occurrence among equal lines has to.
    EXPECT_EQ(QSet<QString>(firstIds.begin(), firstIds.end()).size(), 3);
    // The first two lines of the later file are the last two of the earlier one, and in the same
    // order.
    EXPECT_EQ(ids(next).mid(0, 2), ids(first).mid(1, 2));
    // The rent is found only in the later file, so its id must be new.
    EXPECT_FALSE(ids(first).contains(ids(next).at(2)));
    // The same bytes staged for account a2 share no id with a1, so two accounts with identical
    // fees don't overwrite each other's lines.
    for (const QString& id : ids(elsewhere))
        EXPECT_FALSE(ids(first).contains(id));
    // Staging fills in the company and the account it was given and leaves the matching for later.
    for (const BankTransaction& line : first.lines) {
        EXPECT_EQ(line.companyId, QStringLiteral("c1"));
        EXPECT_EQ(line.bankAccountId, QStringLiteral("a1"));
        EXPECT_FALSE(line.isMatched());
    }
}

// What the table reader reads: text saved as UTF-16 (with or without a byte-order mark) and a
// workbook, whose dates may be day numbers.
TEST(StatementStaging, ReadsUtf16TextAndWorkbooks)
{
    const QString text = QString::fromUtf8("Data;Përshkrimi;Shuma\r\n14/04/2026;Pagesë qiraje;-300,00\r\n");
    // One encoder writes a byte-order mark and the other does not, so the second text has to be
    // recognised from its bytes alone. An encoder keeps state and writes its mark only at the
    // start, which is why each is used once.
    QStringEncoder littleEndian(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder bigEndian(QStringConverter::Utf16BE);
    // encode() returns a lazy proxy, and the QByteArray around it runs the conversion.
    for (const QByteArray& bytes : {QByteArray(littleEndian.encode(text)), QByteArray(bigEndian.encode(text))}) {
        const StagedStatement staged = StatementStaging::stage(bytes, QStringLiteral("ekstrakt.csv"), QStringLiteral("c1"), QStringLiteral("a1"));
        ASSERT_EQ(staged.lines.size(), 1);
        // The "ë" shows that the text was decoded properly and not merely split at the right
        // places.
        EXPECT_EQ(staged.lines[0].description, QString::fromUtf8("Pagesë qiraje"));
        EXPECT_NEAR(staged.lines[0].amount, -300, 0.005);
        EXPECT_EQ(staged.lines[0].date, localDay(2026, 4, 14));
    }

    XlsxSheet sheet;
    sheet.name = QStringLiteral("Ekstrakti");
    // std::monostate is an empty cell. The rows hold a date as text, a date as a day number and a
    // date that cannot be read, under the same debit, credit and balance columns as in the text
    // statements.
    sheet.rows = {{QStringLiteral("Data"), QStringLiteral("Përshkrimi"), QStringLiteral("Debi"), QStringLiteral("Kredi"), QStringLiteral("Gjendja")},
                  {QStringLiteral("14.04.2026"), QStringLiteral("Komision"), 3.75, std::monostate {}, 996.25},
                  {qint64(46127), QStringLiteral("Pagesë"), std::monostate {}, 2480.0, 3476.25},
                  {QStringLiteral("nesër"), QStringLiteral("x"), 1.0, std::monostate {}, 1.0}};
    // The extension is in capitals, and the workbook must still be read as one.
    const StagedStatement staged = StatementStaging::stage(buildXlsx({sheet}), QStringLiteral("Ekstrakt.XLSX"), QStringLiteral("c1"), QStringLiteral("a1"));
    ASSERT_EQ(staged.lines.size(), 2);
    EXPECT_NEAR(staged.lines[0].amount, -3.75, 0.005);
    // Day numbers count from 30 December 1899, which puts 46127 on 15 April 2026.
    EXPECT_EQ(staged.lines[1].date, localDay(2026, 4, 15));
    EXPECT_NEAR(staged.lines[1].amount, 2480, 0.005);
    EXPECT_EQ(staged.skipped, 1);
    // Rows of a sheet are numbered like lines of a text: the header is 1, so the unreadable date
    // stands in row 4.
    EXPECT_EQ(staged.firstSkipped, (SkippedLine {4, StatementSkip::date}));
}

TEST(BankStatement, TheFirstLineIsAlwaysTheHeader)
{
    // A header without a newline, a header with one and a null string all give an empty list and
    // no failure.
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
    // The blank line in the middle is passed over without being counted, unlike a line that holds
    // something unreadable.
    EXPECT_EQ(parsed.skipped, 0);
    EXPECT_EQ(parsed.lines[0], (StatementBooking {localDay(2026, 4, 14), -3.75, QStringLiteral("Komision mujor")}));
    EXPECT_EQ(parsed.lines[1], (StatementBooking {localDay(2026, 4, 15), 2480.00, QString::fromUtf8("Pagesë F-2026-052")}));
}

TEST(BankStatement, LimitsTheBytesAndTheLinesOfAText)
{
    // The limit itself is still allowed and one byte more is not. "x" takes one byte in UTF-8, so
    // characters and bytes agree here.
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes, u'x')), std::nullopt);
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes + 1, u'x')), StatementLimit::bytes);
    // "ë" takes two bytes of UTF-8: half the limit in characters is the whole limit in bytes.
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes / 2, QChar(0xEB))), std::nullopt);
    // Halving rounds down, but one character more passes the limit whether maxBytes is even or
    // odd.
    EXPECT_EQ(BankStatement::limitExceeded(QString(BankStatement::maxBytes / 2 + 1, QChar(0xEB))), StatementLimit::bytes);

    // Kept to six bytes so that maxLines of them stay within the byte limit and only the line
    // limit is tested. The newline that ends the last line does not start another one, while the
    // unterminated "1;x;1" added below does count.
    const QString line = QStringLiteral("1;x;1\n");
    EXPECT_EQ(BankStatement::limitExceeded(line.repeated(BankStatement::maxLines)), std::nullopt);
    EXPECT_EQ(BankStatement::limitExceeded(line.repeated(BankStatement::maxLines) + QStringLiteral("1;x;1")), StatementLimit::lines);
}

// The payment a match recorded is looked up first by its id, "bank-" and the line's id. Failing
// that, a payment with the line's day, amount and account is accepted, provided there is just one.
TEST(BankMatch, FindsThePaymentThatALinesMatchRecorded)
{
    BankTransaction line;
    line.id = QStringLiteral("bt1");
    line.bankAccountId = QStringLiteral("ba-main");
    line.date = QDateTime(QDate(2026, 5, 16), QTime(0, 0));
    line.amount = 979.40;
    // Varies only what the lookup compares; the method is "bank" in each payment.
    const auto payment = [](const char* id, QDate day, double amount, const char* account) {
        return Payment {QString::fromLatin1(id), day.startOfDay(), amount, QStringLiteral("bank"), QString::fromLatin1(account), {}};
    };
    const QDate day(2026, 5, 16);
    struct Case {
        const char* name;
        QList<Payment> payments;
        std::optional<QString> found;
    };
    // The look-alike comes first in the first case, so taking the first fit would return the wrong
    // payment. Two look-alikes give nothing, since either could be the one. 979.41 against 979.40
    // shows that one cent is enough to rule a payment out.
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
