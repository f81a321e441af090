/*
 * Carries out the calls a language model makes on the office's data: run looks the call's name up
 * in a table, hands its JSON input to the matching coroutine and wraps the answer as a result
 * part. The coroutines share one Impl with the provider reference and the host. Those that make,
 * store or send something work in one order: resolve the client or invoice, check the input,
 * prepare the result, ask the host, and store or send that result only after a yes. Refusals, bad
 * input and thrown errors all end as an answer with an "error" key. Ids link the tools:
 * find_client yields the client_id, create_invoice the invoice_id that the two sending tools take.
 */
#include "features/assistant/presentation/assistant_tools.h"

#include "features/assistant/domain/assistant_rules.h"

#include "core/config/app_config.h"
#include "core/config/clock.h"
#include "core/platform/url_launcher.h"
#include "core/state/loaded_value.h"
#include "core/utils/formats.h"
#include "features/books/data/book_service.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/declarations/domain/declaration_builder.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_mail.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"

#include <cmath>
#include <functional>

namespace merivane {

namespace {

// The key "error" is the contract with run, which marks a result as failed by that key alone, so a
// successful answer must not contain it.
Row errorAnswer(const QString& text)
{
    return Row {{"error", text.toStdString()}};
}

// These texts go back to the model as the answer, so they name the step that would put things
// right.
const QString clientNotFound = QStringLiteral("client not found; call find_client first");
const QString invoiceNotFound = QStringLiteral("invoice not found; create it first");

// The model's input, read leniently about what is missing and strictly about types: a value of the
// wrong JSON type fails the tool with a text that names the key.
class ToolInput {
public:
    // Anything but a JSON object, null included, is replaced by an empty object, so every key then
    // reads as missing and each tool falls back to its defaults or its own "required" answers. It
    // also keeps the key lookup in value valid.
    explicit ToolInput(Row input)
        : input_(input.is_object() ? std::move(input) : Row::object())
    {
    }

    // Missing reads as the empty text.
    QString text(const char* key) const
    {
        // An explicit null counts as missing here, since value gives null for both; the same holds
        // for number and list.
        const Row& v = value(key);
        if (v.is_null())
            return {};
        if (!v.is_string())
            wrongType(key, "a text");
        return QString::fromStdString(v.get<std::string>());
    }
    // Integers and fractions both pass, but a number written as text, such as "12", fails the tool
    // instead of being parsed.
    double number(const char* key, double fallback) const
    {
        const Row& v = value(key);
        if (v.is_null())
            return fallback;
        if (!v.is_number())
            wrongType(key, "a number");
        return v.get<double>();
    }
    // The whole part of a number.
    int whole(const char* key, int fallback) const
    {
        // Cuts toward zero: 2025.9 gives 2025 and -3.7 gives -3. The limit of a million is checked
        // before the cast, because converting a double that does not fit an int is undefined in
        // C++; callers still check their own narrower range.
        const double n = number(key, fallback);
        if (!std::isfinite(n) || std::abs(n) > 1e6)
            fail(QStringLiteral("\"%1\" is out of range").arg(QLatin1String(key)));
        return static_cast<int>(std::trunc(n));
    }
    // True only for the boolean true.
    bool flag(const char* key) const
    {
        // Unlike the other readers this one does not complain about types: the text "true" or the
        // number 1 simply reads as false.
        const Row& v = value(key);
        return v.is_boolean() && v.get<bool>();
    }
    // Missing reads as an empty list.
    Row list(const char* key) const
    {
        // The list is returned as a copy, so it does not depend on the lifetime of this object.
        // Its elements are not checked here; lineOf does that for invoice lines.
        const Row& v = value(key);
        if (v.is_null())
            return Row::array();
        if (!v.is_array())
            wrongType(key, "a list");
        return v;
    }

private:
    // The reference points into input_ or to one shared static null, so it is valid only as long
    // as this object lives. The static is needed because a reference to a local null would dangle.
    const Row& value(const char* key) const
    {
        static const Row null;
        const auto it = input_.find(key);
        return it == input_.end() ? null : *it;
    }
    // The readers rely on this never returning: they go straight on to the typed get without an
    // else branch. The error thrown here travels up through the tool and is turned into an answer
    // by run.
    [[noreturn]] static void wrongType(const char* key, const char* expected)
    {
        fail(QStringLiteral("\"%1\" must be %2").arg(QLatin1String(key), QLatin1String(expected)));
    }

