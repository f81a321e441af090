#pragma once
// Posting work to a later turn of the UI thread's event loop.
#include <functional>

namespace merivane {

// Runs `work` on a later turn of the event loop of the application's thread.
void postToEventLoop(std::function<void()> work);

} // namespace merivane
