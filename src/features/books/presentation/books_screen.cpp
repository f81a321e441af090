/*
 * Lists the office's books in a table with a search field and a kind filter. build watches the
 * language and the books, and refresh passes the books through the filters into the model, which
 * the delegate paints. The download and delete buttons are only painted, so the screen filters the
 * viewport's events and compares each click with the delegate's rectangles. Header and controls
 * are rebuilt when the language changes; the search text and chosen kind live in members and
 * survive that. Downloading, deleting and producing run as coroutines that may outlast a change of
 * the list.
 */
#include "features/books/presentation/books_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/xlsx_writer.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/list_painting.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "features/books/domain/book_files.h"
#include "features/books/presentation/book_download.h"
#include "features/books/presentation/produce_book_dialog.h"
#include "features/books/data/book_repositories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Each column's share of the row, but for the two buttons of the last column, which keep their
// room; below a table this wide the table scrolls sideways.
constexpr int columnShares[BooksTableModel::ColumnCount - 1] = {2, 4, 2, 1, 2, 2};
// Two buttons with 4 between them and 12 of margin on either side, matching the offsets in
// downloadButtonIn.
constexpr int actionsWidth = 2 * BooksTableDelegate::buttonSize + 4 + 24;
constexpr int narrowestTable = 760;

// Any source other than "upload" reads as made from invoices. A book without a creation time shows
// the source alone.
QString producedText(const AppL10n& t, const AtkBook& book)
{
    const QString source = book.source == QLatin1String("upload") ? t.translate("BooksScreen", "uploaded")
                                                                   : t.translate("BooksScreen", "from invoices");
    if (!book.createdAt)
        return source;
    return formatDate(*book.createdAt) + QStringLiteral(" · ") + source;
}

} // namespace

QString bookKindLabel(const AppL10n& t, BookKind kind)
{
    return kind == BookKind::sales ? t.translate("BooksScreen", "Sales book")
                                   : t.translate("BooksScreen", "Purchase book");
}

BooksTableModel::BooksTableModel(QObject* parent)
    : RowTableModel(ColumnCount, parent)
{
}

// SalesRole is answered for every column and gives the delegate the kind without reading a
// translated label. Texts need l10n_, so buildTexts hands it over before refresh sets rows. The
// Actions column has no text, as its buttons are painted.
QVariant BooksTableModel::data(const QModelIndex& index, int role) const
{
    const AtkBook* row = rowAt(index);
    if (!row)
        return {};
    const AtkBook& book = *row;
    if (role == SalesRole)
        return book.kind == BookKind::sales;
    if (role == Qt::TextAlignmentRole)
        return index.column() == Total ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Kind: return bookKindLabel(*l10n_, book.kind);
    case Client: return book.companyName;
    case Period: return book.period;
    case Rows: return QString::number(book.rowsCount);
    case Total: return formatMoney(book.total);
    case Produced: return producedText(*l10n_, book);
    default: return {};
    }
}

QVariant BooksTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == Total ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const AppL10n& t = *l10n_;
    switch (section) {
    case Kind: return t.translate("BooksScreen", "Book").toUpper();
    case Client: return t.translate("BooksScreen", "Client").toUpper();
    case Period: return t.translate("BooksScreen", "Period").toUpper();
    case Rows: return t.translate("BooksScreen", "Rows").toUpper();
    case Total: return t.translate("BooksScreen", "Total").toUpper();
    case Produced: return t.translate("BooksScreen", "Produced").toUpper();
    default: return QString();
    }
}

BooksTableDelegate::BooksTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void BooksTableDelegate::setTooltips(QString download, QString remove)
{
    download_ = std::move(download);
    remove_ = std::move(remove);
}

// Measured from the right edge: 12 of margin, the delete button, a gap of 4, then this button.
// Painting, tooltips and clicks all take their rectangles from here, so a change moves them
// together.
QRect BooksTableDelegate::downloadButtonIn(const QRect& cell)
{
    return QRect(cell.right() - 12 - 2 * buttonSize - 4, cell.center().y() - buttonSize / 2, buttonSize, buttonSize);
}

