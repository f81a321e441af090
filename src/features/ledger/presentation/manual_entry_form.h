#pragma once
// The manual entry form of the ledger page: a description, a date and free lines of account, debit
// and credit, with running totals; it posts one balanced entry of source manual.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/journal_entry.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QDateEdit;

namespace merivane {

class AppL10n;
class FormSheet;

// One line of the form as typed.
struct ManualLineInput {
    QString account; // the typed text; a code followed by a blank and a name counts as the code
    QString debit;
    QString credit;
};

// The form's running totals: every line counts, lines without an account too.
struct ManualEntryTotals {
    double debit = 0;
    double credit = 0;

    // The two sides differ by more than half a cent.
    bool isUnbalanced() const;
    // Balanced and not empty.
    bool canSave() const;
};
ManualEntryTotals totalsOf(const QList<ManualLineInput>& lines);

// The account a typed text stands for: the trimmed text up to its first blank ("1000 Arka" is "1000").
QString accountOfTyped(const QString& typed);
// The accounts offered for a typed text: codes starting with it, or names containing it (case
// ignored), out of the chart's accounts that are not headers, in chart order.
QList<Account> accountSuggestions(const QString& typed);

// The entry the form posts: only lines with an account, each with its parsed amounts (0 when
// blank or unreadable), no description and no partner.
JournalEntry manualEntryOf(const QString& id, const QString& companyId, const QDateTime& date,
                           const QString& description, const QList<ManualLineInput>& lines, int number);

class ManualEntryForm : public ConsumerWidget {
    Q_OBJECT
public:
    // `now` is the form's initial date, kept with its time of day until another day is picked.
    ManualEntryForm(FormSheet& sheet, QString companyId, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                    QWidget* parent = nullptr);
    QList<ManualLineInput> lineInputs() const;

protected:
    void build(WidgetRef& ref) override;

private:
    void addLine();
    void refreshTotals();
    void save();
    QCoro::Task<> posting();

    FormSheet& sheet_;
    QString companyId_;
    QDateTime date_;
    std::shared_ptr<const AppL10n> l10n_;
    QLineEdit* description_;
    QDateEdit* dateEdit_;
    QVBoxLayout* linesLayout_;
    struct LineFields {
        QLineEdit* account;
        QLineEdit* debit;
        QLineEdit* credit;
    };
    QList<LineFields> lines_;
    QLabel* totals_;
    QLabel* imbalance_;
    QPushButton* save_;
    bool posting_ = false;
};

} // namespace merivane
