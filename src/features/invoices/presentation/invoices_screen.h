#pragma once
// InvoicesScreen: the selected company's sales or purchases, newest first, narrowed by a search,
// the status chips, the column filters and the document type, with the open total, the VAT or
// turnover line, a new document of the chosen type and, on the sales page, the sales journal and
// the summary invoice. What the user narrowed the list by lives as long as the page.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice_list.h"

#include <memory>
#include <optional>

class QBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ColumnFiltersRow;
class EmptyState;
class FilterChips;
class InvoiceAlertCard;
class InvoiceListModel;
class PageHeader;
class SalesJournalView;

class InvoicesScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit InvoicesScreen(InvoiceKind kind, QWidget* parent = nullptr);
    InvoiceKind kind() const { return kind_; }
    const InvoiceListView& view() const { return view_; }
    InvoiceListModel* model() const { return model_; }
    bool isJournalShown() const { return journalShown_; }
    bool areColumnFiltersShown() const { return filtersShown_; }

    void setSearch(const QString& text);
    void setStatus(StatusFilter status);
    void setType(std::optional<DocType> type);
    void setColumns(const ColumnFilters& columns);
    void setColumnFiltersShown(bool shown);
    void setJournalShown(bool shown);
    // Hands the chosen type to the editor and opens a new document.
    void newInvoice();
    void open(const Invoice& invoice);
    // Opens the summary invoice dialog; a created invoice is announced and opened.
    void summaryInvoice();

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    QWidget* buildSearchLine(const AppL10n& t);
    QWidget* buildControls(const AppL10n& t);
    void placeViewSwitch();
    void showColumnFilters();
    void refreshList();
    void refreshPages();
    // The header's open total, or a mark while it is still being added up.
    void showOpenTotal();

    InvoiceKind kind_;
    InvoiceListView view_;
    bool filtersShown_ = false;
    bool journalShown_ = false;

    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
    std::optional<Company> company_;
    InvoiceListIndex index_;
    QTimer* textFolding_; // adds up the index's open total, then folds its search texts, while the page is idle
    std::optional<QList<Invoice>> journalSales_; // the index's invoices, copied once the journal shows
    QList<Partner> partners_;
    QDateTime now_;
    std::exception_ptr failure_;

    QVBoxLayout* column_;
    QWidget* top_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* newButton_ = nullptr;
    InvoiceAlertCard* alert_ = nullptr;
    // The narrowest the search field gets beside the status chips.
    static constexpr int searchWidth = 180;
    QBoxLayout* viewRow_ = nullptr;
    QWidget* segments_ = nullptr;
    QWidget* searchLine_ = nullptr;
    QPushButton* listSegment_ = nullptr;
    QPushButton* journalSegment_ = nullptr;
    QWidget* controls_ = nullptr;
    QLineEdit* search_ = nullptr;
    FilterChips* statusChips_ = nullptr;
    QPushButton* filtersButton_ = nullptr;
    QVBoxLayout* filtersHolder_ = nullptr;
    ColumnFiltersRow* filtersRow_ = nullptr;
    FilterChips* typeChips_ = nullptr;
    QStackedWidget* pages_;
    QStackedWidget* body_;
    InvoiceListModel* model_;
    QListView* list_;
    QScrollArea* scroll_;
    EmptyState* empty_ = nullptr;
    QWidget* error_ = nullptr;
    SalesJournalView* journal_ = nullptr;
};

} // namespace merivane
