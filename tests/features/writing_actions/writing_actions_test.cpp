// Every action that writes more than one row goes through one change set: failed before its set is
// applied, or after it with the reply lost, and then done again, it leaves the books of one clean
// run, on the demo backend and on the hosted one. The list below is the one list of those actions;
// a public action of a controller that is in neither it nor the list of one-row actions fails the
// check at the end, so a new writing action cannot be left out.
#include "core/config/backend.h"
#include "core/data/change_set_committer.h"
#include "core/supabase/supabase_client.h"
#include "features/assets/data/assets_repositories.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/actions/bank_controller.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/actions/rentacar_controller.h"
#include "features/assets/actions/assets_controller.h"
#include "features/auth/data/auth_providers.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/companies/actions/companies_controller.h"
#include "core/preferences/preferences_providers.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/data/pos_checkout.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/items/data/item_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/actions/payroll_controller.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rent/actions/rent_controller.h"
#include "support/fake_supabase.h"
#include "support/faulty_committer.h"
#include "support/reconciliation.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <functional>
#include <map>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::SetFault;
using merivane::testing::checkReconciliation;

namespace {

const QString c1 = QStringLiteral("c1");
const QString firm = QStringLiteral("firm");
// The one moment at which these books live: the clock is fixed to it, and the payments and till
// movements are dated with it, so no text in a snapshot depends on when the test runs.
const QDateTime day(QDate(2027, 3, 10), QTime(9, 30));

using merivane::testing::Storage;

// Declared ahead because StoredBooks uses it in its constructor and in its records.
Company company();

// One company's books on one backend, read and written through the program's own providers.
class StoredBooks {
public:
    explicit StoredBooks(Storage storage)
        : committer(std::make_shared<merivane::testing::FaultyCommitter>())
    {
        // The committer is replaced on both backends, so an action's change set passes through the
        // same faulty committer whether the books are in memory or hosted.
        std::vector<Override> overrides {changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer)),
                                         merivane::testing::fixedClockAt(day), merivane::testing::selectedCompanyAt(c1)};
        // The office's companies: a signed-in user of the firm, and preferences of the test's own.
        overrides.push_back(currentUserProvider.overrideWithValue(
            std::make_shared<const AppUser>(AppUser {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), firm})));
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(prefs_.store()));
        // Hosted books talk to a fake server through the real client. The fake has to exist before
        // its settings are read and must outlive the container that holds the client.
        if (storage == Storage::hosted) {
            fake_ = std::make_unique<merivane::testing::FakeSupabase>();
            fake_->acceptAnyTable();
            overrides.push_back(backendProvider.overrideWithValue(Backend::supabase));
            overrides.push_back(supabaseClientProvider.overrideWithValue(std::make_shared<SupabaseClient>(fake_->settings())));
        } else {
            overrides.push_back(backendProvider.overrideWithValue(Backend::local));
        }
        // Bank, till and rent-a-car: the rent-a-car actions sell for the selected company.
        overrides.push_back(selectedCompanyProvider.overrideWith([](Ref&) { return std::optional<Company>(company()); }));
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        // The callbacks are empty: the subscriptions are held to keep the controllers alive
        // between calls, so that a controller's state, such as its error message, can still be
        // read after an action.
        keep_ = container->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
        // Bank, till and rent-a-car.
        keepBank_ = container->listen(bankControllerProvider, [](const AsyncValue<Void>&) {});
        keepRentACar_ = container->listen(rentACarControllerProvider, [](const AsyncValue<Void>&) {});
    }
    // Subscriptions are let go first, then the container they belong to. The reset is written out
    // because the container is declared before the preferences and the fake server, so by default
    // it would be destroyed after them although its overrides depend on both.
    ~StoredBooks()
    {
        keepBank_ = {};
        keepRentACar_ = {};
        keep_ = {};
        held_.clear();
        container.reset();
    }

    InvoicesController& invoices() { return container->notifier(invoicesControllerProvider); }

    // The controller of `provider`, kept alive from its first use while the books are.
    template <class C>
    C& controller(const NotifierProvider<C>& provider)
    {
        // The address of the provider is the key, so callers must pass the same provider object
        // each time, as the namespace-level providers are. A second call finds the entry and does
        // not listen again.
        if (!held_.contains(&provider))
            held_.emplace(&provider, container->listen(provider, [](const AsyncValue<Void>&) {}));
        return container->notifier(provider);
    }
    // The message of the invoices controller alone; failures of the other controllers do not show
    // here.
    QString error() { return container->read(invoicesControllerProvider).errorMessage(); }
    // Bank, till and rent-a-car.
    BankController& bank() { return container->notifier(bankControllerProvider); }
    RentACarController& rentACar() { return container->notifier(rentACarControllerProvider); }

    template <class T>
    void put(const Provider<std::shared_ptr<EntityRepository<T>>>& provider, const T& item)
    {
        // Writes straight to the repository, so nothing a controller would add comes with it. A
        // row that needs journal entries has to get them separately, as the till sales in seed do.
        await(container->read(provider)->upsert(item));
    }

    // Every row of the company in the tables the actions write, without versions, sorted: two runs
    // that leave the same text leave the same books.
    QString snapshot()
    {
        // Rows are sorted inside each table while the tables keep this fixed order, so the text
        // does not depend on the order in which rows were written. A table missing from here would
        // let a half-done action go unnoticed in that table.
        QStringList out;
        out << rowsOf(invoicesRepositoryProvider) << rowsOf(journalRepositoryProvider) << rowsOf(itemsRepositoryProvider)
            << rowsOf(partnersRepositoryProvider);
        // Bank, till and rent-a-car.
        out << rowsOf(bankTransactionsRepositoryProvider) << rowsOf(cashMovementsRepositoryProvider) << rowsOf(assetsRepositoryProvider)
            << rowsOf(rentalsRepositoryProvider);
        // Payroll and rent.
        out << rowsOf(employeesRepositoryProvider) << rowsOf(payslipsRepositoryProvider) << rowsOf(rentRepositoryProvider);
        // The firm's companies, with the bank accounts of each.
        out << companyRows();
        return out.join(u'\n');
    }

    // The company's records as the reconciliation check reads them.
    merivane::testing::Books records()
    {
        // Each list is the first value of a new watch, so it shows what is stored at this moment.
        // The company is the fixed one from company(), not the row in the companies table.
        merivane::testing::Books books;
        books.company = company();
        books.journal = await(firstValueOf(container->read(journalRepositoryProvider)->watch(c1)));
        books.invoices = await(firstValueOf(container->read(invoicesRepositoryProvider)->watch(c1)));
        books.bankAccounts = await(firstValueOf(container->read(bankAccountsRepositoryProvider)->watch(c1)));
        books.bankLines = await(firstValueOf(container->read(bankTransactionsRepositoryProvider)->watch(c1)));
        books.cashMovements = await(firstValueOf(container->read(cashMovementsRepositoryProvider)->watch(c1)));
        books.employees = await(firstValueOf(container->read(employeesRepositoryProvider)->watch(c1)));
        books.payslips = await(firstValueOf(container->read(payslipsRepositoryProvider)->watch(c1)));
        books.rents = await(firstValueOf(container->read(rentRepositoryProvider)->watch(c1)));
        return books;
    }

    std::shared_ptr<merivane::testing::FaultyCommitter> committer;
    std::unique_ptr<ProviderContainer> container;

