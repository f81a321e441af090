// The payroll controller over the in-memory repositories and, for the shared cases, over the
// hosted repositories talking to the in-process fake service.
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/payroll/domain/leave_codec.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/domain/employee_import.h"
#include "features/payroll/actions/payroll_controller.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::FailingRepository;

namespace {

// k2 is the company selected in each Books and k3 the other one, used to show what an action does
// outside the selection. now is the moment given to the fixed clocks, so the controller's time
// does not move with the day the tests run.
const QString k2 = QStringLiteral("k2");
const QString k3 = QStringLiteral("k3");
const QDateTime now(QDate(2025, 11, 3), QTime(9, 0));

using merivane::testing::Storage;

// The office's payroll books on one backend, with company k2 selected, and the controller.
class Books {
public:
    // Builds the repositories first, then the container that receives them as overrides.
    // Everything after the branch is common to both storages, so a test runs unchanged on either.
    // The four entity repositories are each wrapped in a FailingRepository, which counts writes
    // and lets a test make the writes or the watched list fail.
    explicit Books(Storage storage = Storage::inMemory)
    {
        if (storage == Storage::hosted) {
            fake = std::make_unique<merivane::testing::FakeSupabase>();
            // The account mappings have no table here because they stay in memory on both
            // storages.
            for (const char* table : {"employees", "payslips", "leave_requests", "journal_entries"})
                fake->defineTable(QString::fromLatin1(table));
            // One client serves all four hosted repositories, so their requests land in the same
            // fake and can be read back from one list.
            auto client = std::make_shared<SupabaseClient>(fake->settings());
            employees = hosted<Employee>(client, std::make_shared<EmployeeCodec>());
            payslips = hosted<Payslip>(client, std::make_shared<PayslipCodec>());
            leaves = hosted<LeaveRequest>(client, std::make_shared<LeaveCodec>());
            journal = hosted<JournalEntry>(client, std::make_shared<JournalEntryCodec>());
        } else {
            employees = local<Employee>(std::make_shared<EmployeeCodec>());
            payslips = local<Payslip>(std::make_shared<PayslipCodec>());
            leaves = local<LeaveRequest>(std::make_shared<LeaveCodec>());
            journal = local<JournalEntry>(std::make_shared<JournalEntryCodec>());
        }
        // No mapping is stored at first, so postings use the default accounts until a test upserts
        // one.
        mappings = std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(
            std::make_shared<AccountMappingCodec>(std::make_shared<FixedClock>(now)));
        container_ = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), merivane::testing::fixedClockAt(now),
            merivane::testing::selectedCompanyAt(k2), employeesRepositoryProvider.overrideWithValue(employees),
            payslipsRepositoryProvider.overrideWithValue(payslips), leavesRepositoryProvider.overrideWithValue(leaves),
            journalRepositoryProvider.overrideWithValue(journal), accountMappingRepositoryProvider.overrideWithValue(mappings)});
        keep_ = container_->listen(payrollControllerProvider, [](const AsyncValue<Void>&) {});
    }
    // Teardown goes from user to used: the subscription ends, the container goes, and only then
    // are the repositories disposed, so the container never holds a disposed one. The order is
    // spelled out because members are destroyed after this body, which would be too late for the
    // container.
    ~Books()
    {
        keep_ = {};
        container_.reset();
        for (const auto& dispose : std::initializer_list<std::function<void()>> {[this] { employees->dispose(); }, [this] { payslips->dispose(); },
                                                                               [this] { leaves->dispose(); }, [this] { journal->dispose(); }})
            dispose();
    }

    PayrollController& controller() { return container_->notifier(payrollControllerProvider); }
    AsyncValue<Void> state() { return container_->read(payrollControllerProvider); }

    void put(const Employee& employee) { await(employees->upsert(employee)); }
    // The reads below take the first list that watch delivers. A test that has replaced the stream
    // through watching must reset it before it can see the stored rows here.
    QList<Employee> employeesOf(const QString& company) { return await(firstValueOf(employees->watch(company))); }
    QList<Payslip> payslipsOf(const QString& company = k2) { return await(firstValueOf(payslips->watch(company))); }
    QList<JournalEntry> entriesOf(const QString& company = k2) { return await(firstValueOf(journal->watch(company))); }
    // Looks only in k2, whatever company the id names; entries of another company are read through
    // entriesOf.
    std::optional<JournalEntry> entry(const QString& id) { return await(journal->getById(k2, id)); }
    // The mappings are left out of the sum. Setup such as put() counts as well, so "nothing was
    // written" is shown by an unchanged sum, not by zero.
    int writes() const { return employees->writes + payslips->writes + leaves->writes + journal->writes; }

    // Null for in-memory storage, which is how a test knows whether there are requests to inspect.
    // Declared before the repositories, it is destroyed after them, so the service outlives the
    // clients that talk to it.
    std::unique_ptr<merivane::testing::FakeSupabase> fake;
    std::shared_ptr<FailingRepository<Employee>> employees;
    std::shared_ptr<FailingRepository<Payslip>> payslips;
    std::shared_ptr<FailingRepository<LeaveRequest>> leaves;
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    std::shared_ptr<LocalEntityRepository<CompanyAccountMapping>> mappings;

