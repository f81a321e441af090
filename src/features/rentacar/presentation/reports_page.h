#pragma once
// ReportsPage: the reports tab of the rent-a-car page: one month at a time, each car's rented days,
// utilisation, revenue, kilometres, depreciation and result, on screen and as an Excel workbook or
// a CSV file named "Rent-<yyyy>-<mm>".
#include "core/state/consumer_widget.h"
#include "core/utils/download_kind.h"
#include "core/utils/report_table.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class EmptyState;
class MonthStepper;
class ReportGrid;
class SectionTitle;

class ReportsPage : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ReportsPage(QWidget* parent = nullptr);
    QDate month() const { return month_; }
    void setMonth(QDate month);
    // The table of the month as shown and exported.
    const ReportTable& table() const { return table_; }
    ReportGrid* grid() const { return grid_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void exportAs(DownloadKind kind);
    static QCoro::Task<> save(QPointer<ReportsPage> page, ReportTable table, QString baseName, DownloadKind kind,
                              std::shared_ptr<const AppL10n> l10n);
    void rebuildTexts(const AppL10n& t);

    QDate month_;
    ReportTable table_;
    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    QVBoxLayout* column_;
    QWidget* bar_ = nullptr;
    MonthStepper* stepper_ = nullptr;
    QWidget* section_ = nullptr;
    SectionTitle* sectionTitle_ = nullptr;
    ReportGrid* grid_ = nullptr;
    QLabel* note_ = nullptr;
    EmptyState* empty_ = nullptr;
};

} // namespace merivane
