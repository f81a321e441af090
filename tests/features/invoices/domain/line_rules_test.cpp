/*
 * Pins down the rules behind the invoice form: which items a typed description suggests, when a
 * line stays linked to an item, how typed figures are read, what an import costs, and which
 * partner a read draft belongs to. The helpers build small items and lines in memory, and the
 * tests pass them to the rule functions and compare the values that come back. No state is shared
 * between tests, so they can run in any order. Where many inputs follow one rule they sit in a
 * table, and the case name is traced so a failure tells which row broke.
 */
#include "features/invoices/domain/draft_fill.h"
#include "features/invoices/domain/form_figures.h"
#include "features/invoices/domain/line_rules.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Names are decoded as UTF-8 because the tests use letters such as ë and Ç; ids and codes are read
// as Latin-1 and should stay plain ASCII.
Item ruleItem(const char* id, const char* name, const char* code = "")
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.name = QString::fromUtf8(name);
    item.code = QString::fromLatin1(code);
    return item;
}

// Puts a "+" before an offer to create an item, so that offering to create "Sapun" and finding an
// existing "Sapun" compare as different results.
QStringList namesOf(const QList<Item>& options)
{
    QStringList names;
    for (const Item& option : options)
        names << (LineRules::isCreateOption(option) ? QStringLiteral("+") + option.name : option.name);
    return names;
}

// Every line gets the id "l1". A test that puts two lines into one calculation has to give them
// ids of their own.
InvoiceLine ruleLine(double quantity, double price, const char* description = "Mall")
{
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QString::fromUtf8(description);
    line.quantity = quantity;
    line.unitPrice = price;
    return line;
}

} // namespace

