#pragma once
// RailToggle: the small round button that collapses or expands a navigation column (the shell's
// rail, a client's menu).
#include <QToolButton>

#include <functional>

namespace merivane {

class RailToggle : public QToolButton {
    Q_OBJECT
public:
    RailToggle(bool collapsed, std::function<void()> onToggle, QWidget* parent = nullptr);
};

} // namespace merivane
