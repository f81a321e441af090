#pragma once
// The selected company's instalment agreements with the tax authority: AgreementsSection (the
// block below the deadlines, one card per agreement with its instalments) and InstalmentRow (one
// instalment, in an agreement's card or as a card of its own among the month's deadlines).
#include "core/state/consumer_widget.h"
#include "features/agreements/domain/tax_agreement.h"
#include "features/deadlines/domain/deadlines_month.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace merivane {

class AppL10n;

// "Due today", "3 days overdue", "12 days left" in the interface language.
QString dueText(const AppL10n& t, const DueStatus& status);
// The colour name of a status: tertiary when done, error when overdue, muted beyond five days,
// none (the normal text colour) otherwise.
const char* dueColour(const DueStatus& status);
// The square badge with an obligation's code: 40 wide in the compact layout, 48 otherwise.
QLabel* codeBadge(const QString& code, bool compact, QWidget* parent = nullptr);

// Instalment `n` paid on the day of `now`, or unpaid again, stored through the repository. A
// failed write shows its error over `context` and answers false.
QCoro::Task<bool> tickInstalment(QPointer<QWidget> context, TaxAgreement agreement, int n, bool paid, QDateTime now);

class InstalmentRow : public QWidget {
    Q_OBJECT
public:
    InstalmentRow(const TaxAgreement& agreement, const Instalment& instalment, const QDateTime& now, bool deadlineForm,
                  bool compact, const AppL10n& t, QWidget* parent = nullptr);
    QCheckBox* check() const { return check_; }
    QLabel* status() const { return status_; }

private:
    void toggled(bool paid);
    TaxAgreement agreement_;
    int n_;
    QDateTime now_;
    QCheckBox* check_;
    QLabel* status_;
};

class AgreementsSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AgreementsSection(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* cardOf(const TaxAgreement& agreement, const AppL10n& t, bool compact);
    void switchStatus(TaxAgreement agreement);
    void remove(TaxAgreement agreement);

    QVBoxLayout* column_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<TaxAgreement> agreements_;
    QDateTime now_;
    bool compact_ = false;
};

} // namespace merivane
