/*
 * Shows the sales journal as a grid, or a placeholder when there are no rows, and saves it as an
 * Excel file. setInvoices computes the table and keeps it with its numbers intact, while the grid
 * gets a copy with the amounts turned into text. The export reads the kept table, so what is saved
 * does not pass through the screen's formatting. Saving runs as a coroutine that may outlast the
 * view and then ends without a message.
 */
#include "features/invoices/presentation/sales_journal_view.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/report_grid.h"
#include "core/widgets/snack_bar.h"
#include "features/invoices/domain/sales_journal.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace merivane {

namespace {


// Only cells holding a double are turned into text, with 12.5 getting two decimals; other kinds
// pass through unchanged.
ReportCell shownCell(const ReportCell& cell)
{
    if (const double* amount = std::get_if<double>(&cell))
        return formatNumber(*amount, 2);
    return cell;
}

// Takes the bytes and translations by value so they last through the wait, and tests the view
// again before each message. An empty path ends it without a notice. Errors are caught here
// because the caller attaches no handler.
QCoro::Task<> saveJournal(QPointer<SalesJournalView> view, QByteArray bytes, std::shared_ptr<const AppL10n> l10n)
{
    try {
        auto saving = downloadFile(view, bytes, DownloadKind::xlsx, QStringLiteral("ditari-i-shitjeve"));
        const QString path = co_await std::move(saving);
        if (view && !path.isEmpty())
            showSnackBar(view, l10n->translate("SalesJournalView", "Downloaded ") + QFileInfo(path).fileName());
    } catch (...) {
        if (view)
            showSnackBar(view, l10n->translate("SalesJournalView", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

} // namespace

// Works on a copy, total row included, so the journal passed in keeps its numbers for the export.
ReportTable shownJournal(const ReportTable& journal)
{
    ReportTable shown = journal;
    for (ReportRow& row : shown.rows)
        for (ReportCell& cell : row)
            cell = shownCell(cell);
    if (shown.total)
        for (ReportCell& cell : *shown.total)
            cell = shownCell(cell);
    return shown;
}

SalesJournalView::SalesJournalView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("salesJournal"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget(this);
    gridPage_ = new QWidget(pages_);
    auto* gridColumn = new QVBoxLayout(gridPage_);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(12);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    export_ = new QPushButton(gridPage_);
    export_->setObjectName(QStringLiteral("exportJournal"));
    connect(export_, &QPushButton::clicked, this, [this] { exportToExcel(); });
    actions->addWidget(export_);
    gridColumn->addLayout(actions);
    pages_->addWidget(gridPage_);
    empty_ = new EmptyState(AppIcon::viewDay, QString(), QString(), nullptr, pages_);
    empty_->setObjectName(QStringLiteral("noJournal"));
    pages_->addWidget(empty_);
    column->addWidget(pages_, 1);
}

// Without translations nothing is touched. The language is compared as well as the sales because
// the table's texts are translated while it is built, so the same invoices in another language
// need a new one.
void SalesJournalView::setInvoices(std::shared_ptr<const AppL10n> l10n, const QList<Invoice>& sales)
{
    if (!l10n || (l10n->localeName() == language_ && sales == sales_))
        return;
    l10n_ = std::move(l10n);
    language_ = l10n_->localeName();
    sales_ = sales;
    const AppL10n& t = *l10n_;
    export_->setText(t.translate("SalesJournalView", "Export to Excel"));
    export_->setIcon(iconOf(AppIcon::download, AppTheme::of(this).colors().onSurface, 18));
    empty_->setTitle(t.translate("SalesJournalView", "No invoices yet"));
    const QList<SalesJournalRow> rows = SalesJournal::rows(sales_);
    // Stored before the test for emptiness, so the export never works from the rows of earlier
    // sales.
    table_ = SalesJournal::table(t, rows);
    if (rows.isEmpty()) {
        pages_->setCurrentWidget(empty_);
        return;
    }
    // The columns follow the rates in use, so the grid is made anew for each table.
    delete card_;
    grid_ = new ReportGrid(shownJournal(table_));
    grid_->setObjectName(QStringLiteral("journalGrid"));
    card_ = new AppCard(grid_, AppCard::Options {0, {}, {}, 16});
    // The cast holds because the constructor gave this page a QVBoxLayout, and the stretch
    // argument is not available on a plain QLayout.
    static_cast<QVBoxLayout*>(gridPage_->layout())->addWidget(card_, 1);
    pages_->setCurrentWidget(gridPage_);
}

void SalesJournalView::exportToExcel()
{
    if (!l10n_ || table_.rows.isEmpty())
        return;
    // The file is built from the current table before the saving starts, so invoices that arrive
    // while it is being saved do not alter it.
    QCoro::connect(saveJournal(QPointer<SalesJournalView>(this), table_.toXlsx(), l10n_), this, [] {});
}

} // namespace merivane
