/*
 * Checks how JSON describing an invoice becomes a typed draft, and how that draft becomes invoice
 * lines. Reading is lenient: a value that can't be used is left empty or replaced by a default,
 * and the rest of the draft is kept. The line tests then call toLines, which converts the lines
 * that were read or, without any, makes a single line from the totals. The term and the total
 * mismatch are worked out from the same draft. Choosing a media type by file name is separate and
 * needs no draft.
 */
#include "features/invoices/domain/invoice_draft.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

#include <limits>

using namespace merivane;

namespace {

Row json(const char* text)
{
    return Row::parse(text);
}

// Leaves out the limit and the used count, which only the test of the defaults passes.
InvoiceDraft draftOf(const char* text)
{
    return InvoiceDraft::fromJson(json(text));
}

} // namespace

// Numbers may come as text with a decimal comma and spaces around them. A boolean is not taken as
// 1, and infinity is refused both as a number and as the word "inf".
TEST(DraftValues, ReadNumbersDatesAndTextsLeniently)
{
    EXPECT_EQ(DraftValues::numberOf(Row("0,75")), 0.75);
    EXPECT_EQ(DraftValues::numberOf(Row(" 2,5 ")), 2.5);
    EXPECT_EQ(DraftValues::numberOf(Row(12)), 12.0);
    EXPECT_EQ(DraftValues::numberOf(Row("dy")), std::nullopt);
    EXPECT_EQ(DraftValues::numberOf(Row(true)), std::nullopt);
    EXPECT_EQ(DraftValues::numberOf(Row(std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ(DraftValues::numberOf(Row("inf")), std::nullopt);

    struct DateCase {
        const char* text;
        std::optional<QDate> day;
    };
    // The day is taken as written and the time and zone are dropped: 23:30 UTC on 5 March stays 5
    // March, even where the local clock already shows the 6th. Days from 2000-01-01 to 2100-12-31
    // are accepted, both ends included.
    for (const DateCase& c : {DateCase {"2026-07-09T08:15", QDate(2026, 7, 9)}, DateCase {"2026-03-05", QDate(2026, 3, 5)},
                              DateCase {"2026-03-05T23:30:00Z", QDate(2026, 3, 5)}, DateCase {"2000-01-01", QDate(2000, 1, 1)},
                              DateCase {"2100-12-31", QDate(2100, 12, 31)}, DateCase {"1999-12-31", std::nullopt},
                              DateCase {"2101-01-01", std::nullopt}, DateCase {"05.03.2026", std::nullopt},
                              DateCase {"", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        const std::optional<QDateTime> read = DraftValues::dateOf(Row(c.text));
        if (!c.day) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, QDateTime(*c.day, QTime(0, 0)));
    }
    // A bare number is no date, even if its digits look like one, whereas textOf accepts a number
    // and writes it out.
    EXPECT_FALSE(DraftValues::dateOf(Row(20260305)));

    EXPECT_EQ(DraftValues::textOf(Row()), QString());
    EXPECT_EQ(DraftValues::textOf(Row("  F-12 ")), QStringLiteral("F-12"));
    EXPECT_EQ(DraftValues::textOf(Row(501)), QStringLiteral("501"));
}

TEST(InvoiceDraft, FromJsonReadsKeysWithTheirDefaults)
{
    // Of the six entries in "lines" three survive. The one with neither description nor price is
    // dropped, as are the text and the number, while an empty description with a price of 5 is
    // kept.
    const InvoiceDraft draft = InvoiceDraft::fromJson(json(R"({
        "is_invoice": "false", "partner": {"name": " Alfa ", "nui": 8100},
        "number": "A-7", "date": "2026-03-01", "due_date": "2101-01-01", "reverse_charge": "true",
        "lines": [
            {"description": "Letër", "quantity": "0,75", "unit_price": 4},
            {"description": "", "unit_price": 0},
            {"description": "", "unit_price": 5, "vat_rate": "reduced"},
            {"description": "Tjetër", "quantity": null, "unit_price": "x", "vat_rate": "super"},
            "a text",
            7
        ],
        "net_total": "1.234,5", "gross_total": "1e999", "note": null})"),
                                                      20, 3);
    EXPECT_TRUE(draft.isInvoice); // only the value false says it is no invoice
    ASSERT_TRUE(draft.partner);
    EXPECT_EQ(draft.partner->name, QStringLiteral("Alfa"));
    EXPECT_EQ(draft.partner->nui, QStringLiteral("8100"));
    EXPECT_EQ(draft.number, QStringLiteral("A-7"));
    EXPECT_EQ(draft.date, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_FALSE(draft.dueDate);
    // The flag needs the JSON value true, so the text "true" leaves it off. Both flags ignore
    // text, but their defaults are opposite.
    EXPECT_FALSE(draft.reverseCharge);
    ASSERT_EQ(draft.lines.size(), 3);
    EXPECT_EQ(draft.lines[0].quantity, 0.75);
    EXPECT_EQ(draft.lines[0].vatRate, VatRate::standard);
    EXPECT_EQ(draft.lines[1].unitPrice, 5);
    EXPECT_EQ(draft.lines[1].vatRate, VatRate::reduced);
    // A null quantity becomes 1, an unreadable price 0 and an unknown rate the standard one, so
    // the line is kept for its description.
    EXPECT_EQ(draft.lines[2].quantity, 1);
    EXPECT_EQ(draft.lines[2].unitPrice, 0);
    EXPECT_EQ(draft.lines[2].vatRate, VatRate::standard);
    EXPECT_FALSE(draft.netTotal); // "1.234,5" reads as 1.234.5
    // The text 1e999 is beyond the range of a double, so the total counts as absent, not as
    // infinite.
    EXPECT_FALSE(draft.grossTotal);
    EXPECT_EQ(draft.note, QString());
    // The last two arguments of fromJson are the limit and then the used count: 20 and 3.
    EXPECT_EQ(draft.used, 3);
    EXPECT_EQ(draft.limit, 20);

    // Values of the wrong shape are passed over without failing the whole draft: a partner given
    // as text, and lines given as an object.
    const InvoiceDraft odd = draftOf(R"({"is_invoice": false, "partner": "Alfa", "lines": {"a": 1}, "reverse_charge": true})");
    EXPECT_FALSE(odd.isInvoice);
    EXPECT_FALSE(odd.partner);
    EXPECT_TRUE(odd.lines.isEmpty());
    EXPECT_TRUE(odd.reverseCharge);
    // Flags alone are not content. A named partner is, and so is a total of 0, because it was
    // given.
    EXPECT_FALSE(odd.hasContent());
    EXPECT_FALSE(draftOf(R"({"partner": {"name": ""}})").hasContent());
    EXPECT_TRUE(draftOf(R"({"partner": {"name": "Alfa"}})").hasContent());
    EXPECT_TRUE(draftOf(R"({"gross_total": 0})").hasContent());
    EXPECT_FALSE(draftOf("[1, 2]").hasContent());
}

// The rate is VAT divided by net: 45 / 250 is 18 %, and 20.5 / 250 is 8.2 %, close enough to 8 %.
// At 13 % no rate fits, so the line is exempt, as it is when no VAT is charged or only the gross
// is known. The price is the net if there is one, otherwise the gross, rounded to cents.
TEST(InvoiceDraft, TotalsWithoutLinesBecomeOneLineAtTheRateTheyImply)
{
    struct Case {
        const char* name;
        const char* json;
        bool chargesVat;
        double price;
        VatRate rate;
    };
    const Case cases[] = {
        {"18 %", R"({"net_total": 250, "vat_total": 45})", true, 250.00, VatRate::standard},
        {"8 % within a point", R"({"net_total": 250, "vat_total": 20.5})", true, 250.00, VatRate::reduced},
        {"13 %", R"({"net_total": 250, "vat_total": 32.5})", true, 250.00, VatRate::exempt},
        {"no VAT charged", R"({"net_total": 250, "vat_total": 45})", false, 250.00, VatRate::exempt},
        {"gross only", R"({"gross_total": 118.004})", true, 118.00, VatRate::exempt},
        {"net rounded", R"({"net_total": 99.995, "vat_total": 18})", true, 100.00, VatRate::standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InvoiceDraft draft = draftOf(c.json);
        const QList<InvoiceLine> lines = draft.toLines(QStringLiteral("6000"), QStringLiteral("Sipas faturës 7"), c.chargesVat);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].description, QStringLiteral("Sipas faturës 7"));
        EXPECT_EQ(lines[0].quantity, 1);
        EXPECT_EQ(lines[0].unit, QStringLiteral("copë"));
        EXPECT_DOUBLE_EQ(lines[0].unitPrice, c.price);
        EXPECT_EQ(lines[0].vatRate, c.rate);
        EXPECT_EQ(lines[0].account, QStringLiteral("6000"));
        EXPECT_FALSE(lines[0].id.isEmpty());
    }
    // A VAT total alone gives no price, so no line is made.
    EXPECT_TRUE(draftOf(R"({"vat_total": 18})").toLines(QString(), QString(), true).isEmpty());
}

TEST(InvoiceDraft, DraftLinesBecomeInvoiceLinesOneByOne)
{
    // A quantity of 0 becomes 1 and a missing unit gets the default. Discounts are held between 0
    // and 100, so 140 gives 100 and -5 gives 0.
    const InvoiceDraft draft = draftOf(R"({"lines": [
        {"description": "Bojë", "quantity": 0, "unit_price": 12.345, "discount_percent": 140, "vat_rate": "reduced"},
        {"description": "Punë", "quantity": 2, "unit": "orë", "unit_price": 20, "discount_percent": -5}]})");
    const QList<InvoiceLine> lines = draft.toLines(QStringLiteral("6000"), QStringLiteral("x"), true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].quantity, 1);
    EXPECT_EQ(lines[0].unit, QStringLiteral("copë"));
    EXPECT_EQ(lines[0].unitPrice, 12.345); // kept as read
    EXPECT_EQ(lines[0].discountPercent, 100);
    EXPECT_EQ(lines[0].vatRate, VatRate::reduced);
    EXPECT_EQ(lines[1].unit, QStringLiteral("orë"));
    EXPECT_EQ(lines[1].discountPercent, 0);
    EXPECT_NE(lines[0].id, lines[1].id);
    // Without VAT the rate read from the draft is overruled: the reduced line becomes exempt.
    EXPECT_EQ(draft.toLines(QStringLiteral("6000"), QStringLiteral("x"), false)[0].vatRate, VatRate::exempt);
}

