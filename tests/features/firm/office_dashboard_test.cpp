/*
 * Pins down the figures the office dashboard shows: grid columns and card widths, which client
 * cards a filter leaves, rounded percentages, days to a deadline and the coming week's deadlines.
 * The functions under test take their dates as arguments, so the results do not depend on the day
 * the tests run. The filter tests share one constant board of four entries, and their expected
 * lists follow its order. The deadline tests combine tax dates worked out from the given day with
 * instalments passed in as agreements.
 */
#include "features/firm/domain/office_dashboard.h"
#include "features/books/domain/periods.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Ids and NUIs go through fromLatin1 and must stay ASCII; the name goes through fromUtf8, since
// "Beta Ndërtim" would otherwise be garbled and the search for "NDËR" would miss it.
CompanyClosing entry(const char* id, const char* name, const char* nui, ClosingStage stage)
{
    CompanyClosing closing;
    closing.company.id = QString::fromLatin1(id);
    closing.company.name = QString::fromUtf8(name);
    closing.company.nui = QString::fromLatin1(nui);
    closing.stage = stage;
    return closing;
}

// Keeps the order of the entries, so comparing its result checks the sorting as well as the
// selection.
QStringList closingCompanyIdsOf(const QList<CompanyClosing>& entries)
{
    QStringList ids;
    for (const CompanyClosing& e : entries)
        ids.append(e.company.id);
    return ids;
}

// In board order (by name, code unit by code unit): capitals first.
const QList<CompanyClosing> board {
    entry("beta", "Beta Ndërtim", "81k20001", ClosingStage::review),
    entry("own", "Libra Zyra", "810000009", ClosingStage::processing),
    entry("zeta", "Zeta", "811111111", ClosingStage::processing),
    entry("alfa", "alfa market", "812222222", ClosingStage::ready),
};

TaxAgreement agreementDue(const QList<QDate>& days)
{
    TaxAgreement agreement;
    agreement.id = QStringLiteral("a1");
    agreement.number = QStringLiteral("MP-7");
    agreement.months = int(days.size());
    // Instalments are numbered from 1 in the order of the days given, and each falls due at local
    // midnight of its day.
    for (qsizetype i = 0; i < days.size(); ++i)
        agreement.instalments.append(Instalment {int(i) + 1, QDateTime(days[i], QTime(0, 0)), 50, std::nullopt});
    return agreement;
}

} // namespace

TEST(OfficeDashboard, GridColumnsFollowTheWidth)
{
    struct Case {
        int width;
        int columns;
        int cardWidth;
    };
    // The widths sit on both sides of the steps at 560, 900 and 1240. The card widths fit a gap of
    // 12 between columns, with the remainder shared out and rounded down: 899 gives (899 - 12) / 2
    // = 443, and 1240 gives (1240 - 36) / 4 = 301.
    for (const Case& c : {Case {559, 1, 559}, Case {560, 2, 274}, Case {899, 2, 443}, Case {900, 3, 292}, Case {1239, 3, 405},
                          Case {1240, 4, 301}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(clientGridColumns(c.width), c.columns);
        // Takes the expected column count, not the computed one, so a wrong step and a wrong width
        // show up as separate failures.
        EXPECT_EQ(clientCardWidth(c.width, c.columns), c.cardWidth);
    }
}

TEST(OfficeDashboard, SearchAndStageChooseTheCardsWhileTheChipsCountTheWholeBoard)
{
    struct Case {
        const char* name;
        ClientCardsFilter filter;
        bool ownShown;
        QStringList clients;
    };
    const std::optional<ClosingStage> none;
    // The own business passes through the same filter as the clients: "ALFA" hides it, its own
    // stage keeps it. In the last case "a" alone would match all four names, and the stage then
    // leaves only alfa.
    for (const Case& c : {
             Case {"nothing chosen", {QString(), none}, true, {"beta", "zeta", "alfa"}},
             Case {"name in another case, padded", {QStringLiteral("  ALFA "), none}, false, {"alfa"}},
             Case {"a name of non-ASCII letters", {QStringLiteral("NDËR"), none}, false, {"beta"}},
             Case {"NUI digits", {QStringLiteral("8111"), none}, false, {"zeta"}},
             Case {"NUI letters typed in capitals match the stored small ones", {QStringLiteral("81K2"), none}, false, {"beta"}},
             Case {"one stage", {QString(), ClosingStage::processing}, true, {"zeta"}},
             Case {"a stage without clients", {QString(), ClosingStage::submitted}, false, {}},
             Case {"stage and search together", {QStringLiteral("a"), ClosingStage::ready}, false, {"alfa"}},
         }) {
        SCOPED_TRACE(c.name);
        const ShownClients shown = shownClientsOf(board, QStringLiteral("own"), c.filter);
        EXPECT_EQ(shown.own.has_value(), c.ownShown);
        EXPECT_EQ(closingCompanyIdsOf(shown.clients), c.clients);
        // Neither count moves with the filter, but they cover different sets: clientCount leaves
        // the own business out, while stageCounts includes it. The leading 2 is own and zeta, both
        // in processing; the closing 0 is submitted.
        EXPECT_EQ(shown.clientCount, 3);
        EXPECT_EQ(shown.stageCounts, (QList<int> {2, 1, 1, 0}));
    }
}

TEST(OfficeDashboard, NoEntryIsTheOwnBusinessUntilItsIdIsKnown)
{
    const ShownClients shown = shownClientsOf(board, std::nullopt, {});
    EXPECT_FALSE(shown.own);
    EXPECT_EQ(shown.clientCount, 4);
    // With no id to compare, the office's own entry stays among the clients at its place on the
    // board, and the count rises from 3 to 4.
    EXPECT_EQ(closingCompanyIdsOf(shown.clients), (QStringList {"beta", "own", "zeta", "alfa"}));

    const ShownClients onlyOwn = shownClientsOf({board[1]}, QStringLiteral("own"), {});
    ASSERT_TRUE(onlyOwn.own);
    EXPECT_EQ(onlyOwn.clientCount, 0);
    EXPECT_TRUE(onlyOwn.clients.isEmpty());
}

TEST(OfficeDashboard, PercentRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(closingPercent(0), 0);
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves. Rounding halves to
    // the even number would give 12 here, but 38 for the next, so this line is the one that tells
    // the two rules apart.
    EXPECT_EQ(closingPercent(0.125), 13);
    EXPECT_EQ(closingPercent(0.375), 38);
    EXPECT_EQ(closingPercent(2.0 / 3), 67);
    EXPECT_EQ(closingPercent(1), 100);
}

TEST(OfficeDashboard, DaysToTheClosingDeadlineAreCalendarDays)
{
    // The closing deadline of July 2025 is Monday 21 July: the 20th is a Sunday.
    const QDate deadline = Periods::closingDeadline(QDate(2025, 7, 14));
    ASSERT_EQ(deadline, QDate(2025, 7, 21));
    struct Case {
        QDateTime now;
        int days;
    };
    // Only the dates count: from 18 July 23:00 to the start of 21 July is little more than two
    // days, yet the answer is 3. The deadline day itself gives 0, and days past it are negative.
    for (const Case& c : {Case {QDateTime(QDate(2025, 7, 14), QTime(12, 0)), 7}, Case {QDateTime(QDate(2025, 7, 18), QTime(23, 0)), 3},
                          Case {QDateTime(QDate(2025, 7, 21), QTime(10, 0)), 0}, Case {QDateTime(QDate(2025, 7, 24), QTime(9, 0)), -3}}) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(daysUntilDue(c.now.date(), deadline), c.days);
    }
}

