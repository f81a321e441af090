#pragma once
// InvoiceDetailScreen: the page of one stored invoice: its header with the status, links and
// dates, the actions that apply to it (issue, payment, delivery note to invoice, return, PDF,
// e-mail, fiscal receipt, and the menu with edit, cancel and delete), and its lines, receipts,
// totals, payments and note. It keeps no state: everything is derived again from the watched
// lists at each build.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice_detail.h"
#include "features/invoices/presentation/return_dialog.h"
#include "features/partners/domain/partner.h"

#include <QCoro/QCoroTask>

#include <optional>

class QVBoxLayout;

namespace merivane {

class AppL10n;

class InvoiceDetailScreen : public ConsumerWidget {
    Q_OBJECT
public:
    InvoiceDetailScreen(InvoiceKind kind, QString invoiceId, QWidget* parent = nullptr);
    InvoiceKind kind() const { return kind_; }
    const QString& invoiceId() const { return invoiceId_; }
    // What the page shows now; none while the invoice is not found.
    const std::optional<InvoiceDetail>& detail() const { return detail_; }

    void issue();
    void recordPayment();
    void makeInvoice();
    void returnGoods();
    void print();
    // Saves the program's own PDF of the document (the file the e-mail attaches) where the user
    // chooses, then offers to open it.
    void savePdf();
    void viewAsInvoice();
    void sendByEmail();
    void fiscalize();
    void edit();
    void cancel();
    void delete_();

protected:
    void build(WidgetRef& ref) override;

private:
    void showPage(QWidget* page);
    QWidget* buildPage(const AppL10n& t);
    QWidget* buildHeader(const AppL10n& t);
    QWidget* buildBody(const AppL10n& t);
    void goTo(const QString& route, const QString& invoiceId = {});
    void goToList();

    QCoro::Task<> issuing(Invoice invoice);
    QCoro::Task<> paying(Invoice invoice);
    QCoro::Task<> makingInvoice(Invoice note, Company company);
    QCoro::Task<> returning(Invoice sale, Company company, QMap<QString, double> returnable);
    QCoro::Task<> printing(Company company, Invoice invoice, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon);
    QCoro::Task<> savingPdf(Company company, Invoice invoice, std::optional<Partner> partner, std::optional<FiscalCoupon> coupon);
    QCoro::Task<> fiscalizing(Invoice invoice, bool hasDevice);
    QCoro::Task<> cancelling(Invoice invoice, std::optional<FiscalCoupon> receipt);
    QCoro::Task<> cancellingInvoice(Invoice invoice, bool couponCancelled = false);
    QCoro::Task<> deleting(Invoice invoice);

    InvoiceKind kind_;
    QString invoiceId_;
    std::shared_ptr<const AppL10n> l10n_;
    std::optional<InvoiceDetail> detail_;
    std::optional<Company> company_;
    std::optional<Partner> partner_;
    QList<FiscalCoupon> coupons_;
    QString userName_;
    bool busy_ = false;
    bool hasDevice_ = false;
    QString switchingTo_;
    // A return that failed part-way: the next press of "Return" on its sale finishes it under the
    // same id, as it was asked for, instead of asking again.
    struct KeptReturn {
        QString saleId;
        QString returnId;
        ReturnChoice choice;
    };
    std::optional<KeptReturn> keptReturn_;
    QVBoxLayout* layout_;
    QWidget* page_ = nullptr;
};

} // namespace merivane
