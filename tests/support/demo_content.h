#pragma once
// Containers of tests that run over the demo backend's content: the overrides that hand the
// in-memory repositories the demo rows, as start-up does, ahead of the test's own.
#include "features/demo/data/demo_starting_rows.h"

#include <vector>

namespace merivane::testing {

// The demo content, then `overrides` (which win over it).
inline std::vector<Override> withDemoContent(std::vector<Override> overrides = {})
{
    std::vector<Override> all = demoStartingRows();
    all.insert(all.end(), std::make_move_iterator(overrides.begin()), std::make_move_iterator(overrides.end()));
    return all;
}

} // namespace merivane::testing
