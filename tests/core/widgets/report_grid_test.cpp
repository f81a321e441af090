#include "core/state/provider_container.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/report_grid.h"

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
    const QString nbsp = QString(QChar(0x00A0));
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
    EXPECT_LT(grid.findChildren<QWidget*>().size(), 100) << "rows are drawn by the view, not made of widgets";
}