    Row input_;
};

// A line of the model's "lines" list as an invoice line of a company with or without VAT.
InvoiceLine lineOf(const Row& json, bool vatRegistered)
{
    // Without this check ToolInput would take a bare text or number as an empty object and yield a
    // line with no description, quantity 1 and price 0.
    if (!json.is_object())
        fail(QStringLiteral("each line must be a map"));
    const ToolInput line(json);
    const QString rateName = line.text("vat_rate");
    // The registration only sets the default. The name "standard", a missing name and an unknown
    // one match no branch below and keep it, so "standard" gives the standard rate for a
    // registered company and exempt for one that is not.
    VatRate rate = vatRegistered ? VatRate::standard : VatRate::exempt;
    if (rateName == u"reduced")
        rate = VatRate::reduced;
    else if (rateName == u"zero")
        rate = VatRate::zero;
    else if (rateName == u"exempt")
        rate = VatRate::exempt;
    // A price including VAT is divided by one plus the rate: at a rate of 0.25, a price of 10
    // becomes 8 net. Zero-rated and exempt lines skip the division, as their gross and net are the
    // same.
    double unitPrice = line.number("unit_price", 0);
    // Not rounded: the line's net is rounded once, from the exact net price.
    if (line.flag("price_includes_vat") && (rate == VatRate::standard || rate == VatRate::reduced))
        unitPrice = unitPrice / (1 + rateOf(rate));
    InvoiceLine result;
    result.id = newId();
    result.description = line.text("description").trimmed();
    // A missing quantity counts as one piece, so the model may give only a description and a
    // price.
    result.quantity = line.number("quantity", 1);
    result.unitPrice = unitPrice;
    result.vatRate = rate;
    // Every line made here goes to the same account; the input has no key to choose another.
    result.account = QStringLiteral("7100");
    return result;
}

// Meant for answers other than yes. A closed dialog and a refusal are told apart, so the model can
// see whether the user actually decided; both count as errors for run.
Row answerOfDecline(ConfirmAnswer answer)
{
    return errorAnswer(answer == ConfirmAnswer::closed ? QStringLiteral("closed") : QStringLiteral("the user declined"));
}

// The subject and the eight lines of the mail that carries an invoice, in the interface language.
std::pair<QString, QString> invoiceMailTexts(const AppL10n& l10n, const Invoice& invoice, const Company& company)
{
    // The multi-argument form of arg fills all places in one pass, so a "%2" inside an invoice
    // number or a company name stays plain text instead of being taken for a place.
    const QString subject = l10n.translate("AssistantTools", "Invoice %1 from %2").arg(invoice.number, company.name);
    const QString sentence = l10n.translate("AssistantTools", "Please find attached invoice %1 of %2 for %3, due on %4.")
                                 .arg(invoice.number, formatDate(invoice.date), formatMoney(invoice.gross()),
                                      formatDate(invoice.dueOn()));
    // Without an IBAN the sentence is empty but its line stays, so the body always has eight lines
    // and merely shows a wider gap before the thanks.
    const QString payment = company.iban.isEmpty()
        ? QString()
        : l10n.translate("AssistantTools", "Payment to %1, IBAN %2.").arg(company.bankName, company.iban);
    const QStringList body {l10n.translate("AssistantTools", "Hello,"), QString(), sentence, QString(), payment,
                            QString(), l10n.translate("AssistantTools", "Thank you,"), company.name};
    return {subject, body.join(u'\n')};
}

// Maps the page names the model may use to routes. Some differ from the route's own name: "board"
// leads to home and "clients" to companies, while "client" is the single client's page.
const QList<std::pair<const char*, AppRoute>>& pages()
{
    static const QList<std::pair<const char*, AppRoute>> table {
        {"board", AppRoute::home},         {"client", AppRoute::client},   {"declarations", AppRoute::declarations},
        {"books", AppRoute::books},        {"sales", AppRoute::sales},     {"purchases", AppRoute::purchases},
        {"bank", AppRoute::bank},          {"payroll", AppRoute::payroll}, {"rent", AppRoute::rent},
        {"assets", AppRoute::assets},      {"vat", AppRoute::vat},         {"reports", AppRoute::reports},
        {"deadlines", AppRoute::deadlines}, {"clients", AppRoute::companies}, {"settings", AppRoute::settings},
    };
    return table;
}

} // namespace

// Kept behind a shared pointer because the tools outlast a single call on the stack: each static
// coroutine takes its own copy of the pointer as self, which keeps the reference and the host
// alive across every suspension.
struct AssistantTools::Impl {
    Ref ref;
    std::shared_ptr<ToolHost> host;

