#pragma once
// HistoryList: the rows of a client's produced papers (declarations, books) as one painted list:
// a code in a narrow column, title and subtitle, a status pill and icon buttons after it.
#include "core/widgets/app_pill.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <functional>

class QListView;

namespace merivane {

enum class HistoryAction { excel, markSubmitted, backToDraft };

struct HistoryRow {
    QString code;
    QString title;
    QString subtitle;
    QString pill;
    PillTone tone = PillTone::neutral;
    QList<HistoryAction> actions;

    bool operator==(const HistoryRow&) const = default;
};

class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<HistoryRow> rows);
    const QList<HistoryRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<HistoryRow> rows_;
};

// Paints a row and turns clicks on its icon buttons into actions.
class HistoryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 60;
    explicit HistoryDelegate(std::function<QString(HistoryAction)> tooltipOf, QObject* parent = nullptr);
    // Where each action's button stands in a row painted in `rect`.
    QList<std::pair<HistoryAction, QRect>> buttonsOf(const HistoryRow& row, const QRect& rect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

Q_SIGNALS:
    void actionTriggered(int row, HistoryAction action);

private:
    std::function<QString(HistoryAction)> tooltipOf_;
};

// The list at the height of its rows, for a page that scrolls as a whole; the view paints only
// the rows in sight, so a long history stays smooth.
class HistoryList : public QWidget {
    Q_OBJECT
public:
    explicit HistoryList(std::function<QString(HistoryAction)> tooltipOf, QWidget* parent = nullptr);
    void setRows(QList<HistoryRow> rows);
    HistoryModel* model() const { return model_; }
    QListView* view() const { return view_; }
    HistoryDelegate* delegate() const { return delegate_; }
    // Runs a row's action as a click on its button would.
    void trigger(int row, HistoryAction action) { Q_EMIT actionTriggered(row, action); }

Q_SIGNALS:
    void actionTriggered(int row, HistoryAction action);

private:
    HistoryModel* model_;
    HistoryDelegate* delegate_;
    QListView* view_;
};

} // namespace merivane
