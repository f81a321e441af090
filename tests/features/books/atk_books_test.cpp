/*
 * Turns small invoices into the sales and purchase books for VAT and simple declarations and
 * compares the resulting cells. An invoice built by the helpers goes through one of the book
 * functions together with the shared partner and item maps, and the row it produces is reduced to
 * a map from column letter to printable cell. Rows 0 to 2 of a sheet are headers, so the first
 * document stands at index 3. Because whole maps are compared, an amount in a wrong or additional
 * column fails a test just as a missing one does. The last test covers the CSV form of the same
 * sheets.
 */
#include "features/books/domain/atk_books.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Cells compared through one printable form: "" empty, "i:7" whole, "r:12.35" real, "t:x" text.
QString show(const XlsxCell& cell)
{
    // An empty cell and a cell holding an empty text stay apart: the first gives an empty string,
    // the second "t:". The expectations rely on this, for example where column F must be present
    // but blank.
    if (std::holds_alternative<std::monostate>(cell))
        return {};
    if (const auto* whole = std::get_if<qint64>(&cell))
        return QStringLiteral("i:%1").arg(*whole);
    if (const auto* real = std::get_if<double>(&cell))
        return QStringLiteral("r:") + QString::number(*real, 'f', 2);
    if (const auto* text = std::get_if<QString>(&cell))
        return QStringLiteral("t:") + *text;
    return QStringLiteral("?");
}

// The non-empty cells of a row by column letter: {"A", "i:1"}, {"M", "r:100.00"}.
QMap<QString, QString> filled(const XlsxRow& row)
{
    QMap<QString, QString> cells;
    // xlsxColumnName counts from 1 while the row counts from 0, so index 0 becomes "A" and index
    // 12 becomes "M". Only truly empty cells are dropped; a text cell without characters stays in
    // the map as "t:".
    for (qsizetype i = 0; i < row.size(); ++i)
        if (const QString shown = show(row.at(i)); !shown.isEmpty())
            cells.insert(xlsxColumnName(int(i) + 1), shown);
    return cells;
}

InvoiceLine line(double net, VatRate rate, std::optional<QString> itemId = std::nullopt, QString account = {})
{
    InvoiceLine l;
    // The sign goes into the quantity and the price stays positive, as on a return: a net of -200
    // becomes quantity -1 at price 200. A net of 0 gives quantity 1 at price 0.
    l.quantity = net < 0 ? -1 : 1;
    l.unitPrice = std::abs(net);
    l.vatRate = rate;
    l.itemId = std::move(itemId);
    l.account = std::move(account);
    return l;
}

