#include "core/utils/moment_keys.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

// Every quarter of an hour over the days around both changes of the clocks, in local time and in
// other forms, and the hour met twice in autumn read from both of its moments: each key is the
// date-time's own milliseconds, whichever order the days are met in.
TEST(MomentKeys, AreTheMillisecondsOfEveryMomentAcrossChangesOfTheClocks)
{
    for (const char* zone : {"Europe/Belgrade", "America/Sao_Paulo", "UTC"}) {
        SCOPED_TRACE(zone);
        const merivane::testing::LocalZone local(zone);
        QList<QDateTime> moments;
        for (const QDate first : {QDate(2026, 3, 27), QDate(2026, 10, 23), QDate(2026, 2, 12), QDate(2025, 11, 1)})
            for (int quarter = 0; quarter < 4 * 24 * 5; ++quarter)
                moments.append(QDateTime(first.addDays(quarter / 96), QTime(0, 0).addSecs(quarter * 15 * 60)));
        // Both readings of 02:30 on the night the clocks go back, as moments of the timeline.
        const QDateTime autumn(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC);
        for (int minutes = 0; minutes < 4 * 60; minutes += 10)
            moments.append(autumn.addSecs(minutes * 60).toLocalTime());
        moments.append(QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC));
        moments.append(QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200));
        MomentKeys keys;
        for (qsizetype i = moments.size() - 1; i >= 0; --i) { // the later days first
            // A reading the clocks skip is no moment: it sorts first, as an invalid one does.
            const qint64 expected = moments[i].isValid() ? moments[i].toMSecsSinceEpoch() : MomentKeys::none;
            EXPECT_EQ(keys.of(moments[i]), expected) << moments[i].toString(Qt::ISODateWithMs).toStdString();
        }
        EXPECT_EQ(keys.of(QDateTime()), MomentKeys::none);
    }
}
