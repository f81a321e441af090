/*
 * Checks that the keys produced by the financial statements have captions in Albanian, English and
 * Serbian. The keys come from statementAmounts() itself, so a statement line added without a
 * caption fails here.
 */
#include "features/ledger/domain/financial_statements.h"
#include "features/reports/domain/statement_captions.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(StatementCaptions, EveryLineHasACaptionInEachLanguage)
{
    const AppL10nSq sq;
    const AppL10nEn en;
    const AppL10nSr sr;
    // Empty balances suffice, since lines are listed even without postings.
    const auto keys = statementAmounts(Balances(), Period {QDate(2025, 1, 1), QDate(2025, 12, 31)}).keys();
    ASSERT_EQ(keys.size(), 70);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const QStringList captions {statementCaption(sq, key), statementCaption(en, key), statementCaption(sr, key)};
        for (const QString& caption : captions) {
            EXPECT_FALSE(caption.isEmpty());
            // An unknown key comes back unchanged, as "xyz" does below, so a caption equal to its
            // key means a missing translation.
            EXPECT_NE(caption, key);
        }
        EXPECT_NE(captions[0], captions[1]);
    }
}

TEST(StatementCaptions, SharedAndDistinctCaptionsAndUnknownKeys)
{
    const AppL10nSq sq;
    const AppL10nEn en;
    const AppL10nSr sr;
    EXPECT_EQ(statementCaption(en, "xyz"), "xyz");
    EXPECT_EQ(statementCaption(sr, "cfCapital"), QString::fromUtf8("Uplaćeni kapital"));
    // Serbian uses one wording for both capital lines, while English and Albanian keep them apart.
    EXPECT_EQ(statementCaption(sr, "eqContributions"), QString::fromUtf8("Uplaćeni kapital"));
    EXPECT_EQ(statementCaption(en, "cfCapital"), "Capital contributed");
    EXPECT_EQ(statementCaption(en, "eqContributions"), "Capital paid in");
    EXPECT_NE(statementCaption(sq, "cfCapital"), statementCaption(sq, "eqContributions"));
    // The casts give the list a single element type, as the three languages are different classes.
    for (const AppL10n* l10n : {static_cast<const AppL10n*>(&sq), static_cast<const AppL10n*>(&en),
                                static_cast<const AppL10n*>(&sr)})
        EXPECT_EQ(statementCaption(*l10n, "isProfitBeforeTax"), statementCaption(*l10n, "cfProfitBeforeTax"));
    EXPECT_EQ(statementCaption(sq, "isIncomeTax"), QString::fromUtf8("Shpenzimi i tatimit në fitim (10 %)"));
}
