/*
 * Checks when a widget that reads providers in build() is built and rebuilt. The widget finds its
 * container on itself or on a window above it, and gets its first build when shown or through
 * buildNow(). A change to a provider it watched asks for a rebuild, which runs when events are
 * handled, or earlier if buildNow() is called.
 */
#include "core/state/consumer_widget.h"
#include "support/test_support.h"

#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {
class Name : public Notifier<QString> {
public:
    QString build() override { return QStringLiteral("first"); }
    void set(const QString& v) { setState(v); }
};
const NotifierProvider<Name> nameProvider("nameProvider");

// Counts its builds, so that a test can tell one rebuild from two that end with the same text.
class NameLabel : public ConsumerWidget {
public:
    NameLabel()
    {
        // The label is made once here and build() just changes its text, so building again adds no
        // widgets.
        label = new QLabel(this);
        new QVBoxLayout(this);
        layout()->addWidget(label);
    }
    int builds = 0;
    QLabel* label;

protected:
    void build(WidgetRef& ref) override
    {
        ++builds;
        label->setText(ref.watch(nameProvider));
    }
};
} // namespace

TEST(ConsumerWidget, NotifierSetReachesAWatchingWidgetWithOneRebuildPerTurn)
{
    ProviderContainer container;
    NameLabel widget;
    setProviderContainer(&widget, &container);
    widget.show();
    EXPECT_EQ(widget.label->text(), "first");
    EXPECT_EQ(widget.builds, 1);

    // The widget does not build for second: both changes come before events are handled, the
    // single rebuild reads third, and builds goes from 1 to 2.
    container.notifier(nameProvider).set("second");
    container.notifier(nameProvider).set("third");
    drainEvents();
    EXPECT_EQ(widget.label->text(), "third");
    EXPECT_EQ(widget.builds, 2) << "two changes in one turn rebuild once";
}

TEST(ConsumerWidget, ChildFindsTheContainerOfItsWindow)
{
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    auto* child = new NameLabel();
    auto* layout = new QVBoxLayout(&window);
    // Adding the child to the window's layout also makes the window its parent, which gives the
    // lookup a way up to the container and the child an owner.
    layout->addWidget(child);
    window.show();
    EXPECT_EQ(providerContainerOf(child), &container);
    EXPECT_EQ(child->label->text(), "first");
}

TEST(ConsumerWidget, NeedsABuildUntilItsFirstAndWhileARebuildIsAskedFor)
{
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    auto* child = new NameLabel();
    // The window is not shown, so the child stays unbuilt until buildNow() is called.
    child->setParent(&window);
    EXPECT_TRUE(child->needsBuild()) << "never built";

    child->buildNow();
    EXPECT_FALSE(child->needsBuild());
    EXPECT_EQ(child->builds, 1);

    container.notifier(nameProvider).set("second");
    EXPECT_TRUE(child->needsBuild()) << "a change it watches asks for a rebuild";
    child->buildNow();
    EXPECT_FALSE(child->needsBuild());
    // Handling events now must find no rebuild left to do, or builds would reach 3.
    drainEvents();
    EXPECT_EQ(child->builds, 2) << "the rebuild asked for was run once, early";
    EXPECT_EQ(child->label->text(), "second");
}
