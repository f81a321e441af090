// The office-wide lists against the in-process fake service and against the demo backend.
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/companies_fixture.h"
#include "features/companies/domain/company_codec.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/period_closing_codec.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

using namespace merivane;
using merivane::companies_fixture::company;
using merivane::companies_fixture::userWith;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::FakeSupabase;
using merivane::testing::runEventsUntil;

namespace {

// The companies plus one table for each of the ten lists. The fake has to know a table before rows
// are put into it.
const QStringList officeTables {"companies",    "period_closings", "declarations",   "atk_books",       "invoices",
                                "employees",    "payslips",        "tax_agreements", "rent_contracts", "journal_entries",
                                "fiscal_devices"};

// Notes which providers failed, by name, in the order of failure. The exception itself is dropped,
// since the tests ask just who failed or whether anyone did.
class FailureLog : public ProviderObserver {
public:
    void providerDidFail(const QString& name, std::exception_ptr) override { failed << name; }
    QStringList failed;
};

// Each client is given "team", the value that the signed-in user of these tests is built with, so
// the user and the clients belong together.
Company client(const char* id, const char* name, bool archived = false)
{
    Company c = company(id, "team", name);
    c.isArchived = archived;
    return c;
}

// The status is left at its default, a draft, and the number follows from the id: "i1" becomes
// "F-i1". Tests that need an issued till invoice change both.
Invoice invoice(const char* id, const char* companyId)
{
    Invoice i;
    i.id = QString::fromLatin1(id);
    i.companyId = QString::fromLatin1(companyId);
    i.number = QStringLiteral("F-") + i.id;
    i.date = QDateTime(QDate(2025, 6, 10), QTime(0, 0));
    i.dueDate = i.date;
    return i;
}

QStringList idsOf(const QList<Invoice>& invoices)
{
    QStringList ids;
    for (const Invoice& i : invoices)
        ids << i.id;
    // The lists are asked for without an order, so the ids are sorted before they are compared.
    ids.sort();
    return ids;
}

// Each of the ten lists: its name and what it holds now ("none" before a first list).
struct ListState {
    QString name;
    // The number of rows as text. "none" and "0" are kept apart because a list still loading and a
    // list that arrived empty would otherwise look alike.
    QString holds;
    bool operator==(const ListState&) const = default;
};

// Reads the provider once and notes its name and size. Reading also sets a list going if nothing
// has read it before, so the first call usually reports "none".
template <class P>
ListState stateOf(ProviderContainer& container, const P& provider)
{
    const auto value = container.read(provider);
    const auto* list = value.valueOrNull();
    return {provider.name(), list ? QString::number(list->size()) : QStringLiteral("none")};
}

QList<ListState> allTen(ProviderContainer& c)
{
    return {stateOf(c, firmClosingsProvider),  stateOf(c, firmDeclarationsProvider), stateOf(c, firmBooksProvider),
            stateOf(c, firmInvoicesProvider),  stateOf(c, firmEmployeesProvider),    stateOf(c, firmPayslipsProvider),
            stateOf(c, firmTaxAgreementsProvider), stateOf(c, firmRentsProvider),    stateOf(c, firmJournalProvider),
            stateOf(c, firmDevicesProvider)};
}

// True once every list has delivered something, even an empty list. Because it reads all ten,
// waiting on it also starts them all.
bool allTenHoldALists(ProviderContainer& c)
{
    for (const ListState& s : allTen(c))
        if (s.holds == QLatin1String("none"))
            return false;
    return true;
}

// A container on the hosted backend, served by the fake, signed in as `user`.
struct HostedOffice {
    FakeSupabase fake;
    std::shared_ptr<FailureLog> log = std::make_shared<FailureLog>();
    std::unique_ptr<ProviderContainer> container;

