#pragma once
// ReportsScreen: the selected company's financial statements for a chosen period beside the
// previous one, the trial balance, open receivables and payables, the statement data, and the
// office's own statement forms; the statements workbook and the PDF of the current statement.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/period.h"
#include "features/reports/domain/statement_form.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class FilterChips;
class PageHeader;
class StatementDataTab;

// The tabs before the forms.
enum ReportsTab { incomeTab, balanceTab, cashFlowTab, equityTab, trialBalanceTab, openItemsTab, statementDataTab, firstFormTab };

class ReportsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ReportsScreen(QWidget* parent = nullptr);

    Period period() const;
    int currentTab() const { return tab_; }
    bool isComparing() const { return comparing_; }
    void setPreset(PeriodPreset preset);
    void setComparing(bool comparing);
    void setTab(int index);

    QCoro::Task<> pickRange();
    QCoro::Task<> exportWorkbook();
    QCoro::Task<> sharePdf();
    QCoro::Task<> editForm();
    QCoro::Task<> deleteForm();

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeChrome(const AppL10n& l10n);
    void makeChips(const AppL10n& l10n);
    void refresh();
    void fitHeight();

    // What the last build watched.
    std::shared_ptr<const AppL10n> l10n_;
    Balances balances_;
    QList<Invoice> invoices_;
    std::optional<Company> company_;
    QList<StatementForm> forms_;
    std::optional<QString> teamId_;
    QDate today_;

    PeriodPreset preset_ = PeriodPreset::thisYear;
    std::optional<Period> custom_;
    bool comparing_ = true;
    int tab_ = 0;
    QString language_;
    bool chipsWithCustom_ = false;
    QString dataCompanyId_;

    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* excel_ = nullptr;
    QPushButton* form_ = nullptr;
    QToolButton* delete_ = nullptr;
    QWidget* chipRow_ = nullptr;
    FilterChips* chips_ = nullptr;
    QLabel* periodLine_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* views_ = nullptr;
    StatementDataTab* dataTab_ = nullptr;
};

} // namespace merivane
