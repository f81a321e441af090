#pragma once
// The provider kinds and the Ref that their bodies receive.
//
//   const Provider<int> answerProvider("answerProvider", [](Ref& ref) { return 42; });
//   const StreamProvider<QList<Company>> companiesProvider("companiesProvider",
//       [](Ref& ref) { return ref.watch(companiesRepositoryProvider)->watchAll(); });
//   class Counter : public Notifier<int> { public: int build() override { return 0; }
//                                          void increment() { setState(state() + 1); } };
//   const NotifierProvider<Counter> counterProvider("counterProvider");
//
// Declare providers once, in a .cpp file, and `extern` them in the header, so that every user
// refers to the same provider. A body may run many times: when a watched provider changes, the
// body runs again, after the callbacks given to onDispose for the previous run.
#include "core/async/stream.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>

#include <atomic>
#include <concepts>
#include <cxxabi.h>
#include <map>
#include <typeinfo>

namespace merivane {

namespace detail {
QString typeNameOf(const std::type_info& type);

template <class V>
DifferFn differFor()
{
    if constexpr (std::equality_comparable<V>) {
        return [](const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
            if (!a || !b)
                return a != b;
            return !(*static_cast<const V*>(a.get()) == *static_cast<const V*>(b.get()));
        };
    } else {
        return {};
    }
}

template <class Kind, class V>
std::shared_ptr<ProviderDef> makeDef(const QString& name, BuildFn build)
{
    auto def = std::make_shared<ProviderDef>();
    // A provider declared without a name goes by the text of its type.
    def->name = name.isEmpty() ? typeNameOf(typeid(Kind)) : name;
    def->build = std::move(build);
    def->differ = differFor<V>();
    return def;
}

template <class V>
const V& stateOf(const ProviderElement& element)
{
    if (element.error)
        std::rethrow_exception(element.error);
    return *static_cast<const V*>(element.state.get());
}
} // namespace detail

// A provider's definition is made the first time it is used. Providers are mostly defined at load
// time, a few hundred of them; defining one only keeps its name and body, so loading runs none of
// the code of its kind. What loading does run (constructing, moving and destroying a provider) is
// marked cold, which puts it in one place in the library instead of beside each kind's other code,
// so that loading touches a few pages of code rather than a page or more per provider. Copies
// share the definition: copying one makes it.
class ProviderBase {
public:
    const std::shared_ptr<ProviderDef>& def() const
    {
        if (!made_.load(std::memory_order_acquire))
            make();
        return def_;
    }
    QString name() const { return def()->name; }
    bool operator==(const ProviderBase& other) const { return def() == other.def(); }

protected:
    // Makes the definition from the name and the body that the provider kept.
    using DefMaker = std::shared_ptr<ProviderDef> (*)(const ProviderBase& self);

    [[gnu::cold]] ProviderBase(const QString& name, DefMaker maker)
        : name_(name)
        , maker_(maker)
    {
    }
    ProviderBase(const ProviderBase& other)
        : name_(other.name_)
        , def_(other.def())
        , made_(true)
    {
    }
    [[gnu::cold]] ProviderBase(ProviderBase&& other) noexcept
        : name_(std::move(other.name_))
        , keepAlive_(other.keepAlive_)
        , maker_(other.maker_)
    {
        if (other.made_.load(std::memory_order_acquire)) {
            def_ = other.def_;
            made_.store(true, std::memory_order_release);
        }
    }
    ProviderBase& operator=(const ProviderBase& other)
    {
        if (this != &other) {
            name_ = other.name_;
            def_ = other.def();
            made_.store(true, std::memory_order_release);
        }
        return *this;
    }
    [[gnu::cold]] ~ProviderBase() = default;

    // Lives for the whole run of its container, watched or not.
    void markKeepAlive() const
    {
        if (made_.load(std::memory_order_acquire))
            def_->keepAlive = true;
        else
            keepAlive_ = true;
    }
    bool made() const { return made_.load(std::memory_order_acquire); }
    QString name_;

private:
    void make() const;

    mutable bool keepAlive_ = false;
    DefMaker maker_ = nullptr;
    mutable std::shared_ptr<ProviderDef> def_;
    mutable std::atomic<bool> made_ {false};
};

// What a provider body receives: watch (and be rebuilt on change), read, listen, onDispose.
class Ref {
public:
    Ref(ProviderContainer& container, std::weak_ptr<ProviderElement> self)
        : container_(&container)
        , self_(std::move(self))
    {
    }