    // A null user means signed out. The companies are stored before the container exists, so the
    // first select already finds them.
    explicit HostedOffice(AppUserPtr user, const QList<Company>& companies = {})
    {
        for (const QString& table : officeTables)
            fake.defineTable(table);
        for (const Company& c : companies)
            fake.putRow(QStringLiteral("companies"), CompanyCodec().toRow(c));
        // The real client is used, pointed at the fake by its settings, so the tests see the
        // requests as they are sent.
        auto client = std::make_shared<SupabaseClient>(fake.settings());
        container = std::make_unique<ProviderContainer>(
            std::vector<Override> {backendProvider.overrideWithValue(Backend::supabase),
                                   supabaseClientProvider.overrideWithValue(client),
                                   currentUserProvider.overrideWithValue(std::move(user))},
            std::vector<std::shared_ptr<ProviderObserver>> {log});
    }
    ~HostedOffice()
    {
        // The container goes first and the pending events run while the fake is still alive, so
        // that whatever the lists do as they close still has a service to talk to.
        container.reset();
        drainEvents();
    }
    // Writes straight into the fake's table, past the repository, as a change made by somebody
    // else would arrive.
    void putInvoice(const Invoice& i) { fake.putRow(QStringLiteral("invoices"), InvoiceCodec().toRow(i)); }
    // Counts reads of the invoices table so far; tests compare two counts to see whether a list
    // fetched again.
    int invoiceSelects() const { return fake.count("GET", QStringLiteral("/rest/v1/invoices")); }
    // A list with no value yet reads as empty here, so a size of zero does not show that anything
    // arrived.
    QList<Invoice> invoices() const { return container->read(firmInvoicesProvider).valueOr({}); }
};

// A demo-backend container signed in as an office user over the given companies.
struct DemoOffice : companies_fixture::DemoApp {
    // Extra overrides can replace whole lists by fixed ones or, with a null user, turn the office
    // into a signed-out one.
    explicit DemoOffice(QList<Company> companies, std::vector<Override> extra = {})
        : DemoApp(userWith(QStringLiteral("team")), std::move(companies), std::move(extra))
    {
    }
};

// Finds a recorded request by its name. A file that cannot be opened and a name that is not in it
// both give a null Row, which the caller has to check before using it.
Row goldenRequest(const std::string& name)
{
    QFile file(QStringLiteral(MERIVANE_TEST_FIXTURES_DIR "/supabase_golden_requests.json"));
    if (!file.open(QIODevice::ReadOnly))
        return Row();
    const Row fixture = Row::parse(file.readAll().toStdString());
    for (const Row& request : fixture["requests"])
        if (request["name"] == name)
            return request;
    return Row();
}

} // namespace

TEST(FirmLists, SignedOutEveryListIsOneEmptyListAndNothingIsAsked)
{
    // The service does hold a company, so the empty lists below come from the missing user and not
    // from missing data.
    HostedOffice hosted(nullptr, {client("c-1", "Alfa")});
    EXPECT_TRUE(hosted.container->read(firmCompaniesProvider).isEmpty());
    EXPECT_TRUE(hosted.container->read(firmCompanyIdsProvider).isEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return allTenHoldALists(*hosted.container); }));
    // Gives a late request time to go out before the log of requests is checked for being empty.
    drainEvents();
    for (const ListState& s : allTen(*hosted.container))
        EXPECT_EQ(s.holds, "0") << s.name.toStdString();
    EXPECT_TRUE(hosted.fake.requests().isEmpty());

    // The demo backend has no requests to count, so here the ten empty lists are the whole check.
    DemoOffice demo({client("c-1", "Alfa")}, {currentUserProvider.overrideWithValue(nullptr)});
    ASSERT_TRUE(runEventsUntil([&] { return allTenHoldALists(demo.container); }));
    for (const ListState& s : allTen(demo.container))
        EXPECT_EQ(s.holds, "0") << s.name.toStdString();
}

TEST(FirmLists, TheHostedSelectAsksForTheListedCompaniesInOneRequestWithoutOrder)
{
    // The service lists companies by name descending: c-1 (Beta) comes before c-2 (Alfa).
    HostedOffice hosted(userWith(QStringLiteral("team")), {client("c-1", "Beta"), client("c-2", "Alfa")});
    // Until the companies arrive the lists are empty without a request; then each read is one
    // select for all of them (the list reads once more when its channel has joined).
    hosted.container->read(firmInvoicesProvider);
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoiceSelects() > 0; }, 100000));
    drainEvents();
    const Row golden = goldenRequest("select in no order");
    ASSERT_FALSE(golden.is_null()) << "no recorded request named 'select in no order'";
    // Kept as a list of pairs and not as a map, so the order of the parameters and of the company
    // ids within them is compared as well.
    QList<std::pair<QString, QString>> query;
    for (const Row& pair : golden["query"])
        query.append({QString::fromStdString(pair[0]), QString::fromStdString(pair[1])});
    // The read at the start and the one after the channel joins both pass through here, and both
    // must match the recording; requests to other tables are skipped.
    for (const auto& request : hosted.fake.requests()) {
        if (request.path != QLatin1String("/rest/v1/invoices"))
            continue;
        EXPECT_EQ(request.method, QByteArray::fromStdString(golden["method"]));
        EXPECT_EQ(request.path, QString::fromStdString(golden["path"]));
        EXPECT_EQ(request.query, query);
        EXPECT_EQ(request.header("accept-profile"), QByteArray::fromStdString(golden["headers"]["accept-profile"]));
    }
}

