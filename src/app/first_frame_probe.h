#pragma once
// Start-up measuring for the benchmarks. With MERIVANE_FIRST_FRAME_REPORT naming a file, the program
// writes one line there once its window has painted the first frame, and then ends:
//   <monotonic clock at the first frame, ns> <peak resident memory then, KiB> <widgets moved after>
// The last figure counts the visible widgets whose place or size changed in the half second after
// the first frame: 0 when the first frame already showed the final layout.
class QWidget;

namespace merivane {

// Watches `window` when the variable is set; does nothing otherwise.
void installFirstFrameProbe(QWidget* window);

} // namespace merivane
