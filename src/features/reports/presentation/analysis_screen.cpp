/*
 * Shows revenue, gross profit and net profit per client for a chosen year, with a search, an Excel
 * export and a way into each client's statements. Data flows from build, which watches the
 * companies and the balances, through refreshRows, which computes the year's rows when rowsStale_
 * is set, to showRows, which filters them by the search text and fills the table model. Typing in
 * the search repeats only the last step. The export reads the rows back from the model, so it
 * holds what the table shows.
 */
#include "features/reports/presentation/analysis_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/xlsx_writer.h"
#include "core/widgets/app_card.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "routing/app_router.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {

// The office journal split by company once per change of the journal, shared by every build.
const Provider<std::shared_ptr<const QHash<QString, Balances>>> firmBalancesByCompanyProvider(
    "firmBalancesByCompanyProvider", [](Ref& ref) {
        // Until the journal has a value an empty one is used, so the result is never null. Each
        // run makes a new object, which lets build notice a change by comparing pointers.
        return std::make_shared<const QHash<QString, Balances>>(
            balancesByCompany(ref.watch(firmJournalProvider).valueOr({})));
    });

// Shared by the table header and the export, so the two name their columns alike; the button
// column has no title.
QString columnTitle(const AppL10n& t, int column)
{
    switch (column) {
    case AnalysisTableModel::Client:
        return t.translate("AnalysisScreen", "Client");
    case AnalysisTableModel::Year:
        return t.translate("AnalysisScreen", "Year");
    case AnalysisTableModel::Revenue:
        return t.translate("AnalysisScreen", "Revenue from sales and services");
    case AnalysisTableModel::GrossProfit:
        return t.translate("AnalysisScreen", "Gross profit");
    case AnalysisTableModel::NetProfit:
        return t.translate("AnalysisScreen", "Net profit");
    default:
        return {};
    }
}

QString statementsText(const AppL10n& t)
{
    return t.translate("AnalysisScreen", "Financial statements");
}

