#pragma once
// UserStream: the stream of the signed-in user that a repository feeds. Each listener first gets
// the latest user (when one was ever added), then every later one, in order; closing ends them all.
#include "core/async/stream.h"
#include "features/auth/domain/app_user.h"

#include <vector>

namespace merivane {

class UserStream {
public:
    UserStream();

    void add(const AppUserPtr& user);
    void close();
    bool isClosed() const { return state_->closed; }
    // Whether anything was added yet.
    bool hasLatest() const { return state_->latest.has_value(); }
    AppUserPtr latest() const { return state_->latest.value_or(nullptr); }

    Stream<AppUserPtr> stream() const;

private:
    struct State {
        std::optional<AppUserPtr> latest;
        bool closed = false;
        // One single-listener controller per listener, so the latest user reaches a new listener
        // before any later change.
        std::vector<std::shared_ptr<StreamController<AppUserPtr>>> listeners;
    };
    std::shared_ptr<State> state_;
};

} // namespace merivane
