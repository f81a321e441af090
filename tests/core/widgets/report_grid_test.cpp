/*
 * Checks the report grid at three levels: the text of a single cell, the model behind a very long
 * table, and the column layout at real window widths. A table's columns carry a kind, which
 * decides how the cells below them are written, and the grid offers those texts through its model.
 * The tests therefore read the model for content and turn to the view's geometry only where the
 * layout is at issue. Each grid gets a provider container, set on it or on the window above it,
 * before it is shown.
 */
#include "core/state/provider_container.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/report_grid.h"
#include "features/reports/domain/card_tables.h"
#include "support/test_support.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

using namespace merivane;

TEST(ReportGrid, CellTextsFollowTheColumnKind)
{
    struct Case {
        const char* name;
        ReportCell cell;
        ColumnKind kind;
        QString text;
    };
    // The amount and the euro sign are joined by a no-break space, so an ordinary space in the
    // expected text would not match.
    const QString nbsp = QString(QChar(0x00A0));
    // A plain number shows cents only when it has some (1500 gives "1.500", 1500.5 gives
    // "1.500,50"), while money has two decimals even when whole. An absent cell is empty text, not
    // a zero amount.
    for (const Case& c : {Case {"whole number", 1500.0, ColumnKind::number, "1.500"},
                          Case {"number with cents", 1500.5, ColumnKind::number, "1.500,50"},
                          Case {"money", 1500.0, ColumnKind::money, "1.500,00" + nbsp + "€"},
                          Case {"date", QDate(2026, 3, 5), ColumnKind::date, "05.03.2026"},
                          Case {"absent", std::monostate {}, ColumnKind::money, ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportCellText(c.cell, c.kind), c.text);
    }
}

TEST(ReportGrid, LongTablesLiveInOneModelNotInWidgets)
{
    ReportTable table;
    table.title = "Arka";
    table.columns = {{"Data", ColumnKind::date, {}}, {"Shuma", ColumnKind::money, {}}};
    // The amount equals the row index, so the last row's expected text follows from its index,
    // 49999. The remainder by 365 keeps the dates within 2026.
    for (int i = 0; i < 50000; ++i)
        table.rows.append({QDate(2026, 1, 1).addDays(i % 365), double(i)});
    ProviderContainer container;
    ReportGrid grid(table);
    setProviderContainer(&grid, &container);
    grid.resize(800, 600);
    grid.show();
    EXPECT_EQ(grid.model()->rowCount(), 50000);
    EXPECT_EQ(grid.model()->data(grid.model()->index(49999, 1), Qt::DisplayRole).toString(),
              "49.999,00" + QString(QChar(0x00A0)) + "€");
    // The limit leaves room for the view's own parts, such as headers and scroll bars, yet lies
    // far below one widget per row.
    EXPECT_LT(grid.findChildren<QWidget*>().size(), 100) << "rows are drawn by the view, not made of widgets";
}

// The partner card's thirteen columns scrolled sideways in a desktop window, their heads each on
// one line: short of room, a head breaks onto a second line before the grid scrolls, a column with
// nothing in it narrows to its head, and the figures stay whole.
TEST(ReportGrid, HeadsBreakOntoTwoLinesBeforeTheGridScrollsSideways)
{
    const AppL10nEn en;
    QList<CardLine> lines;
    // The lines leave the supplier invoice unset, which gives the test its column with nothing in
    // it.
    for (int i = 0; i < 6; ++i) {
        CardLine line;
        line.date = QDateTime(QDate(2026, 3, 1 + i), QTime(9, 0));
        line.document = QStringLiteral("F-2026-%1").arg(100 + i);
        line.description = QStringLiteral("Faturë shitjeje për materiale ndërtimi dhe transport");
        line.debit = 12345.67 * (i + 1);
        line.account = QStringLiteral("1200");
        line.invoiceKind = InvoiceKind::sale;
        lines.append(line);
    }
    const ReportTable table = financialCardTable(en, {}, {}, CardStatement::run(lines, 0));
    ProviderContainer container;
    QWidget window;
    setProviderContainer(&window, &container);
    auto* grid = new ReportGrid(table, {}, &window);
    // The header's height and the empty supplier invoice column's width, narrow and wide.
    QList<int> headerHeights;
    QList<int> supplierWidths;
    // The same grid is resized from narrow to wide, so the second pass also proves that heads and
    // columns recover once there is room.
    for (const int width : {1150, 1800}) {
        SCOPED_TRACE(width);
        window.resize(width, 500);
        grid->setGeometry(window.rect());
        window.show();
        merivane::testing::drainEvents();
        auto* sideways = grid->findChild<QScrollArea*>(QStringLiteral("reportSideways"));
        ASSERT_NE(sideways, nullptr);
        // A scroll bar whose maximum is 0 has nowhere to go, so the whole width is in view.
        EXPECT_EQ(sideways->horizontalScrollBar()->maximum(), 0) << "no column is out of view";
        QTableView* rows = grid->rowsView();
        EXPECT_LE(rows->horizontalHeader()->length(), rows->viewport()->width());
        for (int column = 0; column < table.columns.size(); ++column) {
            // Only wide text columns may be cut short; dates, amounts and narrow texts go on to
            // the width check.
            if (table.columns[column].kind == ColumnKind::text && table.columns[column].effectiveWidth() > 16)
                continue; // a description, cut with its whole text in a tooltip
            // Measured in the font the model gives for its cells, since the widget's own font
            // could give other widths.
            const QFontMetrics metrics(grid->model()->index(1, column).data(Qt::FontRole).value<QFont>());
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QString text = grid->model()->index(row, column).data().toString();
                EXPECT_GE(rows->columnWidth(column), metrics.horizontalAdvance(text) + 4) << text.toStdString();
            }
        }
        headerHeights << rows->horizontalHeader()->height();
        // Column 6 is the supplier invoice, the empty one.
        supplierWidths << rows->columnWidth(6);
    }
    EXPECT_GT(headerHeights[0], headerHeights[1]) << "the narrow grid's heads take two lines, the wide one's one";
    EXPECT_LT(supplierWidths[0], supplierWidths[1]) << "the empty column narrows to its head's longer half";
}
