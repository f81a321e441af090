#pragma once
// LeavesSection: the leave requests of the selected company under the payroll page's employee
// directory: the annual days used and left this year, who is on leave and sick today, the law in
// short, and a card per request that opens its decision and prints it.
#include "core/state/consumer_widget.h"

class QVBoxLayout;

namespace merivane {

class LeavesSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit LeavesSection(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
};

} // namespace merivane