TEST(OfficeDashboard, UpcomingDeadlinesAreTheFirstThreeOfTheComingWeek)
{
    // 10 July 2025: wages, rent withholding and the quarter's profit-tax advance on the 15th; the VAT
    // return (the 20th is a Sunday, so the 21st) is eleven days away.
    const QList<Deadline> july = upcomingOfficeDeadlines(QDate(2025, 7, 10), {});
    // An assertion, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(july.size(), 3);
    EXPECT_EQ(july[0].title, QString::fromUtf8("Tatimi në paga dhe kontributet (WM/CM)"));
    // A return due in July covers the month before, and the quarterly advance covers the quarter
    // that ended in June.
    EXPECT_EQ(july[0].period, "06/2025");
    EXPECT_EQ(july[1].code, "WR");
    EXPECT_EQ(july[2].code, "QL");
    EXPECT_EQ(july[2].period, "T2/2025");
    for (const Deadline& d : july)
        EXPECT_EQ(d.due.date(), QDate(2025, 7, 15));

    // An instalment due sooner comes first and pushes the last of the 15th out.
    const QList<Deadline> withInstalment = upcomingOfficeDeadlines(QDate(2025, 7, 10), {agreementDue({QDate(2025, 7, 12)})});
    EXPECT_EQ(withInstalment.size(), 3);
    EXPECT_EQ(withInstalment[0].code, "ATK");
    // The order is now ATK, WM, WR; QL, last of the three on the 15th, no longer fits.
    EXPECT_EQ(withInstalment[2].code, "WR");

    // Only what falls within the week counts, across the month's end: today and seven days on, not
    // eight days on and not yesterday.
    const QList<Deadline> late = upcomingOfficeDeadlines(
        QDate(2025, 7, 28), {agreementDue({QDate(2025, 7, 27), QDate(2025, 7, 28), QDate(2025, 8, 4), QDate(2025, 8, 5)})});
    // No tax deadline joins the two instalments: July's have passed, and 15 August is more than
    // seven days off.
    ASSERT_EQ(late.size(), 2);
    EXPECT_EQ(late[0].due.date(), QDate(2025, 7, 28));
    EXPECT_EQ(late[1].due.date(), QDate(2025, 8, 4));

    // On the 8th of a month the 15th of the same month is seven days away.
    const QList<Deadline> eighth = upcomingOfficeDeadlines(QDate(2025, 8, 8), {});
    // The quarterly advance seen in July is absent in August, so only two entries share the 15th.
    ASSERT_EQ(eighth.size(), 2);
    EXPECT_EQ(eighth[0].code, "WM");
    EXPECT_EQ(eighth[1].code, "WR");
}
