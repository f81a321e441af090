/*
 * Runs the assistant's tools on local repositories and checks three things: the row a tool answers
 * with, the question it put to its host, and what is stored afterwards. The fixture builds a
 * provider container with a fixed clock, a recording launcher and mail service, and "alfa" as the
 * selected company. A call goes through run(); tools that change or send something stop at
 * FakeToolHost::confirm, and the answer set there decides whether they go on. Tests read the
 * repositories back with stored(), so a refusal is proved by unchanged rows as well as by its
 * error.
 */
#include "features/assistant/presentation/assistant_tools.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_mail.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "support/fake_platform.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// The dialog as the tools see it: open or closed, one answer to every question, and a record of
// the questions and the pages it was sent to.
class FakeToolHost : public ToolHost {
public:
    bool open = true;
    ConfirmAnswer answer = ConfirmAnswer::yes;
    // Kept in the order asked, so last() is the question of the latest call.
    QList<ToolAction> asked;
    QList<AppRoute> visited;

    bool isOpen() const override { return open; }
    std::shared_ptr<const AppL10n> l10n() const override { return lookupAppL10n(QStringLiteral("en")); }
    void goNamed(AppRoute route) override { visited << route; }
    QCoro::Task<ConfirmAnswer> confirm(ToolAction action) override
    {
        // Recorded before the answer is given, so declined and closed questions count too. An
        // empty list therefore proves that a tool stopped before it asked.
        asked << action;
        co_return answer;
    }
};

// The mailing service: records what it was asked to send.
class MailLog : public InvoiceMail {
public:
    struct Sent {
        QString fileName;
        QString invoiceId;
        QString message;
        QByteArray pdf;
        QString subject;
        QString to;
    };
    QList<Sent> sent;

    QCoro::Task<> send(QString fileName, QString invoiceId, QString message, QByteArray pdf, QString subject, QString to) override
    {
        // Filled by position, so this order must match the fields of Sent. Five of the six are
        // strings, and swapping two of them would still compile.
        sent << Sent {fileName, invoiceId, message, pdf, subject, to};
        // This makes the body a coroutine; without it the function would have to return a task of
        // its own.
        co_return;
    }
};

Company companyWith(const QString& id, const QString& name, const QString& nui, bool vat = true, bool archived = false)
{
    Company company;
    company.id = id;
    company.firmId = QStringLiteral("firm-1");
    company.name = name;
    company.nui = nui;
    company.isVatRegistered = vat;
    company.isArchived = archived;
    return company;
}

// Eleven companies, ten of them open: alfa, beta and k1 to k8. The archived one stands between the
// open ones, so a tool has to skip it and not merely stop before it. Tests rely on alfa coming
// first, and on beta being outside VAT.
QList<Company> office()
{
    QList<Company> companies {
        companyWith(QStringLiteral("alfa"), QStringLiteral("Alfa"), QStringLiteral("810000001")),
        companyWith(QStringLiteral("old"), QStringLiteral("Arkivuar"), QStringLiteral("810000002"), true, true),
        companyWith(QStringLiteral("beta"), QStringLiteral("Beta"), QStringLiteral("811111111"), false),
    };
    // The number is put behind eight digits, which gives nine for i up to 9; a tenth client would
    // get a longer nui than the others.
    for (int i = 1; i <= 8; ++i)
        companies << companyWith(QStringLiteral("k%1").arg(i), QStringLiteral("Klienti %1").arg(i), QStringLiteral("82000000%1").arg(i));
    return companies;
}

AppUserPtr accountant()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Arta");
    // The same id that companyWith sets as firmId, which ties the user to these companies.
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

Partner customerOf(const QString& companyId, const QString& id, const QString& name)
{
    Partner partner;
    partner.id = id;
    partner.companyId = companyId;
    partner.name = name;
    partner.kind = PartnerKind::customer;
    // Phone and mail are filled in so that a test can tell a stored contact that was kept from one
    // that was replaced, and can run a tool without giving a contact.
    partner.phone = QStringLiteral("049 555 666");
    partner.email = QStringLiteral("blerja@example.com");
    return partner;
}

