// The employee directory as a user meets it: heading, search, kind chips, rows and row actions.
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "features/ledger/page_fixture.h"
#include "features/payroll/presentation/employees_table.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Fields not set here keep the defaults of Employee. The gross of 700 is what the net figures
// below rest on: 627.50 for October 2025 and 620.70 for May 2024.
Employee employeeOf(const char* id, const char* name, EmploymentType type = EmploymentType::fullTime)
{
    Employee employee;
    employee.id = QString::fromUtf8(id);
    employee.companyId = QStringLiteral("k2");
    employee.name = QString::fromUtf8(name);
    employee.employmentType = type;
    employee.grossSalary = 700;
    return employee;
}

// Shows one table in a page window and records its three callbacks as "action id" strings, so a
// test can compare which actions ran, for whom and in what order. The callbacks hold this, so a
// Directory must stay where it was built and not be copied or moved.
struct Directory {
    PageWindow page;
    QStringList calls;
    EmployeesTable* table = nullptr;

    // The page's clock and the table's month are both fixed in October 2025, so the net figures do
    // not hang on the day the tests run.
    explicit Directory(QList<Employee> employees, int width = 1200)
        : page(QStringLiteral("k2"), QDateTime(QDate(2025, 10, 20), QTime(9, 0)), width)
    {
        table = page.show(new EmployeesTable(std::move(employees), QDate(2025, 10, 1),
                                             {[this](const Employee& e) { calls << "edit " + e.id; },
                                              [this](const Employee& e) { calls << "contract " + e.id; },
                                              [this](const Employee& e) { calls << "leave " + e.id; }}));
    }
    QTableView* view() { return table->findChild<QTableView*>("employeesView"); }
    QString cell(int row, int column) { return table->model().index(row, column).data().toString(); }
    // Without an offset the click lands in the middle of the cell; with one it lands that far from
    // the cell's top left corner, which is how a single button inside a cell is hit. A QPoint of
    // (0, 0) is null and so also means the middle.
    void clickCell(int row, int column, QPoint offset = {})
    {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the view itself.
        const QRect rect = view()->visualRect(table->model().index(row, column));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, offset.isNull() ? rect.center() : rect.topLeft() + offset);
    }
    QString title() { return table->findChild<SectionTitle*>()->findChild<QLabel*>()->text(); }
};

} // namespace

TEST(EmployeesTable, SearchAndKindFilterNumberTheShownRowsAndSurviveNewLists)
{
    Directory d({employeeOf("e1", "Ana"), employeeOf("e2", "Bora", EmploymentType::partTime), employeeOf("e3", "Agim", EmploymentType::partTime)});
    EXPECT_EQ(d.title(), "Employee directory · 3 employees");
    auto* search = d.table->findChild<QLineEdit*>("employeeSearch");
    // All three names hold an "a" once case is ignored ("Agim" has only a capital one), so the
    // search alone drops nobody and the part-time chip is what removes Ana.
    QTest::keyClicks(search, "a");
    auto* partTime = d.table->findChild<QPushButton*>("chip:part_time");
    ASSERT_TRUE(partTime);
    partTime->click();
    partTime->click();
    EXPECT_EQ(d.table->kindFilter(), EmploymentType::partTime) << "a second tap keeps the filter";
    ASSERT_EQ(d.table->model().rowCount(), 2);
    EXPECT_EQ(d.cell(0, EmployeesTableModel::Number), "1");
    // Agim is third in the list given but second among the rows left, and the number follows the
    // rows shown.
    EXPECT_EQ(d.cell(1, EmployeesTableModel::Number), "2");
    EXPECT_EQ(d.cell(1, EmployeesTableModel::Name), "Agim");
    EXPECT_EQ(d.title(), "Employee directory · 3 employees") << "the heading counts every employee given";

    // The new list passes through the search and the chip still in force: Zana matches "a" but
    // works full time, so only Bora stays.
    d.table->setEmployees({employeeOf("e2", "Bora", EmploymentType::partTime), employeeOf("e4", "Zana", EmploymentType::fullTime)});
    d.table->setMonth(QDate(2024, 5, 1));
    EXPECT_EQ(search->text(), "a");
    ASSERT_EQ(d.table->model().rowCount(), 1);
    EXPECT_EQ(d.cell(0, EmployeesTableModel::Net), formatMoney(620.70)) << "the preview follows the month";

    // The keys are added to the text already there, making "axyz", which matches no name. The
    // header must still answer with no rows left.
    QTest::keyClicks(search, "xyz");
    EXPECT_EQ(d.table->model().rowCount(), 0);
    EXPECT_EQ(d.table->model().headerData(EmployeesTableModel::Name, Qt::Horizontal).toString(), "FULL NAME");
    d.table->findChild<QPushButton*>("chip:all")->click();
    EXPECT_FALSE(d.table->kindFilter().has_value());
}

