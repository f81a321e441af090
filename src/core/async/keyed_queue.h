#pragma once
// KeyedQueue: asynchronous actions on one key run one after another, in the order they asked;
// actions on different keys never wait for each other.
#include "core/async/event_loop.h"

#include <QHash>
#include <QString>

#include <coroutine>
#include <deque>
#include <memory>

namespace merivane {

class KeyedQueue {
    struct Lane {
        std::deque<std::coroutine_handle<>> waiting;
    };
    struct State {
        QHash<QString, std::shared_ptr<Lane>> busy; // a key is busy while someone holds its turn
    };

public:
    // One key's turn; it passes on to the next waiter when this object goes.
    class Turn {
    public:
        Turn() = default;
        Turn(std::weak_ptr<State> state, QString key)
            : state_(std::move(state))
            , key_(std::move(key))
            , held_(true)
        {
        }
        Turn(Turn&& other) noexcept { *this = std::move(other); }
        Turn& operator=(Turn&& other) noexcept
        {
            if (this != &other) {
                release();
                state_ = std::move(other.state_);
                key_ = std::move(other.key_);
                held_ = std::exchange(other.held_, false);
            }
            return *this;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { release(); }

        // Hands the key to the next waiter, resumed on a later turn of the event loop, or frees it.
        void release()
        {
            if (!std::exchange(held_, false))
                return;
            auto state = state_.lock();
            if (!state)
                return;
            const auto found = state->busy.find(key_);
            if (found == state->busy.end())
                return;
            const std::shared_ptr<Lane> lane = *found;
            if (lane->waiting.empty()) {
                state->busy.erase(found);
                return;
            }
            const std::coroutine_handle<> next = lane->waiting.front();
            lane->waiting.pop_front();
            postToEventLoop([next]() { next.resume(); });
        }

    private:
        std::weak_ptr<State> state_;
        QString key_;
        bool held_ = false;
    };

    class Awaiter {
    public:
        Awaiter(std::shared_ptr<State> state, QString key)
            : state_(std::move(state))
            , key_(std::move(key))
        {
        }
        bool await_ready()
        {
            if (state_->busy.contains(key_))
                return false;
            state_->busy.insert(key_, std::make_shared<Lane>());
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { state_->busy.value(key_)->waiting.push_back(waiter); }
        Turn await_resume() { return Turn(state_, key_); }

    private:
        std::shared_ptr<State> state_;
        QString key_;
    };

    // Awaits the key's turn: at once when the key is free, else after everyone who asked before.
    // Name the awaiter in a local before awaiting it, and keep the Turn while the action runs.
    // The queue must outlive every waiter.
    Awaiter enter(const QString& key) { return Awaiter(state_, key); }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace merivane