// A large office on a service that answers at most 1,000 rows and refuses request lines over 8 KB:
// the companies list and an office-wide list still hold every row, and no request is refused.
TEST(FirmLists, AThousandClientsArriveWholeUnderARowCapAndARequestLineLimit)
{
    QList<Company> clients;
    for (int i = 0; i < 1000; ++i) {
        // Ids of full UUID length, with the number padded to 12 digits: client 7 ends in
        // 000000000007. At 36 characters each, a thousand of them take 36,000 bytes, far over the
        // 8,192 of one request line, so a single request cannot name them all.
        const QByteArray id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')).toLatin1();
        const QByteArray name = QStringLiteral("Klienti %1").arg(i).toLatin1();
        clients.append(client(id.constData(), name.constData()));
    }
    HostedOffice hosted(userWith(QStringLiteral("team")), clients);
    // The 1,000 companies just reach this cap, and the 1,500 invoices exceed it and cannot arrive
    // in one answer. Both limits are set before the first read.
    hosted.fake.setRowCap(1000);
    hosted.fake.setRequestLineLimit(8192);
    for (int i = 0; i < 1500; ++i) {
        const QByteArray id = QStringLiteral("i%1").arg(i).toLatin1();
        // 7 and 1,000 share no factor, so the first 1,000 invoices reach each client once and the
        // other 500 give a second one to half of them. Neighbouring invoices belong to clients 7
        // places apart: invoice 143 goes to client 1001 % 1000 = 1.
        hosted.putInvoice(invoice(id.constData(), clients[(i * 7) % 1000].id.toLatin1().constData()));
    }
    hosted.container->read(firmInvoicesProvider);
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoices().size() == 1500; }, 400000));
    EXPECT_EQ(hosted.container->read(firmCompaniesProvider).size(), 1000);
    const QList<Invoice> invoices = hosted.invoices();
    // A size of 1,500 could also hide one row fetched twice and another lost; the set of ids rules
    // that out.
    QSet<QString> ids;
    for (const Invoice& i : invoices)
        ids.insert(i.id);
    EXPECT_EQ(ids.size(), 1500) << "each invoice once";
    for (const auto& request : hosted.fake.requests())
        EXPECT_LT(request.requestLineBytes, 8192) << request.path.toStdString();
    // A refused request would show up here as a failed provider.
    EXPECT_TRUE(hosted.log->failed.isEmpty()) << hosted.log->failed.join(u',').toStdString();
}

TEST(FirmLists, AChangeOfAnyCompanysInvoiceFetchesAgainButKeepsOnlyTheListedCompanies)
{
    HostedOffice hosted(userWith(QStringLiteral("team")),
                        {client("c-1", "Alfa"), client("c-2", "Beta"), client("c-3", "Arkivuar", true)});
    // Three rows are stored but two are expected, because c-3 is archived and so is not among the
    // listed companies.
    hosted.putInvoice(invoice("i1", "c-1"));
    hosted.putInvoice(invoice("i2", "c-2"));
    hosted.putInvoice(invoice("i3", "c-3"));
    // Waiting for the subscription matters as much as the rows: a row put in before the channel
    // listens would not be announced, and the wait for another fetch below would run out.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoices().size() == 2 && hosted.fake.listensTo(QStringLiteral("invoices")); }, 100000));
    EXPECT_EQ(idsOf(hosted.invoices()), (QStringList {"i1", "i2"}));
    const int before = hosted.invoiceSelects();

    hosted.putInvoice(invoice("i4", "c-3")); // the archived client's row
    // The fetch shows that the change was noticed, though its row belongs to a client that is not
    // listed.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoiceSelects() > before; }, 100000));
    hosted.putInvoice(invoice("i5", "c-2"));
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoices().size() == 3; }, 100000));
    // By now i4 has been in the table through at least one fetch and is still left out, while i5
    // of a listed client has come in.
    EXPECT_EQ(idsOf(hosted.invoices()), (QStringList {"i1", "i2", "i5"}));
}

