#pragma once
// NotFoundScreen: the page for a location that matches no route (or that the redirects could not
// settle), with one button back to the start page.
#include "core/state/consumer_widget.h"

class QPushButton;

namespace merivane {

class EmptyState;

class NotFoundScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit NotFoundScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    QPushButton* home_;
    EmptyState* state_;
};

} // namespace merivane