class AssistantToolsTest : public ::testing::Test {
protected:
    merivane::testing::TemporaryPreferences prefs;
    std::shared_ptr<merivane::testing::FakeUrlLauncher> launcher = std::make_shared<merivane::testing::FakeUrlLauncher>();
    std::shared_ptr<MailLog> mail = std::make_shared<MailLog>();
    // The container uses prefs, launcher and mail, so they are declared above it. Members are
    // destroyed in reverse order, so the tools and the subscriptions below are gone before the
    // container is.
    ProviderContainer container {{
        backendProvider.overrideWithValue(Backend::local),
        sharedPreferencesProvider.overrideWithValue(prefs.store()),
        currentUserProvider.overrideWithValue(accountant()),
        companiesRepositoryProvider.overrideWith([](Ref& ref) -> std::shared_ptr<CompaniesRepository> {
            auto repository = std::make_shared<LocalCompaniesRepository>(office());
            // The callback holds a shared pointer, so the repository still exists when the
            // provider is disposed of.
            ref.onDispose([repository]() { repository->dispose(); });
            return repository;
        }),
        clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::LocalTime))),
        urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher)),
        invoiceMailProvider.overrideWithValue(std::shared_ptr<InvoiceMail>(mail)),
        merivane::testing::selectedCompanyAt(QStringLiteral("alfa")),
    }};
    // The two subscriptions are members so that the firm-wide streams stay listened to for the
    // whole test. Their callbacks do nothing, because the tests read the current value when they
    // need it.
    ProviderSubscription companies = container.listen(companiesStreamProvider, [](const auto&) {});
    ProviderSubscription invoices = container.listen(firmInvoicesProvider, [](const auto&) {});
    std::shared_ptr<FakeToolHost> host = std::make_shared<FakeToolHost>();
    // Needs both the container and the host, so it is declared after them.
    AssistantTools tools {Ref(container, {}), host};

    AssistantToolsTest()
    {
        // The list of companies arrives through the event loop. Without this wait a first tool
        // call could find no clients. Ten is the office without its archived company.
        EXPECT_TRUE(runEventsUntil([this]() { return container.read(firmCompaniesProvider).size() == 10; }));
    }

    // Runs one tool to its end and returns only the result row. The checks on the envelope are
    // made here, so they hold for every call in these tests: id and name come back as sent.
    Row run(const char* tool, const Row& input)
    {
        const ToolResultPart result = await(tools.run(ToolCallPart {QStringLiteral("call-1"), QString::fromLatin1(tool), input}));
        EXPECT_EQ(result.toolUseId, "call-1");
        EXPECT_EQ(result.name, QString::fromLatin1(tool));
        // The flag and the row must agree: a result is marked as an error exactly when it has an
        // "error" key.
        EXPECT_EQ(result.isError, result.result.contains("error"));
        return result.result;
    }

    // T is deduced from the provider, so passing partnersRepositoryProvider yields a list of
    // Partner. The first value of the watch stream serves as a snapshot of the company's rows at
    // that moment.
    template <class T>
    QList<T> stored(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, const QString& companyId)
    {
        return await(firstValueOf(container.read(repository)->watch(companyId)));
    }

    void store(const Partner& partner) { await(container.read(partnersRepositoryProvider)->upsert(partner)); }

    // An issued invoice of Alfa to `customer`, in the office-wide list.
    Invoice invoiceTo(const Partner& customer)
    {
        Invoice invoice;
        invoice.id = QStringLiteral("inv-1");
        invoice.companyId = QStringLiteral("alfa");
        invoice.number = QStringLiteral("F-2026-004");
        invoice.partnerId = customer.id;
        invoice.partnerName = customer.name;
        // This day and the due date below return in the texts that the WhatsApp and mail tests
        // expect, as 02.03.2026 and 01.04.2026.
        invoice.date = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
        invoice.dueDate = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
        invoice.status = InvoiceStatus::issued;
        InvoiceLine line;
        line.id = QStringLiteral("l1");
        line.description = QStringLiteral("Shërbim");
        line.quantity = 1;
        // No VAT rate is set on the line. The tests expect 118 in the messages, which is 100 plus
        // the 18 % of the default rate.
        line.unitPrice = 100;
        invoice.lines = {line};
        await(container.read(invoicesRepositoryProvider)->upsert(invoice));
        // The upsert being done does not mean that the firm-wide list has the row yet. The wait
        // ends as soon as the list is not empty, so it proves arrival only for the first invoice
        // of a test.
        EXPECT_TRUE(runEventsUntil([this]() { return !container.read(firmInvoicesProvider).valueOr({}).isEmpty(); }));
        return invoice;
    }
};

// Builds one line as the model would send it. The spaces around the description are there to be
// trimmed, and optional keys are left out when not asked for, so that the tool's own defaults
// apply: quantity 1, a net price, and a rate that follows from the client's VAT registration.
Row line(double unitPrice, std::optional<double> quantity, bool pricesIncludeVat, const char* rate = nullptr)
{
    Row json {{"description", " Konsulencë "}, {"unit_price", unitPrice}};
    if (quantity)
        json["quantity"] = *quantity;
    if (pricesIncludeVat)
        json["price_includes_vat"] = true;
    if (rate)
        json["vat_rate"] = rate;
    return json;
}

// Formats with the same function as the app, so the tests pin amounts and not the way money is
// written. JSON texts are std::string, hence the conversion.
std::string money(double amount)
{
    return formatMoney(amount).toStdString();
}

} // namespace

