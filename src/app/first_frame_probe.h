#pragma once
// Start-up measuring for the benchmarks. With MERIVANE_FIRST_FRAME_REPORT naming a file, the program
// writes one line there once its window has painted the first frame and three seconds have passed
// since the start, and then ends:
//   <monotonic clock at the first frame, ns> <peak resident memory then, KiB> <widgets moved after>
//   <resident memory three seconds after the start, KiB> <step>=<monotonic clock, ns>...
//   cpu=<processor time used up to the first frame (user and system), ns>
// The third figure counts the visible widgets whose place or size changed in the half second after
// the first frame: 0 when the first frame already showed the final layout. The steps are those
// marked by markStartStep, in their order.
#include <functional>

class QWidget;

namespace merivane {

// Runs `work` once, on the turn of the event loop after `window` painted its first frame (work that
// can wait, kept out of the start). Nothing runs if the window goes first.
void afterFirstFrame(QWidget* window, std::function<void()> work);

// Watches `window` when the variable is set; does nothing otherwise.
void installFirstFrameProbe(QWidget* window);

// Notes the moment a step of the start is done ("main" when the program's own code begins, then
// for example "application" and "built") for the report.
void markStartStep(const char* step);

} // namespace merivane
