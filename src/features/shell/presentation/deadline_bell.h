#pragma once
// DeadlineBell: the top bar's bell with the number of the clients' tax obligations due in the next
// five days; it leads to the deadlines page.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"

class QLabel;
class QToolButton;

namespace merivane {

// "Asnjë afat në ditët e ardhshme", "1 afat në 5 ditët e ardhshme", "3 afate ...", with Serbian's
// "roka" after 2, 3 and 4 (but not 12 to 14) and "rokova" otherwise.
QString nearDeadlinesText(const AppL10n& l10n, int count);

class DeadlineBell : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DeadlineBell(QWidget* parent = nullptr);
    int count() const { return count_; }
    QToolButton* button() const { return button_; }
    QLabel* badge() const { return badge_; }

protected:
    void build(WidgetRef& ref) override;

private:
    QToolButton* button_;
    QLabel* badge_;
    int count_ = 0;
};

} // namespace merivane