private:
    template <class T>
    QStringList rowsOf(const Provider<std::shared_ptr<EntityRepository<T>>>& provider)
    {
        const auto repository = container->read(provider);
        const QList<T> items = await(firstValueOf(repository->watch(c1)));
        QStringList rows;
        for (const T& item : items) {
            // The row is compared as its codec writes it, so a field the codec leaves out is not
            // compared. The version is taken off because a repeated action may write a row more
            // often than a clean run and still leave the same contents.
            Row row = repository->codec()->toRow(item);
            row.erase("version");
            // Ids made when the action runs differ from run to run.
            static const QRegularExpression generated(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
            QString text = repository->codec()->table() + u' ' + QString::fromStdString(row.dump());
            // An id in UUID form becomes "<new id>", wherever in the row it stands; seeded ids
            // such as s1 or ba1 do not fit the pattern and stay, so rows remain tied to the seed.
            rows << text.replace(generated, QStringLiteral("<new id>"));
        }
        // Sorting has to follow the replacement: sorted by their random ids, equal rows could come
        // out in a different order in each run.
        rows.sort();
        return rows;
    }

    QStringList companyRows()
    {
        // Companies are watched by firm, not by c1, so companies that an action adds are included.
        const QList<Company> companies = await(firstValueOf(container->read(companiesRepositoryProvider)->watch(firm)));
        QStringList rows;
        QList<QString> ids;
        for (const Company& company : companies) {
            Row row = CompanyCodec().toRow(company);
            row.erase("version");
            // Ids are kept as they are here, unlike in rowsOf. A company or bank account that an
            // action adds must therefore get the same id in each run, or the snapshots differ.
            rows << QStringLiteral("companies ") + QString::fromStdString(row.dump());
            ids << company.id;
        }
        const auto accounts = container->read(bankAccountsRepositoryProvider);
        // The accounts are asked for by the ids just collected, so the accounts of a newly added
        // company are compared too.
        for (const BankAccount& account : await(firstValueOf(accounts->watchMany(ids)))) {
            Row row = accounts->codec()->toRow(account);
            row.erase("version");
            rows << accounts->codec()->table() + u' ' + QString::fromStdString(row.dump());
        }
        rows.sort();
        return rows;
    }

    merivane::testing::TemporaryPreferences prefs_;
    std::unique_ptr<merivane::testing::FakeSupabase> fake_;
    ProviderSubscription keep_;
    ProviderSubscription keepBank_;
    ProviderSubscription keepRentACar_;
    std::map<const void*, ProviderSubscription> held_;
};

// The name repeats the id, and the price of 10 is the unit price saleOf puts on its lines.
Item stocked(const char* id, double stock)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = c1;
    item.name = item.id;
    item.tracksStock = true;
    item.stock = stock;
    item.salePrice = 10;
    return item;
}

Invoice saleOf(const char* id, InvoiceStatus status)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = c1;
    invoice.kind = InvoiceKind::sale;
    invoice.docType = DocType::saleLocal;
    invoice.status = status;
    invoice.number = QStringLiteral("F-2027-") + invoice.id;
    invoice.partnerId = QStringLiteral("P");
    invoice.partnerName = QStringLiteral("Dardania Sh.p.k.");
    invoice.date = QDateTime(QDate(2027, 3, 8), QTime(14, 0));
    // Three of a and one of b at 10 give 40 before VAT. The payment of 47.20 used for s2 is that
    // amount plus 18 percent. The line ids repeat the item ids, so they are the same in each run.
    for (const auto& [item, quantity] : {std::pair<const char*, double> {"a", 3}, {"b", 1}}) {
        InvoiceLine line;
        line.id = QString::fromLatin1(item);
        line.itemId = QString::fromLatin1(item);
        line.description = line.id;
        line.quantity = quantity;
        line.unitPrice = 10;
        line.vatRate = VatRate::standard;
        invoice.lines.append(line);
    }
    return invoice;
}

// A fixed id rather than a new one: removePayment names p1, and the snapshots can compare payments
// by id.
Payment cashPayment(const char* id, double amount)
{
    Payment payment;
    payment.id = QString::fromLatin1(id);
    payment.date = day;
    payment.amount = amount;
    payment.method = QStringLiteral("cash");
    return payment;
}