    // The provider's value; this provider is rebuilt when it changes. Outside a build, a read.
    template <class P>
    typename P::Value watch(const P& provider)
    {
        auto target = container_->elementFor(provider.def());
        container_->ensureFresh(*target);
        if (auto me = self_.lock(); me && me->building)
            container_->addDependency(*me, *target);
        else
            container_->scheduleDisposalCheck(*target);
        return P::valueOf(*target);
    }

    template <class P>
    typename P::Value read(const P& provider)
    {
        return container_->read(provider);
    }

    // Calls onChange with each new value until this provider is rebuilt or disposed.
    template <class P>
    void listen(const P& provider, std::function<void(const typename P::Value&)> onChange, bool fireImmediately = false)
    {
        auto subscription = std::make_shared<ProviderSubscription>(
            container_->listen(provider, std::move(onChange), fireImmediately));
        onDispose([subscription]() { subscription->close(); });
    }

    template <class P>
    typename P::NotifierType& notifier(const P& provider)
    {
        return container_->notifier(provider);
    }

    template <class P>
    void invalidate(const P& provider)
    {
        container_->invalidate(provider);
    }

    void onDispose(std::function<void()> callback)
    {
        if (auto me = self_.lock())
            me->disposers.push_back(std::move(callback));
    }
    // Keeps this provider alive, even unwatched, until its next rebuild.
    void keepAlive()
    {
        if (auto me = self_.lock())
            me->keptAlive = true;
    }
    // Holds this provider alive until the link is closed or destroyed.
    KeepAliveLink pin() const { return KeepAliveLink(self_); }
    void invalidateSelf()
    {
        if (auto me = self_.lock(); me && *me->alive)
            container_->invalidate(*me);
    }
    // Whether this provider still exists in its container.
    bool mounted() const
    {
        auto me = self_.lock();
        return me && *me->alive;
    }
    ProviderContainer& container() const { return *container_; }
    std::weak_ptr<ProviderElement> element() const { return self_; }

private:
    ProviderContainer* container_;
    std::weak_ptr<ProviderElement> self_;
};

// A value computed from other providers.
template <class T>
class Provider : public ProviderBase {
public:
    using Value = T;
    using Body = std::function<T(Ref&)>;

    [[gnu::cold]] Provider(const QString& name, Body body)
        : ProviderBase(name, &Provider::makeDefinition)
        , body_(std::move(body))
    {
    }
    // Lives for the whole run of its container, watched or not.
    [[gnu::cold]] Provider(const Provider&) = default;
    [[gnu::cold]] Provider(Provider&& other) noexcept
        : ProviderBase(std::move(other))
        , body_(std::move(other.body_))
    {
    }
    Provider& operator=(const Provider&) = default;
    [[gnu::cold]] ~Provider() = default;
    [[gnu::cold]] Provider keepAlive() const&
    {
        markKeepAlive();
        return *this;
    }
    [[gnu::cold]] Provider keepAlive() &&
    {
        markKeepAlive();
        return std::move(*this);
    }
    Override overrideWithValue(T value) const
    {
        return {def(), buildFrom([value](Ref&) { return value; })};
    }
    Override overrideWith(Body body) const { return {def(), buildFrom(std::move(body))}; }