// Writes the workbook and tells how it went, while the page is still there to tell it.
QCoro::Task<> saveWorkbook(QPointer<AnalysisScreen> page, XlsxSheet sheet, QString baseName,
                           std::shared_ptr<const AppL10n> l10n)
{
    // The parameters are taken by value because the coroutine can outlive the exportRows call that
    // started it. The QPointer becomes null if the screen is destroyed while the download is
    // awaited.
    try {
        const QByteArray bytes = buildXlsx({sheet});
        const QString path = co_await downloadFile(page, bytes, DownloadKind::xlsx, baseName);
        // An empty path brings no message, neither of success nor of failure.
        if (page && !path.isEmpty())
            showSnackBar(page, l10n->translate("AnalysisScreen", "Downloaded ") + baseName + QStringLiteral(".xlsx"));
    } catch (...) {
        // Errors are reported here because exportRows does not await the task and so could not
        // catch them.
        if (page)
            showSnackBar(page, l10n->translate("AnalysisScreen", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

// Relative widths of the six columns.
constexpr int columnWeights[AnalysisTableModel::ColumnCount] = {5, 1, 2, 2, 2, 1};

} // namespace

AnalysisTableModel::AnalysisTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void AnalysisTableModel::setRows(QList<AnalysisRow> rows, int year, std::shared_ptr<const AppL10n> l10n, QColor loss,
                                 QColor openIcon)
{
    // The year, the language and the colours affect cells in every row, so the whole model is
    // reset and not just the changed rows. All fields change between the two reset calls, so the
    // view never reads a mixture of old and new.
    beginResetModel();
    rows_ = std::move(rows);
    year_ = year;
    l10n_ = std::move(l10n);
    loss_ = loss;
    openIcon_ = openIcon;
    endResetModel();
}

int AnalysisTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int AnalysisTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AnalysisTableModel::data(const QModelIndex& index, int role) const
{
    // Without a language there is nothing to show, so the model answers with empty values until
    // setRows has supplied one.
    if (!index.isValid() || index.row() >= rows_.size() || !l10n_)
        return {};
    const AnalysisRow& row = rows_.at(index.row());
    const int column = index.column();
    // The comparison relies on the order of the column enum: the client and the year come before
    // Revenue and align left, the figures align right.
    if (role == Qt::TextAlignmentRole)
        return int((column >= Revenue ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Handled before the other roles, so this column shows an icon without text; the tooltip says
    // what it opens.
    if (column == Open) {
        if (role == Qt::DecorationRole)
            return iconOf(AppIcon::openInNew, openIcon_, 18);
        if (role == Qt::ToolTipRole)
            return statementsText(*l10n_);
        return {};
    }
    // Only a net profit below zero is marked, with colour and bold type; zero looks like any other
    // figure.
    const bool loss = column == NetProfit && row.netProfit < 0;
    if (role == Qt::ForegroundRole && loss)
        return loss_;
    if (role == Qt::FontRole && loss) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Client:
        return row.companyName;
    case Year:
        // The year comes from the model and not from the row, since all rows belong to the one
        // chosen year.
        return QString::number(year_);
    case Revenue:
        return formatMoney(row.revenue);
    case GrossProfit:
        return formatMoney(row.grossProfit);
    case NetProfit:
        return formatMoney(row.netProfit);
    default:
        return {};
    }
}

QVariant AnalysisTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !l10n_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section >= Revenue ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Capitals are applied here and not in columnTitle, so the exported header keeps its normal
    // case.
    if (role == Qt::DisplayRole)
        return columnTitle(*l10n_, section).toUpper();
    return {};
}

// Builds the widgets that live as long as the screen. Texts that depend on the language are left
// to build and rebuildHeader.
AnalysisScreen::AnalysisScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("analysisScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(12);
    search_ = new QLineEdit(content);
    search_->setObjectName(QStringLiteral("search"));
    search_->setFixedWidth(320);
    search_->setClearButtonEnabled(true);
    // Filters the rows already computed for the year, without going back to the balances.
    connect(search_, &QLineEdit::textChanged, this, [this] { showRows(); });
    filters->addWidget(search_);
    years_ = new QComboBox(content);
    years_->setObjectName(QStringLiteral("year"));
    years_->setFixedWidth(130);
    // The activated signal comes only from a choice by the user, so refilling the list in build
    // does not trigger it.
    connect(years_, &QComboBox::activated, this, [this](int index) {
        const int chosen = years_->itemData(index).toInt();
        if (chosen == year_)
            return;
        year_ = chosen;
        rowsStale_ = true;
        refreshRows();
    });
    filters->addWidget(years_);
    filters->addStretch(1);
    column->addLayout(filters);

    body_ = new ListOrEmpty(content);
    model_ = new AnalysisTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("analysisTable"));
    table_->setModel(model_);
    setUpRowTable(table_, 44, TableCells::text);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The widths are set by fitColumns, and a fixed mode keeps the user or the header from
    // changing them.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Narrow windows scroll sideways to net profit and the statements button.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setStyleSheet(QStringLiteral("QTableView { background: transparent; } QTableView::item { border-bottom: 1px solid palette(midlight); }"));
    // The viewport is watched and not the table, because its width is the one fitColumns divides
    // and it also changes when a vertical scroll bar appears.
    table_->viewport()->installEventFilter(this);
    // A client's name cut short by its column shows whole where the pointer rests on it.
    showCutCellsInTooltips(table_, [this](const QModelIndex& index) {
        // Losses are drawn in bold, which is wider, so a cell is measured in the font the model
        // gives it and otherwise in the table's own.
        const QVariant font = index.data(Qt::FontRole);
        return font.isValid() ? font.value<QFont>() : table_->font();
    }, 5);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // The view sits directly on model_ with no sorting or filtering in between, so the row of
        // the index is also the row in rows().
        if (index.isValid() && index.column() == AnalysisTableModel::Open && index.row() < model_->rows().size())
            openStatements(model_->rows().at(index.row()).companyId);
    });
    AppCard::Options tableCard;
    tableCard.padding = 8;
    body_->addWidget(new AppCard(table_, tableCard));
    column->addWidget(body_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1400));
}

