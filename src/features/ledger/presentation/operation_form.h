#pragma once
// The form of one bookkeeping operation: its fields, the live preview of the journal lines and the
// Post button. Posts through the ledger controller and closes its sheet once the entry is written.
#include "core/state/consumer_widget.h"
#include "features/ledger/presentation/operation_draft.h"
#include "features/partners/domain/partner.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace merivane {

class AppL10n;
class FormSheet;

// The card's title, in the language of the moment the form opened.
QString operationTitle(const AppL10n& l10n, OperationKind kind);
QString operationDescriptionText(const AppL10n& l10n, OperationKind kind);

class OperationForm : public ConsumerWidget {
    Q_OBJECT
public:
    OperationForm(FormSheet& sheet, OperationKind kind, QString title, QString companyId, QDate today,
                  std::shared_ptr<const AppL10n> l10n, QWidget* parent = nullptr);
    const OperationDraft& draft() const { return draft_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void addPartnerField(QLayout* column);
    void addOpeningRows(QLayout* column);
    QComboBox* moneyAccountBox(const QString& objectName, const QString& selected);
    void refresh();
    void post();

    FormSheet& sheet_;
    QString title_;
    std::shared_ptr<const AppL10n> l10n_;
    OperationDraft draft_;
    QList<JournalEntry> journal_;
    QList<Partner> partners_;
    bool busy_ = false;
    bool posting_ = false;
    QLineEdit* partnerField_ = nullptr;
    QLabel* message_;
    QWidget* preview_;
    QGridLayout* previewGrid_;
    QPushButton* post_;
};

} // namespace merivane
