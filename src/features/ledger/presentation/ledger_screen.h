#pragma once
// LedgerScreen: the selected company's journal, general ledger and chart of accounts in three
// tabs, and the manual entry form.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/journal_entry.h"

class QListView;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace merivane {

class ChartModel;
class GeneralLedgerModel;
class JournalDelegate;
class JournalLinesModel;
class PageHeader;

class LedgerScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit LedgerScreen(QWidget* parent = nullptr);

    JournalLinesModel* journalModel() const { return journal_; }
    GeneralLedgerModel* generalLedgerModel() const { return generalLedger_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void manualEntry();

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QString headerLanguage_;
    QTabWidget* tabs_;
    JournalLinesModel* journal_;
    JournalDelegate* journalDelegate_;
    GeneralLedgerModel* generalLedger_;
    ChartModel* chart_;
    QListView* journalView_;
    QTableView* generalLedgerView_;
    QTableView* chartView_;
    QList<JournalEntry> shownEntries_; // the journal as the stream gave it, to skip unchanged rebuilds
    bool journalShown_ = false;
};

} // namespace merivane
