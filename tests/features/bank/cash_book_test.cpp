// The cash book's rows and its export as a spreadsheet program reads it.
#include "core/l10n/app_l10n.h"
#include "features/bank/domain/bank_overview.h"
#include "features/bank/domain/cash_book.h"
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

namespace {

// An invoice with one payment, whose number, partner and payment id are derived from its id, so a
// row can be traced back to it. The status is set independently of the payment, which lets a draft
// or a cancelled invoice hold cash.
Invoice withCashPayment(const char* id, InvoiceKind kind, InvoiceStatus status, QDateTime paidAt, double amount,
                        const char* method = "cash")
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = QStringLiteral("c1");
    invoice.kind = kind;
    invoice.status = status;
    invoice.number = QStringLiteral("F-") + invoice.id;
    invoice.partnerName = QStringLiteral("Partner ") + invoice.id;
    invoice.cashier = QStringLiteral("Arta");
    Payment payment;
    payment.id = QStringLiteral("pay-") + invoice.id;
    payment.date = paidAt;
    payment.amount = amount;
    payment.method = QString::fromLatin1(method);
    invoice.payments = {payment};
    return invoice;
}

// The amount is in cents, unlike the payments of invoices, and stays positive for money going out:
// the kind, "in" or "out", gives the direction. Without createdAt the movement has no creation
// moment.
CashMovement movementOf(const char* id, const char* kind, qint64 amountCents, QDateTime date,
                        std::optional<QDateTime> createdAt = std::nullopt)
{
    CashMovement movement;
    movement.id = QString::fromLatin1(id);
    movement.companyId = QStringLiteral("c1");
    movement.date = date;
    movement.kind = QString::fromLatin1(kind);
    movement.amountCents = amountCents;
    movement.description = QStringLiteral("Lëvizja ") + movement.id;
    movement.cashier = QStringLiteral("Blerim");
    movement.createdAt = createdAt;
    return movement;
}

QDateTime may(int day, int hour = 0) { return QDateTime(QDate(2026, 5, day), QTime(hour, 0)); }

// "entry in out balance" per row.
QStringList summaryOf(const QList<CashBookRow>& rows)
{
    // One string per row makes a failed comparison print the whole book in order, with amounts
    // fixed at two decimals.
    QStringList lines;
    for (const CashBookRow& row : rows)
        lines << QStringLiteral("%1 %2 %3 %4").arg(row.transaction).arg(row.cashIn, 0, 'f', 2).arg(row.cashOut, 0, 'f', 2).arg(row.balance, 0, 'f', 2);
    return lines;
}

} // namespace

TEST(CashBook, RunsTheTillsBalanceThroughCashPaymentsAndMovements)
{
    // Only the first of these reaches the till: the second was paid by bank, and the third belongs
    // to a cancelled invoice, so its cash is left out.
    const QList<Invoice> invoices {
        withCashPayment("s1", InvoiceKind::sale, InvoiceStatus::paid, may(6, 10), 80.00),
        withCashPayment("bank", InvoiceKind::sale, InvoiceStatus::paid, may(6, 11), 500.00, "bank"),
        withCashPayment("gone", InvoiceKind::sale, InvoiceStatus::cancelled, may(6, 12), 70.00),
    };
    const QList<CashBookRow> rows = CashBook::rows(invoices, {movementOf("m1", "out", 3000, may(7))}, 250);
    // From the opening 250, 80.00 in makes 330.00, and the movement's 3000 cents out make 300.00.
    EXPECT_EQ(summaryOf(rows), (QStringList {QString::fromUtf8("Arkëtim 80.00 0.00 330.00"), QString::fromUtf8("Tërheqje 0.00 30.00 300.00")}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].invoiceId, QStringLiteral("s1"));
    // A row points back to its source through one of two ids: a payment's row has no movementId
    // and a movement's row no invoiceId.
    EXPECT_EQ(rows[0].movementId, std::nullopt);
    EXPECT_EQ(rows[0].subject, QStringLiteral("Partner s1"));
    EXPECT_EQ(rows[0].reference, QStringLiteral("F-s1"));
    EXPECT_EQ(rows[0].cashier, QStringLiteral("Arta"));
    EXPECT_EQ(rows[0].paidVia, QString::fromUtf8("Arkë"));
    EXPECT_EQ(rows[1].movementId, QStringLiteral("m1"));
    EXPECT_EQ(rows[1].invoiceId, std::nullopt);
    // A movement has no document number, so its reference is empty and its description serves as
    // the subject.
    EXPECT_TRUE(rows[1].reference.isEmpty());
    EXPECT_EQ(rows[1].subject, QString::fromUtf8("Lëvizja m1"));

    const AppL10nSq sq;
    // The opening balance is passed again because the rows hold only the balances after each
    // entry.
    const ReportTable table = CashBook::table(rows, 250, sq);
    ASSERT_TRUE(table.total.has_value());
    EXPECT_EQ(table.total->at(0), ReportCell(QString::fromUtf8("Gjithsej")));
    // Columns 6, 7 and 8 are in, out and balance. The first two are sums over the rows, while the
    // last is the closing balance, 250 + 80 - 30 = 300.
    EXPECT_EQ(table.total->at(6), ReportCell(80.0));
    EXPECT_EQ(table.total->at(7), ReportCell(30.0));
    EXPECT_EQ(table.total->at(8), ReportCell(300.0));
}