TEST_F(AssistantToolsTest, FindClientListsSearchesAndNeverAsks)
{
    const Row all = run("find_client", Row::object());
    // Ten companies are open, so eight shows that the list is cut at that length.
    ASSERT_EQ(all["matches"].size(), 8u);
    EXPECT_EQ(all["matches"][0], (Row {{"id", "alfa"}, {"name", "Alfa"}, {"legal_form", "SH.P.K."}, {"nui", "810000001"}, {"vat_registered", true}}));
    EXPECT_EQ(all["matches"][1]["id"], "beta") << "archived companies are never offered";
    EXPECT_FALSE(all.contains("note"));

    struct Case { const char* query; QStringList ids; };
    // The query is trimmed, ignores case, and is also looked for in the nui: "1111" occurs in
    // 811111111 and in no other.
    const Case cases[] = {{"  BETA ", {"beta"}}, {"1111", {"beta"}}, {"Klienti 7", {"k7"}}, {"Gama", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const Row answer = run("find_client", Row {{"query", c.query}});
        QStringList ids;
        for (const Row& match : answer["matches"])
            ids << QString::fromStdString(match["id"].get<std::string>());
        EXPECT_EQ(ids, c.ids);
        // The note is there exactly when nothing matched.
        EXPECT_EQ(answer.contains("note"), c.ids.isEmpty());
    }
    EXPECT_EQ(run("find_client", Row {{"query", "Gama"}})["note"], "no client matches; list all with an empty query");
    // The tool only reads, so there is nothing for the user to confirm.
    EXPECT_TRUE(host->asked.isEmpty());
}

TEST_F(AssistantToolsTest, CreateInvoiceAsksThenStoresCustomerInvoiceAndEntryOnTheClientsAccounts)
{
    // Stored before the tool runs, since the journal entry is built during the call. The account
    // 1210 shows up again in the debit line checked at the end.
    CompanyAccountMapping mapping;
    mapping.companyId = QStringLiteral("alfa");
    mapping.mapping = AccountMapping().set(AccountPurpose::receivables, QStringLiteral("1210"));
    await(container.read(accountMappingRepositoryProvider)->upsert(mapping));

    // No client_id is given, so the selected company, alfa, is the client. The price of 35.40
    // includes 18 % VAT: 35.40 / 1.18 = 30.00 net, times 3 is 90.00, plus 16.20 VAT makes 106.20.
    const Row answer = run("create_invoice", Row {{"customer_name", " Gama Trade "}, {"note", " Falemnderit "},
                                                  {"lines", Row::array({line(35.40, 3, true)})}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["number"], "F-2026-001");
    EXPECT_EQ(answer["client"], "Alfa");
    EXPECT_EQ(answer["customer"], "Gama Trade");
    EXPECT_EQ(answer["proforma"], false);
    EXPECT_EQ(answer["net"], money(90));
    EXPECT_EQ(answer["vat"], money(16.20));
    EXPECT_EQ(answer["gross"], money(106.20));

    ASSERT_EQ(host->asked.size(), 1);
    const ToolAction& asked = host->asked.first();
    EXPECT_EQ(asked.kind, ToolActionKind::createInvoice);
    EXPECT_EQ(asked.client, "Alfa");
    EXPECT_EQ(asked.customer, "Gama Trade");
    // Nobody is stored under this name yet, and the question tells the user that a customer will
    // be created too.
    EXPECT_TRUE(asked.isNewCustomer);
    EXPECT_EQ(asked.number, "F-2026-001");
    // Half a cent of tolerance, because the amounts are doubles.
    EXPECT_NEAR(asked.gross, 106.20, 0.005);

    const QList<Partner> partners = stored(partnersRepositoryProvider, QStringLiteral("alfa"));
    ASSERT_EQ(partners.size(), 1);
    EXPECT_EQ(partners.first().name, "Gama Trade");
    EXPECT_EQ(partners.first().kind, PartnerKind::customer);
    EXPECT_EQ(partners.first().paymentTermDays, 30);

    const QList<Invoice> invoices = stored(invoicesRepositoryProvider, QStringLiteral("alfa"));
    ASSERT_EQ(invoices.size(), 1);
    const Invoice& invoice = invoices.first();
    // The answer carries the id because the WhatsApp and mail tools take an invoice_id.
    EXPECT_EQ(answer["invoice_id"], invoice.id.toStdString());
    // The invoice must point to the customer created in the same call, so both have to share the
    // one id.
    EXPECT_EQ(invoice.partnerId, partners.first().id);
    EXPECT_EQ(invoice.status, InvoiceStatus::issued);
    EXPECT_EQ(invoice.note, "Falemnderit");
    EXPECT_EQ(invoice.date, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // The due date is a day: 30 days after 5 March, without the time the tool ran at.
    EXPECT_EQ(invoice.dueDate, QDateTime(QDate(2026, 4, 4), QTime(0, 0)));
    ASSERT_EQ(invoice.lines.size(), 1);
    EXPECT_EQ(invoice.lines.first().description, "Konsulencë");
    EXPECT_NEAR(invoice.lines.first().unitPrice, 30.00, 1e-9);
    EXPECT_EQ(invoice.lines.first().vatRate, VatRate::standard);
    // The input names no account; the tool fills in the revenue account itself.
    EXPECT_EQ(invoice.lines.first().account, "7100");

    const QList<JournalEntry> entries = stored(journalRepositoryProvider, QStringLiteral("alfa"));
    ASSERT_EQ(entries.size(), 1);
    // The entry's id is derived from the invoice's id, so the entry can be found from the invoice
    // without a search.
    EXPECT_EQ(entries.first().id, "je-inv-" + invoice.id);
    // The debited line is the claim on the customer. It carries the gross amount, 106.20, not the
    // net.
    const auto debit = std::find_if(entries.first().lines.begin(), entries.first().lines.end(),
                                    [](const JournalLine& l) { return l.debit > 0; });
    ASSERT_NE(debit, entries.first().lines.end());
    EXPECT_EQ(debit->account, "1210") << "the client's mapped receivables, as the editor posts";
    EXPECT_NEAR(debit->debit, 106.20, 0.005);
}

// The office's own company is not recorded and the firm has many companies, none of which anybody
// named its own: in the demo a tool for "office" makes the office's own company under the firm's
// name and records it, once; every company the firm had stays a client.
TEST_F(AssistantToolsTest, ToolsForTheOfficeWithoutItsOwnCompanyMakeItOnceUnderTheFirmsName)
{
    auto firm = container.read(firmSettingsRepositoryProvider);
    const auto companiesNow = [this] { return await(firstValueOf(container.read(companiesRepositoryProvider)->watch("firm-1"))); };
    const auto officeNow = [&] { return await(firstValueOf(firm->watchOfficeCompany("firm-1"))); };
    // The user declines in both rounds, yet the office's company exists afterwards: it is made
    // before the question, which has to name the client.
    host->answer = ConfirmAnswer::no;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Row answer = run("create_invoice", Row {{"client_id", "office"}, {"customer_name", "Gama"},
                                                      {"lines", Row::array({line(50, 1, false)})}});
        EXPECT_EQ(answer, (Row {{"error", "the user declined"}}));
        ASSERT_FALSE(host->asked.isEmpty());
        EXPECT_EQ(host->asked.last().client, "Zyra demo");
    }
    const QList<Company> after = companiesNow();
    // Read from the repository and not from the list of open clients, so the archived company
    // counts as well: 11 + 1 = 12.
    ASSERT_EQ(after.size(), office().size() + 1) << "one company was made, the second tool found it";
    const std::optional<QString> recorded = officeNow();
    ASSERT_TRUE(recorded.has_value());
    const auto made = std::find_if(after.begin(), after.end(), [](const Company& c) { return c.name == "Zyra demo"; });
    ASSERT_NE(made, after.end());
    EXPECT_EQ(*recorded, made->id);
    for (const Company& client : office())
        EXPECT_NE(*recorded, client.id);
}

TEST_F(AssistantToolsTest, CreateInvoiceReadsLinesAndCustomersAsTheUserWouldMeanThem)
{
    // The same names sit under different clients to show that the search stays within one client.
    // "Beta" finds the equal name at alfa, the containing name at beta, and nobody at k1.
    store(customerOf(QStringLiteral("alfa"), QStringLiteral("p1"), QStringLiteral("Alpha Beta")));
    store(customerOf(QStringLiteral("alfa"), QStringLiteral("p2"), QStringLiteral("beta")));
    store(customerOf(QStringLiteral("beta"), QStringLiteral("p3"), QStringLiteral("Alpha Beta")));
    // The question already shows how the input was read, so declining lets all cases run one after
    // another without one case's invoice or customer changing the next.
    host->answer = ConfirmAnswer::no;

    struct Case { const char* name; const char* client; const char* customer; Row line; double unitPrice; double quantity;
                  VatRate rate; const char* chosen; bool isNew; };
    // For a VAT payer a price with VAT is divided by its rate: 118 / 1.18 = 100, and 108 / 1.08 =
    // 100 at the reduced rate. Beta is not registered, so 118 stays 118 and the line is exempt. An
    // empty client_id means the selected company. A net price is taken as it is.
    const Case cases[] = {
        {"gross price of a VAT payer", "alfa", "Beta", line(118, std::nullopt, true), 100, 1, VatRate::standard, "beta", false},
        {"gross price without VAT registration", "beta", "Beta", line(118, 2, true), 118, 2, VatRate::exempt, "Alpha Beta", false},
        {"reduced rate", "", "alpha", line(108, 1, true, "reduced"), 100, 1, VatRate::reduced, "Alpha Beta", false},
        {"net price, zero rate", "alfa", "BETA", line(50, 4, false, "zero"), 50, 4, VatRate::zero, "beta", false},
        {"new customer", "k1", "Beta", line(10, 1, false), 10, 1, VatRate::standard, "Beta", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Row answer = run("create_invoice", Row {{"client_id", c.client}, {"customer_name", c.customer},
                                                      {"lines", Row::array({c.line})}});
        EXPECT_EQ(answer, (Row {{"error", "the user declined"}}));
        const ToolAction& asked = host->asked.last();
        EXPECT_EQ(asked.customer, QString::fromLatin1(c.chosen));
        EXPECT_EQ(asked.isNewCustomer, c.isNew);
        ASSERT_EQ(asked.lines.size(), 1);
        EXPECT_NEAR(asked.lines.first().unitPrice, c.unitPrice, 1e-9);
        EXPECT_EQ(asked.lines.first().quantity, c.quantity);
        EXPECT_EQ(asked.lines.first().vatRate, c.rate);
    }
    // Declined: neither the new customer nor any invoice or entry was stored.
    EXPECT_EQ(stored(partnersRepositoryProvider, QStringLiteral("k1")).size(), 0);
    for (const char* company : {"alfa", "beta", "k1"}) {
        EXPECT_TRUE(stored(invoicesRepositoryProvider, QString::fromLatin1(company)).isEmpty());
        EXPECT_TRUE(stored(journalRepositoryProvider, QString::fromLatin1(company)).isEmpty());
    }

    // A closed dialog stores as little as a declined question, but has its own error, so the two
    // can be told apart.
    host->answer = ConfirmAnswer::closed;
    EXPECT_EQ(run("create_invoice", Row {{"customer_name", "Beta"}, {"lines", Row::array({line(1, 1, false)})}}),
              (Row {{"error", "closed"}}));
    EXPECT_TRUE(stored(invoicesRepositoryProvider, QStringLiteral("alfa")).isEmpty());
}

TEST_F(AssistantToolsTest, ProformaIsADraftWithItsOwnNumbersAndNoEntry)
{
    // Makes 7 the highest number under F-2026-. The pro-forma must ignore it and start its own
    // series at 001.
    Invoice earlier;
    earlier.id = QStringLiteral("old");
    earlier.companyId = QStringLiteral("alfa");
    earlier.number = QStringLiteral("F-2026-007");
    await(container.read(invoicesRepositoryProvider)->upsert(earlier));

    const Row answer = run("create_invoice", Row {{"client_id", "alfa"}, {"customer_name", "Gama"}, {"proforma", true},
                                                  {"lines", Row::array({line(20, 1, false)})}});
    EXPECT_EQ(answer["number"], "PF-2026-001");
    EXPECT_EQ(answer["proforma"], true);
    const QList<Invoice> invoices = stored(invoicesRepositoryProvider, QStringLiteral("alfa"));
    // Picked by id, so the test does not depend on the order in which the repository lists the two
    // invoices.
    const auto proforma = std::find_if(invoices.begin(), invoices.end(), [](const Invoice& i) { return i.id != u"old"; });
    ASSERT_NE(proforma, invoices.end());
    // A draft goes with the missing journal entry checked below: a pro-forma posts nothing to the
    // ledger.
    EXPECT_EQ(proforma->status, InvoiceStatus::draft);
    EXPECT_EQ(proforma->intro, "PRO-FATURË / OFERTË");
    EXPECT_TRUE(stored(journalRepositoryProvider, QStringLiteral("alfa")).isEmpty());

    // The real invoice follows 007 with 008, so the pro-forma made in between took no number from
    // this series.
    EXPECT_EQ(run("create_invoice", Row {{"customer_name", "Gama"}, {"lines", Row::array({line(20, 1, false)})}})["number"],
              "F-2026-008");
}

TEST_F(AssistantToolsTest, ToolErrorsAreAnswersForTheModel)
{
    struct Case { const char* name; const char* tool; Row input; const char* error; };
    // Wrong input comes back as a row with an error and is not thrown. Several cases lack more
    // than one thing, which pins the order of the checks: the client first, then the customer's
    // name, then the lines. Types are strict: the price "12" sent as text is refused although it
    // reads as a number.
    const Case cases[] = {
        {"unknown tool", "delete_everything", Row::object(), "unknown tool delete_everything"},
        {"unknown client", "create_invoice", Row {{"client_id", "nobody"}}, "client not found; call find_client first"},
        {"archived client", "create_invoice", Row {{"client_id", "old"}}, "client not found; call find_client first"},
        {"no customer", "create_invoice", Row {{"customer_name", "  "}}, "customer_name is required"},
        {"no lines", "create_invoice", Row {{"customer_name", "Gama"}}, "at least one line is required"},
        {"lines of the wrong type", "create_invoice", Row {{"customer_name", "Gama"}, {"lines", "two chairs"}}, "\"lines\" must be a list"},
        {"a name that is a number", "create_invoice", Row {{"customer_name", 5}}, "\"customer_name\" must be a text"},
        {"a price that is text", "create_invoice",
         Row {{"customer_name", "Gama"}, {"lines", Row::array({Row {{"unit_price", "12"}}})}}, "\"unit_price\" must be a number"},
        {"unknown invoice", "whatsapp_invoice", Row {{"invoice_id", "nothing"}, {"phone", "044 123 456"}},
         "invoice not found; create it first"},
        {"unknown invoice to mail", "send_invoice_email", Row {{"invoice_id", "nothing"}, {"to", "a@b.com"}},
         "invoice not found; create it first"},
        {"declaration for nobody", "prepare_declaration", Row {{"client_id", "nobody"}, {"type", "TV"}},
         "client not found; call find_client first"},
        {"books for nobody", "produce_atk_book", Row {{"client_id", "nobody"}}, "client not found; call find_client first"},
        {"books of month 0", "produce_atk_book", Row {{"month", 0}}, "\"year\" and \"month\" must name a month from 2000 to 2100"},
        {"books of a month that is text", "produce_atk_book", Row {{"month", "May"}}, "\"month\" must be a number"},
        {"declaration code in lower case", "prepare_declaration", Row {{"type", "tv"}}, "unknown declaration type"},
        {"declaration of month 13", "prepare_declaration", Row {{"type", "TV"}, {"month", 13}},
         "\"year\" and \"month\" must name a month from 2000 to 2100"},
        {"page named with capitals", "open_page", Row {{"page", "Board"}}, "unknown page"},
        {"no page", "open_page", Row::object(), "unknown page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole row is compared, so an error comes without any other key beside it.
        EXPECT_EQ(run(c.tool, c.input), (Row {{"error", c.error}}));
    }
    // None of these inputs gets as far as a question or a change of page.
    EXPECT_TRUE(host->asked.isEmpty());
    EXPECT_TRUE(host->visited.isEmpty());
}

TEST_F(AssistantToolsTest, OpenPageNavigatesOnlyWhileTheDialogIsOpen)
{
    EXPECT_EQ(run("open_page", Row {{"page", "clients"}}), (Row {{"opened", "clients"}}));
    EXPECT_EQ(run("open_page", Row {{"page", "board"}}), (Row {{"opened", "board"}}));
    // The names the model uses are not those of the routes: "clients" opens companies and "board"
    // opens home.
    EXPECT_EQ(host->visited, (QList<AppRoute> {AppRoute::companies, AppRoute::home}));
    host->open = false;
    // The answer is the same as with an open dialog; only the navigation is left out, so the count
    // of visited pages stays at 2.
    EXPECT_EQ(run("open_page", Row {{"page", "vat"}}), (Row {{"opened", "vat"}}));
    EXPECT_EQ(host->visited.size(), 2);
    EXPECT_TRUE(host->asked.isEmpty());
}

TEST_F(AssistantToolsTest, WhatsAppChecksThePhoneAsksThenKeepsItAndOpensTheChat)
{
    const Partner customer = customerOf(QStringLiteral("alfa"), QStringLiteral("p1"), QStringLiteral("Blerja"));
    store(customer);
    invoiceTo(customer);
    // Reads the repository again on each call, since the point is to see whether the phone has
    // changed between two steps.
    const auto storedPhone = [this]() { return stored(partnersRepositoryProvider, QStringLiteral("alfa")).first().phone; };

    // Checked before it is kept: a bad number must not replace the stored one.
    EXPECT_EQ(run("whatsapp_invoice", Row {{"invoice_id", "inv-1"}, {"phone", "12 345"}}),
              (Row {{"error", "no phone number for Blerja; ask the user for one"}}));
    // "12 345" was refused before the question, so neither the stored phone nor the list of
    // questions has changed.
    EXPECT_EQ(storedPhone(), "049 555 666");
    EXPECT_TRUE(host->asked.isEmpty());

    // The phone is valid this time, so the tool gets as far as the question. Closing the dialog
    // there must leave the stored phone alone and open no link: both happen only after a yes.
    host->answer = ConfirmAnswer::closed;
    EXPECT_EQ(run("whatsapp_invoice", Row {{"invoice_id", "inv-1"}, {"phone", "044 123 456"}}), (Row {{"error", "closed"}}));
    EXPECT_EQ(storedPhone(), "049 555 666");
    EXPECT_TRUE(launcher->opened.isEmpty());

    host->answer = ConfirmAnswer::yes;
    // The spaces are trimmed and the leading 0 becomes the country code: 044 123 456 gives
    // +38344123456.
    const Row answer = run("whatsapp_invoice", Row {{"invoice_id", "inv-1"}, {"phone", " 044 123 456 "}});
    EXPECT_EQ(answer["opened_whatsapp_to"], "+38344123456");
    const ToolAction& asked = host->asked.last();
    EXPECT_EQ(asked.kind, ToolActionKind::whatsappInvoice);
    EXPECT_EQ(asked.phone, "+38344123456");
    // The question shows two forms: phone is the normalised number to be written to, storedContact
    // is the text as typed, trimmed, that will be kept with the customer.
    EXPECT_EQ(asked.storedContact, std::optional<QString>(QStringLiteral("044 123 456")));
    EXPECT_EQ(asked.number, "F-2026-004");
    EXPECT_EQ(storedPhone(), "044 123 456");
    ASSERT_EQ(launcher->opened.size(), 1);
    const QUrl link = launcher->opened.last();
    // The link carries the digits without the plus sign.
    EXPECT_EQ(link.path(), "/38344123456");
    // 118 is the invoice's 100 with 18 % VAT, and both dates are written day first.
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
              QStringLiteral("Alfa: fatura F-2026-004 e datës 02.03.2026, %1, afati 01.04.2026.").arg(formatMoney(118)));

    // This leads to the same number as before but is written differently, so the customer's stored
    // text is replaced by the new spelling.
    EXPECT_EQ(run("whatsapp_invoice", Row {{"invoice_id", "inv-1"}, {"phone", "0038344123456"}})["opened_whatsapp_to"],
              "+38344123456");
    EXPECT_EQ(storedPhone(), "0038344123456");
    EXPECT_EQ(run("whatsapp_invoice", Row {{"invoice_id", "inv-1"}})["opened_whatsapp_to"], "+38344123456")
        << "without a phone the customer's stored one is used";
    // No phone was given, so there is nothing new to keep and the question does not announce any
    // change.
    EXPECT_FALSE(host->asked.last().storedContact.has_value());
}

TEST_F(AssistantToolsTest, SendInvoiceEmailChecksTheAddressAsksThenKeepsItAndSendsThePdf)
{
    const Partner customer = customerOf(QStringLiteral("alfa"), QStringLiteral("p1"), QStringLiteral("Blerja"));
    store(customer);
    invoiceTo(customer);
    const auto storedEmail = [this]() { return stored(partnersRepositoryProvider, QStringLiteral("alfa")).first().email; };

    // A bad address is refused before anything is kept, and nobody is asked.
    EXPECT_EQ(run("send_invoice_email", Row {{"invoice_id", "inv-1"}, {"to", "ana@example"}}),
              (Row {{"error", "no email address for Blerja; ask the user for one"}}));
    EXPECT_EQ(storedEmail(), "blerja@example.com");
    EXPECT_TRUE(host->asked.isEmpty());

    // The address is valid from here on, so both calls reach the question. Closed and declined
    // give different errors but the same outcome: the old address stays and no mail is sent.
    host->answer = ConfirmAnswer::closed;
    EXPECT_EQ(run("send_invoice_email", Row {{"invoice_id", "inv-1"}, {"to", "ana@example.com"}}), (Row {{"error", "closed"}}));
    host->answer = ConfirmAnswer::no;
    EXPECT_EQ(run("send_invoice_email", Row {{"invoice_id", "inv-1"}, {"to", "ana@example.com"}}),
              (Row {{"error", "the user declined"}}));
    EXPECT_EQ(storedEmail(), "blerja@example.com");
    EXPECT_TRUE(mail->sent.isEmpty());

    host->answer = ConfirmAnswer::yes;
    EXPECT_EQ(run("send_invoice_email", Row {{"invoice_id", "inv-1"}, {"to", " ana@example.com "}}),
              (Row {{"sent_to", "ana@example.com"}, {"number", "F-2026-004"}}));
    const ToolAction& asked = host->asked.last();
    EXPECT_EQ(asked.kind, ToolActionKind::sendInvoiceEmail);
    EXPECT_EQ(asked.recipient, "ana@example.com");
    // The address comes back trimmed, and the question says that it will be stored with the
    // customer.
    EXPECT_EQ(asked.storedContact, std::optional<QString>(QStringLiteral("ana@example.com")));
    EXPECT_EQ(storedEmail(), "ana@example.com");
    // One mail after four calls: the refused, the closed and the declined one sent nothing.
    ASSERT_EQ(mail->sent.size(), 1);
    const MailLog::Sent& sent = mail->sent.first();
    EXPECT_EQ(sent.fileName, "Fatura-F-2026-004.pdf");
    EXPECT_EQ(sent.invoiceId, "inv-1");
    EXPECT_EQ(sent.to, "ana@example.com");
    // The subject and the text are in English because the host returns the "en" texts.
    EXPECT_EQ(sent.subject, "Invoice F-2026-004 from Alfa");
    // Splitting keeps empty parts, so the blank lines of the letter are compared as well.
    EXPECT_EQ(sent.message.split(u'\n'),
              (QStringList {"Hello,", "", QStringLiteral("Please find attached invoice F-2026-004 of 02.03.2026 for %1, due on 01.04.2026.").arg(formatMoney(118)),
                            "", "", "", "Thank you,", "Alfa"}))
        << "no payment line without an IBAN";
    // Only the start of the file is checked, which is enough to tell that a PDF and not empty data
    // was attached.
    EXPECT_TRUE(sent.pdf.startsWith("%PDF"));

    // Without "to" the stored address is used and nothing is stored again.
    EXPECT_EQ(run("send_invoice_email", Row {{"invoice_id", "inv-1"}})["sent_to"], "ana@example.com");
    EXPECT_FALSE(host->asked.last().storedContact.has_value());
}

TEST_F(AssistantToolsTest, PrepareDeclarationAsksNamingTheSubmittedOneItReplacesThenStoresIt)
{
    Declaration submitted;
    submitted.companyId = QStringLiteral("alfa");
    submitted.type = DeclarationType::tv;
    submitted.period = QStringLiteral("2026-02");
    // The id follows from company, type and period. A new declaration for the same three gets the
    // same id and takes the place of this one.
    submitted.id = Declaration::idFor(submitted.companyId, submitted.type, submitted.period);
    submitted.status = DeclarationStatus::submitted;
    // A total unlike the 90 worked out below, so that the old declaration cannot pass for the new
    // one.
    submitted.total = 5;
    await(container.read(declarationsRepositoryProvider)->upsert(submitted));

    // Stored, then asked for at once: the tool waits for the client's rows instead of reading
    // lists that may still be loading.
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = QStringLiteral("alfa");
    sale.number = QStringLiteral("F-2026-001");
    sale.date = QDateTime(QDate(2026, 2, 10), QTime(0, 0));
    sale.status = InvoiceStatus::issued;
    InvoiceLine line;
    line.quantity = 2;
    // Two at 250 make 500 net; with the default rate of 18 % the VAT due is 90.
    line.unitPrice = 250;
    sale.lines = {line};
    await(container.read(invoicesRepositoryProvider)->upsert(sale));

    const Row input {{"client_id", "alfa"}, {"type", "TV"}, {"year", 2026}, {"month", 2}};
    host->answer = ConfirmAnswer::no;
    EXPECT_EQ(run("prepare_declaration", input), (Row {{"error", "the user declined"}}));
    // Declined, so the submitted declaration is untouched even though the new figures were already
    // worked out for the question.
    EXPECT_EQ(stored(declarationsRepositoryProvider, QStringLiteral("alfa")).first().status, DeclarationStatus::submitted);
    const ToolAction& asked = host->asked.last();
    EXPECT_EQ(asked.kind, ToolActionKind::prepareDeclaration);
    EXPECT_EQ(asked.declarationType, DeclarationType::tv);
    EXPECT_EQ(asked.period, "2026-02");
    EXPECT_NEAR(asked.total, 90.00, 0.005);
    // The user has to see that a submitted declaration would be overwritten before saying yes.
    ASSERT_TRUE(asked.replaces);
    EXPECT_EQ(asked.replaces->id, submitted.id);

    host->answer = ConfirmAnswer::yes;
    const Row answer = run("prepare_declaration", input);
    EXPECT_EQ(answer["client"], "Alfa");
    EXPECT_EQ(answer["type"], "TV");
    EXPECT_EQ(answer["period"], "2026-02");
    EXPECT_EQ(answer["boxes"]["Shitjet 18 %"], formatMoney(500).toStdString());
    EXPECT_EQ(answer["total_due"], formatMoney(90).toStdString());
    const QList<Declaration> declarations = stored(declarationsRepositoryProvider, QStringLiteral("alfa"));
    // Still one declaration, now a draft: it was replaced under its id and not added beside the
    // old one.
    ASSERT_EQ(declarations.size(), 1);
    EXPECT_EQ(declarations.first().status, DeclarationStatus::draft);
    EXPECT_NEAR(declarations.first().total, 90.00, 0.005);
    // Here the clock's time of day is kept, unlike the date of an invoice, which is cut to the
    // day.
    EXPECT_EQ(declarations.first().createdAt, QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::LocalTime));

    // The zero preset belongs to the wage and rent withholding forms; it never zeroes a VAT return.
    Company alfa = container.read(firmCompaniesProvider).first();
    // The test edits whichever company comes first, so it makes sure that this is alfa.
    ASSERT_EQ(alfa.id, "alfa");
    alfa.declarationDefaults.zero = true;
    await(container.read(companiesRepositoryProvider)->upsert(alfa));
    // Waits until the firm-wide list has the changed company; otherwise the next calls could still
    // run with the old preset and prove nothing.
    ASSERT_TRUE(runEventsUntil([this]() { return container.read(firmCompaniesProvider).first().declarationDefaults.zero; }));
    EXPECT_EQ(run("prepare_declaration", input)["total_due"], formatMoney(90).toStdString());
    // The same preset does apply to WM: a single box with a zero amount takes the place of the
    // worked-out ones.
    const Row wages = run("prepare_declaration", Row {{"client_id", "alfa"}, {"type", "WM"}, {"year", 2026}, {"month", 2}});
    EXPECT_EQ(wages["boxes"], (Row {{"Deklaratë me zero", formatMoney(0).toStdString()}}));
}

TEST_F(AssistantToolsTest, ProduceAtkBookAsksThenStoresTheSalesBookBeforeThePurchaseBook)
{
    // One sale in February and no purchase, so the two books differ: the sales book gets a row and
    // the purchase book stays empty.
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = QStringLiteral("alfa");
    sale.number = QStringLiteral("F-2026-001");
    sale.date = QDateTime(QDate(2026, 2, 10), QTime(0, 0));
    sale.status = InvoiceStatus::issued;
    InvoiceLine line;
    line.quantity = 2;
    line.unitPrice = 250;
    sale.lines = {line};
    await(container.read(invoicesRepositoryProvider)->upsert(sale));

    // Declined or closed: the books were only worked out, nothing is stored.
    const Row february {{"client_id", "alfa"}, {"year", 2026}, {"month", 2}};
    host->answer = ConfirmAnswer::closed;
    EXPECT_EQ(run("produce_atk_book", february), (Row {{"error", "closed"}}));
    host->answer = ConfirmAnswer::no;
    EXPECT_EQ(run("produce_atk_book", february), (Row {{"error", "the user declined"}}));
    EXPECT_TRUE(stored(booksRepositoryProvider, QStringLiteral("alfa")).isEmpty());
    // Each of the two refused calls asked once; the question covers both books together.
    ASSERT_EQ(host->asked.size(), 2);
    EXPECT_EQ(host->asked.last().kind, ToolActionKind::produceBooks);
    EXPECT_EQ(host->asked.last().client, "Alfa");
    // No kind was given, which means both books, sales first.
    EXPECT_EQ(host->asked.last().bookKinds, (QList<BookKind> {BookKind::sales, BookKind::purchases}));
    EXPECT_EQ(host->asked.last().period, "2026-02");

    host->answer = ConfirmAnswer::yes;
    // Leaving out the kind and asking for "both" must give the same answer.
    for (const Row& input : {february, Row {{"client_id", "alfa"}, {"kind", "both"}, {"year", 2026}, {"month", 2}}}) {
        SCOPED_TRACE(input.dump());
        const Row answer = run("produce_atk_book", input);
        // The total of a book is its VAT: 2 x 250 = 500 net, of which 18 % is 90. A book without
        // rows is still produced, with a total of zero.
        EXPECT_EQ(answer, (Row {{"client", "Alfa"},
                                {"books", Row::array({Row {{"kind", "sales"}, {"period", "2026-02"}, {"rows", 1}, {"total", formatMoney(90).toStdString()}},
                                                      Row {{"kind", "purchases"}, {"period", "2026-02"}, {"rows", 0}, {"total", formatMoney(0).toStdString()}}})}}));
    }
    // Two rounds of two books leave two rows, so a book for the same period and kind takes the
    // place of the earlier one.
    EXPECT_EQ(stored(booksRepositoryProvider, QStringLiteral("alfa")).size(), 2) << "produced again, replaced";

    // One kind, a quarter that holds the month, the clock's year by default.
    const Row quarter = run("produce_atk_book", Row {{"client_id", "beta"}, {"kind", "purchases"}, {"month", 5}, {"quarterly", true}});
    // May lies in the second quarter, April to June, hence the period 2026-T2. The year was left
    // out and comes from the fixed clock.
    EXPECT_EQ(quarter["books"], Row::array({Row {{"kind", "purchases"}, {"period", "2026-T2"}, {"rows", 0}, {"total", formatMoney(0).toStdString()}}}));
    const QList<AtkBook> beta = stored(booksRepositoryProvider, QStringLiteral("beta"));
    // Only the kind that was asked for is stored, so no sales book turns up beside it.
    ASSERT_EQ(beta.size(), 1);
    EXPECT_FALSE(beta.first().vat) << "Beta is outside VAT: the simple layout";
}