Invoice invoice(InvoiceKind kind, const QString& partnerId, QList<InvoiceLine> lines)
{
    Invoice i;
    i.kind = kind;
    i.number = kind == InvoiceKind::sale ? QStringLiteral("F-001") : QStringLiteral("B-001");
    i.partnerId = partnerId;
    // The invoice carries its own partner name, different from the bare id that partner() stores
    // as the name. Column D is expected to read "Partneri home", which shows that the books take
    // the name from the invoice, and that a partner missing from the map still has one.
    i.partnerName = QStringLiteral("Partneri ") + partnerId;
    i.date = QDateTime(QDate(2025, 5, 7), QTime(15, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    return i;
}

Invoice sale(const QString& partnerId, QList<InvoiceLine> lines) { return invoice(InvoiceKind::sale, partnerId, std::move(lines)); }
Invoice purchase(const QString& partnerId, QList<InvoiceLine> lines) { return invoice(InvoiceKind::purchase, partnerId, std::move(lines)); }

Partner partner(const QString& id, const QString& country, const QString& nui = {}, bool individual = false)
{
    Partner p;
    p.id = id;
    p.name = id;
    p.country = country;
    p.nui = nui;
    p.isIndividual = individual;
    return p;
}

// Shared by the tests below. The first three entries spell the home country in different ways,
// with ë, with surrounding spaces and e, and as a code, and must be treated alike. "xk", "abroad"
// and "person" have no number, which leaves column E to a code or to an empty text.
const PartnersById partners {
    {"home", partner("home", "Kosovë", "810111222")},
    {"spaced", partner("spaced", "  Kosova ", "810333444")},
    {"xk", partner("xk", "XK")},
    {"abroad", partner("abroad", "Shqipëri")},
    {"person", partner("person", "Kosovë", {}, true)},
};

Item good(const QString& id)
{
    Item item;
    item.id = id;
    return item;
}

// The only known item. Zero-rated lines abroad that refer to it are expected among exports, while
// a line with the unknown id "gone", or with no item at all, is expected among services.
const ItemsById items {{"goods", good("goods")}};

const QList<QString> vatSalesMerges {"A1:A2", "B1:C1", "D1:F1", "G1:L1", "M1:R1", "S1:W1", "X1:X2", "A3:F3"};

} // namespace

// Fixes the sheet geometry of the four layouts by calling them without documents. Merges, widths
// and header texts are compared literally, so a moved column shows up here before it confuses the
// amount tests.
TEST(AtkBooks, VatSalesBookHasItsHeaderLayoutAndAPlaceholderWhenEmpty)
{
    const XlsxSheet sheet = AtkBooks::salesBook(items, partners, {}, {});
    EXPECT_EQ(sheet.name, "Sheet1");
    EXPECT_EQ(sheet.headerRows, 3);
    EXPECT_EQ(sheet.merges, vatSalesMerges);
    EXPECT_EQ(sheet.colWidths, (QMap<int, double> {{1, 5.3}, {2, 11.4}, {3, 14.0}, {4, 31.7}, {5, 11.3}, {6, 11.6}}));
    ASSERT_EQ(sheet.rows.size(), 4);
    // Header rows are filled out to the last column, X, even where a merge leaves cells blank. The
    // text of a merged range is expected in its first cell, so index 12 holds the title of M1:R1.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(sheet.rows.at(r).size(), 24) << "header row " << r;
    EXPECT_EQ(show(sheet.rows.at(0).at(12)), "t:Shitjet e tatueshme me normën 18%");
    EXPECT_EQ(show(sheet.rows.at(1).at(10)), "t:Totali i shitjeve të liruara me të drejtë kreditimi");
    EXPECT_EQ(show(sheet.rows.at(2).at(0)), "t:Numri i kutisë në Deklaratën e TVSH-së");
    EXPECT_EQ(show(sheet.rows.at(2).at(23)), "t:[30]");
    EXPECT_EQ(show(sheet.rows.at(1).at(23)), "") << "X1:X2 is one merged cell";
    // The placeholder row is shorter than a real one: it ends at F, where a document row has 24
    // cells. Its F is an empty cell and not an empty text, so it is absent from the map below.
    EXPECT_EQ(sheet.rows.at(3).size(), 6);
    EXPECT_EQ(filled(sheet.rows.at(3)), (QMap<QString, QString> {{"A", "i:1"}, {"E", "t:0"}}));

    const XlsxSheet purchases = AtkBooks::purchaseBook(partners, {});
    EXPECT_EQ(purchases.merges, (QList<QString> {"A1:A2", "B1:C1", "D1:F1", "G1:J1", "K1:S1", "T1:AB1", "AC1:AC2", "A3:F3"}));
    // 29 columns end at AC. Indexes 10, 19 and 28 are K, T and AC, the first two being where the
    // merges K1:S1 and T1:AB1 begin.
    EXPECT_EQ(purchases.rows.at(0).size(), 29);
    EXPECT_EQ(show(purchases.rows.at(0).at(10)), "t:Blerjet dhe Importet e tatushme me 18%, si dhe rregullimet e zbritjeve");
    EXPECT_EQ(show(purchases.rows.at(0).at(19)), "t:Blerjet dhe Importet e tatushme me 8%, si dhe rregullimet e zbritjeve");
    EXPECT_EQ(show(purchases.rows.at(2).at(28)), "t:[67]");
    EXPECT_EQ(filled(purchases.rows.at(3)), (QMap<QString, QString> {{"A", "i:1"}, {"E", "t:0"}}));

    // The simple layouts' placeholder runs to the last column, which holds the whole number 0.
    const XlsxSheet simpleSales = AtkBooks::salesBookSimple(items, partners, {});
    ASSERT_EQ(simpleSales.rows.size(), 4);
    EXPECT_EQ(simpleSales.rows.at(3).size(), 9);
    EXPECT_EQ(filled(simpleSales.rows.at(3)), (QMap<QString, QString> {{"A", "i:1"}, {"E", "t:0"}, {"I", "i:0"}}));
    EXPECT_EQ(show(simpleSales.rows.at(2).at(8)), "t:d=a+b+c");
    const XlsxSheet simplePurchases = AtkBooks::purchaseBookSimple(items, partners, {});
    EXPECT_EQ(simplePurchases.merges, (QList<QString> {"A1:A3", "B1:C1", "D1:E1", "B2:B3", "C2:C3", "D2:D3", "E2:E3", "F1:H1", "I1:K1", "L1:L2"}));
    EXPECT_EQ(simplePurchases.colWidths.value(11), 18.0);
    EXPECT_EQ(filled(simplePurchases.rows.at(3)), (QMap<QString, QString> {{"A", "i:1"}, {"E", "t:0"}, {"L", "i:0"}}));
    EXPECT_EQ(show(simplePurchases.rows.at(1).at(4)), "t:Numri Unik Identifikues / Numri Fiskal / Numri Personal i shitësit");
}

TEST(AtkBooks, VatSalesBookPutsEachLineInItsBoxAndCodesBuyersWithoutNumbers)
{
    // The row holds only what distinguishes the case. The loop adds the columns A, C and D, and B
    // unless the case names its own date.
    struct Case {
        const char* name;
        Invoice sale;
        QMap<QString, QString> row;
    };
    // Both rates on one invoice: 18 % of 100 is 18.00 in R, 8 % of 50 is 4.00 in W, and X adds
    // them to 22.00. Its date differs from the helper's, and is midnight instead of 15:00, so B
    // must show the day alone.
    Invoice dated = sale("home", {line(100, VatRate::standard), line(50, VatRate::reduced)});
    dated.date = QDateTime(QDate(2025, 3, 4), QTime(0, 0));
    // The expected cells follow a few sums. K repeats the zero-rated amounts of H and J but leaves
    // out exempt G and exports in L: 200 of services and 300 of goods abroad give K 200.00 and L
    // 300.00. E holds the buyer's number if there is one; otherwise 1 marks a domestic private
    // buyer, 2 services abroad, and 3 an invoice that also has exports. Without such a match E is
    // an empty text, not an empty cell.
    const Case cases[] = {
        {"standard and reduced lines, with the date and the VAT number", dated,
         {{"B", "t:04.03.2025"}, {"E", "t:810111222"}, {"F", "t:"}, {"M", "r:100.00"}, {"R", "r:18.00"}, {"S", "r:50.00"}, {"W", "r:4.00"}, {"X", "r:22.00"}}},
        {"zero-rated service abroad (item unknown), a buyer without numbers", sale("abroad", {line(200, VatRate::zero, QStringLiteral("gone"))}),
         {{"E", "t:2"}, {"F", "t:"}, {"H", "r:200.00"}, {"K", "r:200.00"}}},
        {"exports and services abroad on one invoice", sale("abroad", {line(200, VatRate::zero), line(300, VatRate::zero, QStringLiteral("goods"))}),
         {{"E", "t:3"}, {"F", "t:"}, {"H", "r:200.00"}, {"K", "r:200.00"}, {"L", "r:300.00"}}},
        {"zero-rated at home and exempt, domestic private buyer", sale("person", {line(40, VatRate::zero, QStringLiteral("goods")), line(10, VatRate::exempt)}),
         {{"E", "t:1"}, {"F", "t:"}, {"G", "r:10.00"}, {"J", "r:40.00"}, {"K", "r:40.00"}}},
        {"\" Kosova \" and \"XK\" are at home", sale("spaced", {line(5, VatRate::zero)}), {{"E", "t:810333444"}, {"F", "t:"}, {"J", "r:5.00"}, {"K", "r:5.00"}}},
        {"XK", sale("xk", {line(5, VatRate::zero)}), {{"E", "t:"}, {"F", "t:"}, {"J", "r:5.00"}, {"K", "r:5.00"}}},
        {"a partner missing from the map is domestic, without identifier", sale("nobody", {line(5, VatRate::zero)}),
         {{"E", "t:"}, {"F", "t:"}, {"J", "r:5.00"}, {"K", "r:5.00"}}},
        {"lines of net 0 leave every amount empty", sale("home", {line(0, VatRate::standard), line(0, VatRate::zero)}), {{"E", "t:810111222"}, {"F", "t:"}}},
        {"a return is negative and sets no code", sale("abroad", {line(-200, VatRate::zero), line(-300, VatRate::zero, QStringLiteral("goods")), line(-100, VatRate::standard)}),
         {{"E", "t:"}, {"F", "t:"}, {"H", "r:-200.00"}, {"K", "r:-200.00"}, {"L", "r:-300.00"}, {"M", "r:-100.00"}, {"R", "r:-18.00"}, {"X", "r:-18.00"}}},
        // 3 × 0.03: each line charged 0.01 of VAT, so the invoice, its entry and the VAT return hold
        // 0.03, where 18 % of the sum 0.09 would be 0.02.
        {"K1 is the VAT the invoice charged", sale("home", {line(0.03, VatRate::standard), line(0.03, VatRate::standard), line(0.03, VatRate::standard)}),
         {{"E", "t:810111222"}, {"F", "t:"}, {"M", "r:0.09"}, {"R", "r:0.03"}, {"X", "r:0.03"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XlsxSheet sheet = AtkBooks::salesBook(items, partners, {}, {c.sale});
        ASSERT_EQ(sheet.rows.size(), 4);
        EXPECT_EQ(sheet.rows.at(3).size(), 24);
        QMap<QString, QString> expected = c.row;
        // A, C and D are the same for each case apart from the partner's id, since each sheet
        // holds a single sale and invoice() gives sales one fixed number.
        expected.insert("A", "i:1");
        expected.insert("C", "t:F-001");
        expected.insert("D", "t:Partneri " + c.sale.partnerId);
        if (!expected.contains("B"))
            expected.insert("B", "t:07.05.2025");
        EXPECT_EQ(filled(sheet.rows.at(3)), expected);
    }
}

// With reverse charge the buyer accounts for the VAT, so one purchase appears as output VAT in the
// sales book and as input VAT in the purchase book. The base is the whole net, 100 + 50 = 150, and
// the VAT is 18 % of it, 27.00, although the second line is zero-rated.
TEST(AtkBooks, ReverseChargePurchaseIsEnteredInBothVatBooks)
{
    Invoice rc = purchase("abroad", {line(100, VatRate::standard), line(50, VatRate::zero)});
    rc.reverseCharge = true;
    rc.supplierNumber = QStringLiteral("INV-77");
    // An ordinary purchase must leave no trace in the sales book. It is passed first there, so
    // numbering the reverse charge row 1 also shows that skipped purchases use up no number.
    const Invoice plain = purchase("home", {line(10, VatRate::standard)});

    // Without sales, only the purchase's row, numbered 1, and no placeholder.
    const XlsxSheet onlyPurchase = AtkBooks::salesBook(items, partners, {plain, rc}, {});
    ASSERT_EQ(onlyPurchase.rows.size(), 4);
    EXPECT_EQ(filled(onlyPurchase.rows.at(3)),
              (QMap<QString, QString> {{"A", "i:1"}, {"B", "t:07.05.2025"}, {"C", "t:INV-77"}, {"D", "t:Partneri abroad"}, {"E", "t:6"}, {"F", "t:"},
                                       {"Q", "r:150.00"}, {"R", "r:27.00"}, {"X", "r:27.00"}}));
    // Two sales come first and the purchase follows them, so its row is at index 5, after three
    // header rows and two sales.
    const XlsxSheet withSales = AtkBooks::salesBook(items, partners, {rc}, {sale("home", {line(1, VatRate::standard)}), sale("home", {line(2, VatRate::standard)})});
    ASSERT_EQ(withSales.rows.size(), 6);
    EXPECT_EQ(show(withSales.rows.at(5).at(0)), "i:3") << "numbered on from the last sale";

    const XlsxSheet book = AtkBooks::purchaseBook(partners, {rc, plain});
    ASSERT_EQ(book.rows.size(), 5);
    EXPECT_EQ(filled(book.rows.at(3)), (QMap<QString, QString> {{"A", "i:1"}, {"B", "t:07.05.2025"}, {"C", "t:INV-77"}, {"D", "t:Partneri abroad"}, {"E", "t:11"}, {"F", "t:"},
                                                                {"R", "r:150.00"}, {"S", "r:27.00"}, {"AC", "r:27.00"}}));
    // Rows keep the order in which the purchases were passed. This one has no supplier number, so
    // C falls back to the invoice's own number, where the row before it shows INV-77.
    EXPECT_EQ(filled(book.rows.at(4)), (QMap<QString, QString> {{"A", "i:2"}, {"B", "t:07.05.2025"}, {"C", "t:B-001"}, {"D", "t:Partneri home"}, {"E", "t:810111222"}, {"F", "t:"},
                                                                {"M", "r:10.00"}, {"S", "r:1.80"}, {"AC", "r:1.80"}}));
    rc.partnerId = QStringLiteral("nobody");
    EXPECT_EQ(show(AtkBooks::purchaseBook(partners, {rc}).rows.at(3).at(4)), "t:11") << "also without a known partner";
}

// Each case mixes lines that must land in different columns of one row, so rate, origin,
// investment and deductibility are checked together. Lines on the accounts 0200, 0210 and 0220 are
// expected in the investment columns.
TEST(AtkBooks, VatPurchaseBookSortsLinesByRateOriginInvestmentAndDeductibility)
{
    struct Case {
        const char* name;
        Invoice purchase;
        QMap<QString, QString> amounts;
    };
    Invoice nonDeductible = purchase("home", {line(30, VatRate::exempt), line(100, VatRate::standard), line(50, VatRate::reduced, {}, "0210")});
    // The flag travels in the invoice's extra data. Once it is false, no VAT column may be filled,
    // and the taxed lines count with their VAT included: 100 gives 118.00 and 50 at 8 % gives
    // 54.00.
    nonDeductible.extra["vat_deductible"] = false;
    // Home and import cases use the same four amounts, so only the base columns differ: M, N, V
    // and W at home, K, L, T and U from abroad. The VAT columns are shared: 300 at 18 % is 54.00
    // in S, 75 at 8 % is 6.00 in AB, and AC sums them to 60.00.
    const Case cases[] = {
        {"not deductible: exempt net in G, taxed gross in I or J", nonDeductible, {{"G", "r:30.00"}, {"I", "r:118.00"}, {"J", "r:54.00"}}},
        {"zero and exempt, investment in H", purchase("home", {line(20, VatRate::zero), line(70, VatRate::exempt, {}, "0200")}), {{"G", "r:20.00"}, {"H", "r:70.00"}}},
        {"domestic standard and reduced, investment apart", purchase("home", {line(100, VatRate::standard), line(200, VatRate::standard, {}, "0220"), line(50, VatRate::reduced), line(25, VatRate::reduced, {}, "0220")}),
         {{"M", "r:100.00"}, {"N", "r:200.00"}, {"S", "r:54.00"}, {"V", "r:50.00"}, {"W", "r:25.00"}, {"AB", "r:6.00"}, {"AC", "r:60.00"}}},
        {"imports", purchase("abroad", {line(100, VatRate::standard), line(200, VatRate::standard, {}, "0220"), line(50, VatRate::reduced), line(25, VatRate::reduced, {}, "0220")}),
         {{"K", "r:100.00"}, {"L", "r:200.00"}, {"S", "r:54.00"}, {"T", "r:50.00"}, {"U", "r:25.00"}, {"AB", "r:6.00"}, {"AC", "r:60.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The descriptive columns A to F are removed so that a case states amounts only; the map
        // is a copy, so this leaves the sheet as it was.
        QMap<QString, QString> cells = filled(AtkBooks::purchaseBook(partners, {c.purchase}).rows.at(3));
        for (const char* fixed : {"A", "B", "C", "D", "E", "F"})
            cells.remove(fixed);
        EXPECT_EQ(cells, c.amounts);
    }
    EXPECT_EQ(show(AtkBooks::purchaseBook(partners, {purchase("abroad", {line(1, VatRate::standard)})}).rows.at(3).at(4)), "t:8");
}

// The simple layouts have no VAT columns. A line counts with its VAT included, in a column chosen
// by origin and by kind of purchase or sale, and the last column sums the row.
TEST(AtkBooks, SimpleBooksTakeGrossAmountsByOriginAndKind)
{
    Invoice rc = purchase("abroad", {line(100, VatRate::standard, QStringLiteral("goods"))});
    rc.reverseCharge = true;
    // At home the accounts decide: 1300 leads to F, 6100 to G and 0200 to H, giving 118 + 10 + 54
    // = 182. From abroad, the goods item leads to I, the same item on account 0210 to J, and an
    // unknown item to K, giving 118 + 20 + 30 = 168. A reverse charge purchase goes to K at its
    // net, even for goods.
    const QList<Invoice> purchases {
        purchase("home", {line(100, VatRate::standard, {}, "1300"), line(10, VatRate::exempt, {}, "6100"), line(50, VatRate::reduced, {}, "0200")}),
        purchase("abroad", {line(100, VatRate::standard, QStringLiteral("goods")), line(20, VatRate::zero, QStringLiteral("goods"), "0210"),
                            line(30, VatRate::zero, QStringLiteral("gone"))}),
        rc,
    };
    const XlsxSheet book = AtkBooks::purchaseBookSimple(items, partners, purchases);
    ASSERT_EQ(book.rows.size(), 6);
    EXPECT_EQ(book.rows.at(3).size(), 12);
    // E stays in the map here, unlike in the VAT purchase test, because the supplier's number or
    // code is part of what each row checks.
    const auto amounts = [&book](int r) {
        QMap<QString, QString> cells = filled(book.rows.at(r));
        for (const char* fixed : {"A", "B", "C", "D"})
            cells.remove(fixed);
        return cells;
    };
    EXPECT_EQ(amounts(3), (QMap<QString, QString> {{"E", "t:810111222"}, {"F", "r:118.00"}, {"G", "r:10.00"}, {"H", "r:54.00"}, {"L", "r:182.00"}}));
    EXPECT_EQ(amounts(4), (QMap<QString, QString> {{"E", "t:8"}, {"I", "r:118.00"}, {"J", "r:20.00"}, {"K", "r:30.00"}, {"L", "r:168.00"}}));
    EXPECT_EQ(amounts(5), (QMap<QString, QString> {{"E", "t:8"}, {"K", "r:100.00"}, {"L", "r:100.00"}})) << "reverse charge at its net";

    // One domestic sale, then services only, services with goods, and a returned export. The first
    // adds 118.00 for the standard line and 10.00 for the zero-rated one in F, so the simple book
    // keeps no rates apart at home.
    const XlsxSheet sales = AtkBooks::salesBookSimple(items, partners,
        {sale("person", {line(100, VatRate::standard), line(10, VatRate::zero)}),
         sale("abroad", {line(50, VatRate::zero, QStringLiteral("gone"))}),
         sale("abroad", {line(50, VatRate::zero), line(80, VatRate::zero, QStringLiteral("goods"))}),
         sale("abroad", {line(-80, VatRate::zero, QStringLiteral("goods"))})});
    ASSERT_EQ(sales.rows.size(), 7);
    const auto saleAmounts = [&sales](int r) {
        QMap<QString, QString> cells = filled(sales.rows.at(r));
        for (const char* fixed : {"A", "B", "C", "D"})
            cells.remove(fixed);
        return cells;
    };
    EXPECT_EQ(saleAmounts(3), (QMap<QString, QString> {{"E", "t:1"}, {"F", "r:128.00"}, {"I", "r:128.00"}}));
    EXPECT_EQ(saleAmounts(4), (QMap<QString, QString> {{"E", "t:2"}, {"G", "r:50.00"}, {"I", "r:50.00"}}));
    EXPECT_EQ(saleAmounts(5), (QMap<QString, QString> {{"E", "t:3"}, {"G", "r:50.00"}, {"H", "r:80.00"}, {"I", "r:130.00"}}));
    EXPECT_EQ(saleAmounts(6), (QMap<QString, QString> {{"E", "t:"}, {"H", "r:-80.00"}, {"I", "r:-80.00"}})) << "a negative export sets no code";
}

// The portal refuses a purchase from a private person without the person's number: a supplier who
// is an individual with neither NUI nor fiscal number is identified by the personal number.
TEST(AtkBooks, PurchaseFromPrivatePersonCarriesThePersonalNumber)
{
    // A local copy gets the personal number. The shared "person" entry stays without one and
    // serves below as the counterexample.
    Partner person = partner("person", "Kosovë", {}, true);
    person.idNumber = QStringLiteral("1234567890");
    Partner foreigner = partner("foreigner", "Shqipëri", {}, true);
    const Invoice bought = purchase("person", {line(320, VatRate::exempt)});

    // The map takes copies, so setting the business number on person later does not reach it. That
    // is why the last check builds a fresh map.
    const PartnersById with {{"person", person}, {"foreigner", foreigner}};
    EXPECT_EQ(show(AtkBooks::purchaseBook(with, {bought}).rows.at(3).at(4)), "t:1234567890");
    EXPECT_EQ(show(AtkBooks::purchaseBookSimple(items, with, {bought}).rows.at(3).at(4)), "t:1234567890");
    EXPECT_EQ(show(AtkBooks::salesBook(items, with, {}, {sale("person", {line(320, VatRate::exempt)})}).rows.at(3).at(4)), "t:1")
        << "the sales books are unchanged";
    EXPECT_EQ(show(AtkBooks::salesBookSimple(items, with, {sale("person", {line(320, VatRate::exempt)})}).rows.at(3).at(4)), "t:1");

    // Without the personal number the layout's own code stays.
    EXPECT_EQ(show(AtkBooks::purchaseBook(partners, {bought}).rows.at(3).at(4)), "t:");
    // The foreigner is an individual too, but without a personal number, so the code for a
    // supplier abroad, 8, remains.
    EXPECT_EQ(show(AtkBooks::purchaseBookSimple(items, with, {purchase("foreigner", {line(5, VatRate::exempt)})}).rows.at(3).at(4)), "t:8");
    // A business number still comes first.
    person.nui = QStringLiteral("810999000");
    EXPECT_EQ(show(AtkBooks::purchaseBook({{"person", person}}, {bought}).rows.at(3).at(4)), "t:810999000");
}

TEST(AtkBooks, CsvWritesNumbersWithDecimalCommaAndQuotesOnlyWhatNeedsIt)
{
    XlsxSheet sheet;
    // Numbers get two decimals and a comma but no thousands separator, while whole numbers stay
    // bare. Text beginning with = or - gets a leading apostrophe, which keeps a spreadsheet from
    // reading it as a formula; the number -5.0 gets none. Since fields are separated by
    // semicolons, "a,b" needs no quotes, whereas a semicolon, a quote or a line break does, with
    // inner quotes doubled.
    sheet.rows = {
        {qint64(12), 89.1, 1234.5, -5.0, std::monostate {}, QStringLiteral("x\"y;z")},
        {QStringLiteral("=SUM(A1)"), QStringLiteral("a,b"), QStringLiteral("-3"), QStringLiteral("dy\nrreshta")},
    };
    EXPECT_EQ(AtkBooks::toCsv(sheet), QStringLiteral("12;89,10;1234,50;-5,00;;\"x\"\"y;z\"\n'=SUM(A1);a,b;'-3;\"dy\nrreshta\"\n"));
    // Three header rows and the placeholder, each ended by a newline. The next check makes sure
    // that the text does not begin with a byte order mark.
    EXPECT_EQ(AtkBooks::toCsv(AtkBooks::salesBookSimple(items, partners, {})).count(u'\n'), 4);
    EXPECT_FALSE(AtkBooks::toCsv(AtkBooks::salesBook(items, partners, {}, {})).startsWith(QChar(0xFEFF)));
}
