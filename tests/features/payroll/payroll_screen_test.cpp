// The payroll page over in-memory employees, payslips and journal, with a fixed moment and a save
// dialog that answers with a path of the test's own.
#include "core/async/errors.h"
#include "core/data/local_entity_repository.h"
#include "core/utils/table_reader.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/figures.h"
#include "core/widgets/snack_bar.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/payroll/presentation/payroll_screen.h"
#include "features/payroll/hr_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The id completes the personal number and the IBAN, so both differ from one employee to the next.
Employee paidEmployee(const char* id, const char* name, double gross, bool active = true)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.personalNumber = QStringLiteral("12345678%1").arg(id);
    e.iban = QStringLiteral("XK05121200000000%1").arg(id);
    e.grossSalary = gross;
    e.isActive = active;
    return e;
}

// Out of name order, while the table sorts by name. Tests pick employees by their index here, so
// reordering the list changes whom they mean.
const QList<Employee> three {paidEmployee("1", "Cena", 1500), paidEmployee("2", "Arta", 700), paidEmployee("3", "Besa", 350)};

// Answers a save request with the path in answer and records the proposed name, so no real dialog
// opens and the test can check both. A request for a file to open gets an empty string.
class SaveTo : public FileDialogs {
public:
    QString answer;
    QList<QString> proposed;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        proposed.append(proposedName);
        const QString chosen = answer; // a copy: the answer is kept for the test to read
        co_return chosen;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

// The payroll screen in a window of its own, over repositories that can be made to fail. The
// window is declared after the repositories and is therefore destroyed before them.
struct PayrollPage {
    std::shared_ptr<FailingRepository<Employee>> employees = std::make_shared<FailingRepository<Employee>>(
        std::make_shared<LocalEntityRepository<Employee>>(std::make_shared<EmployeeCodec>()));
    std::shared_ptr<FailingRepository<Payslip>> payslips = std::make_shared<FailingRepository<Payslip>>(
        std::make_shared<LocalEntityRepository<Payslip>>(std::make_shared<PayslipCodec>()));
    std::shared_ptr<FailingRepository<JournalEntry>> journal = std::make_shared<FailingRepository<JournalEntry>>(
        std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()));
    std::shared_ptr<SaveTo> dialogs = std::make_shared<SaveTo>();
    std::optional<PageWindow> window;
    PayrollScreen* page = nullptr;

    // All data is stored before the window is built, so the first lists the page receives are
    // complete. prepare runs in between, with the repositories filled and the page not yet
    // listening, which is the moment to replace a stream.
    explicit PayrollPage(QList<Employee> staff, QList<Payslip> stored = {}, QDate today = QDate(2025, 10, 20),
                         std::optional<Company> company = hrCompany(), std::function<void(PayrollPage&)> prepare = {})
    {
        for (const Employee& e : staff)
            await(employees->upsert(e));
        for (const Payslip& p : stored)
            await(payslips->upsert(p));
        if (prepare)
            prepare(*this);
        const QDateTime now(today, QTime(9, 0));
        auto mappings = std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(
            std::make_shared<AccountMappingCodec>(std::make_shared<FixedClock>(now)));
        // Without a company the window gets no selected id and the provider an empty company, so
        // the two views of the selection agree.
        window.emplace(company ? std::optional<QString>(company->id) : std::nullopt, now, 1280,
                       std::vector<Override> {selectedCompanyProvider.overrideWithValue(company),
                                              employeesRepositoryProvider.overrideWithValue(employees),
                                              payslipsRepositoryProvider.overrideWithValue(payslips),
                                              journalRepositoryProvider.overrideWithValue(journal),
                                              accountMappingRepositoryProvider.overrideWithValue(mappings),
                                              fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs))});
        page = window->show(new PayrollScreen);
        settle();
    }
    ~PayrollPage()
    {
        // An open dialog is a top-level widget. Rejecting it and running the pending events lets
        // it finish while the page and the repositories still exist, since members are destroyed
        // only after this body.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        drainEvents();
    }
    // Waits for the two lists, runs the events they leave behind and then forces the rebuild, so
    // that a test reads the page as it stands now. It has to be called again after an action that
    // changes the data.
    void settle()
    {
        // Settled: each list has arrived or failed (a test makes one fail).
        runEventsUntil([this] {
            return !window->container.read(employeesStreamProvider).isLoading() && !window->container.read(payslipsStreamProvider).isLoading();
        });
        drainEvents(10);
        page->buildNow();
    }

    template <class W>
    W* child(const char* name) const { return page->findChild<W*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    // isVisibleTo asks whether the widget would show whenever the page does, so the answer does
    // not depend on the window being on screen. A widget that does not exist counts as not shown.
    bool shows(const char* name) const
    {
        QWidget* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(page);
    }
    QString cell(int row, int column) const
    {
        const PayslipTableModel& model = page->payslipModel();
        return model.data(model.index(row, column)).toString();
    }
    bool marked(int row) const
    {
        const PayslipTableModel& model = page->payslipModel();
        return model.data(model.index(row, 0), PayslipTableModel::IsMarkedRole).toBool();
    }
    // Picks the amounts out of the card by their euro sign and leaves the captions aside. They
    // come in the order in which findChildren walks the card, and the tests compare them in that
    // order.
    QStringList facts() const
    {
        QStringList values;
        for (QLabel* label : child<FactsCard>("wageFigures")->findChildren<QLabel*>())
            if (label->text().contains(u'€'))
                values << label->text();
        return values;
    }
    QList<Payslip> stored() { return await(firstValueOf(payslips->watch(QStringLiteral("k2")))); }
    // A button that is missing, hidden or disabled fails the test, where a bare click() on a
    // disabled one would silently do nothing. The assertion leaves only this helper, so the test
    // goes on after it.
    void click(const char* name)
    {
        QPushButton* target = button(name);
        ASSERT_TRUE(target && target->isVisibleTo(page) && target->isEnabled()) << name;
        target->click();
    }
};

