/*
 * Checks how card statements, item movements, margins, detail lines and shortages become report
 * tables and summary facts, and how card tabs turn into names and export file names. The tests
 * build small domain values by hand, pass them through the table and fact functions with English
 * or Albanian texts, and compare single cells by row and column index. Row 0 of a card table is
 * its opening row, while the total is kept apart from the rows in an optional. Helpers at the top
 * make the input lines and unpack the cell variant.
 */
#include "features/reports/domain/card_tab.h"
#include "features/reports/domain/card_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;

namespace {

const QDate jan1(2025, 1, 1);
const QDate dec31(2025, 12, 31);
const AppL10nEn en;

QStringList labelsOf(const ReportTable& table)
{
    QStringList labels;
    for (const ReportColumn& column : table.columns)
        labels.append(column.label);
    return labels;
}

// A column without a width is read as 0, so the zeros in the expected lists stand for columns that
// leave their width open.
QList<double> widthsOf(const ReportTable& table)
{
    QList<double> widths;
    for (const ReportColumn& column : table.columns)
        widths.append(column.width.value_or(0));
    return widths;
}

// Blank means the monostate alternative, which is not the same as an amount of 0.0 or an empty
// text.
bool isEmpty(const ReportCell& cell)
{
    return std::holds_alternative<std::monostate>(cell);
}

// std::get throws when the cell holds another alternative, so a cell that turns from an amount
// into a text or an integer fails the test even if it would look the same on paper.
double amountOf(const ReportCell& cell)
{
    return std::get<double>(cell);
}

QString textOf(const ReportCell& cell)
{
    return std::get<QString>(cell);
}

// Debit comes before credit. The method code goes through fromLatin1, so keep it to plain ASCII.
CardLine cardLine(QDate day, double debit, double credit, const char* method = "")
{
    CardLine line;
    line.date = QDateTime(day, QTime(0, 0));
    line.document = QStringLiteral("F-1");
    line.description = QStringLiteral("Lëvizje");
    line.debit = debit;
    line.credit = credit;
    line.account = QStringLiteral("1200");
    line.paymentMethod = QString::fromLatin1(method);
    return line;
}

// With posts false the line stands for a document that is listed but left out of the totals, such
// as a delivery note. The standard VAT rate makes 3 pieces at 10 come to 30 net, 5.40 VAT and
// 35.40 gross.
DetailLine detail(const char* number, bool posts, double quantity, double price, std::optional<QDate> expiry = std::nullopt)
{
    DetailLine d;
    d.invoice = {QStringLiteral("id-") + QString::fromLatin1(number), InvoiceKind::sale, {2025, 3, 1},
                 QString::fromLatin1(number), QStringLiteral("Blerësi"), posts};
    d.line.quantity = quantity;
    d.line.unitPrice = price;
    d.line.vatRate = VatRate::standard;
    d.line.expiryDate = expiry;
    return d;
}

} // namespace

TEST(CardTables, AccountCardHasOpeningAndTotalRowsEvenWithoutMovements)
{
    // Without lines the opening 12.5 is also the closing balance, so the opening row and the total
    // row both show it.
    const CardStatement empty = CardStatement::run({}, 12.5);
    const ReportTable table = accountCardTable(en, QStringLiteral("T"), QStringLiteral("S"), empty);
    EXPECT_EQ(labelsOf(table), (QStringList {"Date", "Document", "Description", "Debit", "Credit", "Balance"}));
    EXPECT_EQ(widthsOf(table), (QList<double> {11, 14, 44, 0, 0, 0}));
    ASSERT_EQ(table.rows.size(), 1);
    EXPECT_EQ(textOf(table.rows[0][2]), "Opening balance");
    EXPECT_DOUBLE_EQ(amountOf(table.rows[0][5]), 12.5);
    ASSERT_TRUE(table.total);
    EXPECT_EQ(textOf((*table.total)[2]), "Total");
    EXPECT_TRUE(isEmpty((*table.total)[3]));
    EXPECT_DOUBLE_EQ(amountOf((*table.total)[5]), 12.5);

    // A credit-normal account below zero: the facts give the amount, the table the sign.
    const CardStatement below = CardStatement::run({cardLine({2025, 2, 1}, 30, 0)}, 10, -1);
    const ReportTable moved = accountCardTable(en, {}, {}, below);
    EXPECT_TRUE(isEmpty(moved.rows[1][4]));
    EXPECT_EQ(std::get<QDate>(moved.rows[1][0]), QDate(2025, 2, 1));
    // The sign of -1 turns the movement round: opening 10, debit 30, so 10 - 30 = -20.
    EXPECT_DOUBLE_EQ(amountOf(moved.rows[1][5]), -20);
    const QList<CardFact> facts = cardFacts(en, below);
    // The same -20 is printed as 20,00 without a minus in the facts. The trailing true is part of
    // the comparison, so the closing fact must carry that flag too.
    EXPECT_EQ(facts.last(), (CardFact {"Closing balance", "20,00\u00a0€", true}));
}