private:
    template <class T>
    static std::shared_ptr<FailingRepository<T>> local(std::shared_ptr<const EntityCodec<T>> codec)
    {
        return std::make_shared<FailingRepository<T>>(std::make_shared<LocalEntityRepository<T>>(std::move(codec)));
    }
    template <class T>
    static std::shared_ptr<FailingRepository<T>> hosted(std::shared_ptr<SupabaseClient> client, std::shared_ptr<const EntityCodec<T>> codec)
    {
        return std::make_shared<FailingRepository<T>>(std::make_shared<SupabaseEntityRepository<T>>(std::move(client), std::move(codec)));
    }
    std::unique_ptr<ProviderContainer> container_;
    ProviderSubscription keep_;
};

// The id is also the tail of the name, which keeps names distinct. Fields not set here keep the
// defaults of Employee, and the tax figures expected below rest on those.
Employee employeeOf(const char* id, double gross, bool active = true, const QString& company = k2)
{
    Employee employee;
    employee.id = QString::fromUtf8(id);
    employee.companyId = company;
    employee.name = QStringLiteral("Punëtori ") + employee.id;
    employee.grossSalary = gross;
    employee.isActive = active;
    return employee;
}

// k2's three active primary employees of 700, 350 and 1,500, and one who has left.
void hireThree(Books& books)
{
    // The fourth is inactive on purpose: counted by mistake, its 900 would raise the month's gross
    // from 700 + 350 + 1,500 = 2,550 to 3,450.
    for (const Employee& employee : {employeeOf("e1", 700), employeeOf("e2", 350), employeeOf("e3", 1500), employeeOf("gone", 900, false)})
        books.put(employee);
}

// Sorted, so comparisons do not depend on the order in which a storage returns its rows. The order
// is by text: ps-e1-2024-5 comes before ps-e1-2025-10 because the years already differ.
QStringList payslipIdsOf(const QList<Payslip>& payslips)
{
    QStringList ids;
    for (const Payslip& payslip : payslips)
        ids << payslip.id;
    ids.sort();
    return ids;
}

struct EntryLine {
    const char* account;
    double debit;
    double credit;
    const char* text;
};

// Compares by position, so the order of the entry's lines is part of what is checked. The size is
// asserted first because the loop indexes entry.lines; on a mismatch the assertion leaves only
// this helper and the calling test goes on.
void expectLines(const JournalEntry& entry, std::initializer_list<EntryLine> lines)
{
    ASSERT_EQ(entry.lines.size(), qsizetype(lines.size()));
    int i = 0;
    for (const EntryLine& line : lines) {
        SCOPED_TRACE(line.account);
        const JournalLine& actual = entry.lines[i++];
        EXPECT_EQ(actual.account, QString::fromUtf8(line.account));
        EXPECT_NEAR(actual.debit, line.debit, 0.001);
        EXPECT_NEAR(actual.credit, line.credit, 0.001);
        EXPECT_EQ(actual.description, QString::fromUtf8(line.text));
    }
}

