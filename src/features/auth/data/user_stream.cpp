/*
 * Replays the latest user to each new listener and passes later ones on through a controller made
 * for that listener. The stream holds the shared state weakly, so listening after the state is
 * gone just yields an ended stream.
 */
#include "features/auth/data/user_stream.h"

#include <algorithm>

namespace merivane {

UserStream::UserStream()
    : state_(std::make_shared<State>())
{
}

void UserStream::add(const AppUserPtr& user)
{
    if (state_->closed)
        return;
    state_->latest = user;
    // Walks a copy, because a listener that cancels during delivery erases its controller from the
    // shared list.
    const auto listeners = state_->listeners;
    for (const auto& controller : listeners)
        controller->add(user);
}

void UserStream::close()
{
    if (state_->closed)
        return;
    state_->closed = true;
    const auto listeners = std::exchange(state_->listeners, {});
    for (const auto& controller : listeners)
        controller->close();
}

Stream<AppUserPtr> UserStream::stream() const
{
    std::weak_ptr<State> weak = state_;
    return Stream<AppUserPtr>([weak](StreamListener<AppUserPtr> listener) {
        auto controller = std::make_shared<StreamController<AppUserPtr>>();
        auto state = weak.lock();
        // Tests the optional, not the pointer, so an added null (signed out) is replayed too.
        if (state && state->latest)
            controller->add(*state->latest);
        if (!state || state->closed) {
            controller->close();
        } else {
            state->listeners.push_back(controller);
            StreamController<AppUserPtr>* raw = controller.get();
            // The callback gets a raw pointer, used only for comparison; a shared one would make
            // the controller own itself.
            controller->setOnCancel([weak, raw]() {
                if (auto s = weak.lock())
                    std::erase_if(s->listeners, [raw](const auto& c) { return c.get() == raw; });
            });
        }
        return controller->stream().listen(std::move(listener));
    });
}

} // namespace merivane