TEST(CardTables, PartnerCardColumnsRowsAndFacts)
{
    CardLine payment = cardLine({2025, 6, 20}, 0, 100, "bank");
    payment.description = QStringLiteral("Arkëtim · bankë · TRF-88");
    payment.reference = QStringLiteral("TRF-88");
    // The running balance goes 0 + 250 = 250 after the sale and 250 - 100 = 150 after the payment.
    // The second row's "Balance before" must therefore equal the first row's balance.
    const CardStatement card = CardStatement::run({cardLine({2025, 6, 4}, 250, 0), payment}, 0);
    const ReportTable table = financialCardTable(en, {}, {}, card);
    EXPECT_EQ(labelsOf(table), (QStringList {"No", "Date", "Account", "Transaction", "Description", "Document",
                                             "Supplier invoice", "Balance before", "Debit", "Credit", "Balance", "Currency",
                                             "Paid via"}));
    EXPECT_EQ(widthsOf(table), (QList<double> {5, 11, 8, 16, 30, 12, 14, 0, 0, 0, 0, 7, 14}));
    ASSERT_EQ(table.rows.size(), 3);
    const ReportRow& opening = table.rows[0];
    EXPECT_EQ(textOf(opening[4]), "Opening balance");
    EXPECT_EQ(textOf(opening[11]), "EUR");
    // The opening row takes no running number; counting starts at 1 with the first movement.
    EXPECT_TRUE(isEmpty(opening[0]));
    const ReportRow& sale = table.rows[1];
    EXPECT_EQ(std::get<qint64>(sale[0]), 1);
    EXPECT_DOUBLE_EQ(amountOf(sale[8]), 250);
    EXPECT_TRUE(isEmpty(sale[9]));
    EXPECT_DOUBLE_EQ(amountOf(sale[10]), 250);
    // This line was built with no payment method, so the cell stays blank.
    EXPECT_TRUE(isEmpty(sale[12]));
    const ReportRow& paid = table.rows[2];
    EXPECT_DOUBLE_EQ(amountOf(paid[7]), 250); // balance before
    EXPECT_DOUBLE_EQ(amountOf(paid[10]), 150);
    // The line also has the document "F-1" from the helper, but its reference wins in the Document
    // column.
    EXPECT_EQ(textOf(paid[5]), "TRF-88");
    EXPECT_EQ(textOf(paid[12]), "Bank");
    const ReportRow& total = *table.total;
    EXPECT_EQ(textOf(total[4]), "Total");
    EXPECT_DOUBLE_EQ(amountOf(total[8]), 250);
    EXPECT_DOUBLE_EQ(amountOf(total[9]), 100);
    EXPECT_DOUBLE_EQ(amountOf(total[10]), 150);

    // The last argument switches the closing label to partner wording. The sign of the balance
    // picks the label: 150 reads "They owe us", -80 reads "We owe them", and the amount is printed
    // without a minus in both.
    const QList<CardFact> facts = cardFacts(en, card, true);
    EXPECT_EQ(facts, (QList<CardFact> {{"Opening balance", "0,00\u00a0€"},
                                       {"Debit", "250,00\u00a0€"},
                                       {"Credit", "100,00\u00a0€"},
                                       {"They owe us", "150,00\u00a0€", true}}));
    const CardStatement supplier = CardStatement::run({cardLine({2025, 6, 4}, 0, 80)}, 0);
    EXPECT_EQ(cardFacts(en, supplier, true).last(), (CardFact {"We owe them", "80,00\u00a0€", true}));
}

TEST(CardTables, PartnerTitleBySideAndSubtitleWithNui)
{
    Partner partner;
    partner.name = QStringLiteral("Alfa");
    partner.kind = PartnerKind::supplier;
    EXPECT_EQ(partnerCardTitle(en, partner), "Supplier financial card · Alfa");
    partner.kind = PartnerKind::both;
    EXPECT_EQ(partnerCardTitle(en, partner), "Partner card · Alfa");
    // The NUI part is added only once the partner has one; until then the subtitle is the bare
    // period.
    EXPECT_EQ(partnerCardSubtitle(jan1, dec31, partner), "01.01.2025 – 31.12.2025");
    partner.nui = QStringLiteral("810000001");
    EXPECT_EQ(partnerCardSubtitle(jan1, dec31, partner), "01.01.2025 – 31.12.2025 · NUI 810000001");
}