TEST(FirmLists, ANewDeliveryOfTheSameCompaniesRestartsNoList)
{
    // Companies come by name descending, so Beta is first. It stays first as "Beta sh.p.k.", which
    // keeps the ids in the same order after the rename.
    HostedOffice hosted(userWith(QStringLiteral("team")), {client("c-1", "Alfa"), client("c-2", "Beta")});
    hosted.putInvoice(invoice("i1", "c-1"));
    // The invoices are read when their list starts and once more when its channel has joined.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoices().size() == 1 && hosted.invoiceSelects() == 2
                                            && hosted.fake.listensTo(QStringLiteral("companies")); }, 100000));
    // This is 2 at this point, one read at the start and one after the channel joined, so a single
    // further fetch must make it 3.
    const int selects = hosted.invoiceSelects();

    // Renaming a client delivers the companies again, with the same ids in the same order.
    hosted.fake.putRow(QStringLiteral("companies"), CompanyCodec().toRow(client("c-2", "Beta sh.p.k.")));
    // Waits until the changed name has reached the companies list; before that, an unchanged count
    // would say nothing.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.container->read(firmCompaniesProvider).value(0).name == "Beta sh.p.k."; },
                               100000));
    // One write of our own fetches once more; a restart would have fetched before it.
    await(hosted.container->read(invoicesRepositoryProvider)->upsert(invoice("i2", "c-2")));
    ASSERT_TRUE(runEventsUntil([&] { return hosted.invoices().size() == 2; }, 100000));
    // If the rename had restarted the list, its extra reads would be in this count too.
    EXPECT_EQ(hosted.invoiceSelects(), selects + 1);
}

TEST(FirmLists, AnUnreadableClosingKeepsTheLastListAndIsLoggedUnderTheProvidersName)
{
    HostedOffice hosted(userWith(QStringLiteral("team")), {client("k9", "Alfa")});
    PeriodClosing closing;
    closing.companyId = QStringLiteral("k9");
    closing.period = QStringLiteral("2025-06");
    closing.id = PeriodClosing::idFor(closing.companyId, closing.period);
    closing.stage = ClosingStage::review;
    auto& closings = *hosted.container->read(closingsRepositoryProvider);
    // The list has to deliver its first, empty state before the write, so that the closing below
    // arrives as a change to it.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.container->read(firmClosingsProvider).hasValue(); }, 100000));
    await(closings.upsert(closing));
    ASSERT_TRUE(runEventsUntil([&] { return hosted.container->read(firmClosingsProvider).valueOr({}).size() == 1; }, 100000));

    // The unreadable row is put straight into the table and is noticed through the channel, so the
    // channel must be listening first.
    ASSERT_TRUE(runEventsUntil([&] { return hosted.fake.listensTo(QStringLiteral("period_closings")); }, 100000));
    // The row is well formed except for its stage, which is no known closing stage. It is for
    // July, so it stands beside the good June row and does not replace it.
    Row broken = Row::parse(R"({"id":"k9:2025-07","company_id":"k9","period":"2025-07","stage":"archived"})");
    hosted.fake.putRow(QStringLiteral("period_closings"), broken);
    ASSERT_TRUE(runEventsUntil([&] { return hosted.container->read(firmClosingsProvider).hasError(); }, 100000));
    // One value carries both the error and the last good list, so a screen can go on showing the
    // closings while the failure is known.
    const auto value = hosted.container->read(firmClosingsProvider);
    ASSERT_TRUE(value.hasValue());
    ASSERT_EQ(value.valueOrNull()->size(), 1);
    EXPECT_EQ(value.valueOrNull()->first().id, closing.id);
    EXPECT_EQ(value.valueOrNull()->first().stage, ClosingStage::review);
    EXPECT_TRUE(hosted.log->failed.contains("firmClosingsProvider"));
}

