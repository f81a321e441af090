#pragma once
// VatScreen: the selected company's VAT page. A VAT-registered company sees the month's return with
// its sales and purchase books and downloads them for the authority's portal; a company outside VAT
// sees the year's turnover against the registration threshold and downloads its quarter's books.
#include "core/state/consumer_widget.h"
#include "core/utils/xlsx_writer.h"
#include "features/books/domain/atk_books.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"

#include <QAbstractTableModel>
#include <QCoro/QCoroTask>
#include <QDate>

#include <memory>
#include <optional>

class QBoxLayout;
class QScrollArea;

namespace merivane {

class AppL10n;

// The invoices of one book of the return, one row each: date, number, partner, net, VAT, gross.
class VatBookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Number, Partner, Net, Vat, Gross, ColumnCount };
    VatBookModel(QList<Invoice> invoices, bool sales, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Invoice> invoices_;
    bool sales_;
};

class VatScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit VatScreen(QWidget* parent = nullptr);

    QDate month() const { return month_; }
    QDate quarter() const { return quarter_; }
    void setMonth(QDate month);
    void setQuarter(QDate first);
    // Saves a sheet as "<name>.xlsx", or as "<name>.csv" (UTF-8 with a byte-order mark), and tells
    // how it went in a snack bar.
    QCoro::Task<> download(XlsxSheet sheet, QString name, bool csv);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* vatView(const AppL10n& t);
    QWidget* outsideVatView(const AppL10n& t);
    QWidget* bookSection(const AppL10n& t, bool sales, const QList<Invoice>& invoices, std::function<XlsxSheet()> sheet,
                         const QString& name);
    void arrangeTiles();
    void startDownload(std::function<XlsxSheet()> sheet, QString name, bool csv);

    QScrollArea* scroll_ = nullptr;
    QBoxLayout* tiles_ = nullptr;
    std::shared_ptr<const AppL10n> l10n_;
    std::optional<Company> company_;
    QList<Invoice> invoices_;
    QList<Partner> partners_;
    QList<Item> items_;
    QDate today_;
    QDate month_;
    QDate quarter_;
};

} // namespace merivane
