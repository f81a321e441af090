#pragma once
// AnalysisScreen: the office's profit analysis: revenue, gross and net profit of every client for a
// chosen year, searchable, each row opening the client's financial statements, and its export.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/balances.h"
#include "features/reports/domain/profit_analysis.h"

#include <QAbstractTableModel>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace merivane {

class AppL10n;
class ListOrEmpty;
class PageHeader;

// The analysis rows of one year as a table; the last column opens the client's statements.
class AnalysisTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Client, Year, Revenue, GrossProfit, NetProfit, Open, ColumnCount };
    explicit AnalysisTableModel(QObject* parent = nullptr);
    void setRows(QList<AnalysisRow> rows, int year, std::shared_ptr<const AppL10n> l10n, QColor loss, QColor openIcon);
    const QList<AnalysisRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<AnalysisRow> rows_;
    int year_ = 0;
    std::shared_ptr<const AppL10n> l10n_;
    QColor loss_;
    QColor openIcon_;
};

class AnalysisScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AnalysisScreen(QWidget* parent = nullptr);
    AnalysisTableModel* model() const { return model_; }
    int year() const { return year_; }

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildHeader(const AppL10n& l10n);
    // The year's rows from the grouped journal, computed again only when an input changed.
    void refreshRows();
    // The rows that match the search, into the table.
    void showRows();
    void fitColumns();
    void openStatements(const QString& companyId);
    void exportRows();

    PageHeader* header_ = nullptr;
    QPushButton* excel_ = nullptr;
    QLineEdit* search_;
    QComboBox* years_;
    ListOrEmpty* body_;
    QTableView* table_;
    AnalysisTableModel* model_;
    std::shared_ptr<const AppL10n> l10n_;
    QString headerLanguage_;
    int year_ = 0;
    int currentYear_ = 0;
    QList<Company> companies_;
    std::shared_ptr<const QHash<QString, Balances>> balances_;
    QList<AnalysisRow> yearRows_;
    bool rowsStale_ = true;
};

} // namespace merivane
