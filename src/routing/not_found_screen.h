#pragma once
// NotFoundScreen: the page for a location that matches no route (or that the redirects could not
// settle), with one button back to the start page.
#include "core/state/consumer_widget.h"

class QLabel;
class QPushButton;

namespace merivane {

class NotFoundScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit NotFoundScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    QLabel* title_;
    QLabel* message_;
    QPushButton* home_;
};

} // namespace merivane