    // All default dates come from the clock provider and not from the system directly, so whoever
    // replaces that provider sets the day for every tool.
    QDate today() { return ref.read(clockProvider)->today(); }

    // Turns a client_id into a company in three ways: the word "office", a given id, or, when the
    // id is empty, the company selected in the interface and after that the office's own.
    static QCoro::Task<std::optional<Company>> clientOf(std::shared_ptr<Impl> self, QString id)
    {
        // The office's own company as the user has said it, made under the firm's name when the
        // office has none; the firm's only company is never taken without the user's word.
        if (id == u"office") {
            auto ensuring = ensureOfficeCompany(self->ref);
            co_return co_await std::move(ensuring);
        }
        // A given id that the firm does not have ends in nothing instead of falling through to the
        // selected company; otherwise a mistyped id would make a document for the wrong client.
        if (!id.isEmpty()) {
            const QList<Company> companies = self->ref.read(firmCompaniesProvider);
            for (const Company& company : companies) {
                if (company.id == id)
                    co_return company;
            }
            co_return std::nullopt;
        }
        if (std::optional<Company> selected = self->ref.read(selectedCompanyProvider))
            co_return selected;
        auto ensuring = ensureOfficeCompany(self->ref);
        co_return co_await std::move(ensuring);
    }

    // Takes the first value of the watched list and stops there, so the caller works with one
    // snapshot; partners added later are not seen.
    static QCoro::Task<QList<Partner>> partnersOf(std::shared_ptr<Impl> self, QString companyId)
    {
        auto reading = firstValueOf(self->ref.read(partnersRepositoryProvider)->watch(companyId));
        co_return co_await reading;
    }

    // What the two sending tools need to know about an invoice. The customer may be absent, when
    // no partner of the company has the invoice's partnerId, so it must be tested before it is
    // used.
    struct InvoiceAndParties {
        Invoice invoice;
        Company company;
        std::optional<Partner> customer;
        QString customerName() const
        {
            return customer ? customer->name : QStringLiteral("the customer");
        }
        // The confirmation of an action on this invoice: what it is, for whom and how much.
        ToolAction actionOf(ToolActionKind kind) const
        {
            // Fills only what every action on an invoice shares; the caller adds the phone or
            // recipient and, where it applies, storedContact.
            ToolAction action;
            action.kind = kind;
            action.client = company.name;
            action.customer = customerName();
            action.number = invoice.number;
            action.gross = invoice.gross();
            return action;
        }
    };

    // The invoice among the office-wide list once it has loaded, with its company and its customer.
    static QCoro::Task<std::optional<InvoiceAndParties>> invoiceOf(std::shared_ptr<Impl> self, QString invoiceId)
    {
        auto loading = loadedValueOf(self->ref.container(), firmInvoicesProvider);
        const QList<Invoice> invoices = co_await std::move(loading);
        std::optional<Invoice> invoice;
        for (const Invoice& candidate : invoices) {
            if (candidate.id == invoiceId) {
                invoice = candidate;
                break;
            }
        }
        // Callers get the same empty result for an unknown invoice and for one whose company is
        // not in the firm's list, and answer both with invoiceNotFound. A missing customer is no
        // failure and is passed on as empty.
        if (!invoice)
            co_return std::nullopt;
        std::optional<Company> company;
        const QList<Company> companies = self->ref.read(firmCompaniesProvider);
        for (const Company& candidate : companies) {
            if (candidate.id == invoice->companyId) {
                company = candidate;
                break;
            }
        }
        if (!company)
            co_return std::nullopt;
        auto reading = partnersOf(self, company->id);
        const QList<Partner> partners = co_await reading;
        std::optional<Partner> customer;
        for (const Partner& partner : partners) {
            if (partner.id == invoice->partnerId) {
                customer = partner;
                break;
            }
        }
        co_return InvoiceAndParties {*invoice, *company, customer};
    }

    // Every question to the user goes through here. A host that is no longer open gives closed at
    // once, without being asked, so callers need no check of their own before they store or send.
    static QCoro::Task<ConfirmAnswer> confirm(std::shared_ptr<Impl> self, ToolAction action)
    {
        if (!self->host->isOpen())
            co_return ConfirmAnswer::closed;
        auto asking = self->host->confirm(std::move(action));
        co_return co_await asking;
    }

