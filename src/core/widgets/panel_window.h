#pragma once
// Frameless panels (the form sheet and dialog, the import dialog, the partner picker, the
// assistant's dialog and its history sheet) draw their own rounded panel. The corners outside the
// panel are see-through only where the platform composes windows; elsewhere a transparent window
// ground shows black, so there the window keeps an opaque ground and the panel is drawn square.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace merivane {

// Whether a platform of this name composes windows. `compositorRuns` is asked on X11 only, where
// windows are composed while a compositing manager runs.
bool composesWindows(const QString& platformName, const std::function<bool()>& compositorRuns);

// Whether the running platform composes windows now (on X11: whether the screen's compositing
// manager selection has an owner).
bool windowsAreComposed();

// Tests and the screenshot tools choose the answer of windowsAreComposed; nullopt asks the platform.
void setWindowsComposedOverride(std::optional<bool> composed);

// Makes `panel`, a frameless top-level window, transparent around its rounded panel where windows
// are composed, and notes the choice for panelRadius. Call before it is first shown.
void preparePanelWindow(QWidget* panel);

// The radius of the panel's corners: `radius` on a see-through window, 0 on an opaque one.
int panelRadius(const QWidget* panel, int radius);

} // namespace merivane