// Order matters here: the year list is filled first, then the header is rebuilt, then changed data
// marks the rows stale, and refreshRows comes last to show the result of all three.
void AnalysisScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    const int thisYear = ref.read(clockProvider)->today().year();
    // A zero year is replaced by the current one; any other is kept, so a rebuild does not undo
    // the user's choice.
    if (year_ == 0)
        year_ = thisYear;
    // This test has to come before rebuildHeader, which stores the new language in
    // headerLanguage_; after it, the tooltip would stay in the old language.
    if (thisYear != currentYear_ || t.localeName() != headerLanguage_) {
        currentYear_ = thisYear;
        years_->clear();
        // Offers six years, newest first: in 2024 the list runs from 2024 to 2019.
        for (int year = thisYear; year > thisYear - 6; --year)
            years_->addItem(QString::number(year), year);
        years_->setCurrentIndex(qMax(0, years_->findData(year_)));
        years_->setToolTip(t.translate("AnalysisScreen", "Year"));
    }
    if (t.localeName() != headerLanguage_)
        rebuildHeader(t);

    const QList<Company> companies = ref.watch(firmCompaniesProvider);
    const auto balances = ref.watch(firmBalancesByCompanyProvider);
    // The companies are compared by content, the balances by pointer, so a large journal costs
    // nothing to compare.
    if (companies != companies_ || balances != balances_) {
        companies_ = companies;
        balances_ = balances;
        rowsStale_ = true;
    }
    // Called even when no row is stale, because showRows also hands the current language and
    // colours to the model.
    refreshRows();
}

void AnalysisScreen::rebuildHeader(const AppL10n& t)
{
    // The header measures its actions once, so a new language gets a new header.
    headerLanguage_ = t.localeName();
    delete header_;
    const AppColors& c = AppTheme::of(this).colors();
    excel_ = new QPushButton(iconOf(AppIcon::download, c.onSurface, 18), QStringLiteral("Excel"));
    excel_->setObjectName(QStringLiteral("excel"));
    connect(excel_, &QPushButton::clicked, this, [this] { exportRows(); });
    header_ = new PageHeader(t.translate("AnalysisScreen", "Profit/loss analysis"),
                             t.translate("AnalysisScreen", "Sales, gross and net profit per client, from the journals"),
                             {}, {excel_});
    // The parent of the search field is the content widget, to which the constructor gave a
    // QVBoxLayout, so the cast holds. Index 0 puts the header above the filters.
    static_cast<QVBoxLayout*>(search_->parentWidget()->layout())->insertWidget(0, header_);
    search_->setPlaceholderText(t.translate("AnalysisScreen", "Search clients…"));
    setSearchIcon(search_, c.onSurfaceVariant);

    auto* empty = new AppCard(new EmptyState(AppIcon::balance, t.translate("AnalysisScreen", "No analysis yet"),
                                             t.translate("AnalysisScreen", "Rows appear once a client has entries in the chosen year.")));
    empty->setObjectName(QStringLiteral("emptyAnalysis"));
    body_->setEmptyState(empty);
    rowsStale_ = true;
}

void AnalysisScreen::refreshRows()
{
    // The flag collects changes of year, companies, balances and language, so several of them in
    // one build cost a single computation.
    if (rowsStale_) {
        rowsStale_ = false;
        yearRows_ = balances_ ? analysisRows(companies_, *balances_, year_) : QList<AnalysisRow> {};
    }
    showRows();
}

