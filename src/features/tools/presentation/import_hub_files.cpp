/*
 * Stages picked files and imports one of them into a client company. stageFile reads the table and
 * detects the kind; importStagedFile later passes the file to importByKind, which picks the
 * coroutine for that kind. Items, partners and books are parsed into ParsedRows and stored as a
 * single change set, employees, assets and statements go through their feature's controller, and
 * invoices become a pending draft. The importers report failure by throwing, and importStagedFile
 * turns that into the outcome's line. What a retry needs is put in the shared outcome before
 * storing starts, so it survives the exception.
 */
#include "features/tools/presentation/import_hub_files.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/state/providers.h"
#include "core/utils/ui/pick_table.h"
#include "features/assets/domain/asset_import.h"
#include "features/assets/actions/assets_controller.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/actions/bank_controller.h"
#include "features/books/domain/book_import.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/draft_fill.h"
#include "features/invoices/presentation/invoice_fill.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/domain/partner_import.h"
#include "features/payroll/domain/employee_import.h"
#include "features/payroll/actions/payroll_controller.h"
#include "features/items/data/item_repositories.h"
#include "features/items/domain/item_import.h"

#include <QSet>

namespace merivane {

namespace {

// The hub's own failures read "Exception: " and the message after the failure line's prefix.
[[noreturn]] void failInHub(const QString& message) { fail(QStringLiteral("Exception: ") + message); }

QString kindNotSet(const AppL10n& t) { return t.translate("ImportHubFiles", "Type not recognised: pick it"); }

QString rowsImported(const AppL10n& t, qsizetype count)
{
    return t.translate("ImportHubFiles", "%n rows imported", nullptr, count);
}

// The table a kind is imported from; a file without one fails with the reason it was not read.
const ImportedTable& tableOf(const StagedFile& file, const AppL10n& t)
{
    // The returned reference points into `file`, so the caller's StagedFile has to outlive its
    // use.
    if (file.table)
        return *file.table;
    // Rethrowing the stored exception keeps its type, so the user gets the reason from staging
    // instead of a general message.
    if (file.tableError)
        std::rethrow_exception(file.tableError);
    // A book kind without a table asks the user to pick the type again; the other kinds ask for an
    // Excel or CSV file.
    if (isBookKind(file.kind))
        failInHub(kindNotSet(t));
    failInHub(t.translate("ImportHubFiles", "This kind is imported from an Excel or CSV file."));
}

// The rows of an earlier attempt when they were parsed for the same kind, client and VAT choice.
std::optional<ParsedRows> reusable(const StagedFile& file, const QString& companyId, bool withVat)
{
    // A user may change the kind or the client between attempts; rows parsed for the old choice
    // carry the wrong company or record type and are dropped.
    if (!file.parsed || file.parsed->kind != file.kind || file.parsed->companyId != companyId)
        return std::nullopt;
    // Only books depend on the VAT choice. A book parsed with VAT and now imported without it is
    // parsed again, while an item list ignores the flag.
    if (isBookKind(file.kind) && file.parsed->withVat != withVat)
        return std::nullopt;
    return file.parsed;
}

// A controller that answered false keeps its failure in its state; this is its text.
template <class P>
[[noreturn]] void failWithStateOf(ProviderContainer* container, const P& provider, const AppL10n& t)
{
    // Read only after the controller has answered, while the caller still holds its subscription;
    // a state without an error text falls back to a general line.
    const AsyncValue<Void> state = container->read(provider);
    QString message = state.hasError() ? state.errorMessage() : QString();
    if (message.isEmpty())
        message = t.translate("ImportHubFiles", "Nothing was saved.");
    fail(message);
}

using Outcome = std::shared_ptr<ImportOutcome>;

// The rows as they are stored: the part of a change set's id that tells one list from another.
template <class T>
QStringList rowTextsOf(const std::shared_ptr<EntityRepository<T>>& repository, const QList<T>& rows)
{
    QStringList texts;
    // Each text is a whole row in its stored form, ids included, so one changed value or a new id
    // gives a different change set id. A repository without a codec adds no texts.
    if (const auto codec = repository->codec())
        for (const T& row : rows)
            texts << QString::fromStdString(codec->toRow(row).dump());
    return texts;
}

// Stores what `stage` writes on `work` as one change set: every row of the list or none. The rows
// keep the ids of their first attempt (ParsedRows), and the set's id is made from them, so a list
// sent again after its reply was lost is answered as stored.
QCoro::Task<> storeList(ProviderContainer* container, std::shared_ptr<const AppL10n> t, std::shared_ptr<UnitOfWork> work,
                        std::function<QCoro::Task<>(UnitOfWork&)> stage)
{
    try {
        // Staging has to finish before the commit, which sends what was written on `work`. A
        // failure in either step ends in the same handler below.
        auto staging = stage(*work);
        co_await std::move(staging);
        auto committing = work->commit(container->read(changeSetCommitterProvider));
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *t);
    }
}

// Stores a parsed list of one kind as one change set named `setName` for the client, and says how
// many rows it held.
template <class Repository, class T>
QCoro::Task<QString> storeParsed(ProviderContainer* container, std::shared_ptr<const AppL10n> t, Repository repository, QString setName,
                                 QString companyId, QList<T> list)
{
    // The client is part of the id, so the same rows imported for two companies make two change
    // sets.
    auto work = std::make_shared<UnitOfWork>(changeSetIdOf(setName, QStringList {companyId} + rowTextsOf(repository, list)));
    // The lambda is itself a coroutine and reads its captures after it resumes. storeList keeps
    // the function in its own frame until staging ends, which keeps `repository` and `list` alive.
    auto storing = storeList(container, t, work, [repository, list](UnitOfWork& unit) -> QCoro::Task<> {
        // The rows are written through the staged repository, not through `repository`, so they
        // wait on the unit for storeList's commit.
        const auto staged = unit.stage(repository);
        auto writing = staged->upsertMany(list);
        co_await std::move(writing);
    });
    co_await std::move(storing);
    co_return rowsImported(*t, list.size());
}

QCoro::Task<QString> importItems(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t,
                                 Outcome outcome)
{
    // Items have no VAT choice; the flag is passed as true here and stored as true below, and
    // reusable does not compare it for this kind.
    std::optional<ParsedRows> rows = reusable(file, companyId, true);
    // The table is needed only when there are no rows to reuse.
    if (!rows) {
        ParsedImport<Item> parsed = ItemImport::parse(tableOf(file, *t), companyId);
        rows = ParsedRows {ImportKind::items, companyId, true, std::move(parsed.records), {}, {}, parsed.skipped};
    }
    // Set before storing, so that rows of a failed store still reach the caller and the next
    // attempt sends the same ids.
    outcome->parsed = rows;
    auto storing = storeParsed(container, t, container->read(itemsRepositoryProvider), QStringLiteral("import.items"), companyId, rows->items);
    const QString done = co_await std::move(storing);
    co_return done;
}

QCoro::Task<QString> importPartners(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t,
                                    Outcome outcome)
{
    std::optional<ParsedRows> rows = reusable(file, companyId, true);
    if (!rows) {
        ParsedImport<Partner> parsed = PartnerImport::parse(tableOf(file, *t), companyId);
        // The values follow the field order of ParsedRows: the empty braces are the items and the
        // invoices, and the partners stand between them.
        rows = ParsedRows {ImportKind::partners, companyId, true, {}, std::move(parsed.records), {}, parsed.skipped};
    }
    outcome->parsed = rows;
    auto storing = storeParsed(container, t, container->read(partnersRepositoryProvider), QStringLiteral("import.partners"), companyId,
                               rows->partners);
    const QString done = co_await std::move(storing);
    co_return done;
}

QCoro::Task<QString> importEmployees(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t)
{
    // No ParsedRows are kept for employees, so each attempt parses the table again.
    const EmployeeImport::Result parsed = EmployeeImport::parse(tableOf(file, *t), companyId);
    // Held while it runs and until its answer is read: nothing else may be watching the controller.
    const ProviderSubscription holding = container->listen(payrollControllerProvider, [](const AsyncValue<Void>&) {});
    auto importing = container->notifier(payrollControllerProvider).importEmployees(companyId, parsed.employees);
    const bool stored = co_await std::move(importing);
    // The failure text is read here, before `holding` goes out of scope.
    if (!stored)
        failWithStateOf(container, payrollControllerProvider, *t);
    co_return rowsImported(*t, parsed.employees.size());
}

QCoro::Task<QString> importAssets(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t)
{
    const AssetImport::Result parsed = AssetImport::parse(tableOf(file, *t), companyId);
    // Held for the same reason as in importEmployees: failWithStateOf reads the controller's state
    // after the await.
    const ProviderSubscription holding = container->listen(assetsControllerProvider, [](const AsyncValue<Void>&) {});
    auto importing = container->notifier(assetsControllerProvider).importAssets(parsed.assets);
    const bool stored = co_await std::move(importing);
    if (!stored)
        failWithStateOf(container, assetsControllerProvider, *t);
    co_return rowsImported(*t, parsed.assets.size());
}

// Works from the file's bytes and not from its table, so unlike the other table kinds it does not
// call tableOf.
QCoro::Task<QString> importStatement(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t)
{
    // Takes the first list the watch delivers and does not follow later changes to the accounts.
    auto reading = firstValueOf(container->read(bankAccountsRepositoryProvider)->watch(companyId));
    const QList<BankAccount> accounts = co_await std::move(reading);
    std::optional<BankAccount> account;
    // The first account that is not cash wins: with a cash account, bank A and bank B in that
    // order, the statement goes to bank A.
    for (const BankAccount& candidate : accounts) {
        if (!candidate.isCash) {
            account = candidate;
            break;
        }
    }
    // When there are only cash accounts the first of them is used, so the failure below is left
    // for a client with no account at all.
    if (!account && !accounts.isEmpty())
        account = accounts.first();
    if (!account)
        failInHub(t->translate("ImportHubFiles", "The client has no bank account yet; add one under Bank & cash."));
    // A workbook is read as its rows, a text file in the encoding the table reader found; each line
    // gets the id its booking gives it, so importing the file again stores only what is missing.
    const StagedStatement staged = StatementStaging::stage(file.bytes, file.name, companyId, account->id);
    const ProviderSubscription holding = container->listen(bankControllerProvider, [](const AsyncValue<Void>&) {});
    auto importing = container->notifier(bankControllerProvider).importStatement(staged);
    const std::optional<StatementImportReport> report = co_await std::move(importing);
    // No report means the import failed; a report with nothing stored is a success and gets its
    // own wording below.
    if (!report)
        failWithStateOf(container, bankControllerProvider, *t);
    if (report->stored == 0)
        co_return t->translate("ImportHubFiles", "Nothing new in %1: ").arg(account->name)
            + statementReportText(*report, *t);
    co_return t->translate("ImportHubFiles", "Statement imported into %1: ").arg(account->name)
        + statementReportText(*report, *t);
}

QCoro::Task<QString> readInvoice(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t,
                                 Outcome outcome)
{
    // Checked before anything is handed to the reader; a file of exactly readableFileBytes still
    // passes.
    if (file.bytes.size() > readableFileBytes)
        fail(pickedFileMessage(PickedFile {file.name, {}, PickedFileFailure::tooLarge}, readableFileBytes, *t));
    // importByKind sends only the two invoice kinds here, so anything but a sales invoice is a
    // purchase.
    const InvoiceKind kind = file.kind == ImportKind::salesInvoice ? InvoiceKind::sale : InvoiceKind::purchase;
    const std::shared_ptr<InvoiceReader> reader = container->read(invoiceReaderProvider);
    auto reading = reader->read(companyId, DraftFill::sentFileName(file.name), kind, readingMediaTypeOf(file.name), file.bytes);
    std::optional<InvoiceDraft> draft;
    try {
        draft = co_await std::move(reading);
    } catch (const InvoiceReadException& error) {
        // Only the used-up quota gets its own message, with 0 shown when the error carries no
        // limit; other read errors pass on unchanged.
        if (error.error() != QLatin1String("quota"))
            throw;
        fail(t->translate("ImportHubFiles", "This month's %1 document reads are used up. The quota renews on the 1st.")
                 .arg(error.limit().value_or(0)));
    }
    // No invoice is stored here. The draft goes to the pending slot and also into the outcome,
    // which ties it to this file; the user checks and saves it later.
    const HeldDraft held {companyId, kind, *draft};
    container->notifier(pendingDraftProvider).put(held);
    outcome->draft = held;
    const QString partner = draft->partner ? draft->partner->name : QString();
    co_return t->translate("ImportHubFiles", "Read: %1 %2. Open the draft to check and save.")
        .arg(partner, draft->number);
}

QCoro::Task<QString> importBook(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t,
                                Outcome outcome)
{
    // Taken before reusable is asked, so a book needs its table even on a retry. The reference
    // stays valid across the awaits because `file` belongs to this coroutine.
    const ImportedTable& table = tableOf(file, *t);
    // Stays empty when the client is not in the firm's list, and bookWithVat then falls back to
    // amounts with VAT.
    std::optional<bool> registered;
    const QList<Company> companies = container->read(firmCompaniesProvider);
    for (const Company& company : companies)
        if (company.id == companyId)
            registered = company.isVatRegistered;
    // Settled first because rows parsed under the other VAT choice cannot be reused.
    const bool withVat = bookWithVat(file, registered);
    std::optional<ParsedRows> rows = reusable(file, companyId, withVat);
    const auto partners = container->read(partnersRepositoryProvider);
    const auto invoices = container->read(invoicesRepositoryProvider);
    // A retry with reusable rows skips this whole block. If the first attempt was stored but its
    // reply was lost, parsing again would find that attempt's own invoices among the booked
    // numbers.
    if (!rows) {
        auto readingPartners = firstValueOf(partners->watch(companyId));
        const QList<Partner> known = co_await std::move(readingPartners);
        auto readingInvoices = firstValueOf(invoices->watch(companyId));
        const QList<Invoice> booked = co_await std::move(readingInvoices);
        const BookKind book = file.kind == ImportKind::salesBook ? BookKind::sales : BookKind::purchases;
        // A sale is known by its own number, a purchase by the number its supplier gave it.
        QSet<QString> numbers;
        // Only invoices on the book's own side count, so a supplier's invoice 15 does not make the
        // client's own sale 15 look already booked.
        for (const Invoice& invoice : booked) {
            if (book == BookKind::sales && invoice.kind == InvoiceKind::sale)
                numbers.insert(invoice.number);
            else if (book == BookKind::purchases && invoice.kind == InvoiceKind::purchase)
                numbers.insert(invoice.supplierNumber);
        }
        const QDateTime now = container->read(clockProvider)->now();
        BookImportResult parsed = BookImport::parse(table, companyId, numbers, known, book, withVat, now);
        // Here `partners` holds only those the parser returned as new, not the known ones read
        // above.
        rows = ParsedRows {file.kind, companyId, withVat, {}, std::move(parsed.partners), std::move(parsed.invoices), parsed.skipped};
    }
    outcome->parsed = rows;
    // The book's new partners and its invoices, in one change set.
    const QList<Partner> newPartners = rows->partners;
    const QList<Invoice> bookInvoices = rows->invoices;
    // The id covers both lists, so a change in either the partners or the invoices makes it a
    // different set.
    auto work = std::make_shared<UnitOfWork>(changeSetIdOf(QStringLiteral("import.book"), QStringList {companyId} + rowTextsOf(partners, newPartners)
                                                                                            + rowTextsOf(invoices, bookInvoices)));
    auto storing = storeList(container, t, work, [partners, invoices, newPartners, bookInvoices](UnitOfWork& unit) -> QCoro::Task<> {
        // Partners and invoices are written on the same unit and share storeList's one commit, so
        // the new partners are not stored without their invoices.
        const auto stagedPartners = unit.stage(partners);
        auto writingPartners = stagedPartners->upsertMany(newPartners);
        co_await std::move(writingPartners);
        const auto stagedInvoices = unit.stage(invoices);
        auto writingInvoices = stagedInvoices->upsertMany(bookInvoices);
        co_await std::move(writingInvoices);
    });
    co_await std::move(storing);
    // With 12 invoices, 2 partners and 3 skipped lines this reads "12 invoices from the book, 2
    // new partners, 3 lines skipped (totals, repeats)."
    co_return t->translate("ImportHubFiles", "%n invoices from the book, ", nullptr, rows->invoices.size())
        + t->translate("ImportHubFiles", "%n new partners, ", nullptr, rows->partners.size())
        + t->translate("ImportHubFiles", "%n lines skipped", nullptr, rows->skipped)
        + t->translate("ImportHubFiles", " (totals, repeats).");
}

QCoro::Task<QString> importByKind(ProviderContainer* container, StagedFile file, QString companyId, std::shared_ptr<const AppL10n> t,
                                  Outcome outcome)
{
    // Comes before the switch because an unread file can still have a kind, detected from its
    // name, but has no bytes to import.
    if (!file.isRead())
        fail(file.unreadMessage);
    // Stays empty for the unknown kind, which has no importer; the check after the switch turns
    // that into the request to pick a type.
    std::optional<QCoro::Task<QString>> importing;
    switch (file.kind) {
    case ImportKind::items:
        importing = importItems(container, file, companyId, t, outcome);
        break;
    case ImportKind::partners:
        importing = importPartners(container, file, companyId, t, outcome);
        break;
    case ImportKind::employees:
        importing = importEmployees(container, file, companyId, t);
        break;
    case ImportKind::assets:
        importing = importAssets(container, file, companyId, t);
        break;
    case ImportKind::bankStatement:
        importing = importStatement(container, file, companyId, t);
        break;
    case ImportKind::purchaseInvoice:
    case ImportKind::salesInvoice:
        importing = readInvoice(container, file, companyId, t, outcome);
        break;
    case ImportKind::salesBook:
    case ImportKind::purchaseBook:
        importing = importBook(container, file, companyId, t, outcome);
        break;
    case ImportKind::unknown:
        break;
    }
    if (!importing)
        failInHub(kindNotSet(*t));
    const QString line = co_await std::move(*importing);
    co_return line;
}

} // namespace

