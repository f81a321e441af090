// Rows that keep to one line in a narrow window: chips and tabs that do not fit wait in a menu.
#include "core/widgets/controls.h"
#include "core/widgets/tab_overflow.h"
#include "support/test_support.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// The menu opened from a row's "more" button, if one is open.
QMenu* openMenu(const char* name)
{
    // Menus are windows of their own, so they are found among the top-level widgets and not below
    // the row. The visibility check skips a closed menu of the same name left from an earlier
    // case.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible() && menu->objectName() == QLatin1String(name))
            return menu;
    return nullptr;
}

QStringList textsOf(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// `row` alone in a window of the given width.
struct Holder {
    // Adding the row to the layout makes it a child of this window, which then deletes it.
    // Whatever the row's callbacks capture must therefore be declared before the Holder, so that
    // it outlives the row.
    QWidget window;
    explicit Holder(QWidget* row)
    {
        auto* layout = new QHBoxLayout(&window);
        // Without margins the row is as wide as the window, so the widths the tests ask for are
        // the widths the row has to fit.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row);
        window.show();
    }
    // Runs the pending events after resizing, so the row has folded or unfolded before the caller
    // looks at it. The height leaves space for chips to wrap, which would show as a different y.
    void setWidth(int width)
    {
        window.resize(width, 120);
        drainEvents();
    }
};

// The order matters, as folded entries are expected in the menu in this order. The labels are all
// different, so a label leads back to a single value.
const QList<ChipOption> options {{"all", "All"}, {"local", "Local sale"}, {"export", "Export sale"}, {"services", "Sale of services"},
                                 {"credit", "Credit note"}, {"summary", "Summary invoice"}};

} // namespace

TEST(FilterChips, FoldedChipsKeepOneLineAndWaitInTheMenu)
{
    QStringList calls;
    auto* chips = new FilterChips(options, "all", [&](const QString& value) { calls << value; });
    chips->foldInto("More");
    Holder holder(chips);
    // Each chip below adds its width and a gap of 8 px, but there is one gap fewer than chips.
    // Starting at -8 takes the extra one off: six chips give 6 * 8 - 8 = 40 px for five gaps.
    int all = -8;
    for (const ChipOption& option : options)
        all += chips->chipFor(option.value)->sizeHint().width() + 8;

    struct Case {
        int width;
        QString selected;
    };
    // The widths run from ample room through one pixel short to half. Selecting "summary", the
    // last option, at half width checks that a chip which would fold by its position stays on the
    // line. Asking for 0 px leaves the window at the smallest size its layout allows.
    for (const Case& c : {Case {all + 40, "all"}, Case {all - 1, "all"}, Case {all / 2, "all"}, Case {all / 2, "summary"}, Case {0, "export"}}) {
        SCOPED_TRACE(QStringLiteral("%1 px, %2 selected").arg(c.width).arg(c.selected).toStdString());
        chips->setSelected(c.selected);
        holder.setWidth(c.width);
        QStringList folded;
        int line = -1;
        for (const ChipOption& option : options) {
            QPushButton* chip = chips->chipFor(option.value);
            if (chip->isHidden()) {
                folded << option.label;
                continue;
            }
            // The first chip shown sets the line that the other chips and the "more" chip are
            // compared with.
            if (line < 0)
                line = chip->y();
            EXPECT_EQ(chip->y(), line) << "every chip shown is on the first line";
            EXPECT_LE(chip->geometry().right(), chips->width()) << qPrintable(option.label);
        }
        EXPECT_FALSE(chips->chipFor(c.selected)->isHidden()) << "the selected chip stays on the line";
        EXPECT_EQ(chips->moreChip()->isHidden(), folded.isEmpty());
        if (c.width >= all) {
            EXPECT_TRUE(folded.isEmpty());
        }
        if (folded.isEmpty())
            continue;
        EXPECT_EQ(chips->moreChip()->y(), line);
        EXPECT_LE(chips->moreChip()->geometry().right(), chips->width());
        chips->moreChip()->click();
        drainEvents();
        QMenu* menu = openMenu("foldedChips");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(textsOf(menu), folded) << "the menu holds the folded chips in their order";
        // Triggering the action directly does not close the menu as a mouse click would, so it is
        // closed by hand. The texts are compared before this, because a new selection may fold
        // other chips.
        menu->actions().last()->trigger();
        menu->close();
        drainEvents();
        ASSERT_FALSE(calls.isEmpty());
        // The menu shows labels while the callback reports values, so the last folded label is
        // turned back into its value: "Summary invoice" must be reported as "summary". Taking the
        // entry out keeps the next case from passing on an old call.
        EXPECT_EQ(calls.takeLast(), [&] {
            for (const ChipOption& option : options)
                if (option.label == folded.last())
                    return option.value;
            return QString();
        }());
    }
}

