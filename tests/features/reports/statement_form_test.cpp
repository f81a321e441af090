/*
 * Checks the statement form types: reading them from JSON and writing them back, evaluating their
 * rows against named amounts, copying a built-in statement into an editable form, and editing the
 * row list. Rows refer to each other by zero-based position in sumOf, so many expectations are
 * position lists that have to stay right after a copy, a move or a delete. The helpers at the top
 * build rows and forms in memory, and the tests call the functions directly, without a repository
 * or an event loop.
 */
#include "core/l10n/app_l10n.h"
#include "features/reports/domain/statement_captions.h"
#include "features/reports/domain/statement_form.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The defaults describe a plain line row, so a case names just the fields it changes. There is no
// caption parameter: a test that needs a caption sets it on the row afterwards.
FormRow rowOf(FormRowType type, QList<int> sumOf = {}, const char* source = "", double factor = 1.0, bool subtract = false)
{
    FormRow row;
    row.type = type;
    row.source = QString::fromLatin1(source);
    row.factor = factor;
    row.subtract = subtract;
    row.sumOf = std::move(sumOf);
    return row;
}

StatementForm formOf(QList<FormRow> rows)
{
    StatementForm form;
    form.id = QStringLiteral("f");
    form.rows = std::move(rows);
    return form;
}

const FormRow line = rowOf(FormRowType::line);
const FormRow section = rowOf(FormRowType::section);

} // namespace

TEST(StatementFormJson, ReadsMissingAndOddValuesAsTheirDefaults)
{
    const StatementForm bare = StatementForm::fromJson(Row::parse(R"({"id":"y","name":"Q"})"));
    EXPECT_EQ(bare.id, "y");
    EXPECT_EQ(bare.base, "is");
    EXPECT_EQ(bare.name, "Q");
    EXPECT_TRUE(bare.rows.isEmpty());

    struct Case {
        const char* name;
        const char* json;
        FormRow row;
    };
    // Input that is tolerated but says nothing usable has to give exactly this row. The number 1
    // and the text "yes" count as such input for subtract, which takes a JSON true.
    FormRow defaults;
    const Case cases[] = {
        {"empty object", "{}", defaults},
        {"unknown type", R"({"type":"heading"})", defaults},
        {"integer factor", R"({"factor":3})", rowOf(FormRowType::line, {}, "", 3.0)},
        {"real positions are truncated", R"({"type":"subtotal","sum_of":[2.5,0]})", rowOf(FormRowType::subtotal, {2, 0})},
        {"subtract 1 is not true", R"({"subtract":1})", defaults},
        {"subtract yes is not true", R"({"subtract":"yes"})", defaults},
        {"nulls", R"({"type":null,"caption":null,"source":null,"subtract":null,"factor":null,"sum_of":null})", defaults},
        {"full", R"({"type":"line","caption":"Shitjet","source":"isSales","subtract":true,"factor":0.5,"sum_of":[]})",
         [] {
             FormRow r = rowOf(FormRowType::line, {}, "isSales", 0.5, true);
             r.caption = QStringLiteral("Shitjet");
             return r;
         }()},
    };
    // Rows are read through a whole form, so each case is wrapped in one. The outer id is needed
    // because a form without an id is refused. Comparing the complete row also catches a field
    // that strays from its default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Row json = {{"id", "x"}, {"rows", Row::array({Row::parse(c.json)})}};
        const StatementForm form = StatementForm::fromJson(json);
        ASSERT_EQ(form.rows.size(), 1);
        EXPECT_EQ(form.rows[0], c.row);
    }
}