// The sums of the month's entry, line by line: gross, employer's pension, net, tax, pensions.
void expectSums(const JournalEntry& entry, double gross, double employer, double net, double tax, double pensions)
{
    // Two debits against three credits, which must balance. For the three employees that is
    // 2,550.00 + 127.50 = 2,677.50 against 2,264.90 + 157.60 + 255.00 = 2,677.50. The pensions
    // credit holds both shares of 5 %, 127.50 withheld from the employees and 127.50 paid by the
    // employer.
    expectLines(entry, {{"5200", gross, 0, "Pagat bruto"},
                        {"5210", employer, 0, "Kontributi i punëdhënësit"},
                        {"2200", 0, net, "Neto për pagesë"},
                        {"2210", 0, tax, "Tatimi në paga"},
                        {"2220", 0, pensions, "Trusti 5 % + 5 %"}});
}

// Holds no state: each test builds its own Books from GetParam(), so the two storages share no
// data.
class PayrollControllerOnBothBackends : public ::testing::TestWithParam<Storage> {};

// The returned word ends the test's name and tells which storage a failure came from. GoogleTest
// takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Storage, PayrollControllerOnBothBackends, ::testing::Values(Storage::inMemory, Storage::hosted),
                         [](const auto& info) { return info.param == Storage::hosted ? "hosted" : "inMemory"; });

} // namespace

TEST_P(PayrollControllerOnBothBackends, RunsTheMonthOfTheActiveEmployeesAndPostsItsEntry)
{
    // Both months run on the same books, so the second run must leave the payslips of the first in
    // place; the six ids at the end show it.
    Books books(GetParam());
    hireThree(books);
    struct Month {
        int month;
        int year;
        double net;
        double tax;
        const char* description;
    };
    // May 2024 is taxed by the brackets before the law of August 2024.
    for (const Month& m : {Month {10, 2025, 2264.90, 157.60, "Pagat 10/2025"}, Month {5, 2024, 2244.50, 178.00, "Pagat 05/2024"}}) {
        SCOPED_TRACE(m.description);
        ASSERT_TRUE(await(books.controller().runPayroll(k2, m.month, m.year)));
        // The id carries the month without a leading zero, as in je-pay-2024-5-k2, while the
        // description pads it to 05/2024. A re-run finds the stored entry by this id, so another
        // format would add a second entry beside it.
        const auto entry = books.entry(QStringLiteral("je-pay-%1-%2-k2").arg(m.year).arg(m.month));
        ASSERT_TRUE(entry.has_value());
        // The entry is dated on the last day of its month: 1 May 2024 plus one month is 1 June,
        // less one day is 31 May.
        EXPECT_EQ(entry->date.date(), QDate(m.year, m.month, 1).addMonths(1).addDays(-1));
        EXPECT_EQ(entry->description, QString::fromUtf8(m.description));
        EXPECT_EQ(entry->source, JournalSource::payroll);
        EXPECT_EQ(entry->sourceId, QStringLiteral("%1-%2").arg(m.year).arg(m.month));
        EXPECT_EQ(entry->number, 0);
        // Only net and tax differ between the months. The older brackets take 178.00 - 157.60 =
        // 20.40 more, and the net falls by the same 20.40 to 2,244.50, so the entry's total stays
        // 2,677.50.
        expectSums(*entry, 2550.00, 127.50, m.net, m.tax, 255.00);
        EXPECT_NEAR(entry->totalDebit(), 2677.50, 0.001);
        EXPECT_NEAR(entry->totalCredit(), 2677.50, 0.001);
    }
    const QList<Payslip> payslips = books.payslipsOf();
    EXPECT_EQ(payslipIdsOf(payslips), QStringList({"ps-e1-2024-5", "ps-e1-2025-10", "ps-e2-2024-5", "ps-e2-2025-10", "ps-e3-2024-5", "ps-e3-2025-10"}));
    for (const Payslip& payslip : payslips)
        EXPECT_TRUE(payslip.isPosted) << payslip.id.toStdString();
    EXPECT_FALSE(books.state().hasError());
}

