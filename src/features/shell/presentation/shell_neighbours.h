#pragma once
// Views of neighbouring features that the shell places: the client frame and its drawer menu (from
// the client workspace) and the assistant button. The
// inactivity sign-out that the shell places (InactivityWatcher) comes from the settings feature.
// Each keeps the name and arguments its feature will have, so the shell does not change then.
#include "features/settings/presentation/auto_logout.h"
#include "features/workspace/presentation/client_frame.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace merivane {

// The floating button that opens the assistant: with its label in the wide layout, round in the
// compact one.
class AssistantFab : public QWidget {
    Q_OBJECT
public:
    explicit AssistantFab(bool extended, QWidget* parent = nullptr);
    QToolButton* button() const { return button_; }

private:
    QToolButton* button_;
};

} // namespace merivane