    // Asks for the action like confirm; once the user says yes, first keeps the contact given with
    // the action (action.storedContact) on the customer through `change`.
    static QCoro::Task<ConfirmAnswer> confirmKeepingContact(std::shared_ptr<Impl> self, ToolAction action,
                                                            std::optional<Partner> customer, PartnerChange change)
    {
        // The action is copied, not moved, because storedContact is still read after the answer.
        auto asking = confirm(self, action);
        const ConfirmAnswer answer = co_await asking;
        if (answer == ConfirmAnswer::yes && action.storedContact) {
            // Relies on the callers setting storedContact only when there is a customer, as
            // customer is dereferenced unchecked. The contact is stored before control returns to
            // the caller, so it is kept even when the sending that follows fails.
            auto storing = self->ref.read(partnersRepositoryProvider)->upsert(customer->copyWith(change));
            co_await storing;
        }
        co_return answer;
    }

    // Only reads, so it asks no confirmation. It gives at most the first eight companies whose
    // name or nui contains the query; an empty query matches every company, so with 20 clients it
    // returns the first eight.
    static QCoro::Task<Row> findClient(std::shared_ptr<Impl> self, ToolInput input)
    {
        const QString query = input.text("query").trimmed().toLower();
        Row matches = Row::array();
        const QList<Company> companies = self->ref.read(firmCompaniesProvider);
        for (const Company& company : companies) {
            if (matches.size() >= 8)
                break;
            if (!query.isEmpty() && !company.name.contains(query, Qt::CaseInsensitive) && !company.nui.contains(query))
                continue;
            matches.push_back(Row {{"id", company.id.toStdString()},
                                   {"name", company.name.toStdString()},
                                   {"legal_form", company.legalForm.toStdString()},
                                   {"nui", company.nui.toStdString()},
                                   {"vat_registered", company.isVatRegistered}});
        }
        Row answer {{"matches", matches}};
        // No match is a normal answer with a note, not an error: the "matches" list is present and
        // empty.
        if (matches.empty())
            answer["note"] = "no client matches; list all with an empty query";
        co_return answer;
    }