Company company()
{
    Company company;
    company.id = c1;
    company.name = QStringLiteral("Selvara");
    return company;
}

void seedBankAndFleet(StoredBooks& books);
// Actions build the same employee again from the same arguments instead of reading it back, so id,
// name and salary must match the seeded ones where that employee is meant.
Employee employeeOf(const char* id, const char* name, double gross)
{
    Employee employee;
    employee.id = QString::fromLatin1(id);
    employee.companyId = c1;
    employee.name = QString::fromUtf8(name);
    employee.grossSalary = gross;
    return employee;
}

// Payroll and rent: two employees and a lease from January.
void seedPayrollAndRent(StoredBooks& books)
{
    books.put(employeesRepositoryProvider, employeeOf("e1", "Arben Krasniqi", 700));
    books.put(employeesRepositoryProvider, employeeOf("e2", "Drita Berisha", 1500));
    RentContract lease;
    lease.id = QStringLiteral("L1");
    lease.companyId = c1;
    lease.partnerId = QStringLiteral("P");
    lease.description = QStringLiteral("Lokali");
    lease.monthlyRent = 450;
    // Starting in January, the lease is running in March, the month the rent action posts.
    lease.startsOn = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    books.put(rentRepositoryProvider, lease);
}

FixedAsset assetOf(const char* id, const char* name, double cost)
{
    FixedAsset asset;
    asset.id = QString::fromLatin1(id);
    asset.companyId = c1;
    asset.name = QString::fromUtf8(name);
    asset.cost = cost;
    asset.usefulLifeYears = 5;
    asset.purchaseDate = QDate(2027, 1, 15);
    return asset;
}

// Fixed assets: a computer never posted, and a van posted through January whose accumulated
// amount drifted from its schedule.
void seedAssets(StoredBooks& books)
{
    // The computer carries no posted month while the van has one, so posting March, or what is
    // pending through February, meets assets at different points of their schedules.
    books.put(assetsRepositoryProvider, assetOf("A1", "Kompjuter", 1200));
    FixedAsset van = assetOf("A2", "Furgon", 18000);
    van.depreciatedThrough = QDate(2027, 1, 1);
    // The schedule's own figure through January plus 25. The extra 25 gives the repair action a
    // difference to work on.
    van.accumulated = van.accumulatedThrough(QDate(2027, 1, 1)) + 25;
    books.put(assetsRepositoryProvider, van);
}

Company firmCompany(const char* id, const char* name, const char* nui)
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.firmId = firm;
    company.name = QString::fromUtf8(name);
    company.nui = QString::fromLatin1(nui);
    return company;
}

// Companies: the firm's company c1, on file without a city.
void seedCompanies(StoredBooks& books)
{
    // The NUI is the link to the import action: its first row has no id and a longer name, but the
    // same 811111111.
    await(books.container->read(companiesRepositoryProvider)->upsert(firmCompany("c1", "Selvara", "811111111")));
}

Payment bankPayment(const char* id, double amount)
{
    // Starts from the cash payment and changes method and account, so the two kinds differ in
    // nothing else.
    Payment payment = cashPayment(id, amount);
    payment.method = QStringLiteral("bank");
    payment.bankAccountId = QStringLiteral("ba1");
    return payment;
}

// The books every action starts from: two stocked items, an issued sale with a payment, one paid
// by bank, a draft, a delivery note and two till sales of one customer; a bank account with its
// lines, a till movement, two fleet cars and an open rental.
void seed(StoredBooks& books)
{
    // The items go in before the sales whose lines name them.
    books.put(itemsRepositoryProvider, stocked("a", 10));
    books.put(itemsRepositoryProvider, stocked("b", 5));
    Invoice issued = saleOf("s1", InvoiceStatus::issued);
    issued.payments = {cashPayment("p1", 12)};
    // This sale and the next two are saved by the controller, as a user would save them. The
    // payment of 12 covers part of the 47.20, so the sale stays open for the payment and matching
    // actions.
    EXPECT_TRUE(await(books.invoices().save(issued))) << books.error().toStdString();
    Invoice byBank = saleOf("s2", InvoiceStatus::issued);
    byBank.payments = {bankPayment("p3", 47.20)};
    EXPECT_TRUE(await(books.invoices().save(byBank))) << books.error().toStdString();
    EXPECT_TRUE(await(books.invoices().save(saleOf("d1", InvoiceStatus::draft)))) << books.error().toStdString();
    Invoice note = saleOf("n1", InvoiceStatus::issued);
    note.docType = DocType::deliveryNote;
    // The delivery note is stored as a bare row, with no controller involved.
    books.put(invoicesRepositoryProvider, note);
    for (const char* id : {"POS-2027-00001", "POS-2027-00002"}) {
        // Two till sales with the customer of the other invoices, both dated in March, are what
        // the summary action gathers; the first is also the sale that the refund action returns
        // goods from.
        Invoice till = saleOf(id, InvoiceStatus::paid);
        till.number = till.id;
        till.docType = DocType::saleCash;
        // Paid in full: the amount is taken from the sale's own gross, so a change of its lines
        // keeps the two equal.
        till.payments = {cashPayment(id, till.gross())};
        books.put(invoicesRepositoryProvider, till);
        // Posted as the till posts them, so the cash book and the ledger's till agree.
        if (const std::optional<JournalEntry> entry = Posting::forInvoice(till))
            books.put(journalRepositoryProvider, *entry);
        // The sale's entry and the payment's entry are stored separately, because putting the
        // invoice row alone posts nothing.
        books.put(journalRepositoryProvider, Posting::forPayment(till, till.payments.first(), AccountMapping::empty()));
    }
    // Comes last because it matches a bank line to s1, which has to be stored by then.
    seedBankAndFleet(books);
}

