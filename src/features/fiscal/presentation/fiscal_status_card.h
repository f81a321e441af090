#pragma once
// FiscalStatusCard: where a company's fiscalisation stands, in four steps from the business
// certificate to the first fiscal receipt, with its requests to staff and the next thing it can do.
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
struct FiscalRequest;
struct FiscalStatus;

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
    struct Step;
    FiscalStatus statusOf(WidgetRef& ref) const;
    // The parts of the card, in the order build() lays them out.
    void addHeader(QVBoxLayout* body, const AppL10n& l10n, const FiscalStatus& status);
    Step certificateStep(const AppL10n& l10n, const FiscalStatus& status, const QString& contact);
    Step unitStep(WidgetRef& ref, const AppL10n& l10n, const FiscalStatus& status);
    Step tillStep(WidgetRef& ref, const AppL10n& l10n, const FiscalStatus& status);
    Step receiptStep(WidgetRef& ref, const AppL10n& l10n, const FiscalStatus& status);
    void addSteps(QVBoxLayout* body, const QList<Step>& steps);
    void addNotes(QVBoxLayout* body, const AppL10n& l10n, const FiscalStatus& status, const QString& contact);
    QWidget* requestBlock(WidgetRef& ref, const AppL10n& l10n, const FiscalRequest& request, const QString& label);
    QPushButton* actionButton(const QString& text, AppIcon icon, const char* name, bool filled, std::function<void()> onClick);
    QPushButton* companyActionButton(const QString& text, AppIcon icon, const char* name, std::function<void(QWidget*, const Company&)> open);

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
