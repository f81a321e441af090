#pragma once
// The summary invoice dialog: a customer and a period, how many of the customer's till sales of
// the period no summary invoice has gathered yet and what they total, and the button that makes
// one invoice over them.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace merivane {

class DateOnlyField;
class PartnerPickerField;

class SummaryInvoiceForm : public ConsumerWidget {
    Q_OBJECT
public:
    // Starts with no customer, from the first of `today`'s month to `today`.
    SummaryInvoiceForm(Company company, QDate today, std::function<void(std::optional<Invoice>)> onDone, QWidget* parent = nullptr);
    // The positions in the company's invoices of the till sales a summary would gather, oldest first.
    const QList<qsizetype>& candidates() const { return candidates_; }
    void setCustomer(const Partner& customer);
    void setPeriod(QDate from, QDate to);
    void create();

protected:
    void build(WidgetRef& ref) override;

private:
    void refresh();
    QCoro::Task<> creating(QString partnerId, QString partnerName);

    Company company_;
    std::function<void(std::optional<Invoice>)> onDone_;
    std::optional<Partner> customer_;
    QDate from_;
    QDate to_;
    QList<Invoice> invoices_;
    QList<qsizetype> candidates_; // positions in invoices_
    bool busy_ = false;     // the invoices controller is running an action
    bool creating_ = false; // this dialog's creation runs: a second press does nothing
    QString language_;

    QLabel* title_;
    QLabel* intro_;
    PartnerPickerField* customerField_;
    DateOnlyField* fromField_;
    DateOnlyField* toField_;
    QLabel* summary_;
    QPushButton* cancel_;
    QPushButton* create_;
};

// Opens the dialog for the selected company (without one, nothing opens); the created summary
// invoice, or none when it was cancelled or nothing was created.
QCoro::Task<std::optional<Invoice>> showSummaryInvoiceDialog(QWidget* context);

} // namespace merivane