TEST(CardTables, GeneralLedgerRowsCarryTheCode)
{
    // The first account gives an opening row of 1 and a movement row of 1 + 5 = 6. The second has
    // no movement and still gives its opening row, so the ledger has three rows.
    const QList<LedgerAccount> ledger {
        {Account {"1100", "Banka", AccountClass::asset}, CardStatement::run({cardLine({2025, 1, 2}, 5, 0)}, 1)},
        {Account {"1200", "Klientët", AccountClass::asset}, CardStatement::run({}, 3)},
    };
    const ReportTable table = generalLedgerTable(en, ledger, jan1, dec31);
    EXPECT_EQ(widthsOf(table), (QList<double> {9, 11, 10, 40, 0, 0, 0}));
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(textOf(table.rows[0][3]), "Banka · Opening balance");
    EXPECT_EQ(textOf(table.rows[1][0]), "1100");
    EXPECT_DOUBLE_EQ(amountOf(table.rows[1][6]), 6);
    EXPECT_EQ(textOf(table.rows[2][0]), "1200");
    EXPECT_FALSE(table.total);
}

TEST(CardTables, ItemCardTraceColumnOnlyWhenAMoveIsTraced)
{
    Item item;
    item.name = QStringLiteral("Sheqer");
    item.code = QStringLiteral("SH1");
    ItemCard card;
    card.opening = 5;
    card.closing = 3;
    ItemMove out;
    out.date = {2025, 2, 2};
    out.qtyOut = 2;
    // A third decimal shows where rounding happens: 2 × 0.905 = 1.81, while a price first rounded
    // to 0.91 would give 1.82.
    out.price = 0.905;
    out.balance = 3;
    card.moves = {out};
    // No move has a batch or an expiry date yet, so the table stops at eight columns.
    const ReportTable plain = itemCardTable(en, item, card, jan1, dec31);
    EXPECT_EQ(plain.columns.size(), 8);
    EXPECT_EQ(plain.subtitle, "01.01.2025 – 31.12.2025 · SH1 · copë");
    EXPECT_TRUE(isEmpty(plain.rows[1][3]));
    EXPECT_DOUBLE_EQ(amountOf(plain.rows[1][6]), 1.81);
    EXPECT_DOUBLE_EQ(amountOf((*plain.total)[7]), 3);
    EXPECT_EQ(itemCardFacts(en, item, card).last(), (CardFact {"Stock", "3 copë", true}));

    card.moves[0].batch = QStringLiteral("L7");
    card.moves[0].expiryDate = QDate(2026, 5, 1);
    const ReportTable traced = itemCardTable(en, item, card, jan1, dec31);
    EXPECT_EQ(traced.columns.last().label, "Batch (lot)");
    EXPECT_EQ(textOf(traced.rows[1][8]), "L7 · 01.05.2026");
    // Once one move is traced the extra column exists for the whole table, and the opening row
    // fills it with a blank to keep the row width.
    EXPECT_TRUE(isEmpty(traced.rows[0][8]));
}

TEST(CardTables, MarginTotalPercentComesFromUnroundedSums)
{
    Item a;
    a.code = QStringLiteral("A");
    Item b = a;
    b.code = QStringLiteral("B");
    // The figures are quantity, revenue and cost. For A the average price is 60 / 3 = 20 and the
    // margin (60 - 39) / 60 = 35 %. B has zero quantity and zero revenue, which would otherwise be
    // divisors, and its tiny cost of 0.004 is there for the total.
    const QList<ItemMargin> margins {{a, 3, 60, 39}, {b, 0, 0, 0.004}};
    const ReportTable table = marginTable(en, margins, jan1, dec31);
    EXPECT_DOUBLE_EQ(amountOf(table.rows[0][3]), 20);
    EXPECT_DOUBLE_EQ(amountOf(table.rows[0][8]), 35);
    EXPECT_DOUBLE_EQ(amountOf(table.rows[1][3]), 0); // no quantity: no average
    EXPECT_DOUBLE_EQ(amountOf(table.rows[1][8]), 0); // no revenue: no percentage
    const ReportRow& total = *table.total;
    // The cost sum of 39.004 is shown rounded as 39, but the percentage below uses the unrounded
    // sum: about 34.993, not the 35 that the shown figures would give.
    EXPECT_DOUBLE_EQ(amountOf(total[6]), 39);
    EXPECT_DOUBLE_EQ(amountOf(total[8]), (60 - 39.004) / 60 * 100);
    EXPECT_EQ(marginFacts(en, {margins[0]}).last(), (CardFact {"Margin %", "35,0 %", true}));
}