TEST(FirmLists, ArchivingAClientDropsItFromEveryListAndEmptiesItsProfile)
{
    Company pharmacy = client("c1", "Barnatorja");
    // The sector gives the pharmacy trait, which makes the profile visibly different from a blank
    // one before the client is archived.
    pharmacy.sector = QStringLiteral("pharmacy");
    DemoOffice office({pharmacy, client("c2", "Dyqani")});
    auto& container = office.container;
    await(container.read(invoicesRepositoryProvider)->upsert(invoice("i1", "c1")));
    await(container.read(invoicesRepositoryProvider)->upsert(invoice("i2", "c2")));
    ASSERT_TRUE(runEventsUntil([&] { return container.read(firmInvoicesProvider).valueOr({}).size() == 2; }));
    // Read after both invoices have arrived, since a client without rows would carry the empty
    // trait.
    const ClientProfile before = container.read(clientProfileProvider(QStringLiteral("c1")));
    EXPECT_TRUE(before.has(ClientTrait::pharmacy));
    EXPECT_FALSE(before.has(ClientTrait::empty)) << "it has an invoice";

    pharmacy.isArchived = true;
    await(container.read(companiesRepositoryProvider)->upsert(pharmacy));
    // The list of ids shrinks first and the invoices follow it, so each is waited for in turn.
    ASSERT_TRUE(runEventsUntil([&] { return container.read(firmCompanyIdsProvider) == QList<QString> {"c2"}; }));
    ASSERT_TRUE(runEventsUntil([&] { return container.read(firmInvoicesProvider).valueOr({}).size() == 1; }));
    // Nobody deleted i1; it drops out because its company is no longer listed.
    EXPECT_EQ(idsOf(container.read(firmInvoicesProvider).valueOr({})), QStringList {"i2"});
    EXPECT_EQ(container.read(clientProfileProvider(QStringLiteral("c1"))), ClientProfile {})
        << "no traits at all, not the empty trait";
    // An id that belongs to no client gets the same blank profile as an archived one, and no
    // error.
    EXPECT_EQ(container.read(clientProfileProvider(QStringLiteral("nobody"))), ClientProfile {});
}