TEST(PayrollController, PostsTheSalariesToTheCompanysMappedAccount)
{
    Books books;
    hireThree(books);
    // Only the salary purpose is mapped. The second line then shows that a purpose without a
    // mapping keeps its default account, 5210.
    await(books.mappings->upsert(CompanyAccountMapping {k2, AccountMapping::empty().set(AccountPurpose::salaryExpense, "5201")}));
    ASSERT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
    const auto entry = books.entry("je-pay-2025-10-k2");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->lines.first().account, "5201");
    EXPECT_EQ(entry->lines[1].account, "5210");
}

TEST(PayrollController, ARunWithoutActiveEmployeesWritesNothing)
{
    Books books;
    books.put(employeeOf("gone", 900, false));
    const int before = books.writes();
    // Having nobody to pay is a success, not an error, and leaves no empty entry behind.
    EXPECT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
    EXPECT_EQ(books.writes(), before);
    EXPECT_TRUE(books.payslipsOf().isEmpty());
    EXPECT_TRUE(books.entriesOf().isEmpty());
    EXPECT_TRUE(await(books.controller().addToPayroll(k2, {}, 10, 2025)));
    EXPECT_EQ(books.writes(), before);
}

// The entry must cover every stored payslip of the month: a re-run that dropped the payslip of an
// employee who has left since would post less than the payslips say was paid.
TEST_P(PayrollControllerOnBothBackends, ReRunsAndAdditionsKeepTheEntryCoveringEveryPayslipOfTheMonth)
{
    Books books(GetParam());
    hireThree(books);
    ASSERT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
    // Leaving is a saved employee with isActive off. The next run computes only e1 and e3 and has
    // to take e2 from the stored payslips; without it the gross would be 2,200.00 instead of
    // 2,550.00.
    Employee left = employeeOf("e2", 350, false);
    ASSERT_TRUE(await(books.controller().saveEmployee(left)));
    ASSERT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
    EXPECT_EQ(payslipIdsOf(books.payslipsOf()), QStringList({"ps-e1-2025-10", "ps-e2-2025-10", "ps-e3-2025-10"}));
    expectSums(*books.entry("je-pay-2025-10-k2"), 2550.00, 127.50, 2264.90, 157.60, 255.00);

    // e4 is handed over directly and is not among the stored employees, so an addition works from
    // the list it is given. Its 520.00 brings 26.00 of employer's pension, 20.40 of tax and 473.60
    // of net, and both totals rise by 546.00 to 3,223.50.
    ASSERT_TRUE(await(books.controller().addToPayroll(k2, {employeeOf("e4", 520)}, 10, 2025)));
    EXPECT_EQ(payslipIdsOf(books.payslipsOf()), QStringList({"ps-e1-2025-10", "ps-e2-2025-10", "ps-e3-2025-10", "ps-e4-2025-10"}));
    const auto entry = books.entry("je-pay-2025-10-k2");
    expectSums(*entry, 3070.00, 153.50, 2738.50, 178.00, 307.00);
    EXPECT_NEAR(entry->totalDebit(), 3223.50, 0.001);
    EXPECT_NEAR(entry->totalCredit(), 3223.50, 0.001);
    EXPECT_EQ(books.entriesOf().size(), 1) << "the month's entry is replaced, never doubled";
}