TEST(CashBook, NamesEachEntryByItsDirection)
{
    struct Case {
        const char* name;
        InvoiceKind kind;
        InvoiceStatus status;
        double paid;
        const char* row; // entry, in, out, balance from 100
    };
    // Kind and sign together decide the column: a sale's cash comes in and a purchase's goes out,
    // and a negative amount turns that round and is named "Kthim". The columns themselves hold no
    // negative numbers: -20 on a sale shows as 20.00 out. A payment of 0 still gets a row.
    const Case cases[] = {
        {"a sale paid", InvoiceKind::sale, InvoiceStatus::paid, 20, "Arkëtim 20.00 0.00 120.00"},
        {"a draft's cash counts", InvoiceKind::sale, InvoiceStatus::draft, 20, "Arkëtim 20.00 0.00 120.00"},
        {"a purchase paid", InvoiceKind::purchase, InvoiceStatus::paid, 20, "Pagesë 0.00 20.00 80.00"},
        {"cash given back on a sale", InvoiceKind::sale, InvoiceStatus::paid, -20, "Kthim 0.00 20.00 80.00"},
        {"cash received back on a purchase", InvoiceKind::purchase, InvoiceStatus::paid, -20, "Kthim 20.00 0.00 120.00"},
        {"a cash payment of 0", InvoiceKind::sale, InvoiceStatus::paid, 0, "Arkëtim 0.00 0.00 100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(summaryOf(CashBook::rows({withCashPayment("x", c.kind, c.status, may(2, 9), c.paid)}, {}, 100)),
                  QStringList {QString::fromUtf8(c.row)});
    }
    // 1250 cents are shown as 12.50, starting from an empty till.
    EXPECT_EQ(summaryOf(CashBook::rows({}, {movementOf("in", "in", 1250, may(2))}, 0)), QStringList {QString::fromUtf8("Depozitë 12.50 0.00 12.50")});
}

TEST(CashBook, OrdersByMomentThenByCreation)
{
    // Two movements of one day in the order they were made, whatever order they are listed in; a
    // movement without a creation moment stands at its date, before those made later that day.
    const QList<CashMovement> movements {
        movementOf("later", "in", 100, may(3), may(3, 15)),
        movementOf("earlier", "in", 200, may(3), may(3, 9)),
        movementOf("undated", "out", 50, may(3)),
        movementOf("next day", "in", 300, may(4), may(2, 8)),
    };
    // Paid at 12:00, this comes after the movement created at 15:00, because movements stand at
    // their date, here midnight. Creation only settles the order among entries of the same moment.
    const QList<Invoice> invoices {withCashPayment("noon", InvoiceKind::sale, InvoiceStatus::paid, may(3, 12), 5)};
    QStringList order;
    // Takes whichever id the row has, so payments and movements can be checked in one list.
    for (const CashBookRow& row : CashBook::rows(invoices, movements, 0))
        order << row.movementId.value_or(row.invoiceId.value_or(QString()));
    EXPECT_EQ(order, (QStringList {"undated", "earlier", "later", "noon", "next day"}));
}