// A no-break space joins amount and sign, so an expected text typed with a plain space would not
// match.
QString euros(const char* amount) { return QString::fromUtf8(amount) + QStringLiteral("\u00a0€"); }

} // namespace

TEST(PayrollScreen, PreviewsEveryActiveEmployeeBeforeTheRun)
{
    struct Case {
        const char* name;
        QDate today;
        const char* runLabel;
        const char* incomeTax;
        const char* net;
    };
    for (const Case& c : {Case {"October 2025", QDate(2025, 10, 20), "Run payroll for October 2025", "157,60", "2.264,90"},
                          Case {"May 2024, the older brackets", QDate(2024, 5, 6), "Run payroll for May 2024", "178,00", "2.244,50"}}) {
        SCOPED_TRACE(c.name);
        PayrollPage p(three, {}, c.today);
        ASSERT_EQ(p.page->payslipModel().rowCount(), 4) << "three previews and the total row";
        EXPECT_EQ(p.cell(0, 0), "Arta");
        EXPECT_EQ(p.cell(2, 0), "Cena");
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(p.marked(row)) << "previews of a month not run are not marked";
        EXPECT_EQ(p.cell(3, PayslipTableModel::Name), "Total");
        // The cells follow from one another: in October 2025, 2.550,00 less 127,50 and 157,60
        // gives the net of 2.264,90, and 2.550,00 plus 127,50 the cost of 2.677,50. The card
        // checked below shows both pension shares as one sum, 255,00.
        const QStringList totals {p.cell(3, 1), p.cell(3, 2), p.cell(3, 3), p.cell(3, 4), p.cell(3, 5), p.cell(3, 6)};
        EXPECT_EQ(totals, (QStringList {euros("2.550,00"), euros("127,50"), euros(c.incomeTax), euros(c.net), euros("127,50"),
                                        euros("2.677,50")}));
        EXPECT_EQ(p.facts(), (QStringList {euros("2.550,00"), euros(c.incomeTax), euros("255,00"), euros(c.net)}));
        EXPECT_TRUE(p.shows("runPayroll"));
        EXPECT_EQ(p.button("runPayroll")->text(), c.runLabel);
        EXPECT_FALSE(p.shows("addToPayroll"));
        EXPECT_FALSE(p.shows("payrollPosted"));
        EXPECT_TRUE(p.shows("bankList"));
    }
}

TEST(PayrollScreen, RunningTheMonthStoresItAndShowsTheChip)
{
    PayrollPage p(three);
    p.click("runPayroll");
    // Three stored payslips show that the run has written its data; settle() then brings the page
    // up to date before its chip and buttons are read.
    runEventsUntil([&] { return p.stored().size() == 3; });
    p.settle();
    EXPECT_EQ(currentSnackBarText(&p.window->window), "Payroll posted to the ledger");
    EXPECT_TRUE(p.shows("payrollPosted"));
    EXPECT_FALSE(p.shows("runPayroll"));
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(p.marked(row));
    EXPECT_EQ(p.cell(3, PayslipTableModel::Net), euros("2.264,90"));
}