    // Builds the whole invoice, its number and its journal entry in memory first, so the user
    // confirms the exact figures that are stored afterwards.
    static QCoro::Task<Row> createInvoice(std::shared_ptr<Impl> self, ToolInput input)
    {
        auto resolving = clientOf(self, input.text("client_id").trimmed());
        const std::optional<Company> client = co_await resolving;
        if (!client)
            co_return errorAnswer(clientNotFound);
        const QString customerName = input.text("customer_name").trimmed();
        if (customerName.isEmpty())
            co_return errorAnswer(QStringLiteral("customer_name is required"));
        const bool proforma = input.flag("proforma");
        QList<InvoiceLine> lines;
        // The temporary list lives until the loop ends. One malformed line throws out of lineOf
        // and ends the tool, so an invoice is never made from only the good lines.
        for (const Row& line : input.list("lines"))
            lines.append(lineOf(line, client->isVatRegistered));
        if (lines.isEmpty())
            co_return errorAnswer(QStringLiteral("at least one line is required"));
        const QString note = input.text("note").trimmed();

        auto readingPartners = partnersOf(self, client->id);
        const QList<Partner> partners = co_await readingPartners;
        // An existing partner is reused with its own payment term. Otherwise a new one is prepared
        // in memory, and is stored only after the yes, so a refused invoice leaves no stray
        // customer behind.
        std::optional<Partner> customer = customerNamed(partners, customerName);
        const bool isNewCustomer = !customer;
        if (isNewCustomer) {
            Partner made;
            made.id = newId();
            made.companyId = client->id;
            made.name = customerName;
            made.kind = PartnerKind::customer;
            made.country = QStringLiteral("Kosovë");
            // The term for customers made here. An invoice of 31 January 2025 then falls due on 2
            // March 2025, as February has 28 days that year.
            made.paymentTermDays = 30;
            customer = made;
        }

        auto readingInvoices = firstValueOf(self->ref.read(invoicesRepositoryProvider)->watch(client->id));
        QList<Invoice> sales = co_await readingInvoices;
        // Purchases carry the suppliers' numbers, so they must not take part in finding the next
        // number. Proformas are stored as sales and stay in the list; their prefix tells them
        // apart.
        sales.removeIf([](const Invoice& invoice) { return invoice.kind != InvoiceKind::sale; });
        const QDate today = self->today();
        const QString year = QString::number(today.year());
        // In 2025 a proforma gets the prefix "PF-2025-", and an invoice of a client without a
        // prefix of its own "F-2025-". The client's prefix is put before the year as it stands, so
        // it must bring its own separator.
        const QString prefix = proforma ? QStringLiteral("PF-") + year + u'-'
                                        : (client->invoicePrefix.isEmpty() ? QStringLiteral("F-") : client->invoicePrefix) + year + u'-';

        Invoice invoice;
        invoice.id = newId();
        invoice.companyId = client->id;
        invoice.kind = InvoiceKind::sale;
        invoice.number = nextInvoiceNumber(prefix, sales);
        invoice.partnerId = customer->id;
        invoice.partnerName = customer->name;
        invoice.date = localMidnight(today);
        // A day, like the invoice date: the payment term counts whole days.
        invoice.dueDate = localMidnight(today.addDays(customer->paymentTermDays));
        invoice.status = proforma ? InvoiceStatus::draft : InvoiceStatus::issued;
        invoice.lines = lines;
        invoice.note = note;
        invoice.intro = proforma ? QStringLiteral("PRO-FATURË / OFERTË") : QString();

        // The client's own accounts, as an invoice saved in the editor posts.
        auto readingMapping = storedMappingOf(self->ref.read(accountMappingRepositoryProvider), client->id);
        const AccountMapping mapping = co_await readingMapping;
        // Worked out before the question, so that an error in the posting ends the tool while
        // neither the customer nor the invoice has been stored. It can be empty, in which case
        // nothing is posted.
        const std::optional<JournalEntry> entry = Posting::forInvoice(invoice, mapping);

        ToolAction action;
        action.kind = ToolActionKind::createInvoice;
        action.client = client->name;
        action.customer = customer->name;
        action.isNewCustomer = isNewCustomer;
        action.isProforma = proforma;
        action.number = invoice.number;
        action.gross = invoice.gross();
        action.lines = invoice.lines;
        auto asking = confirm(self, action);
        const ConfirmAnswer answer = co_await asking;
        if (answer != ConfirmAnswer::yes)
            co_return answerOfDecline(answer);

        // The customer goes first because the invoice refers to it by id, and the journal entry
        // last because it stems from the invoice. If a step fails, what is already stored never
        // points to a record that was not written.
        if (isNewCustomer) {
            auto storingCustomer = self->ref.read(partnersRepositoryProvider)->upsert(*customer);
            co_await storingCustomer;
        }
        auto storingInvoice = self->ref.read(invoicesRepositoryProvider)->upsert(invoice);
        co_await storingInvoice;
        if (entry) {
            auto posting = self->ref.read(journalRepositoryProvider)->upsert(*entry);
            co_await posting;
        }
        // The model passes invoice_id on to the sending tools. Amounts are given as formatted
        // text, so it can repeat them to the user without rounding or formatting them itself.
        co_return Row {{"invoice_id", invoice.id.toStdString()},
                       {"company_id", client->id.toStdString()},
                       {"number", invoice.number.toStdString()},
                       {"client", client->name.toStdString()},
                       {"customer", customer->name.toStdString()},
                       {"proforma", proforma},
                       {"net", formatMoney(invoice.net()).toStdString()},
                       {"vat", formatMoney(invoice.vat()).toStdString()},
                       {"gross", formatMoney(invoice.gross()).toStdString()}};
    }

