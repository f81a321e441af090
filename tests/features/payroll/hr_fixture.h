/*
 * Sets up a payroll page that tests can drive without a real store or printer. HrPage builds the
 * repositories and the print service first, then hands them to the page's providers as overrides,
 * so the widgets under test and the test's own put and stored calls work on the same objects.
 * Tests fill the lists with put, call watchLists when the live lists must be running, and read
 * back what was saved.
 */
#pragma once
// A payroll page's surroundings for the HR forms: company k2 selected (or none), its employees and
// leave requests in memory behind repositories that can be made to fail, a fake print service, a
// fixed moment and English texts.
#include "core/data/local_entity_repository.h"
#include "core/utils/ui/pdf_service.h"
#include "features/ledger/page_fixture.h"
#include "features/payroll/domain/leave_codec.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_repositories.h"
#include "support/failing_repository.h"
#include "support/fake_pdf_service.h"

namespace merivane::testing {

inline Company hrCompany()
{
    Company company;
    company.id = QStringLiteral("k2");
    company.name = QStringLiteral("Dardania Tregti SH.P.K.");
    company.city = QStringLiteral("Prizren");
    company.representative = QStringLiteral("Arben Krasniqi");
    return company;
}

struct HrPage {
    std::shared_ptr<FailingRepository<Employee>> employees = std::make_shared<FailingRepository<Employee>>(
        std::make_shared<LocalEntityRepository<Employee>>(std::make_shared<EmployeeCodec>()));
    std::shared_ptr<FailingRepository<LeaveRequest>> leaves = std::make_shared<FailingRepository<LeaveRequest>>(
        std::make_shared<LocalEntityRepository<LeaveRequest>>(std::make_shared<LeaveCodec>()));
    std::shared_ptr<test::FakePdfService> printer = std::make_shared<test::FakePdfService>();
    // Members are built in the order declared, so the repositories and the printer must stand
    // above page, whose constructor arguments already use them.
    PageWindow page;

    // Without a company the page gets no id, and the selected company is overridden with an empty
    // value as well.
    explicit HrPage(std::optional<Company> company = hrCompany(), QDateTime now = QDateTime(QDate(2025, 10, 20), QTime(9, 0)),
                    int width = 1200)
        : page(company ? std::optional<QString>(company->id) : std::nullopt, now, width,
               {selectedCompanyProvider.overrideWithValue(company), employeesRepositoryProvider.overrideWithValue(employees),
                leavesRepositoryProvider.overrideWithValue(leaves),
                pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(printer))})
    {
        page.window.show();
        drainEvents();
    }
    ~HrPage()
    {
        // The subscriptions go first, while the container inside page is still alive. Dialogs a
        // test left open are then rejected, so they do not linger into the next test.
        keep.clear();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        drainEvents();
    }
    // The live lists as the payroll page keeps them watched, once their first values are in.
    void watchLists()
    {
        keep.push_back(page.container.listen(employeesStreamProvider, [](const AsyncValue<QList<Employee>>&) {}));
        keep.push_back(page.container.listen(leavesStreamProvider, [](const AsyncValue<QList<LeaveRequest>>&) {}));
        // Listening does not wait for data, so events run until both streams have delivered a
        // value.
        runEventsUntil([this] {
            return page.container.read(employeesStreamProvider).hasValue() && page.container.read(leavesStreamProvider).hasValue();
        });
        drainEvents();
    }
    std::vector<ProviderSubscription> keep;
    void put(const Employee& employee) { await(employees->upsert(employee)); }
    void put(const LeaveRequest& request) { await(leaves->upsert(request)); }
    // Reads the repository through a watch of its own and not through the page's providers, so it
    // works without watchLists.
    QList<Employee> storedEmployees() { return await(firstValueOf(employees->watch(QStringLiteral("k2")))); }
    QList<LeaveRequest> storedLeaves() { return await(firstValueOf(leaves->watch(QStringLiteral("k2")))); }
};

} // namespace merivane::testing