TEST(PayrollScreen, EmployeesMissingFromARunMonthAreTintedAndAdded)
{
    // One of the two employees has a payslip, so the month counts as run and the other is missing
    // from it. Without any payslip the same row would be an unmarked preview and the page would
    // offer a run instead.
    const Payslip besa = Payslip::compute(three[2], Payslip::idFor("3", 2025, 10), 10, 2025);
    PayrollPage p({three[1], three[2]}, {besa});
    ASSERT_EQ(p.page->payslipModel().rowCount(), 3);
    EXPECT_EQ(p.cell(0, 0), "Besa");
    EXPECT_FALSE(p.marked(0));
    EXPECT_EQ(p.cell(1, 0), "Arta · not in this month's payroll");
    EXPECT_TRUE(p.marked(1));
    // An invalid QColor is fully opaque, so this also fails when the row has no background at all.
    EXPECT_TRUE(p.page->payslipModel().data(p.page->payslipModel().index(1, 3), Qt::BackgroundRole).value<QColor>().alphaF() < 0.3);
    EXPECT_FALSE(p.shows("runPayroll"));
    EXPECT_EQ(p.button("addToPayroll")->text(), "Add 1 to the payroll of October 2025");

    p.click("addToPayroll");
    runEventsUntil([&] { return p.stored().size() == 2; });
    p.settle();
    EXPECT_TRUE(p.shows("payrollPosted"));
    EXPECT_FALSE(p.shows("addToPayroll"));
    EXPECT_FALSE(p.marked(0));
    EXPECT_FALSE(p.marked(1));
}

TEST(PayrollScreen, AFailedRunIsToldAndTheMonthCanBeCompleted)
{
    // The entry and the payslips are one change set: a run whose payslips fail stores none of it,
    // says so, and the month can be run again.
    PayrollPage p(three);
    // Counted from the writes so far, so the first payslip the run tries to store is the one that
    // fails.
    p.payslips->failFromWrite = p.payslips->writes + 1;
    p.click("runPayroll");
    // Waits for a message of any kind, because a run that stores nothing gives no other sign of
    // its end in the data.
    runEventsUntil([&] { return !currentSnackBarText(&p.window->window).isEmpty(); });
    EXPECT_NE(currentSnackBarText(&p.window->window), "Payroll posted to the ledger");
    EXPECT_FALSE(currentSnackBarText(&p.window->window).contains(QStringLiteral("service unavailable")));
    p.settle();
    ASSERT_EQ(p.stored().size(), 0);
    p.payslips->failFromWrite = 0;
    ASSERT_TRUE(p.button("runPayroll")->isEnabled());
    p.click("runPayroll");
    runEventsUntil([&] { return p.stored().size() == 3; });
    EXPECT_EQ(p.stored().size(), 3);
}

TEST(PayrollScreen, PayslipsWithoutActiveEmployeesShowTheChipAndNoTable)
{
    const Payslip left = Payslip::compute(three[0], Payslip::idFor("1", 2025, 10), 10, 2025);
    // The payslip makes this a posted month with a bank list, while the missing active employees
    // put the empty state in place of the table.
    PayrollPage p({paidEmployee("1", "Cena", 1500, false)}, {left});
    EXPECT_TRUE(p.shows("payrollPosted"));
    EXPECT_TRUE(p.shows("bankList"));
    EXPECT_TRUE(p.shows("noEmployees"));
    EXPECT_FALSE(p.shows("payslipTable"));
    EXPECT_EQ(p.child<EmptyState>("noEmployees")->title(), "No employees yet");
}

TEST(PayrollScreen, WithoutACompanyOnlyTheCalculatorWorks)
{
    PayrollPage p({}, {}, QDate(2025, 10, 20), std::nullopt);
    EXPECT_TRUE(p.shows("noEmployees"));
    EXPECT_FALSE(p.button("importList")->isEnabled());
    EXPECT_FALSE(p.shows("runPayroll"));
    EXPECT_FALSE(p.shows("bankList"));
    // Clicked directly and not through click(), which would insist on a visible and enabled
    // button; what matters here is only that no editor opens.
    p.button("newEmployee")->click();
    drainEvents();
    EXPECT_EQ(openDialog(), nullptr) << "no editor without a company";
    p.button("salaryCalculator")->click();
    runEventsUntil([] { return openDialog() != nullptr; });
    EXPECT_NE(openDialog(), nullptr);
}