    static QCoro::Task<Row> whatsAppInvoice(std::shared_ptr<Impl> self, ToolInput input)
    {
        const QString phoneInput = input.text("phone").trimmed();
        auto looking = invoiceOf(self, input.text("invoice_id"));
        const std::optional<InvoiceAndParties> found = co_await looking;
        if (!found)
            co_return errorAnswer(invoiceNotFound);
        const std::optional<Partner>& customer = found->customer;
        // A number given in the call wins over the stored one; without either the text is empty,
        // yields no digits and ends in the error below.
        const QString phone = phoneInput.isEmpty() ? (customer ? customer->phone : QString()) : phoneInput;
        const QString digits = phoneDigitsOf(phone);
        // Checked before anything is kept: a bad number must not replace a good one.
        if (digits.size() < 9)
            co_return errorAnswer(QStringLiteral("no phone number for %1; ask the user for one").arg(found->customerName()));

        const Invoice& invoice = found->invoice;
        // The wording of this message is fixed, unlike the mail's, which follows the interface
        // language.
        const QString message = QStringLiteral("%1: fatura %2 e datës %3, %4, afati %5.")
                                    .arg(found->company.name, invoice.number, formatDate(invoice.date),
                                         formatMoney(invoice.gross()), formatDate(invoice.dueOn()));
        const QUrl link = clickToChatUrl(AppConfig::clickToChatUrl(), digits, message);

        ToolAction action = found->actionOf(ToolActionKind::whatsappInvoice);
        action.phone = u'+' + digits;
        // The user is asked to keep a number only if it was given in the call, the customer is
        // known and the text differs. The texts are compared as typed, so the same number with
        // other spacing counts as a change.
        if (!phoneInput.isEmpty() && customer && customer->phone != phoneInput)
            action.storedContact = phoneInput;
        // May hold an empty phone when none was given; that is harmless because
        // confirmKeepingContact applies the change only if storedContact is set.
        PartnerChange change;
        change.phone = phoneInput;
        auto asking = confirmKeepingContact(self, action, customer, change);
        const ConfirmAnswer answer = co_await asking;
        if (answer != ConfirmAnswer::yes)
            co_return answerOfDecline(answer);
        // Opens the chat with the text filled in; nothing is sent from here, which is why the
        // answer speaks of opening and not of sending.
        self->ref.read(urlLauncherProvider)->open(link);
        co_return Row {{"opened_whatsapp_to", action.phone.toStdString()},
                       {"note", "WhatsApp opened with the message; the PDF is attached by the user from the invoice page"}};
    }

    static QCoro::Task<Row> produceBook(std::shared_ptr<Impl> self, ToolInput input)
    {
        auto resolving = clientOf(self, input.text("client_id").trimmed());
        const std::optional<Company> client = co_await resolving;
        if (!client)
            co_return errorAnswer(clientNotFound);
        const QString kind = input.text("kind");
        // A missing or unknown kind is not refused but means both books.
        QList<BookKind> kinds;
        if (kind == u"sales")
            kinds = {BookKind::sales};
        else if (kind == u"purchases")
            kinds = {BookKind::purchases};
        else
            kinds = {BookKind::sales, BookKind::purchases};
        const QDate today = self->today();
        // Either part may be missing and then comes from today's date: with only month 3 given,
        // the book is that of March this year. Month 0 or 13 is refused below, while 6.9 has
        // already been cut to June.
        const int year = input.whole("year", today.year());
        const int month = input.whole("month", today.month());
        if (month < 1 || month > 12 || year < 2000 || year > 2100)
            co_return errorAnswer(QStringLiteral("\"year\" and \"month\" must name a month from 2000 to 2100"));
        const bool quarterly = input.flag("quarterly");

        // The books are made first, reading only; they are stored after a yes.
        auto preparing = BookService::prepare(self->ref, *client, kinds, month, quarterly, year);
        const QList<AtkBook> books = co_await preparing;
        ToolAction action;
        action.kind = ToolActionKind::produceBooks;
        action.client = client->name;
        action.bookKinds = kinds;
        // All books are prepared for the same month and year, so the period of the first stands
        // for them all in the question.
        action.period = books.isEmpty() ? QString() : books.first().period;
        auto asking = confirm(self, action);
        const ConfirmAnswer answer = co_await asking;
        if (answer != ConfirmAnswer::yes)
            co_return answerOfDecline(answer);

        // Stores the same objects that were prepared before the question, without making them
        // again, so entries booked while the question was open do not change them.
        auto storing = BookService::store(self->ref, books);
        co_await storing;
        Row produced = Row::array();
        for (const AtkBook& book : books)
            produced.push_back(Row {{"kind", toName(book.kind).toStdString()},
                                    {"period", book.period.toStdString()},
                                    {"rows", book.rowsCount},
                                    {"total", formatMoney(book.total).toStdString()}});
        co_return Row {{"client", client->name.toStdString()}, {"books", std::move(produced)}};
    }