// The month's close stores its entry and its payslips in one change set. Failed at any of its
// writes and run again, it leaves the books of one run: a failed close stores nothing, and says
// so in the user's language, never in the service's text.
TEST_P(PayrollControllerOnBothBackends, AMonthCloseFailedAtAnyWriteAndRunAgainLeavesTheBooksOfOneRun)
{
    // Reduces the books to text that can be compared: the sorted payslip ids, then each entry with
    // its total debit to two decimals.
    const auto booksText = [](Books& books) {
        QStringList out = payslipIdsOf(books.payslipsOf());
        for (const JournalEntry& entry : books.entriesOf())
            out << QStringLiteral("%1 %2").arg(entry.id).arg(entry.totalDebit(), 0, 'f', 2);
        return out;
    };
    QStringList clean;
    int writes = 0;
    {
        // A run without failures supplies both the expected books and the number of writes to fail
        // in turn.
        Books books(GetParam());
        hireThree(books);
        ASSERT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
        clean = booksText(books);
        writes = books.journal->writes + books.payslips->writes;
    }
    EXPECT_EQ(clean, (QStringList {"ps-e1-2025-10", "ps-e2-2025-10", "ps-e3-2025-10", "je-pay-2025-10-k2 2677.50"}));
    ASSERT_EQ(writes, 4) << "the entry and three payslips";
    for (int step = 1; step <= writes; ++step) {
        SCOPED_TRACE(step);
        Books books(GetParam());
        hireThree(books);
        // One WriteSteps is shared by the journal and the payslips, so the count runs across both
        // and steps 1 to 4 reach each write of the change set. It is attached after hireThree, and
        // not to the employees, so the setup uses up no steps.
        auto steps = std::make_shared<merivane::testing::WriteSteps>();
        steps->failFromWrite = step;
        books.journal->steps = steps;
        books.payslips->steps = steps;
        EXPECT_FALSE(await(books.controller().runPayroll(k2, 10, 2025)));
        EXPECT_TRUE(books.payslipsOf().isEmpty());
        EXPECT_FALSE(books.entry("je-pay-2025-10-k2").has_value());
        EXPECT_TRUE(books.state().errorMessage().contains(QStringLiteral("Asgjë nuk u ruajt"))) << books.state().errorMessage().toStdString();
        EXPECT_FALSE(books.state().errorMessage().contains(QStringLiteral("service unavailable")));
        // Zero turns the failure off. The retry runs on the same books, so anything the failed
        // attempt had left would show as a difference from clean.
        steps->failFromWrite = 0;
        ASSERT_TRUE(await(books.controller().runPayroll(k2, 10, 2025)));
        EXPECT_EQ(booksText(books), clean);
    }
}

TEST(PayrollController, RefusesToPostForAnotherCompanyThanTheSelectedOne)
{
    Books books;
    hireThree(books);
    // k3 gets an active employee so that the refusal cannot be confused with a run that has nobody
    // to pay, which returns true.
    books.put(employeeOf("k3-1", 800, true, k3));
    const int before = books.writes();
    EXPECT_FALSE(await(books.controller().runPayroll(k3, 10, 2025)));
    EXPECT_TRUE(books.state().hasError());
    EXPECT_FALSE(await(books.controller().addToPayroll(k3, {employeeOf("k3-1", 800, true, k3)}, 10, 2025)));
    // The company argument is the selected one and only the employee's own companyId is foreign,
    // so a check of the argument alone would let this through.
    EXPECT_FALSE(await(books.controller().addToPayroll(k2, {employeeOf("k3-1", 800, true, k3)}, 10, 2025)))
        << "an employee of k3 in k2's month";
    // There is no month 13; this refusal shares the write count below with the three before it.
    EXPECT_FALSE(await(books.controller().runPayroll(k2, 13, 2025)));
    EXPECT_EQ(books.writes(), before);
    EXPECT_TRUE(books.entriesOf(k3).isEmpty());
    EXPECT_TRUE(books.entriesOf(k2).isEmpty());
}

