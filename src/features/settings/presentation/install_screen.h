#pragma once
// The downloads page: the desktop program for Windows and Mac with short install steps, and the two
// phone apps that are coming. Outside the shell, in the onboarding frame; it reads no data.
#include "core/state/consumer_widget.h"

#include <QBoxLayout>

namespace merivane {

// Two views side by side with equal heights, or one below the other when narrower than 720.
class ResponsivePair : public QWidget {
    Q_OBJECT
public:
    ResponsivePair(QWidget* first, QWidget* second, int stackedSpacing, QWidget* parent = nullptr);
    bool isStacked() const { return layout_->direction() == QBoxLayout::TopToBottom; }
    static constexpr int stackBelow = 720;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);
    QBoxLayout* layout_;
    int stackedSpacing_;
};

class InstallScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit InstallScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;
};

} // namespace merivane
