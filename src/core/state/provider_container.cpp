/*
 * Keeps one element per provider definition and the graph of who depends on whom, building each
 * element when it is needed. A change marks direct dependents dirty and queues them; flush(),
 * posted to the event loop, rebuilds the used ones and then disposes of elements nobody uses.
 * Reads need not wait for it, as ensureFresh() brings an element up to date on the spot. Shared
 * alive flags let subscriptions and posted work notice that the container or an element is gone.
 */
#include "core/state/provider_container.h"

#include "core/async/event_loop.h"
#include "core/state/providers.h"

#include <mutex>
#include <stdexcept>

namespace merivane {

void ProviderBase::make() const
{
    // One lock for all providers: a definition is made once per provider and run.
    static std::mutex making;
    const std::lock_guard lock(making);
    // Another thread may have made it while this one waited. The lock already gives the ordering,
    // so a relaxed load is enough.
    if (made_.load(std::memory_order_relaxed))
        return;
    // Runs under a lock that is not recursive, so a maker must not lead to make() being called
    // again.
    def_ = maker_(*this);
    if (keepAlive_)
        def_->keepAlive = true;
    // Set last and with release order, so a thread that sees it with an acquire load also sees the
    // finished definition.
    made_.store(true, std::memory_order_release);
}

ProviderSubscription::ProviderSubscription(ProviderContainer* container, std::weak_ptr<ProviderElement> element,
                                           unsigned long long id, std::shared_ptr<bool> containerAlive)
    : container_(container)
    , element_(std::move(element))
    , id_(id)
    , containerAlive_(std::move(containerAlive))
{
}

ProviderSubscription& ProviderSubscription::operator=(ProviderSubscription&& other) noexcept
{
    if (this != &other) {
        // Gives up the subscription held so far; without the self check above, a self-move would
        // close the very one it should keep.
        close();
        container_ = other.container_;
        element_ = std::move(other.element_);
        id_ = other.id_;
        containerAlive_ = std::move(other.containerAlive_);
        other.container_ = nullptr;
    }
    return *this;
}

void ProviderSubscription::close()
{
    // container_ is a plain pointer, so the shared flag is asked before it is used. A second
    // close() finds null and does nothing.
    if (container_ && containerAlive_ && *containerAlive_) {
        if (auto element = element_.lock())
            container_->removeListener(*element, id_);
    }
    container_ = nullptr;
    element_.reset();
}

KeepAliveLink::KeepAliveLink(std::weak_ptr<ProviderElement> element)
    : element_(std::move(element))
{
    // The link counts as a pin but owns nothing; an element that is already gone is left alone.
    if (auto e = element_.lock())
        ++e->pins;
}

KeepAliveLink& KeepAliveLink::operator=(KeepAliveLink&& other) noexcept
{
    if (this != &other) {
        close();
        element_ = std::move(other.element_);
    }
    return *this;
}

void KeepAliveLink::close()
{
    if (auto e = element_.lock()) {
        --e->pins;
        // The pin may have been the last use. An element that was disposed of, or whose container
        // is gone, needs no check.
        if (*e->alive && e->container)
            e->container->scheduleDisposalCheck(*e);
    }
    element_.reset();
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides,
                                     std::vector<std::shared_ptr<ProviderObserver>> observers)
    : observers_(std::move(observers))
{
    for (auto& o : overrides)
        overrides_[o.target.get()] = std::move(o.build);
}

ProviderContainer::~ProviderContainer()
{
    *alive_ = false;
    // All disposers run in the first loop, while the links between elements still stand; the
    // second loop then cuts them. The container pointer is cleared because someone may still hold
    // an element.
    auto elements = std::move(elements_);
    elements_.clear();
    for (auto& [def, element] : elements) {
        *element->alive = false;
        runDisposers(*element);
    }
    for (auto& [def, element] : elements) {
        element->dependencies.clear();
        element->dependents.clear();
        element->listeners.clear();
        element->container = nullptr;
    }
}

std::shared_ptr<ProviderElement> ProviderContainer::elementFor(const std::shared_ptr<ProviderDef>& def)
{
    if (auto it = elements_.find(def.get()); it != elements_.end())
        return it->second;
    auto element = std::make_shared<ProviderElement>();
    element->container = this;
    element->def = def;
    auto o = overrides_.find(def.get());
    // An override replaces only how the element is built; the definition stays its key and still
    // supplies differ. Nothing is built yet.
    element->build = o != overrides_.end() ? o->second : def->build;
    elements_.emplace(def.get(), element);
    return element;
}

// invalidate() reaches direct dependents only. If C watches B and B watches A, a change of A marks
// B but not C; refreshing C first refreshes B, and C is rebuilt only if B came out different.
void ProviderContainer::ensureFresh(ProviderElement& element)
{
    // When A's build leads back to A through B, A is still building here. Without this check the
    // two would recurse without end.
    if (element.building)
        throw std::logic_error("Circular dependency: " + element.name().toStdString() + " depends on itself");
    if (!element.dirty && anyDirty_) {
        // What this element watches may have changed since it was built; refreshing a changed
        // dependency invalidates this element, which is then rebuilt below.
        const auto dependencies = element.dependencies;
        for (ProviderElement* dependency : dependencies)
            ensureFresh(*dependency);
    }
    if (element.dirty)
        rebuild(element);
}

void ProviderContainer::addDependency(ProviderElement& dependent, ProviderElement& target)
{
    // Both directions are recorded, since rebuilding walks to the dependencies and a change walks
    // to the dependents.
    dependent.dependencies.insert(&target);
    target.dependents.insert(&dependent);
}

void ProviderContainer::rebuild(ProviderElement& element)
{
    // Dependencies are dropped so that the build records just those it uses now. Their disposal
    // check is deferred, so one that is watched again survives. After invalidate() the disposers
    // have already run and the list is empty.
    runDisposers(element);
    detachDependencies(element);
    ++element.generation;
    element.keptAlive = false;
    element.building = true;
    auto previousState = element.state;
    const auto previousError = element.error;
    element.error = nullptr;
    Ref ref(*this, element.weak());
    try {
        element.build(element, ref);
    } catch (...) {
        // A failed build does not throw out of here; the error is kept on the element.
        element.error = std::current_exception();
    }
    element.building = false;
    element.dirty = false;
    const bool first = !element.everBuilt;
    element.everBuilt = true;
    if (element.error)
        reportFailure(element, element.error);
    if (first)
        return;
    // An error before or after counts as a change, as does a definition with no way to compare.
    // Two failures in a row therefore notify twice.
    const bool changed = element.error || previousError || !element.def->differ
        || element.def->differ(previousState, element.state);
    if (changed) {
        const auto dependents = element.dependents;
        for (ProviderElement* dependent : dependents)
            invalidate(*dependent);
        notifyListeners(element);
    }
}

void ProviderContainer::setState(ProviderElement& element, std::shared_ptr<void> state, std::exception_ptr failure)
{
    auto previous = std::move(element.state);
    element.state = std::move(state);
    if (failure)
        reportFailure(element, failure);
    // While building, the state is only stored; rebuild() compares it with the one from before and
    // notifies once.
    if (element.building || !element.everBuilt)
        return;
    if (element.def->differ && !element.def->differ(previous, element.state))
        return;
    const auto dependents = element.dependents;
    for (ProviderElement* dependent : dependents)
        invalidate(*dependent);
    notifyListeners(element);
}

void ProviderContainer::invalidate(ProviderElement& element)
{
    if (element.dirty)
        return;
    element.dirty = true;
    anyDirty_ = true;
    // Run at once, not at the rebuild, so what the outdated build set up is released even if the
    // rebuild comes later.
    runDisposers(element);
    pendingRebuild_.push_back(element.weak());
    scheduleFlush();
}

unsigned long long ProviderContainer::addListener(ProviderElement& element, std::function<void()> listener)
{
    const auto id = nextListenerId_++;
    element.listeners.emplace(id, std::move(listener));
    return id;
}

void ProviderContainer::removeListener(ProviderElement& element, unsigned long long id)
{
    element.listeners.erase(id);
    scheduleDisposalCheck(element);
}

void ProviderContainer::reportFailure(ProviderElement& element, std::exception_ptr error)
{
    for (const auto& observer : observers_)
        observer->providerDidFail(element.name(), error);
}

void ProviderContainer::scheduleDisposalCheck(ProviderElement& element)
{
    // An early way out only; flush() asks again, as the element may be in use by then.
    if (element.isUsed())
        return;
    pendingDisposal_.push_back(element.weak());
    scheduleFlush();
}

void ProviderContainer::flush()
{
    // Lowered first, so work queued from here on can post a flush of its own.
    flushScheduled_ = false;
    while (!pendingRebuild_.empty()) {
        // Taken out as a batch because a rebuild can invalidate more elements; the loop goes on
        // until none are queued.
        auto batch = std::move(pendingRebuild_);
        pendingRebuild_.clear();
        for (const auto& weak : batch) {
            auto element = weak.lock();
            if (element && *element->alive && element->dirty && element->isUsed())
                ensureFresh(*element);
        }
    }
    anyDirty_ = false;
    // Comes after the rebuilds, which may have taken up an element queued here. Disposing of one
    // queues its dependencies, so an unused chain goes in a single flush.
    while (!pendingDisposal_.empty()) {
        auto batch = std::move(pendingDisposal_);
        pendingDisposal_.clear();
        for (const auto& weak : batch) {
            auto element = weak.lock();
            if (element && *element->alive && !element->isUsed())
                dispose(*element);
        }
    }
}

void ProviderContainer::runDisposers(ProviderElement& element)
{
    // Moved out first, so each disposer runs once even if one of them leads back here.
    auto disposers = std::move(element.disposers);
    element.disposers.clear();
    for (auto& disposer : disposers)
        disposer();
}

void ProviderContainer::detachDependencies(ProviderElement& element)
{
    const auto dependencies = std::move(element.dependencies);
    element.dependencies.clear();
    for (ProviderElement* dependency : dependencies) {
        dependency->dependents.erase(&element);
        scheduleDisposalCheck(*dependency);
    }
}

void ProviderContainer::dispose(ProviderElement& element)
{
    // Holds the element until the end, as the map may own the last other reference.
    auto keep = elements_.at(element.def.get());
    *element.alive = false;
    runDisposers(element);
    detachDependencies(element);
    elements_.erase(element.def.get());
}

void ProviderContainer::scheduleFlush()
{
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    // The posted call may run after the container is destroyed, so it checks the flag before
    // touching it.
    std::weak_ptr<bool> alive = alive_;
    postToEventLoop([this, alive]() {
        if (auto a = alive.lock(); a && *a)
            flush();
    });
}

void ProviderContainer::notifyListeners(ProviderElement& element)
{
    // A copy, since a listener may add or remove others. One removed meanwhile is skipped, one
    // added waits for the next change, and the flag is held apart because a listener may end the
    // element itself.
    const auto listeners = element.listeners;
    auto alive = element.alive;
    for (const auto& [id, listener] : listeners) {
        if (!*alive)
            return;
        if (element.listeners.count(id))
            listener();
    }
}

} // namespace merivane
