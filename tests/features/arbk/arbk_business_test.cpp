/*
 * Checks how a business register entry is judged active, how its one-line caption is put together
 * and how it is read from a lookup row. Entries are built field by field in the order NUI, name,
 * kind, status, municipality, so the status comes fourth although the caption shows it first.
 */
#include "core/async/errors.h"
#include "features/arbk/domain/arbk_business.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(ArbkBusiness, ActiveUnlessTheStatusSaysOtherwise)
{
    struct Case {
        const char* status;
        bool active;
    };
    // No status counts as active and letter case is ignored. Looking for "aktiv" anywhere in the
    // text would let "jo aktiv" through.
    for (const Case& c : {Case {"", true}, Case {"Aktiv", true}, Case {"AKTIVE", true}, Case {"Regjistruar", true},
                          Case {"regjistruar me 2020", true}, Case {"Shuar", false}, Case {"Pezulluar", false},
                          Case {"jo aktiv", false}}) {
        SCOPED_TRACE(c.status);
        // The outer parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into extra macro arguments.
        EXPECT_EQ((ArbkBusiness {QString(), QString(), QString(), QString::fromUtf8(c.status), QString()}.isActive()), c.active);
    }
}

TEST(ArbkBusiness, CaptionJoinsStatusKindAndMunicipalityThatAreGiven)
{
    struct Case {
        const char* status;
        const char* kind;
        const char* municipality;
        const char* caption;
    };
    // An empty part takes its separator with it, so no stray dot is left at either end or in the
    // middle.
    for (const Case& c : {Case {"Aktiv", "SH.P.K.", "Prishtinë", "Aktiv · SH.P.K. · Prishtinë"},
                          Case {"Aktiv", "", "Vushtrri", "Aktiv · Vushtrri"}, Case {"", "B.I.", "", "B.I."},
                          Case {"", "", "", ""}}) {
        SCOPED_TRACE(c.caption);
        const ArbkBusiness entry {QString(), QString(), QString::fromUtf8(c.kind), QString::fromUtf8(c.status),
                                  QString::fromUtf8(c.municipality)};
        EXPECT_EQ(entry.caption(), QString::fromUtf8(c.caption));
    }
}

TEST(ArbkBusiness, ReadsAnEntryOfTheLookupAndRefusesOtherShapes)
{
    const auto entry = ArbkBusiness::fromRow(Row::parse(
        R"({"nui":"810987654","name":"Vushtrria Trade SH.P.K.","trade_name":"VT","kind":"SH.P.K.","status":null})"));
    // A null status and an absent municipality both read as empty text, and the trade name is not
    // kept in the entry.
    EXPECT_EQ(entry, (ArbkBusiness {"810987654", "Vushtrria Trade SH.P.K.", "SH.P.K.", "", ""}));
    // A numeric NUI, a trade name that isn't text, and an array in place of an object.
    for (const char* bad : {R"({"nui":810987654,"name":"X"})", R"({"name":"X","trade_name":false})", R"(["X"])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ArbkBusiness::fromRow(Row::parse(bad)), AppException);
    }
}