QRect BooksTableDelegate::deleteButtonIn(const QRect& cell) { return downloadButtonIn(cell).translated(buttonSize + 4, 0); }

QSize BooksTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight);
}

// Outside the Actions column the list stays empty, and the base class handles the tooltip.
bool BooksTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    QList<ButtonTip> buttons;
    if (index.column() == BooksTableModel::Actions)
        buttons = {{downloadButtonIn(option.rect), download_}, {deleteButtonIn(option.rect), remove_}};
    return showButtonTip(event, view, buttons) || QStyledItemDelegate::helpEvent(event, view, option, index);
}

void BooksTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner = paintTableCell(painter, theme, option);
    const QString text = index.data().toString();
    switch (index.column()) {
    case BooksTableModel::Kind: {
        // The tone follows the role, not the text, which changes with the language.
        const bool sales = index.data(BooksTableModel::SalesRole).toBool();
        paintCellPill(painter, theme, text, sales ? PillTone::accent : PillTone::neutral, inner, inner.width());
        break;
    }
    case BooksTableModel::Period:
    case BooksTableModel::Rows:
        paintCellText(painter, inner, text, MonoTextStyle::mono(theme.text()).font(), c.onSurface);
        break;
    case BooksTableModel::Total:
        paintCellText(painter, inner, text, MonoTextStyle::monoStrong(theme.text()).font(), c.onSurface, Qt::AlignRight);
        break;
    case BooksTableModel::Produced:
        paintElidedCellText(painter, inner, text, theme.text().bodySmall.font(), c.onSurfaceVariant);
        break;
    case BooksTableModel::Actions:
        // Placed from the full cell, not from inner, because tooltips measure the buttons from the
        // full cell as well; inner would shift the glyphs away from them.
        painter->setFont(iconFont(20));
        painter->setPen(c.primary);
        painter->drawText(downloadButtonIn(option.rect), Qt::AlignCenter, glyphOf(AppIcon::download));
        painter->setPen(c.error);
        painter->drawText(deleteButtonIn(option.rect), Qt::AlignCenter, glyphOf(AppIcon::delete_));
        break;
    default:
        paintElidedCellText(painter, inner, text, theme.text().bodyMedium.withWeight(600).font(), c.onSurface);
        break;
    }
    painter->restore();
}

// Builds only what holds no text: the model, the table and the body that switches to the empty
// state. Header, controls and empty state wait for buildTexts, since the language is first known
// in build.
BooksScreen::BooksScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("booksScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    model_ = new BooksTableModel(this);
    view_ = new QTableView;
    view_->setObjectName(QStringLiteral("booksView"));
    view_->setModel(model_);
    delegate_ = new BooksTableDelegate(view_);
    view_->setItemDelegate(delegate_);
    setUpRowTable(view_, BooksTableDelegate::rowHeight, TableCells::painted);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // An item view receives its mouse events on the viewport, so a filter on the view itself would
    // miss the clicks.
    view_->viewport()->installEventFilter(this);

    body_ = new ListOrEmpty(content);
    body_->addWidget(new AppCard(view_, AppCard::Options {0, {}, {}, 16}));
    column_->addWidget(body_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1400));
}

void BooksScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Rebuilding only on a new language keeps the search field, with its focus and cursor, when
    // just the books change. It must come before refresh, which fills a model that needs the
    // language.
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    const AsyncValue<QList<AtkBook>> books = ref.watch(firmBooksProvider);
    books_ = books.valueOr({});
    refresh();
}

