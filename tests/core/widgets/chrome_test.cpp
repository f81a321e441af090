/*
 * Real widgets are built, shown and resized here, then checked through their geometry, their named
 * children and their answers to simulated input. Most tests call drainEvents after a change,
 * because layouts settle and follow-up updates arrive through the event loop; positions read
 * earlier could be stale. Expected widths come from font metrics and size hints where text decides
 * the outcome, so that the cases hold with whatever font is installed. The application theme is
 * shared by all tests in the process, so the test that changes it sets it back to dark.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/brand.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/page_header.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/skeleton.h"
#include "support/test_support.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

TEST(PageHeader, StacksItsPartsBelow760OfItsOwnWidth)
{
    struct Case {
        int width;
        bool withActions;
        bool stacked;
        bool actionRow;
        bool actionGroup;
    };
    // 759 and 760 lie on either side of the limit, and 760 itself already counts as wide. The
    // action row and the action group exclude each other, and without actions neither exists.
    for (const Case c : {Case {759, true, true, true, false}, Case {760, true, false, false, true},
                         Case {759, false, true, false, false}, Case {760, false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.withActions ? " with actions" : " without actions"));
        QWidget window;
        window.resize(1400, 300); // the window is wide: only the header's own width counts
        QList<QWidget*> actions;
        if (c.withActions)
            actions = {new QPushButton("Export"), new QPushButton("New entry")};
        bool backPressed = false;
        // The header is a plain child of the window, not in a layout, so the width set below stays
        // as given.
        auto* header = new PageHeader("Ledger", "March 2026", [&] { backPressed = true; }, actions, &window);
        window.show();
        header->resize(c.width, 200);
        drainEvents();
        EXPECT_EQ(header->isStacked(), c.stacked);
        const auto* row = header->findChild<QScrollArea*>("actionRow");
        EXPECT_EQ(row != nullptr, c.actionRow);
        EXPECT_EQ(header->findChild<QWidget*>("actionGroup") != nullptr, c.actionGroup);
        // The back chip is clicked in all four cases, since both arrangements must keep it
        // working.
        QTest::mouseClick(header->findChild<BackChip*>("backChip"), Qt::LeftButton);
        EXPECT_TRUE(backPressed);
    }
}

TEST(PageHeader, ActionsThatCannotShareTheTitlesLineGoOnARowOfTheirOwn)
{
    QWidget window;
    window.resize(1400, 300);
    const QList<QWidget*> actions {new QPushButton("Importo listën"), new QPushButton("Regjistro zhvlerësimin e muajit nëntor 2026 për të gjitha asetet e regjistrit"),
                                   new QPushButton("Aset i ri")};
    auto* header = new PageHeader("Asetet afatgjata të kompanisë dhe zhvlerësimi i tyre linear çdo muaj", "Zhvlerësim linear", {}, actions, &window);
    window.show();
    // The width at which title and actions just fit is measured from the label's own font. The two
    // resizes below go 40 pixels over it and 60 under it, so the outcome does not hang on a pixel
    // or two.
    int needed = 12 + header->findChild<QLabel*>("pageTitle")->fontMetrics().horizontalAdvance("Asetet afatgjata të kompanisë dhe zhvlerësimi i tyre linear çdo muaj") + 16;
    for (QWidget* action : actions)
        needed += action->sizeHint().width();
    // Below 760 the header would stack anyway, and the last checks would pass without showing that
    // crowding was the cause.
    ASSERT_GT(needed - 60, 760) << "the case needs a wide header that is still crowded";
    header->resize(needed + 40, 200);
    drainEvents();
    EXPECT_FALSE(header->isStacked()) << "room for the title and the actions on one line";
    // The same header is narrowed by 100 pixels, so it has to change its arrangement on a resize
    // alone, after it was already shown side by side.
    header->resize(needed - 60, 200);
    drainEvents();
    EXPECT_TRUE(header->isStacked());
    EXPECT_NE(header->findChild<QScrollArea*>("actionRow"), nullptr);
}

// The bank page's "Add line" wrapped under its other two buttons at 1280: the long subtitle beside
// them took their room. The actions keep one line beside the title; the subtitle wraps.
TEST(PageHeader, ActionsBesideTheTitleKeepOneLineWhateverTheSubtitle)
{
    QWidget window;
    window.resize(1400, 300);
    const QList<QWidget*> actions {new QPushButton("Llogari e re bankare"), new QPushButton("Importo ekstraktin (CSV)"),
                                   new QPushButton("Shto rresht")};
    auto* header = new PageHeader("Banka & arka",
                                  "Rreshtat e ekstraktit, të lidhura me fatura ose llogari, dhe çdo lëvizje e arkës me "
                                  "referencën e saj, për çdo llogari bankare të kompanisë.",
                                  {}, actions, &window);
    window.show();
    header->resize(980, 200);
    drainEvents();
    // The comparison below is about the side-by-side arrangement; in a stacked header the buttons
    // would share a line for another reason.
    ASSERT_FALSE(header->isStacked());
    for (QWidget* action : actions) {
        // Equal y means that no button has wrapped. The width is checked as well, because
        // squeezing the buttons below their size hints would also keep them on one line.
        EXPECT_EQ(action->y(), actions.first()->y()) << action->property("text").toString().toStdString();
        EXPECT_GE(action->width(), action->sizeHint().width());
    }
}

// The header measured its actions once, when it arranged them: a button whose text was set later
// (its data arrived, the language changed) kept the width of its first text and showed cut.
TEST(PageHeader, MeasuresItsActionsAgainWhenTheirTextsGrowAfterBeingShown)
{
    struct Case {
        const char* name;
        int headerWidth;
        bool inHolder; // the button sits in a widget of the page's own, beside a hidden sibling shown later
        bool stacked;
    };
    const QString longer = QStringLiteral("Ruaj kompaninë bashkë me të dhënat fiskale, modulet, bankat dhe pamjen e dokumenteve të saj");
    // A width of 0 asks for one computed from the fonts further down. At 600 the header is stacked
    // from the start, so that case checks only that the row gives the button its new width.
    for (const Case c : {Case {"beside the title", 1500, false, false}, Case {"inside a holder", 1500, true, false},
                         Case {"no longer beside the title", 0, false, true}, Case {"on the stacked row", 600, false, true}}) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(1600, 300);
        auto* grows = new QPushButton("Ruaj");
        QPushButton* sibling = nullptr;
        QWidget* action = grows;
        if (c.inHolder) {
            // The header is given the holder and not the button, so the growth has to reach it
            // through the holder's own layout.
            action = new QWidget;
            sibling = new QPushButton("Fiskalizimi", action);
            auto* row = new QHBoxLayout(action);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(sibling);
            row->addWidget(grows);
            sibling->hide();
        }
        const QString title = QStringLiteral("Kompania e re e zyrës së kontabilitetit");
        auto* header = new PageHeader(title, {}, {}, {action}, &window);
        window.show();
        int width = c.headerWidth;
        if (width == 0) {
            // Just too narrow for the grown text beside the title.
            const QPushButton grown(longer);
            // This is 20 pixels less than the title, the 12 and the grown button need together:
            // wide enough for the short text, too narrow for the long one.
            width = header->findChild<QLabel*>("pageTitle")->fontMetrics().horizontalAdvance(title) + 12 + grown.sizeHint().width() - 20;
            ASSERT_GE(width, 760) << "the case needs a header that is not compact";
        }
        header->resize(width, 200);
        drainEvents();
        // The starting point has to be side by side, otherwise a stacked result at the end would
        // not prove that the longer text caused it.
        if (width >= 760) {
            ASSERT_FALSE(header->isStacked()) << "the short text fits beside the title";
        }
        // Nothing resizes the header from here on. The new text, and the sibling that appears,
        // must be enough to make it measure again.
        grows->setText(longer);
        if (sibling)
            sibling->show();
        drainEvents();
        EXPECT_EQ(header->isStacked(), c.stacked);
        // A button narrower than its size hint would show its text cut, whichever arrangement the
        // header chose.
        EXPECT_GE(grows->width(), grows->sizeHint().width());
        if (sibling) {
            EXPECT_GE(sibling->width(), sibling->sizeHint().width());
        }
    }
}

TEST(RaisedButton3D, WithoutAnActionOrWhileBusyIsDimmedAndIgnoresClicks)
{
    int presses = 0;
    const auto press = [&] { ++presses; };
    struct Case {
        const char* name;
        bool withAction;
        bool busy;
        int expectedPresses;
        double opacity;
    };
    // A missing action and a busy state are tested apart, since each must block the button alone:
    // the busy button does have an action, and that action must not run.
    for (const Case c : {Case {"active", true, false, 1, 1.0}, Case {"no action", false, false, 0, 0.55},
                         Case {"busy", true, true, 0, 0.55}}) {
        SCOPED_TRACE(c.name);
        presses = 0;
        RaisedButton3D button("Continue", c.withAction ? std::function<void()>(press) : std::function<void()>(),
                              RaisedButton3D::Options {AppIcon::check, c.busy, true, 54});
        button.resize(300, 54);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        // Mouse and keyboard reach a button by different paths, so both are tried: an active
        // button counts 2, a blocked one 0.
        EXPECT_EQ(presses, c.expectedPresses > 0 ? 2 : 0) << "a click and the space key";
        EXPECT_DOUBLE_EQ(button.fillOpacity(), c.opacity);
        auto* spinner = button.findChild<ButtonSpinner*>();
        // The spinner exists in every state and is only shown or hidden. The button has to be
        // shown first, because isVisible is false for a child of a hidden window.
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->isVisible(), c.busy) << "the spinner takes the icon's place while busy";
        EXPECT_EQ(button.text(), "Continue") << "the label stays";
    }
}

TEST(OnboardingFrame, KeepsItsDarkLookUnderTheLightTheme)
{
    applyAppTheme(Brightness::light);
    auto* body = new QPushButton("Sign in");
    OnboardingFrame frame(body, OnboardingFrame::Options {});
    frame.resize(900, 700);
    frame.show();
    drainEvents();
    // The theme is looked up from the body, not the frame, so this shows that the frame's dark
    // theme reaches the widgets placed inside it.
    EXPECT_TRUE(AppTheme::of(body).isDark());
    const QImage shot = frame.grab().toImage();
    // The pixel is 5 in from the left and bottom edges, in a corner away from the body. Lightness
    // runs from 0 to 255, so a light background would be far above 60.
    EXPECT_LT(QColor(shot.pixel(5, shot.height() - 5)).lightness(), 60) << "the page background is the dark colour";
    EXPECT_EQ(frame.findChild<BrandLockup*>()->productName(), "MERIVANE");
    // Only EXPECT checks stand above, so a failed one still lets this line run. An ASSERT would
    // return early and leave the light theme on for the tests that follow.
    applyAppTheme(Brightness::dark);
}

// The frame's insets and its brand follow the width it is given, narrow below 600: whether it is
// shown at that width or resized to it afterwards, and with one brand lockup at a time.
TEST(OnboardingFrame, IsNarrowBelow600WhetherShownOrResizedThere)
{
    struct Case {
        int width;
        bool narrow;
        int mark; // the side of the brand's mark: 0.95 of the lockup's 34 or 38
    };
    // The mark's side is rounded up: 0.95 * 34 = 32.3 gives 33, and 0.95 * 38 = 36.1 gives 37.
    const Case cases[] = {{400, true, 33}, {900, false, 37}};
    const auto check = [](const OnboardingFrame& frame, const Case& c) {
        EXPECT_EQ(frame.isNarrow(), c.narrow);
        const QList<BrandLockup*> lockups = frame.findChildren<BrandLockup*>();
        // A lockup left over from the earlier width would be counted here too. A failed ASSERT
        // leaves only this lambda, and the test goes on with its next step.
        ASSERT_EQ(lockups.size(), 1);
        ASSERT_NE(lockups.first()->findChild<BrandMark*>(), nullptr);
        EXPECT_EQ(lockups.first()->findChild<BrandMark*>()->width(), c.mark);
    };
    for (const Case& shown : cases) {
        // All four pairs are run, including a resize to the same width, so both directions across
        // the limit are covered as well as staying on one side.
        for (const Case& then : cases) {
            SCOPED_TRACE("shown at " + std::to_string(shown.width) + ", then " + std::to_string(then.width));
            OnboardingFrame frame(new QPushButton("Sign in"), OnboardingFrame::Options {});
            frame.resize(shown.width, 700);
            frame.show();
            drainEvents();
            check(frame, shown);
            frame.resize(then.width, 700);
            drainEvents();
            check(frame, then);
        }
    }
}

// The install page's footer stood fixed below a body taller than the window, against the body's
// cut edge, as if drawn over it. It goes at the body's end: out of view while the body runs on
// below the window, below the body's last line once scrolled there, at the foot of a short body.
TEST(OnboardingFrame, TheFooterFollowsTheEndOfTheBody)
{
    // With a window 700 high, the first body overflows it and the second leaves room to spare.
    for (const int bodyHeight : {1500, 200}) {
        SCOPED_TRACE(bodyHeight);
        auto* body = new QWidget;
        body->setMinimumHeight(bodyHeight);
        auto* footer = new QLabel(QStringLiteral("The same data on the web"));
        OnboardingFrame::Options options;
        options.footer = footer;
        options.centred = false;
        OnboardingFrame frame(body, options);
        frame.resize(1000, 700);
        frame.show();
        drainEvents();
        auto* scroll = frame.findChild<QScrollArea*>(QStringLiteral("onboardingScroll"));
        ASSERT_NE(scroll, nullptr);
        // Body and footer may have different parents, so their own y() values cannot be compared.
        // Both are mapped to the frame, and the lambda measures anew on each call because
        // scrolling moves them.
        const auto top = [&frame](const QWidget* w) { return w->mapTo(&frame, QPoint(0, 0)).y(); };
        const int viewportBottom = top(scroll->viewport()) + scroll->viewport()->height();
        if (bodyHeight > 700) {
            EXPECT_GE(top(footer), viewportBottom) << "the footer waits below the body, out of view";
            // The footer must be part of the scrolled content: going to the very end has to bring
            // it into view, below the body and not over it.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            drainEvents();
            EXPECT_GE(top(footer), top(body) + body->height()) << "scrolled to the end, it lies below the body";
            EXPECT_LE(top(footer) + footer->height(), viewportBottom) << "and in view";
        } else {
            EXPECT_GE(top(footer), top(body) + body->height());
            // Being below the body is not enough for a short one, since a footer directly under
            // its 200 pixels would pass that too. Its top must lie within 80 pixels of the
            // viewport's bottom.
            EXPECT_GT(top(footer), viewportBottom - 80) << "a short body leaves it at the window's foot";
        }
    }
}

TEST(BrandMark, ScalesByTheShorterSideOfItsArea)
{
    QImage image(300, 100, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Starting from full transparency lets the last check
    // read alpha 0 as "nothing was painted here".
    image.fill(Qt::transparent);
    QPainter painter(&image);
    BrandMark::paint(painter, QRectF(0, 0, 300, 100));
    // Painting has to be finished before the pixels are read.
    painter.end();
    const QRgb gold = BrandColors::gold;
    // The shorter side is 100, so the scale is 100 / 100 = 1. Scaled by the width it would be 3,
    // and the mast would span 90 to 114, far from x = 34. The point is well inside the shape, so
    // edge smoothing cannot alter the colour.
    EXPECT_EQ(image.pixel(34, 30), gold) << "inside the mast (30..38, 6..66) at one pixel per unit";
    EXPECT_EQ(image.pixel(80, 60), gold) << "inside the lower sail";
    EXPECT_EQ(qAlpha(image.pixel(150, 50)), 0) << "nothing beyond 100 units: the shorter side sets the scale";
}

TEST(SkeletonPage, WithoutCardsGoesFromTheTitlesStraightToTheList)
{
    SkeletonPage none(0);
    SkeletonPage three(3);
    // With no cards the container itself is missing, not merely empty, so it leaves no gap between
    // the titles and the list.
    EXPECT_EQ(none.findChild<QWidget*>("skeletonCards"), nullptr);
    ASSERT_NE(three.findChild<QWidget*>("skeletonCards"), nullptr);
    EXPECT_EQ(three.findChild<QWidget*>("skeletonCards")->findChildren<SkeletonCard*>().size(), 3);
    // The list keeps its six rows even when there are no cards.
    EXPECT_EQ(none.findChildren<QWidget*>("skeletonRow").size(), 6);
    none.show();
    EXPECT_TRUE(none.findChild<Skeleton*>()->isShimmering());
    none.hide();
    EXPECT_FALSE(none.findChild<Skeleton*>()->isShimmering()) << "the animation runs only while shown";
}

TEST(LanguageMenu, ChoosingALanguageSetsTheLocaleAndTheButtonFollows)
{
    // The order of these locals matters: they are destroyed in reverse, so the menu goes before
    // the container it uses, and the container before the store behind it.
    merivane::testing::TemporaryPreferences preferences;
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(preferences.store())});
    LanguageMenu menu;
    // The container is attached before the menu is shown, so the first label already comes from
    // this test's preferences. They hold no locale yet, and Albanian is what results.
    setProviderContainer(&menu, &container);
    menu.show();
    EXPECT_EQ(menu.button()->text(), "SQ");
    EXPECT_EQ(menu.button()->toolTip(), "Shqip");
    QStringList names;
    for (QAction* action : menu.menu()->actions())
        names << action->text();
    EXPECT_EQ(names, QStringList({"Shqip", "English", "Srpski"}));

    // The action is triggered directly, without opening the popup, which would need simulated
    // input to close again.
    menu.menu()->findChild<QAction*>("language:en")->trigger();
    drainEvents();
    // One choice has to reach four places: the controller's state, the button's text and tooltip,
    // the check mark in the menu, and the stored preference.
    EXPECT_EQ(container.read(localeControllerProvider), "en");
    EXPECT_EQ(menu.button()->text(), "EN");
    EXPECT_EQ(menu.button()->toolTip(), "English");
    EXPECT_TRUE(menu.menu()->findChild<QAction*>("language:en")->isChecked());
    QStringList namesAfter;
    for (QAction* action : menu.menu()->actions())
        namesAfter << action->text();
    EXPECT_EQ(namesAfter, names) << "each language keeps its own name whatever the current language";
    // A missing entry reads as an empty text here, so a choice that was never stored fails the
    // comparison.
    EXPECT_EQ(preferences.store()->text(PreferenceKeys::locale).value_or(""), "en") << "the choice survives a restart";
}
