#include "tools/gallery/payroll_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "features/demo/domain/demo_seed.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/presentation/employee_editor.h"
#include "features/payroll/presentation/employees_table.h"
#include "features/payroll/presentation/leave_dialogs.h"
#include "features/payroll/presentation/leaves_section.h"
#include "features/payroll/presentation/salary_calculator.h"
#include "core/widgets/text_form_field.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

namespace merivane {

namespace {

// The demo employees of one company, with one of each kind and contract so every cell shows.
QList<Employee> directoryEmployees()
{
    QList<Employee> employees = DemoSeed::employees();
    if (employees.size() > 1) {
        employees[1].employmentType = EmploymentType::partTime;
        employees[1].contractKind = ContractKind::fixed;
        employees[1].endDate = QDateTime(QDate(2027, 6, 30), QTime(0, 0));
    }
    Employee intern;
    intern.id = QStringLiteral("gallery-intern");
    intern.companyId = employees.isEmpty() ? QStringLiteral("c1") : employees.first().companyId;
    intern.name = QStringLiteral("Era Hoxha");
    intern.position = QStringLiteral("Praktikante");
    intern.grossSalary = 350;
    intern.employmentType = EmploymentType::intern;
    employees.append(intern);
    std::sort(employees.begin(), employees.end(), [](const Employee& a, const Employee& b) { return a.name < b.name; });
    return employees;
}

class SceneCompany : public SelectedCompanyId {
public:
    explicit SceneCompany(QString id) : id_(std::move(id)) {}
    std::optional<QString> build() override { return id_; }

private:
    QString id_;
};

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The HR forms and the leave section over the demo company's employees and leave requests, at a
// fixed moment; a form opens over the section as the payroll page would open it.
int runHrScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    QTemporaryDir dir;
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, lang);
    applyAppTheme(theme == QLatin1String("light") ? Brightness::light : Brightness::dark);
    const QDateTime now(QDate(2025, 10, 20), QTime(9, 0));
    const QString companyId = DemoSeed::tradingCompanyId();
    std::optional<Company> company;
    for (const Company& c : DemoSeed::companies(now.date()))
        if (c.id == companyId)
            company = c;
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([companyId] { return std::make_shared<SceneCompany>(companyId); }),
                                 selectedCompanyProvider.overrideWithValue(company),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(now)))});

    QWidget window;
    setProviderContainer(&window, &container);
    window.setObjectName(QStringLiteral("galleryBackdrop"));
    window.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* section = new LeavesSection;
    scroll->setWidget(section);
    layout->addWidget(scroll);
    const QStringList dims = size.split('x');
    window.resize(dims.value(0).toInt(), dims.value(1).toInt());
    window.show();
    settle(200);

    QList<Employee> employees;
    for (const Employee& e : DemoSeed::employees())
        if (e.companyId == companyId)
            employees.append(e);
    if (scene == QLatin1String("employee-editor")) {
        QCoro::connect(editEmployee(&window), &window, [] {});
    } else if (scene == QLatin1String("employee-editor-fixed") && !employees.isEmpty()) {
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
            LeaveRequest shown = leaves.first();
            shown.status = LeaveStatus::modified;
            QCoro::connect(showLeaveDecisionDialog(&window, shown), &window, [] {});
        }
    }
    settle(250);
    if (scene == QLatin1String("salary-calculator")) {
        if (auto* calculator = window.findChild<SalaryCalculator*>()) {
            calculator->findChild<QPushButton*>(QStringLiteral("fromNet"))->click();
            calculator->findChild<TextFormField*>(QStringLiteral("amount"))->input()->insert(QStringLiteral("500"));
        }
        settle(100);
    }
    if (out.isEmpty())
        return QApplication::exec();
    const QPixmap shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height());
    if (!shot.save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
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
    if (scene != QLatin1String("employee-directory"))
        return runHrScene(scene, theme, lang, size, out);
    QTemporaryDir dir;
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, lang);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store)});
    applyAppTheme(theme == QLatin1String("light") ? Brightness::light : Brightness::dark);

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
    column->addWidget(new EmployeesTable(directoryEmployees(), QDate(2025, 10, 1), {}));
    column->addStretch(1);
    scroll->setWidget(holder);
    layout->addWidget(scroll);
    const QStringList dims = size.split('x');
    window.resize(dims.value(0).toInt(), dims.value(1).toInt());
    window.show();
    if (out.isEmpty())
        return QApplication::exec();
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    if (!window.grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}

} // namespace merivane
