#pragma once
// The demo backend's content handed to the in-memory repositories: overrides of every kind's
// starting rows, filled from DemoSeed with the days counted from the container's clock. Start-up
// adds them on the demo backend; tests and tools that show the demo add them to their containers.
#include "core/state/provider_container.h"

#include <vector>

namespace merivane {

std::vector<Override> demoStartingRows();

} // namespace merivane
