/*
 * Builds the ledger page once in the constructor, as three tabs over models that live as long as
 * the screen, and fills it in build(). The language, the journal stream and the balances are
 * watched there, and each result is compared with what is already shown before a model is
 * replaced. The manual entry button opens a form in a sheet. When that sheet reports success the
 * screen only shows a message: the models take new data in build() alone.
 */
#include "features/ledger/presentation/ledger_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/presentation/journal_models.h"
#include "features/ledger/presentation/manual_entry_form.h"

#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace merivane {

namespace {
// The general ledger and the chart share this geometry: columns 0 and 2 are fixed and the name in
// column 1 takes the rest, so a viewport 800 wide leaves it 800 - 76 - 140 = 584. The model needs
// at least three columns.
QTableView* accountTable(QAbstractItemModel* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    // The model goes in before the columns are sized, because a header without a model has no
    // sections to size.
    view->setModel(model);
    view->setShowGrid(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->verticalHeader()->hide();
    view->horizontalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(36);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->resizeSection(0, 76);
    // Has to follow the call that makes the whole header Fixed, which would otherwise reset this
    // column too.
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    view->horizontalHeader()->resizeSection(2, 140);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(QStringLiteral("QTableView::item { padding: 0 12px; }"));
    return view;
}
} // namespace

LedgerScreen::LedgerScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("ledgerScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Kept so that build() can insert the header above the tabs.
    column_ = column;

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("ledgerTabs"));
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setExpanding(false);
    tabs_->tabBar()->setUsesScrollButtons(true);

    journal_ = new JournalLinesModel(this);
    // The pill texts stay empty until the first build() supplies them in the current language.
    journalDelegate_ = new JournalDelegate(QString(), QString(), this);
    journalView_ = new QListView;
    journalView_->setObjectName(QStringLiteral("journalView"));
    journalView_->setModel(journal_);
    journalView_->setItemDelegate(journalDelegate_);
    // The view measures one row and applies its size to the rest, so the delegate must give
    // headings and lines the same height.
    journalView_->setUniformItemSizes(true);
    journalView_->setSelectionMode(QAbstractItemView::NoSelection);
    journalView_->setFocusPolicy(Qt::NoFocus);
    journalView_->setFrameShape(QFrame::NoFrame);
    journalView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    journalView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    journalView_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    generalLedger_ = new GeneralLedgerModel(this);
    generalLedgerView_ = accountTable(generalLedger_, nullptr);
    generalLedgerView_->setObjectName(QStringLiteral("generalLedgerView"));
    chart_ = new ChartModel(this);
    chartView_ = accountTable(chart_, nullptr);
    chartView_->setObjectName(QStringLiteral("chartView"));
    // Narrows the 140 set by accountTable() to 40 and leaves the difference to the name column.
    chartView_->horizontalHeader()->resizeSection(ChartModel::Lock, 40);
    // A header row is one cell across all three columns. The same index is used for the view and
    // for the chart, so the model's rows must follow the order of KosovoChart::accounts().
    for (int row = 0; row < chart_->rowCount(); ++row)
        if (KosovoChart::accounts().at(row).isHeader)
            chartView_->setSpan(row, 0, 1, ChartModel::ColumnCount);

    tabs_->addTab(journalView_, QString());
    tabs_->addTab(generalLedgerView_, QString());
    tabs_->addTab(chartView_, QString());
    column->addWidget(tabs_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1180));
}

void LedgerScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    if (headerLanguage_ != t.localeName()) {
        // The header measures its actions once, so a new language gets a new header.
        headerLanguage_ = t.localeName();
        // Null on the first run, where delete does nothing. Later the old header leaves the layout
        // as it is destroyed, so index 0 is again the place above the tabs.
        delete header_;
        auto* manual = new QPushButton(iconOf(AppIcon::add, QColor(0x24, 0x27, 0x2B), 18),
                                       t.translate("LedgerScreen", "Manual entry"));
        manual->setObjectName(QStringLiteral("manualEntry"));
        manual->setProperty("variant", QStringLiteral("filled"));
        connect(manual, &QPushButton::clicked, this, [this] { manualEntry(); });
        header_ = new PageHeader(t.translate("LedgerScreen", "Ledger"), QString(), {}, {manual});
        column_->insertWidget(0, header_);
    }
    tabs_->setTabText(0, t.translate("LedgerScreen", "Journal"));
    tabs_->setTabText(1, t.translate("LedgerScreen", "General ledger"));
    tabs_->setTabText(2, t.translate("LedgerScreen", "Chart of accounts"));
    journalDelegate_->setPillTexts(t.translate("LedgerScreen", "Manual"), t.translate("LedgerScreen", "Automatic"));

    // The journal and the balances change together; each model is replaced only when its own
    // source did, so a theme or language change does not resort 100,000 lines.
    const QList<JournalEntry> entries = ref.watch(journalStreamProvider).valueOr({});
    // An empty journal equals the initial shownEntries_, so journalShown_ is what lets the first
    // run through.
    if (!journalShown_ || entries != shownEntries_) {
        // Keeps the order of the stream. The model sorts its own copy, so comparing with
        // journal_->entries() could report a change where there is none.
        shownEntries_ = entries;
        journalShown_ = true;
        journal_->setEntries(entries);
    }
    // Computed on every run, but the model is touched only if a row differs.
    const QList<LedgerBalanceRow> rows = generalLedgerRows(ref.watch(balancesProvider));
    if (rows != generalLedger_->rows())
        generalLedger_->setRows(rows);
    // The pill texts live in the delegate and changing them sends no model signal, so the visible
    // rows are repainted here.
    journalView_->viewport()->update();
}

// Company, time and language are read once, at the click, and captured by value: selecting another
// company while the sheet is open does not move the entry there.
void LedgerScreen::manualEntry()
{
    WidgetRef& widgetRef = ref();
    const std::optional<QString> companyId = widgetRef.read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const QDateTime now = widgetRef.read(clockProvider)->now();
    const auto l10n = widgetRef.read(appL10nProvider);
    QPointer<LedgerScreen> self(this);
    QCoro::Task<std::optional<bool>> closed = showFormSheet<bool>(this, 720, [companyId, now, l10n](FormSheet& sheet) {
        return new ManualEntryForm(sheet, *companyId, now, l10n);
    });
    // The value is true only when the form closed the sheet after a successful write. With this
    // screen as context, the callback is dropped if the screen is destroyed first.
    QCoro::connect(std::move(closed), this, [this, l10n](const std::optional<bool>& posted) {
        if (posted && *posted)
            showSnackBar(this, l10n->translate("LedgerScreen", "Entry posted"));
    });
}

} // namespace merivane
