/*
 * Checks what the app remembers between runs: a store over one JSON file, a service that reads and
 * writes typed values by key, and controllers that hold the current choice. Tests reach a setting
 * through a provider container, whose store provider must be overridden, or directly through the
 * service. To imitate a restart, a test opens another store on the same path. Values that make no
 * sense read as unset, and a failed save is tolerated for choices but not for the deadlines done.
 */
#include "core/preferences/preferences_providers.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::TemporaryPreferences;

namespace {
ProviderContainer containerOver(const std::shared_ptr<PreferencesStore>& store)
{
    return ProviderContainer({sharedPreferencesProvider.overrideWithValue(store)});
}
} // namespace

TEST(Preferences, DefaultsWithNothingStored)
{
    TemporaryPreferences prefs;
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(prefs.store())});
    EXPECT_EQ(container.read(themeModeControllerProvider), ThemeMode::dark);
    EXPECT_EQ(container.read(localeControllerProvider), "sq");
    EXPECT_FALSE(container.read(railCollapsedProvider));
    const auto service = container.read(preferencesServiceProvider);
    // Zero stands for no timeout stored; the numbers refused in the range test below read as the
    // same 0.
    EXPECT_EQ(service->readAutoLogoutMinutes(), 0);
    EXPECT_FALSE(service->readCompanyId().has_value());
    EXPECT_TRUE(service->readDeadlinesDone("c1").isEmpty());
}

TEST(Preferences, ThemeModeIsReadByItsExactName)
{
    struct Case {
        const char* stored;
        ThemeMode mode;
    };
    // The match is by case: System with a capital is unknown and falls back to dark, as does an
    // empty string. The stored word dark cannot tell a match from the fallback; system and light
    // can.
    for (const Case& c : {Case {"system", ThemeMode::system}, Case {"System", ThemeMode::dark},
                          Case {"light", ThemeMode::light}, Case {"dark", ThemeMode::dark},
                          Case {"", ThemeMode::dark}}) {
        SCOPED_TRACE(c.stored);
        TemporaryPreferences prefs;
        prefs.store()->setText(PreferenceKeys::themeMode, QString::fromUtf8(c.stored));
        EXPECT_EQ(PreferencesService(prefs.store()).readThemeMode(), c.mode);
    }
}

// A value of the wrong type under a key must read as unset, not fail the providers that the root
// view watches (which would leave the window without a theme or a language).
TEST(Preferences, StoredValueOfTheWrongTypeReadsAsUnset)
{
    TemporaryPreferences prefs;
    {
        // The inner block closes the file, and so flushes it, before the store below reads it.
        QFile file(prefs.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each key holds a JSON type its reader does not expect, such as a number for a text or a
        // text for a list.
        file.write(R"({"theme_mode": 5, "locale": true, "rail_collapsed": "yes", "auto_logout_minutes": "ten",
                       "deadlines_done:c1": "a", "company_id": 12})");
    }
    auto store = PreferencesStore::open(prefs.path());
    auto container = containerOver(store);
    EXPECT_EQ(container.read(themeModeControllerProvider), ThemeMode::dark);
    EXPECT_EQ(container.read(localeControllerProvider), "sq");
    EXPECT_FALSE(container.read(railCollapsedProvider));
    const auto service = container.read(preferencesServiceProvider);
    EXPECT_EQ(service->readAutoLogoutMinutes(), 0);
    EXPECT_TRUE(service->readDeadlinesDone("c1").isEmpty());
    EXPECT_FALSE(service->readCompanyId().has_value());
}

// A number beyond int was cast to int (undefined behaviour), and a language Merivane does not speak
// was taken as chosen.
TEST(Preferences, NumbersOutOfRangeAndUnsupportedLanguagesReadAsUnset)
{
    struct Case {
        const char* json;
        int autoLogoutMinutes;
        std::optional<QString> locale;
    };
    // 15 is taken as it is. 1e20, -1e300 and 9223372036854775807 do not fit an int and 2.5 is not
    // whole, so each reads as 0 instead of being clipped or rounded. The two settings are judged
    // apart: in the fourth case the number is refused while sr still holds.
    for (const Case& c : {Case {R"({"auto_logout_minutes": 15, "locale": "en"})", 15, QStringLiteral("en")},
                          Case {R"({"auto_logout_minutes": 1e20, "locale": "de"})", 0, std::nullopt},
                          Case {R"({"auto_logout_minutes": -1e300, "locale": ""})", 0, std::nullopt},
                          Case {R"({"auto_logout_minutes": 9223372036854775807, "locale": "sr"})", 0, QStringLiteral("sr")},
                          Case {R"({"auto_logout_minutes": 2.5})", 0, std::nullopt}}) {
        SCOPED_TRACE(c.json);
        TemporaryPreferences prefs;
        {
            QFile file(prefs.path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.json);
        }
        auto store = PreferencesStore::open(prefs.path());
        const PreferencesService service(store);
        EXPECT_EQ(service.readAutoLogoutMinutes(), c.autoLogoutMinutes);
        EXPECT_EQ(service.readLocale(), c.locale);
        // The service says that no language is chosen, and the controller above it fills in sq; en
        // and sr pass through both.
        EXPECT_EQ(containerOver(store).read(localeControllerProvider), c.locale.value_or(QStringLiteral("sq")));
    }
}

