// The phone page over the fake hosted service: what it asks for, and what each answer of
// "capture-upload" shows.
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/supabase/supabase_client.h"
#include "features/capture/presentation/capture_screen.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::FakeReply;
using merivane::testing::FakeSupabase;
using merivane::testing::runEventsUntil;

namespace {

// The window is declared after the container, so it is destroyed first and takes the page with it
// while the providers still exist. In the same way the client needs the fake, and the preferences
// file needs its directory.
struct PhonePage {
    FakeSupabase fake;
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(fake.settings());
    QTemporaryDir dir;
    ProviderContainer container {{supabaseClientProvider.overrideWithValue(client), appL10nProvider.overrideWithValue(lookupAppL10n("en")),
                                  sharedPreferencesProvider.overrideWithValue(PreferencesStore::open(dir.filePath("preferences.json")))}};
    QWidget window;
    CaptureScreen* page;

    explicit PhonePage(const QString& kind)
    {
        // The container is attached before the page is created under the window, so it is in place
        // for the page's first use of a provider.
        setProviderContainer(&window, &container);
        page = new CaptureScreen(QStringLiteral("AbCdEfGhJkMnPq"), kind, &window);
        // The picture comes from this coroutine, so no camera or dialog is involved. The lambda
        // captures nothing, because captures would not outlive the lambda object if the coroutine
        // were suspended.
        page->setTakePhoto([](QWidget*) -> QCoro::Task<std::optional<QByteArray>> { co_return QByteArray("jpeg bytes"); });
        window.resize(400, 800);
        window.show();
        // Builds the widgets right away; the tests look for labels and buttons without running the
        // event loop first.
        page->buildNow();
    }
    // A missing label reads as an empty string, so the comparison fails with a message instead of
    // crashing.
    QString text(const char* name) const
    {
        auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
    // Null when the button is not on the page, which the retry check relies on. Before a click the
    // button has to be there.
    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

} // namespace

TEST(CaptureScreen, AsksForWhatTheComputerWants)
{
    struct Case {
        const char* kind;
        const char* what;
    };
    // An empty or unknown kind, here "logo", falls back to the stamp, so a damaged link still
    // gives a usable page.
    for (const Case& c : {Case {"signature", "the signature"}, Case {"both", "the stamp and the signature"}, Case {"stamp", "the stamp"},
                          Case {"", "the stamp"}, Case {"logo", "the stamp"}}) {
        SCOPED_TRACE(c.kind);
        PhonePage phone {QString::fromLatin1(c.kind)};
        EXPECT_EQ(phone.text("instruction"),
                  QStringLiteral("Put %1 on white paper in good light, fill the frame and take the picture.").arg(QLatin1String(c.what)));
    }
}

TEST(CaptureScreen, EachAnswerOfTheUploadShows)
{
    // A null message means no failure text is looked at. The retry flag is false for a sent photo
    // and for an expired code, where sending again could not help.
    struct Case {
        const char* name;
        FakeReply reply;
        CaptureScreen::Phase phase;
        const char* message;
        bool retry;
    };
    const Case cases[] = {
        {"sent", FakeReply::json(200, Row::object()), CaptureScreen::Phase::sent, nullptr, false},
        {"refused", FakeReply::json(400, Row {{"error", "bad token"}}), CaptureScreen::Phase::failed, "Could not send: bad token", true},
        {"no JSON", FakeReply {500, "oops", "text/plain"}, CaptureScreen::Phase::failed, "Could not send: HTTP 500", true},
        {"expired", FakeReply::json(404, Row::object()), CaptureScreen::Phase::failed,
         "This code has expired. Start again from the computer.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhonePage phone {QStringLiteral("stamp")};
        int calls = 0;
        phone.fake.setFunction(QStringLiteral("capture-upload"), [&](const merivane::testing::RecordedRequest&) {
            ++calls;
            return c.reply;
        });
        phone.button("takePicture")->click();
        // Taking the picture is a coroutine, so the preview and its send button are waited for.
        ASSERT_TRUE(runEventsUntil([&] { return phone.page->phase() == CaptureScreen::Phase::preview; }));
        phone.button("send")->click();
        // No events have run since the click, so this shows that the page leaves the preview at
        // once and does not wait for the answer.
        EXPECT_EQ(phone.page->phase(), CaptureScreen::Phase::sending);
        ASSERT_TRUE(runEventsUntil([&] { return phone.page->phase() == c.phase; }));
        if (c.message) {
            EXPECT_EQ(phone.text("failure"), c.message);
        }
        // Compared in both directions: a retry button that should not be there fails just like a
        // missing one.
        EXPECT_EQ(phone.button("retry") != nullptr, c.retry);
        if (c.retry) {
            phone.button("retry")->click();
            // The second call to the function proves that retry sends again by itself, with no new
            // picture and no second press of send.
            ASSERT_TRUE(runEventsUntil([&] { return calls == 2; }));
        }
    }
}
