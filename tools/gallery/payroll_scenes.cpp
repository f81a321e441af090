#include "tools/gallery/payroll_scenes.h"

#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "features/demo/domain/demo_seed.h"
#include "features/payroll/presentation/employees_table.h"

#include <QApplication>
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

} // namespace

QStringList payrollSceneNames()
{
    return {QStringLiteral("employee-directory")};
}

int runPayrollScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    Q_UNUSED(scene);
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