// A preferences file that cannot be saved must not fail what remembers a choice: the choice holds
// for this run and is only forgotten at the next start.
TEST(Preferences, AFileThatCannotBeSavedIsLoggedNotThrown)
{
    TemporaryPreferences prefs;
    // A file already at the path has to go first, since mkpath cannot make a folder where a file
    // stands. There may be none yet, so the result is not checked.
    QFile::remove(prefs.path());
    ASSERT_TRUE(QDir().mkpath(prefs.path())); // a folder where the file should be
    auto container = containerOver(prefs.store());
    // Awaiting the task brings a failure inside it back to this line, where it would fail the
    // test.
    EXPECT_NO_THROW(merivane::testing::await(container.notifier(localeControllerProvider).set("en")));
    EXPECT_EQ(container.read(localeControllerProvider), "en");
    const auto service = container.read(preferencesServiceProvider);
    EXPECT_NO_THROW(merivane::testing::await(service->writeCompanyId(QStringLiteral("c-1"))));
    // The value in memory stays although the file was not written. The test of failing deadlines
    // below asks for the opposite.
    EXPECT_EQ(service->readCompanyId(), QStringLiteral("c-1"));
}

TEST(Preferences, DeadlinesDoneAreStoredSortedPerCompany)
{
    TemporaryPreferences prefs;
    PreferencesService service(prefs.store());
    // Each company has a key of its own, deadlines_done: followed by its id. Writing c2 first
    // shows that the later write for c1 leaves it alone.
    merivane::testing::await(service.writeDeadlinesDone("c2", {"z"}));
    merivane::testing::await(service.writeDeadlinesDone("c1", {"b", "a"}));
    // A set has no order, so the items are sorted on their way to the store: b and a go in, a and
    // b come out.
    EXPECT_EQ(prefs.store()->textList("deadlines_done:c1"), (QStringList {"a", "b"}));
    EXPECT_EQ(service.readDeadlinesDone("c2"), QSet<QString> {"z"});

    // The file is read as plain JSON, past the store, to show that the awaited write reached the
    // disk.
    QFile file(prefs.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved.value("deadlines_done:c1").toVariant().toStringList(), (QStringList {"a", "b"}));
}

// Ticks are records of work done: a tick that did not reach the file fails its write and is not
// kept in memory either, so the page can put it back and say so.
TEST(Preferences, DeadlinesDoneThatCannotBeSavedFailAndKeepTheOldTicks)
{
    TemporaryPreferences prefs;
    PreferencesService service(prefs.store());
    // This write has to succeed while the path is still usable, so that there are old ticks to
    // fall back to.
    merivane::testing::await(service.writeDeadlinesDone("c1", {"WM-09/2025"}));
    QFile::remove(prefs.path());
    ASSERT_TRUE(QDir().mkpath(prefs.path()));
    EXPECT_ANY_THROW(merivane::testing::await(service.writeDeadlinesDone("c1", {"WM-09/2025", "TV-09/2025"})));
    // Company c2 has no older value, so undoing its failed write must leave no key at all, not an
    // empty list.
    EXPECT_ANY_THROW(merivane::testing::await(service.writeDeadlinesDone("c2", {"TV-09/2025"})));
    EXPECT_EQ(service.readDeadlinesDone("c1"), QSet<QString> {"WM-09/2025"});
    EXPECT_FALSE(prefs.store()->contains("deadlines_done:c2"));
}

TEST(Preferences, ControllersChangeStateFirstThenStoreAndSurviveARestart)
{
    TemporaryPreferences prefs;
    {
        auto container = containerOver(prefs.store());
        // The task is kept and not awaited yet: the new state must be readable as soon as set()
        // gives back control.
        auto task = container.notifier(localeControllerProvider).set("en");
        EXPECT_EQ(container.read(localeControllerProvider), "en");
        merivane::testing::await(std::move(task));
        merivane::testing::await(container.notifier(themeModeControllerProvider).set(ThemeMode::light));
        // toggle() is not awaited, yet its value has to be in the file by the time the path is
        // opened again below.
        container.notifier(railCollapsedProvider).toggle();
        EXPECT_TRUE(container.read(railCollapsedProvider));
    }
    // The new store and container share just the path with the block above, so the values have to
    // come from the file.
    auto reopened = PreferencesStore::open(prefs.path());
    auto container = containerOver(reopened);
    EXPECT_EQ(container.read(localeControllerProvider), "en");
    EXPECT_EQ(container.read(themeModeControllerProvider), ThemeMode::light);
    EXPECT_TRUE(container.read(railCollapsedProvider));
    EXPECT_EQ(reopened->text("locale"), QString("en"));
}

TEST(Preferences, StoreProviderFailsWhenNotOverridden)
{
    ProviderContainer container;
    try {
        // The error leaves read() with its own type, so its message can be compared.
        container.read(sharedPreferencesProvider);
        FAIL() << "expected an error";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "sharedPreferencesProvider must be overridden");
    }
}

TEST(Preferences, NoKeyHoldsTheSignInSession)
{
    TemporaryPreferences prefs;
    auto container = containerOver(prefs.store());
    // Storing a choice first gives the loop at least one key to look at; over an empty store it
    // would check nothing.
    merivane::testing::await(container.notifier(themeModeControllerProvider).set(ThemeMode::light));
    for (const QString& key : prefs.store()->keys())
        EXPECT_FALSE(key.contains("session") || key.contains("token") || key.startsWith("sb-")) << qPrintable(key);
}
