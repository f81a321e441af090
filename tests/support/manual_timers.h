#pragma once
// Timers that a test fires by hand, for code that takes a StartTimer (a debounce, a retry): the
// test decides when each one fires, rather than waiting out its delay.
#include "core/supabase/live_query.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace merivane::testing {

struct ManualTimers {
    struct Pending {
        int delayMs;
        std::function<void()> fire;
        std::weak_ptr<int> alive; // expired once the code has dropped or replaced its handle
    };
    std::vector<Pending> started;

    StartTimer starter()
    {
        return [this](int delayMs, std::function<void()> fire) {
            auto handle = std::make_shared<int>(0);
            started.push_back(Pending {delayMs, std::move(fire), handle});
            return std::static_pointer_cast<void>(handle);
        };
    }
    // The timers started and still held.
    int pending() const
    {
        return int(std::count_if(started.begin(), started.end(), [](const Pending& p) { return !p.alive.expired(); }));
    }
    // Fires every timer still held, in the order they were started.
    void fireAll()
    {
        const auto due = started;
        for (const auto& p : due)
            if (!p.alive.expired())
                p.fire();
    }
};

} // namespace merivane::testing