TEST(PayrollScreen, AFailedPayslipListStopsTheRunAndIsShown)
{
    // The failing stream has to be in place before the page subscribes, so it is set in prepare.
    // settle() takes an error as an end to loading, so the constructor does not wait for a list
    // that never comes.
    PayrollPage p(three, {}, QDate(2025, 10, 20), hrCompany(), [](PayrollPage& page) {
        page.payslips->watching = [](const QString&) {
            return Stream<QList<Payslip>>::error(std::make_exception_ptr(AppException(QStringLiteral("offline"))));
        };
    });
    runEventsUntil([&] { return p.window->container.read(payslipsStreamProvider).hasError(); });
    p.page->buildNow();
    EXPECT_TRUE(p.shows("runPayroll"));
    EXPECT_FALSE(p.button("runPayroll")->isEnabled()) << "a month whose payslips could not be read is never run over them";
    EXPECT_TRUE(p.shows("streamError"));
    EXPECT_TRUE(p.child<QLabel>("streamError")->text().contains("offline"));
}

TEST(PayrollScreen, StepperMovesAcrossTheYear)
{
    // Starting in January makes a single step back cross into the year before, and the step
    // forward has to undo it. month() gives the first day of the month although today is the 15th.
    PayrollPage p(three, {}, QDate(2026, 1, 15));
    EXPECT_EQ(p.child<QLabel>("monthLabel")->text(), "January 2026");
    p.page->findChild<QToolButton*>("previousMonth")->click();
    p.page->buildNow();
    EXPECT_EQ(p.page->month(), QDate(2025, 12, 1));
    EXPECT_EQ(p.child<QLabel>("monthLabel")->text(), "December 2025");
    EXPECT_EQ(p.button("runPayroll")->text(), "Run payroll for December 2025");
    p.page->findChild<QToolButton*>("nextMonth")->click();
    p.page->buildNow();
    EXPECT_EQ(p.page->month(), QDate(2026, 1, 1));
}

TEST(PayrollScreen, BankListIsSavedWithTheNetsOfTheShownRows)
{
    // Declared before the page, so the directory outlives it; the directory and the saved list are
    // removed when the test ends.
    QTemporaryDir dir;
    PayrollPage p(three, {}, QDate(2025, 11, 5));
    p.dialogs->answer = dir.filePath(QStringLiteral("list.xlsx"));
    p.click("bankList");
    // The file is written by a task that may still be running when the click returns, so the test
    // waits for it to appear.
    runEventsUntil([&] { return QFile::exists(p.dialogs->answer); });
    EXPECT_EQ(p.dialogs->proposed, (QList<QString> {"Pagat-banke-2025-11.xlsx"}));
    QFile file(p.dialogs->answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ImportedTable table = readTable(file.readAll(), file.fileName());
    EXPECT_EQ(table.headers, (QList<QString> {"Nr.", "Full name", "Personal number", "IBAN", "Net", "Note"}));
    // Three employees and the total row. The net reads back as the plain number 2264.9, not as the
    // 2.264,90 shown on the page.
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[0][5], "Payroll November 2025");
    EXPECT_EQ(table.rows[3][1], "Total");
    EXPECT_EQ(table.rows[3][4], "2264.9");
}

// The payslip table's header breaks a head at its spaces when its column is narrow: "Trusti 5 %"
// must break before the figure, never between "5" and "%".
TEST(PayrollScreen, PayslipHeadsKeepAFigureWithItsSign)
{
    PayrollPage p(three);
    const PayslipTableModel& model = p.page->payslipModel();
    int withSign = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString head = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        withSign += head.contains(u'%') ? 1 : 0;
        // Splits at plain spaces only, the places where a head may break. A no-break space keeps 5
        // and % in one word; with a plain space % would stand alone and fail here.
        for (const QString& word : head.split(u' ', Qt::SkipEmptyParts))
            EXPECT_FALSE(word == QLatin1String("%") || word == QStringLiteral("€")) << qPrintable(head);
    }
    // Guards the loop above, which would pass just as well if no head had a percent sign.
    EXPECT_EQ(withSign, 2) << "both pension columns say their rate";
}
