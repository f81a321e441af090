#pragma once
// FiscalStatusCard: where a company's fiscalisation stands, in four steps from the business
// certificate to the first fiscal receipt, with its requests to staff and the next thing it can do.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <functional>
#include <optional>

class QVBoxLayout;

namespace merivane {

// Opens the till's staff of a company (its cashiers and their PINs) over `context`. The till
// provides it where the fiscal page is put together; without one the card offers no such button.
using TillStaffOpener = std::function<void(QWidget* context, const Company& company)>;

class FiscalStatusCard : public ConsumerWidget {
    Q_OBJECT
public:
    // The colour of everything in the card that waits on someone.
    static const QColor amber;

    FiscalStatusCard(Company company, std::optional<FiscalDevice> device, bool hasCoupons, TillStaffOpener openTillStaff = {},
                     QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Company company_;
    std::optional<FiscalDevice> device_;
    bool hasCoupons_;
    TillStaffOpener openTillStaff_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
};

// One step of the card: a numbered circle (a check when done) with a line down to the next step,
// and the step's texts beside it.
class FiscalStepRow : public QWidget {
    Q_OBJECT
public:
    FiscalStepRow(int number, bool done, bool active, bool last, QWidget* content, QWidget* parent = nullptr);
    bool isDone() const { return done_; }
    bool isActive() const { return active_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    bool done_;
    bool active_;
    bool last_;
};

} // namespace merivane