TEST(EmployeesTable, ShowsTheCellsOfTheDirectory)
{
    // Three rows separate the two conditions for printing an end of contract: a fixed contract
    // without a date shows a dash, a date without a fixed contract shows a dash too, and only both
    // together show 31.01.2026.
    Employee fixedWithoutEnd = employeeOf("e1", "");
    fixedWithoutEnd.contractKind = ContractKind::fixed;
    fixedWithoutEnd.startDate = QDateTime(QDate(2023, 9, 15), QTime(0, 0));
    Employee indefiniteWithEnd = employeeOf("e2", "dren");
    indefiniteWithEnd.endDate = QDateTime(QDate(2026, 1, 31), QTime(0, 0));
    indefiniteWithEnd.position = "Shofer";
    Employee fixedWithEnd = indefiniteWithEnd;
    fixedWithEnd.id = "e3";
    fixedWithEnd.contractKind = ContractKind::fixed;
    Directory d({fixedWithoutEnd, indefiniteWithEnd, fixedWithEnd});
    const QAbstractItemModel& m = d.table->model();
    EXPECT_EQ(m.index(0, EmployeesTableModel::Name).data(EmployeesTableModel::InitialRole).toString(), "?");
    EXPECT_EQ(m.index(1, EmployeesTableModel::Name).data(EmployeesTableModel::InitialRole).toString(), "D");
    EXPECT_EQ(d.cell(0, EmployeesTableModel::Position), "—");
    EXPECT_EQ(d.cell(0, EmployeesTableModel::Start), "15.09.2023");
    EXPECT_EQ(d.cell(0, EmployeesTableModel::ContractEnds), "—");
    EXPECT_EQ(d.cell(1, EmployeesTableModel::ContractEnds), "—");
    EXPECT_EQ(d.cell(2, EmployeesTableModel::ContractEnds), "31.01.2026");
    EXPECT_EQ(d.cell(1, EmployeesTableModel::Kind), "Full time (40 h)");
    EXPECT_EQ(d.cell(1, EmployeesTableModel::Status), "Active");
    EXPECT_EQ(d.cell(1, EmployeesTableModel::Net), formatMoney(627.50));
}

TEST(EmployeesTable, ARowOpensTheEmployeeAndItsMenuPrintsOrAsksForLeave)
{
    Directory d({employeeOf("e1", "Ana"), employeeOf("e2", "Bora")});
    d.clickCell(1, EmployeesTableModel::Position);
    const QRect actions = d.view()->visualRect(d.table->model().index(0, EmployeesTableModel::Actions));
    // The button's place is worked out from the cell's rectangle in the view; taking away the
    // cell's corner turns it into the offset clickCell wants. The same step serves the other row
    // below, since only the distance from the corner counts.
    d.clickCell(0, EmployeesTableModel::Actions, EmployeesTableDelegate::editButtonIn(actions).center() - actions.topLeft());
    EXPECT_EQ(d.calls, QStringList({"edit e2", "edit e1"}));

    d.calls.clear();
    for (const char* entry : {"contract", "leave"}) {
        d.clickCell(1, EmployeesTableModel::Actions, EmployeesTableDelegate::menuButtonIn(actions).center() - actions.topLeft());
        QMenu* menu = nullptr;
        // The menu is looked up afresh on each pass and accepted only once visible, so its entries
        // are not triggered before it has opened.
        ASSERT_TRUE(runEventsUntil([&] { return (menu = d.table->findChild<QMenu*>("employeeMenu")) && menu->isVisible(); }));
        menu->findChild<QAction*>(QString::fromUtf8(entry))->trigger();
        // Triggering an action from code does not close the menu, so it is closed here before the
        // next round opens one.
        menu->close();
        drainEvents();
    }
    EXPECT_EQ(d.calls, QStringList({"contract e2", "leave e2"}));
}

// At 1920 x 1080 the directory (at most 1116 px wide in its page) once needed a sideways scroll to
// reach its edit and menu buttons, its columns being of fixed widths: they now take what their
// texts need, names and positions giving way first, and amounts and dates stay whole.
TEST(EmployeesTable, ItsButtonsAreReachedWithoutScrollingAndItsFiguresAreWhole)
{
    Employee long1 = employeeOf("e1", "Arbëreshë Krasniqi-Berisha", EmploymentType::fullTime);
    long1.position = QStringLiteral("Përgjegjëse e shitjes dhe marrëdhënieve me klientët");
    long1.personalNumber = QStringLiteral("1234567890");
    long1.grossSalary = 12345.67;
    long1.startDate = QDateTime(QDate(2021, 3, 1), QTime(0, 0));
    long1.contractKind = ContractKind::fixed;
    long1.endDate = QDateTime(QDate(2026, 2, 28), QTime(0, 0));
    Directory d({long1, employeeOf("e2", "Bora", EmploymentType::partTime)}, 1116);
    drainEvents(5);
    QTableView* view = d.view();
    // A maximum of 0 means the scroll bar has nowhere to go: the columns fit the view.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
    const QRect actions = view->visualRect(d.table->model().index(0, EmployeesTableModel::Actions));
    EXPECT_LE(EmployeesTableDelegate::menuButtonIn(actions).right(), view->viewport()->width());
    const AppTextTheme text = AppTheme::of(view).text();
    const QFont mono = MonoTextStyle::monoStrong(text).font();
    const QFont body = text.bodyMedium.font();
    for (const auto& [column, font] : {std::pair {int(EmployeesTableModel::Gross), mono}, std::pair {int(EmployeesTableModel::Net), mono},
                                       std::pair {int(EmployeesTableModel::Start), body}, std::pair {int(EmployeesTableModel::ContractEnds), body}}) {
        const QString shown = d.cell(0, column);
        // Amounts are measured in the monospaced font and dates in the body font. The column must
        // exceed the bare text by 24 px, so a text 80 px wide needs at least 104.
        EXPECT_GE(view->columnWidth(column), QFontMetrics(font).horizontalAdvance(shown) + 24) << shown.toStdString();
    }
}
