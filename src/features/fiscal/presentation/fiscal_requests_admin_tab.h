#pragma once
// FiscalRequestsAdminTab: the staff's list of every company's fiscalisation requests, with the
// decision on each waiting one. The list is read when the tab is first shown and after each review.
#include "core/state/consumer_widget.h"
#include "features/fiscal/domain/fiscal_request.h"

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace merivane {

class FiscalRequestsAdminTab : public ConsumerWidget {
    Q_OBJECT
public:
    explicit FiscalRequestsAdminTab(QWidget* parent = nullptr);

    // Reads the list again (the spinner shows meanwhile).
    void reload();
    bool isBusy() const { return busy_; }

protected:
    void build(WidgetRef& ref) override;

private:
    QCoro::Task<> fetch();
    QCoro::Task<> review(FiscalRequest request, bool approve);
    void render();
    QWidget* cardOf(const FiscalRequest& request);

    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    bool started_ = false;
    bool busy_ = false;
    bool loading_ = true;
    quint64 generation_ = 0;
    std::optional<QList<FiscalRequest>> rows_;
    QString error_;
    QString shownLanguage_;
};

} // namespace merivane
