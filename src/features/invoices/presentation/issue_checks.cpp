/*
 * Guards the issue of a sale against the stock and stores the fixed assets bought on an invoice.
 * The stock check loads the items, takes a verdict from IssueRules and then lets the sale pass,
 * shows a refusal, or puts the shortages to the user through the question read from
 * stockQuestionProvider. The calling widget can vanish during a wait, so it is held by a QPointer
 * and tested again afterwards. Storing assets is independent of that check and shows no messages:
 * an error travels to whoever awaits the task.
 */
#include "features/invoices/presentation/issue_checks.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/async/errors.h"
#include "core/state/consumer_widget.h"
#include "core/state/loaded_value.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/domain/issue_rules.h"
#include "features/items/data/item_repositories.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// stockAllows looks the question up here only when a verdict needs it, so overriding this provider
// replaces the dialog without touching the check.
const Provider<std::shared_ptr<StockQuestion>> stockQuestionProvider(
    "stockQuestionProvider", [](Ref&) -> std::shared_ptr<StockQuestion> { return std::make_shared<StockDialogQuestion>(); });

namespace {

// Milliseconds, shared by the failed stock read and the refused sale so that both notices stay
// equally long.
constexpr int refusalMs = 8000;

// Only builds the question; ask() hands it to askToConfirm for the answer. Each shortage stands on
// its own line of one wrapping label.
QDialog* stockDialog(const AppL10n& l10n, const QStringList& lines, QWidget* parent)
{
    const Question question = questionDialog(parent, l10n, l10n.translate("IssueChecks", "Not enough in stock"),
                                             QString(), l10n.translate("IssueChecks", "Issue anyway"), 440);
    question.dialog->setObjectName(QStringLiteral("stockQuestion"));
    auto* list = styledLabel(lines.join(u'\n'), "bodyMedium", nullptr, question.dialog);
    list->setObjectName(QStringLiteral("stockShortages"));
    list->setWordWrap(true);
    question.body->addWidget(list);
    auto* hint = styledLabel(l10n.translate("IssueChecks", "Stock comes from the purchase book: what was bought can be sold. Issue anyway?"),
                             "bodySmall", "muted", question.dialog);
    hint->setWordWrap(true);
    question.body->addWidget(hint);
    question.buttons.cancel->setObjectName(QStringLiteral("stockCancel"));
    question.buttons.proceed->setObjectName(QStringLiteral("stockIssueAnyway"));
    return question.dialog;
}

} // namespace

// Answers no when the widget is gone or has no provider container, as there is then no window to
// open over and no translation to read.
QCoro::Task<bool> StockDialogQuestion::ask(QPointer<QWidget> context, QStringList shortLines)
{
    if (!context)
        co_return false;
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    QCoro::Task<bool> asking = askToConfirm(context, stockDialog(*l10n, shortLines, context->window()));
    const bool yes = co_await asking;
    co_return yes;
}

// Any way out other than an allowed verdict or a yes gives false, so the caller must not issue on
// false. The invoice and its earlier version are taken by value because they are used after the
// item load, when the caller's own objects may have ended.
QCoro::Task<bool> stockAllows(QPointer<QWidget> context, Invoice invoice, std::optional<Invoice> before)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    // Read before the wait, so switching company while the items load does not change whose stock
    // rule applies.
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    // The items as loaded: the page that issues need not watch them.
    QList<Item> items;
    try {
        auto loading = loadedValueOf(*container, itemsStreamProvider);
        items = co_await std::move(loading);
    } catch (...) {
        if (context)
            showSnackBarFor(context,
                            l10n->translate("IssueChecks", "The stock could not be read, the invoice was not issued: ")
                                + errorMessageOf(std::current_exception()),
                            refusalMs);
        co_return false;
    }
    // The load may have outlasted the widget, so the container is looked up anew; from here to the
    // question nothing suspends, and the context stays usable for the refusal.
    container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    // With no company selected, negative stock counts as not allowed.
    const bool allowNegative = company && company->allowNegativeStock;
    const StockVerdict verdict = IssueRules::stockVerdict(*l10n, invoice, items, before, allowNegative);
    switch (verdict.outcome) {
    case StockVerdict::allow:
        co_return true;
    case StockVerdict::refuse:
        showSnackBarFor(context, verdict.refusal, refusalMs);
        co_return false;
    case StockVerdict::ask:
        break;
    }
    const std::shared_ptr<StockQuestion> question = container->read(stockQuestionProvider);
    QCoro::Task<bool> asking = question->ask(context, verdict.lines);
    const bool yes = co_await asking;
    // A yes is worth nothing once the page that would go on issuing is gone.
    co_return yes && context;
}

// Each write is awaited before the next line is looked at. If the second of three assets fails,
// the first stays stored and the third is not tried; a later run skips the first and goes on from
// the second.
QCoro::Task<> storeFixedAssets(ProviderContainer* container, Invoice invoice, QList<InvoiceLine> assetLines, QString companyId,
                               QString purchaseWords)
{
    const auto repository = container->read(assetsRepositoryProvider);
    for (const InvoiceLine& line : assetLines) {
        const FixedAsset asset = IssueRules::fixedAssetOf(invoice, line, companyId, purchaseWords);
        auto reading = repository->getById(companyId, asset.id);
        const std::optional<FixedAsset> stored = co_await std::move(reading);
        // An asset already stored is left as it is, because upserting it again would replace
        // whatever was changed on it since.
        if (stored)
            continue;
        auto writing = repository->upsert(asset);
        co_await std::move(writing);
    }
}

} // namespace merivane