Invoice stored(StoredBooks& books, const char* id);

// ---- bank, till and rent-a-car: what their actions start from
BankTransaction statementLine(const char* id, double amount)
{
    BankTransaction line;
    line.id = QString::fromLatin1(id);
    line.companyId = c1;
    line.bankAccountId = QStringLiteral("ba1");
    line.date = QDateTime(QDate(2027, 3, 9), QTime(0, 0));
    line.amount = amount;
    line.description = line.id;
    return line;
}

// Amounts are whole cents: 4000 is 40.00, 1280 is 12.80.
CashMovement tillMovement(const char* id, const char* kind, qint64 amountCents)
{
    CashMovement movement;
    movement.id = QString::fromLatin1(id);
    movement.companyId = c1;
    movement.date = day;
    movement.kind = QString::fromLatin1(kind);
    movement.amountCents = amountCents;
    movement.description = QStringLiteral("Tërheqje");
    return movement;
}

// The plate is made from the id, so car-1 and car-2 differ by plate although the name is the same.
FixedAsset fleetCar(const char* id)
{
    FixedAsset car;
    car.id = QString::fromLatin1(id);
    car.companyId = c1;
    car.name = QStringLiteral("VW Golf");
    car.plate = QStringLiteral("01-") + car.id;
    car.category = AssetCategory::vehicles;
    car.purchaseDate = QDate(2025, 3, 1);
    car.cost = 18000;
    car.odometer = 45000;
    return car;
}

// A bank account with four lines (one paying s1 in part and matched to it, one matched to an
// account, two open), a till movement with its entry, two cars and a rental open on the first.
void seedBankAndFleet(StoredBooks& books)
{
    BankAccount account;
    account.id = QStringLiteral("ba1");
    account.companyId = c1;
    account.name = QStringLiteral("Banka");
    // The account precedes the lines that name it, and the lines are stored before two of them are
    // matched below.
    books.put(bankAccountsRepositoryProvider, account);
    for (const BankTransaction& line : {statementLine("bt-paid", 10), statementLine("bt-rent", -450), statementLine("bt-s1", 25.20),
                                        statementLine("bt-fee", -3.75)})
        books.put(bankTransactionsRepositoryProvider, line);
    // After this match s1 has 12 in cash and 10 by bank against 47.20, so 25.20 is left, just the
    // amount of the open line bt-s1. The invoice is read from storage to include the cash payment
    // already on it.
    EXPECT_TRUE(await(books.bank().matchInvoice(statementLine("bt-paid", 10), stored(books, "s1"))));
    EXPECT_TRUE(await(books.bank().matchAccount(statementLine("bt-rent", -450), QStringLiteral("5300"))));
    EXPECT_TRUE(await(books.bank().addCashMovement(tillMovement("m1", "out", 4000))));
    books.put(assetsRepositoryProvider, fleetCar("car-1"));
    books.put(assetsRepositoryProvider, fleetCar("car-2"));
    VehicleRental open;
    open.id = QStringLiteral("r1");
    open.companyId = c1;
    open.number = QStringLiteral("QV-2027-00001");
    open.assetId = QStringLiteral("car-1");
    open.partnerName = QStringLiteral("Arben Krasniqi");
    open.status = RentalStatus::open;
    open.pickedAt = QDateTime(QDate(2027, 3, 7), QTime(10, 0));
    // Due at 10:00 on the day the clock stands at 9:30, so the rental is not overdue when the
    // close action runs.
    open.dueAt = QDateTime(QDate(2027, 3, 10), QTime(10, 0));
    open.dailyRate = 21.15;
    open.kmOut = 45000;
    books.put(rentalsRepositoryProvider, open);
    // Payroll, rent, assets and companies are filled from here, so the single call of seed
    // prepares all the books.
    seedPayrollAndRent(books);
    seedAssets(books);
    seedCompanies(books);
}

Invoice stored(StoredBooks& books, const char* id)
{
    // The id must be of an invoice that exists: value() is called with no check for an empty
    // answer.
    return await(books.container->read(invoicesRepositoryProvider)->getById(c1, QString::fromLatin1(id))).value();
}

// An action as a user starts it: `start` reads what the page shows and answers the request, which
// can be sent again as it is (a dialog or an editor keeps what was typed until it succeeds).
using Request = std::function<bool()>;
// The two steps matter for the retry. What start reads is copied into the request, so sending it
// again repeats the first attempt and does not pick up what that attempt changed. The request
// holds the books by reference and must not outlive them.
struct WritingAction {
    const char* name; // as the controller names it, or the operation
    std::function<Request(StoredBooks&)> start;
};

bool sold(const PosSale& sale)
{
    // A till operation that comes back with an invoice without id counts as failed.
    return !sale.invoice.id.isEmpty();
}

