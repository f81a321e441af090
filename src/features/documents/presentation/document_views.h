#pragma once
// The documents page's views: the file rows (their model and painting) and the folder cards.
#include "core/theme/app_icons.h"
#include "core/widgets/row_models.h"
#include "features/documents/domain/document_listing.h"

#include <QHash>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>

namespace merivane {

class AppL10n;

// The listed documents with what their rows show: the folder pill (search results at the top
// level) and the number of the linked invoice when the company has that invoice.
class DocumentListModel : public RowsModel<BusinessDocument> {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, InfoRole, NoteRole, FolderPillRole, InvoicePillRole, ExtensionRole };
    using RowsModel::RowsModel;
    // folderTitles: title by folder key (empty: no folder pills); invoiceNumbers: number by invoice id.
    void setRows(QList<BusinessDocument> rows, QHash<QString, QString> folderTitles, QHash<QString, QString> invoiceNumbers,
                 std::shared_ptr<const AppL10n> l10n);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QHash<QString, QString> folderTitles_;
    QHash<QString, QString> invoiceNumbers_;
};

// Paints one file row: the type icon in its colour, the name, the info line, the note (two lines at
// most), the pills and the menu button; thin lines between rows.
class DocumentRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static QRect menuRect(const QRect& row);
};

// The folder cards: 2 columns below 760 pixels of width, 3 below 1000, else 4.
class FolderGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 12; // between the cards, as the loading skeleton spaces its own
    explicit FolderGrid(QWidget* parent = nullptr);
    void setFolders(const QList<FolderSummary>& summaries, const AppL10n& l10n, std::function<void(const QString&)> onOpen);
    int columns() const { return columns_; }
    static int columnsFor(int width);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QList<QWidget*> cards_;
    int columns_ = 4;
};

} // namespace merivane