    static T valueOf(const ProviderElement& element) { return detail::stateOf<T>(element); }
    static BuildFn buildFrom(Body body)
    {
        return [body](ProviderElement& element, Ref& ref) { element.state = std::make_shared<T>(body(ref)); };
    }

private:
    static std::shared_ptr<ProviderDef> makeDefinition(const ProviderBase& self)
    {
        const auto& provider = static_cast<const Provider&>(self);
        return detail::makeDef<Provider<T>, T>(provider.name_, buildFrom(std::move(provider.body_)));
    }
    // Handed to the definition when it is made.
    mutable Body body_;
};

namespace detail {
template <class T>
void setAsync(const std::weak_ptr<ProviderElement>& weak, unsigned long long generation, AsyncValue<T> value,
              std::exception_ptr failure)
{
    auto element = weak.lock();
    if (!element || !*element->alive || element->generation != generation || !element->container)
        return;
    const auto* current = static_cast<const AsyncValue<T>*>(element->state.get());
    if (current)
        value = value.copyWithPrevious(*current);
    element->container->setState(*element, std::make_shared<AsyncValue<T>>(std::move(value)), failure);
}

// Starts the task and stores its outcome in the element, unless it has been rebuilt meanwhile.
template <class T>
void runIntoElement(std::function<QCoro::Task<T>()> start, std::weak_ptr<ProviderElement> weak,
                    unsigned long long generation)
{
    [](std::function<QCoro::Task<T>()> start, std::weak_ptr<ProviderElement> weak,
       unsigned long long generation) -> QCoro::Task<> {
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result.emplace(co_await start());
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            setAsync<T>(weak, generation, AsyncValue<T>::error(failure), failure);
        else
            setAsync<T>(weak, generation, AsyncValue<T>::data(std::move(*result)), nullptr);
    }(std::move(start), std::move(weak), generation);
}

template <class T>
void startLoading(ProviderElement& element)
{
    const auto* previous = static_cast<const AsyncValue<T>*>(element.state.get());
    auto loading = AsyncValue<T>::loading();
    element.state = std::make_shared<AsyncValue<T>>(previous ? loading.copyWithPrevious(*previous) : loading);
}
} // namespace detail

// A value loaded once per build by a task; its state is an AsyncValue.
template <class T>
class FutureProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    // The body takes its Ref by value: it may use it after a co_await.
    using Body = std::function<QCoro::Task<T>(Ref)>;

    [[gnu::cold]] FutureProvider(const QString& name, Body body)
        : ProviderBase(name, &FutureProvider::makeDefinition)
        , body_(std::move(body))
    {
    }
    [[gnu::cold]] FutureProvider(const FutureProvider&) = default;
    [[gnu::cold]] FutureProvider(FutureProvider&& other) noexcept
        : ProviderBase(std::move(other))
        , body_(std::move(other.body_))
    {
    }
    FutureProvider& operator=(const FutureProvider&) = default;
    [[gnu::cold]] ~FutureProvider() = default;
    [[gnu::cold]] FutureProvider keepAlive() const&
    {
        markKeepAlive();
        return *this;
    }
    [[gnu::cold]] FutureProvider keepAlive() &&
    {
        markKeepAlive();
        return std::move(*this);
    }
    Override overrideWithValue(T value) const
    {
        return {def(), buildFrom([value](Ref) -> QCoro::Task<T> { co_return value; })};
    }
    Override overrideWith(Body body) const { return {def(), buildFrom(std::move(body))}; }

    static AsyncValue<T> valueOf(const ProviderElement& element) { return detail::stateOf<AsyncValue<T>>(element); }
    static BuildFn buildFrom(Body body)
    {
        return [body](ProviderElement& element, Ref& ref) {
            detail::startLoading<T>(element);
            Ref copy = ref;
            detail::runIntoElement<T>([body, copy]() { return body(copy); }, element.weak(), element.generation);
        };
    }

private:
    static std::shared_ptr<ProviderDef> makeDefinition(const ProviderBase& self)
    {
        const auto& provider = static_cast<const FutureProvider&>(self);
        return detail::makeDef<FutureProvider<T>, AsyncValue<T>>(provider.name_, buildFrom(std::move(provider.body_)));
    }
    mutable Body body_;
};

// The latest value of a stream; its state is an AsyncValue. An error keeps the stream listened to.
template <class T>
class StreamProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    using Body = std::function<Stream<T>(Ref&)>;

    [[gnu::cold]] StreamProvider(const QString& name, Body body)
        : ProviderBase(name, &StreamProvider::makeDefinition)
        , body_(std::move(body))
    {
    }
    [[gnu::cold]] StreamProvider(const StreamProvider&) = default;
    [[gnu::cold]] StreamProvider(StreamProvider&& other) noexcept
        : ProviderBase(std::move(other))
        , body_(std::move(other.body_))
    {
    }
    StreamProvider& operator=(const StreamProvider&) = default;
    [[gnu::cold]] ~StreamProvider() = default;
    [[gnu::cold]] StreamProvider keepAlive() const&
    {
        markKeepAlive();
        return *this;
    }
    [[gnu::cold]] StreamProvider keepAlive() &&
    {
        markKeepAlive();
        return std::move(*this);
    }
    Override overrideWithValue(T value) const
    {
        return {def(), buildFrom([value](Ref&) { return Stream<T>::value(value); })};
    }
    Override overrideWith(Body body) const { return {def(), buildFrom(std::move(body))}; }

    static AsyncValue<T> valueOf(const ProviderElement& element) { return detail::stateOf<AsyncValue<T>>(element); }
    static BuildFn buildFrom(Body body)
    {
        return [body](ProviderElement& element, Ref& ref) {
            detail::startLoading<T>(element);
            Stream<T> stream = body(ref);
            std::weak_ptr<ProviderElement> weak = element.weak();
            const auto generation = element.generation;
            auto subscription = std::make_shared<Subscription>(stream.listen(
                [weak, generation](const T& value) {
                    detail::setAsync<T>(weak, generation, AsyncValue<T>::data(value), nullptr);
                },
                [weak, generation](std::exception_ptr error) {
                    detail::setAsync<T>(weak, generation, AsyncValue<T>::error(error), error);
                }));
            ref.onDispose([subscription]() { subscription->cancel(); });
        };
    }

