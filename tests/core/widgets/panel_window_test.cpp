// Frameless panels keep their rounded corners where windows are composed and turn square elsewhere.
#include "core/widgets/panel_window.h"

#include "core/state/consumer_widget.h"
#include "core/widgets/form_sheet.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::runEventsUntil;

TEST(PanelWindow, WindowsAreComposedEverywhereButOnX11WithoutACompositorAndOnABareFramebuffer)
{
    struct Case {
        const char* platform;
        bool compositor; // what X11 answers
        bool composed;
    };
    // Outside xcb the compositor flag is set against the expected result, as with wayland (false,
    // yet composed) and linuxfb (true, yet not composed), so using the answer there would fail the
    // case.
    for (const Case& c : {Case {"xcb", true, true}, Case {"xcb", false, false}, Case {"wayland", false, true}, Case {"windows", false, true},
                          Case {"cocoa", false, true}, Case {"offscreen", false, true}, Case {"linuxfb", true, false}, Case {"eglfs", true, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.compositor ? " with a compositor" : " without a compositor"));
        int asked = 0;
        EXPECT_EQ(composesWindows(QString::fromLatin1(c.platform), [&] { ++asked; return c.compositor; }), c.composed);
        EXPECT_EQ(asked, qstrcmp(c.platform, "xcb") == 0 ? 1 : 0) << "only X11 is asked about its compositor";
    }
}

namespace {
QDialog* openDialog()
{
    // Hidden dialogs are passed over, because a closed one can stay among the top-level widgets
    // until it is deleted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}
} // namespace

// The form dialog's top left corner as it is drawn: see-through where windows are composed, else the
// panel itself reaches the corner of an opaque window (no black square around a rounded panel).
TEST(PanelWindow, TheFormDialogIsRoundWhereWindowsAreComposedAndSquareWhereNot)
{
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1200, 800);
    window.show();
    // The override holds for the whole process. Clearing it in a destructor also covers an ASSERT
    // that leaves the test early.
    struct Reset {
        ~Reset() { setWindowsComposedOverride(std::nullopt); }
    } reset;
    for (bool composed : {true, false}) {
        SCOPED_TRACE(composed ? "composed" : "not composed");
        setWindowsComposedOverride(composed);
        bool closed = false;
        // The lambda captures nothing and takes its pointers as parameters: parameters are copied
        // into the coroutine's frame, while captures would die with the temporary lambda at the
        // end of this statement, long before the sheet closes.
        [](QWidget* context, bool* closed) -> QCoro::Task<> {
            co_await showFormSheet<int>(context, 560, [](FormSheet&) { return new QPushButton("Save"); });
            *closed = true;
        }(&window, &closed);
        ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
        QDialog* dialog = openDialog();
        EXPECT_EQ(dialog->testAttribute(Qt::WA_TranslucentBackground), composed);
        const QImage picture = dialog->grab().toImage();
        // Both samples lie two pixels below the top edge, one in the corner and one in the middle,
        // so they differ only if the corner is cut away.
        const QColor corner = picture.pixelColor(2, 2);
        const QColor inside = picture.pixelColor(picture.width() / 2, 2);
        if (composed) {
            EXPECT_EQ(corner.alpha(), 0) << "outside the rounded corner the window is see-through";
        } else {
            EXPECT_EQ(corner.alpha(), 255);
            EXPECT_EQ(corner, inside) << "the square panel fills the corner as it fills its top edge";
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
        // The coroutine writes to this pass's closed, so it has to finish before the variable goes
        // out of scope and the next pass looks for its own dialog.
        ASSERT_TRUE(runEventsUntil([&] { return closed; }));
    }
}