TEST(StatementFormJson, RefusesValuesOfTheWrongKind)
{
    // Leniency has limits: a null inside a row gives the default, but a null or missing id throws.
    // Likewise the factor may be the integer 3 but not the text "2", and a position may be 2.5 but
    // not "1".
    for (const char* json : {R"({"id":null})", R"({"name":"Q"})", R"({"id":5})", R"({"id":"x","name":7})",
                             R"({"id":"x","rows":{}})", R"({"id":"x","rows":[5]})", R"({"id":"x","rows":[{"factor":"2"}]})",
                             R"({"id":"x","rows":[{"sum_of":["1"]}]})", R"({"id":"x","rows":[{"caption":3}]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(StatementForm::fromJson(Row::parse(json)), CodecError);
    }
}

TEST(StatementFormJson, WritesKeysInTheirOrderAndReadsBack)
{
    StatementForm form = formOf({rowOf(FormRowType::subtotal, {0, 2}, "", 2.5, true)});
    form.base = QStringLiteral("bs");
    form.name = QStringLiteral("Bilanci");
    form.rows[0].caption = QStringLiteral("Gjithsej");
    // The comparison is on the dumped text, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(form.toJson().dump(),
              R"({"id":"f","base":"bs","name":"Bilanci","rows":[{"type":"subtotal","caption":"Gjithsej","source":"",)"
              R"("subtract":true,"factor":2.5,"sum_of":[0,2]}]})");
    EXPECT_EQ(StatementForm::fromJson(form.toJson()), form);
}

TEST(StatementFormEvaluate, LinesScaleAndSubtotalsAddOnlyRowsAbove)
{
    // Each amount is a pair, and both halves go through the same arithmetic: row 0 turns (300,
    // 100) into (-600, -200) by factor 2 and the subtract sign. A source without an entry counts
    // as zero instead of failing.
    const StatementAmountMap amounts {{"isRent", {300, 100}}, {"isSales", {1000, 800}}};
    const StatementForm form = formOf({
        rowOf(FormRowType::line, {}, "isRent", 2, true),   // 0: (-600, -200)
        rowOf(FormRowType::line, {}, "isSales", 0.5),      // 1: (500, 400)
        rowOf(FormRowType::line, {}, "noSuchKey", 3),      // 2: (0, 0)
        section,                                           // 3
        rowOf(FormRowType::subtotal, {1, 2, 4, 9, -3}),    // 4: itself, below and negative are skipped
        rowOf(FormRowType::subtotal, {4, 0, 0}, "", 5, true), // 5: a subtotal of a subtotal, 0 twice
    });
    const QList<std::pair<double, double>> values = form.evaluate(amounts);
    // The last pair shows that a subtotal ignores its own factor and subtract: (500, 400) plus
    // twice (-600, -200) is (-700, 0), neither multiplied by 5 nor negated. A position listed
    // twice is added twice.
    const QList<std::pair<double, double>> expected {{-600, -200}, {500, 400}, {0, 0}, {0, 0}, {500, 400}, {-700, 0}};
    EXPECT_EQ(values, expected);
}

TEST(StatementFormCopy, BalanceSheetInEnglishAndSerbian)
{
    // The copy is checked for captions, types and positions, not for amounts, so
    // default-constructed balances are enough.
    const QList<BuiltInLine> lines = builtInLinesOf(FinancialStatements::balanceSheet(Balances(), {QDate(2025, 1, 1), QDate(2025, 12, 31)}));
    const auto en = lookupAppL10n("en");
    const StatementForm copy = formFromBuiltIn(*en, "bs", lines, "Mine");
    const StatementForm other = formFromBuiltIn(*en, "bs", lines, "Mine");
    // Fatal on purpose, because the checks below index the copied rows by position.
    ASSERT_EQ(copy.rows.size(), 30);
    // Two copies of the same statement must be able to exist side by side, so each gets a new id.
    // The expected length, 36, is that of a UUID written with hyphens and without braces.
    EXPECT_NE(copy.id, other.id);
    EXPECT_EQ(copy.id.size(), 36);
    EXPECT_EQ(copy.base, "bs");
    EXPECT_EQ(copy.name, "Mine");
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(copy.rows[i].caption, statementCaption(*en, lines[i].first)) << i;
        EXPECT_EQ(copy.rows[i].subtract, false);
        EXPECT_EQ(copy.rows[i].factor, 1.0);
    }
    // Gives the copied row for a built-in key, not its position. An unknown key gives a default
    // row, whose type is line as well, so for bsCash it is the source check that proves the row
    // was found.
    const auto positions = [&](const char* key) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].first == QLatin1String(key))
                return copy.rows[i];
        return FormRow();
    };
    EXPECT_EQ(positions("bsNonCurrentAssets").type, FormRowType::section);
    EXPECT_EQ(positions("bsCash").type, FormRowType::line);
    EXPECT_EQ(positions("bsCash").source, "bsCash");
    EXPECT_EQ(positions("bsNonCurrentTotal").sumOf, (QList<int> {1, 2, 3, 4}));
    EXPECT_EQ(positions("bsAssetsTotal").sumOf, (QList<int> {7, 8, 9, 10, 11}));

    const auto sr = lookupAppL10n("sr");
    const StatementForm serbian = formFromBuiltIn(*sr, "bs", lines, "Moja");
    EXPECT_EQ(serbian.rows[1].caption, statementCaption(*sr, "bsPpe"));
    // Without this check, a copy that ignored the language passed to it could go unnoticed
    // wherever both languages share a caption.
    EXPECT_NE(serbian.rows[1].caption, copy.rows[1].caption);
}

