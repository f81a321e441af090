#pragma once
// DeclarationsScreen: every declaration of the office's clients, searched and filtered by type and
// status, each row with its boxes, its workbook, the switch between draft and submitted and its
// deletion; new declarations are prepared from here.
#include "core/state/consumer_widget.h"
#include "features/declarations/domain/declarations_list.h"

#include <QAbstractTableModel>
#include <QCoro/QCoroTask>
#include <QStyledItemDelegate>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QTableView;

namespace merivane {

class AppL10n;
class EmptyState;

// One row per listed declaration: client, type, period, boxes, total, status, created, actions.
class DeclarationsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Client, Type, Period, Boxes, Total, Status, Created, Actions, ColumnCount };
    enum Role { StatusRole = Qt::UserRole + 1 };
    explicit DeclarationsModel(QObject* parent = nullptr);
    void setRows(QList<Declaration> rows, std::shared_ptr<const AppL10n> l10n);
    const Declaration& declarationAt(int row) const { return rows_.at(row); }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Declaration> rows_;
    std::shared_ptr<const AppL10n> l10n_;
};

// The status pill and the three action icons (Excel, the status switch, delete) of a row.
class DeclarationsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Action { download, toggleStatus, remove, none };
    static constexpr int iconWidth = 36;
    explicit DeclarationsDelegate(std::shared_ptr<const AppL10n> l10n, QObject* parent = nullptr);
    // The action under a point `x` pixels from the actions cell's left edge.
    static Action actionAt(int x);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    void setL10n(std::shared_ptr<const AppL10n> l10n) { l10n_ = std::move(l10n); }

private:
    std::shared_ptr<const AppL10n> l10n_;
};

class DeclarationsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DeclarationsScreen(QWidget* parent = nullptr);

    void setFilter(DeclarationFilter filter);
    const QList<Declaration>& listed() const { return listed_; }
    DeclarationsModel* model() const { return model_; }
    // What a click on a row's action icon does.
    void act(int row, DeclarationsDelegate::Action action);
    // The declaration's boxes in a dialog, each written by its kind.
    QDialog* showBoxes(const Declaration& declaration);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void refresh();
    void sizeColumns();
    // Deletes the declaration, or stores the change from `listed` (the declaration as listed) to it.
    QCoro::Task<> write(Declaration declaration, bool deleting, std::optional<Declaration> listed = std::nullopt);

    std::shared_ptr<const AppL10n> l10n_;
    QList<Declaration> all_;
    QList<Declaration> listed_;
    DeclarationFilter filter_;
    QWidget* header_;
    QLineEdit* search_;
    QComboBox* type_;
    QComboBox* status_;
    QTableView* view_;
    DeclarationsModel* model_;
    DeclarationsDelegate* delegate_;
    EmptyState* empty_ = nullptr;
    QWidget* emptyHolder_;
    QLabel* count_;
    QString language_;
};

} // namespace merivane