TEST(CardTables, DetailTotalsCountPostingDocumentsOnly)
{
    // A delivery note of 3 and the invoice made from it: both listed, the goods counted once.
    const QList<DetailLine> lines {detail("DN-1", false, 3, 10), detail("F-1", true, 3, 10, QDate(2026, 1, 1))};
    const ReportTable table = detailTable(en, InvoiceKind::sale, lines, jan1, dec31);
    EXPECT_EQ(table.columns.size(), 11);
    EXPECT_EQ(table.columns[2].label, "Customer");
    EXPECT_EQ(table.rows.size(), 2);
    // The delivery note line has no expiry date, so its trace cell is blank; the invoice line has
    // one and joins its trace texts into a single cell.
    EXPECT_TRUE(isEmpty(table.rows[0][10]));
    EXPECT_EQ(textOf(table.rows[1][10]), lines[1].line.traceLines().join(" · "));
    EXPECT_DOUBLE_EQ(amountOf(table.rows[0][9]), 35.4);
    const ReportRow& total = *table.total;
    // Only F-1 posts, so the total is 30 and not 60, although the delivery note's own row still
    // shows its gross of 35.4.
    EXPECT_DOUBLE_EQ(amountOf(total[7]), 30);
    EXPECT_DOUBLE_EQ(amountOf(total[8]), 5.4);
    EXPECT_DOUBLE_EQ(amountOf(total[9]), 35.4);
    // The line count follows what is listed, not what posts, so both documents count here.
    EXPECT_EQ(detailFacts(en, lines).first(), (CardFact {"Lines", "2"}));
    // The invoice kind alone decides the partner column's label; an empty list still gives the
    // full set of columns.
    EXPECT_EQ(detailTable(en, InvoiceKind::purchase, {}, jan1, dec31).columns[2].label, "Supplier");
}

TEST(CardTables, ShortagesInTheUsersLanguage)
{
    Item item;
    item.code = QStringLiteral("X");
    // A stock of -2 is reported as 2 missing: the shortage is the distance below zero, shown as a
    // positive number.
    item.stock = -2;
    const AppL10nSq sq;
    const ReportTable table = shortageTable(sq, {{item, 1, 0}}, jan1, dec31);
    EXPECT_EQ(labelsOf(table), (QStringList {"Kodi", "Emri", "Njësia", "Blerë", "Shitur", "Stoku", "Mungon"}));
    EXPECT_DOUBLE_EQ(amountOf(table.rows[0][6]), 2);
    EXPECT_FALSE(table.total);
}

TEST(CardTab, NamesAndExportFileNames)
{
    // Names must survive the round trip for each tab, and an unknown name gives nullopt instead of
    // a default tab.
    for (const CardTab tab : allCardTabs())
        EXPECT_EQ(cardTabFromName(toName(tab)), tab);
    EXPECT_EQ(cardTabFromName(QStringLiteral("nope")), std::nullopt);

    struct Case {
        const char* company;
        CardTab tab;
        const char* name;
    };
    // Each run of characters outside ASCII letters and digits becomes one underscore: " & " gives
    // a single one, the final dot leaves one at the end, and a leading "Ë" leaves one at the
    // start.
    for (const Case& c : {
             Case {"Alfa-Beta SH.P.K.", CardTab::item, "Alfa_Beta_SH_P_K_-item-20240101-20241231"},
             Case {"Nova & Co. sh.p.k.", CardTab::partner, "Nova_Co_sh_p_k_-partner-20240101-20241231"},
             Case {"Ëmbëlsira Arbëri", CardTab::salesDetail, "_mb_lsira_Arb_ri-salesDetail-20240101-20241231"},
         }) {
        SCOPED_TRACE(c.company);
        EXPECT_EQ(cardsExportName(QString::fromUtf8(c.company), c.tab, {{2024, 1, 1}, {2024, 12, 31}}), c.name);
    }
}

TEST(CardTab, ActiveAccountsPutUsedOnesFirst)
{
    JournalEntry entry;
    // The used codes are entered out of order, 5000 before 1100, to show that the result is sorted
    // by code and not by journal order.
    entry.lines = {{"5000", 1, 0, {}, std::nullopt}, {"1100", 0, 1, {}, std::nullopt}, {"9999", 0, 0, {}, std::nullopt}};
    const QList<Account> accounts = activeAccounts({entry});
    // Guards the indexing below and the cbegin() + 2 at the end.
    ASSERT_GE(accounts.size(), 3);
    EXPECT_EQ(accounts[0].code, "1100");
    EXPECT_EQ(accounts[1].code, "5000");
    EXPECT_TRUE(std::none_of(accounts.cbegin(), accounts.cend(), [](const Account& a) { return a.isHeader || a.code == "9999"; }));
    // The size equals the chart's non-header accounts, so used accounts are moved to the front and
    // not listed twice.
    EXPECT_EQ(accounts.size(), std::count_if(KosovoChart::accounts().cbegin(), KosovoChart::accounts().cend(),
                                             [](const Account& a) { return !a.isHeader; }));
    // Behind the two used accounts the rest must again be in code order.
    EXPECT_TRUE(std::is_sorted(accounts.cbegin() + 2, accounts.cend(), [](const Account& a, const Account& b) { return a.code < b.code; }));
}