void BooksScreen::buildTexts(const AppL10n& t)
{
    // Deleting a widget also takes it out of the layout, so the new ones can go in at 0 and 1,
    // above the body. On the first call there is nothing to delete.
    delete header_;
    delete controls_;
    const AppColors& c = AppTheme::of(this).colors();
    auto* produce = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), t.translate("BooksScreen", "Produce book"));
    produce->setObjectName(QStringLiteral("produceBook"));
    produce->setProperty("variant", QStringLiteral("filled"));
    // The local button hides the method of the same name, so the call has to go through this.
    connect(produce, &QPushButton::clicked, this, [this] { this->produce(); });
    header_ = new PageHeader(t.translate("BooksScreen", "ATK books"),
                             t.translate("BooksScreen", "Sales and purchase books (ATK)"), {},
                             {produce});
    column_->insertWidget(0, header_);

    controls_ = new QWidget;
    auto* flow = new FlowLayout(controls_, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(controls_);
    search_->setObjectName(QStringLiteral("search"));
    search_->setFixedWidth(320);
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(t.translate("BooksScreen", "Search books…"));
    setSearchIcon(search_, c.onSurfaceVariant);
    // Restored before the signal is connected, so that putting the old text back does not set off
    // a refresh halfway through the rebuild.
    search_->setText(searchText_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        refresh();
    });
    flow->addWidget(search_);
    auto* kindBox = new QWidget(controls_);
    auto* kindRow = new QHBoxLayout(kindBox);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(8);
    auto* kindLabel = new QLabel(t.translate("BooksScreen", "Book"), kindBox);
    kindRow->addWidget(kindLabel);
    kindFilter_ = new QComboBox(kindBox);
    kindFilter_->setObjectName(QStringLiteral("kindFilter"));
    kindFilter_->setFixedWidth(190);
    kindFilter_->addItem(t.translate("BooksScreen", "All"), QString());
    // The item's data carries the kind's name, so the filter does not depend on the translated
    // label.
    kindFilter_->addItem(bookKindLabel(t, BookKind::sales), toName(BookKind::sales));
    kindFilter_->addItem(bookKindLabel(t, BookKind::purchases), toName(BookKind::purchases));
    // Set before the connection below, for the same reason as the search text. Without a chosen
    // kind the first item, all books, is selected.
    kindFilter_->setCurrentIndex(kind_ ? kindFilter_->findData(toName(*kind_)) : 0);
    kindLabel->setBuddy(kindFilter_);
    connect(kindFilter_, &QComboBox::currentIndexChanged, this, [this] {
        kind_ = bookKindFromName(kindFilter_->currentData().toString());
        refresh();
    });
    kindRow->addWidget(kindFilter_);
    flow->addWidget(kindBox);
    column_->insertWidget(1, controls_);

    auto* again = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), t.translate("BooksScreen", "Produce book"));
    again->setObjectName(QStringLiteral("produceFromEmpty"));
    again->setProperty("variant", QStringLiteral("filled"));
    connect(again, &QPushButton::clicked, this, [this] { this->produce(); });
    auto* empty = new EmptyState(AppIcon::menuBook, t.translate("BooksScreen", "No books for the office's clients yet."),
                                 t.translate("BooksScreen", "The books you produce are listed here, ready for EDI."),
                                 again);
    empty->setObjectName(QStringLiteral("noBooks"));
    body_->setEmptyState(new AppCard(empty, AppCard::Options {24, {}, {}, 16}));

    model_->setL10n(l10n_);
    delegate_->setTooltips(t.translate("BooksScreen", "Excel for EDI (ATK)"), t.translate("BooksScreen", "Delete"));
}

void BooksScreen::refresh()
{
    QList<AtkBook> shown = BookFiles::shown(books_, searchText_, kind_);
    // An unchanged result is not set again, so typing that filters nothing out leaves the table
    // alone.
    if (shown != model_->rows())
        model_->setRows(std::move(shown));
    // Goes by the filtered rows, so a search without a match shows the empty state too.
    body_->showEmpty(model_->rowCount() == 0);
    fitColumns();
}

