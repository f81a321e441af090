/*
 * Stores the document an editor describes and, when it is to be issued, first runs what issuing
 * calls for. The coroutine keeps a fixed order: required fields and company, stock check or asset
 * rule, the store through the controller, the fixed assets, the invoices for the turnover alert,
 * then the messages and the move to the detail page. A step that cannot go on ends it with a
 * result the editor acts on. The screen can be destroyed during a wait, so it is held by a
 * QPointer and tested again afterwards.
 */
#include "features/invoices/presentation/invoice_editor_save.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/state/loaded_value.h"
#include "core/utils/formats.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/unsaved_work.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/invoice_alerts.h"
#include "features/invoices/domain/issue_rules.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/invoices/presentation/issue_checks.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QLoggingCategory>

namespace merivane {

namespace {

Q_LOGGING_CATEGORY(editorLog, "merivane.invoices.editor")

constexpr int resultMs = 4000;
// An alert adds a line of its own to the result, so the two together stay for 10 seconds where the
// result alone stays for 4.
constexpr int resultWithAlertMs = 10000;

// The company's invoices as they stand once `saved` is stored.
QList<Invoice> withSaved(QList<Invoice> invoices, Invoice saved)
{
    // An earlier copy goes first, so an invoice already in the list is not counted twice: saving
    // one of five leaves five, saving a new one makes six.
    invoices.removeIf([&saved](const Invoice& invoice) { return invoice.id == saved.id; });
    saved.status = saved.derivedStatus();
    invoices.append(std::move(saved));
    return invoices;
}

void tellAndOpen(QWidget* screen, ProviderContainer* container, const QList<Invoice>& invoices, const Invoice& saved, bool issue,
                 bool becameExpense)
{
    const auto l10n = container->read(appL10nProvider);
    // Queued ahead of the result message, so the two keep this order.
    if (becameExpense)
        queueSnackBar(screen, IssueRules::expenseMessage(*l10n), expenseNoticeMs);
    std::optional<QString> alert;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (issue && company) {
        alert = InvoiceAlerts::text(*l10n, *company, withSaved(invoices, saved), saved.date.date());
    }
    if (issue) {
        const QString issued = l10n->translate("InvoiceEditorSave", "Invoice issued and posted");
        if (alert)
            queueSnackBar(screen, issued + u'\n' + *alert, resultWithAlertMs);
        else
            queueSnackBar(screen, issued, resultMs);
    } else {
        queueSnackBar(screen, l10n->translate("InvoiceEditorSave", "Invoice saved"), resultMs);
    }
    const AppRoute detail = saved.kind == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail;
    container->read(goRouterProvider)->goNamed(toName(detail), {{QStringLiteral("invoiceId"), saved.id}});
}

} // namespace

// The state is taken by value and lives in the coroutine, so edits made in the form during a wait
// do not reach the document being stored.
QCoro::Task<EditorSaveResult> saveFromEditor(QPointer<QWidget> screen, InvoiceEditorState state, bool issue)
{
    if (!state.missingFields().isEmpty())
        co_return EditorSaveResult::invalid;
    ProviderContainer* container = screen ? providerContainerOf(screen) : nullptr;
    if (!container)
        co_return EditorSaveResult::stopped;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return EditorSaveResult::stopped;
    const AppUserPtr user = container->read(currentUserProvider);
    const QDateTime now = container->read(clockProvider)->now();
    Invoice invoice = state.build(*companyId, state.statusFor(issue), now, user ? user->name : QString(), [] { return newId(); });

    QList<InvoiceLine> assetLines;
    bool becameExpense = false;
    if (issue && invoice.kind == InvoiceKind::sale) {
        // Nothing is stored yet at this point, so a refusal, or an editor closed during the check,
        // leaves no trace.
        QCoro::Task<bool> checking = stockAllows(screen, invoice, state.existing);
        const bool allowed = co_await checking;
        if (!allowed || !screen)
            co_return EditorSaveResult::stopped;
    } else if (issue) {
        // The rule takes the invoice over and gives back the one to store, so `invoice` must not
        // be read between this line and the next. The asset lines wait until the invoice itself is
        // stored.
        AssetRuleResult ruled = IssueRules::applyAssetRule(std::move(invoice));
        invoice = std::move(ruled.invoice);
        assetLines = std::move(ruled.assetLines);
        becameExpense = ruled.becameExpense;
    }

    QCoro::Task<bool> saving = container->notifier(invoicesControllerProvider).save(invoice);
    const bool saved = co_await saving;
    if (!saved)
        co_return EditorSaveResult::failed;
    if (!screen)
        co_return EditorSaveResult::stopped;

    if (!assetLines.isEmpty()) {
        const QString words = IssueRules::purchaseWords(*container->read(appL10nProvider));
        try {
            QCoro::Task<> storing = storeFixedAssets(container, invoice, assetLines, *companyId, words);
            co_await storing;
        } catch (const std::exception& error) {
            // The invoice is stored; the assets after the failed one are not.
            qCWarning(editorLog) << "fixed asset not stored:" << error.what();
            if (screen) {
                const auto l10n = container->read(appL10nProvider);
                showSnackBarFor(screen,
                                l10n->translate("InvoiceEditorSave", "The invoice is saved, but not its fixed asset: add it under fixed assets."),
                             expenseNoticeMs);
            }
            co_return EditorSaveResult::failed;
        }
        if (!screen)
            co_return EditorSaveResult::stopped;
    }
    // The turnover alert counts the company's invoices as loaded, not a list still loading.
    QList<Invoice> invoices;
    // A plain save leaves the list empty, as no alert is worked out for it. If the read fails it
    // is empty too, and the alert then counts just the invoice saved now; the failure is logged
    // and does not turn a stored invoice into a failed one.
    if (issue) {
        try {
            auto loading = loadedValueOf(*container, invoicesStreamProvider);
            invoices = co_await std::move(loading);
        } catch (const std::exception& error) {
            qCWarning(editorLog) << "invoices not read for the turnover alert:" << error.what();
        }
        if (!screen)
            co_return EditorSaveResult::stopped;
    }
    // Stored: the page may go to the document without asking about its work.
    if (UnsavedWork* work = UnsavedWork::of(screen))
        work->markSaved();
    tellAndOpen(screen, container, invoices, invoice, issue, becameExpense);
    co_return EditorSaveResult::saved;
}

} // namespace merivane