StagedFile stageFile(const PickedFile& picked)
{
    StagedFile file;
    file.name = picked.name;
    if (!picked.isRead()) {
        // isRead goes by an empty unreadMessage, so when the picker gave no message the file name
        // is stored instead; otherwise the file would count as read.
        file.unreadMessage = picked.message.isEmpty() ? picked.name : picked.message;
        file.result = file.unreadMessage;
        file.kind = detect(file.name, nullptr);
        return file;
    }
    file.bytes = picked.bytes;
    if (readsAsTable(file.name)) {
        try {
            file.table = readTable(file.bytes, file.name);
        } catch (...) {
            // A failed read does not stop the staging: the exception is kept, and tableOf throws
            // it again if the file is imported as a kind that needs a table.
            file.tableError = std::current_exception();
        }
    }
    // The pointer is null for photos, PDFs and failed reads; detect then has only the name to go
    // by.
    file.kind = detect(file.name, file.table ? &*file.table : nullptr);
    return file;
}

bool bookWithVat(const StagedFile& file, const std::optional<bool>& clientIsVatRegistered)
{
    // The user's choice comes first: true for a client that is not registered gives true. Without
    // a choice that client gives false, and with neither known the result is true.
    return file.withVat.value_or(clientIsVatRegistered.value_or(true));
}

QCoro::Task<ImportOutcome> importStagedFile(ProviderContainer* container, StagedFile file, QString companyId,
                                            std::shared_ptr<const AppL10n> l10n)
{
    // Shared with the importers, so what they fill in before throwing is still here after the
    // catch.
    const Outcome outcome = std::make_shared<ImportOutcome>();
    // Starts from the earlier rows, so an attempt that fails before parsing does not lose them.
    outcome->parsed = file.parsed;
    try {
        auto importing = importByKind(container, file, companyId, l10n, outcome);
        outcome->line = co_await std::move(importing);
        outcome->isDone = true;
    } catch (...) {
        // Only the line is replaced; isDone stays false and any parsed rows are returned for the
        // next attempt.
        outcome->line = readErrorText(std::current_exception(), *l10n);
    }
    const ImportOutcome result = *outcome;
    co_return result;
}

} // namespace merivane
