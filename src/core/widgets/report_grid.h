#pragma once
// ReportGrid: a report table on screen inside a card: the header row, the data rows in a scrolling
// model/view list (smooth with tens of thousands of rows), then the total row.
#include "core/utils/report_table.h"
#include "core/widgets/column_fit.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QWidget>

#include <array>
#include <functional>

class QScrollArea;
class QTableView;

namespace merivane {

// The text of a cell: nothing when absent, dates as dd.MM.yyyy, amounts in money columns with the
// euro sign (without it given `currencySign` false), other doubles with 0 decimals when whole and 2
// otherwise, counts and texts as they are.
QString reportCellText(const ReportCell& cell, ColumnKind kind, bool currencySign = true);

// The rows of a report (or its one total row) as a table model.
class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportGridModel(QList<ReportColumn> columns, bool isTotal, QObject* parent = nullptr);
    void setRows(QList<ReportRow> rows);
    // The fonts the cells are drawn in (Qt::FontRole): texts and figures.
    void setFonts(const QFont& text, const QFont& figure);
    // Whether amounts carry the currency sign; a table with a column of its own for the currency
    // shows them bare.
    void setCurrencySigns(bool shown);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ReportColumn> columns_;
    QList<ReportRow> rows_;
    bool isTotal_;
    bool currencySigns_ = true;
    QFont textFont_;
    QFont figureFont_;
};

class ReportGrid : public QWidget {
    Q_OBJECT
public:
    explicit ReportGrid(const ReportTable& table, std::function<void(int row)> onRowTap = {}, QWidget* parent = nullptr);
    void setTable(const ReportTable& table);
    // Amounts without the currency sign, for a table that says the currency in a column of its
    // own: the figures need less room and the table fits without scrolling sideways.
    void setCurrencySigns(bool shown);
    QTableView* rowsView() const { return rows_; }
    QTableView* totalView() const { return total_; }
    ReportGridModel* model() const { return model_; }
    // The room left and right of each cell's text now: narrower in a grid short of room.
    int cellPadding() const { return padding_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measureColumns();
    void applyWidths();
    void applyFonts();
    ReportTable table_;
    std::function<void(int)> onRowTap_;
    QTableView* rows_;
    QTableView* total_;
    ReportGridModel* model_;
    ReportGridModel* totalModel_;
    QWidget* inside_;
    QScrollArea* sideways_;
    // The ways the columns are fitted, each taken when the one before does not fit: heads broken
    // onto two lines, then the heads of empty columns elided, then every head longer than its
    // cells, then the cells' padding tightened.
    struct Fit {
        QList<ColumnNeed> needs;
        QList<int> headWidths; // each head on one line
    };
    static constexpr int emptyColumnsNarrow = 1;
    static constexpr int longHeadsElided = 2;
    static constexpr int tightPadding = 3;
    std::array<Fit, 4> fits_;
    int padding_ = 6;
    bool currencySigns_ = true;
};

} // namespace merivane