    static QCoro::Task<Row> prepareDeclaration(std::shared_ptr<Impl> self, ToolInput input)
    {
        auto resolving = clientOf(self, input.text("client_id").trimmed());
        const std::optional<Company> client = co_await resolving;
        if (!client)
            co_return errorAnswer(clientNotFound);
        // Checked before anything is loaded, so an unknown code costs no reading of the client's
        // lists.
        const std::optional<DeclarationType> type = declarationTypeFromCode(input.text("type"));
        if (!type)
            co_return errorAnswer(QStringLiteral("unknown declaration type"));
        const QDate today = self->today();
        const int year = input.whole("year", today.year());
        const int month = input.whole("month", today.month());
        if (month < 1 || month > 12 || year < 2000 || year > 2100)
            co_return errorAnswer(QStringLiteral("\"year\" and \"month\" must name a month from 2000 to 2100"));

        // The client's own rows, each awaited until it has arrived: lists still loading would
        // make a declaration of zeros that replaces the real one.
        const QString id = client->id;
        DeclarationInputs in;
        auto readingJournal = firstValueOf(self->ref.read(journalRepositoryProvider)->watch(id));
        in.balances = Balances(co_await readingJournal);
        auto readingEmployees = firstValueOf(self->ref.read(employeesRepositoryProvider)->watch(id));
        in.employees = co_await readingEmployees;
        auto readingInvoices = firstValueOf(self->ref.read(invoicesRepositoryProvider)->watch(id));
        in.invoices = co_await readingInvoices;
        auto readingPayslips = firstValueOf(self->ref.read(payslipsRepositoryProvider)->watch(id));
        in.payslips = co_await readingPayslips;
        auto readingRents = firstValueOf(self->ref.read(rentRepositoryProvider)->watch(id));
        in.rents = co_await readingRents;
        in.company = *client;
        in.type = *type;
        in.year = year;
        in.month = month;
        // The company's presets are those of its wage and rent withholding forms.
        const bool monthlyWithholding = *type == DeclarationType::wm || *type == DeclarationType::wr;
        // With type wr and both presets on, zero is set but zeroWages is not; with wm both are.
        // For every other type the presets are ignored and the real figures count.
        in.zero = monthlyWithholding && client->declarationDefaults.zero;
        in.zeroWages = *type == DeclarationType::wm && client->declarationDefaults.zeroWages;
        // Without a rate for this company the field keeps the default of DeclarationInputs.
        if (const std::optional<double> rate = client->presumptiveRate())
            in.presumptiveRate = *rate;
        in.now = self->ref.read(clockProvider)->now();
        const Declaration declaration = DeclarationBuilder::build(in);

        auto readingStored = firstValueOf(self->ref.read(declarationsRepositoryProvider)->watch(id));
        const QList<Declaration> stored = co_await readingStored;
        ToolAction action;
        action.kind = ToolActionKind::prepareDeclaration;
        action.client = client->name;
        action.declarationType = declaration.type;
        action.period = declaration.period;
        action.total = declaration.total;
        // Only an earlier declaration with the same id that was already submitted is put into the
        // question, so the user knows what a yes overwrites. One in another status is not
        // mentioned.
        for (const Declaration& earlier : stored) {
            if (earlier.id == declaration.id && earlier.status == DeclarationStatus::submitted)
                action.replaces = earlier;
        }
        auto asking = confirm(self, action);
        const ConfirmAnswer answer = co_await asking;
        if (answer != ConfirmAnswer::yes)
            co_return answerOfDecline(answer);

        auto storing = self->ref.read(declarationsRepositoryProvider)->upsert(declaration);
        co_await storing;
        // The boxes become an object keyed by label, with amounts as formatted text; if a label
        // occurred twice, the later amount would stay.
        Row boxes = Row::object();
        for (const auto& [label, amount] : declaration.boxes)
            boxes[label.toStdString()] = formatMoney(amount).toStdString();
        co_return Row {{"client", client->name.toStdString()},
                       {"type", declaration.code().toStdString()},
                       {"period", declaration.period.toStdString()},
                       {"boxes", std::move(boxes)},
                       {"total_due", formatMoney(declaration.total).toStdString()}};
    }

