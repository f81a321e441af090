/*
 * Shows an item's stock movements in a table inside a sheet, with export and a jump to the invoice
 * behind a row. The widgets are created once in the constructor; each build recomputes card_ from
 * the watched invoices and clock and pushes it into the heading, the model and the choice between
 * table and empty text. Export works from the same card_ and l10n_, so it writes what the last
 * build showed. showStockCard wires it together: it opens the sheet, and on a tapped row closes it
 * and routes to the invoice.
 */
#include "features/stock/presentation/stock_card_sheet.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/stock/domain/stock_list.h"
#include "routing/app_route.h"
#include "routing/app_router.h"

#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// Two decimals when the quantity has a fraction, none otherwise.
QString stockFigure(double value)
{
    return formatNumber(value, value == std::round(value) ? 0 : 2);
}

// Takes the model's column numbers; anything outside the real columns, ColumnCount included, gets
// an empty label.
QString columnLabel(const AppL10n& t, int column)
{
    switch (column) {
    case StockCardModel::Date: return t.translate("StockCardSheet", "Date");
    case StockCardModel::Reference: return t.translate("StockCardSheet", "Reference");
    case StockCardModel::Subject: return t.translate("StockCardSheet", "Subject");
    case StockCardModel::Purchases: return t.translate("StockCardSheet", "Purchases");
    case StockCardModel::Sales: return t.translate("StockCardSheet", "Sales");
    case StockCardModel::In: return t.translate("StockCardSheet", "In");
    case StockCardModel::Out: return t.translate("StockCardSheet", "Out");
    case StockCardModel::Balance: return t.translate("StockCardSheet", "Balance");
    default: return {};
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// sheet may be closed while the file is being saved, so its pointer is tested again before each
// message.
QCoro::Task<> saveCard(QPointer<StockCardSheet> sheet, QByteArray bytes, QString baseName, std::shared_ptr<const AppL10n> l10n)
{
    try {
        auto saving = downloadFile(sheet, bytes, DownloadKind::xlsx, baseName);
        const QString path = co_await std::move(saving);
        // An empty path ends without a message, neither success nor error.
        if (sheet && !path.isEmpty())
            showSnackBar(sheet, l10n->translate("StockCardSheet", "Downloaded ") + QFileInfo(path).fileName());
    } catch (...) {
        // The error text is taken inside the handler, the only place where current_exception()
        // still refers to this failure.
        if (sheet)
            showSnackBar(sheet, l10n->translate("StockCardSheet", "The file could not be saved. ")
                                    + errorMessageOf(std::current_exception()));
    }
}

} // namespace

StockCardModel::StockCardModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Replaces the rows together with the colours, font and language used to draw them. The reset
// calls must enclose the change, so that views drop their old indexes and read everything again.
void StockCardModel::setMoves(QList<ItemMove> moves, std::shared_ptr<const AppL10n> l10n, QColor in, QColor out, QFont balance)
{
    beginResetModel();
    moves_ = std::move(moves);
    l10n_ = std::move(l10n);
    in_ = in;
    out_ = out;
    balance_ = balance;
    endResetModel();
}

// A valid parent means a cell, and cells of a table have no children; the same holds for the
// columns.
int StockCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(moves_.size()); }

int StockCardModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant StockCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= moves_.size())
        return {};
    const ItemMove& move = moves_.at(index.row());
    const int column = index.column();
    // Relies on the order of the Column enum: everything from Purchases on is a figure and goes to
    // the right.
    if (role == Qt::TextAlignmentRole)
        return int((column >= Purchases ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole) {
        if (column == In)
            return in_;
        if (column == Out)
            return out_;
        // An empty value leaves the colour to the view's default.
        return {};
    }
    if (role == Qt::FontRole && column == Balance)
        return balance_;
    if (role != Qt::DisplayRole)
        return {};
    const bool purchase = move.kind == InvoiceKind::purchase;
    switch (column) {
    case Date: return formatDate(move.date);
    case Reference: return move.number;
    case Subject: return move.partnerName;
    // Signed by direction, with the same formula as the exported table: a purchase of 3 in at 4
    // shows 12, and one with 3 out shows -12. The cell of the other money column stays empty.
    case Purchases: return purchase ? formatMoney(cents((move.qtyIn - move.qtyOut) * move.price), false) : QString();
    case Sales: return purchase ? QString() : formatMoney(cents((move.qtyOut - move.qtyIn) * move.price), false);
    // Zero quantities are left blank so that a row shows just the direction it moved; the balance
    // is shown even at zero.
    case In: return move.qtyIn == 0 ? QString() : stockFigure(move.qtyIn);
    case Out: return move.qtyOut == 0 ? QString() : stockFigure(move.qtyOut);
    case Balance: return stockFigure(move.balance);
    default: return {};
    }
}

QVariant StockCardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // l10n_ is null until the first setMoves, and the view may ask for headers before that.
    if (orientation != Qt::Horizontal || !l10n_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section >= Purchases ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role == Qt::DisplayRole)
        return columnLabel(*l10n_, section).toUpper();
    return {};
}