TEST(LineRules, SuggestionsMatchNamesAnywhereAndCodesFromTheStart)
{
    const QList<Item> items {ruleItem("1", "Kafe"), ruleItem("2", "Kafe e zezë"), ruleItem("3", "Vidë", "A-100"), ruleItem("4", "Çaj")};
    struct Case {
        const char* name;
        const char* text;
        bool purchase;
        QStringList expected;
    };
    // "KAFE" equals "Kafe" apart from letter case, so even a purchase gets no offer to create it.
    // "a-1" begins the code "A-100", while "100" occurs only inside it and finds nothing. "  Sapun
    // " is offered without its blanks. Matches keep the order of the item list.
    const std::vector<Case> cases = {
        {"another letter case names an item", "KAFE", true, {"Kafe", "Kafe e zezë"}},
        {"inside a name", "zez", false, {"Kafe e zezë"}},
        {"a code from its start", "a-1", false, {"Vidë"}},
        {"not the middle of a code", "100", false, {}},
        {"a new name on a purchase", "  Sapun ", true, {"+Sapun"}},
        {"never created on a sale", "Sapun", false, {}},
        {"an empty text offers the items and no creation", "  ", true, {"Kafe", "Kafe e zezë", "Vidë", "Çaj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOf(LineRules::options(QString::fromUtf8(c.text), items, c.purchase)), c.expected);
    }
}

TEST(LineRules, SuggestionsStopAtTwelveButCreationLooksAtEveryItem)
{
    QList<Item> items;
    // The items share one id, so the results below can be told apart by name only.
    for (int i = 1; i <= 20; ++i)
        items.append(ruleItem("x", QString("Artikull %1").arg(i).toUtf8().constData()));
    const QList<Item> empty = LineRules::options(QString(), items, true);
    ASSERT_EQ(empty.size(), 12);
    EXPECT_EQ(empty.first().name, "Artikull 1");
    EXPECT_EQ(empty.last().name, "Artikull 12");
    // "artikull 20" is the name of the 20th item: no creation, though only 12 are shown.
    EXPECT_EQ(namesOf(LineRules::options(QStringLiteral("artikull 20"), items, true)), QStringList {"Artikull 20"});
    // "artikull" is part of all twenty names but equals none of them, so the twelve shown items
    // are followed by one offer to create: 13 entries.
    EXPECT_EQ(namesOf(LineRules::options(QStringLiteral("artikull"), items, true)).size(), 13) << "twelve and the offer";
}

TEST(LineRules, TheLinkLastsWhileTheTrimmedTextIsTheItemsName)
{
    Item kafe = ruleItem("kafe", "Kafe");
    InvoiceLine line = ruleLine(1, 1.2, "Kafe");
    line.itemId = kafe.id;
    // The last argument is the item the line is linked to at present. The link is judged on the
    // trimmed text, while the description is stored as typed.
    const InvoiceLine trailing = LineRules::withDescription(line, QStringLiteral("Kafe "), kafe);
    EXPECT_EQ(trailing.itemId, kafe.id);
    EXPECT_EQ(trailing.description, "Kafe ") << "the blank is kept";
    const InvoiceLine changed = LineRules::withDescription(line, QStringLiteral("Kafe 2"), kafe);
    EXPECT_FALSE(changed.itemId.has_value());
    // The line has already lost its link, so there is no current item to pass and the matching
    // name alone does not restore one.
    EXPECT_FALSE(LineRules::withDescription(changed, QStringLiteral("Kafe"), std::nullopt).itemId.has_value())
        << "typing the name again does not link again";
    EXPECT_FALSE(LineRules::withDescription(line, QStringLiteral("kafe"), kafe).itemId.has_value()) << "letter case counts";
    // The line still carries the id "kafe", but the list holds only "other", so the lookup gives
    // nothing instead of a stale item.
    EXPECT_FALSE(LineRules::linkedItem(line, {ruleItem("other", "Tjetër")}).has_value()) << "an item no longer listed is no link";
}

TEST(LineRules, LinkingFillsTheLineFromTheItem)
{
    Item item = ruleItem("kafe", "Kafe");
    item.unit = QStringLiteral("kg");
    item.salePrice = 12.5;
    item.purchasePrice = 8;
    item.vatRate = VatRate::standard;
    item.revenueAccount = QStringLiteral("7010");
    item.expenseAccount = QStringLiteral("5010");
    // Quantity, discount and batch were entered before the item was picked and must survive
    // linking; the half-typed "ka" and the price 0 are replaced.
    InvoiceLine line = ruleLine(3, 0, "ka");
    line.discountPercent = 5;
    line.batch = QStringLiteral("B1");

    // The third argument chooses the side: true takes the sale price and revenue account, false
    // the purchase price and expense account. The fourth, when set, overrides the item's VAT rate.
    const InvoiceLine sold = LineRules::linked(line, item, true, std::nullopt);
    EXPECT_EQ(sold.itemId, "kafe");
    EXPECT_EQ(sold.description, "Kafe");
    EXPECT_EQ(sold.unit, "kg");
    EXPECT_EQ(sold.unitPrice, 12.5);
    EXPECT_EQ(sold.account, "7010");
    EXPECT_EQ(sold.vatRate, VatRate::standard);
    EXPECT_EQ(sold.quantity, 3);
    EXPECT_EQ(sold.discountPercent, 5);
    EXPECT_EQ(sold.batch, "B1");

    const InvoiceLine bought = LineRules::linked(line, item, false, std::nullopt);
    EXPECT_EQ(bought.unitPrice, 8);
    EXPECT_EQ(bought.account, "5010");
    EXPECT_EQ(LineRules::linked(line, item, true, VatRate::zero).vatRate, VatRate::zero) << "an export stays at zero";
}

TEST(LineRules, AQuickItemTakesThePurchaseLine)
{
    InvoiceLine line = ruleLine(2, 1.20, " Sapun  ");
    // With no unit on the line, the new item falls back to "copë".
    line.unit = QString();
    line.vatRate = VatRate::reduced;
    const Item item = LineRules::quickItem(line.description, line, QStringLiteral("c1"), QStringLiteral("new-1"));
    EXPECT_EQ(item.id, "new-1");
    EXPECT_EQ(item.companyId, "c1");
    EXPECT_EQ(item.name, "Sapun");
    EXPECT_EQ(item.unit, QString::fromUtf8("copë"));
    EXPECT_EQ(item.purchasePrice, 1.20);
    // The line's 1.20 is what was paid for the goods, so it becomes the purchase price and the
    // sale price stays at 0.
    EXPECT_EQ(item.salePrice, 0);
    EXPECT_EQ(item.vatRate, VatRate::reduced);
    EXPECT_TRUE(item.tracksStock);
    // The line buys 2, yet the new item starts with no stock: the quantity is not copied into it.
    EXPECT_EQ(item.stock, 0);
    EXPECT_EQ(item.revenueAccount, "7000");
    EXPECT_EQ(item.expenseAccount, "5000");
}

TEST(FormFigures, TypedRatesPackagesAndAmounts)
{
    struct RateCase {
        const char* text;
        double rate;
    };
    // The comma is the decimal sign and the dot groups thousands, so "1.234" is 1234. Zero,
    // negative and unreadable rates become 1, which leaves amounts unchanged when multiplied.
    for (const RateCase& c : {RateCase {"0", 1}, RateCase {"-2", 1}, RateCase {"abc", 1}, RateCase {"1,2345", 1.2345}, RateCase {"1.234", 1234}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(FormFigures::rateFrom(QString::fromLatin1(c.text)), c.rate);
    }
    struct PackagesCase {
        const char* text;
        int packages;
    };
    // Halves round up: "2,5" gives 3, where rounding to the even number would give 2. Text that is
    // no number counts as 0 packages.
    for (const PackagesCase& c : {PackagesCase {"4,5", 5}, PackagesCase {"2,5", 3}, PackagesCase {"2,4", 2}, PackagesCase {"abc", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormFigures::packagesFrom(QString::fromLatin1(c.text)), c.packages);
    }
    // Zero is shown as an empty text, not as "0,00".
    EXPECT_EQ(FormFigures::amountText(0), "");
    EXPECT_EQ(FormFigures::amountText(3), "3,00");
}

TEST(FormFigures, TheCustomsFiguresFollowThePricesBeingTyped)
{
    InvoiceLine a = ruleLine(4, 25.00);
    a.id = QStringLiteral("a");
    InvoiceLine b = ruleLine(2, 50.00);
    b.id = QStringLiteral("b");
    ImportCosting costing;
    costing.transport = 30;
    costing.dutyPercent = 5;
    costing.afterCosts = 20;
    const CustomsFigures figures = FormFigures::customsOf(costing, {a, b});
    // 4 × 25 + 2 × 50 = 200, and transport of 30 makes 230. Duty is 5 % of 230 = 11.50, excise is
    // 0, and the later costs of 20 bring the sum to 261.50. 18 % of that is 47.07, together
    // 308.57.
    EXPECT_EQ(figures, (CustomsFigures {200.00, 230.00, 11.50, 0.00, 261.50, 47.07, 308.57}));

    // Stored and reopened, the costing remembers 25.00; the card shows the price typed now.
    const ImportCosting stored = costing.remembering({a, b});
    // Only line a changes: 4 × 30 + 2 × 50 = 220, although the stored costing was made at 25.00.
    a.unitPrice = 30.00;
    EXPECT_DOUBLE_EQ(FormFigures::customsOf(stored, {a, b}).supplierValue, 220.00);

    // The 5 percent stays set beside the amount, so both are present when the amount wins.
    costing.dutyAmount = 40;
    EXPECT_DOUBLE_EQ(FormFigures::customsOf(costing, {a, b}).duty, 40.00) << "an amount wins over the percent";
    costing.excise = 7;
    // Without lines the goods are worth 0, but the entered costs still add up: 30 + 40 + 7 + 20 =
    // 97.
    const CustomsFigures noLines = FormFigures::customsOf(costing, {});
    EXPECT_DOUBLE_EQ(noLines.supplierValue, 0);
    EXPECT_DOUBLE_EQ(noLines.landedCost, 30 + 40 + 7 + 20);
}

TEST(DraftFill, MatchesByVatNumberOrNuiBeforeTheName)
{
    const auto partner = [](const char* id, const char* name, const char* vat, const char* nui, bool archived = false) {
        Partner p;
        p.id = QString::fromLatin1(id);
        p.name = QString::fromUtf8(name);
        p.vatNumber = QString::fromLatin1(vat);
        p.nui = QString::fromLatin1(nui);
        p.isArchived = archived;
        return p;
    };
    // The order matters. The archived partner comes first with both the VAT number and the name,
    // so a search that forgot to skip it would return "old". "named" stands before "byNui", so a
    // search that took the first match of either kind would return "named".
    const QList<Partner> partners {partner("old", "Furra Sh.p.k.", "330 11122A", "", true), partner("named", "Furra SH.P.K.", "", ""),
                                   partner("byNui", "Furra e re", "", "810000001"), partner("byVat", "Tjetër", "33011122A", "")};
    struct Case {
        const char* name;
        std::optional<DraftPartner> read;
        const char* expected; // nullptr: none
    };
    // In these drafts the first field is the name, the second the NUI and the fourth the VAT
    // number. "330 111 22a" matches "33011122A" once blanks and letter case are ignored, and
    // "furra  sh.p.k." matches despite its double blank.
    const std::vector<Case> cases = {
        {"no read partner", std::nullopt, nullptr},
        {"VAT number with blanks, other case; the archived one is skipped", DraftPartner {"x", "", "", "330 111 22a"}, "byVat"},
        {"a NUI further down beats the same name earlier", DraftPartner {"Furra Sh.p.k.", "810000001", "", ""}, "byNui"},
        {"the name when no number matches", DraftPartner {"furra  sh.p.k.", "999", "", ""}, "named"},
        {"no name and no match", DraftPartner {"", "999", "", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Partner> found = DraftFill::matchPartner(c.read, partners);
        EXPECT_EQ(found ? found->id : QStringLiteral("<none>"), c.expected ? QString::fromLatin1(c.expected) : QStringLiteral("<none>"));
    }
}

TEST(DraftFill, LinesAreCountedInEachLanguagesPluralForms)
{
    const auto sq = lookupAppL10n(QStringLiteral("sq"));
    const auto en = lookupAppL10n(QStringLiteral("en"));
    const auto sr = lookupAppL10n(QStringLiteral("sr"));
    EXPECT_EQ(DraftFill::lineCount(*sq, 1), "1 rresht");
    EXPECT_EQ(DraftFill::lineCount(*sq, 7), "7 rreshta");
    EXPECT_EQ(DraftFill::lineCount(*sq, 0), "0 rreshta");
    EXPECT_EQ(DraftFill::lineCount(*en, 1), "1 line");
    EXPECT_EQ(DraftFill::lineCount(*en, 5), "5 lines");
    // Serbian takes this form for numbers ending in 1, except those ending in 11: 21 and 101
    // belong here, 11 and 111 do not.
    for (int n : {1, 21, 31, 101})
        EXPECT_EQ(DraftFill::lineCount(*sr, n), QString::number(n) + " stavka") << n;
    // Endings 2 to 4 take this form, except 12 to 14, which fall into the last group below.
    for (int n : {2, 22, 43, 54})
        EXPECT_EQ(DraftFill::lineCount(*sr, n), QString::number(n) + " stavke") << n;
    for (int n : {0, 5, 11, 12, 14, 25, 37, 111})
        EXPECT_EQ(DraftFill::lineCount(*sr, n), QString::number(n) + " stavki") << n;
}
