#pragma once
// The provider container: owns the state of every provider, tracks who watches whom, recomputes
// dependants when what they watch changes, and disposes providers that nobody uses any more.
// Typed provider kinds are in providers.h; this header is the untyped machinery they share.
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace merivane {

class ProviderContainer;
class ProviderElement;
class Ref;

using BuildFn = std::function<void(ProviderElement&, Ref&)>;
using DifferFn = std::function<bool(const std::shared_ptr<void>&, const std::shared_ptr<void>&)>;

// What a provider is: its name, whether it lives for the whole run, how its state is built.
struct ProviderDef {
    QString name;
    bool keepAlive = false;
    BuildFn build;
    DifferFn differ; // whether two states differ; null: always
};

// Replaces the build of one provider inside one container.
struct Override {
    std::shared_ptr<ProviderDef> target;
    BuildFn build;
};

// Told about providers that fail.
class ProviderObserver {
public:
    virtual ~ProviderObserver() = default;
    virtual void providerDidFail(const QString& providerName, std::exception_ptr error) = 0;
};

// The live state of one provider inside one container.
class ProviderElement : public std::enable_shared_from_this<ProviderElement> {
public:
    ProviderContainer* container = nullptr;
    std::shared_ptr<ProviderDef> def;
    BuildFn build;
    std::shared_ptr<void> state; // typed by the provider kind
    std::exception_ptr error;    // a failed build of a plain provider
    std::shared_ptr<void> notifier;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool dirty = true;
    bool building = false;
    bool everBuilt = false;
    bool keptAlive = false; // asked by its own body to stay until its next rebuild
    int pins = 0;           // running actions and keep-alive links
    unsigned long long generation = 0;
    std::set<ProviderElement*> dependencies;
    std::set<ProviderElement*> dependents;
    std::map<unsigned long long, std::function<void()>> listeners;
    std::vector<std::function<void()>> disposers;

    bool isUsed() const
    {
        return def->keepAlive || keptAlive || pins > 0 || !listeners.empty() || !dependents.empty();
    }
    std::weak_ptr<ProviderElement> weak() { return weak_from_this(); }
    const QString& name() const { return def->name; }
};

// Removes its listener when destroyed.
class ProviderSubscription {
public:
    ProviderSubscription() = default;
    ProviderSubscription(ProviderContainer* container, std::weak_ptr<ProviderElement> element, unsigned long long id,
                         std::shared_ptr<bool> containerAlive);
    ProviderSubscription(ProviderSubscription&& other) noexcept { *this = std::move(other); }
    ProviderSubscription& operator=(ProviderSubscription&& other) noexcept;
    ProviderSubscription(const ProviderSubscription&) = delete;
    ProviderSubscription& operator=(const ProviderSubscription&) = delete;
    ~ProviderSubscription() { close(); }
    void close();

private:
    ProviderContainer* container_ = nullptr;
    std::weak_ptr<ProviderElement> element_;
    unsigned long long id_ = 0;
    std::shared_ptr<bool> containerAlive_;
};

// Holds a provider alive (and its running action mounted) until closed or destroyed.
class KeepAliveLink {
public:
    KeepAliveLink() = default;
    explicit KeepAliveLink(std::weak_ptr<ProviderElement> element);
    KeepAliveLink(KeepAliveLink&& other) noexcept { *this = std::move(other); }
    KeepAliveLink& operator=(KeepAliveLink&& other) noexcept;
    KeepAliveLink(const KeepAliveLink&) = delete;
    KeepAliveLink& operator=(const KeepAliveLink&) = delete;
    ~KeepAliveLink() { close(); }
    void close();

private:
    std::weak_ptr<ProviderElement> element_;
};

class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {},
                               std::vector<std::shared_ptr<ProviderObserver>> observers = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // Typed access (defined in providers.h).
    template <class P>
    typename P::Value read(const P& provider);
    template <class P>
    ProviderSubscription listen(const P& provider, std::function<void(const typename P::Value&)> onChange,
                                bool fireImmediately = false);
    template <class P>
    typename P::NotifierType& notifier(const P& provider);
    template <class P>
    void invalidate(const P& provider)
    {
        if (auto it = elements_.find(provider.def().get()); it != elements_.end())
            invalidate(*it->second);
    }

    // Untyped operations that the typed providers and Ref build on.
    std::shared_ptr<ProviderElement> elementFor(const std::shared_ptr<ProviderDef>& def);
    // Brings an element up to date: first what it depends on, then itself if that changed.
    void ensureFresh(ProviderElement& element);
    // Records that `dependent` watches `target`.
    void addDependency(ProviderElement& dependent, ProviderElement& target);
    // Replaces an element's state; when it differs, dependants are invalidated and listeners called.
    // A failure passed along is reported to the observers.
    void setState(ProviderElement& element, std::shared_ptr<void> state, std::exception_ptr failure = nullptr);
    void invalidate(ProviderElement& element);
    unsigned long long addListener(ProviderElement& element, std::function<void()> listener);
    void removeListener(ProviderElement& element, unsigned long long id);
    void reportFailure(ProviderElement& element, std::exception_ptr error);
    void scheduleDisposalCheck(ProviderElement& element);

    // Whether the container holds a live state for this provider (for tests and diagnostics).
    bool isAlive(const std::shared_ptr<ProviderDef>& def) const { return elements_.count(def.get()) > 0; }
    // Runs pending recomputations and disposals now instead of on the next turn of the event loop.
    void flush();

private:
    void rebuild(ProviderElement& element);
    void runDisposers(ProviderElement& element);
    void detachDependencies(ProviderElement& element);
    void dispose(ProviderElement& element);
    void scheduleFlush();
    void notifyListeners(ProviderElement& element);

    std::unordered_map<const ProviderDef*, BuildFn> overrides_;
    std::vector<std::shared_ptr<ProviderObserver>> observers_;
    std::unordered_map<const ProviderDef*, std::shared_ptr<ProviderElement>> elements_;
    std::vector<std::weak_ptr<ProviderElement>> pendingRebuild_;
    std::vector<std::weak_ptr<ProviderElement>> pendingDisposal_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool flushScheduled_ = false;
    bool anyDirty_ = false;
    unsigned long long nextListenerId_ = 1;
};

} // namespace merivane