TEST(CashBook, ExportsTheSheetThatASpreadsheetProgramReads)
{
    // Reading the file back needs a Python that can import openpyxl; without one the test is
    // skipped, not failed.
    const QString python = pythonWith("openpyxl");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    const QList<Invoice> invoices {
        withCashPayment("b1", InvoiceKind::purchase, InvoiceStatus::paid, QDateTime(QDate(2026, 5, 4), QTime(9, 0)), 45.00),
        withCashPayment("s1", InvoiceKind::sale, InvoiceStatus::paid, QDateTime(QDate(2026, 5, 5), QTime(10, 0)), 118.00),
    };
    const QList<CashMovement> movements {movementOf("m1", "in", 1280, QDateTime(QDate(2026, 5, 5), QTime(12, 0)))};
    const AppL10nSq sq;
    // The opening 350 goes to both calls: rows() starts the running balance from it and table()
    // needs it for the total row. The two must agree, or the total would contradict the last row.
    const QByteArray bytes = CashBook::table(CashBook::rows(invoices, movements, 350), 350, sq).toXlsx();

    // Removes itself and the workbook when the test ends, also when an assertion returns early.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libri-i-arkes.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Flushes what is buffered, so that the other process finds a complete file.
    file.close();
    // Starts at row 3 of the sheet, where the column titles stand, and prints JSON, which keeps
    // numbers, texts and empty cells apart.
    const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
print(json.dumps({"title": sheet.title, "rows": [list(r) for r in sheet.iter_rows(min_row=3, values_only=True)]}))
)";
    QProcess process;
    process.start(python, {"-c", QString::fromLatin1(script), path});
    // The exit code means something only once the process has ended, so the wait comes first. On
    // failure the script's own error output is shown.
    ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    EXPECT_EQ(read["title"].toString(), "Raporti");
    const QJsonArray rows = read["rows"].toArray();
    // The column titles, three entries and the total.
    ASSERT_EQ(rows.size(), 5);
    // Writes numbers and texts alike as strings, so a list comparison can't tell 45 from "45"; the
    // isDouble checks at the end do that. An empty cell gets a visible mark to keep it distinct
    // from an empty text.
    const auto texts = [](const QJsonArray& row) {
        QStringList cells;
        for (const QJsonValue& cell : row)
            cells << (cell.isNull() ? QStringLiteral("<empty>") : cell.isDouble() ? QString::number(cell.toDouble()) : cell.toString());
        return cells;
    };
    EXPECT_EQ(texts(rows[0].toArray()), QString::fromUtf8("Data|Transaksioni|Subjekti|Referenca|Paguar përmes|Arkëtari|Hyrje|Dalje|Gjendja").split(u'|'));
    // 350 - 45 = 305. The side on which nothing moved is left empty and not written as 0.
    EXPECT_EQ(texts(rows[1].toArray()),
              QString::fromUtf8("04.05.2026|Pagesë|Partner b1|F-b1|Arkë|Arta|<empty>|45|305").split(u'|'));
    EXPECT_EQ(texts(rows[2].toArray()),
              QString::fromUtf8("05.05.2026|Arkëtim|Partner s1|F-s1|Arkë|Arta|118|<empty>|423").split(u'|'));
    // 423 + 12.80 = 435.8. The movement's missing reference is an empty cell too.
    EXPECT_EQ(texts(rows[3].toArray()),
              QString::fromUtf8("05.05.2026|Depozitë|Lëvizja m1|<empty>|Arkë|Blerim|12.8|<empty>|435.8").split(u'|'));
    // In is 118 + 12.8 = 130.8, and the balance repeats that of the last entry.
    EXPECT_EQ(texts(rows[4].toArray()), QString::fromUtf8("Gjithsej|<empty>|<empty>|<empty>|<empty>|<empty>|130.8|45|435.8").split(u'|'));
    // Amounts are numbers, not texts.
    EXPECT_TRUE(rows[1].toArray()[7].isDouble());
    EXPECT_TRUE(rows[4].toArray()[8].isDouble());
}

