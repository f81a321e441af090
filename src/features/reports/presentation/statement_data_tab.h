#pragma once
// The "Statement data" tab: one card per kind of figure the books lack, with its entries (newest
// first), an add dialog and deletion. Entries are journal entries of source `statement`, so the
// tab keeps no state of its own: it follows the selected company's journal.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/reports/domain/statement_data.h"

#include <QCoro/QCoroTask>
#include <QMap>

class QVBoxLayout;

namespace merivane {

class AppL10n;
class StatementDataCard;

class StatementDataTab : public ConsumerWidget {
    Q_OBJECT
public:
    explicit StatementDataTab(QString companyId, QWidget* parent = nullptr);

    // Opens the add dialog for a kind; completes when it closes.
    QCoro::Task<> add(StatementDataKind kind);
    // Deletes one entry of the tab's company; a failure is shown and the entry stays. The entry's
    // delete button asks first.
    QCoro::Task<> remove(QString entryId);

protected:
    void build(WidgetRef& ref) override;

private:
    void makeCards(const AppL10n& l10n);

    QString companyId_;
    QVBoxLayout* column_ = nullptr;
    QMap<StatementDataKind, StatementDataCard*> cards_;
    QString language_;
};

} // namespace merivane
