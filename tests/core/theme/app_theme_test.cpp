/*
 * Checks the look of the application on real widgets: the width at which a window counts as
 * compact, the bundled fonts, and the colours widgets end up with when the theme changes. The
 * theme is application-wide state set by applyAppTheme, so it outlives the test that set it.
 * Colours are read from the palettes of polished widgets, which shows that a theme arrived and not
 * merely that it was requested.
 */
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;

TEST(ResponsiveContext, CompactBelow760LogicalPixelsOfWindowWidth)
{
    struct Case {
        int width;
        bool compact;
    };
    for (const Case c : {Case {759, true}, Case {760, false}, Case {320, true}, Case {1280, false}}) {
        SCOPED_TRACE(c.width);
        QWidget window;
        // The child is never given a size, so the answer can only come from its window: 759 is
        // compact, 760 no longer is.
        auto* child = new QWidget(&window);
        window.resize(c.width, 400);
        EXPECT_EQ(ResponsiveContext::isCompact(child), c.compact);
    }
}

TEST(AppTheme, BundledTypefacesAreRegisteredFromTheBinary)
{
    // Registration comes first, since the families below can only be resolved once the fonts are
    // known to Qt.
    registerAppFonts();
    EXPECT_EQ(interFamily(), "Inter");
    EXPECT_TRUE(monoFamily().contains("JetBrains Mono")) << monoFamily().toStdString();
    // The icons come from the bundled face even where the system has a font of the same name.
    EXPECT_EQ(QFontInfo(iconFont(20)).family(), iconFamily());
    // A family name alone does not prove that the icons are there, so two of them are looked up as
    // glyphs by code point.
    const QFontMetrics icons(iconFont(20));
    EXPECT_TRUE(icons.inFontUcs4(uint(AppIcon::cloudOff)));
    EXPECT_TRUE(icons.inFontUcs4(uint(AppIcon::language)));
    EXPECT_EQ(QFontInfo(MonoTextStyle::monoStrong(AppTheme::dark().text()).font()).family(), monoFamily());
}

TEST(AppTheme, ApplyingAThemeRestylesEveryOpenWindow)
{
    QWidget first;
    QWidget second;
    auto* muted = styledLabel("note", "bodySmall", "muted", &second);
    // Both windows are open before the first theme is applied, so the colours must reach existing
    // widgets and not just new ones.
    first.show();
    second.show();
    struct Case {
        Brightness brightness;
        QRgb surface;
        QRgb mutedText;
    };
    for (const Case c : {Case {Brightness::light, 0xF6F6F3, 0x5B6066}, Case {Brightness::dark, 0x1B1D20, 0xA3A6A8}}) {
        SCOPED_TRACE(toName(c.brightness).toStdString());
        applyAppTheme(c.brightness);
        // rgb() carries the alpha in its top byte: opaque 0xFFF6F6F3 becomes 0xF6F6F3 once masked.
        EXPECT_EQ(first.palette().color(QPalette::Window).rgb() & 0xFFFFFF, c.surface);
        EXPECT_EQ(second.palette().color(QPalette::Window).rgb() & 0xFFFFFF, c.surface);
        // Style rules take effect when a widget is polished; this forces it so that the palette
        // read next is current.
        muted->ensurePolished();
        EXPECT_EQ(muted->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, c.mutedText);
        EXPECT_EQ(appliedBrightness(), c.brightness);
    }
}

TEST(AppTheme, AForcedDarkSubtreeStaysDarkWhileTheApplicationThemeChanges)
{
    applyAppTheme(Brightness::dark);
    QWidget window;
    auto* frame = new QWidget(&window);
    auto* column = new QVBoxLayout(frame);
    auto* inside = new QLabel("text", frame);
    auto* input = new QLineEdit(frame);
    column->addWidget(inside);
    column->addWidget(input);
    auto* outside = new QLabel("text", &window);
    // Only the frame is forced; the label and the input inside it must take the dark theme from
    // their parent.
    forceBrightness(frame, Brightness::dark);
    window.show();
    // The subtree is made under one theme and must follow none of the changes that come after.
    struct Case {
        Brightness applied;
        QRgb outsideText;
    };
    // Dark comes first as a change to the same theme, then each theme follows the other. Under
    // dark, inside and outside share the text colour 0xEDEDEA, so it is the light steps that tell
    // them apart.
    for (const Case c : {Case {Brightness::dark, 0xEDEDEA}, Case {Brightness::light, 0x1E2124}, Case {Brightness::dark, 0xEDEDEA},
                         Case {Brightness::light, 0x1E2124}}) {
        SCOPED_TRACE(toName(c.applied).toStdString());
        applyAppTheme(c.applied);
        inside->ensurePolished();
        input->ensurePolished();
        EXPECT_EQ(AppTheme::of(outside).isDark(), c.applied == Brightness::dark);
        EXPECT_TRUE(AppTheme::of(inside).isDark());
        EXPECT_EQ(inside->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xEDEDEAu);
        EXPECT_EQ(input->palette().color(QPalette::Base).rgb() & 0xFFFFFF, 0x2C3034u);
        EXPECT_EQ(outside->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, c.outsideText);
    }
    // The last case leaves the light theme applied, which would otherwise carry over into whatever
    // runs next.
    applyAppTheme(Brightness::dark);
}