// The one list of the actions that write several rows.
const QList<WritingAction>& writingActions()
{
    // A name may appear more than once, with different starting points; the check at the end puts
    // the names in a set, so repeats do no harm there.
    static const QList<WritingAction> actions {
        {"InvoicesController::save", [](StoredBooks& b) -> Request {
             // Changes both sides of the invoice at once: the quantity of a falls from 3 to 1 and
             // a second payment of 5 is added, so goods, entry and payment have to change
             // together.
             Invoice edited = stored(b, "s1");
             edited.lines[0].quantity = 1;
             edited.payments.append(cashPayment("p2", 5));
             return [&b, edited] { return await(b.invoices().save(edited)); };
         }},
        // A summary gathers paid till sales: saved from the editor it posts no payment of its own.
        {"InvoicesController::save", [](StoredBooks& b) -> Request {
             // The summary is made in start, before the test counts change sets and arms the
             // fault, so only the later save is measured.
             const std::optional<Invoice> summary = await(b.invoices().createSummaryInvoice(
                 QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Dardania"), QString(), QDate(2027, 3, 31)));
             EXPECT_TRUE(summary.has_value()) << b.error().toStdString();
             // The temporary byte array lives until the end of this statement, long enough for
             // stored to copy the id from it.
             Invoice edited = stored(b, summary ? summary->id.toLatin1().constData() : "");
             edited.note = QStringLiteral("Përmbledhje e marsit");
             return [&b, edited] { return await(b.invoices().save(edited)); };
         }},
        {"InvoicesController::issue", [](StoredBooks& b) -> Request {
             // The draft is the one seeded invoice that has not been issued.
             const Invoice draft = stored(b, "d1");
             return [&b, draft] { return await(b.invoices().issue(draft)); };
         }},
        {"InvoicesController::cancel", [](StoredBooks& b) -> Request {
             // This sale has both a cash payment and a matched bank payment, so cancelling reaches
             // further than the invoice row.
             const Invoice sale = stored(b, "s1");
             return [&b, sale] { return await(b.invoices().cancel(sale)); };
         }},
        // The money that came by bank stays booked, the customer's credit, until it is paid back.
        {"InvoicesController::cancel", [](StoredBooks& b) -> Request {
             const Invoice sale = stored(b, "s2");
             return [&b, sale] { return await(b.invoices().cancel(sale)); };
         }},
        {"InvoicesController::recordPayment", [](StoredBooks& b) -> Request {
             // The cancellation belongs to the preparation: it runs in start, and the sale is read
             // again afterwards so the refund works on the cancelled state.
             Invoice sale = stored(b, "s2");
             sale.status = InvoiceStatus::cancelled;
             EXPECT_TRUE(await(b.invoices().cancel(sale))) << b.error().toStdString();
             sale = stored(b, "s2");
             return [&b, sale] {
                 // The negative amount pays back the 47.20 that came in. The last argument is
                 // fixed and goes out unchanged on the retry, so a refund whose reply was lost can
                 // be recognised instead of being booked twice.
                 return await(b.invoices().recordPayment(sale, -47.20, day, QStringLiteral("bank"), QStringLiteral("ba1"),
                                                         QStringLiteral("refund"), QStringLiteral("refund-dialog-1")));
             };
         }},
        {"InvoicesController::delete_", [](StoredBooks& b) -> Request {
             const Invoice sale = stored(b, "s1");
             return [&b, sale] { return await(b.invoices().delete_(sale)); };
         }},
        {"InvoicesController::recordPayment", [](StoredBooks& b) -> Request {
             // The payment of 7 is less than the 25.20 still open on s1. As with the refund, the
             // fixed dialog id is the same in both attempts.
             const Invoice sale = stored(b, "s1");
             return [&b, sale] {
                 return await(b.invoices().recordPayment(sale, 7, day, QStringLiteral("cash"), std::nullopt, QString(),
                                                         QStringLiteral("pay-dialog-1")));
             };
         }},
        {"InvoicesController::removePayment", [](StoredBooks& b) -> Request {
             // Nothing is read in start: the two ids are all the request needs, and they still
             // name the same payment after a failed attempt.
             return [&b] { return await(b.invoices().removePayment(QStringLiteral("s1"), QStringLiteral("p1"))); };
         }},
        {"InvoicesController::invoiceFromDeliveryNote", [](StoredBooks& b) -> Request {
             // The note is captured as it was before any invoice came from it, so the second
             // attempt asks again from the old state and must not leave a second invoice.
             const Invoice note = stored(b, "n1");
             return [&b, note] { return await(b.invoices().invoiceFromDeliveryNote(note, QStringLiteral("F-"), true)).has_value(); };
         }},
        {"InvoicesController::createSummaryInvoice", [](StoredBooks& b) -> Request {
             // The same arguments as in the save case above, but here creating the summary is
             // itself the measured action.
             return [&b] {
                 return await(b.invoices().createSummaryInvoice(QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Dardania"),
                                                                QString(), QDate(2027, 3, 31)))
                     .has_value();
             };
         }},
        {"PosCheckout::pay", [](StoredBooks& b) -> Request {
             PosLine line;
             line.id = QStringLiteral("l1");
             line.itemId = QStringLiteral("a");
             line.name = QStringLiteral("a");
             line.unitGross = 11.80;
             line.quantity = 2;
             // Two of a at 11.80 make the 23.60 handed over. The fixed id "sale-1" ties a repeated
             // payment to the first one. An exception is turned into false, so that this request
             // answers failure the way the controller requests do.
             return [&b, line] {
                 try {
                     return sold(await(PosCheckout::pay(*b.container, day, company(), std::nullopt, {line}, QStringLiteral("cash"), 23.60,
                                                        QString(), QStringLiteral("sale-1"))));
                 } catch (...) {
                     return false;
                 }
             };
         }},
        {"PosCheckout::refund", [](StoredBooks& b) -> Request {
             // Returns one piece of a out of the three sold. The sale is read once in start, and
             // "return-1" stays the same for both attempts.
             const Invoice sale = stored(b, "POS-2027-00001");
             return [&b, sale] {
                 try {
                     return sold(await(PosCheckout::refund(*b.container, company(), QStringLiteral("cash"), {{QStringLiteral("a"), 1}}, sale,
                                                           QStringLiteral("return-1"))));
                 } catch (...) {
                     return false;
                 }
             };
         }},
        // ---- bank and till
        {"BankController::importStatement", [](StoredBooks& b) -> Request {
             // The statement is staged once, so both attempts import the same staged result. The
             // amounts use a decimal comma, and the third row has n/a where an amount belongs, so
             // the import also meets a row without a usable number.
             const StagedStatement staged = StatementStaging::stage(QByteArrayLiteral("Data;Pershkrimi;Shuma\n12.03.2027;Qiraja;-450\n"
                                                                                      "13.03.2027;Pagesa;47,20\n14.03.2027;x;n/a\n"),
                                                                    QStringLiteral("mars.csv"), c1, QStringLiteral("ba1"));
             return [&b, staged] { return await(b.bank().importStatement(staged)).has_value(); };
         }},
        {"BankController::importCsv", [](StoredBooks& b) -> Request {
             // Here the raw text is the request, so it is parsed anew on each attempt and the
             // repeat has to be recognised from its contents.
             return [&b] {
                 return await(b.bank().importCsv(QStringLiteral("Data;Pershkrimi;Shuma\n15.03.2027;Komision;-3,75\n"), QStringLiteral("ba1"), c1));
             };
         }},
        {"BankController::matchInvoice", [](StoredBooks& b) -> Request {
             // The line's 25.20 is what s1 still lacks after its payments of 12 and 10.
             const BankTransaction line = statementLine("bt-s1", 25.20);
             const Invoice sale = stored(b, "s1");
             return [&b, line, sale] { return await(b.bank().matchInvoice(line, sale)); };
         }},
        {"BankController::matchAccount", [](StoredBooks& b) -> Request {
             const BankTransaction line = statementLine("bt-fee", -3.75);
             return [&b, line] { return await(b.bank().matchAccount(line, QStringLiteral("5950"))); };
         }},
        {"BankController::unmatch", [](StoredBooks& b) -> Request {
             // Read from storage, since the seed matched this line; one rebuilt with statementLine
             // would not carry the match that is to be undone.
             const BankTransaction line = await(b.container->read(bankTransactionsRepositoryProvider)->getById(c1, QStringLiteral("bt-paid"))).value();
             return [&b, line] { return await(b.bank().unmatch(line)); };
         }},
        {"BankController::addCashMovement", [](StoredBooks& b) -> Request {
             const CashMovement movement = tillMovement("m2", "in", 1280);
             return [&b, movement] { return await(b.bank().addCashMovement(movement)); };
         }},
        {"BankController::deleteCashMovement", [](StoredBooks& b) -> Request {
             // Rebuilt with the values used in the seed, so it stands for the stored movement m1.
             const CashMovement movement = tillMovement("m1", "out", 4000);
             return [&b, movement] { return await(b.bank().deleteCashMovement(movement)); };
         }},
        // ---- rent-a-car
        {"RentACarController::saveRental", [](StoredBooks& b) -> Request {
             // A copy of the open rental turned into a new one. Id, number and car are all
             // changed: kept as they were, they would overwrite r1, repeat its number or book the
             // car that is already out.
             VehicleRental fresh = await(b.container->read(rentalsRepositoryProvider)->getById(c1, QStringLiteral("r1"))).value();
             fresh.id = QStringLiteral("r2");
             fresh.number.clear();
             fresh.status = RentalStatus::reserved;
             fresh.assetId = QStringLiteral("car-2");
             return [&b, fresh] { return await(b.rentACar().saveRental(fresh)); };
         }},
        {"RentACarController::closeRental", [](StoredBooks& b) -> Request {
             // The reading of 45500 is 500 above the 45000 with which the car left. The rental is
             // captured while still open, so after a lost reply the retry asks to close one that
             // is closed already.
             const VehicleRental open = await(b.container->read(rentalsRepositoryProvider)->getById(c1, QStringLiteral("r1"))).value();
             return [&b, open] {
                 return await(b.rentACar().closeRental(open, QStringLiteral("pa dëme"), QString(), QStringLiteral("3/4"), 45500, 0,
                                                       QStringLiteral("cash"), day, fleetCar("car-1")))
                     .has_value();
             };
         }},
        {"RentACarController::sellVehicle", [](StoredBooks& b) -> Request {
             // The second car is sold because the first is out on the open rental.
             const FixedAsset car = fleetCar("car-2");
             return [&b, car] {
                 return await(b.rentACar().sellVehicle(car, QStringLiteral("Besa Gashi"), QDate(2027, 3, 10), QStringLiteral("cash"), QString(),
                                                       11800))
                     .has_value();
             };
         }},
        // Payroll and rent.
        {"PayrollController::runPayroll", [](StoredBooks& b) -> Request {
             // Runs March for c1, for which the seed has two employees and no payslips.
             return [&b] { return await(b.controller(payrollControllerProvider).runPayroll(c1, 3, 2027)); };
         }},
        {"PayrollController::addToPayroll", [](StoredBooks& b) -> Request {
             // Adds one of the two employees to February, a different month from the full run
             // above.
             const Employee missing = employeeOf("e2", "Drita Berisha", 1500);
             return [&b, missing] { return await(b.controller(payrollControllerProvider).addToPayroll(c1, {missing}, 2, 2027)); };
         }},
        {"PayrollController::importEmployees", [](StoredBooks& b) -> Request {
             // The first row repeats the name of a seeded employee with 750 instead of 700 and an
             // id of its own; the second is a new person. The import thus meets a known and an
             // unknown employee in one go.
             const QList<Employee> rows {employeeOf("row-1", "Arben Krasniqi", 750), employeeOf("row-2", "Gresa Morina", 610)};
             return [&b, rows] { return await(b.controller(payrollControllerProvider).importEmployees(c1, rows)); };
         }},
        {"RentController::postMonth", [](StoredBooks& b) -> Request {
             // The seed has one lease and no rent posted for it, so March is posted here for the
             // first time.
             return [&b] { return await(b.controller(rentControllerProvider).postMonth(QDate(2027, 3, 1))); };
         }},
        // Companies.
        {"CompaniesController::add", [](StoredBooks& b) -> Request {
             // The form carries an IBAN, and the snapshot takes in the bank accounts of the firm's
             // companies, so whatever is stored for it beside the company row is compared as well.
             Company form = firmCompany("draft-1", "Bora Caffe", "");
             form.iban = QStringLiteral("XK051212012345678906");
             return [&b, form] { return await(b.controller(companiesControllerProvider).add(form)).has_value(); };
         }},
        {"CompaniesController::importCompanies", [](StoredBooks& b) -> Request {
             // One row for a company on file, which brings the city it lacks, and one for a
             // company not yet there. Neither has an id, so the known one can be found only by
             // what it contains, such as its NUI.
             Company known = firmCompany("", "Selvara SH.P.K.", "811111111");
             known.city = QStringLiteral("Prizren");
             const QList<Company> rows {known, firmCompany("", "Kodra B.I.", "816666666")};
             return [&b, rows] { return await(b.controller(companiesControllerProvider).importCompanies(rows)).has_value(); };
         }},
        // Fixed assets.
        {"AssetsController::postMonth", [](StoredBooks& b) -> Request {
             return [&b] { return await(b.controller(assetsControllerProvider).postMonth(QDate(2027, 3, 1))); };
         }},
        {"AssetsController::postPending", [](StoredBooks& b) -> Request {
             // February lies after the van's last posted month, January, so the van has a month
             // pending as well as the computer.
             return [&b] { return await(b.controller(assetsControllerProvider).postPending(QDate(2027, 2, 1))); };
         }},
        {"AssetsController::repair", [](StoredBooks& b) -> Request {
             // The stored van is needed because its drifted accumulated amount is what the repair
             // is about; assetOf alone would give a van without it.
             const FixedAsset van = await(b.container->read(assetsRepositoryProvider)->getById(c1, QStringLiteral("A2"))).value();
             return [&b, van] { return await(b.controller(assetsControllerProvider).repair({van})); };
         }},
        {"AssetsController::importAssets", [](StoredBooks& b) -> Request {
             // The name differs from the stored "Kompjuter" in case and in the spaces around it,
             // while cost and life are new. The second row has no counterpart in the seed.
             FixedAsset computer = assetOf("row-1", "  kompjuter ", 1500);
             computer.usefulLifeYears = 4;
             const QList<FixedAsset> rows {computer, assetOf("row-2", "Printer", 300)};
             return [&b, rows] { return await(b.controller(assetsControllerProvider).importAssets(rows)); };
         }},
    };
    return actions;
}

class WritingActions : public ::testing::TestWithParam<Storage> {};

} // namespace

TEST_P(WritingActions, EachFailedAndDoneAgainLeavesTheBooksOfOneCleanRun)
{
    // The actions share one test per backend, so the trace is what names the action in a failure.
    // An ASSERT that fails ends the whole test, and the actions after it are then not tried.
    for (const WritingAction& action : writingActions()) {
        SCOPED_TRACE(action.name);
        QString clean;
        {
            // The clean run has books of its own in a closed block, so they are gone before the
            // faulty runs start and only their text is carried over.
            StoredBooks books(GetParam());
            seed(books);
            const Request request = action.start(books);
            // Counted after seeding and start, since both may commit sets of their own; the
            // difference belongs to the request alone.
            const int before = books.committer->sets;
            ASSERT_TRUE(request()) << books.error().toStdString();
            EXPECT_EQ(books.committer->sets - before, 1) << "one action, one change set";
            clean = books.snapshot();
            EXPECT_TRUE(checkReconciliation(books.records(), day.date()));
        }
        // Each fault starts from newly seeded books, so the second one does not inherit anything
        // from the first.
        for (const SetFault fault : {SetFault::beforeApplying, SetFault::replyLost}) {
            SCOPED_TRACE(fault == SetFault::replyLost ? "applied, reply lost" : "failed before applying");
            StoredBooks books(GetParam());
            seed(books);
            const Request request = action.start(books);
            // Taken after start, not after seed, because some actions prepare by writing, as the
            // summary and the refund do.
            const QString untouched = books.snapshot();
            books.committer->faults = {fault};
            // Both faults must look like a failure to the caller, even when the set was stored and
            // just the reply went missing.
            EXPECT_FALSE(request());
            // A set that failed beforehand must leave the books untouched, while one whose reply
            // was lost must already equal the clean run. A state between the two means that
            // something was written outside the set.
            EXPECT_EQ(books.snapshot(), fault == SetFault::beforeApplying ? untouched : clean) << "all of it stored, or none";
            EXPECT_TRUE(checkReconciliation(books.records(), day.date()));
            // Sent again as the page keeps it.
            request();
            // The answer of the second attempt is left unchecked, since after a lost reply there
            // may be nothing left to do. What counts is the books: a payment or entry made twice
            // would add a row and break the match.
            EXPECT_EQ(books.snapshot(), clean);
            EXPECT_TRUE(checkReconciliation(books.records(), day.date()));
        }
    }
}

// The generator gives each backend a readable test name in place of an index. GoogleTest allows
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(AllActions, WritingActions, ::testing::Values(Storage::inMemory, Storage::hosted),
                         [](const auto& info) { return std::string(info.param == Storage::hosted ? "hosted" : "inMemory"); });

namespace {

// Public controller actions that write one row, or none (a call of a service that keeps its own
// records), with why they need no change set.
const QHash<QString, QString>& oneRowActions()
{
    // The test looks only at the keys, written as controllerActions writes them; the values are
    // for the reader. A method that starts writing several rows has to leave this list and get a
    // case in the fault table.
    static const QHash<QString, QString> actions {
        {"AuthController::signIn", "the sign-in service"},
        {"AuthController::signUp", "the sign-in service"},
        {"AuthController::verifySignUpCode", "the sign-in service"},
        {"AuthController::resendSignUpCode", "the sign-in service"},
        {"AuthController::signOut", "the sign-in service"},
        {"AuthController::updateName", "the sign-in service"},
        {"AuthController::updateCredentials", "the sign-in service"},
        {"AuthController::updateReminders", "the sign-in service"},
        {"AuthController::updateFirmName", "one firm row"},
        {"AuthController::deleteOwnAccount", "the account service's function"},
        {"FiscalController::onboard", "the fiscal service"},
        {"FiscalController::fiscalize", "the fiscal service"},
        {"FiscalController::cancel", "the fiscal service"},
        {"FiscalController::retry", "the fiscal service"},
        {"LedgerController::post", "one journal entry"},
        {"PayrollController::saveEmployee", "one employee"},
        {"PayrollController::saveLeave", "one leave request"},
        {"PayrollController::deleteLeave", "one leave request"},
        {"BankController::saveAccount", "one bank account"},
        {"BankController::addTransaction", "one statement line"},
        {"CompaniesController::apply", "one application, through the service that stores its certificate"},
        {"CompaniesController::saveCompany", "one company row"},
        {"CompaniesController::updateCompany", "one company row"},
        {"CompaniesController::setArchived", "one company row"},
        {"CompaniesController::deleteCompany", "one company row; its books go with it in the same statement"},
        {"RentACarController::handover", "one rental"},
        {"RentACarController::cancelRental", "one rental"},
        {"RentACarController::setService", "one vehicle"},
        {"RentACarController::saveVehicle", "one vehicle"},
        {"RentACarController::saveSettings", "one company row"},
        {"RentController::save", "one lease"},
        {"AssetsController::save", "one asset"},
        {"InvoicesController::stageSave", "stores nothing: stages into the caller's change set"},
        {"InvoicesController::stagePayment", "stores nothing: stages into the caller's change set"},
        {"InvoicesController::stagePaymentRemoval", "stores nothing: stages into the caller's change set"},
    };
    return actions;
}

// Actions that write several rows and still write them one by one: each is to move into the fault
// table above, and this list to become empty.
const QSet<QString>& stillWrittenRowByRow()
{
    // While this set is empty, an action has just two places to be listed: the fault table or the
    // one-row list.
    static const QSet<QString> actions {
    };
    return actions;
}

// "Class::method" of every public action (a method answering a task) of every controller header.
QStringList controllerActions()
{
    // The headers are scanned line by line as text, not parsed as C++. An action is found only if
    // its return type, name and opening bracket stand on one line.
    QStringList found;
    // The class must begin in the first column and its name must end in Controller; the word
    // boundary keeps out longer names such as one ending in ControllerBase.
    static const QRegularExpression classLine(QStringLiteral(R"(^class\s+(\w+Controller)\b)"));
    // The match inside the angle brackets is greedy, so nested types work: for
    // "QCoro::Task<std::optional<Invoice>> createSummaryInvoice(" the name after the last bracket
    // is captured.
    static const QRegularExpression task(QStringLiteral(R"(^\s*(?:static\s+)?QCoro::Task<.*>\s+(\w+)\()"));
    // The source root is compiled in and the headers are read when the test runs, so the source
    // tree must be at that path then.
    QDirIterator files(QStringLiteral(MERIVANE_SOURCE_ROOT "/src/features"), {QStringLiteral("*_controller.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        QString owner;
        bool isPublic = false;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (const auto m = classLine.match(line); m.hasMatch()) {
                // A new class starts as private, as in C++, so methods are not counted until a
                // public label follows.
                owner = m.captured(1);
                isPublic = false;
            }
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(QLatin1String("public:")))
                isPublic = true;
            else if (trimmed.startsWith(QLatin1String("private:")) || trimmed.startsWith(QLatin1String("protected:")))
                isPublic = false;
            // The access state comes from the last label seen above the line, so the label has to
            // be handled before the method is judged.
            if (const auto m = task.match(line); m.hasMatch() && isPublic && !owner.isEmpty())
                found << owner + QStringLiteral("::") + m.captured(1);
        }
    }
    found.sort();
    return found;
}

} // namespace

TEST(WritingActionsList, EveryControllerActionIsInTheFaultTableOrWritesOneRow)
{
    QSet<QString> listed;
    // The table also names operations that are not controller actions, such as PosCheckout::pay.
    // They do no harm here: nothing demands that a table name be found in a header.
    for (const WritingAction& action : writingActions())
        listed.insert(QString::fromLatin1(action.name));
    const QStringList actions = controllerActions();
    // If the scan found no headers, the loop below would have nothing to report as missing, so an
    // empty result ends the test first.
    ASSERT_FALSE(actions.isEmpty());
    QStringList missing;
    for (const QString& action : actions)
        if (!listed.contains(action) && !oneRowActions().contains(action) && !stillWrittenRowByRow().contains(action))
            missing << action;
    EXPECT_TRUE(missing.isEmpty()) << "controller actions in neither the fault table nor the one-row list:\n  "
                                   << missing.join(QStringLiteral("\n  ")).toStdString();
    QStringList stale;
    // The check in the other direction: an entry is stale when its method was renamed, removed or
    // made non-public, or when the fault table names it too, which would contradict the claim that
    // it writes one row.
    for (auto it = oneRowActions().cbegin(); it != oneRowActions().cend(); ++it)
        if (!actions.contains(it.key()) || listed.contains(it.key()))
            stale << it.key();
    for (const QString& action : stillWrittenRowByRow())
        if (!actions.contains(action) || listed.contains(action))
            stale << action;
    EXPECT_TRUE(stale.isEmpty()) << "named but not found, or listed twice: " << stale.join(QStringLiteral(", ")).toStdString();
}
