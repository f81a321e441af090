/*
 * Checks how free-typed units and category codes are turned into the tax authority's codes, and on
 * which day a fiscal coupon may still be cancelled. Unit lookup tries the whole text, then its
 * first word, and falls back to CP, so it gives a code even for empty or unknown text. Category
 * lookup has no such fallback and can come back empty. The cancellation rule compares calendar
 * dates, not elapsed hours.
 */
#include "features/law/domain/atk_units.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(AtkUnits, TablesHoldTheAuthoritysUnitsAndCategoriesInOrder)
{
    // Stops the test if the size is wrong, since first() and last() must not be called on an empty
    // list.
    ASSERT_EQ(AtkUnits::units().size(), 31);
    EXPECT_EQ(AtkUnits::units().first().code, "EA");
    EXPECT_EQ(AtkUnits::units().last().code, "SET");
    ASSERT_EQ(AtkUnits::categories().size(), 53);
    EXPECT_EQ(AtkUnits::categories().first().toString(), QStringLiteral("TT · Të tjera"));
    EXPECT_EQ(AtkUnits::categories().last().code, "PTI");
}

TEST(AtkUnits, CodeForMapsTypedUnitsToTheAuthoritysCodes)
{
    struct Case {
        const char* unit;
        const char* code;
    };
    // "12 pako" and "25 kg" give CP because their first word is the number, and the unit after it
    // is not looked at.
    const Case cases[] = {
        // whole text: by code first, then by alias or label
        {"", "CP"}, {"   ", "CP"}, {"Copë", "CP"}, {"kg", "KGN"}, {"KG BRUTO", "KGB"}, {"Kilogram neto", "KGN"},
        {"Litër", "LTR"}, {"KWH", "KWH"}, {"day", "DAY"}, {"mon", "MON"}, {"Ore Pune", "OP"}, {"orë pune", "OP"},
        {"ditë pune", "DP"}, {"orë", "HUR"}, {"sat", "HUR"}, {"m3", "MTV"}, {"m²", "MTS"}, {"m/s2", "MSK"},
        {"ml", "LM"}, {"pair", "PAL"}, {"komplet", "SET"}, {"paketë", "PK"}, {"thes", "PK"}, {"rrugë", "UDH"},
        {"eur", "M4"}, {"€", "M4"}, {"%", "PRQ"},
        // the first word of a text with separators; labels are not tried there
        {"ltr.", "LTR"}, {"kg.", "KGN"}, {"kuti/10", "XBX"}, {"box/pcs", "XBX"}, {"m (metër)", "LM"},
        {"12 pako", "CP"}, {"25 kg", "CP"}, {"(kg)", "CP"}, {"/kg", "CP"}, {"qafë", "CP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(AtkUnits::codeFor(QString::fromUtf8(c.unit)), QString::fromLatin1(c.code));
    }
}

TEST(AtkUnits, CategoryByCodeTrimsAndUpperCases)
{
    const auto pal = AtkUnits::categoryByCode(QStringLiteral(" pal "));
    ASSERT_TRUE(pal);
    EXPECT_EQ(pal->toString(), QStringLiteral("PAL · Pije alkoolike")) << "the category, not the unit of pairs";
    EXPECT_EQ(AtkUnits::categoryByCode(QStringLiteral("smk"))->code, "SMK");
    EXPECT_EQ(AtkUnits::categoryByCode(QStringLiteral(" tt"))->label, QStringLiteral("Të tjera"));
    // An unknown code stays empty instead of becoming TT, the category for other goods.
    EXPECT_FALSE(AtkUnits::categoryByCode(QStringLiteral("XX")));
}

TEST(FiscalRules, ACouponIsCancelledOnTheInvoicesOwnDayOnly)
{
    const QDate today(2026, 12, 14);
    struct Case {
        const char* name;
        QDateTime dated;
        QDateTime now;
        bool can;
    };
    // Three minutes across midnight are already too late, while almost fourteen and a half hours
    // within one day are fine. The last case shows that the year counts too, not just day and
    // month.
    const Case cases[] = {
        {"today, early", QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(0, 0)), true},
        {"today, last minute", QDateTime(today, QTime(9, 30)), QDateTime(today, QTime(23, 59, 59)), true},
        {"yesterday, a minute after midnight", QDateTime(today.addDays(-1), QTime(23, 58)), QDateTime(today, QTime(0, 1)), false},
        {"same day last year", QDateTime(today.addYears(-1), QTime(10, 0)), QDateTime(today, QTime(10, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiscalRules::canCancelOn(c.dated, c.now), c.can);
    }
}