private:
    static std::shared_ptr<ProviderDef> makeDefinition(const ProviderBase& self)
    {
        const auto& provider = static_cast<const StreamProvider&>(self);
        return detail::makeDef<StreamProvider<T>, AsyncValue<T>>(provider.name_, buildFrom(std::move(provider.body_)));
    }
    mutable Body body_;
};

// Base of a class that holds state and actions. build() gives the first state and runs again when
// a provider it watched changes; setState replaces the state and tells every watcher.
template <class S>
class Notifier {
public:
    using State = S;
    virtual ~Notifier() = default;
    virtual S build() = 0;

    const S& state() const { return detail::stateOf<S>(*element()); }
    void setState(S state)
    {
        auto e = element();
        if (e && *e->alive && e->container)
            e->container->setState(*e, std::make_shared<S>(std::move(state)));
    }
    Ref& ref() { return *ref_; }
    bool mounted() const { return ref_ && ref_->mounted(); }

    void attach(const Ref& ref) { ref_ = ref; }

private:
    std::shared_ptr<ProviderElement> element() const
    {
        Q_ASSERT(ref_);
        return ref_->element().lock();
    }
    std::optional<Ref> ref_;
};

// Base of a class whose state loads asynchronously, and whose actions run through guard().
template <class S>
class AsyncNotifier {
public:
    using State = AsyncValue<S>;
    virtual ~AsyncNotifier() = default;
    virtual QCoro::Task<S> build() = 0;

    AsyncValue<S> state() const
    {
        auto e = ref_ ? ref_->element().lock() : nullptr;
        return e && e->state ? detail::stateOf<AsyncValue<S>>(*e) : AsyncValue<S>::loading();
    }
    void setState(AsyncValue<S> state, std::exception_ptr failure = nullptr)
    {
        auto e = ref_ ? ref_->element().lock() : nullptr;
        if (e && *e->alive && e->container)
            e->container->setState(*e, std::make_shared<AsyncValue<S>>(std::move(state)), failure);
    }
    Ref& ref() { return *ref_; }
    bool mounted() const { return ref_ && ref_->mounted(); }
    void attach(const Ref& ref) { ref_ = ref; }

    // Runs one action: sets loading (keeping the value), runs it, then sets data (the action's
    // result, or the value as it was) or the error, while this provider still exists. The provider
    // stays alive meanwhile. Returns whether the action succeeded; errors are never thrown on.
    template <class F>
    QCoro::Task<bool> guard(F action)
    {
        KeepAliveLink pin = ref().pin();
        const AsyncValue<S> before = state();
        setState(AsyncValue<S>::loading().copyWithPrevious(before));
        std::exception_ptr failure;
        std::optional<S> result;
        try {
            if constexpr (std::is_void_v<typename decltype(action())::value_type>) {
                co_await action();
            } else {
                result.emplace(co_await action());
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!mounted())
            co_return !failure;
        if (failure) {
            setState(AsyncValue<S>::error(failure).copyWithPrevious(before), failure);
        } else if (result) {
            setState(AsyncValue<S>::data(std::move(*result)));
        } else {
            const S* value = before.valueOrNull();
            setState(AsyncValue<S>::data(value ? *value : S {}));
        }
        co_return !failure;
    }

private:
    std::optional<Ref> ref_;
};

// The provider of a Notifier subclass N; watching it gives N's state.
template <class N>
class NotifierProvider : public ProviderBase {
public:
    using NotifierType = N;
    using Value = typename N::State;
    using Factory = std::function<std::shared_ptr<N>()>;