TEST(TabOverflowRow, TabsThatDoNotFitWaitInTheMenuAndTheCurrentOneStaysOnTheBar)
{
    auto* row = new TabOverflowRow;
    row->setMoreLabel("More");
    QTabBar* bar = row->tabBar();
    // Tabs keep their own width instead of stretching over the bar, so comparing the bar with its
    // size hint tells whether they are whole.
    bar->setExpanding(false);
    for (const ChipOption& option : options)
        bar->addTab(option.label);
    QList<int> changes;
    // Connected after the tabs are added, since the first tab added to a bar becomes current and
    // would be recorded as a change.
    QObject::connect(bar, &QTabBar::currentChanged, [&](int index) { changes << index; });
    Holder holder(row);
    const int all = row->sizeHint().width();

    const auto shownTabs = [&] {
        QStringList shown;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i))
                shown << bar->tabText(i);
        return shown;
    };
    // Wide: every tab on the bar, no menu.
    holder.setWidth(all + 40);
    EXPECT_EQ(shownTabs().size(), options.size());
    EXPECT_TRUE(row->moreButton()->isHidden());

    // Narrow: a few tabs whole on the bar, then the button.
    holder.setWidth(all / 2);
    const QStringList shown = shownTabs();
    ASSERT_LT(shown.size(), options.size());
    ASSERT_GE(shown.size(), 1);
    EXPECT_FALSE(row->moreButton()->isHidden());
    EXPECT_GE(bar->width(), bar->sizeHint().width()) << "the tabs on the bar are whole, none scrolls";
    EXPECT_LE(row->moreButton()->geometry().right(), row->width());

    // The last folded tab, chosen from the menu, becomes current and comes onto the bar.
    row->moreButton()->click();
    drainEvents();
    QMenu* menu = openMenu("foldedTabs");
    ASSERT_NE(menu, nullptr);
    // The tabs on the bar and the entries in the menu add up to all six, so none is lost or listed
    // twice.
    EXPECT_EQ(textsOf(menu).size() + shown.size(), options.size());
    menu->actions().last()->trigger();
    menu->close();
    drainEvents();
    // Exactly one change, to index 5. Hiding the current tab of a QTabBar makes it choose another,
    // so a row that folded the current tab along the way would leave further entries here.
    EXPECT_EQ(changes, QList<int>({int(options.size()) - 1}));
    EXPECT_EQ(bar->currentIndex(), options.size() - 1);
    EXPECT_TRUE(bar->isTabVisible(bar->currentIndex()));
    EXPECT_GE(bar->width(), bar->sizeHint().width());

    // A tab added while narrow waits in the menu; widening brings everything back.
    bar->addTab("My statement");
    drainEvents();
    EXPECT_FALSE(bar->isTabVisible(bar->count() - 1));
    // The size hint is read again because the seventh tab needs more than the width measured at
    // the start. It has to count the folded tabs too, or the window would stay too narrow to bring
    // them back.
    holder.setWidth(row->sizeHint().width() + 40);
    EXPECT_EQ(shownTabs().size(), bar->count());
    EXPECT_TRUE(row->moreButton()->isHidden());
}
