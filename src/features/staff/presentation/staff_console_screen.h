#pragma once
// StaffConsoleScreen: the console of the service's staff, outside the shell: the company
// applications to review and every company's fiscalisation requests. Only for staff: anyone the
// staff check does not answer yes for is sent to the start page.
#include "core/state/consumer_widget.h"

class QLabel;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace merivane {

class StaffConsoleScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit StaffConsoleScreen(QWidget* parent = nullptr);
    // Whether the tabs are shown (the staff check has said yes).
    bool showsTabs() const { return tabs_ != nullptr; }
    QTabBar* tabBar() const { return tabBar_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void buildUi();

    QString language_;
    QVBoxLayout* layout_;
    QWidget* waiting_ = nullptr;
    QWidget* tabs_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QLabel* email_ = nullptr;
    bool left_ = false;
};

} // namespace merivane
