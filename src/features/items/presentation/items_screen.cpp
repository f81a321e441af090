/*
 * Shows the company's unarchived items as a list of painted cards, with buttons for a new item and
 * for the stock list as an Excel file. The item stream feeds the model, the delegate paints its
 * roles, and an event filter turns clicks into actions. The card buttons are drawn, not widgets,
 * so painting, tooltips and clicks share the same rectangle functions. Edits are not written back
 * to the list by hand; they arrive through the watched stream. Texts are rebuilt when the language
 * changes.
 */
#include "features/items/presentation/items_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/loaded_value.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/list_painting.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/items/data/item_repositories.h"
#include "features/items/presentation/item_editor.h"
#include "features/stock/domain/stock_list.h"
#include "features/stock/presentation/stock_card_sheet.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QFileInfo>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {
constexpr int cardHeight = 72;
// Empty space under each card. It belongs to the list row, so a row is 72 + 10 = 82 high, and code
// that works with a row's rectangle has to leave these 10 out.
constexpr int cardGap = 10;
constexpr int iconSize = 40;
constexpr int buttonSize = 36;
// Icons of the font that the shared list does not name.
constexpr AppIcon stockCardIcon = AppIcon(0xe85d);

// Builds the stock list once the company's invoices (the last purchase of each item) are loaded:
// the page itself does not watch them, so they may still be loading when the button is pressed.
QCoro::Task<> saveStockList(QPointer<ItemsScreen> page, ProviderContainer* container, Company company, QList<Item> items,
                            QString baseName, std::shared_ptr<const AppL10n> l10n)
{
    // The arguments are taken by value since they must outlive the caller while this waits. The
    // page is a guarded pointer because the user can leave it meanwhile.
    try {
        auto loading = loadedValueOf(*container, invoicesStreamProvider);
        const QList<Invoice> invoices = co_await std::move(loading);
        // With the page gone there is nowhere to show a result, so no file is built.
        if (!page)
            co_return;
        const QByteArray bytes = buildXlsx({StockList::sheet(company, invoices, items)});
        auto saving = downloadFile(page, bytes, DownloadKind::xlsx, baseName);
        const QString path = co_await std::move(saving);
        // An empty path ends quietly, as there is no file name to report.
        if (page && !path.isEmpty())
            showSnackBar(page, l10n->translate("ItemsScreen", "Downloaded ") + QFileInfo(path).fileName());
    } catch (...) {
        // Reached by a failure in loading the invoices as well as in building or saving the file.
        if (page)
            showSnackBar(page, l10n->translate("ItemsScreen", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

} // namespace

QList<Item> listedItems(QList<Item> items)
{
    // Works on its own copy, so the caller's list stays as it was. remove_if only moves the kept
    // items forward; erase then cuts off the rest.
    items.erase(std::remove_if(items.begin(), items.end(), [](const Item& item) { return item.isArchived; }), items.end());
    // The stable sort keeps items of equal name in the order they came in, so they do not swap
    // places between rebuilds.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return items;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    // A row outside the list gives an empty value for every role.
    const Item* row = rowAt(index);
    if (!row)
        return {};
    const Item& item = *row;
    const AppL10n& t = *l10n_;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return item.name;
    // Joins the parts that apply. An item with code M003, unit kg and a tracked stock of 12 reads
    // "M003 · kg · VAT label · Stock: 12"; without a code the line starts at the unit.
    case LineRole: {
        QStringList parts;
        if (!item.code.isEmpty())
            parts.append(item.code);
        parts.append(item.unit);
        parts.append(labelOf(item.vatRate));
        // Shown without decimals here, while the editor shows up to three.
        if (item.tracksStock)
            parts.append(t.translate("ItemsScreen", "Stock") + QStringLiteral(": ") + formatNumber(item.stock, 0));
        return parts.join(QStringLiteral(" · "));
    }
    case PriceRole: return formatMoney(item.salePrice);
    case KindRole: return item.isService ? t.translate("ItemsScreen", "Service") : t.translate("ItemsScreen", "Items");
    // The raw flags go to the delegate, which picks icon and buttons by them and so does not
    // depend on translated text.
    case ServiceRole: return item.isService;
    case TracksStockRole: return item.tracksStock;
    default: return {};
    }
}

// The tips arrive already translated and are fixed from then on; a new language needs a new
// delegate, which buildTexts() makes.
ItemCardDelegate::ItemCardDelegate(QString stockCardTip, QString openCardTip, QObject* parent)
    : QStyledItemDelegate(parent)
    , stockCardTip_(std::move(stockCardTip))
    , openCardTip_(std::move(openCardTip))
{
}

// The height includes the gap, and paint() fills only the card part of it.
QSize ItemCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, cardHeight + cardGap}; }

