#pragma once
// SalesJournalView: the sales page's journal: one row per day of the company's counted sales with
// the net and VAT per rate, the gross, cash, bank and unpaid, the total row, and its export to Excel.
#include "core/utils/report_table.h"
#include "features/invoices/domain/invoice.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QStackedWidget;

namespace merivane {

class AppL10n;
class EmptyState;
class ReportGrid;

// The journal as the screen shows it: amounts with two decimals and no euro sign.
ReportTable shownJournal(const ReportTable& journal);

class SalesJournalView : public QWidget {
    Q_OBJECT
public:
    explicit SalesJournalView(QWidget* parent = nullptr);
    // The sales of the page (not narrowed by its search or filters); recomputed only when they or
    // the language changed.
    void setInvoices(std::shared_ptr<const AppL10n> l10n, const QList<Invoice>& sales);
    const ReportTable& table() const { return table_; }
    ReportGrid* grid() const { return grid_; }
    // Saves the journal as "ditari-i-shitjeve.xlsx" where the user chooses.
    void exportToExcel();

private:
    std::shared_ptr<const AppL10n> l10n_;
    QList<Invoice> sales_;
    QString language_;
    ReportTable table_;
    QStackedWidget* pages_;
    QPushButton* export_;
    ReportGrid* grid_ = nullptr;
    QWidget* card_ = nullptr;
    QWidget* gridPage_;
    EmptyState* empty_;
};

} // namespace merivane
