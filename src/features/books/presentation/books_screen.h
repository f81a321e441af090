#pragma once
// BooksScreen: every sales and purchase book stored for the office's clients, searchable and
// filtered by kind, newest first; each book downloads again as the workbook for the authority's
// portal or is deleted, and new books are made in the produce dialog.
#include "core/state/consumer_widget.h"
#include "core/widgets/row_models.h"
#include "features/books/domain/atk_book.h"

#include <QCoro/QCoroTask>
#include <QStyledItemDelegate>

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QTableView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class EmptyState;
class ListOrEmpty;
class PageHeader;

// "Sales book" or "Purchase book" in the user's language.
QString bookKindLabel(const AppL10n& l10n, BookKind kind);

// The shown books, one row each; data() formats the cells.
class BooksTableModel : public RowTableModel<AtkBook> {
    Q_OBJECT
public:
    enum Column { Kind, Client, Period, Rows, Total, Produced, Actions, ColumnCount };
    enum Role { SalesRole = Qt::UserRole + 1 };

    explicit BooksTableModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// Paints the kind pill, the figures in the monospaced face and the download and delete buttons.
class BooksTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit BooksTableDelegate(QObject* parent = nullptr);
    void setTooltips(QString download, QString remove);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    static constexpr int rowHeight = 52;
    static constexpr int buttonSize = 32;
    // Where the download and the delete button sit in a cell of the actions column.
    static QRect downloadButtonIn(const QRect& cell);
    static QRect deleteButtonIn(const QRect& cell);

private:
    QString download_;
    QString remove_;
};

class BooksScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BooksScreen(QWidget* parent = nullptr);

    BooksTableModel* model() const { return model_; }
    QTableView* view() const { return view_; }
    // Runs a row's buttons as a click on them does.
    void downloadAt(int row);
    void deleteAt(int row);

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    void refresh();
    void fitColumns();
    void produce();
    QCoro::Task<> remove(AtkBook book);

    QVBoxLayout* column_ = nullptr;
    PageHeader* header_ = nullptr;
    QWidget* controls_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* kindFilter_ = nullptr;
    ListOrEmpty* body_ = nullptr;
    BooksTableModel* model_ = nullptr;
    BooksTableDelegate* delegate_ = nullptr;
    QTableView* view_ = nullptr;

    QString searchText_;
    std::optional<BookKind> kind_;
    QString shownLanguage_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<AtkBook> books_;
};

} // namespace merivane