// Sets up everything that does not depend on data or language; the labels and the export button
// stay without text until the first build.
StockCardSheet::StockCardSheet(Item item, std::function<void(const ItemMove&)> onOpen, QWidget* parent)
    : ConsumerWidget(parent)
    , item_(std::move(item))
    , onOpen_(std::move(onOpen))
{
    setObjectName(QStringLiteral("stockCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = styledLabel({}, "titleLarge", nullptr, this);
    heading_ = styledLabel({}, "bodyMedium", "muted", this);
    heading_->setObjectName(QStringLiteral("stockHeading"));
    titles->addWidget(title_);
    titles->addWidget(heading_);
    top->addLayout(titles, 1);
    export_ = new QPushButton(this);
    export_->setObjectName(QStringLiteral("exportCard"));
    connect(export_, &QPushButton::clicked, this, [this] { exportCard(); });
    top->addWidget(export_, 0, Qt::AlignTop);
    column->addLayout(top);

    body_ = new QStackedWidget(this);
    model_ = new StockCardModel(this);
    table_ = new QTableView(body_);
    table_->setObjectName(QStringLiteral("stockMoves"));
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setCursor(Qt::PointingHandCursor);
    table_->setMinimumHeight(320);
    // The widths add up to 920, within the 960 that showStockCard asks for. They can be set here
    // because the model is already attached and reports its eight columns even without rows.
    const int widths[StockCardModel::ColumnCount] = {100, 120, 220, 110, 110, 80, 80, 100};
    for (int c = 0; c < StockCardModel::ColumnCount; ++c)
        table_->setColumnWidth(c, widths[c]);
    // The callback is optional. It receives a reference into the model's own list, valid only
    // while the model lives and is not refilled.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < model_->moves().size() && onOpen_)
            onOpen_(model_->moves().at(index.row()));
    });
    // The order of the two addWidget calls matters: the table becomes page 0 and the empty text
    // page 1, the numbers build switches between.
    body_->addWidget(table_);
    empty_ = styledLabel({}, "bodyMedium", "muted", body_);
    empty_->setObjectName(QStringLiteral("noMoves"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setMinimumHeight(160);
    body_->addWidget(empty_);
    column->addWidget(body_, 1);
}

void StockCardSheet::build(WidgetRef& ref)
{
    // Kept as a member because exportCard needs it outside a build.
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOr({});
    const QDateTime now = ref.watch(clockProvider)->now();
    // Any change of the invoices recomputes the whole card. While the stream has no value the
    // invoice list is empty.
    card_ = StockCard::of(item_, invoices, now);

    title_->setText(t.translate("StockCardSheet", "Stock card"));
    QStringList heading {item_.name};
    if (!item_.code.isEmpty())
        heading.append(item_.code);
    heading.append(t.translate("StockCardSheet", "Stock") + QStringLiteral(": ") + stockFigure(card_.closing) + QLatin1Char(' ') + item_.unit);
    heading_->setText(heading.join(QStringLiteral(" · ")));
    export_->setText(t.translate("StockCardSheet", "Export to Excel"));
    // An empty card cannot be exported; exportCard repeats the test because it is public and can
    // be called without the button.
    export_->setEnabled(!card_.moves.isEmpty());
    empty_->setText(t.translate("StockCardSheet", "No movement in this period."));
    const AppTheme theme = AppTheme::of(this);
    model_->setMoves(card_.moves, l10n_, theme.colors().tertiary, theme.colors().error, MonoTextStyle::monoStrong(theme.text()).font());
    body_->setCurrentIndex(card_.moves.isEmpty() ? 1 : 0);
}

// Does nothing before the first build or without movements. The bytes are produced here, before
// saving starts, so a rebuild during the save cannot change the file.
void StockCardSheet::exportCard()
{
    if (card_.moves.isEmpty() || !l10n_)
        return;
    const QByteArray bytes = StockCard::table(*l10n_, item_, card_).toXlsx();
    // Falls back to the name for an item without a code: code A12 gives kartela-A12.
    const QString baseName = QStringLiteral("kartela-") + (item_.code.isEmpty() ? item_.name : item_.code);
    // The continuation is empty because saveCard reports both success and failure itself.
    QCoro::connect(saveCard(QPointer<StockCardSheet>(this), bytes, baseName, l10n_), this, [] {});
}

// Completes at once, showing nothing, if there is no context or no provider container for it.
// `context` is not used after the wait for the sheet, when it may be gone.
QCoro::Task<> showStockCard(QWidget* context, Item item)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    // Read up front and captured by value, so navigation still works after the sheet has been
    // dismissed.
    const std::shared_ptr<GoRouter> router = container->read(goRouterProvider);
    FormBuilder builder = [item, router](FormSheet& sheet) {
        const QPointer<QDialog> dialog(sheet.dialog());
        return new StockCardSheet(item, [&sheet, dialog, router](const ItemMove& move) {
            const AppRoute route = move.kind == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail;
            // Copied before the sheet is dismissed: `move` refers into the model's list, which may
            // go away with the sheet.
            const QString invoiceId = move.invoiceId;
            // `sheet` is captured by reference, so it is touched only while its dialog exists and
            // is visible. A further tap on a sheet that is already hidden does not dismiss it
            // again.
            if (dialog && dialog->isVisible())
                sheet.dismiss();
            router->goNamed(toName(route), {{QStringLiteral("invoiceId"), invoiceId}});
        });
    };
    QCoro::Task<std::optional<std::any>> closing = showFormSheetAny(context, 960, std::move(builder));
    // Waits for the sheet to close and ignores its result, since the navigation has been done by
    // the tap itself.
    co_await closing;
}

} // namespace merivane
