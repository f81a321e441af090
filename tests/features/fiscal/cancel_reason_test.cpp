/*
 * Checks the label of a cancellation in three languages, when a decision counts as complete, and
 * how reasons are turned into names and back.
 */
#include "features/fiscal/domain/cancel_reason.h"

#include <gtest/gtest.h>

using namespace merivane;

// The note follows the reason after " · "; an empty note leaves no separator behind.
TEST(CancelDecision, TheLabelIsTheReasonInTheLanguageAndTheNote)
{
    struct Case {
        const char* name;
        CancelDecision decision;
        const char* language;
        QString label;
    } cases[] = {
        {"reason alone", {CancelReason::wrongPrice, ""}, "en", "Wrong price"},
        {"reason and note", {CancelReason::wrongPrice, "x"}, "en", "Wrong price · x"},
        {"in Albanian", {CancelReason::wrongPrice, ""}, "sq", "Çmim i gabuar"},
        {"other in Serbian", {CancelReason::other, "vraćeno"}, "sr", "Drugo · vraćeno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.decision.label(*lookupAppL10n(c.language)), c.label);
    }
}

TEST(CancelDecision, OtherIsCompleteOnlyWithANote)
{
    EXPECT_TRUE((CancelDecision {CancelReason::duplicate, ""}).isComplete());
    // A note of blanks counts as none.
    EXPECT_FALSE((CancelDecision {CancelReason::other, "  "}).isComplete());
    EXPECT_TRUE((CancelDecision {CancelReason::other, "x"}).isComplete());
    for (CancelReason reason : cancelReasons())
        EXPECT_EQ(cancelReasonFromName(toName(reason)), reason);
    // An unknown name reads as other rather than failing, so a stored reason always yields some
    // value.
    EXPECT_EQ(cancelReasonFromName("unknown"), CancelReason::other);
}
