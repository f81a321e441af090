/*
 * Checks that pinning a zone file sets TZ so that local times get that zone's offsets, and that an
 * existing TZ or a missing file leaves the environment as it was. TZ belongs to the whole process,
 * so the tests change it through a guard object that restores the old value when its scope ends.
 */
#include "core/platform/local_time_zone.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace merivane;

namespace {

// Leaves TZ unset (or as given) for one test and puts back what the test program had.
class TzVariable {
public:
    // The old value is copied into a string because a later setenv may invalidate the pointer
    // getenv returned. A null value means unset, which is not the same as empty.
    explicit TzVariable(const char* value)
        : previous_(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt)
    {
        if (value)
            setenv("TZ", value, 1);
        else
            unsetenv("TZ");
        // The C library keeps zone state of its own, which tzset() refreshes from the changed
        // variable.
        tzset();
    }
    ~TzVariable()
    {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

const QString belgrade = QStringLiteral("/usr/share/zoneinfo/Europe/Belgrade");

} // namespace

TEST(LocalTimeZone, APinnedZoneFileKeepsItsSummerAndWinterOffsets)
{
    if (!QFileInfo::exists(belgrade))
        GTEST_SKIP() << "no time-zone database on this machine";
    // The guard has to come before the pin: a TZ already set would make the pin refuse, and the
    // guard's destructor also takes the pinned value away again.
    TzVariable unset(nullptr);
    ASSERT_TRUE(pinTimeZoneFile(belgrade));
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":") + belgrade.toLocal8Bit());
    // Local noon is 10:00 UTC in summer and 11:00 UTC in winter, on either side of both changes.
    const struct {
        QDate day;
        int utcHour;
    } cases[] = {{QDate(2027, 1, 15), 11}, {QDate(2027, 3, 27), 11}, {QDate(2027, 3, 28), 10},
                 {QDate(2027, 7, 1), 10}, {QDate(2027, 10, 30), 10}, {QDate(2027, 10, 31), 11}};
    for (const auto& c : cases) {
        const QDateTime noon(c.day, QTime(12, 0));
        EXPECT_EQ(noon.toUTC().time().hour(), c.utcHour) << c.day.toString(Qt::ISODate).toStdString();
    }
}

TEST(LocalTimeZone, AZoneTheUserSetOrAMissingFileIsLeftAlone)
{
    {
        TzVariable set("Europe/Belgrade");
        EXPECT_FALSE(pinTimeZoneFile(belgrade));
        EXPECT_EQ(qgetenv("TZ"), QByteArray("Europe/Belgrade"));
    }
    {
        TzVariable unset(nullptr);
        EXPECT_FALSE(pinTimeZoneFile(QStringLiteral("/no/such/zone/file")));
        EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
    }
}
