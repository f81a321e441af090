#pragma once
// The dialog that exports the SEF log of a period (every coupon and every till configuration
// change of one company) as a PDF or as CSV files. The log holds the dialog's company's own
// coupons and changes, whichever company is selected.
#include "features/fiscal/domain/fiscal_records.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;

namespace merivane {

class SefLogExportDialog : public QDialog {
    Q_OBJECT
public:
    SefLogExportDialog(QString companyId, QString companyName, FiscalDevice device, QWidget* parent);

    QDate first() const { return first_; }
    QDate last() const { return last_; }
    void setPeriod(QDate first, QDate last);
    QPushButton* periodButton() const { return period_; }
    QPushButton* csvButton() const { return csv_; }
    QPushButton* pdfButton() const { return pdf_; }
    QLabel* errorBar() const { return error_; }
    bool isBusy() const { return busy_; }
    // Builds and saves the log in the format; failures show in the dialog's message bar.
    QCoro::Task<> exportAs(bool pdf);

private:
    QCoro::Task<> choosePeriod();
    void setBusy(bool busy);
    void showError(const QString& text);

    QString companyId_;
    QString companyName_;
    FiscalDevice device_;
    QDate first_;
    QDate last_;
    QDate latest_; // the last day the picker offers: 31 December of next year
    bool busy_ = false;
    QPushButton* period_;
    QPushButton* csv_;
    QPushButton* pdf_;
    QLabel* error_;
};

// Opens the dialog over the context's window; completes when it closes.
QCoro::Task<> showSefLogExportDialog(QWidget* context, QString companyId, QString companyName, FiscalDevice device);

} // namespace merivane
