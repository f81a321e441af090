#pragma once
// FiscalCouponCard: one fiscal coupon of an invoice (a sale, its cancellation or a return): its
// kind and whether the authority has it, the authority's numbers, its QR code, and printing it,
// checking it at the authority (test tills) and sending it again. showCouponPreview shows the
// coupon's 80 mm receipt. Each coupon is printed with its own till.
#include "core/data/row.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/figures.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppPill;

// The till a coupon was issued on: the company's till whose id is the coupon's, else the first of
// its tills (an older record without the till's id), else none.
std::optional<FiscalDevice> couponTill(const FiscalCoupon& coupon, const QList<FiscalDevice>& tills);

// The facts of the authority's reply to a check of a coupon: business, NUI, coupon, total and VAT
// (cents, shown as "47,20 €"), and the time when the reply has one. A missing value shows "–".
QList<Fact> atkVerifyFacts(const Row& reply, const AppL10n& l10n);

class FiscalCouponCard : public ConsumerWidget {
    Q_OBJECT
public:
    FiscalCouponCard(FiscalCoupon coupon, Company company, std::optional<FiscalCoupon> referenced, QWidget* parent = nullptr);
    // A newer record of the coupon (its status changed) or of the sale it refers to.
    void setCoupon(const FiscalCoupon& coupon, const std::optional<FiscalCoupon>& referenced);
    const FiscalCoupon& coupon() const { return coupon_; }

    QPushButton* printButton() const { return print_; }
    QPushButton* verifyButton() const { return verify_; }
    QPushButton* resendButton() const { return resend_; }
    // The message bar of a receipt that could not be made; hidden while there is none.
    QLabel* receiptError() const { return receiptError_; }

    // Prints the receipt with the coupon's till; a sale's receipt carries the copy mark.
    QCoro::Task<> printReceipt();
    // Asks the authority about the coupon and shows what it answered.
    QCoro::Task<> verify();

protected:
    void build(WidgetRef& ref) override;

private:
    void showFacts(const AppL10n& l10n);

    FiscalCoupon coupon_;
    Company company_;
    std::optional<FiscalCoupon> referenced_;
    std::optional<FiscalDevice> till_;
    QLabel* heading_;
    AppPill* pill_;
    QVBoxLayout* factsSlot_;
    QWidget* facts_ = nullptr;
    class CouponQr* qr_;
    QPushButton* print_;
    QPushButton* verify_;
    QPushButton* resend_;
    QLabel* receiptError_;
};

// Shows the coupon's receipt (always with the copy mark) in a dark dialog with "Close" and "Print
// coupon". Reads the company's tills once; a coupon whose till is not among them shows nothing. A
// receipt that cannot be made shows its error under `context` instead.
QCoro::Task<> showCouponPreview(QWidget* context, FiscalCoupon coupon, Company company);

} // namespace merivane
