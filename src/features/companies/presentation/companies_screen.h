#pragma once
// CompaniesScreen: the office's directory of client companies: each company's numbers, bank, open
// invoices and status in one row, a search and a legal-form filter, opening a client, archiving,
// restoring or deleting it, adding one through the wizard and importing a client list.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/firm/domain/client_profile.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace merivane {

class EmptyState;
class PageHeader;

struct DirectoryRow {
    Company company;
    int openInvoices = 0;
    ClientProfile profile;
    bool isSelected = false; // the company being worked on
    bool mayDelete = false;  // a company of the user's own firm
    bool operator==(const DirectoryRow&) const = default;
};

class CompanyDirectoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<DirectoryRow> rows);
    const QList<DirectoryRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<DirectoryRow> rows_;
};

// Paints one row; wide: the business, NUI, VAT number, bank, open invoices, status and the two
// action buttons in columns of relative widths 5, 2, 2, 3, 2, 2, 1; compact: the business and the
// open button alone.
class CompanyRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 78;
    CompanyRowDelegate(std::shared_ptr<const AppL10n> l10n, bool compact, QObject* parent = nullptr);
    void setLook(std::shared_ptr<const AppL10n> l10n, bool compact);
    bool isCompact() const { return compact_; }
    // The columns' left edges and widths within a row of that rectangle (wide layout).
    static QList<QRect> columnsOf(const QRect& row);
    QRect openButtonRect(const QRect& row) const;
    QRect menuButtonRect(const QRect& row) const; // empty in the compact layout

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::shared_ptr<const AppL10n> l10n_;
    bool compact_;
};

// The list of rows; a click opens the client, the buttons open it as the selected company or
// offer the row's menu.
class CompanyDirectoryView : public QListView {
    Q_OBJECT
public:
    explicit CompanyDirectoryView(QWidget* parent = nullptr);
    std::function<void(const DirectoryRow&)> onRow;
    std::function<void(const DirectoryRow&)> onOpen;
    std::function<void(const DirectoryRow&, QPoint)> onMenu;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

class CompaniesScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit CompaniesScreen(QWidget* parent = nullptr);
    CompanyDirectoryModel* model() const { return model_; }
    CompanyDirectoryView* view() const { return view_; }
    CompanyRowDelegate* delegate() const { return delegate_; }
    // The row's menu while it is open.
    QMenu* menu() const;

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void showMenu(const DirectoryRow& row, QPoint at);
    QCoro::Task<> openClient(QString companyId);
    QCoro::Task<> confirmDelete(Company company);
    QCoro::Task<> importClients();
    void openWizard();

    std::shared_ptr<const AppL10n> l10n_;
    std::optional<QString> legalForm_;
    QList<Company> listed_;
    std::shared_ptr<const QHash<QString, ClientActivity>> activity_;
    QHash<QString, ClientProfile> profiles_;
    std::optional<QString> selectedId_;
    QString userFirm_;
    bool compact_ = false;

    PageHeader* header_;
    QPushButton* import_;
    QPushButton* add_;
    QLineEdit* search_;
    QComboBox* legalForms_;
    QWidget* columnHeader_;
    QList<QLabel*> columnLabels_;
    QStackedWidget* body_;
    CompanyDirectoryModel* model_;
    CompanyRowDelegate* delegate_;
    CompanyDirectoryView* view_;
    EmptyState* empty_;
    QPushButton* emptyAdd_;
    QLabel* count_;
    QPointer<QMenu> menu_;
};

} // namespace merivane
