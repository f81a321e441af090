#include "core/widgets/menu_placement.h"

#include "support/test_support.h"

#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;

// A menu opened from a button at the window's right edge hung past the window; one opened from the
// left keeps its place, and one wider than the window starts at the window's left edge.
TEST(MenuPlacement, AMenuOpenedNearTheRightEdgeEndsAtTheWindowsEdge)
{
    struct Case {
        const char* name;
        int buttonX;
        int menuWidth;
        int expectedLeft; // relative to the window; -1: where the button is
    };
    for (const Case& c : {Case {"from the right edge", 370, 200, 200}, Case {"from the left", 10, 200, -1},
                          Case {"wider than the window", 370, 500, 0}}) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(20, 20, 400, 300);
        keepMenusInside(&window);
        auto* button = new QToolButton(&window);
        button->setGeometry(c.buttonX, 10, 30, 30);
        auto* menu = new QMenu(button);
        menu->addAction(QStringLiteral("Cilësimet"));
        menu->setFixedWidth(c.menuWidth);
        window.show();
        merivane::testing::drainEvents();
        menu->popup(button->mapToGlobal(QPoint(0, 30)));
        merivane::testing::drainEvents();
        const int left = menu->geometry().left() - window.mapToGlobal(QPoint(0, 0)).x();
        EXPECT_EQ(left, c.expectedLeft < 0 ? c.buttonX : c.expectedLeft);
        menu->hide();
    }
}