TEST(StatementFormCopy, CashFlowAndEquityTotals)
{
    const Period year {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    const auto en = lookupAppL10n("en");
    const StatementForm cash = formFromBuiltIn(*en, "cf", builtInLinesOf(FinancialStatements::cashFlow(Balances(), year)), "C");
    EXPECT_EQ(cash.rows[7].type, FormRowType::subtotal); // cfOperating
    EXPECT_EQ(cash.rows[7].sumOf, (QList<int> {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cash.rows[9].sumOf, (QList<int> {0, 1, 2, 3, 4, 5, 6, 8})); // cfInvesting
    const StatementForm equity = formFromBuiltIn(*en, "eq", builtInLinesOf(FinancialStatements::equityStatement(Balances(), year)), "E");
    ASSERT_FALSE(equity.rows.isEmpty());
    EXPECT_EQ(equity.rows[0].type, FormRowType::subtotal); // eqOpening has no line above it
    EXPECT_TRUE(equity.rows[0].sumOf.isEmpty());
    EXPECT_EQ(builtInKeys("is").size(), 19);
    EXPECT_EQ(builtInKeys("bs").size(), 30);
    // An unknown base gives an empty list, not an error.
    EXPECT_TRUE(builtInKeys("xx").isEmpty());
}

TEST(StatementFormEditing, MovesAndDeletesKeepSubtotalsOnTheirRows)
{
    // Exchanging 2 and 3: the subtotal listing [2, 3] must still add the same two rows.
    const QList<FormRow> moved = withRowsExchanged({line, line, line, line, rowOf(FormRowType::subtotal, {2, 3})}, 2, 3);
    // The positions are translated where they stand and not sorted again, hence 3 before 2.
    EXPECT_EQ(moved[4].sumOf, (QList<int> {3, 2}));
    // The entry for the deleted row goes away and later ones move up by one: from 0, 2, 3, 4 the 2
    // is dropped, 3 becomes 2 and 4 becomes 3, while 0 stays. The subtotal itself moves from
    // position 5 to 4.
    const QList<FormRow> deleted = withoutRow({line, line, line, line, line, rowOf(FormRowType::subtotal, {0, 2, 3, 4})}, 2);
    ASSERT_EQ(deleted.size(), 5);
    EXPECT_EQ(deleted[4].sumOf, (QList<int> {0, 2, 3}));
    // Position 2 is past the end of a two-row list, so the rows come back unchanged.
    EXPECT_EQ(withRowsExchanged({line, section}, 1, 2), (QList<FormRow> {line, section}));
    // Adding a position also sorts the list, and removing one takes out its duplicates too.
    EXPECT_EQ(withPosition({3, 1}, 2, true), (QList<int> {1, 2, 3}));
    EXPECT_EQ(withPosition({1, 2, 2}, 2, false), (QList<int> {1}));
}

TEST(StatementFormEditing, FactorTexts)
{
    struct Case {
        const char* typed;
        double factor;
    };
    // Both the comma and the point work as decimal sign. Text that is no number, and empty text,
    // give 1, the factor that changes nothing.
    for (const Case& c : {Case {"2,5", 2.5}, Case {"1.5", 1.5}, Case {"x", 1}, Case {"", 1}, Case {"-2", -2}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(factorOfText(c.typed), c.factor);
    }
    // The factor 1 is written without a decimal, whereas 2 keeps one.
    EXPECT_EQ(factorText(1), "1");
    EXPECT_EQ(factorText(2), "2.0");
    EXPECT_EQ(factorText(0.5), "0.5");
}