// What the profiles read is gathered per client from the office-wide lists: one client's rows
// never reach another's profile, and the profiles of all clients agree with each one's own.
TEST(FirmLists, EachProfileReadsOnlyItsOwnClientsRows)
{
    // An issued invoice with a POS number is what gives c2 the sefOnly trait; the draft d1 of c1
    // must not do the same for c1.
    Invoice till = invoice("t1", "c2");
    till.status = InvoiceStatus::issued;
    till.number = QStringLiteral("POS-1");
    Employee staff;
    staff.id = QStringLiteral("e1");
    staff.companyId = QStringLiteral("c1");
    // A copy of the first employee who is no longer active. Two employees of c1 are on the list,
    // but the expected count is 1.
    Employee left = staff;
    left.id = QStringLiteral("e2");
    left.isActive = false;
    DemoOffice office({client("c1", "Alfa"), client("c2", "Beta"), client("c3", "Gama")},
                      {firmInvoicesProvider.overrideWithValue(QList<Invoice> {invoice("d1", "c1"), till}),
                       firmEmployeesProvider.overrideWithValue(QList<Employee> {staff, left})});
    // The profiles draw on all three lists, so they are read once every one of them has its rows.
    ASSERT_TRUE(runEventsUntil([&] {
        return office.container.read(firmCompanyIdsProvider).size() == 3 && office.container.read(firmInvoicesProvider).valueOr({}).size() == 2
            && office.container.read(firmEmployeesProvider).valueOr({}).size() == 2;
    }));
    const auto profile = [&](const char* id) { return office.container.read(clientProfileProvider(QString::fromLatin1(id))); };
    struct Case {
        const char* id;
        int employees;
        ClientTrait has;
        ClientTrait lacks;
    };
    // c1 has staff and a draft, c2 has the till invoice, and c3 has no rows at all. Each lacks a
    // trait that a neighbour has, so rows reaching the wrong client would show.
    for (const Case& c : {Case {"c1", 1, ClientTrait::employees, ClientTrait::sefOnly}, Case {"c2", 0, ClientTrait::sefOnly, ClientTrait::employees},
                          Case {"c3", 0, ClientTrait::empty, ClientTrait::sefOnly}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(profile(c.id).employeeCount, c.employees);
        EXPECT_TRUE(profile(c.id).has(c.has));
        EXPECT_FALSE(profile(c.id).has(c.lacks));
        // The map of all profiles and the lookup of one client must give the same answer.
        EXPECT_EQ(office.container.read(clientProfilesProvider)->value(QString::fromLatin1(c.id)), profile(c.id));
    }
    EXPECT_FALSE(profile("c1").has(ClientTrait::empty)) << "a draft is still an invoice of the client";
    // Here the two differ: the map has no entry for an unknown id, while the single lookup returns
    // a blank profile.
    EXPECT_FALSE(office.container.read(clientProfilesProvider)->contains(QStringLiteral("nobody")));
}

TEST(FirmLists, BeforeTheRowsArriveAProfileShowsTheSectorVatAndEmptyTraits)
{
    // The lists of invoices, employees and devices never deliver: they stay loading.
    const auto invoices = StreamController<QList<Invoice>>::broadcast();
    // The controllers are copied into the overrides below and nothing is added to them, so their
    // lists stay without a value.
    const auto employees = StreamController<QList<Employee>>::broadcast();
    const auto devices = StreamController<QList<FiscalDevice>>::broadcast();
    Company rental = client("c1", "Makina");
    // Sector and VAT registration are part of the company itself and so are known before any other
    // list has arrived.
    rental.sector = QStringLiteral("rentacar");
    rental.isVatRegistered = false;
    DemoOffice office({rental}, {firmInvoicesProvider.overrideWith([invoices](Ref&) { return invoices.stream(); }),
                                 firmEmployeesProvider.overrideWith([employees](Ref&) { return employees.stream(); }),
                                 firmDevicesProvider.overrideWith([devices](Ref&) { return devices.stream(); })});
    // The companies are the one thing waited for; the other lists would not come.
    ASSERT_TRUE(runEventsUntil([&] { return !office.container.read(firmCompanyIdsProvider).isEmpty(); }));
    const ClientProfile profile = office.container.read(clientProfileProvider(QStringLiteral("c1")));
    // The order counts: sector first, then VAT, then empty. A client whose rows have not arrived
    // is described as empty, just like one that has none.
    EXPECT_EQ(profile.traits, (QList<ClientTrait> {ClientTrait::rentACar, ClientTrait::noVat, ClientTrait::empty}));
    EXPECT_EQ(profile.employeeCount, 0);
    EXPECT_EQ(profile.deviceCount, 0);
}

TEST(FirmLists, TheDemoOfficeRecordsStartEmptyAndFollowWrites)
{
    DemoOffice office({client("k9", "Alfa"), client("k8", "Beta")});
    auto& container = office.container;
    // Without this wait, an expected "0" could meet "none" from a list that has not delivered yet.
    ASSERT_TRUE(runEventsUntil([&] { return allTenHoldALists(container); }));
    EXPECT_EQ(stateOf(container, firmClosingsProvider).holds, "0");
    EXPECT_EQ(stateOf(container, firmDeclarationsProvider).holds, "0");
    EXPECT_EQ(stateOf(container, firmBooksProvider).holds, "0");

    Declaration declaration;
    declaration.companyId = QStringLiteral("k8");
    declaration.period = QStringLiteral("2025-06");
    // Built from company, type and period, so it comes after the first two assignments; the type
    // is left at its default.
    declaration.id = Declaration::idFor(declaration.companyId, declaration.type, declaration.period);
    await(container.read(declarationsRepositoryProvider)->upsert(declaration));
    AtkBook outsider;
    // This company is not one of the two in the office, but its book goes into the same repository
    // as theirs would.
    outsider.companyId = QStringLiteral("someone-else");
    outsider.period = QStringLiteral("2025-06");
    outsider.id = AtkBook::idFor(outsider.companyId, outsider.kind, outsider.period);
    await(container.read(booksRepositoryProvider)->upsert(outsider));
    ASSERT_TRUE(runEventsUntil([&] { return stateOf(container, firmDeclarationsProvider).holds == "1"; }));
    // The declaration's arrival does not show that the later book write has been handled, so the
    // remaining events run before the books are checked.
    drainEvents();
    EXPECT_EQ(stateOf(container, firmBooksProvider).holds, "0") << "a book of a company outside the office";
}