TEST(BankOverview, CountsEveryLineOfTheAccountAndShowsTheChosenOnesNewestFirst)
{
    // The last field is the opening balance, 100 here and 0 for the second account, to which the
    // amounts of the lines are added.
    BankAccount first {QStringLiteral("a1"), QStringLiteral("c1"), QStringLiteral("Banka"), {}, {}, false, QStringLiteral("1100"), 100};
    BankAccount second {QStringLiteral("a2"), QStringLiteral("c1"), QStringLiteral("Arka"), {}, {}, true, QStringLiteral("1000"), 0};
    const auto line = [](const char* id, const char* account, int day, double amount, bool matched) {
        BankTransaction t;
        t.id = QString::fromLatin1(id);
        t.companyId = QStringLiteral("c1");
        t.bankAccountId = QString::fromLatin1(account);
        t.date = QDate(2026, 5, day).startOfDay();
        t.amount = amount;
        // A line counts as matched once it has a matched account.
        if (matched)
            t.matchedAccount = QStringLiteral("5300");
        return t;
    };
    // Not listed by date, so newest first has to come from sorting. The lines of a1 add up to
    // 0.60, which gives a balance of 100.60; the line of a2 must not enter into it.
    const QList<BankTransaction> lines {line("old", "a1", 1, 0.10, true), line("new", "a1", 9, 0.20, false), line("mid", "a1", 5, 0.30, true),
                                        line("other", "a2", 7, 50, false)};
    struct Case {
        const char* name;
        std::optional<QString> selected;
        bool unmatchedOnly;
        QString account;
        QStringList shown;
        double balance;
        int unmatched;
    };
    // An unknown or absent choice falls back to the first account. The filter narrows only what is
    // shown: with unmatchedOnly one line is left, yet the balance is still 100.60.
    const Case cases[] = {
        {"nothing chosen: the first account", std::nullopt, false, "a1", {"new", "mid", "old"}, 100.60, 1},
        {"an account that is gone: the first", QStringLiteral("gone"), false, "a1", {"new", "mid", "old"}, 100.60, 1},
        {"only the unmatched, all counted", QStringLiteral("a1"), true, "a1", {"new"}, 100.60, 1},
        {"the second account", QStringLiteral("a2"), false, "a2", {"other"}, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BankOverview overview = bankOverviewOf({first, second}, lines, c.selected, c.unmatchedOnly);
        ASSERT_TRUE(overview.account.has_value());
        EXPECT_EQ(overview.account->id, c.account);
        QStringList shown;
        for (const BankTransaction& t : overview.lines)
            shown << t.id;
        EXPECT_EQ(shown, c.shown);
        EXPECT_NEAR(overview.balance, c.balance, 0.005);
        EXPECT_EQ(overview.unmatchedCount, c.unmatched);
    }
    // With no accounts there is nothing to fall back to, so the result is empty although a1 is
    // asked for and has lines.
    const BankOverview none = bankOverviewOf({}, lines, QStringLiteral("a1"), false);
    EXPECT_FALSE(none.account.has_value());
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(none.unmatchedCount, 0);
}

TEST(BankOverview, OffersTheOpenInvoicesOfTheLinesDirectionAndMarksTheOneThatFits)
{
    // One unit at a zero VAT rate makes the gross equal to the unit price, and without payments
    // all of it is outstanding.
    const auto invoice = [](const char* id, InvoiceKind kind, double gross) {
        Invoice i;
        i.id = QString::fromLatin1(id);
        i.kind = kind;
        i.status = InvoiceStatus::issued;
        InvoiceLine goods;
        goods.quantity = 1;
        goods.unitPrice = gross;
        goods.vatRate = VatRate::zero;
        i.lines = {goods};
        return i;
    };
    const QList<Invoice> open {invoice("sale", InvoiceKind::sale, 86.40), invoice("fits", InvoiceKind::purchase, 86.40),
                               invoice("off", InvoiceKind::purchase, 86.42), invoice("cent", InvoiceKind::purchase, 86.41)};
    BankTransaction out;
    // Negative is money going out, which can settle purchases, so the sale of the same amount must
    // not be offered.
    out.amount = -86.40;
    QStringList marked;
    for (const MatchCandidate& c : matchCandidatesOf(open, out))
        marked << c.invoice.id + (c.fitsAmount ? QStringLiteral("*") : QString());
    // Each open purchase is offered in the order given, but only the exact amount is marked: 86.41
    // is one cent off and gets no star.
    EXPECT_EQ(marked, (QStringList {"fits*", "off", "cent"}));

    // A line left at its default amount is treated as money coming in and is offered the sale.
    BankTransaction zero;
    const QList<MatchCandidate> forZero = matchCandidatesOf(open, zero);
    ASSERT_EQ(forZero.size(), 1);
    EXPECT_EQ(forZero.first().invoice.id, "sale");
    EXPECT_NEAR(forZero.first().outstanding, 86.40, 0.005);

    // Neither headers nor assets: no account of class 1 or 2 is offered.
    for (const Account& account : matchableAccounts()) {
        EXPECT_FALSE(account.isHeader) << account.code.toStdString();
        EXPECT_NE(account.accountClass, AccountClass::asset) << account.code.toStdString();
    }
    // Without this the loop above would pass on an empty list, having checked nothing.
    EXPECT_FALSE(matchableAccounts().isEmpty());
}
