// The office's declarations list: what the search and the filters let through, the order, and how
// a box's value is written.
#include "features/declarations/domain/declarations_list.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The lower-cased company name serves as its id, so expected ids stay readable: "Beta Trade" with
// ql and 2025-T2 gives beta trade:QL:2025-T2. Without a createdAt the declaration is undated.
Declaration declaration(const char* company, DeclarationType type, const char* period, std::optional<QDateTime> createdAt = std::nullopt,
                        DeclarationStatus status = DeclarationStatus::draft)
{
    Declaration d;
    d.companyId = QString::fromUtf8(company).toLower();
    d.companyName = QString::fromUtf8(company);
    d.type = type;
    d.period = QString::fromLatin1(period);
    d.id = Declaration::idFor(d.companyId, type, d.period);
    d.createdAt = createdAt;
    d.status = status;
    return d;
}

QStringList idsOf(const QList<Declaration>& list)
{
    QStringList ids;
    for (const Declaration& d : list)
        ids << d.id;
    return ids;
}

} // namespace

TEST(DeclarationsList, SearchFindsCompanyPeriodOrCodeAndFiltersNarrow)
{
    const QDateTime at(QDate(2025, 8, 1), QTime(9, 0));
    // Given oldest first, so the expected lists, newest first, also show that the results are
    // sorted after filtering.
    const QList<Declaration> all {declaration("Alfa", DeclarationType::il, "2025-T2", at),
                                  declaration("Alfa", DeclarationType::tv, "2025-06", at.addDays(1), DeclarationStatus::submitted),
                                  declaration("Beta Trade", DeclarationType::ql, "2025-T2", at.addDays(2)),
                                  declaration("Beta Trade", DeclarationType::tv, "2025-07", at.addDays(3))};
    struct Case {
        const char* name;
        DeclarationFilter filter;
        QStringList ids;
    };
    // The search text is trimmed and matched without regard to case, so "  T2 " finds both 2025-T2
    // periods. In the type case two TV declarations pass the type and the submitted status leaves
    // one. An empty search text lets everything through.
    for (const Case& c : {Case {"t2 in the period", {"  T2 "}, {"beta trade:QL:2025-T2", "alfa:IL:2025-T2"}},
                          Case {"beta in the name", {"beta"}, {"beta trade:TV:2025-07", "beta trade:QL:2025-T2"}},
                          Case {"tv in the code", {"tv"}, {"beta trade:TV:2025-07", "alfa:TV:2025-06"}},
                          Case {"type", {QString(), DeclarationType::tv, DeclarationStatus::submitted}, {"alfa:TV:2025-06"}},
                          Case {"nothing", {"zeta"}, {}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(listedDeclarations(all, c.filter)), c.ids);
    }
}

TEST(DeclarationsList, NewestFirstThenByCompanyWithUndatedLast)
{
    const QDateTime at(QDate(2025, 8, 1), QTime(9, 0));
    // Zeta and Beta share a moment, so the name decides and Beta leads. Alfa is 60 seconds older
    // and comes third despite its name. Two kinds of missing date follow: Unread holds an invalid
    // QDateTime, Old holds none at all. Unread comes first although its name sorts later, so the
    // two are not treated as a tie.
    const QList<Declaration> all {declaration("Old", DeclarationType::wm, "2025-06"), declaration("Zeta", DeclarationType::wm, "2025-07", at),
                                  declaration("Beta", DeclarationType::wm, "2025-07", at),
                                  declaration("Alfa", DeclarationType::wm, "2025-05", at.addSecs(-60)),
                                  declaration("Unread", DeclarationType::wm, "2025-04", QDateTime())};
    EXPECT_EQ(idsOf(listedDeclarations(all, {})),
              (QStringList {"beta:WM:2025-07", "zeta:WM:2025-07", "alfa:WM:2025-05", "unread:WM:2025-04", "old:WM:2025-06"}));
}

TEST(DeclarationsList, BoxesReadAsRateCountOrMoney)
{
    // The label alone decides the format; no value is passed. The word "Norma" is not enough for a
    // rate, as the last case shows, and a label that fits neither rate nor count is money.
    EXPECT_EQ(boxFormatOf(QStringLiteral("Norma (%)")), BoxFormat::percent);
    EXPECT_EQ(boxFormatOf(QString::fromUtf8("Numri i punëtorëve")), BoxFormat::count);
    EXPECT_EQ(boxFormatOf(QString::fromUtf8("Tatimi në paga")), BoxFormat::money);
    EXPECT_EQ(boxFormatOf(QStringLiteral("Norma e TVSH")), BoxFormat::money) << "a rate names its percent sign";
}
