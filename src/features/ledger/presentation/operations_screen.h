#pragma once
// OperationsScreen: the bookkeeping operations without a document (opening balances, offsets,
// transfers, advances, the year-end closing) as six cards, and the entries posted that way.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/presentation/operation_draft.h"

class QVBoxLayout;

namespace merivane {

class PageHeader;

// The operation entries of the journal: sources opening, compensation, transfer, advance and
// yearClose, newest first, at most 30.
QList<JournalEntry> postedOperations(const QList<JournalEntry>& journal);

// The cards side by side: 3 per row above 900 of width, 2 above 560, else 1, 12 apart.
class OperationCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit OperationCardGrid(QWidget* parent = nullptr);
    void setCards(QList<QWidget*> cards);
    static int columnsFor(int width);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int arrange(int width, bool apply) const;
    QList<QWidget*> cards_;
};

class OperationsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit OperationsScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    void open(OperationKind kind);

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    OperationCardGrid* grid_;
    QWidget* posted_;
    QString language_;
    QList<JournalEntry> shownPosted_;
    bool postedShown_ = false;
};

} // namespace merivane