void AnalysisScreen::showRows()
{
    // The search field exists before the first build, when no language is known yet.
    if (!l10n_)
        return;
    const AppColors& c = AppTheme::of(this).colors();
    // The filtered rows are a separate list; yearRows_ stays whole, so clearing the search brings
    // every client back.
    QList<AnalysisRow> shown = matchingRows(yearRows_, search_->text());
    // Read before the move below, after which the content of the list can no longer be relied on.
    const bool any = !shown.isEmpty();
    model_->setRows(std::move(shown), year_, l10n_, c.error, c.primary);
    if (excel_)
        excel_->setEnabled(any);
    body_->showEmpty(!any);
    // Comes after setRows because the captions it measures are taken from the model, in the
    // language just set.
    fitColumns();
}

bool AnalysisScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The resize is passed on, since the table still has to handle it itself.
    return ConsumerWidget::eventFilter(watched, event);
}

// The weights add up to 13. In a width of 1300 the columns after the first get 100, 200, 200, 200
// and 100 if their captions fit, which leaves 500 for the client. If the revenue caption needs
// 290, the client column shrinks to 410.
void AnalysisScreen::fitColumns()
{
    // Every figure column keeps at least the width of its caption (captions run longer in some
    // languages); the client column takes what is left, and the last column the rounding.
    int total = 0;
    for (int weight : columnWeights)
        total += weight;
    const int width = table_->viewport()->width();
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    int widths[AnalysisTableModel::ColumnCount] {};
    int used = 0;
    for (int column = 1; column < AnalysisTableModel::ColumnCount; ++column) {
        // Asked of the model and not of columnTitle, so the text measured is the capitalised one
        // the header draws.
        const QString caption = table_->model()->headerData(column, Qt::Horizontal).toString();
        const int least = metrics.horizontalAdvance(caption) + 28;
        widths[column] = std::max(width * columnWeights[column] / total, least);
        used += widths[column];
    }
    // The client column keeps at least half its share. In a width of 520 with 480 taken by the
    // others, it gets 100 and not 40; the columns then add up to 580 and the table scrolls
    // sideways.
    widths[0] = std::max(width - used, width * columnWeights[0] / (2 * total));
    for (int column = 0; column < AnalysisTableModel::ColumnCount; ++column)
        table_->setColumnWidth(column, widths[column]);
}

void AnalysisScreen::openStatements(const QString& companyId)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    QPointer<AnalysisScreen> page(this);
    auto selected = container->notifier(selectedCompanyIdProvider).select(companyId);
    // The reports page is opened only after the selection has finished, so that it starts with
    // this client. If the screen is gone by then, no navigation takes place.
    QCoro::connect(std::move(selected), this, [page, container] {
        if (page)
            container->read(goRouterProvider)->goNamed(toName(AppRoute::reports));
    });
}

void AnalysisScreen::exportRows()
{
    // A copy of the shared pointer keeps these texts alive for the coroutine even if the screen
    // changes language or closes meanwhile.
    const auto l10n = l10n_;
    if (!l10n)
        return;
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Analiza");
    XlsxRow header;
    // Stops at net profit, because the button column has nothing to export.
    for (int column = AnalysisTableModel::Client; column <= AnalysisTableModel::NetProfit; ++column)
        header.append(columnTitle(*l10n, column));
    sheet.rows.append(header);
    // The figures go in as numbers and not as formatMoney text, so the workbook can calculate with
    // them. The order of the values must match the header loop above.
    for (const AnalysisRow& row : model_->rows())
        sheet.rows.append({row.companyName, qint64(year_), row.revenue, row.grossProfit, row.netProfit});
    sheet.headerRows = 1;
    // Pairs of column and width, with the columns counted from 1: the client is 1 and net profit
    // is 5.
    sheet.colWidths = {{1, 40}, {2, 8}, {3, 16}, {4, 16}, {5, 16}};
    const QString baseName = QStringLiteral("Analiza-fitim-humbje-") + QString::number(year_);
    saveWorkbook(QPointer<AnalysisScreen>(this), std::move(sheet), baseName, l10n);
}

} // namespace merivane