    [[gnu::cold]] explicit NotifierProvider(const QString& name = {}, Factory factory = [] { return std::make_shared<N>(); })
        : ProviderBase(name, &NotifierProvider::makeDefinition)
        , factory_(std::move(factory))
    {
    }
    [[gnu::cold]] NotifierProvider(const NotifierProvider&) = default;
    [[gnu::cold]] NotifierProvider(NotifierProvider&& other) noexcept
        : ProviderBase(std::move(other))
        , factory_(std::move(other.factory_))
    {
    }
    NotifierProvider& operator=(const NotifierProvider&) = default;
    [[gnu::cold]] ~NotifierProvider() = default;
    [[gnu::cold]] NotifierProvider keepAlive() const&
    {
        markKeepAlive();
        return *this;
    }
    [[gnu::cold]] NotifierProvider keepAlive() &&
    {
        markKeepAlive();
        return std::move(*this);
    }
    Override overrideWith(Factory factory) const { return {def(), buildFrom(std::move(factory))}; }

    static Value valueOf(const ProviderElement& element) { return detail::stateOf<Value>(element); }
    static N& notifierOf(ProviderElement& element) { return *std::static_pointer_cast<N>(element.notifier); }
    static BuildFn buildFrom(Factory factory)
    {
        return [factory](ProviderElement& element, Ref& ref) {
            if (!element.notifier)
                element.notifier = factory();
            auto& notifier = *std::static_pointer_cast<N>(element.notifier);
            notifier.attach(ref);
            element.state = std::make_shared<Value>(notifier.build());
        };
    }

private:
    static std::shared_ptr<ProviderDef> makeDefinition(const ProviderBase& self)
    {
        const auto& provider = static_cast<const NotifierProvider&>(self);
        return detail::makeDef<NotifierProvider<N>, Value>(provider.name_, buildFrom(std::move(provider.factory_)));
    }
    mutable Factory factory_;
};

// The provider of an AsyncNotifier subclass N; watching it gives N's AsyncValue state.
template <class N>
class AsyncNotifierProvider : public ProviderBase {
public:
    using NotifierType = N;
    using Value = typename N::State;
    using Inner = std::decay_t<decltype(*std::declval<const Value&>().valueOrNull())>;
    using Factory = std::function<std::shared_ptr<N>()>;

    [[gnu::cold]] explicit AsyncNotifierProvider(const QString& name = {}, Factory factory = [] { return std::make_shared<N>(); })
        : ProviderBase(name, &AsyncNotifierProvider::makeDefinition)
        , factory_(std::move(factory))
    {
    }
    [[gnu::cold]] AsyncNotifierProvider(const AsyncNotifierProvider&) = default;
    [[gnu::cold]] AsyncNotifierProvider(AsyncNotifierProvider&& other) noexcept
        : ProviderBase(std::move(other))
        , factory_(std::move(other.factory_))
    {
    }
    AsyncNotifierProvider& operator=(const AsyncNotifierProvider&) = default;
    [[gnu::cold]] ~AsyncNotifierProvider() = default;
    [[gnu::cold]] AsyncNotifierProvider keepAlive() const&
    {
        markKeepAlive();
        return *this;
    }
    [[gnu::cold]] AsyncNotifierProvider keepAlive() &&
    {
        markKeepAlive();
        return std::move(*this);
    }
    Override overrideWith(Factory factory) const { return {def(), buildFrom(std::move(factory))}; }

    static Value valueOf(const ProviderElement& element) { return detail::stateOf<Value>(element); }
    static N& notifierOf(ProviderElement& element) { return *std::static_pointer_cast<N>(element.notifier); }
    static BuildFn buildFrom(Factory factory)
    {
        return [factory](ProviderElement& element, Ref& ref) {
            if (!element.notifier)
                element.notifier = factory();
            auto notifier = std::static_pointer_cast<N>(element.notifier);
            notifier->attach(ref);
            detail::startLoading<Inner>(element);
            detail::runIntoElement<Inner>([notifier]() { return notifier->build(); }, element.weak(),
                                          element.generation);
        };
    }

private:
    static std::shared_ptr<ProviderDef> makeDefinition(const ProviderBase& self)
    {
        const auto& provider = static_cast<const AsyncNotifierProvider&>(self);
        return detail::makeDef<AsyncNotifierProvider<N>, Value>(provider.name_, buildFrom(std::move(provider.factory_)));
    }
    mutable Factory factory_;
};

// A family: one provider, with its own state, per argument. Arg needs operator<.
template <class P, class Arg>
class Family {
public:
    using Maker = std::function<P(const QString& name, const Arg& arg)>;

