/*
 * Tests how an inactivity countdown follows the stored number of minutes, restarts on input and
 * signs the user out, and how the device section offers the choices. Each fixture attaches a
 * provider container to its widgets, shows them and calls buildNow, and only then reads a timer or
 * a label. Most watcher tests inspect the QTimer itself instead of waiting for it. The sign-out
 * test shortens the minute to one millisecond and lets the countdown really run out.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "features/auth/data/auth_providers.h"
#include "features/settings/presentation/auto_logout.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Members are destroyed in reverse order, so the window and its child widgets go before the
// container they were given and the preferences behind it.
struct Shell {
    TemporaryPreferences prefs;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::unique_ptr<ProviderContainer> container;
    QWidget window;
    QWidget* page = new QWidget;
    QLineEdit* field = new QLineEdit(page);
    QListWidget* list = new QListWidget(page);
    InactivityWatcher* watcher = nullptr;

    // The minutes are written before the container exists, so the first build already sees them.
    // An empty optional leaves the key unset, which is a different state from a stored 0.
    explicit Shell(std::optional<int> stored)
    {
        if (stored)
            prefs.store()->setInteger(PreferenceKeys::autoLogoutMinutes, *stored);
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            authRepositoryProvider.overrideWithValue(std::shared_ptr<AuthRepository>(auth))});
        auto* column = new QVBoxLayout(page);
        column->addWidget(field);
        column->addWidget(list);
        // Fifty rows are more than a window 300 pixels high can show, so the list has something to
        // scroll.
        for (int i = 0; i < 50; ++i)
            list->addItem(QString::number(i));
        setProviderContainer(&window, container.get());
        auto* layout = new QVBoxLayout(&window);
        watcher = new InactivityWatcher(page, &window);
        layout->addWidget(watcher);
        window.resize(400, 300);
        window.show();
        // Building at once and then draining the queued events lets a test read the timer straight
        // after the constructor.
        watcher->buildNow();
        drainEvents();
    }
    QTimer* timer() const { return watcher->timer(); }
    // The task is awaited and events are drained, so the watcher has reacted to the new value
    // before the caller reads its timer.
    void setMinutes(int minutes) { await(container->notifier(autoLogoutMinutesProvider).set(minutes)); drainEvents(); }
};

} // namespace

TEST(AutoLogout, LabelsOfTheChoices)
{
    struct Case {
        int minutes;
        const char* sq;
        const char* en;
        const char* sr;
    };
    // The label switches from minutes to hours at 60 and keeps whole hours only: 45 stays "45
    // min", while 90 / 60 gives "1 h" and the other 30 minutes are not shown.
    for (const Case& c : {Case {0, "Asnjëherë", "Never", "Nikad"}, Case {15, "15 min", "15 min", "15 min"},
                          Case {60, "1 orë", "1 h", "1 h"}, Case {240, "4 orë", "4 h", "4 h"}, Case {45, "45 min", "45 min", "45 min"},
                          Case {90, "1 orë", "1 h", "1 h"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(autoLogoutLabel(c.minutes, *lookupAppL10n("sq")), QString::fromUtf8(c.sq));
        EXPECT_EQ(autoLogoutLabel(c.minutes, *lookupAppL10n("en")), QString::fromUtf8(c.en));
        EXPECT_EQ(autoLogoutLabel(c.minutes, *lookupAppL10n("sr")), QString::fromUtf8(c.sr));
    }
}

TEST(InactivityWatcher, NothingStoredRunsNoTimerEvenAfterInput)
{
    Shell s(std::nullopt);
    EXPECT_FALSE(s.timer()->isActive());
    // In other tests input starts a stopped timer again because minutes are stored. Here nothing
    // is stored, so the same input must leave it stopped.
    QTest::mouseClick(s.page, Qt::LeftButton);
    QTest::keyClicks(s.field, "abc");
    EXPECT_FALSE(s.timer()->isActive());
}

TEST(InactivityWatcher, AChangeOfTheChoiceCountsFromTheChange)
{
    Shell s(30);
    ASSERT_TRUE(s.timer()->isActive());
    EXPECT_EQ(s.timer()->interval(), 30 * 60 * 1000);
    s.setMinutes(15);
    EXPECT_TRUE(s.timer()->isActive());
    EXPECT_EQ(s.timer()->interval(), 15 * 60 * 1000);
    // The new interval alone would not show where counting began. More than 14 of the 15 minutes
    // left shows that it began at the change, with a minute to spare for a slow run.
    EXPECT_GT(s.timer()->remainingTime(), 14 * 60 * 1000);
    // Zero is the "Never" choice, so it has to stop a countdown that is already running.
    s.setMinutes(0);
    EXPECT_FALSE(s.timer()->isActive());
}

TEST(InactivityWatcher, ClicksTypingAndScrollingRestartTheCountdownHoveringDoesNot)
{
    Shell s(15);
    struct Input {
        const char* name;
        std::function<void(Shell&)> act;
        bool restarts;
    };
    // A click sends a press and a release. The row with a release alone expects no restart, so in
    // the click row it is the press that counts.
    const Input inputs[] = {
        {"hovering", [](Shell& sh) { QTest::mouseMove(sh.page, QPoint(5, 5)); QTest::mouseMove(sh.page, QPoint(50, 60)); }, false},
        {"a release alone", [](Shell& sh) { QTest::mouseRelease(sh.page, Qt::LeftButton, {}, QPoint(5, 5)); }, false},
        {"a click on an empty area", [](Shell& sh) { QTest::mouseClick(sh.page, Qt::LeftButton, {}, QPoint(2, 2)); }, true},
        {"typing in a field", [](Shell& sh) { QTest::keyClick(sh.field, Qt::Key_A); }, true},
        {"scrolling a list",
         [](Shell& sh) {
             // An angle of -120 is one notch of an ordinary wheel, turned towards the user. The
             // event goes to the viewport because that is the widget of a scroll area which
             // receives wheel input.
             QWheelEvent wheel(QPointF(10, 10), sh.list->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(sh.list->viewport(), &wheel);
         },
         true},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        // Stopping the timer stands for time having passed: only a restart makes it run again.
        s.timer()->stop();
        input.act(s);
        EXPECT_EQ(s.timer()->isActive(), input.restarts);
    }
}

// In Qt a dialog is a window of its own: its input never passes through the shell's widgets, so a
// watcher that listened only there would sign out a user filling a long form.
TEST(InactivityWatcher, TypingInADialogOverTheShellRestartsIt)
{
    Shell s(15);
    QDialog dialog(&s.window);
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    // The timer is stopped after the dialog is shown, so nothing that happens while it opens can
    // pass for the restart caused by typing.
    s.timer()->stop();
    QTest::keyClick(field, Qt::Key_B);
    EXPECT_TRUE(s.timer()->isActive());
}

TEST(InactivityWatcher, WhenTheTimeIsUpTheUserIsSignedOutOnce)
{
    TemporaryPreferences prefs;
    prefs.store()->setInteger(PreferenceKeys::autoLogoutMinutes, 15);
    auto auth = std::make_shared<FakeAuthRepository>();
    // With a minute of 1 ms, the stored 15 minutes run out after 15 ms. Shell has no such
    // override, so this test builds its own window.
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                 authRepositoryProvider.overrideWithValue(std::shared_ptr<AuthRepository>(auth)),
                                 inactivityMinuteMsProvider.overrideWithValue(1)});
    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    auto* watcher = new InactivityWatcher(new QWidget, &window);
    layout->addWidget(watcher);
    window.show();
    watcher->buildNow();
    ASSERT_TRUE(runEventsUntil([&] { return auth->calls.contains("signOut"); }));
    // Events keep running after the first sign-out, so a countdown that fired again would show up
    // in the count below.
    drainEvents(20);
    EXPECT_EQ(auth->calls.count("signOut"), 1);
}

TEST(DeviceSection, OffersTheFiveChoicesAndOneMoreForAStoredValueOutsideThem)
{
    TemporaryPreferences prefs;
    // 45 is not one of the fixed choices 0, 15, 30, 60 and 240. It gets an entry of its own,
    // placed by size between 30 min and 1 h.
    prefs.store()->setInteger(PreferenceKeys::autoLogoutMinutes, 45);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                 appL10nProvider.overrideWithValue(lookupAppL10n("en"))});
    DeviceSection section;
    setProviderContainer(&section, &container);
    section.show();
    section.buildNow();
    QComboBox* choices = section.choices();
    QStringList labels;
    for (int i = 0; i < choices->count(); ++i)
        labels << choices->itemText(i);
    EXPECT_EQ(labels, (QStringList {"Never", "15 min", "30 min", "45 min", "1 h", "4 h"}));
    EXPECT_EQ(choices->currentText(), "45 min");
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so the
    // test emits the signal itself. Index 1 is "15 min".
    choices->setCurrentIndex(1);
    Q_EMIT choices->activated(1);
    drainEvents();
    section.buildNow();
    // The value is read from the provider and from the preferences service, since a change must
    // reach both the live state and the storage.
    EXPECT_EQ(container.read(autoLogoutMinutesProvider), 15);
    EXPECT_EQ(container.read(preferencesServiceProvider)->readAutoLogoutMinutes(), 15);
    labels.clear();
    for (int i = 0; i < choices->count(); ++i)
        labels << choices->itemText(i);
    EXPECT_EQ(labels, (QStringList {"Never", "15 min", "30 min", "1 h", "4 h"})) << "the extra entry goes once replaced";
}