QRect ItemCardDelegate::openCardRect(const QRect& row)
{
    // Centred on the card and not on the row: in a row starting at 0 the button runs from (72 -
    // 36) / 2 = 18, where centring on all 82 would put it at 23.
    const int top = row.top() + (cardHeight - buttonSize) / 2;
    return {row.right() - 12 - buttonSize, top, buttonSize, buttonSize};
}

QRect ItemCardDelegate::stockCardRect(const QRect& row)
{
    // One button width plus 4 to the left. In a row 400 wide from 0, the open button starts at 351
    // and this one at 311.
    return openCardRect(row).translated(-buttonSize - 4, 0);
}

bool ItemCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    // Without tracked stock the rectangle is empty and contains no point, so no tip appears where
    // no button is drawn.
    const QRect stockCard = index.data(ItemListModel::TracksStockRole).toBool() ? stockCardRect(option.rect) : QRect();
    return showButtonTip(event, view, {{openCardRect(option.rect), openCardTip_}, {stockCard, stockCardTip_}})
           || QStyledItemDelegate::helpEvent(event, view, option, index);
}

void ItemCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    // Paired with the restore at the end: the painter is shared by all rows, and pen, brush, font
    // and hints set here must not leak into the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = paintCardFrame(painter, theme, option, cardHeight, 16);

    const QRect inner = card.toAlignedRect().adjusted(14, 0, -12, 0);
    const QRectF icon(inner.left(), inner.top() + (cardHeight - iconSize) / 2.0, iconSize, iconSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.secondaryContainer);
    painter->drawRoundedRect(icon, 12, 12);
    painter->setPen(c.onSecondaryContainer);
    // This font also serves the two button glyphs below, which change only the pen.
    painter->setFont(iconFont(22));
    painter->drawText(icon, Qt::AlignCenter, glyphOf(index.data(ItemListModel::ServiceRole).toBool() ? AppIcon::build : AppIcon::inventory2));

    // From the right: the open-card button, the stock card button, the pill, the price.
    const QRect open = openCardRect(option.rect);
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(open, Qt::AlignCenter, glyphOf(AppIcon::openInNew));
    // The place is taken even when the button is not drawn, so the pill and the price start from
    // the same edge on every card.
    const QRect stock = stockCardRect(option.rect);
    if (index.data(ItemListModel::TracksStockRole).toBool())
        painter->drawText(stock, Qt::AlignCenter, glyphOf(stockCardIcon));
    int right = stock.left() - 8;

    // `right` is the edge still free and moves left with each part. The pill is left out on
    // compact widths to give the name more room.
    if (!ResponsiveContext::isCompact(option.widget))
        right = int(paintCardPill(painter, theme, index.data(ItemListModel::KindRole).toString(), right, inner.top(), cardHeight)) - 14;

    // The figure's result is subtracted as a width, while the pill's result above is taken as a
    // position.
    right -= paintCardFigure(painter, theme, index.data(ItemListModel::PriceRole).toString(), c.onSurface, right, inner.top(), cardHeight) + 16;

    // The line is never empty: it holds at least the unit and the VAT rate.
    const int textLeft = int(icon.right()) + 14;
    // On a very narrow card the parts on the right can pass the start of the text; the width is
    // then 0 and not negative.
    paintCardTexts(painter, theme, textLeft, qMax(0, right - textLeft), inner.top(), cardHeight,
                   index.data(ItemListModel::NameRole).toString(), index.data(ItemListModel::LineRole).toString());
    painter->restore();
}

ItemsScreen::ItemsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    // Only the parts without text are made here. Header, delegate and empty state depend on the
    // language and come from buildTexts().
    setObjectName(QStringLiteral("itemsScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    body_ = new ListOrEmpty(content);
    model_ = new ItemListModel(this);
    list_ = newCardList(QStringLiteral("itemList"), model_, body_);
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss the clicks.
    list_->viewport()->installEventFilter(this);
    body_->addWidget(list_);
    column_->addWidget(body_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1180));
}

