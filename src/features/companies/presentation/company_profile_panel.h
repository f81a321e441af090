#pragma once
// CompanyProfilePanel: what a company's invoices print about the company itself (name, NUI, fiscal
// number, e-mail, phone, address, city), with a miniature of the invoice's head and foot that
// follows the typing. Shown for a client in its settings and for the office's own company.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace merivane {

class LetterheadCard;

class AppL10n;
class TextFormField;

// "Rr. Nëna Terezë 5, Gjakovë": the trimmed address and city, the non-empty ones joined by ", ".
QString sheetAddressLine(const QString& address, const QString& city);

// The invoice in miniature: logo, the word "Invoice", placeholder lines and the foot with the
// name, "NUI: …" and the address line. White whatever the theme, as the paper is.
class SheetPreview : public QWidget {
    Q_OBJECT
public:
    explicit SheetPreview(QWidget* parent = nullptr);
    void setContent(std::optional<QByteArray> logo, QString name, QString nui, QString addressLine);
    void setInvoiceWord(QString word) { invoiceWord_ = std::move(word); update(); }
    // What the foot shows, line by line.
    QStringList footLines() const;
    QSize sizeHint() const override { return {300, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage logo_;
    QString name_;
    QString nui_;
    QString addressLine_;
    QString invoiceWord_;
};

class CompanyProfilePanel : public ConsumerWidget {
    Q_OBJECT
public:
    explicit CompanyProfilePanel(Company company, QWidget* parent = nullptr);
    // Another company's record starts a fresh form; a newer record of the same company leaves the
    // fields as the user has them.
    void setCompany(const Company& company);
    TextFormField* field(const QString& name) const;
    SheetPreview* preview() const { return preview_; }
    LetterheadCard* letterhead() const { return letterhead_; }
    QPushButton* saveButton() const { return save_; }
    // Validates, then saves the seven trimmed texts on the newest known record of the company.
    QCoro::Task<bool> save();

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi(const AppL10n& t);
    void fill(const Company& company);
    void showPreview();
    void place();

    Company company_;
    QString language_;
    bool saving_ = false;
    QWidget* content_ = nullptr;
    QBoxLayout* sides_ = nullptr;
    QList<QBoxLayout*> pairs_;
    QList<TextFormField*> fields_;
    SheetPreview* preview_ = nullptr;
    LetterheadCard* letterhead_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace merivane
