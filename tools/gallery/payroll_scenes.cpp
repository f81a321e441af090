/*
 * Shows payroll widgets filled with demo data, along two paths. The employee directory is a lone
 * table given its rows directly, and it needs little more than preferences. The other scenes run
 * the leave section on a full set of provider overrides at a fixed moment, and most of them then
 * open one form above it. Both paths build the container before the window and end by opening the
 * window or writing a picture.
 */
#include "tools/gallery/payroll_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "features/demo/data/demo_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/presentation/employee_editor.h"
#include "features/payroll/presentation/employees_table.h"
#include "features/payroll/presentation/leave_dialogs.h"
#include "features/payroll/presentation/leaves_section.h"
#include "features/payroll/presentation/salary_calculator.h"
#include "core/widgets/text_form_field.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The demo employees of one company, with one of each kind and contract so every cell shows.
QList<Employee> directoryEmployees()
{
    // Works on a copy of the demo list. The second employee becomes part-time with a contract
    // ending on 30 June 2027; the size check guards index 1.
    QList<Employee> employees = DemoSeed::employees();
    if (employees.size() > 1) {
        employees[1].employmentType = EmploymentType::partTime;
        employees[1].contractKind = ContractKind::fixed;
        employees[1].endDate = QDateTime(QDate(2027, 6, 30), QTime(0, 0));
    }
    Employee intern;
    intern.id = QStringLiteral("gallery-intern");
    // The intern joins the first employee's company, and "c1" stands in when the demo list is
    // empty.
    intern.companyId = employees.isEmpty() ? QStringLiteral("c1") : employees.first().companyId;
    intern.name = QStringLiteral("Era Hoxha");
    intern.position = QStringLiteral("Praktikante");
    intern.grossSalary = 350;
    intern.employmentType = EmploymentType::intern;
    employees.append(intern);
    // Sorting comes after the append so the intern lands in name order. QString's < compares
    // character codes, not the language's alphabet, so a name starting with "Ç" would come after
    // one starting with "Z".
    std::sort(employees.begin(), employees.end(), [](const Employee& a, const Employee& b) { return a.name < b.name; });
    return employees;
}

// The HR forms and the leave section over the demo company's employees and leave requests, at a
// fixed moment; a form opens over the section as the payroll page would open it.
int runHrScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    // Outlives the store, container and window below, since locals are destroyed in reverse order.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);
    // One moment, 20 October 2025 at 09:00, feeds the company list, the clock override and the
    // leave requests, so they agree with each other whatever day the gallery runs.
    const QDateTime now(QDate(2025, 10, 20), QTime(9, 0));
    const QString companyId = DemoSeed::tradingCompanyId();
    // Stays empty if no demo company has the id, and the selected company is then overridden with
    // no company.
    std::optional<Company> company;
    for (const Company& c : DemoSeed::companies(now.date()))
        if (c.id == companyId)
            company = c;
    std::vector<Override> overrides = demoStartingRows();
    // These come on top of the demo rows. The id is captured by value, so the factory does not
    // depend on this function's local variable.
    overrides.insert(overrides.end(), {sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                       selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<SceneCompany>(companyId); }),
                                       selectedCompanyProvider.overrideWithValue(company),
                                       clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(now)))});
    ProviderContainer container(std::move(overrides));

    QWidget window;
    setProviderContainer(&window, &container);
    makeBackdrop(window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent: setWidget() hands it to the scroll area, which the window deletes
    // in turn.
    auto* section = new LeavesSection;
    scroll->setWidget(section);
    layout->addWidget(scroll);
    resizeTo(window, size);
    window.show();
    settle(200);

    // Keeps just the selected company's employees, so first() below is someone the section's
    // company employs.
    QList<Employee> employees;
    for (const Employee& e : DemoSeed::employees())
        if (e.companyId == companyId)
            employees.append(e);
    // "leave-section" matches no branch and leaves the section bare. The forms are started, not
    // awaited, so that the shot can be taken while they are open.
    if (scene == QLatin1String("employee-editor")) {
        QCoro::connect(editEmployee(&window), &window, [] {});
    } else if (scene == QLatin1String("employee-editor-fixed") && !employees.isEmpty()) {
        // Edits a copy, so the demo employee keeps the contract it had. With no employees in the
        // company this branch is skipped and the section shows without a form.
        Employee fixed = employees.first();
        fixed.contractKind = ContractKind::fixed;
        fixed.endDate = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
        QCoro::connect(editEmployee(&window, fixed), &window, [] {});
    } else if (scene == QLatin1String("salary-calculator")) {
        QCoro::connect(showSalaryCalculator(&window), &window, [] {});
    } else if (scene == QLatin1String("leave-request")) {
        QCoro::connect(showLeaveRequestDialog(&window), &window, [] {});
    } else if (scene == QLatin1String("leave-decision")) {
        const QList<LeaveRequest> leaves = DemoSeed::leaves(now);
        if (!leaves.isEmpty()) {
            // The status is changed on a copy, to show the dialog for a request that was modified.
            LeaveRequest shown = leaves.first();
            shown.status = LeaveStatus::modified;
            QCoro::connect(showLeaveDecisionDialog(&window, shown), &window, [] {});
        }
    }
    settle(250);
    // Runs after the pause above, because the calculator can be found under the window only once
    // its dialog has been built. The net mode is clicked first and 500 is entered second, so the
    // amount is typed in that mode.
    if (scene == QLatin1String("salary-calculator")) {
        if (auto* calculator = window.findChild<SalaryCalculator*>()) {
            calculator->findChild<QPushButton*>(QStringLiteral("fromNet"))->click();
            calculator->findChild<TextFormField*>(QStringLiteral("amount"))->input()->insert(QStringLiteral("500"));
        }
        settle(100);
    }
    return showOrWrite(window, out, SceneShot::screen);
}

} // namespace

QStringList payrollSceneNames()
{
    return {QStringLiteral("employee-directory"), QStringLiteral("employee-editor"), QStringLiteral("employee-editor-fixed"),
            QStringLiteral("leave-section"), QStringLiteral("leave-request"), QStringLiteral("leave-decision"),
            QStringLiteral("salary-calculator")};
}

int runPayrollScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    // Every name but the directory's goes to runHrScene, which builds its own preferences,
    // container and window.
    if (scene != QLatin1String("employee-directory"))
        return runHrScene(scene, theme, lang, size, out);
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    // The preferences are the one override here: the table receives its employees through its
    // constructor, so no demo rows or selected company are set up.
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store)});
    applySceneTheme(theme);

    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // The date is fixed at 1 October 2025 rather than taken from today.
    column->addWidget(new EmployeesTable(directoryEmployees(), QDate(2025, 10, 1), {}));
    // Takes up the spare height, so a short table stays at the top instead of being stretched.
    column->addStretch(1);
    scroll->setWidget(holder);
    layout->addWidget(scroll);
    resizeTo(window, size);
    window.show();
    // Without an output path this blocks in the event loop, and the loop's result becomes the exit
    // code.
    if (out.isEmpty())
        return QApplication::exec();
    // processEvents() handles what is pending and returns, so repeated passes let work queued by
    // earlier events, such as layout after show, finish before the grab.
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    return writeShot(window.grab(), out);
}

} // namespace merivane