// Shares the width left beside the buttons by columnShares, which add up to 13. Division rounds
// down, so the last shared column takes the rest: of 1000, the first five get 153, 307, 153, 76
// and 153, and the sixth 1000 - 842 = 158.
void BooksScreen::fitColumns()
{
    int shares = 0;
    for (int share : columnShares)
        shares += share;
    // A narrower viewport is treated as this wide; the columns then overflow it and the view
    // scrolls.
    const int width = std::max(view_->viewport()->width(), narrowestTable);
    const int shared = width - actionsWidth;
    int used = 0;
    for (int column = 0; column < BooksTableModel::Actions; ++column) {
        const int section = column == BooksTableModel::Actions - 1 ? shared - used : shared * columnShares[column] / shares;
        view_->horizontalHeader()->resizeSection(column, section);
        used += section;
    }
    view_->horizontalHeader()->resizeSection(BooksTableModel::Actions, actionsWidth);
}

void BooksScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    fitColumns();
}

// A click on a button is consumed by returning true; everything else, resizes included, goes on to
// the base class. A click in the Actions column beside both buttons does nothing here.
bool BooksScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport can change width while the screen does not, for instance when a vertical scroll
    // bar appears.
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    const std::optional<ItemClick> click = itemClickOf(view_, watched, event);
    if (click && click->index.column() == BooksTableModel::Actions) {
        if (BooksTableDelegate::downloadButtonIn(click->rect).contains(click->at)) {
            downloadAt(click->index.row());
            return true;
        }
        if (BooksTableDelegate::deleteButtonIn(click->rect).contains(click->at)) {
            deleteAt(click->index.row());
            return true;
        }
    }
    return ConsumerWidget::eventFilter(watched, event);
}

// The row is checked against the current list, and the book is passed by value, so a refresh
// during the download cannot change what is saved.
void BooksScreen::downloadAt(int row)
{
    if (row < 0 || row >= model_->rows().size())
        return;
    QCoro::Task<> downloading = downloadBook(this, model_->rows().at(row));
    // The task is tied to the screen as its context. The callback is empty because downloadBook
    // reports its own outcome.
    QCoro::connect(std::move(downloading), this, [] {});
}

void BooksScreen::deleteAt(int row)
{
    if (row < 0 || row >= model_->rows().size())
        return;
    // Passed by value: the list may be replaced while the confirmation is open, and a reference
    // into it would dangle.
    QCoro::Task<> removing = remove(model_->rows().at(row));
    QCoro::connect(std::move(removing), this, [] {});
}

// A stored book goes through the company-scoped delete, so a list that holds another office's
// book by mistake can never remove it.
QCoro::Task<> BooksScreen::remove(AtkBook book)
{
    // The screen can be destroyed while the coroutine is suspended; this pointer then turns null,
    // where a plain this would dangle.
    const QPointer<BooksScreen> self(this);
    // Repository and texts are fetched before the first suspension, so the later steps need not
    // reach through the screen for them.
    const auto repository = ref().read(booksRepositoryProvider);
    const auto l10n = l10n_ ? l10n_ : l10nFor(this);
    const QString record = bookKindLabel(*l10n, book.kind) + QStringLiteral(" · ") + book.companyName + QStringLiteral(" · ") + book.period;
    auto asking = confirmDeletion(QPointer<QWidget>(this), record);
    // Stops when the user declines, and also when the screen has gone, even if the deletion was
    // confirmed.
    if (!co_await std::move(asking) || !self)
        co_return;
    try {
        QCoro::Task<> deleting = repository->deleteIn(book.companyId, book.id);
        co_await std::move(deleting);
    } catch (...) {
        // Checked again because the deletion suspended too. Without the screen there is nowhere to
        // show the message.
        if (self)
            showSnackBar(self, l10n->translate("BooksScreen", "The book could not be deleted. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

// Shared by the header's button and the one in the empty state.
void BooksScreen::produce()
{
    QCoro::Task<> producing = showProduceBookDialog(this);
    QCoro::connect(std::move(producing), this, [] {});
}

} // namespace merivane