// A list that has not arrived yet is not an empty list: taking it as one would post the month
// without the payslips it already has.
TEST(PayrollController, WaitsForTheStoredPayslipsAndFailsOnTheirError)
{
    Books books;
    books.put(employeeOf("e1", 700));
    // Belongs to someone who is not among the employees, so only the stored list can bring it into
    // the entry.
    Payslip earlier = Payslip::compute(employeeOf("left", 350), Payslip::idFor("left", 2025, 10), 10, 2025);
    earlier.isPosted = true;
    StreamController<QList<Payslip>> late;
    // The lambda holds a copy of late, and late.add below still reaches its stream, so the test
    // decides when the first list arrives.
    books.payslips->watching = [late](const QString&) { return late.stream(); };

    auto running = books.controller().runPayroll(k2, 10, 2025);
    // Running events gives the payroll the chance to go on too early. With the list outstanding it
    // must still be loading and have written nothing.
    merivane::testing::drainEvents(20);
    EXPECT_EQ(books.journal->writes + books.payslips->writes, 0);
    EXPECT_TRUE(books.state().isLoading());
    late.add({earlier});
    ASSERT_TRUE(await(std::move(running)));
    const auto entry = books.entry("je-pay-2025-10-k2");
    ASSERT_TRUE(entry.has_value());
    // 700.00 of e1 and 350.00 of the late payslip; a run that had not waited would have posted
    // 700.00.
    EXPECT_NEAR(entry->lines.first().debit, 1050.00, 0.001) << "the stored payslip that came late is covered";

    // An unreadable list stops the run although the month was posted a moment ago, and the
    // exception's message reaches the state as it stands.
    books.payslips->watching = [](const QString&) {
        return Stream<QList<Payslip>>::error(std::make_exception_ptr(AppException(QStringLiteral("payslips unreadable"))));
    };
    const int before = books.writes();
    EXPECT_FALSE(await(books.controller().runPayroll(k2, 10, 2025)));
    EXPECT_EQ(books.state().errorMessage(), "payslips unreadable");
    EXPECT_EQ(books.writes(), before);
}

TEST_P(PayrollControllerOnBothBackends, ImportsIntoTheCompanyTheListWasReadFor)
{
    Books books(GetParam());
    // One person with two records, one in each company, under the same personal number. The k3
    // record is inactive and not with the primary employer, so the import has one flag to switch
    // on and one to leave as it was.
    Employee inK2 = employeeOf("k2-blerim", 400);
    inK2.name = "Blerim Hoxha";
    inK2.personalNumber = "4567890123";
    Employee inK3 = inK2;
    inK3.id = "k3-blerim";
    inK3.companyId = k3;
    inK3.isActive = false;
    inK3.isPrimaryEmployer = false;
    books.put(inK2);
    books.put(inK3);

    // 45 678-901 23 has to match the stored 4567890123, and 2.345,60 has to be read as 2345.6. The
    // second row has no personal number and becomes a new employee, which makes two in k3.
    const ImportedTable table {{"Emri", "Nr. personal", "Paga bruto"}, {{"Blerim Hoxha", "45 678-901 23", "2.345,60"}, {"Vesa Krasniqi", "", "610"}}};
    const QList<Employee> read = EmployeeImport::parse(table, k3).employees;
    // k2 stays selected while the rows go to k3: an import follows the company its list was read
    // for, where a payroll run would be refused.
    ASSERT_TRUE(await(books.controller().importEmployees(k3, read)));

    const QList<Employee> k3Employees = books.employeesOf(k3);
    ASSERT_EQ(k3Employees.size(), 2);
    const Employee& blerim = k3Employees[0].id == "k3-blerim" ? k3Employees[0] : k3Employees[1];
    EXPECT_EQ(blerim.id, "k3-blerim");
    EXPECT_DOUBLE_EQ(blerim.grossSalary, 2345.6);
    EXPECT_TRUE(blerim.isActive);
    EXPECT_FALSE(blerim.isPrimaryEmployer);
    EXPECT_EQ(books.employeesOf(k2), QList<Employee> {inK2}) << "the selected company's namesake is left alone";

    const int before = books.writes();
    // These rows were read for k2, so naming k3 as their target is refused as a whole, without a
    // single write.
    EXPECT_FALSE(await(books.controller().importEmployees(k3, EmployeeImport::parse(table, k2).employees)));
    EXPECT_TRUE(books.state().hasError());
    EXPECT_EQ(books.writes(), before);
}

