/*
 * Ties widgets to a provider container found by walking up the parents, and rebuilds them when a
 * watched provider changes. Requests for a build are gathered into one per event loop turn, and
 * watches that a build no longer uses are dropped after it.
 */
#include "core/state/consumer_widget.h"

#include <QPointer>
#include <QShowEvent>
#include <QTimer>

namespace merivane {

namespace {
const char* const containerProperty = "merivaneProviderContainer";
}

void setProviderContainer(QWidget* widget, ProviderContainer* container)
{
    // Only the address is kept, so the container must outlive its use through the widget.
    widget->setProperty(containerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(container)));
}

ProviderContainer* providerContainerOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(containerProperty);
        if (v.isValid())
            return reinterpret_cast<ProviderContainer*>(v.value<quintptr>());
    }
    return nullptr;
}

ProviderContainer& WidgetRef::container() const
{
    ProviderContainer* container = providerContainerOf(&owner_);
    Q_ASSERT_X(container, "WidgetRef", "the widget has no provider container among its ancestors");
    return *container;
}

void WidgetRef::endBuild()
{
    // Dropped after the build, not before, so a provider watched again never loses its listener in
    // between.
    for (auto it = watches_.begin(); it != watches_.end();) {
        if (usedThisBuild_.count(it->first))
            ++it;
        else
            it = watches_.erase(it);
    }
}

ConsumerWidget::ConsumerWidget(QWidget* parent)
    : QWidget(parent)
    , ref_(*this)
{
}

ConsumerWidget::~ConsumerWidget() = default;

void ConsumerWidget::markNeedsBuild()
{
    if (buildScheduled_)
        return;
    buildScheduled_ = true;
    // With this widget as context the timer dies with it. If buildNow() ran first, the flag is
    // down and the timer does nothing.
    QTimer::singleShot(0, this, [this]() {
        if (buildScheduled_)
            buildNow();
    });
}

void ConsumerWidget::buildNow()
{
    // Lowered before build(), so a change made during the build can ask for another one.
    buildScheduled_ = false;
    built_ = true;
    ref_.beginBuild();
    build(ref_);
    ref_.endBuild();
}

void ConsumerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!built_)
        buildNow();
}

} // namespace merivane