    static QCoro::Task<Row> sendInvoiceEmail(std::shared_ptr<Impl> self, ToolInput input)
    {
        const QString toInput = input.text("to").trimmed();
        auto looking = invoiceOf(self, input.text("invoice_id"));
        const std::optional<InvoiceAndParties> found = co_await looking;
        if (!found)
            co_return errorAnswer(invoiceNotFound);
        const std::optional<Partner>& customer = found->customer;
        // As with the phone, an address in the call wins over the stored one, and having neither
        // gives an empty text that the check below has to turn down.
        const QString address = toInput.isEmpty() ? (customer ? customer->email : QString()) : toInput;
        // Checked before anything is kept: a bad address must not replace a good one.
        if (!isMailAddress(address))
            co_return errorAnswer(QStringLiteral("no email address for %1; ask the user for one").arg(found->customerName()));

        const Invoice& invoice = found->invoice;
        ToolAction action = found->actionOf(ToolActionKind::sendInvoiceEmail);
        action.recipient = address;
        if (!toInput.isEmpty() && customer && customer->email != toInput)
            action.storedContact = toInput;
        PartnerChange change;
        change.email = toInput;
        auto asking = confirmKeepingContact(self, action, customer, change);
        const ConfirmAnswer answer = co_await asking;
        if (answer != ConfirmAnswer::yes)
            co_return answerOfDecline(answer);
        // The PDF and the mail texts are made only after the yes, both with the language the host
        // gives at that moment, so attachment and mail agree.
        const std::shared_ptr<const AppL10n> l10n = self->host->l10n();
        auto building = InvoicePdf::build(found->company, invoice, l10n, customer);
        const QByteArray pdf = co_await building;
        const auto [subject, body] = invoiceMailTexts(*l10n, invoice, found->company);
        auto sending = self->ref.read(invoiceMailProvider)
                           ->send(QStringLiteral("Fatura-%1.pdf").arg(invoice.number), invoice.id, body, pdf, subject, address);
        // Awaited so that a failed sending throws here and reaches the model as an error;
        // "sent_to" is answered only once the call has finished. An address the user agreed to
        // keep is already stored by then.
        co_await sending;
        co_return Row {{"sent_to", address.toStdString()}, {"number", invoice.number.toStdString()}};
    }

    // Needs no confirmation, as it only moves the interface and changes no data. The name must
    // match the table exactly, upper and lower case included.
    static QCoro::Task<Row> openPage(std::shared_ptr<Impl> self, ToolInput input)
    {
        const QString page = input.text("page");
        for (const auto& [name, route] : pages()) {
            if (page != QLatin1String(name))
                continue;
            // Nothing is navigated once the host has closed.
            if (self->host->isOpen())
                self->host->goNamed(route);
            co_return Row {{"opened", page.toStdString()}};
        }
        co_return errorAnswer(QStringLiteral("unknown page"));
    }

    using Tool = std::function<QCoro::Task<Row>(std::shared_ptr<Impl>, ToolInput)>;

    // The names are what a call must carry to reach its function. A new tool needs a static
    // coroutine with the Tool signature and a row here; run needs no change. The table is built
    // once and then stays put, so pointers to its entries remain valid.
    static const QList<std::pair<QString, Tool>>& tools()
    {
        static const QList<std::pair<QString, Tool>> table {
            {QStringLiteral("find_client"), &Impl::findClient},
            {QStringLiteral("create_invoice"), &Impl::createInvoice},
            {QStringLiteral("produce_atk_book"), &Impl::produceBook},
            {QStringLiteral("prepare_declaration"), &Impl::prepareDeclaration},
            {QStringLiteral("send_invoice_email"), &Impl::sendInvoiceEmail},
            {QStringLiteral("whatsapp_invoice"), &Impl::whatsAppInvoice},
            {QStringLiteral("open_page"), &Impl::openPage},
        };
        return table;
    }
};

AssistantTools::AssistantTools(Ref ref, std::shared_ptr<ToolHost> host)
    : impl_(std::make_shared<Impl>(Impl {std::move(ref), std::move(host)}))
{
}

// Ends with a result part for unknown tools and failed ones too, so the caller can treat every
// outcome alike and need not catch what a tool throws.
QCoro::Task<ToolResultPart> AssistantTools::run(ToolCallPart call)
{
    // A local copy, because the coroutine may still be suspended when this object is destroyed;
    // after this line no member is touched.
    auto impl = impl_;
    Row answer;
    try {
        const Impl::Tool* tool = nullptr;
        for (const auto& [name, candidate] : Impl::tools()) {
            if (name == call.name)
                tool = &candidate;
        }
        if (!tool) {
            answer = errorAnswer(QStringLiteral("unknown tool ") + call.name);
        } else {
            auto running = (*tool)(impl, ToolInput(call.input));
            answer = co_await running;
        }
    } catch (...) {
        // Type errors from ToolInput and failures of storage, mail or PDF all arrive here. Steps
        // finished before the throw are not undone.
        answer = errorAnswer(errorMessageOf(std::current_exception()));
    }
    // Read before the answer is moved into the result on the next line. The call's id goes back
    // with it, which lets the result be matched to its call.
    const bool isError = answer.contains("error");
    co_return ToolResultPart {call.id, call.name, std::move(answer), isError};
}

} // namespace merivane
