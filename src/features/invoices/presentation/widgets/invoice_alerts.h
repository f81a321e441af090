#pragma once
// InvoiceAlertCard: the company's VAT or turnover line in a tinted box above the invoice list, in
// the error colours once an unregistered company has reached the VAT registration turnover.
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace merivane {

class InvoiceAlertCard : public QWidget {
public:
    explicit InvoiceAlertCard(QWidget* parent = nullptr);
    // The line of `company` over `invoices` on `now`; no company or no line hides the card.
    void setAlert(const std::optional<Company>& company, const QList<Invoice>& invoices, const QDateTime& now);
    QString text() const;
    bool isWarning() const { return warning_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    QLabel* icon_;
    QLabel* label_;
    bool warning_ = false;
};

} // namespace merivane