TEST(PayrollController, AnImportMatchesTheStoredListOnceItHasArrivedAndAFailedOneStoresNoRow)
{
    Books books;
    Employee stored = employeeOf("e1", 400);
    stored.personalNumber = "1112223334";
    books.put(stored);
    StreamController<QList<Employee>> late;
    books.employees->watching = [late](const QString&) { return late.stream(); };
    const ImportedTable table {{"Emri", "Numri personal", "Paga"},
                               {{"Arben Krasniqi", "1112223334", "450"}, {"Drita Berisha", "", "520"}, {"Fisnik Hoti", "", "610"}}};
    const QList<Employee> read = EmployeeImport::parse(table, k2).employees;

    // Started before the stored list has arrived. Taken as an empty list, it would make the row
    // with number 1112223334 a new employee beside e1 instead of raising e1 from 400 to 450.
    auto importing = books.controller().importEmployees(k2, read);
    merivane::testing::drainEvents(20);
    EXPECT_EQ(books.employees->writes, 1) << "only the setup's write";
    late.add({stored});
    ASSERT_TRUE(await(std::move(importing)));
    // Back to the repository's own stream, so the reads that follow see what was stored and not
    // the list sent by hand.
    books.employees->watching = nullptr;
    QList<Employee> now = books.employeesOf(k2);
    ASSERT_EQ(now.size(), 3) << "the stored employee is updated, not added again";
    EXPECT_EQ(now[0].id, "e1");
    EXPECT_DOUBLE_EQ(now[0].grossSalary, 450);

    const ImportedTable more {{"Emri", "Paga"}, {{"Gresa Morina", "500"}, {"Hana Rama", "540"}}};
    const QList<Employee> moreRead = EmployeeImport::parse(more, k2).employees;
    // Counted from the writes so far: the next write, the first row, is still let through and the
    // one after it fails. Rows stored one by one would leave half an import here.
    books.employees->failFromWrite = books.employees->writes + 2;
    EXPECT_FALSE(await(books.controller().importEmployees(k2, moreRead)));
    EXPECT_TRUE(books.state().hasError());
    EXPECT_EQ(books.employeesOf(k2).size(), 3) << "the first row is not stored without the second";
    books.employees->failFromWrite = 0;
    ASSERT_TRUE(await(books.controller().importEmployees(k2, moreRead)));
    now = books.employeesOf(k2);
    ASSERT_EQ(now.size(), 5);
    EXPECT_EQ(now.last().name, "Hana Rama");
}

TEST_P(PayrollControllerOnBothBackends, DeletesALeaveRequestOnlyOfTheSelectedCompany)
{
    Books books(GetParam());
    LeaveRequest own;
    own.id = "L-k2";
    own.companyId = k2;
    own.employeeId = "e1";
    own.from = own.to = own.requestedOn = QDateTime(QDate(2025, 7, 1), QTime(0, 0));
    LeaveRequest foreign = own;
    foreign.id = "L-k3";
    foreign.companyId = k3;
    ASSERT_TRUE(await(books.controller().saveLeave(own)));
    // Saving is not limited to the selected company, which lets the test put the k3 request in
    // place through the controller.
    ASSERT_TRUE(await(books.controller().saveLeave(foreign)));

    // Drops the requests made while saving, so the list read below holds only what the deletion
    // sends.
    if (books.fake)
        books.fake->clearRequests();
    // Reports success though it removes nothing: the deletion is narrowed to the selected company,
    // and matching no row is not an error.
    ASSERT_TRUE(await(books.controller().deleteLeave("L-k3")));
    EXPECT_EQ(await(firstValueOf(books.leaves->watch(k3))).size(), 1);
    if (books.fake) {
        QList<merivane::testing::RecordedRequest> deletes;
        for (const auto& request : books.fake->requests())
            if (request.method == "DELETE")
                deletes.append(request);
        ASSERT_EQ(deletes.size(), 1);
        // The hosted deletion must filter by id and by company. With the id alone the service
        // would remove the row of k3.
        EXPECT_EQ(deletes.first().queryValue("id"), "eq.L-k3");
        EXPECT_EQ(deletes.first().queryValue("company_id"), "eq.k2");
    }
    ASSERT_TRUE(await(books.controller().deleteLeave("L-k2")));
    EXPECT_TRUE(await(firstValueOf(books.leaves->watch(k2))).isEmpty());
}
