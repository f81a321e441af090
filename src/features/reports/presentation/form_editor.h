#pragma once
// The statement form editor: names an office's statement form and lays out its rows (sections,
// lines drawn from the built-in statements, subtotals, spaces), then saves it for the office.
// Nothing is stored before Save; closing the editor in any other way drops the changes.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/reports/domain/statement_form.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QStringListModel;
class QVBoxLayout;

namespace merivane {

class FormRowCard;
class TextFormField;

class FormEditor : public ConsumerWidget {
    Q_OBJECT
public:
    // keys: the line keys the source picker offers, in statement order.
    FormEditor(QString base, StatementForm form, QStringList keys, std::shared_ptr<const AppL10n> l10n,
               QWidget* parent = nullptr);

    QList<FormRow> rows() const { return rows_; }
    // Saving is possible for a user of an office, with a name that is not blank.
    bool canSave() const;
    // Stores the form; `saved` follows success, a failure stays shown with every edit kept.
    void save();

    // The editing actions of the row cards.
    void addRow(FormRowType type);
    void setType(int position, FormRowType type);
    void setCaption(int position, const QString& caption);
    void setSource(int position, const QString& key);
    void setSubtract(int position, bool subtract);
    void setFactor(int position, double factor);
    void setIncluded(int position, int listed, bool included);
    void moveRow(int position, int step);
    void removeRow(int position);

    // The card that shows the row at `position` (for tests and screenshots).
    QWidget* rowCard(int position) const;

    const QStringList& keys() const { return keys_; }
    QStringListModel* sourceModel() const { return sourceModel_; }
    const AppL10n& l10n() const { return *l10n_; }

Q_SIGNALS:
    void saved();
    void closeRequested();

protected:
    void build(WidgetRef& ref) override;

private:
    void showRowsFrom(int position);
    void showSubtotalsBelow(int position);
    void updateSaveButton();

    QString base_;
    StatementForm form_;
    QStringList keys_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<FormRow> rows_;
    std::optional<QString> teamId_;
    bool saving_ = false;

    QStringListModel* sourceModel_;
    TextFormField* name_;
    QPushButton* save_;
    QLabel* error_;
    QScrollArea* scroll_;
    QVBoxLayout* cardColumn_;
    QList<FormRowCard*> cards_;
};

// Opens the editor over the window of `parent` (at most 1100 × 820; a click beside it closes it
// like the close button) on `form`; completes when it closes.
QCoro::Task<> showFormEditor(QWidget* parent, QString base, StatementForm form, QStringList keys);

} // namespace merivane