// A click on a card opens the editor; on its buttons the stock card or the item's card.
bool ItemsScreen::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ItemClick> click = itemClickOf(list_, watched, event);
    // Skips a row the model no longer has and a click in the gap: with a row top of 82, a y of 154
    // or more is below the card.
    if (click && click->index.row() < model_->rows().size() && click->at.y() - click->rect.top() < cardHeight) {
        // A copy, because the model's rows can be replaced while the action runs.
        const Item item = model_->rows().at(click->index.row());
        // The buttons are tested before the card, since they lie on it. For an item without
        // tracked stock, the place of the missing button counts as part of the card and opens the
        // editor.
        if (ItemCardDelegate::openCardRect(click->rect).contains(click->at))
            openCard(item);
        else if (item.tracksStock && ItemCardDelegate::stockCardRect(click->rect).contains(click->at))
            openStockCard(item);
        else
            edit(item);
        // Keeps the list from handling the same click as well.
        return true;
    }
    return ConsumerWidget::eventFilter(watched, event);
}

void ItemsScreen::build(WidgetRef& ref)
{
    // Watching, unlike the plain reads in the actions below, makes this run again when the
    // language or the item list changes.
    l10n_ = ref.watch(appL10nProvider);
    const bool newLanguage = l10n_->localeName() != shownLanguage_;
    // Must come before the end of this method, because buildTexts() creates the stockList_ button
    // that is enabled there.
    if (newLanguage) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    // While the items are loading the list counts as empty, which shows the empty state and
    // disables the export.
    QList<Item> rows = listedItems(ref.watch(itemsStreamProvider).valueOr({}));
    // Rows are handed over only when something changed. A new language counts as a change even
    // with equal rows, since the model's texts are translated.
    if (newLanguage || rows != model_->rows())
        model_->setRows(std::move(rows), l10n_);
    body_->showEmpty(model_->rowCount() == 0);
    stockList_->setEnabled(model_->rowCount() > 0);
}

void ItemsScreen::buildTexts(const AppL10n& t)
{
    // The old header goes before the new one takes its place at the top of the column. stockList_
    // is reassigned right after, because it pointed to a button of that header.
    delete header_;
    const AppColors& c = AppTheme::of(this).colors();
    stockList_ = new QPushButton(iconOf(AppIcon::download, c.onSurface, 18),
                                 t.translate("ItemsScreen", "Stock list (Excel)"));
    stockList_->setObjectName(QStringLiteral("stockList"));
    connect(stockList_, &QPushButton::clicked, this, [this] { exportStockList(); });
    auto* add = newRecordButton(t.translate("ItemsScreen", "New item"), QStringLiteral("newItem"));
    connect(add, &QPushButton::clicked, this, [this] { edit(std::nullopt); });
    header_ = new PageHeader(t.translate("ItemsScreen", "Items & services"), {}, {}, {stockList_, add});
    column_->insertWidget(0, header_);

    // setItemDelegate does not delete the delegate it replaces, so without this one more would
    // stay behind at each change of language.
    delete list_->itemDelegate();
    list_->setItemDelegate(new ItemCardDelegate(t.translate("ItemsScreen", "Stock card"),
                                                t.translate("ItemsScreen", "Open card"), list_));
    auto* empty = new EmptyState(AppIcon::inventory2, t.translate("ItemsScreen", "No items yet"), QString());
    empty->setObjectName(QStringLiteral("noItems"));
    body_->setEmptyState(empty);
}

void ItemsScreen::exportStockList()
{
    // Only read, not watched: the company matters at the moment of the click.
    const std::optional<Company> company = ref().read(selectedCompanyProvider);
    if (!company || !l10n_)
        return;
    // Taken from the clock provider and not from the system directly, so the day in the file name
    // follows whatever clock is provided.
    const QString today = ref().read(clockProvider)->now().toString(QStringLiteral("yyyy-MM-dd"));
    // Passes the model's rows, so the file covers the same items as the screen, without archived
    // ones and sorted by name.
    QCoro::connect(saveStockList(QPointer<ItemsScreen>(this), &ref().container(), *company, model_->rows(),
                                 QStringLiteral("Lista-e-stokut-") + today, l10n_),
                   this, [] {});
}

void ItemsScreen::edit(std::optional<Item> item)
{
    QCoro::Task<std::optional<Item>> editing = showItemEditor(this, std::move(item));
    // The result is not needed, as a saved item comes back through the watched stream.
    QCoro::connect(std::move(editing), this, [](const std::optional<Item>&) {});
}

void ItemsScreen::openStockCard(const Item& item)
{
    QCoro::Task<> showing = showStockCard(this, item);
    QCoro::connect(std::move(showing), this, [] {});
}

void ItemsScreen::openCard(const Item& item)
{
    // Names the tab and the item's id in the route, so the cards page can be opened at this item
    // without passing the object itself.
    ref().read(goRouterProvider)->goNamed(toName(AppRoute::cards), {}, {{QStringLiteral("tab"), QStringLiteral("item")},
                                                                       {QStringLiteral("id"), item.id}});
}

} // namespace merivane