    Family(const QString& name, Maker make)
        : shared_(std::make_shared<Shared>(Shared {name, std::move(make), {}, false}))
    {
    }
    P operator()(const Arg& arg) const
    {
        auto it = shared_->members.find(arg);
        if (it == shared_->members.end()) {
            P member = shared_->make(shared_->name, arg);
            if (shared_->keepAlive)
                member.def()->keepAlive = true;
            it = shared_->members.emplace(arg, member).first;
        }
        return it->second;
    }
    Family keepAlive() const
    {
        shared_->keepAlive = true;
        return *this;
    }
    QString name() const { return shared_->name; }

private:
    struct Shared {
        QString name;
        Maker make;
        std::map<Arg, P> members;
        bool keepAlive;
    };
    std::shared_ptr<Shared> shared_;
};

template <class T, class Arg>
class ProviderFamily : public Family<Provider<T>, Arg> {
public:
    ProviderFamily(const QString& name, std::function<T(Ref&, const Arg&)> body)
        : Family<Provider<T>, Arg>(name, [body](const QString& n, const Arg& arg) {
            return Provider<T>(n, [body, arg](Ref& ref) { return body(ref, arg); });
        })
    {
    }
};

template <class T, class Arg>
class FutureProviderFamily : public Family<FutureProvider<T>, Arg> {
public:
    FutureProviderFamily(const QString& name, std::function<QCoro::Task<T>(Ref, Arg)> body)
        : Family<FutureProvider<T>, Arg>(name, [body](const QString& n, const Arg& arg) {
            return FutureProvider<T>(n, [body, arg](Ref ref) { return body(ref, arg); });
        })
    {
    }
};

template <class T, class Arg>
class StreamProviderFamily : public Family<StreamProvider<T>, Arg> {
public:
    StreamProviderFamily(const QString& name, std::function<Stream<T>(Ref&, const Arg&)> body)
        : Family<StreamProvider<T>, Arg>(name, [body](const QString& n, const Arg& arg) {
            return StreamProvider<T>(n, [body, arg](Ref& ref) { return body(ref, arg); });
        })
    {
    }
};

// N is constructed from the argument.
template <class N, class Arg>
class NotifierProviderFamily : public Family<NotifierProvider<N>, Arg> {
public:
    explicit NotifierProviderFamily(const QString& name)
        : Family<NotifierProvider<N>, Arg>(name, [](const QString& n, const Arg& arg) {
            return NotifierProvider<N>(n, [arg] { return std::make_shared<N>(arg); });
        })
    {
    }
};

template <class N, class Arg>
class AsyncNotifierProviderFamily : public Family<AsyncNotifierProvider<N>, Arg> {
public:
    explicit AsyncNotifierProviderFamily(const QString& name)
        : Family<AsyncNotifierProvider<N>, Arg>(name, [](const QString& n, const Arg& arg) {
            return AsyncNotifierProvider<N>(n, [arg] { return std::make_shared<N>(arg); });
        })
    {
    }
};

template <class P>
typename P::Value ProviderContainer::read(const P& provider)
{
    auto element = elementFor(provider.def());
    ensureFresh(*element);
    scheduleDisposalCheck(*element);
    return P::valueOf(*element);
}

template <class P>
ProviderSubscription ProviderContainer::listen(const P& provider, std::function<void(const typename P::Value&)> onChange,
                                               bool fireImmediately)
{
    auto element = elementFor(provider.def());
    std::weak_ptr<ProviderElement> weak = element;
    const auto id = addListener(*element, [weak, onChange]() {
        auto e = weak.lock();
        if (!e || e->error)
            return;
        onChange(P::valueOf(*e));
    });
    ensureFresh(*element);
    if (fireImmediately && !element->error)
        onChange(P::valueOf(*element));
    return ProviderSubscription(this, weak, id, alive_);
}

template <class P>
typename P::NotifierType& ProviderContainer::notifier(const P& provider)
{
    auto element = elementFor(provider.def());
    ensureFresh(*element);
    scheduleDisposalCheck(*element);
    if (!element->notifier)
        std::rethrow_exception(element->error);
    return P::notifierOf(*element);
}

} // namespace merivane