TEST(InvoiceDraft, TermDaysAndTotalMismatch)
{
    struct TermCase {
        const char* json;
        std::optional<int> days;
    };
    // 1 March to 15 April crosses the change to summer time.
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    // With the clock change the first pair is one hour short of 45 full days, so whole 24-hour
    // periods would give 44. A due date before the invoice date gives 0, and twelve years are cut
    // to 3650 days.
    for (const TermCase& c : {TermCase {R"({"date": "2026-03-01", "due_date": "2026-04-15"})", 45},
                              TermCase {R"({"date": "2026-03-01", "due_date": "2026-02-01"})", 0},
                              TermCase {R"({"date": "2020-01-01", "due_date": "2032-01-01"})", 3650},
                              TermCase {R"({"date": "2026-03-01"})", std::nullopt}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(draftOf(c.json).termDays(), c.days);
    }

    InvoiceLine line;
    line.quantity = 1;
    line.vatRate = VatRate::exempt;
    const InvoiceDraft draft = draftOf(R"({"gross_total": 250.00})");
    // A difference of 5 cents still passes as rounding; 6 cents are reported, and the result is
    // the total the draft stated, not the one computed.
    line.unitPrice = 250.05;
    EXPECT_EQ(draft.totalMismatch({line}), std::nullopt);
    line.unitPrice = 250.06;
    EXPECT_EQ(draft.totalMismatch({line}), 250.00);
    // Without a gross total in the draft there is nothing to compare with.
    EXPECT_EQ(draftOf("{}").totalMismatch({line}), std::nullopt);
}

TEST(InvoiceDraft, ReadingMediaTypeFollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("fatura.JPG")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("fatura.jpeg")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("f.Png")), QStringLiteral("image/png"));
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("f.webp")), QStringLiteral("image/webp"));
    // An unknown extension and a name without one both fall back to PDF.
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("f.heic")), QStringLiteral("application/pdf"));
    EXPECT_EQ(readingMediaTypeOf(QStringLiteral("pa-emer")), QStringLiteral("application/pdf"));
}
