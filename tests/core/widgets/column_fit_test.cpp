#include "core/state/consumer_widget.h"
#include "core/state/provider_container.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/report_grid.h"
#include "support/test_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>

using namespace merivane;
using merivane::testing::drainEvents;

TEST(ColumnFit, EveryColumnHasItsContentAndLongTextsGiveWayFirst)
{
    struct Case {
        const char* name;
        QList<ColumnNeed> columns;
        int available;
        QList<int> widths;
    };
    const Case cases[] = {
        {"room left over goes to the stretching columns", {{100, 100, 0}, {200, 80, 1}, {100, 100, 3}}, 800, {100, 300, 400}},
        {"without a stretching column the last takes it", {{100, 100, 0}, {50, 50, 0}}, 300, {100, 200}},
        {"the widest texts are capped together", {{100, 100, 0}, {300, 60, 1}, {200, 60, 1}}, 450, {100, 175, 175}},
        {"a short text stays whole while a long one gives way", {{100, 100, 0}, {400, 60, 1}, {120, 60, 1}}, 450, {100, 230, 120}},
        {"the pixels short of the next cap are handed out", {{100, 100, 0}, {300, 60, 1}, {200, 60, 1}}, 451, {100, 176, 175}},
        {"figures are never cut: too little room scrolls", {{100, 100, 0}, {300, 60, 1}, {120, 120, 0}}, 200, {100, 60, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittedColumnWidths(c.columns, c.available), c.widths);
    }
    EXPECT_EQ(leastTableWidth({{100, 100, 0}, {300, 60, 1}, {120, 120, 0}}), 280);
}

namespace {

// A partner's card as it is shown: thirteen columns, amounts in the hundreds of thousands.
ReportTable partnerCard()
{
    ReportTable table;
    table.title = QStringLiteral("Kartela e subjektit");
    const auto text = [](const char* label, double width) { return ReportColumn {QString::fromUtf8(label), ColumnKind::text, width}; };
    table.columns = {{QStringLiteral("No"), ColumnKind::number, 5}, {QStringLiteral("Data"), ColumnKind::date, 11},
                     text("Llogaria", 8), text("Transaksioni", 16), text("Përshkrimi", 30), text("Referenca", 12),
                     text("Fatura e furnitorit", 14), {QStringLiteral("Gjendja e mëparshme"), ColumnKind::money, {}},
                     {QStringLiteral("Debi"), ColumnKind::money, {}}, {QStringLiteral("Kredi"), ColumnKind::money, {}},
                     {QStringLiteral("Saldo"), ColumnKind::money, {}}, text("Valuta", 7), text("Mënyra e pagesës", 14)};
    for (int i = 0; i < 40; ++i)
        table.rows.append({qint64(i + 1), QDate(2026, 1, 19).addDays(i), QStringLiteral("401"), QStringLiteral("Faturë blerjeje"),
                           QStringLiteral("Mallra sipas faturës së furnitorit për muajin janar, dërgesa e dytë"),
                           QStringLiteral("F-2026-0%1").arg(100 + i), QStringLiteral("FB-88%1").arg(i), 2721.5 * i, 2721.5, 0.0,
                           2721.5 * (i + 1), QStringLiteral("EUR"), QStringLiteral("Transfer bankar")});
    table.total = ReportRow {std::monostate {}, std::monostate {}, std::monostate {}, std::monostate {}, std::monostate {},
                             std::monostate {}, std::monostate {}, std::monostate {}, 108860.0, 0.0, 108860.0,
                             std::monostate {}, std::monostate {}};
    return table;
}

// Each figure, date and reference of the grid's visible rows shown whole in its cell.
QStringList cutCells(const ReportGrid& grid)
{
    QStringList cut;
    for (QTableView* view : {grid.rowsView(), grid.totalView()}) {
        for (int row = 0; row < std::min(view->model()->rowCount(), 10); ++row)
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                const QString text = index.data().toString();
                if (text.isEmpty() || column == 4 || column == 12)
                    continue;
                // The text's fractional width: a delegate elides "1.534,00" (67.2 px) in 67 px.
                const int need = int(std::ceil(QFontMetricsF(index.data(Qt::FontRole).value<QFont>()).horizontalAdvance(text)))
                    + 2 * grid.cellPadding();
                if (view->columnWidth(column) < need)
                    cut << QStringLiteral("%1 (%2 of %3 px)").arg(text).arg(view->columnWidth(column)).arg(need);
            }
    }
    return cut;
}

// The tooltip over the head of `column`, empty when it has none.
QString headTip(QTableView* view, int column)
{
    QHeaderView* header = view->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, middle, header->viewport()->mapToGlobal(middle));
    // A tooltip told to hide fades out a moment later: the last one is put away at once.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel"))
            window->hide();
    QApplication::sendEvent(header->viewport(), &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

// A partner card scrolled sideways at 1280 px while its heads of single long words (ACCOUNT over
// "401", CURRENCY over "EUR") and the head of a column with nothing in it held their columns wide.
// Short of room, the grid now narrows, in turn, its empty columns, then its heads longer than their
// cells (never below a few letters), then its cells' padding, all before it scrolls; an elided head
// shows whole in its tooltip, and no figure or reference is ever cut.
TEST(ColumnFit, AReportGridShortOfRoomNarrowsEmptyColumnsAndLongHeadsBeforeItScrolls)
{
    constexpr int account = 2;
    constexpr int supplierInvoice = 6; // empty in every row of this card
    constexpr int currency = 11;
    ReportTable table = partnerCard();
    for (ReportRow& row : table.rows)
        row[supplierInvoice] = std::monostate {};
    ProviderContainer container;
    ReportGrid grid(table);
    setProviderContainer(&grid, &container);
    auto* sideways = grid.findChild<QScrollArea*>("reportSideways");
    ASSERT_NE(sideways, nullptr);
    QTableView* rows = grid.rowsView();
    int wide = 0;               // the width of the account column with room to spare
    int narrowestWhole = 0;     // the narrowest grid that does not scroll
    int accountThere = 0;       // the account column's width there
    bool emptyFirst = false;    // the empty column's head elided while the account's head was whole
    for (int width = 1900; width >= 600; width -= 20) {
        SCOPED_TRACE(width);
        grid.resize(width, 500);
        grid.show();
        drainEvents(5);
        EXPECT_EQ(cutCells(grid), QStringList());
        const bool scrolls = sideways->horizontalScrollBar()->maximum() > 0;
        if (width == 1900) {
            EXPECT_FALSE(scrolls);
            for (int column = 0; column < table.columns.size(); ++column)
                EXPECT_EQ(headTip(rows, column), QString()) << "with room to spare every head is whole: " << column;
            EXPECT_EQ(grid.cellPadding(), 6);
            wide = rows->columnWidth(account);
        }
        if (scrolls)
            break;
        narrowestWhole = width;
        accountThere = rows->columnWidth(account);
        const QString emptyTip = headTip(rows, supplierInvoice);
        if (!emptyTip.isEmpty()) {
            EXPECT_EQ(emptyTip, table.columns[supplierInvoice].label);
            emptyFirst = emptyFirst || headTip(rows, account).isEmpty();
        }
    }
    EXPECT_TRUE(emptyFirst) << "the empty column gives way before the heads over cells";
    ASSERT_LT(narrowestWhole, 1280);
    grid.resize(narrowestWhole, 500);
    drainEvents(5);
    EXPECT_LT(accountThere, wide) << "the account's head gives way to its short cells";
    EXPECT_EQ(headTip(rows, account), table.columns[account].label);
    EXPECT_EQ(headTip(rows, currency), table.columns[currency].label);
    EXPECT_EQ(grid.cellPadding(), 4) << "the last room comes from the cells' padding";
    EXPECT_EQ(sideways->horizontalScrollBar()->maximum(), 0);
}

// The partner card once shared its width by fixed proportions: at 1280 x 800 every amount and date
// was cut ("2.721…", "19.01….", "F-2026-0…"). Figures now keep their width; the description gives way,
// and below the width of the figures the grid scrolls sideways with its total row.
TEST(ColumnFit, AReportGridNeverCutsAFigureAndScrollsSidewaysWhenNarrow)
{
    ProviderContainer container;
    struct Case {
        int width;
        bool currencySigns;
    };
    for (const Case c : {Case {1600, true}, Case {600, true}, Case {1600, false}}) {
        const int width = c.width;
        SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(width).arg(c.currencySigns ? "with the euro sign" : "bare amounts").toStdString());
        ReportGrid grid(partnerCard());
        grid.setCurrencySigns(c.currencySigns);
        setProviderContainer(&grid, &container);
        grid.resize(width, 500);
        grid.show();
        drainEvents(5);
        EXPECT_EQ(cutCells(grid), QStringList());
        int length = 0;
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            length += grid.rowsView()->columnWidth(c);
        auto* sideways = grid.findChild<QScrollArea*>("reportSideways");
        ASSERT_NE(sideways, nullptr);
        if (width >= 1600) {
            EXPECT_LE(length, grid.rowsView()->viewport()->width()) << "every column in view";
            EXPECT_GE(length, grid.rowsView()->viewport()->width() - 24) << "the columns fill the row but the scroll bar's room";
            EXPECT_EQ(sideways->horizontalScrollBar()->maximum(), 0);
        } else {
            EXPECT_GT(sideways->horizontalScrollBar()->maximum(), 0) << "a narrow grid scrolls sideways";
        }
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            EXPECT_EQ(grid.totalView()->columnWidth(c), grid.rowsView()->columnWidth(c)) << "the total row keeps the columns";
    }
}

// A table of text cells fitted by the shared rule: the reference "POS-2026-00…" was cut at a fixed
// width; the subject gives way instead, and rows that come later are measured again.
TEST(ColumnFit, ATextTableKeepsItsReferencesWholeAsRowsArrive)
{
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({"DATA", "SUBJEKTI", "REFERENCA", "HYRJE"});
    QTableView view;
    view.setModel(&model);
    fitColumnsToContent(&view, {{}, {true, 1, 0}, {}, {}});
    view.resize(520, 300);
    view.show();
    drainEvents(5);
    model.appendRow({new QStandardItem("19.01.2026"), new QStandardItem("Dardania Trade Sh.p.k., Prishtinë, dega e Fushë Kosovës"),
                     new QStandardItem("POS-2026-000123"), new QStandardItem("12.721,50")});
    drainEvents(5);
    for (int column : {0, 2, 3}) {
        const QString text = model.item(0, column)->text();
        EXPECT_GE(view.columnWidth(column), view.fontMetrics().horizontalAdvance(text) + 8) << text.toStdString();
    }
    EXPECT_LT(view.columnWidth(1), view.fontMetrics().horizontalAdvance(model.item(0, 1)->text())) << "the subject gives way";
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
}

// A cut cell's whole text comes from outside (a partner's name, an imported description): its
// tooltip shows it as it is written, tags included, never drawn as markup.
TEST(ColumnFit, ACutCellsTooltipShowsItsTextAsWritten)
{
    const QString name = QStringLiteral("<b>Arta</b> & Bros <img src=\"logo.png\"> Trading of the north");
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(name));
    QTableView view;
    view.setModel(&model);
    view.setColumnWidth(0, 60);
    view.resize(200, 120);
    showCutCellsInTooltips(&view, [&view](const QModelIndex&) { return view.font(); }, 4);
    view.show();
    drainEvents(3);
    const QPoint middle = view.visualRect(model.index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, middle, view.viewport()->mapToGlobal(middle));
    QApplication::sendEvent(view.viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), name);
    QToolTip::hideText();
}
