#pragma once
// ConsumerWidget: a widget whose build() watches providers; when any of them changes, build() runs
// again, once, on the next turn of the event loop. The widget finds its container through its
// ancestors: the window (or a test) attaches one with setProviderContainer.
#include "core/state/providers.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <set>

namespace merivane {

class ConsumerWidget;

void setProviderContainer(QWidget* widget, ProviderContainer* container);
// The container attached to the widget or its nearest ancestor that has one.
ProviderContainer* providerContainerOf(const QWidget* widget);

class WidgetRef {
public:
    explicit WidgetRef(ConsumerWidget& owner)
        : owner_(owner)
    {
    }

    // The provider's value; the widget rebuilds when it changes.
    template <class P>
    typename P::Value watch(const P& provider);
    template <class P>
    typename P::Value read(const P& provider)
    {
        return container().read(provider);
    }
    // Calls onChange with every new value while the widget lives. Registered once per provider:
    // calling it again in a later build replaces the callback.
    template <class P>
    void listen(const P& provider, std::function<void(const typename P::Value&)> onChange,
                bool fireImmediately = false);
    template <class P>
    typename P::NotifierType& notifier(const P& provider)
    {
        return container().notifier(provider);
    }
    ProviderContainer& container() const;

private:
    friend class ConsumerWidget;
    void beginBuild() { usedThisBuild_.clear(); }
    void endBuild();

    ConsumerWidget& owner_;
    std::map<const ProviderDef*, ProviderSubscription> watches_;
    std::set<const ProviderDef*> usedThisBuild_;
    struct Listening {
        ProviderSubscription subscription;
        std::shared_ptr<void> callback;
    };
    std::map<const ProviderDef*, Listening> listens_;
};

class ConsumerWidget : public QWidget {
    Q_OBJECT
public:
    explicit ConsumerWidget(QWidget* parent = nullptr);
    ~ConsumerWidget() override;

    // Asks for one build on the next turn of the event loop.
    void markNeedsBuild();
    // Builds now; a build asked for and not yet run is then dropped (tests call it after setup).
    void buildNow();
    // True until the first build, and while a build is asked for and not yet run.
    bool needsBuild() const { return !built_ || buildScheduled_; }
    WidgetRef& ref() { return ref_; }

protected:
    virtual void build(WidgetRef& ref) = 0;
    void showEvent(QShowEvent* event) override;

private:
    WidgetRef ref_;
    bool built_ = false;
    bool buildScheduled_ = false;
};

template <class P>
typename P::Value WidgetRef::watch(const P& provider)
{
    const ProviderDef* key = provider.def().get();
    usedThisBuild_.insert(key);
    if (!watches_.count(key)) {
        QPointer<ConsumerWidget> owner(&owner_);
        watches_.emplace(key, container().listen(provider, [owner](const typename P::Value&) {
            if (owner)
                owner->markNeedsBuild();
        }));
    }
    return container().read(provider);
}

template <class P>
void WidgetRef::listen(const P& provider, std::function<void(const typename P::Value&)> onChange, bool fireImmediately)
{
    using Callback = std::function<void(const typename P::Value&)>;
    const ProviderDef* key = provider.def().get();
    if (auto it = listens_.find(key); it != listens_.end()) {
        *std::static_pointer_cast<Callback>(it->second.callback) = std::move(onChange);
        return;
    }
    auto callback = std::make_shared<Callback>(std::move(onChange));
    auto subscription = container().listen(
        provider, [callback](const typename P::Value& value) { (*callback)(value); }, fireImmediately);
    listens_.emplace(key, Listening {std::move(subscription), callback});
}

} // namespace merivane
